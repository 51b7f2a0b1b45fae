#pragma once
// One bound of a DBMS version range: "*" (open) or MAJOR.MINOR, inclusive or
// exclusive.

#include "YVEUnicodeString.h"

#include <cstdint>

class CDBVersionValue
{
public:
    // An open bound.
    CDBVersionValue() = default;

    // Reads "*" or MAJOR.MINOR. A text without a point is an open bound;
    // each number is read like atoi (leading blanks, sign, digits; none is 0).
    void Set(const Yve::U8CString& text, bool inclusive);

    bool m_Any = true;
    bool m_Inclusive = false;
    int64_t m_Major = 0;
    int64_t m_Minor = 0;
};
