#pragma once
// Small tests and conversions that the name conversion and the object lists
// share. They sit in registry/, the lowest folder, so objects/ and naming/
// can both include them.

#include "registry/YVDBDatabaseType.h"

#include "YVEUTF8.h"
#include "YVEUnicodeString.h"

#include <cstdint>
#include <initializer_list>

namespace YVDBNamingHelpers {

// Stands for an empty level in the path of a name (a table without a schema),
// where the path must name every level.
constexpr const char* kEmptyLevel = "dunmereempty";

// Whether value is one of values: a DBMS kind, subtype or object kind in a list.
inline bool IsOneOf(int64_t value, std::initializer_list<int64_t> values)
{
    for (const int64_t candidate : values)
        if (candidate == value)
            return true;
    return false;
}

// MySQL and the DBMSs that take its naming: SingleStore and Ingres.
inline bool IsMySqlFamily(int64_t dbms)
{
    return IsOneOf(dbms, {YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES});
}

// The UTF-8 text of one code point, such as an enclosing character; 0 (no
// character) gives the empty text.
inline Yve::U8CString CodepointText(uint32_t codepoint)
{
    if (codepoint == 0)
        return "";
    char buffer[5] = {0};
    Yve::utf8_from_codepoint(codepoint, buffer);
    return buffer;
}

// Whether every byte is an ASCII digit; the empty text is.
inline bool IsAsciiDigits(const Yve::U8CString& text)
{
    for (const unsigned char byte : text.bytes())
        if (byte < '0' || byte > '9')
            return false;
    return true;
}

} // namespace YVDBNamingHelpers
