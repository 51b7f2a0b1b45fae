#pragma once
// What both files of TreeModel share: the trace category and the texts of
// nodes.

#include "pages/treeitem.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcTrees)

namespace TreeNodeText {

// Joins the parts the reader appends to a name (DbmsTraits::namesCarryReaderParts).
inline const QChar kNameSeparator = QLatin1Char('\\');
inline const QString kDatabase = QStringLiteral("Database");
// The database node's cell in the icon strip.
constexpr int kDatabaseIcon = 1;

inline QString countText(qsizetype count)
{
    return QStringLiteral("(%1 items)").arg(count);
}

inline QString firstValue(const TreeItem* node)
{
    return node ? node->getData(0).toString() : QString();
}

// The type node an object node belongs to.
inline const TreeItem* typeNodeOfObject(const TreeItem* object)
{
    const TreeItem* parent = object->parent();
    if (parent && parent->getLevel() == TreeLevel::Schema)
        return parent->parent();
    return parent;
}

// The values of a node named `text`: split at every separator where the
// names carry parts the reader appended, else the name whole; then `last`.
inline QList<QVariant> splitValues(const QString& text, const QString& last, bool readerParts)
{
    if (!readerParts)
        return {text, last};
    QList<QVariant> values;
    const QStringList parts = text.split(kNameSeparator, Qt::KeepEmptyParts);
    values.reserve(parts.size() + 1);
    for (const QString& part : parts)
        values << part;
    values << last;
    return values;
}

} // namespace TreeNodeText
