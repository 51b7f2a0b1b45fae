#pragma once
// The comparison keys of name levels (each level as the target writes it,
// reduced to the form under which the target compares names), remembered
// while the settings they were made under stay the same: the same schema and
// table names are compared again for every column and every candidate.

#include "YVEUnicodeString.h"

#include <string>
#include <unordered_map>

class ComparisonKeyCache
{
public:
    // Forgets every key when the descriptions, the reserved-word template or
    // the locale differ from those of the keys held.
    void Validate(const void* source, const void* target, const Yve::U8CString& reservedWordTemplate,
                  const Yve::U8CString& locale);
    const Yve::U8CString* Find(int code, const Yve::U8CString& part) const;
    void Store(int code, const Yve::U8CString& part, const Yve::U8CString& key);
    void Clear();

private:
    // Per level code, the keys by part text: a lookup hashes the part as it
    // is instead of building a key text.
    std::unordered_map<int, std::unordered_map<std::string, Yve::U8CString>> m_Keys;
    const void* m_Source = nullptr;
    const void* m_Target = nullptr;
    std::string m_ReservedWordTemplate;
    std::string m_Locale;
};
