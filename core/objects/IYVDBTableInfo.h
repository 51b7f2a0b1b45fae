#pragma once
// A table description with its own cached parts (keys, indexes, result rows
// ...); built by the code that reads tables from a live database, outside
// the core library.

#include "YVEUnicodeString.h"
#include "objects/IYVDBList.h"
#include "objects/IYVDBObjectInfo.h"

#include <memory>

class IYVDBTableInfo : public IYVDBObjectInfo
{
public:
    ~IYVDBTableInfo() override = default;

    // The table's cached children of an object kind whose names match pattern
    // ("%" matches all); 0 on success.
    virtual int get_CachedTableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                                       const char* pattern) = 0;
    // The table's children of an object kind (17 columns) whose names match
    // pattern; 300 when the session has no answer for the kind, negative on failure.
    virtual int get_TableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                                 const char* pattern) = 0;
    // Keeps the collected XML text of one child kind on the table.
    virtual int set_TableObjectsXml(long kind, const Yve::U8CString& text) = 0;

protected:
    IYVDBTableInfo() = default;
};
