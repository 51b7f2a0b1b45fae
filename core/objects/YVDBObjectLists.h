#pragma once
// Picking described objects out of lists and trees, what kinds of objects a
// DBMS has, and handing a column's data type to another column.

#include "YVEUnicodeString.h"
#include "objects/IYVDBObjectInfo.h"

#include <list>
#include <memory>

class IYVDBDatabaseInfo2;

using YVDBObjectHandleList = std::list<std::shared_ptr<IYVDBObjectInfo>>;

namespace YVDBObjectListsDetail {
// Whether the object is listed under typeName (its "XMLName", with objects
// marked "Synonym2View" listed as views rather than synonyms).
bool IsOfType(const std::shared_ptr<IYVDBObjectInfo>& object, const Yve::U8CString& typeName);
} // namespace YVDBObjectListsDetail

// The objects of [first, last) listed under typeName, in their order.
template <class Iterator>
YVDBObjectHandleList YVDBGetObjectList(Iterator first, Iterator last, const Yve::U8CString& typeName)
{
    YVDBObjectHandleList selected;
    for (; first != last; ++first) {
        if (YVDBObjectListsDetail::IsOfType(*first, typeName))
            selected.push_back(*first);
    }
    return selected;
}

YVDBObjectHandleList YVDBGetObjectList(YVDBObjectHandleList& objects, const Yve::U8CString& typeName);

// The descendants of object, depth first (pre-order), without the object and
// without children of the type "Unknown" (their own children are listed). An
// object met again on the path it is reached by is not entered a second
// time, so a cycle ends there.
YVDBObjectHandleList YVDBGetChildObjectsList(std::shared_ptr<IYVDBObjectInfo> object);

// Whether the description's DBMS has objects of the kind (synonyms,
// sequences, rules and defaults depend on the DBMS; every other kind is had
// by every DBMS).
bool YVDBDBSupportObjectP(int objectKind, std::shared_ptr<IYVDBDatabaseInfo2> database);

// Gives target the data-type description of source (both columns); anything
// else, or a source without a data type, changes nothing.
void ResetDatatypeInfo(std::shared_ptr<IYVDBObjectInfo> source, std::shared_ptr<IYVDBObjectInfo> target);
