#pragma once
// An ordered list of INI option records, searched by section and key (or
// alternative key), or by option number through the INI option table. Records
// are only ever appended or given a new value text; the first match wins.
// Record addresses stay valid while the list lives.

#include "YVEUnicodeString.h"
#include "options/YVOptionInfo.h"

#include <cstddef>
#include <deque>

class YVDBOptionDefaultValues
{
public:
    // The first record whose key or alternative key is name and whose section
    // is section (byte-wise, case-sensitive); null when none.
    YVOptionInfo* GetOption(const Yve::U8CString& section, const Yve::U8CString& name);
    YVOptionInfo* GetOption(int id);

    // The value text of the record GetOption finds; empty when none.
    Yve::U8CString GetValue(const Yve::U8CString& section, const Yve::U8CString& name);
    Yve::U8CString GetValue(int id);

    // Gives the found record the value text, or appends a record for it.
    void SetValue(const Yve::U8CString& section, const Yve::U8CString& name, const Yve::U8CString& value);
    void SetValue(int id, const Yve::U8CString& value);

    size_t GetCount() const { return m_records.size(); }

private:
    std::deque<YVOptionInfo> m_records;
};
