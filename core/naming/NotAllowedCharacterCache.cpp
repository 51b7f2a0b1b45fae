/*
 * Remembers, for ASCII characters, whether an identifier may not contain them, in one table per
 * test, version, kind and locale. For finds or adds the table and hands out a Walk, which fills in
 * answers as characters are asked about.
 */
#include "naming/NotAllowedCharacterCache.h"

#include "registry/IdentifierCharactersAndLengths.h"

#include <cstring>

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

// The table has room for codepoints 0 to 127 only: "A" (65) is asked once and then read from its
// slot, while 233 is asked at each call.
bool NotAllowedCharacterCache::Walk::IsNotAllowed(uint32_t codepoint)
{
    if (codepoint >= 128)
        return Ask(m_Test, m_Version, m_Kind, codepoint, m_Locale);
    int8_t& answer = m_Answers[codepoint];
    if (answer < 0)
        answer = Ask(m_Test, m_Version, m_Kind, codepoint, m_Locale) ? 1 : 0;
    return answer == 1;
}

// A byte comparison also sees any padding, where a difference would only cost a second table with
// the same answers.
bool NotAllowedCharacterCache::Table::Matches(Test wantedTest, const DB_VERSION_INFO& wantedVersion,
                                              uint64_t wantedKind, const std::string& wantedLocale) const
{
    // The raw fields compare: every field of the version counts.
    return test == wantedTest && kind == wantedKind &&
           std::memcmp(&version, &wantedVersion, sizeof(DB_VERSION_INFO)) == 0 && locale == wantedLocale;
}

NotAllowedCharacterCache::Walk NotAllowedCharacterCache::For(Test test, const DB_VERSION_INFO& version, uint64_t kind,
                                                             const Yve::U8CString& locale)
{
    // The latest tables are the likeliest: search from the end.
    for (auto table = m_Tables.rbegin(); table != m_Tables.rend(); ++table)
        if ((*table)->Matches(test, version, kind, locale.bytes()))
            return Walk((*table)->answers, test, version, kind, locale);
    auto added = std::make_unique<Table>();
    // Copied as raw bytes because Matches compares raw bytes; a plain assignment need not carry
    // padding over.
    std::memcpy(&added->version, &version, sizeof(DB_VERSION_INFO));
    added->kind = kind;
    added->test = test;
    added->locale = locale.bytes();
    // -1 means not asked yet; 0 would already read as allowed.
    added->answers.fill(-1);
    // Each table is its own allocation, so a growing list does not move the answers an earlier
    // Walk was given.
    m_Tables.push_back(std::move(added));
    return Walk(m_Tables.back()->answers, test, version, kind, locale);
}
