#pragma once
// The SQL parser plug-in ("libYVParser.so"), as this library calls it.

#include "YVEUnicodeString.h"

#include <memory>

class IYVDBDatabaseInfo2;
class IYVDBSQLError;

class IYVDBSQLParser
{
public:
    virtual ~IYVDBSQLParser() = default;
    virtual int set_ModuleName(const char* moduleName) = 0;
    virtual int Init(const char* options) = 0; // negative on failure
    virtual int set_DatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> info) = 0;
    virtual int set_Query(const char* query) = 0;
    virtual int Parse(int flags) = 0; // negative on failure
    virtual int get_Result(Yve::U8CString& result) = 0;
    // The lexer map of the query parsed with mode 1.
    virtual int get_LexerMap(Yve::U8CString& map) = 0;
    // After a failed Parse the record is set.
    virtual int get_LastError(std::shared_ptr<IYVDBSQLError>& error) = 0;
};
