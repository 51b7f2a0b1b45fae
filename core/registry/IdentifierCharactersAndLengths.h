#pragma once
// What a DBMS accepts in an unquoted identifier: the characters allowed at the
// first position and after it (by code point for UTF-8 names, by byte value for
// others), the maximum length by DBMS, version and object kind, and the
// characters a file-based table name cannot hold. Versions compare unsigned,
// so an unknown version (-1) is newer than any real one.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>

// True when the whole text is well-formed UTF-8 (no overlong forms, surrogates
// or values above U+10FFFF); the empty text is.
bool IsIdentifierInUtf8(const Yve::U8CString& name);

// 8-bit tests: a non-empty locale text classifies with iswalpha/iswdigit under
// the current locale; an empty one allows ASCII only. True when NOT allowed.
bool IsDBMSNotAllowedChar(DB_VERSION_INFO identity, uint64_t objectKind, int character, Yve::U8CString locale,
                          bool codePage1251IsUnicode);
bool IsDBMSNotAllowedCharFPos(DB_VERSION_INFO identity, uint64_t objectKind, int character, Yve::U8CString locale);

// UTF-8 tests by code point; code points 128 to 256 are never allowed. The
// locale text is not consulted. True when NOT allowed.
bool IsDBMSNotAllowedCharUtf8(DB_VERSION_INFO identity, uint64_t objectKind, uint32_t codepoint, Yve::U8CString locale,
                              bool postgresAsciiOnly);
bool IsDBMSNotAllowedCharFPosUtf8(DB_VERSION_INFO identity, uint64_t objectKind, uint32_t codepoint,
                                  Yve::U8CString locale);

// Maximum identifier length in characters; 0 where an object kind has no name
// of its own on that DBMS.
int64_t GetDBMSMaxIdentifierSize(uint64_t objectKind, DB_VERSION_INFO identity, const char* name);

// MySQL-family tables lose the characters a file name cannot hold; SQL Server
// columns lose trailing white space; everything else comes back unchanged.
Yve::U8CString DeleteNotValidChar(Yve::U8CString name, uint64_t objectKind, DB_VERSION_INFO identity);
