// U8CString's case changes and case-insensitive comparison on the Unicode
// 13.0 data, and the first-letter case change of the database layer.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "YVEStringHelpers.h"
#include "YVEUnicodeString.h"

using Yve::U8CString;

TEST(UnicodeU8CString, CaseChangesAcrossScripts)
{
    struct Case
    {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"Straße", "STRAßE", "straße"},
        {"Ωμέγα ς", "ΩΜΈΓΑ Σ", "ωμέγα ς"},
        {"Съешь ЁЖ", "СЪЕШЬ ЁЖ", "съешь ёж"},
        {"Հայերեն", "ՀԱՅԵՐԵՆ", "հայերեն"},
        {"ǅemal", "ǄEMAL", "ǆemal"},
        {"ıİ", "Iİ", "ıi"},
        {"\xF0\x90\x90\x80\xF0\x90\x90\xA8", "\xF0\x90\x90\x80\xF0\x90\x90\x80", "\xF0\x90\x90\xA8\xF0\x90\x90\xA8"},
        {"\xEA\xAD\xB0\xE1\x8E\xA0", "\xE1\x8E\xA0\xE1\x8E\xA0", "\xEA\xAD\xB0\xEA\xAD\xB0"}, // Cherokee
        {"Ⓐⅰ", "Ⓐⅰ", "Ⓐⅰ"}, // symbols and letter numbers keep their case
        {"天地 123", "天地 123", "天地 123"},
        {"\xF0\x9F\xAB\xA0", "\xF0\x9F\xAB\xA0", "\xF0\x9F\xAB\xA0"}, // U+1FAE0, unassigned in 13.0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U8CString(c.text).MakeUpper().bytes(), c.upper) << c.text;
        EXPECT_EQ(U8CString(c.text).MakeLower().bytes(), c.lower) << c.text;
    }
}

TEST(UnicodeU8CString, CaseInsensitiveComparison)
{
    ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
    EXPECT_EQ(U8CString("straße").CollateNoCase("STRASSE"), 0);
    EXPECT_EQ(U8CString("ΣΊΣΥΦΟΣ").CollateNoCase("σίσυφος"), 0);
    EXPECT_EQ(U8CString("ДОМ").CollateNoCase("дом"), 0);
    // A Cherokee capital and its small form fold alike.
    EXPECT_EQ(U8CString("\xE1\x8E\xA0").CollateNoCase("\xEA\xAD\xB0"), 0);
    EXPECT_EQ(U8CString("Ⅻ").CollateNoCase("ⅻ"), 0);
    EXPECT_NE(U8CString("дом").CollateNoCase("дым"), 0);
    std::setlocale(LC_ALL, "C");
}

TEST(UnicodeU8CString, FirstLetterCase)
{
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("ärger"), true).bytes(), "Ärger");
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("Ärger"), false).bytes(), "ärger");
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("ǆungla"), true).bytes(), "Ǆungla");
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("ßx"), true).bytes(), "ßx");
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString(""), true).bytes(), "");
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("1a"), true).bytes(), "1a");
    // A lead byte announcing more bytes than the text holds.
    EXPECT_EQ(YVDB::ChangeFirstLetterCase(U8CString("\xE2"), true).GetByteLength(), 1u);
}
