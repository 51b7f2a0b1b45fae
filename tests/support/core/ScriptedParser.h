#pragma once
// An SQL parser whose answers are scripted per operation (a code, or an int
// thrown); it records every call as text ("set_ModuleName Oracle",
// "Init ", "set_Query select 1", "Parse 1", ...). get_Result and get_LexerMap
// hand out the scripted texts; a failed Parse leaves an error record with errorText.

#include "plugins/IYVDBSQLParser.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace yvtest {

class ScriptedParser : public IYVDBSQLParser
{
public:
    int set_ModuleName(const char* moduleName) override;
    int Init(const char* options) override;
    int set_DatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> info) override;
    int set_Query(const char* query) override;
    int Parse(int flags) override;
    int get_Result(Yve::U8CString& result) override;
    int get_LexerMap(Yve::U8CString& map) override;
    int get_LastError(std::shared_ptr<IYVDBSQLError>& error) override;

    // Codes by operation name ("Init", "Parse", ...; 0 when unscripted).
    std::map<std::string, int> codes;
    std::map<std::string, int> throws;
    Yve::U8CString result;
    Yve::U8CString lexerMap;
    std::string errorText;
    std::vector<std::string> calls;
    std::shared_ptr<IYVDBDatabaseInfo2> databaseInfo;

private:
    int Answer(const std::string& operation, const std::string& call);
};

} // namespace yvtest
