#pragma once
// Catalogue query texts built from outside values (names read from a
// catalogue, user input) without letting those values change the SQL: every
// value goes in as an escaped SQL literal or a quoted identifier, and the
// pattern is filled in a single pass, so a value that looks like a
// placeholder stays text.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"

#include <vector>

// 'text' with quotes doubled. Where the DBMS reads backslashes in literals as
// escapes (MySQL and its kin) they are doubled too; PostgreSQL and its kin get
// the E'' form when the value holds a backslash, whatever the server's
// standard_conforming_strings setting.
Yve::U8CString YVDBSqlLiteral(const char* value, const DB_VERSION_INFO& dbms);

// The name quoted for the DBMS ([name] for SQL Server and Sybase, `name` for
// MySQL and its kin, "name" elsewhere) with the closing quote doubled inside.
Yve::U8CString YVDBSqlIdentifier(const char* name, const DB_VERSION_INFO& dbms);

// The pattern with {L1}..{L9} replaced by values[n-1] as literals and
// {I1}..{I9} by values[n-1] as identifiers. A placeholder without a value
// becomes the empty literal ('') or identifier; every other text is copied.
Yve::U8CString YVDBFormatQueryText(const char* pattern, const std::vector<Yve::U8CString>& values,
                                   const DB_VERSION_INFO& dbms);
