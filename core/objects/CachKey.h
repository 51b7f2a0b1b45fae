#pragma once
// The key of a session's object cache: one text, compared byte by byte. How
// the text is composed, and what the cache index's value stands for, belong
// to the session.

#include "YVEUnicodeString.h"

#include <map>

struct CACH_KEY
{
    CACH_KEY() = default;
    explicit CACH_KEY(Yve::U8CString text)
        : key(std::move(text))
    {
    }

    bool operator<(const CACH_KEY& other) const { return key < other.key; }

    Yve::U8CString key;
};

// The cache index; operator[] makes a missing entry with the value 0.
using CachIndex = std::map<CACH_KEY, int>;
