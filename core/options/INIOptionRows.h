#pragma once
// The rows of the INI option table: option number, INI section, INI key. The
// texts are static; the rows are constant data, ready before any code runs.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

// The wizard's option numbers; known by number only.
enum enPLOXAWZDOPTIONS : int32_t
{
    PLOXAWZD_OPTION_FIRST = 0,
    PLOXAWZD_OPTION_LAST = 738,
};

struct INIOptionNumberHash
{
    size_t operator()(enPLOXAWZDOPTIONS id) const { return std::hash<int32_t>()(static_cast<int32_t>(id)); }
};

// first: the section ("" for none, never null); second: the key.
using INIOptionSectionKey = std::pair<const char*, const char*>;
using INIOptionTableMap = std::unordered_map<enPLOXAWZDOPTIONS, INIOptionSectionKey, INIOptionNumberHash>;
using INIOptionRow = INIOptionTableMap::value_type;

extern const INIOptionRow kINIOptionRows[];
extern const size_t kINIOptionRowCount;
