#include "YVEEncodingUTF8.h"
#include "YVERawString.h"
#include "YVEUTF8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct DecodeCase
{
    const char* name;
    std::string bytes;
    uint32_t value;
    size_t count;
};

TEST(Utf8ToCodepoint, DecodesOneSequenceWithoutReadingPastTheText)
{
    const DecodeCase cases[] = {
        {"ascii", "A", 0x41, 1},
        {"two bytes", "\xC3\xA9", 0xE9, 2},
        {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        {"continuation as lead", "\x80", 0xFFFFFFFF, 0},
        {"lead F8", "\xF8\x80\x80\x80\x80", 0xFFFFFFFF, 0},
        {"continuation not checked", "\xC3\x41", 0xC1, 2},
        {"cut by the end of the text", "\xE2\x82", 0xFFFFFFFF, 2},
        {"empty text", "", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A heap copy of exactly the bytes and their NUL, so ASan sees any overread.
        char* text = static_cast<char*>(std::malloc(c.bytes.size() + 1));
        std::memcpy(text, c.bytes.c_str(), c.bytes.size() + 1);
        size_t count = 99;
        EXPECT_EQ(Yve::utf8_to_codepoint(text, &count), c.value);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(Yve::utf8_to_codepoint(text), c.value);
        std::free(text);
    }
}

TEST(Utf8FromCodepoint, EncodesOneToFourBytes)
{
    const struct
    {
        uint32_t cp;
        std::string bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7FF, "\xDF\xBF"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        char out[8] = {};
        char* end = Yve::utf8_from_codepoint(c.cp, out);
        EXPECT_EQ(std::string(out, end), c.bytes) << std::hex << c.cp;
        char out2[8] = {};
        end = Yve::Encoding::UTF8::cp2UTF8(c.cp, out2);
        EXPECT_EQ(std::string(out2, end), c.bytes) << std::hex << c.cp;
    }
}

TEST(Utf8SkipData, GivesTheSequenceLengthOfEachLeadByte)
{
    const struct
    {
        unsigned byte;
        unsigned length;
    } cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3},
                 {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFD, 6}, {0xFE, 1}, {0xFF, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Yve::utf8_skip_data[c.byte], c.length) << c.byte;
}

TEST(Utf8Strlen, CountsWholeSequencesOnly)
{
    const struct
    {
        const char* name;
        const char* text;
        long max;
        long expected;
    } cases[] = {
        {"null text", nullptr, -1, 0},
        {"max 0", "abc", 0, 0},
        {"cut sequence not counted", "a\xE2\x82\xAC", 3, 1},
        {"whole sequence within max", "a\xE2\x82\xAC", 4, 2},
        {"to the NUL", "a\xE2\x82\xAC", -1, 2},
        {"max beyond the NUL", "ab", 10, 2},
        {"four-byte", "\xF0\x9F\x98\x80x", -1, 2},
        {"truncated lead at the end", "ab\xE2", -1, 3},
        {"truncated lead with max", "ab\xE2", 3, 2},
        {"empty", "", -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Yve::utf8_strlen(c.text, c.max), c.expected) << c.name;
}

TEST(Utf8ToUcs4Fast, DecodesWithoutValidation)
{
    long count = -1;
    std::unique_ptr<uint32_t[]> out(Yve::utf8_to_ucs4_fast("a\xE2\x82\xAC\x80", SIZE_MAX, &count));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(out[0], 0x61u);
    EXPECT_EQ(out[1], 0x20ACu);
    EXPECT_EQ(out[2], 0x80u); // a stray byte is taken as its own value
    EXPECT_EQ(out[3], 0u);

    // A byte length that cuts a sequence stops at the cut.
    const char bytes[] = {'x', '\xE2', '\x82'};
    out.reset(Yve::utf8_to_ucs4_fast(bytes, sizeof bytes, &count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[0], 0x78u);
    EXPECT_EQ(out[2], 0u);
}

TEST(Ucs4ToUtf8, EncodesOrRefusesTopBitValues)
{
    const uint32_t text[] = {0x61, 0x20AC, 0x1F600, 0};
    char* utf8 = Yve::g_ucs4_to_utf8(text, -1);
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "a\xE2\x82\xAC\xF0\x9F\x98\x80");
    std::free(utf8);

    utf8 = Yve::g_ucs4_to_utf8(text, 1);
    EXPECT_STREQ(utf8, "a");
    std::free(utf8);

    const uint32_t bad[] = {0x61, 0x80000000u};
    EXPECT_EQ(Yve::g_ucs4_to_utf8(bad, 2), nullptr);
    EXPECT_EQ(Yve::utf8_to_utf16("abc", 3), nullptr);
}

TEST(RawString, GrowsByPowersOfTwo)
{
    Yve::raw_string* s = Yve::raw_string_sized_new(0);
    EXPECT_EQ(s->allocated_len, 4u);
    Yve::raw_string_free(s, true);

    s = Yve::raw_string_sized_new(4);
    EXPECT_EQ(s->allocated_len, 8u);
    Yve::raw_string_free(s, true);

    s = Yve::raw_string_new("abc");
    EXPECT_EQ(s->allocated_len, 8u);
    Yve::raw_string_append(s, "defgh");
    EXPECT_EQ(s->allocated_len, 16u);
    EXPECT_STREQ(s->str, "abcdefgh");
    EXPECT_EQ(s->len, 8u);
    char* buffer = Yve::raw_string_free(s, false);
    EXPECT_STREQ(buffer, "abcdefgh");
    std::free(buffer);

    s = Yve::raw_string_new(nullptr);
    EXPECT_EQ(s->allocated_len, 4u);
    EXPECT_STREQ(s->str, "");
    EXPECT_EQ(Yve::raw_string_free(s, true), nullptr);
}

TEST(RawString, InsertsItsOwnTextAlthoughTheBufferMoves)
{
    Yve::raw_string* s = Yve::raw_string_new("abc");
    Yve::raw_string_insert_len(s, 1, s->str, -1);
    EXPECT_STREQ(s->str, "aabcbc");
    EXPECT_EQ(s->len, 6u);
    // Long enough to force several reallocations; the straddling source
    // (bytes 1 to 3 around insertion point 2) is checked against a model.
    std::string model = "aabcbc";
    for (int i = 0; i < 6; ++i) {
        Yve::raw_string_insert_len(s, 2, s->str + 1, 3);
        model.insert(2, model.substr(1, 3));
    }
    EXPECT_EQ(std::string(s->str, s->len), model);
    Yve::raw_string_free(s, true);
}

TEST(RawString, InsertRules)
{
    const struct
    {
        const char* name;
        long pos;
        const char* val;
        long length;
        const char* expected;
    } cases[] = {
        {"at the end", -1, "xy", -1, "abcxy"},
        {"at the start", 0, "xy", -1, "xyabc"},
        {"counted", 1, "xyz", 2, "axybc"},
        {"position beyond the length", 9, "xy", -1, "abc"},
        {"null bytes with a length", 0, nullptr, 3, "abc"},
        {"length 0", 0, "xy", 0, "abc"},
    };
    for (const auto& c : cases) {
        Yve::raw_string* s = Yve::raw_string_new("abc");
        Yve::raw_string_insert_len(s, c.pos, c.val, c.length);
        EXPECT_STREQ(s->str, c.expected) << c.name;
        EXPECT_EQ(s->len, std::strlen(c.expected)) << c.name;
        Yve::raw_string_free(s, true);
    }
    EXPECT_EQ(Yve::raw_string_append(nullptr, "x"), nullptr);
    EXPECT_EQ(Yve::raw_string_insert_len(nullptr, 0, "x", 1), nullptr);
}

TEST(RawString, InsertsCodePointsOfOneToSixBytes)
{
    const struct
    {
        uint32_t cp;
        std::string bytes;
    } cases[] = {
        {0x41, "A"},
        {0xE9, "\xC3\xA9"},
        {0x20AC, "\xE2\x82\xAC"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
    };
    for (const auto& c : cases) {
        Yve::raw_string* s = Yve::raw_string_new("ab");
        Yve::raw_string_insert_unichar(s, 1, c.cp);
        EXPECT_EQ(std::string(s->str, s->len), "a" + c.bytes + "b") << std::hex << c.cp;
        Yve::raw_string_append_unichar(s, c.cp);
        EXPECT_EQ(std::string(s->str, s->len), "a" + c.bytes + "b" + c.bytes);
        Yve::raw_string_free(s, true);
    }
    Yve::raw_string* s = Yve::raw_string_new("ab");
    Yve::raw_string_insert_unichar(s, 5, 'x');
    EXPECT_STREQ(s->str, "ab");
    Yve::raw_string_free(s, true);
}

} // namespace
