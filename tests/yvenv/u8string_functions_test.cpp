/*
 * Checks the free functions beneath the string classes: character classes, case mapping, decoding,
 * measured formatting, case folding and searches for sets of code points. Each test feeds a table
 * or a few direct calls to functions that take raw pointers and lengths, so limits and null inputs
 * are tried without a string object in between. Small helpers wrap the functions that need two
 * passes or a va_list. Expected positions are code-point indexes, while lengths passed in are
 * mostly bytes.
 */
#include "YVEu8Walk.h"
#include "YVEu8caseMapping.h"
#include "YVEu8char.h"
#include "YVEu8printf.h"
#include "YVEu8setSearch.h"
#include "YVEu8string.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <memory>
#include <string>

namespace {

// Macros rather than constants, so that they join neighbouring literals at compile time, as in "a"
// EURO "b".
#define EURO "\xE2\x82\xAC"
#define EACUTE "\xC3\xA9"
#define GRIN "\xF0\x9F\x98\x80"

// Serves two purposes in the set searches below: as a set length it means up to the terminator,
// and as a start for a backward search it means from the end.
constexpr size_t npos = std::string::npos;

TEST(U8Char, Classification)
{
    // The table fixes the borders between the classes. The no-break spaces 00A0, 2007 and 202F are
    // in none of them, and the separators 2028 and 2029 are wide space but not newline, which
    // holds for line feed and carriage return alone.
    const struct
    {
        uint32_t c;
        bool space;
        bool wspace;
        bool newline;
    } cases[] = {
        {' ', true, true, false},      {'\t', true, true, false},    {'\n', true, true, true},
        {'\r', true, true, true},      {0x0B, true, true, false},    {0x0C, true, true, false},
        {0x08, false, false, false},   {'a', false, false, false},   {0x00A0, false, false, false},
        {0x0085, false, false, false}, {0x1680, false, true, false}, {0x180E, false, true, false},
        {0x2000, false, true, false},  {0x2006, false, true, false}, {0x2007, false, false, false},
        {0x2008, false, true, false},  {0x200A, false, true, false}, {0x200B, false, false, false},
        {0x2028, false, true, false},  {0x2029, false, true, false}, {0x202F, false, false, false},
        {0x205F, false, true, false},  {0x3000, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(Yve::u8char::isspace(c.c), c.space);
        EXPECT_EQ(Yve::u8char::iswspace(c.c), c.wspace);
        EXPECT_EQ(Yve::u8char::isnewline(c.c), c.newline);
    }
}

std::string mapCase(bool upper, const std::string& text, Yve::Locale locale)
{
    const auto map = upper ? Yve::utf8_to_uppercase : Yve::utf8_to_lowercase;
    // With a null output the function only measures. The size cannot be taken from the input,
    // since mapping may lengthen the text: a Turkic i grows from one byte to two.
    const size_t n = map(text.data(), text.size(), nullptr, locale);
    // Exactly sized, so a write past the counted bytes is seen by the sanitizers.
    std::unique_ptr<char[]> out(new char[n + 1]);
    // The writing pass must report the same count as the measuring pass, or a caller's buffer
    // would have the wrong size.
    EXPECT_EQ(map(text.data(), text.size(), out.get(), locale), n);
    return std::string(out.get(), n);
}

TEST(U8CaseMapping, PlainAndTurkicRules)
{
    const struct
    {
        const char* name;
        bool upper;
        Yve::Locale locale;
        std::string text;
        std::string expected;
    } cases[] = {
        {"plain upper i", true, Yve::LOCALE_DEFAULT, "i", "I"},
        {"Turkic upper i", true, Yve::LOCALE_TURKIC, "i", "\xC4\xB0"},
        {"plain lower I", false, Yve::LOCALE_DEFAULT, "I", "i"},
        {"Turkic lower I", false, Yve::LOCALE_TURKIC, "I", "\xC4\xB1"},
        {"plain lower I and combining dot keeps the dot", false, Yve::LOCALE_DEFAULT, "I\xCC\x87", "i\xCC\x87"},
        {"Turkic lower I and combining dot", false, Yve::LOCALE_TURKIC, "I\xCC\x87", "i"},
        {"Turkic lower I at the end before nothing", false, Yve::LOCALE_TURKIC, "aI", "a\xC4\xB1"},
        {"Turkic lower fullwidth I", false, Yve::LOCALE_TURKIC, "\xEF\xBC\xA9", "\xC4\xB1"},
        {"Turkic lower fullwidth I and combining dot", false, Yve::LOCALE_TURKIC, "\xEF\xBC\xA9\xCC\x87", "i"},
        {"plain lower fullwidth I", false, Yve::LOCALE_DEFAULT, "\xEF\xBC\xA9", "\xEF\xBD\x89"},
        {"Turkic lower dotted capital I", false, Yve::LOCALE_TURKIC, "\xC4\xB0", "i"},
        {"plain lower dotted capital I", false, Yve::LOCALE_DEFAULT, "\xC4\xB0", "i"},
        {"other locale value is plain", true, static_cast<Yve::Locale>(7), "i", "I"},
        {"two-byte", true, Yve::LOCALE_TURKIC, EACUTE, "\xC3\x89"},
        {"three-byte", false, Yve::LOCALE_TURKIC, "\xE1\xBA\xA0", "\xE1\xBA\xA1"},
        {"four-byte letter", false, Yve::LOCALE_DEFAULT, "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},
        {"four-byte symbol unchanged", true, Yve::LOCALE_DEFAULT, GRIN, GRIN},
        {"empty", true, Yve::LOCALE_TURKIC, "", ""},
        {"byte that starts no sequence copied", true, Yve::LOCALE_TURKIC, "\x80i\xFF", "\x80\xC4\xB0\xFF"},
        {"truncated end copied", false, Yve::LOCALE_TURKIC, "A\xF0\x9F", "a\xF0\x9F"},
        {"I at the end before a truncated dot", false, Yve::LOCALE_TURKIC, "I\xCC", "\xC4\xB1\xCC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapCase(c.upper, c.text, c.locale), c.expected);
    }
}

TEST(U8CaseMapping, ReadsOnlyTheGivenBytes)
{
    // No terminator after the two bytes: the walk must stop at the length.
    std::unique_ptr<char[]> block(new char[2]{'a', '\xE2'});
    // E2 announces two more bytes that are not in the block. It is copied as it stands, so both
    // passes count 2.
    EXPECT_EQ(Yve::utf8_to_uppercase(block.get(), 2, nullptr, Yve::LOCALE_TURKIC), 2u);
    char out[2];
    EXPECT_EQ(Yve::utf8_to_uppercase(block.get(), 2, out, Yve::LOCALE_TURKIC), 2u);
    EXPECT_EQ(std::string(out, 2), "A\xE2");
    // A null text gives 0 even with a length of 5, so the pointer has to be tested before the
    // length is used.
    EXPECT_EQ(Yve::utf8_to_lowercase(nullptr, 5, nullptr, Yve::LOCALE_TURKIC), 0u);
}

TEST(U8Decode, CodepointFromIterator)
{
    // In the unchecked case the sum is 195 * 64 + 65 - 128 = 12417, and its low 11 bits are 129,
    // or 0x81. A NUL among the expected continuation bytes gives 0xFFFFFFFF instead, which keeps
    // the decoder from reading past the terminator.
    const struct
    {
        const char* name;
        std::string text;
        uint32_t expected;
    } cases[] = {
        {"ascii", "a", 'a'},
        {"two-byte", EACUTE, 0xE9},
        {"three-byte", EURO, 0x20AC},
        {"four-byte", GRIN, 0x1F600},
        {"continuation not checked", "\xC3\x41", 0x81}, // 0xC3 * 64 + 0x41 - 0x80, cut to 11 bits
        {"cut by the terminator", "\xE2\x82", 0xFFFFFFFF},
        {"lead byte 0xFF cut by the terminator", "\xFF\x80\x80", 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same template serves string iterators and plain pointers, and both must decode
        // alike.
        EXPECT_EQ(Yve::get_codepoint_from_std_iterator(c.text.cbegin()), c.expected);
        EXPECT_EQ(Yve::get_codepoint_from_std_iterator(c.text.c_str()), c.expected);
    }
    // Null decodes to 0, which keeps it apart from the value for a sequence that was cut short.
    EXPECT_EQ(Yve::get_codepoint_from_std_iterator(static_cast<const char*>(nullptr)), 0u);
}

TEST(U8Decode, PointerToOffset)
{
    // The code points start at bytes 0, 1, 4 and 5, and the text ends at byte 9. Offset 4
    // therefore stands behind two code points and offset 9 behind four.
    const char* text = "a" EURO "b" GRIN;
    EXPECT_EQ(Yve::utf8_pointer_to_offset(text, text), 0);
    EXPECT_EQ(Yve::utf8_pointer_to_offset(text, text + 1), 1);
    EXPECT_EQ(Yve::utf8_pointer_to_offset(text, text + 4), 2);
    EXPECT_EQ(Yve::utf8_pointer_to_offset(text, text + 9), 4);
    // With the pointers swapped the same distance comes out negative.
    EXPECT_EQ(Yve::utf8_pointer_to_offset(text + 4, text), -2);
}

// Turns a variable argument list into the va_list that the measured function takes.
size_t upperBound(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const size_t n = Yve::printf_string_upper_bound(format, args);
    va_end(args);
    return n;
}

// The formatter returns a new array that the caller owns; the unique_ptr releases it with delete[]
// after the return value has been copied out.
std::string formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::unique_ptr<char[]> text(Yve::vprintf(format, args));
    va_end(args);
    return text.get();
}

TEST(U8Printf, MeasuresAndFormats)
{
    EXPECT_EQ(upperBound("abc"), 4u);
    // Four digits, the bar and three bytes for the euro sign make 8, and the terminator brings the
    // bound to 9.
    EXPECT_EQ(upperBound("%d|%s", 1234, EURO), 9u);
    EXPECT_EQ(upperBound(""), 1u);
    EXPECT_EQ(formatted("%d|%s", 1234, EURO), "1234|" EURO);
    EXPECT_EQ(formatted(""), "");
    const std::string wide(3000, 'q');
    // A result of 6000 characters shows that the output is not held to a small fixed buffer.
    EXPECT_EQ(formatted("%s%s", wide.c_str(), wide.c_str()), wide + wide);
    EXPECT_EQ(formatted(nullptr), "");
}

TEST(U8Casefold, FoldsUpToTheGivenLength)
{
    // A length of -1 takes the text up to its terminator, while 3 below stops after ABC although
    // more text follows.
    EXPECT_EQ(std::string(Yve::casefold_impl("ABC", -1).c_str()), "abc");
    EXPECT_EQ(std::string(Yve::casefold_impl("ABCDEF", 3).c_str()), "abc");
    EXPECT_EQ(std::string(Yve::casefold_impl("\xC3\x9F", -1).c_str()), "ss");
    EXPECT_TRUE(Yve::casefold_impl(nullptr, -1).empty());
}

TEST(U8SetSearch, CodePointSetsOverBytes)
{
    // By code point this is a at 0, the euro sign at 1, b at 2, e acute at 3 and a at 4. All
    // expected results use these indexes, not byte offsets.
    const std::string text = "a" EURO "b" EACUTE "a";
    const struct
    {
        const char* name;
        const char* set;
        // Counted in bytes, unlike start. Two bytes of the set e acute, b leave only e acute, so
        // the match moves from index 2 to 3.
        size_t setBytes;
        size_t start;
        // Looks for the first or last code point outside the set. A null set contains nothing, so
        // the inverted search matches at its start position, 1, and the plain one finds nothing.
        bool invert;
        // Selects the backward search, where a start past the end falls back to the last code
        // point: from 40 the euro sign is still found at 1. A forward search from past the end
        // finds nothing.
        bool last;
        size_t expected;
    } cases[] = {
        {"first of", EACUTE "b", npos, 0, false, false, 2},
        {"first not of", "a" EURO, npos, 0, true, false, 2},
        {"first of a byte-counted set", EACUTE "b", 2, 0, false, false, 3},
        {"first of from past the end", "a", npos, 9, false, false, npos},
        {"first of from npos", "a", npos, npos, false, false, npos},
        {"first of a null set", nullptr, npos, 0, false, false, npos},
        {"first not of a null set", nullptr, npos, 1, true, false, 1},
        {"last of", "a" EURO, npos, npos, false, true, 4},
        {"last of from 3", "a" EURO, npos, 3, false, true, 1},
        {"last not of", "a", npos, npos, true, true, 3},
        {"last of nothing found", "z", npos, npos, false, true, npos},
        {"last of from past the end", EURO, npos, 40, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto search = c.last ? Yve::impl_find_last_of : Yve::impl_find_first_of;
        EXPECT_EQ(search(text.data(), text.size(), c.set, c.setBytes, c.start, c.invert), c.expected);
    }
}

} // namespace
