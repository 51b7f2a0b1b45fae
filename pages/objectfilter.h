#pragma once
// The object filter of the source tree: which objects of an objects map a set
// of filter rows lets through. Plain data in, plain data out; no widgets.

#include "dbinfo/objectkinds.h"
#include "pages/dbfilter.h"

class ObjectFilter
{
public:
    // The part of `allObjects` that `filters` keep, with every kind of
    // `allObjects` present; no filter rows keep everything unchanged.
    static YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap
    apply(const DbFilterMap& filters, const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& allObjects);

    // Pattern matching of the filter: "*" is any run of characters, "." is a
    // literal dot, other regular-expression syntax keeps its meaning; an
    // invalid expression matches nothing.
    static bool patternMatches(const QString& pattern, const QString& value, bool caseSensitive);
};
