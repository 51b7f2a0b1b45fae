#pragma once
// A converted name and the bit set of the reasons it differs from its source
// name (the report turns the bits into texts).

#include "YVEUnicodeString.h"

#include <cstdint>

struct CConvertedName
{
    Yve::U8CString name;
    uint64_t reasons = 0;
};
