#pragma once
// One option of an INI file: where it lives (section, key, an alternative
// key), how its text is read and its value text.

#include "YVEUnicodeString.h"

// One named value of a list option.
struct YVOptionNamedValue
{
    int value;
    const char* name;
};

struct YVOptionInfo
{
    // 0: the INI text is the value; otherwise the INI text names one of the
    // named values and the value text is that value's index.
    int listKind = 0;
    // 0: text option; 2: integer option; other kinds are not read from INI files.
    int valueType = 0;
    Yve::U8CString firstExtraText;
    Yve::U8CString keyName;
    Yve::U8CString alternativeKeyName;
    Yve::U8CString sectionName;
    Yve::U8CString secondExtraText;
    // Not owned: copies of the record share the array.
    const YVOptionNamedValue* namedValues = nullptr;
    int namedValueCount = 0;
    Yve::U8CString valueText;
    bool firstFlag = true;
    bool secondFlag = false;
    bool thirdFlag = false;
};
