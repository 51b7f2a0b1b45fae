// Wide and narrow text, Latin-1 and Windows-1252, code-point lists, UTF-8
// checks and character-set questions.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "YVETextConversions.h"
#include "YVEWideText.h"

namespace {
const std::string kFFFD = "\xEF\xBF\xBD";
}

// The number of replacements depends on how far a sequence is valid. F0 9F 98 is a correct
// beginning and gives one U+FFFD, while in ED A0 80 the second byte is already not allowed after
// ED, so all three bytes are replaced singly.
TEST(WideText, Utf8ToWideReplacesMaximalSubparts)
{
    struct Case
    {
        std::string utf8;
        std::wstring wide;
    } cases[] = {
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
        {"\xE0\x80\x41", L"\xFFFD\xFFFD"
                         L"A"},
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
        {"\xF0\x9F\x98", L"\xFFFD"},
        {"\xF0\x9F\x98"
         "A",
         L"\xFFFD"
         L"A"},
        {"\xC2", L"\xFFFD"},
        {"\xF5\x80", L"\xFFFD\xFFFD"},
        {"\xFF", L"\xFFFD"},
        {"", L""},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        {"Grüße", L"Grüße"},
    };
    // Passing the size explicitly is what lets the row with an embedded NUL through whole.
    for (const Case& c : cases)
        EXPECT_EQ(Yve::Utf8BytesToWide(c.utf8.data(), c.utf8.size()), c.wide);
}

TEST(WideText, CheckingDecoderStopsAtTheFault)
{
    std::wstring out;
    std::size_t offset = 99;
    // Seven bytes: three one-byte letters and two of two bytes. On success the offset is not
    // written, so it keeps its 99.
    EXPECT_TRUE(Yve::Utf8BytesToWideChecked("Grüße", 7, out, &offset));
    EXPECT_EQ(out, L"Grüße");
    EXPECT_EQ(offset, 99u);
    const std::string bad = "ab\xC3\xA9\xE2\x82"
                            "c";
    // The offset is that of the first byte of the faulty sequence: 2 for "ab" plus 2 for é = 4.
    // The output holds the text decoded before it.
    EXPECT_FALSE(Yve::Utf8BytesToWideChecked(bad.data(), bad.size(), out, &offset));
    EXPECT_EQ(out, L"abé");
    EXPECT_EQ(offset, 4u);
    // The offset pointer may be null, and the output drops its earlier text even when the first
    // byte is bad.
    EXPECT_FALSE(Yve::Utf8BytesToWideChecked("\x80", 1, out, nullptr));
    EXPECT_TRUE(out.empty());
}

TEST(WideText, WideToUtf8)
{
    const wchar_t bad[] = {0xD800, 0x110000, L'a', 0};
    EXPECT_EQ(Yve::WideToUtf8Bytes(bad, 3), kFFFD + kFFFD + "a");
    const std::wstring withNul(L"x\0y", 3);
    EXPECT_EQ(Yve::WideToUtf8Bytes(withNul.data(), withNul.size()), std::string("x\0y", 3));
    EXPECT_EQ(Yve::WideToUtf8Bytes(nullptr, 3), "");
    EXPECT_EQ(Yve::SystemToUTF8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(WideText, NarrowAndWideHelpers)
{
    EXPECT_EQ(YVDB::s2ws("Grüße"), L"Grüße");
    // s2ws ends at the first NUL, whereas ws2s below converts the whole string, NUL included.
    EXPECT_EQ(YVDB::s2ws(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(YVDB::ws2s(std::wstring(L"é\0x", 3)), std::string("\xC3\xA9\0x", 4));
    // A length of -1 means up to the terminator; otherwise it counts wide characters, not bytes of
    // output.
    EXPECT_EQ(YVDB::WCSToMBS(L"€uro", -1), "\xE2\x82\xAC"
                                           "uro");
    EXPECT_EQ(YVDB::WCSToMBS(L"abc", 2), "ab"); // the length bounds the read
    EXPECT_EQ(YVDB::WCSToMBS(nullptr, 4), "");

    char* out = nullptr;
    int outLength = -7;
    // Allocates the result, which the caller frees with delete[]. The length leaves out the
    // terminator: 2 bytes for ñ + 1 for u = 3.
    YVDB::WideToMultibyteUTF8(L"ñu", -1, &out, outLength);
    const std::unique_ptr<char[]> owned(out);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out, "\xC3\xB1u");
    EXPECT_EQ(outLength, 3);
}

TEST(Latin1, TranscodesBothWays)
{
    std::string latin1;
    // Latin-1 ends at U+00FF, so the euro sign and the emoji become one '?' each, whatever their
    // byte count, and so does the stray 80.
    unsigned char utf8[] = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x80!";
    YVDB::UTF8Toisolat1(utf8, latin1);
    EXPECT_EQ(latin1, "caf\xE9 ? ? ?!");
    // Null input clears the text left by the previous call.
    YVDB::UTF8Toisolat1(nullptr, latin1);
    EXPECT_EQ(latin1, "");

    std::string back;
    // Bytes from 80 up take two bytes in UTF-8, so FF becomes C3 BF, while 01 passes unchanged.
    YVDB::isolat1ToUTF8(std::string("caf\xE9 \xFF\x01", 7), back);
    EXPECT_EQ(back, "caf\xC3\xA9 \xC3\xBF\x01");
    YVDB::isolat1ToUTF8("", back);
    EXPECT_EQ(back, "");
    Yve::u8string value("old");
    YVDB::isolat1ToUTF8(std::string("\xC4rger\0x", 7), value);
    EXPECT_EQ(std::string(value.data(), value.bytes()), std::string("\xC3\x84rger\0x", 8));
}

TEST(Windows1252, CodePoints)
{
    // 0x81 has no character in Windows-1252 and gives 0. Values outside 0x80 to 0x9F come back as
    // they are, even negative or large ones.
    EXPECT_EQ(YVDB::CP1252ToUnicode(0x81), 0);
    EXPECT_EQ(YVDB::CP1252ToUnicode(0x80), 0x20AC);
    EXPECT_EQ(YVDB::CP1252ToUnicode(0x9F), 0x0178);
    EXPECT_EQ(YVDB::CP1252ToUnicode(0xE9), 0xE9);
    EXPECT_EQ(YVDB::CP1252ToUnicode(-5), -5);
    EXPECT_EQ(YVDB::CP1252ToUnicode(0x1234), 0x1234);
    // This overload writes "~u" and lower-case hex digits, padded on the left with the given
    // character to the given width.
    EXPECT_EQ(YVDB::CP1252ToUnicode(static_cast<unsigned char>(0x80), '0', 4), "~u20ac");
    EXPECT_EQ(YVDB::CP1252ToUnicode(static_cast<unsigned char>(0x8D), '0', 4), "~u0000");
    EXPECT_EQ(YVDB::CP1252ToUnicode(static_cast<unsigned char>('A'), ' ', 3), "~u 41");
    EXPECT_EQ(YVDB::UTF8ToUnicode(0x20AC, L'0', 6), L"0020AC");
    // The width is a minimum: two digits are not cut to one.
    EXPECT_EQ(YVDB::UTF8ToUnicode(0xab, L'*', 1), L"AB");
}

TEST(CodePointLists, BothDirections)
{
    EXPECT_EQ(YVDB::GetUTF8ListFromString(L"Hé", 10), "72,233");
    EXPECT_EQ(YVDB::GetUTF8ListFromString(std::wstring(1, 255), 16), "FF");
    // Base 8 is not honoured: the list is decimal, as 'a' is 97 and would be 141 in octal.
    EXPECT_EQ(YVDB::GetUTF8ListFromString(L"ab", 8), "97,98");
    EXPECT_EQ(YVDB::GetUTF8ListFromString(L"", 16), "");

    EXPECT_EQ(YVDB::ConvertUTF8ListToString(L"72,,101,", 10), "He");
    EXPECT_EQ(YVDB::ConvertUTF8ListToString(std::string(",,48,20AC"), 16), "H\xE2\x82\xAC");
    // Spaces before a number are skipped. An item without digits counts as code point 0 and adds a
    // real NUL byte, unlike an empty item, which adds nothing.
    EXPECT_EQ(YVDB::ConvertUTF8ListToString(L" 97, x", 10), std::string("a\0", 2));
    // 55296 is the surrogate 0xD800 and 1114112 is 0x110000, one past the last code point; both
    // are replaced, as is -1.
    EXPECT_EQ(YVDB::ConvertUTF8ListToString(L"55296,1114112,-1,65", 10), kFFFD + kFFFD + kFFFD + "A");
    EXPECT_EQ(YVDB::ConvertUTF8ListToString(L"", 10), "");
    EXPECT_EQ(YVDB::ConvertUTF8ListToString(std::wstring(L"65\0"
                                                         L"66",
                                                         5),
                                            10),
              "A");
    // Round trip across scripts.
    const std::wstring text = L"Ωμέγα мир 世界 \U0001F600";
    EXPECT_EQ(YVDB::s2ws(YVDB::ConvertUTF8ListToString(YVDB::GetUTF8ListFromString(text, 16), 16)), text);
}

TEST(Utf8Checks, ByteOrderMarkAndWellFormedness)
{
    // IsUtf8 looks only for the three-byte mark at the start, so plain "text" fails although it is
    // well formed. IsValidUTF8 below checks the bytes themselves.
    EXPECT_TRUE(YVDB::IsUtf8("\xEF\xBB\xBF"));
    EXPECT_TRUE(YVDB::IsUtf8("\xEF\xBB\xBFtext"));
    EXPECT_FALSE(YVDB::IsUtf8("\xEF\xBB"));
    EXPECT_FALSE(YVDB::IsUtf8("text"));
    EXPECT_FALSE(YVDB::IsUtf8(nullptr));

    // Several rows sit on either side of a limit: F4 8F BF BF is U+10FFFF, the last code point,
    // and F4 90 80 80 the first value beyond it. E0 9F BF and F0 8F BF BF are the largest
    // over-long forms of their lengths.
    struct Case
    {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {std::string("a\0b", 3), true},
        {"\xC0\x80", false},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xED\xA0\x80", false},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE2\x82", false},
        {"\x80", false},
        {"\xFE", false},
        {"\xC3"
         "A",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YVDB::IsValidUTF8(c.text), c.valid);
}

TEST(CharacterSets, CodePageAndMySql)
{
    EXPECT_EQ(YVDB::GetACP(), 0);
    EXPECT_FALSE(YVDB::DoesCodePageRequireUnicode(true));
    EXPECT_FALSE(YVDB::DoesCodePageRequireUnicode(false));

    // Names are compared without regard to case but otherwise exactly: the trailing space in "utf8
    // " makes it unknown, and it gets 1 like the empty and the null name.
    struct Case
    {
        const char* name;
        int size;
    } cases[] = {
        {"UTF8MB4", 4}, {"utf8mb4", 4}, {"utf8", 3}, {"Utf8", 3},  {"ujis", 3},  {"eucjpms", 3},
        {"ucs2", 2},    {"sjis", 2},    {"gbk", 2},  {"euckr", 2}, {"cp932", 2}, {"BIG5", 2},
        {"utf8mb3", 1}, {"latin1", 1},  {"", 1},     {"utf8 ", 1}, {nullptr, 1},
    };
    // A null char pointer must not be streamed, hence the substitute text.
    for (const Case& c : cases)
        EXPECT_EQ(YVDB::GetMySQLCharsetMaxSize(c.name), c.size) << (c.name ? c.name : "null");
}
