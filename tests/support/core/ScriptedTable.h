#pragma once
// A table description with scripted child lists: get_TableObjects and
// get_CachedTableObjects answer per object kind with a code and a list (an
// unscripted kind answers 300), and the collected XML texts are kept.

#include "objects/CObjectInfoT.h"
#include "objects/IYVDBTableInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace yvtest {

class ScriptedTable : public CObjectInfoT<0, IYVDBTableInfo>
{
public:
    struct ListAnswer
    {
        int code = 0;
        std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>> list;
    };

    int get_CachedTableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                               const char* pattern) override;
    int get_TableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                         const char* pattern) override;
    int set_TableObjectsXml(long kind, const Yve::U8CString& text) override;

    std::map<long, ListAnswer> tableObjects;
    std::map<long, ListAnswer> cachedTableObjects;
    // "kind pattern" of every listing asked for.
    std::vector<std::string> listingCalls;
    std::map<long, std::string> storedXml;
};

} // namespace yvtest
