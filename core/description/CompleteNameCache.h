#pragma once
// Remembers full type texts already formatted for one DBMS version: a
// description repeats a few types over many columns, and formatting a type
// text asks the registry each time.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class CompleteNameCache
{
public:
    // The full type text of name with these numbers, formatted once.
    const Yve::U8CString& Get(const DB_VERSION_INFO& version, const char* name, int64_t size, int64_t scale,
                              int64_t leadingPrecision, int64_t dataType);

private:
    std::unordered_map<std::string, Yve::U8CString> m_Texts;
};
