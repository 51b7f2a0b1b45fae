#pragma once
// The answers of the identifier helpers' allowed-character tests for ASCII
// code points, remembered per DBMS version, object kind, locale and test. A
// name is walked character by character many times over while it is
// converted, prepared and compared; each answer is asked of the helpers once.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class NotAllowedCharacterCache
{
public:
    enum class Test { FirstPosition, LaterPosition, LaterPositionPostgresAscii };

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
    void Clear()
    {
        m_Tables.clear();
        m_LastTable = nullptr;
    }

private:
    std::map<std::string, std::array<int8_t, 128>> m_Tables;
    std::string m_LastKey;
    std::array<int8_t, 128>* m_LastTable = nullptr;
};
