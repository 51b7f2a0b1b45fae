#include "core/ScriptedParser.h"

#include "plugins/IYVDBSQLError.h"

#include <algorithm>
#include <cstring>

namespace yvtest {

namespace {

// The parser error record: kind 1 and a text.
class ScriptedParserError : public IYVDBSQLError
{
public:
    explicit ScriptedParserError(std::string text)
        : m_text(std::move(text))
    {
    }
    int get_UnexpectedTokens(std::map<std::string, int>** tokens) override
    {
        if (tokens)
            *tokens = nullptr;
        return 0;
    }
    int get_ErrorKind(int64_t* kind) override
    {
        if (kind)
            *kind = 1;
        return 0;
    }
    int get_Text(char* buffer, uint64_t size, uint64_t* length) override
    {
        if (length)
            *length = m_text.size();
        if (!buffer || size == 0)
            return 0;
        const size_t copied = std::min<size_t>(m_text.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, m_text.data(), copied);
        buffer[copied] = '\0';
        return 0;
    }

private:
    std::string m_text;
};

} // namespace

int ScriptedParser::Answer(const std::string& operation, const std::string& call)
{
    calls.push_back(call);
    const auto thrown = throws.find(operation);
    if (thrown != throws.end())
        throw thrown->second;
    const auto code = codes.find(operation);
    return code == codes.end() ? 0 : code->second;
}

int ScriptedParser::set_ModuleName(const char* moduleName)
{
    return Answer("set_ModuleName", std::string("set_ModuleName ") + (moduleName ? moduleName : ""));
}

int ScriptedParser::Init(const char* options)
{
    return Answer("Init", std::string("Init ") + (options ? options : ""));
}

int ScriptedParser::set_DatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> info)
{
    const int rc = Answer("set_DatabaseInfo", info ? "set_DatabaseInfo" : "set_DatabaseInfo null");
    if (rc >= 0)
        databaseInfo = std::move(info);
    return rc;
}

int ScriptedParser::set_Query(const char* query)
{
    return Answer("set_Query", std::string("set_Query ") + (query ? query : ""));
}

int ScriptedParser::Parse(int flags)
{
    return Answer("Parse", "Parse " + std::to_string(flags));
}

int ScriptedParser::get_Result(Yve::U8CString& out)
{
    const int rc = Answer("get_Result", "get_Result");
    out = result;
    return rc;
}

int ScriptedParser::get_LexerMap(Yve::U8CString& out)
{
    const int rc = Answer("get_LexerMap", "get_LexerMap");
    out = lexerMap;
    return rc;
}

int ScriptedParser::get_LastError(std::shared_ptr<IYVDBSQLError>& error)
{
    error = std::make_shared<ScriptedParserError>(errorText);
    return Answer("get_LastError", "get_LastError");
}

} // namespace yvtest
