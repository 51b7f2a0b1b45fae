#pragma once
// Qt-string front of the ODBC text calls the source reader makes. Each
// function converts its texts, makes exactly one ODBC call and returns that
// call's result unchanged; judging it is the caller's business.
//
// The calls go to unixODBC in their narrow form with UTF-8 text, which it
// hands to every driver unchanged. Its wide forms lose text: it lists and
// looks up data-source names one byte per character, and for drivers without
// wide entry points (SQLite3, PostgreSQL ANSI) it narrows wide strings to
// Latin-1, so connection strings, passwords and SQL outside ASCII break.
// The "W" in the names stays for the callers: Qt text in, Qt text out.
//
// Drivers that convert text (both PostgreSQL drivers, MariaDB's) take their
// client character set from the locale when nothing else sets it, so
// Utf8Environment::settle must have run before the first connection.

#include <QString>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

namespace ApiODBC {

// Characters of the fixed output buffers (plus one for the terminator).
constexpr int kOutputBufferChars = 2048;

SQLRETURN SQLExecDirectW(SQLHSTMT statement, const QString& text);

// Empty catalog and schema go as null with length 0; empty table and table
// types as null with SQL_NTS, which the driver manager takes as "all".
SQLRETURN SQLTablesW(SQLHSTMT statement, const QString& catalog, const QString& schema, const QString& table,
                     const QString& tableTypes);

// `length` in characters; 0 or less gives an empty string. The text ends at
// its first NUL even when `length` reaches past it.
QString SqlWcharToUTF8QString(const SQLWCHAR* text, long length);

// Both out strings are assigned whatever the result (empty when nothing was written).
SQLRETURN SQLDataSourcesW(SQLHENV environment, SQLUSMALLINT direction, QString& name, QString& description);

SQLRETURN SQLDriverConnectW(SQLHDBC connection, SQLHWND window, const QString& connectionString,
                            QString& completedConnectionString, SQLUSMALLINT completion);

// String-valued information types only.
SQLRETURN SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, QString& value);

} // namespace ApiODBC
