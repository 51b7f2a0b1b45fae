#pragma once
// The key of the changed-names report: an object's qualified source name, its
// kind and its owning table. The hash text (name followed by the kind in
// decimal) is built once per change of the key, not at every lookup.

#include "naming/CConvertedName.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

struct CObjects
{
    Yve::U8CString name;
    uint64_t type = 0;
    Yve::U8CString table;
    std::string hashText;
};

// Call after every change of name or type, before the key is used.
void updateHashValue(CObjects& key);

struct CObjectsHash
{
    size_t operator()(const CObjects& key) const { return std::hash<std::string>()(key.hashText); }
};

namespace std {
template <> struct equal_to<CObjects>
{
    bool operator()(const CObjects& left, const CObjects& right) const
    {
        return left.type == right.type && left.name.bytes() == right.name.bytes() &&
               left.table.bytes() == right.table.bytes();
    }
};
} // namespace std

// Changed names by object, with the reasons of each change.
using NormalizeNameReportMap = std::unordered_map<CObjects, CConvertedName, CObjectsHash>;
