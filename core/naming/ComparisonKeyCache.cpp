/*
 * Holds one memo of keys per level code and drops them all together when a setting changes. Find,
 * Store and SeenBefore look only at the code and the part, so Validate has to run first with the
 * current settings. Store and SeenBefore add the memo of a code not met before; Find adds nothing.
 */
#include "naming/ComparisonKeyCache.h"

#include "options/OptionChangeCount.h"

void ComparisonKeyCache::Validate(const void* source, const void* target, const Yve::U8CString& reservedWordTemplate,
                                  const Yve::U8CString& locale)
{
    const uint64_t optionChanges = YVDB::OptionChangeCount();
    // The descriptions are compared by address only; a change inside one shows through the option
    // change count.
    if (source == m_Source && target == m_Target && optionChanges == m_OptionChanges &&
        reservedWordTemplate.bytes() == m_ReservedWordTemplate && locale.bytes() == m_Locale)
        return;
    ++m_Epoch;
    m_Keys.clear();
    m_OptionChanges = optionChanges;
    m_Source = source;
    m_Target = target;
    m_ReservedWordTemplate = reservedWordTemplate.bytes();
    m_Locale = locale.bytes();
}

const Yve::U8CString* ComparisonKeyCache::Find(int code, const Yve::U8CString& part) const
{
    for (const auto& level : m_Keys) {
        if (level.first != code)
            continue;
        return level.second.Find(part.bytes());
    }
    return nullptr;
}

const Yve::U8CString& ComparisonKeyCache::Store(int code, const Yve::U8CString& part, const Yve::U8CString& key)
{
    for (auto& level : m_Keys)
        if (level.first == code)
            return level.second.Store(part.bytes(), key);
    m_Keys.emplace_back(code, Keys());
    return m_Keys.back().second.Store(part.bytes(), key);
}

bool ComparisonKeyCache::SeenBefore(int code, const Yve::U8CString& part)
{
    for (auto& level : m_Keys)
        if (level.first == code)
            return level.second.SeenBefore(part.bytes());
    m_Keys.emplace_back(code, Keys());
    return m_Keys.back().second.SeenBefore(part.bytes());
}

// The null addresses make the next Validate with a real description differ, whatever template,
// locale and option count are still held.
void ComparisonKeyCache::Clear()
{
    ++m_Epoch;
    m_Keys.clear();
    m_Source = nullptr;
    m_Target = nullptr;
}
