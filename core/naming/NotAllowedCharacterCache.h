#pragma once
// The answers of the identifier helpers' allowed-character tests for ASCII
// code points, remembered per DBMS version, object kind, locale and test. A
// name is walked character by character many times over while it is
// converted, prepared and compared; each answer is asked of the helpers once.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NotAllowedCharacterCache
{
public:
    enum class Test
    {
        FirstPosition,
        LaterPosition,
        LaterPositionPostgresAscii
    };

    // The answers of one test for one version, kind and locale; valid while
    // the cache lives and is not cleared.
    class Walk
    {
    public:
        bool IsNotAllowed(uint32_t codepoint);

    private:
        friend class NotAllowedCharacterCache;
        Walk(std::array<int8_t, 128>& answers, Test test, const DB_VERSION_INFO& version, uint64_t kind,
             const Yve::U8CString& locale);

        std::array<int8_t, 128>& m_Answers; // -1 not asked yet, else 0 or 1
        Test m_Test;
        DB_VERSION_INFO m_Version;
        uint64_t m_Kind;
        const Yve::U8CString& m_Locale;
    };

    // The locale text must outlive the walk.
    Walk For(Test test, const DB_VERSION_INFO& version, uint64_t kind, const Yve::U8CString& locale);
    void Clear() { m_Tables.clear(); }

private:
    struct Table
    {
        DB_VERSION_INFO version;
        uint64_t kind;
        Test test;
        std::string locale;
        std::array<int8_t, 128> answers;

        bool Matches(Test wantedTest, const DB_VERSION_INFO& wantedVersion, uint64_t wantedKind,
                     const std::string& wantedLocale) const;
    };

    // Few tables exist (the kinds a run meets, times the tests), and a name
    // alternates between them, so a short search beats building a map key
    // for every lookup. Each table is held by pointer: a walk keeps its
    // answers while further tables are added.
    std::vector<std::unique_ptr<Table>> m_Tables;
};
