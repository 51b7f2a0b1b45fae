#pragma once
// The text forms of option values: how a text option is read as a typed value
// and how a typed value is written into a text option.

#include "YVEUnicodeString.h"

#include <cstdint>

class OptionTextConversions
{
public:
    // strtol-like, base 10: leading white space, an optional sign, the digits
    // that follow; the rest is ignored; saturates at the 64-bit limits. False
    // (value 0) when no digit follows.
    static bool ParseDecimal(const char* text, int64_t& value);
    // strtod-like with '.' as decimal point whatever the process locale. False
    // (value 0) when nothing reads as a number.
    static bool ParseDouble(const char* text, double& value);
    // "1", or "Yes" in any letter case; every other text is false.
    static bool ParseBool(const Yve::U8CString& text);

    // The shortest text that reads back as the same double ("2.75", "3",
    // "1e+20"), with '.' as decimal point.
    static Yve::U8CString FormatDouble(double value);
};
