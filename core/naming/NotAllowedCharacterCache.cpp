#include "naming/NotAllowedCharacterCache.h"

#include "registry/IdentifierCharactersAndLengths.h"

namespace {

bool Ask(NotAllowedCharacterCache::Test test, const DB_VERSION_INFO& version, uint64_t kind, uint32_t codepoint,
         const Yve::U8CString& locale)
{
    switch (test) {
    case NotAllowedCharacterCache::Test::FirstPosition:
        return IsDBMSNotAllowedCharFPosUtf8(version, kind, codepoint, locale);
    case NotAllowedCharacterCache::Test::LaterPosition:
        return IsDBMSNotAllowedCharUtf8(version, kind, codepoint, locale, false);
    case NotAllowedCharacterCache::Test::LaterPositionPostgresAscii:
        return IsDBMSNotAllowedCharUtf8(version, kind, codepoint, locale, true);
    }
    return false;
}

} // namespace

NotAllowedCharacterCache::Walk::Walk(std::array<int8_t, 128>& answers, Test test, const DB_VERSION_INFO& version,
                                     uint64_t kind, const Yve::U8CString& locale)
    : m_Answers(answers)
    , m_Test(test)
    , m_Version(version)
    , m_Kind(kind)
    , m_Locale(locale)
{
}

bool NotAllowedCharacterCache::Walk::IsNotAllowed(uint32_t codepoint)
{
    if (codepoint >= 128) return Ask(m_Test, m_Version, m_Kind, codepoint, m_Locale);
    int8_t& answer = m_Answers[codepoint];
    if (answer < 0) answer = Ask(m_Test, m_Version, m_Kind, codepoint, m_Locale) ? 1 : 0;
    return answer == 1;
}

NotAllowedCharacterCache::Walk NotAllowedCharacterCache::For(Test test, const DB_VERSION_INFO& version, uint64_t kind,
                                                             const Yve::U8CString& locale)
{
    // The raw fields make the key: every field of the version counts.
    std::string key(reinterpret_cast<const char*>(&version), sizeof(version));
    key.append(reinterpret_cast<const char*>(&kind), sizeof(kind));
    key += static_cast<char>(test);
    key += locale.bytes();
    if (!m_LastTable || key != m_LastKey) {
        auto inserted = m_Tables.emplace(key, std::array<int8_t, 128>{});
        if (inserted.second) inserted.first->second.fill(-1);
        m_LastTable = &inserted.first->second;
        m_LastKey = std::move(key);
    }
    return Walk(*m_LastTable, test, version, kind, locale);
}
