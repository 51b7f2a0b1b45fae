#pragma once
// A row of the object filter, kept apart from the dialog that edits it so the
// filter itself needs no widgets.

#include <QMultiMap>
#include <QString>

// One filter row. `type` is an object kind name or "All"; "*" in a pattern
// stands for any run of characters.
struct DbFilter
{
    QString type;
    QString schema;
    QString name;
    bool caseSensitive = false;
};

inline bool operator==(const DbFilter& a, const DbFilter& b)
{
    return a.type == b.type && a.schema == b.schema && a.name == b.name && a.caseSensitive == b.caseSensitive;
}
inline bool operator!=(const DbFilter& a, const DbFilter& b)
{
    return !(a == b);
}

// Filter rows keyed by their `type`; the values of one key come out in the
// order in which they are tried.
using DbFilterMap = QMultiMap<QString, DbFilter>;
