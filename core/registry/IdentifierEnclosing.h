#pragma once
// Small facts about the identifiers and statements of a DBMS: the characters
// that enclose (quote) an identifier, how a quote inside one is escaped, the
// variable prefix, the statement terminator, how the DBMS folds the case of
// regular and quoted identifiers when nothing better is known, the ODBC table
// types a catalogue call asks for, and the ODBC type code of a generic type.
// Only the first half of an identity is read; versions compare unsigned, so an
// unknown version (-1) counts as newer than any real one.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// Enclosing characters as code points; 0 when the DBMS has none.
uint32_t GetDBMSEncloseCharOpen(DB_VERSION_INFO identity);
uint32_t GetDBMSEncloseCharClose(DB_VERSION_INFO identity);
// The same as one byte (0 for none).
char GetDBMSEncloseOpenAsChar(DB_VERSION_INFO identity);
char GetDBMSEncloseCloseAsChar(DB_VERSION_INFO identity);

// Sybase other than ASE doubles the double quotes inside an identifier; every
// other DBMS gets the text back unchanged. UnEscIdentifier undoes it.
Yve::U8CString EscIdentifier(DB_VERSION_INFO identity, const Yve::U8CString& identifier);
Yve::U8CString UnEscIdentifier(DB_VERSION_INFO identity, const Yve::U8CString& identifier);

// True when the name begins with the whole (non-empty) quote text. Null texts
// count as empty. The identity is not consulted.
bool IsIdentifierQuoted(const char* name, DB_VERSION_INFO identity, const char* quote);

// Removes one layer of delimiters: "[...]" (double quote and bracket), [...],
// "...", `...`; anything else comes back unchanged.
Yve::U8CString TrimDelimited(const Yve::U8CString& identifier);

Yve::U8CString DBMSVariablePrefix(DB_VERSION_INFO identity);
Yve::U8CString GetDBMStatementDelimeter(DB_VERSION_INFO identity);

// ODBC identifier-case codes: 1 upper, 2 lower, 3 sensitive, 4 mixed.
constexpr uint16_t kIdentifierCaseUpper = 1;
constexpr uint16_t kIdentifierCaseLower = 2;
constexpr uint16_t kIdentifierCaseSensitive = 3;
constexpr uint16_t kIdentifierCaseMixed = 4;

uint16_t YVDBGetIdentifierCaseGuess(DB_VERSION_INFO identity);
uint16_t YVDBGetQuotedIdentifierCaseGuess(DB_VERSION_INFO identity);

// Comma-separated ODBC table types for a catalogue table listing.
const char* GetYVDBDBTableType(uint64_t kind, uint64_t subtype);

// ODBC SQL type code of a generic type id; SQL_VARCHAR (12) when none fits.
int64_t YVDBToODBCDataType(DB_VERSION_INFO identity, int64_t genericTypeId);

bool IsSourceDBSupportedByConverter(DB_VERSION_INFO source, DB_VERSION_INFO target, int flags);
