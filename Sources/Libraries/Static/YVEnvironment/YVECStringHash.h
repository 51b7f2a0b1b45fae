#pragma once
// Hash of Yve::U8CString keys: the standard string hash of the bytes up to the
// first NUL, consistent with the string's byte equality.

#include "YVEUnicodeString.h"

#include <functional>
#include <string_view>

namespace YVDB {

struct CStringHash
{
    size_t operator()(const Yve::U8CString& key) const
    {
        return std::hash<std::string_view>()(std::string_view(key.c_str()));
    }
};

} // namespace YVDB
