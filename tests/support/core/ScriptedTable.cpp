#include "core/ScriptedTable.h"

namespace yvtest {

namespace {

int Answer(const std::map<long, ScriptedTable::ListAnswer>& answers, long kind,
           std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list)
{
    const auto found = answers.find(kind);
    if (found == answers.end())
        return 300;
    list = found->second.list;
    if (list)
        list->Reset();
    return found->second.code;
}

} // namespace

int ScriptedTable::get_CachedTableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                                          const char* pattern)
{
    listingCalls.push_back("cached " + std::to_string(kind) + " " + (pattern ? pattern : ""));
    return Answer(cachedTableObjects, kind, list);
}

int ScriptedTable::get_TableObjects(long kind, std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObject>>>& list,
                                    const char* pattern)
{
    listingCalls.push_back(std::to_string(kind) + " " + (pattern ? pattern : ""));
    return Answer(tableObjects, kind, list);
}

int ScriptedTable::set_TableObjectsXml(long kind, const Yve::U8CString& text)
{
    storedXml[kind] = text.c_str();
    return 0;
}

} // namespace yvtest
