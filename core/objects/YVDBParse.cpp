#include "objects/YVDBParse.h"

#include "objects/CYVDBDatabaseInfo.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/ParserHelpers.h"
#include "registry/DbInfoQueries.h"
#include "registry/DbInfoRow.h"
#include "registry/YVDBDatabaseType.h"

#include <memory>

namespace {

const char* const kUnknownDatabase = "<Error>Unknown Database</Error>";
const char* const kCannotCreateParser = "<Error>Can not create parser</Error>";
const char* const kCannotParse = "<Error>Can not parse sql</Error>";

} // namespace

int YVDBParseObject(Yve::U8CString sql, Yve::U8CString dbmsFullName, Yve::U8CString& result)
{
    const DB_VERSION_INFO dbms = GetFullNameDbInfo(dbmsFullName, true).key;
    if (dbms.dbType == kYVDBNoDatabaseType) {
        result = kUnknownDatabase;
        return -1;
    }
    auto description = std::make_shared<CYVDBDatabaseInfo>(dbms);
    std::shared_ptr<IYVDBSQLParser> parser;
    const int created = CreateParser(description, parser, Yve::U8CString());
    if (created < 0) {
        result = kCannotCreateParser;
        return created;
    }
    Yve::U8CString message;
    const int parsed = RawParseQuery(sql, parser, result, message);
    if (parsed < 0) {
        result = kCannotParse;
        return parsed;
    }
    return 0;
}

int YVDBGetLexerMap(Yve::U8CString text, Yve::U8CString dbmsFullName, Yve::U8CString parserSetup,
                    Yve::U8CString& result)
{
    result.Empty();
    const DB_VERSION_INFO dbms = GetFullNameDbInfo(dbmsFullName, true).key;
    auto description = std::make_shared<CYVDBDatabaseInfo>(dbms);
    std::shared_ptr<IYVDBSQLParser> parser;
    const int created = CreateParser(description, parser, Yve::U8CString());
    if (created < 0) {
        result = kCannotCreateParser;
        return created;
    }
    parser->Init(parserSetup.c_str());
    parser->set_Query(text.c_str());
    const int parsed = parser->Parse(1);
    if (parsed < 0) {
        result = kCannotParse;
        return parsed;
    }
    parser->get_LexerMap(result);
    return 0;
}
