/*
 * Pins down what the owning u8string does, mostly through tables whose rows hold a name, an input
 * and an expected result; a loop runs the rows with the name as trace, so a failure tells which
 * one broke. Results that are strings are compared byte for byte through bytesOf, never through
 * u8string's own comparison, which treats some different byte sequences as equal. The recurring
 * theme is the two units in play: positions and lengths count code points, while storage,
 * iterators and bytes() count bytes. Malformed, truncated and NUL-bearing texts appear beside
 * ordinary ones because their handling is part of the expected behaviour.
 */
#include "YVEu8string.h"
#include "YVEu8stringView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

using Yve::u8string;

namespace {

// These are macros rather than constants so that they join neighbouring literals: "a" EURO "b" is
// one five-byte literal. Keeping the pieces apart also ends the hex escape, which would otherwise
// swallow a following hex digit such as b. The three macros cover sequences of three, two and four
// bytes, so a mix-up of bytes and code points shifts the result by a different amount for each.
#define EURO "\xE2\x82\xAC"
#define EACUTE "\xC3\xA9"
#define GRIN "\xF0\x9F\x98\x80"

constexpr size_t npos = u8string::npos;

std::string bytesOf(const u8string& s)
{
    // The explicit byte count keeps embedded NULs; size() would be wrong here, as it gives 2 for
    // the four bytes of "a" EURO.
    return std::string(s.data(), s.bytes());
}

TEST(U8StringSize, CountsCodePointsAndBytes)
{
    // Malformed input still has a definite length. In "\xFF\x80" neither byte starts a sequence,
    // so each counts as one. A lead byte claims the bytes it announces even if they don't fit:
    // "\xF0" followed by a announces four bytes, only two remain, and the pair counts as one
    // position. The text is a std::string because a plain literal would lose what follows a NUL.
    const struct
    {
        const char* name;
        std::string text;
        size_t length;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"three-byte in the middle", "a" EURO "b", 3},
        {"two-byte", EACUTE, 1},
        {"four-byte", GRIN "x", 2},
        {"embedded NUL counts as one", std::string("a\0b", 3), 3},
        {"bytes that start no sequence count one each", "\xFF\x80", 2},
        {"truncated last character counts once", "a\xE2", 2},
        {"lead byte announcing more than remain",
         "\xF0"
         "a",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const u8string s(c.text);
        EXPECT_EQ(s.size(), c.length);
        EXPECT_EQ(s.length(), c.length);
        EXPECT_EQ(s.bytes(), c.text.size());
        EXPECT_EQ(s.empty(), c.text.empty());
    }
}

TEST(U8StringAccess, CodePointAtPosition)
{
    // Reading never fails; two values carry the special cases. A position at or beyond the length,
    // npos included, gives 0, which a real NUL in the text would give as well, so 0 alone doesn't
    // prove the end was reached. Malformed bytes give 0xFFFFFFFF, a value outside the Unicode
    // range. In "a" EURO "b", position 2 has to skip 1 + 3 bytes to arrive at b.
    const struct
    {
        const char* name;
        std::string text;
        size_t pos;
        u8string::char32 expected;
    } cases[] = {
        {"first", "a" EURO "b", 0, 'a'},
        {"three-byte", "a" EURO "b", 1, 0x20AC},
        {"after a three-byte", "a" EURO "b", 2, 'b'},
        {"at the length", "a" EURO "b", 3, 0},
        {"past the length", "a" EURO "b", 7, 0},
        {"npos", "a" EURO "b", npos, 0},
        {"two-byte", "x" EACUTE, 1, 0xE9},
        {"four-byte", GRIN, 0, 0x1F600},
        {"empty text", "", 0, 0},
        {"after an embedded NUL", std::string("a\0b", 3), 2, 'b'},
        {"byte that starts no sequence", "a\x80", 1, 0xFFFFFFFF},
        {"truncated last character", "a\xE2\x82", 1, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(u8string(c.text)[c.pos], c.expected);
    }
}

TEST(U8StringConstruction, Forms)
{
    // Counts and positions are in code points: a count of 2 on "x" EURO "y" takes 1 + 3 = 4 bytes.
    // A NUL ends a counted array early, even where a lead byte announces more, so "a\xE2" with
    // count 2 keeps its two bytes and doesn't take in the terminator. A substring start beyond the
    // length gives an empty string, and a length that is too large is cut at the end. Only the
    // std::string form keeps an embedded NUL.
    const struct
    {
        const char* name;
        // Wrapping the construction in a function delays it until the loop calls it, where the
        // trace with the case name is already active.
        std::function<u8string()> make;
        std::string expected;
    } cases[] = {
        {"null C string", [] { return u8string(static_cast<const char*>(nullptr)); }, ""},
        {"C string", [] { return u8string("a" EURO); }, "a" EURO},
        {"count of two code points", [] { return u8string("x" EURO "y", 2); }, "x" EURO},
        {"count of zero", [] { return u8string("x" EURO "y", 0); }, ""},
        {"count beyond the NUL", [] { return u8string("x" EURO "y", 10); }, "x" EURO "y"},
        {"count stops at a NUL inside a sequence", [] { return u8string("a\xE2", 2); }, "a\xE2"},
        {"substring", [] { return u8string(u8string("a" EURO "b"), 1, 5); }, EURO "b"},
        {"substring from the length", [] { return u8string(u8string("a" EURO "b"), 3); }, ""},
        {"substring from past the length", [] { return u8string(u8string("a" EURO "b"), 10); }, ""},
        {"substring of one four-byte", [] { return u8string(u8string(GRIN GRIN "x"), 1, 1); }, GRIN},
        {"repeated three-byte", [] { return u8string(3, U'\u20AC'); }, EURO EURO EURO},
        {"repeated four-byte", [] { return u8string(2, 0x1F600u); }, GRIN GRIN},
        {"repeated ascii code point", [] { return u8string(2, U'x'); }, "xx"},
        {"repeated byte", [] { return u8string(3, 'z'); }, "zzz"},
        {"repeated zero times", [] { return u8string(0, U'\u20AC'); }, ""},
        {"standard string with NUL", [] { return u8string(std::string("a\0b", 3)); }, std::string("a\0b", 3)},
        {"view", [] { return u8string(Yve::u8string_view("a" EURO "b").substr(1, 1)); }, EURO},
        {"default view", [] { return u8string(Yve::u8string_view()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.make()), c.expected);
    }
}

TEST(U8StringConstruction, ViewOntoTextWithoutTerminatorIsReadWithinItsBytes)
{
    // Exactly sized heap block: the sanitizers see any read past it.
    const std::string text = "ab" EURO;
    // The window covers three of the block's four bytes and ends on a lead byte that announces
    // three. Trusting that lead byte would take in the \x82 just outside the window, which shows
    // up as a longer result, and then touch a byte beyond the allocation, which only a sanitizer
    // reports.
    std::unique_ptr<char[]> block(new char[4]);
    std::copy(text.begin(), text.begin() + 4, block.get()); // a, b, first two bytes of the euro
    const Yve::u8string_view window(std::string_view(block.get(), 3));
    EXPECT_EQ(bytesOf(u8string(window)), "ab\xE2");
    u8string assigned("x");
    // Assignment is checked separately from construction, since it has to respect the end of the
    // window too.
    assigned = window;
    EXPECT_EQ(bytesOf(assigned), "ab\xE2");
}

TEST(U8StringAssignment, Forms)
{
    // One object goes through the whole sequence, so each assignment must also get rid of the
    // previous content, whether the new text is longer or shorter.
    u8string s("old");
    s = "a" EURO;
    EXPECT_EQ(bytesOf(s), "a" EURO);
    // The cast selects the C string overload; a null pointer empties the string just as it
    // constructs an empty one.
    s = static_cast<const char*>(nullptr);
    EXPECT_EQ(bytesOf(s), "");
    // The count is in code points, so 2 keeps x and the whole euro sign, four bytes in total.
    s.assign("x" EURO "y", 2);
    EXPECT_EQ(bytesOf(s), "x" EURO);
    u8string other(GRIN);
    s.assign(other);
    EXPECT_EQ(bytesOf(s), GRIN);
    s.assign(u8string("moved"));
    EXPECT_EQ(bytesOf(s), "moved");
    s = Yve::u8string_view("a" EURO "b");
    EXPECT_EQ(bytesOf(s), "a" EURO "b");
}

TEST(U8StringEditing, Operations)
{
    // Positions and counts are in code points for source and target alike. Replacing positions 0
    // and 1 of "a" EURO "b" with three dashes removes four bytes and leaves "---b"; inserting two
    // code points of EACUTE "zz" adds three bytes. A position beyond the length is tolerated:
    // insert and replace append there, and erase does nothing. A count reaching past the end stops
    // at the end, and replacing zero code points is a plain insertion.
    const struct
    {
        const char* name;
        std::string text;
        // The edit works on the string in place through the reference; whatever the member returns
        // is ignored.
        std::function<void(u8string&)> edit;
        std::string expected;
    } cases[] = {
        {"append string", "a" EURO, [](u8string& s) { s.append(u8string(GRIN)); }, "a" EURO GRIN},
        {"append substring", "a", [](u8string& s) { s.append(u8string("x" EURO "y"), 1, 1); }, "a" EURO},
        {"append substring to its end", "a", [](u8string& s) { s.append(u8string("x" EURO "y"), 1); }, "a" EURO "y"},
        {"append counted array", "", [](u8string& s) { s.append("x" EURO "y", 2); }, "x" EURO},
        {"append array", "a", [](u8string& s) { s.append(EACUTE); }, "a" EACUTE},
        {"append repeated code point", "a", [](u8string& s) { s.append(2, U'\u20AC'); }, "a" EURO EURO},
        {"append repeated byte", "a", [](u8string& s) { s.append(2, 'x'); }, "axx"},
        {"insert past the length appends", "a" EURO "b", [](u8string& s) { s.insert(10, "x"); }, "a" EURO "bx"},
        {"insert after a three-byte", "a" EURO "b", [](u8string& s) { s.insert(2, u8string(GRIN)); },
         "a" EURO GRIN "b"},
        {"insert substring", "ab", [](u8string& s) { s.insert(1, u8string("x" EURO "y"), 1, 1); }, "a" EURO "b"},
        {"insert counted array", "ab", [](u8string& s) { s.insert(1, EACUTE "zz", 2); }, "a" EACUTE "zb"},
        {"insert repeated code point", "ab", [](u8string& s) { s.insert(0, 2, U'\u00E9'); }, EACUTE EACUTE "ab"},
        {"insert repeated byte", "ab", [](u8string& s) { s.insert(2, 1, 'c'); }, "abc"},
        {"insert into empty", "", [](u8string& s) { s.insert(0, EURO); }, EURO},
        {"replace one code point", "a" EURO "b", [](u8string& s) { s.replace(1, 1, "E"); }, "aEb"},
        {"replace to the end", "a" EURO "b", [](u8string& s) { s.replace(1, npos, u8string("x")); }, "ax"},
        {"replace with substring", "a" EURO "b", [](u8string& s) { s.replace(1, 1, u8string("x" GRIN "y"), 1, 5); },
         "a" GRIN "yb"},
        {"replace with counted array", "a" EURO "b", [](u8string& s) { s.replace(1, 1, "xyz", 2); }, "axyb"},
        {"replace with repeated code point", "a" EURO "b", [](u8string& s) { s.replace(1, 1, 2, 0x1F600u); },
         "a" GRIN GRIN "b"},
        {"replace with repeated byte", "a" EURO "b", [](u8string& s) { s.replace(0, 2, 3, '-'); }, "---b"},
        {"replace nothing inserts", "a" EURO "b", [](u8string& s) { s.replace(2, 0, "q"); }, "a" EURO "qb"},
        {"replace past the length appends", "ab", [](u8string& s) { s.replace(5, 3, EURO); }, "ab" EURO},
        {"erase one code point", "a" EURO "b", [](u8string& s) { s.erase(1, 1); }, "ab"},
        {"erase past the length", "a" EURO "b", [](u8string& s) { s.erase(5, 1); }, "a" EURO "b"},
        {"erase to the end", "a" EURO "b", [](u8string& s) { s.erase(1, npos); }, "a"},
        {"erase a count beyond the end", "a" EURO "b", [](u8string& s) { s.erase(1, 50); }, "a"},
        {"erase nothing", "a" EURO "b", [](u8string& s) { s.erase(1, 0); }, "a" EURO "b"},
        {"erase everything", "a" EURO "b", [](u8string& s) { s.erase(); }, ""},
        {"clear", "a" EURO "b", [](u8string& s) { s.clear(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from its own string, so no edit can influence another.
        u8string s(c.text);
        c.edit(s);
        EXPECT_EQ(bytesOf(s), c.expected);
    }
}

// A position of npos is an error here, unlike a merely too large one such as 5 or 10, which the
// editing tests accept. The edits work on temporary copies, so the shared text stays the same for
// the next check.
TEST(U8StringEditing, InvalidPositionsAndCountsRaiseStandardExceptions)
{
    const u8string text("a" EURO "b");
    // This has two positions but also just two bytes, although its last lead byte announces three,
    // so the length and the byte end disagree.
    const u8string truncated("a\xE2");
    EXPECT_THROW(u8string(text, npos), std::out_of_range);
    EXPECT_THROW(u8string(text).append(text, npos, 1), std::out_of_range);
    EXPECT_THROW(u8string(text).erase(npos, 1), std::out_of_range);
    EXPECT_THROW(u8string(text).insert(npos, "x"), std::out_of_range);
    EXPECT_THROW(u8string(text).replace(npos, 1, "x"), std::out_of_range);
    EXPECT_THROW(u8string(text).insert(0, text, npos, 1), std::out_of_range);
    // The truncated last character carries the walk past the byte end.
    EXPECT_THROW(u8string(truncated).insert(2, "x"), std::out_of_range);
    // As a count for a character array, npos raises length_error instead of meaning "up to the
    // NUL". This holds for append, construction, insert, assign and compare; the finds below
    // return npos for the same count.
    EXPECT_THROW(u8string(text).append("x", npos), std::length_error);
    EXPECT_THROW(u8string("x", npos), std::length_error);
    EXPECT_THROW(u8string(text).insert(0, "x", npos), std::length_error);
    EXPECT_THROW(u8string(text).assign("x", npos), std::length_error);
    EXPECT_THROW(text.compare(0, 1, "x", npos), std::length_error);
}

TEST(U8StringSearch, ByteSearchesMapBackToCodePoints)
{
    // Results are code point positions even when the match is found among bytes. In "a" EURO "b"
    // the byte \x82 sits at offset 2, inside the euro sign, and the answer is 2, the number of
    // code points that begin before it, not the euro's own position 1. For rfind the start limits
    // where a match may begin: from 1 in EURO "a" EURO only the first euro qualifies. An empty
    // needle sought from beyond the end is found at the length, whereas a non-empty one gives
    // npos.
    const struct
    {
        const char* name;
        std::string text;
        std::function<size_t(const u8string&)> search;
        size_t expected;
    } cases[] = {
        {"find after a three-byte", "a" EURO "b", [](const u8string& s) { return s.find("b"); }, 2},
        {"find from past the length", "a" EURO "b", [](const u8string& s) { return s.find("b", 5); }, npos},
        {"find from npos", "a" EURO "b", [](const u8string& s) { return s.find("b", npos); }, npos},
        {"find a continuation byte", "a" EURO "b", [](const u8string& s) { return s.find('\x82'); }, 2},
        {"find a code point", "a" EURO "b", [](const u8string& s) { return s.find(U'\u20AC'); }, 1},
        {"find a code point from after it", "a" EURO "b", [](const u8string& s) { return s.find(U'\u20AC', 2); }, npos},
        {"find four-byte string from 2", "a" GRIN "b" GRIN, [](const u8string& s) { return s.find(u8string(GRIN), 2); },
         3},
        {"find counted array", "a" EURO "b" EURO "c", [](const u8string& s) { return s.find(EURO "c", 0, 1); }, 1},
        {"find counted array of npos", "a" EURO "b", [](const u8string& s) { return s.find("b", 0, npos); }, npos},
        {"find empty needle from past the end", "a" EURO "b", [](const u8string& s) { return s.find("", 10); }, 3},
        {"find in empty text", "", [](const u8string& s) { return s.find("a"); }, npos},
        {"find after an embedded NUL", std::string("a\0b", 3), [](const u8string& s) { return s.find('b', 2); }, 2},
        {"find after invalid bytes",
         "\xFF\x80"
         "b",
         [](const u8string& s) { return s.find("b"); }, 2},
        {"find a byte with first_of", "x" EACUTE "y", [](const u8string& s) { return s.find_first_of('y'); }, 2},
        {"find a code point with first_of", "x" EACUTE "y", [](const u8string& s) { return s.find_first_of(0xE9u); },
         1},
        {"rfind string", EURO "a" EURO, [](const u8string& s) { return s.rfind(u8string(EURO)); }, 2},
        {"rfind array from 1", EURO "a" EURO, [](const u8string& s) { return s.rfind(EURO, 1); }, 0},
        {"rfind code point from 1", EURO "a" EURO, [](const u8string& s) { return s.rfind(U'\u20AC', 1); }, 0},
        {"rfind byte from 0", "abca", [](const u8string& s) { return s.rfind('a', 0); }, 0},
        {"rfind counted array", "ab" EURO "ab", [](const u8string& s) { return s.rfind(EURO "x", npos, 1); }, 2},
        {"rfind counted array of npos", "ab", [](const u8string& s) { return s.rfind("b", npos, npos); }, npos},
        {"find_last_of a code point", "a" EURO "b" EURO, [](const u8string& s) { return s.find_last_of(U'\u20AC'); },
         3},
        {"find_last_of a byte from 2", "abab", [](const u8string& s) { return s.find_last_of('b', 2); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.search(u8string(c.text)), c.expected);
    }
}

TEST(U8StringSearch, NotOfAndSets)
{
    // With sets, the count is in bytes, not code points: a count of 3 on EURO EACUTE leaves only
    // the euro in the set, so "a" EACUTE EURO matches at 2 rather than 1. Backward searches
    // include their start and are cut to the end if it lies beyond, while forward ones from there
    // give npos. A single byte is compared with the first byte of each code point, so '\xE2' steps
    // over both euro signs. A truncated end such as "\xE2\x82" is one position, here 1.
    const struct
    {
        const char* name;
        std::string text;
        std::function<size_t(const u8string&)> search;
        size_t expected;
    } cases[] = {
        {"first not of a byte", "aab", [](const u8string& s) { return s.find_first_not_of('a'); }, 2},
        {"first not of a byte from npos", "aab", [](const u8string& s) { return s.find_first_not_of('a', npos); },
         npos},
        {"first not of a byte compares lead bytes", EURO EURO "x",
         [](const u8string& s) { return s.find_first_not_of('\xE2'); }, 2},
        {"first not of a code point", EURO EURO "x", [](const u8string& s) { return s.find_first_not_of(U'\u20AC'); },
         2},
        {"first not of a code point from 1", "x" EURO "y",
         [](const u8string& s) { return s.find_first_not_of(U'\u20AC', 1); }, 2},
        {"first not of a code point, none", EURO EURO, [](const u8string& s) { return s.find_first_not_of(U'\u20AC'); },
         npos},
        {"last not of a byte", "abb", [](const u8string& s) { return s.find_last_not_of('b'); }, 0},
        {"last not of a byte from 0", "abb", [](const u8string& s) { return s.find_last_not_of('b', 0); }, 0},
        {"last not of a code point from 1", "x" EURO EURO,
         [](const u8string& s) { return s.find_last_not_of(U'\u20AC', 1); }, 0},
        {"last not of a code point in empty text", "", [](const u8string& s) { return s.find_last_not_of(U'\u20AC'); },
         npos},
        {"first of a set", "abcz", [](const u8string& s) { return s.find_first_of("xyz"); }, 3},
        {"first of a set in another order", "abcz", [](const u8string& s) { return s.find_first_of("zyx"); }, 3},
        {"first of a multi-byte set", "a" EACUTE EURO, [](const u8string& s) { return s.find_first_of(EURO EACUTE); },
         1},
        {"first of a set with a byte count", "a" EACUTE EURO,
         [](const u8string& s) { return s.find_first_of(EURO EACUTE, 0, 3); }, 2},
        {"first of a u8string set from 2", "ab" GRIN "b",
         [](const u8string& s) { return s.find_first_of(u8string(GRIN "b"), 2); }, 2},
        {"first of an empty set", "abc", [](const u8string& s) { return s.find_first_of(""); }, npos},
        {"first of a set from npos", "abc", [](const u8string& s) { return s.find_first_of("a", npos); }, npos},
        {"first of a set from past the end", "abc", [](const u8string& s) { return s.find_first_of("c", 4); }, npos},
        {"first not of a set, none", "abba", [](const u8string& s) { return s.find_first_not_of("ab"); }, npos},
        {"first not of a set", "ab" EURO "a", [](const u8string& s) { return s.find_first_not_of("ab"); }, 2},
        {"last of a set", "abcab", [](const u8string& s) { return s.find_last_of("ab"); }, 4},
        {"last of a set from 2", "abcab", [](const u8string& s) { return s.find_last_of("ab", 2); }, 1},
        {"last of a set from past the end", "ab", [](const u8string& s) { return s.find_last_of("a", 10); }, 0},
        {"last of a multi-byte set", EURO "a" EURO "b", [](const u8string& s) { return s.find_last_of(EURO, npos, 3); },
         2},
        {"last not of a u8string set", "a" EURO EURO,
         [](const u8string& s) { return s.find_last_not_of(u8string(EURO)); }, 0},
        {"last not of a set, none", EURO EURO, [](const u8string& s) { return s.find_last_not_of(EURO); }, npos},
        {"last of a set in empty text", "", [](const u8string& s) { return s.find_last_of("a"); }, npos},
        {"byte that starts no sequence in a set",
         "a\x80"
         "b",
         [](const u8string& s) { return s.find_first_of("\x80"); }, 1},
        {"set search over a truncated end", "a\xE2\x82", [](const u8string& s) { return s.find_last_not_of("a"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.search(u8string(c.text)), c.expected);
    }
}

int sign(int v)
{
    // Only the direction of a comparison is expected, not its size: 5 becomes 1 - 0 = 1, -3
    // becomes 0 - 1 = -1, and 0 stays 0.
    return (v > 0) - (v < 0);
}

TEST(U8StringCompare, CollationWithAndWithoutCase)
{
    // Equality here is looser than equality of bytes: the fi ligature equals the two letters f and
    // i, and without case the sharp s equals SS, so texts of different lengths can compare as 0.
    // Selections are in code points on both sides, counted arrays included: EURO "bz" with count 2
    // means the euro and b. A start beyond the end selects nothing, which equals an empty string
    // rather than raising an exception.
    const struct
    {
        const char* name;
        std::function<int()> compare;
        int expected;
    } cases[] = {
        {"empty with itself", [] { return u8string().compare(u8string()); }, 0},
        {"equal", [] { return u8string("a" EURO).compare(u8string("a" EURO)); }, 0},
        {"less", [] { return u8string("abc").compare(u8string("abd")); }, -1},
        {"greater", [] { return u8string("abd").compare(u8string("abc")); }, 1},
        {"prefix is less", [] { return u8string("ab").compare(u8string("abc")); }, -1},
        {"compatibility forms are equal", [] { return u8string("\xEF\xAC\x81").compare(u8string("fi")); }, 0},
        {"selected part", [] { return u8string("a" EURO "b").compare(1, 1, u8string(EURO)); }, 0},
        {"selected parts of both", [] { return u8string("a" EURO "b").compare(0, 2, u8string("xa" EURO), 1, 2); }, 0},
        {"selected part and counted array", [] { return u8string("a" EURO "b").compare(1, 2, EURO "bz", 2); }, 0},
        {"position past the end selects nothing", [] { return u8string("abc").compare(9, 1, u8string()); }, 0},
        {"nocase sharp s",
         [] {
             // The literal is split because e is a hex digit and would otherwise be read as part
             // of the \x9F escape.
             return u8string("Stra\xC3\x9F"
                             "e")
                 .compare_nocase(u8string("STRASSE"));
         },
         0},
        {"nocase different", [] { return u8string("abc").compare_nocase(u8string("ABD")); }, -1},
        {"nocase selected part", [] { return u8string("x" EACUTE "y").compare_nocase(1, 2, u8string("\xC3\x89Y")); },
         0},
        {"nocase selected parts of both", [] { return u8string("xABc").compare_nocase(1, 2, u8string("abab"), 2, 2); },
         0},
        {"nocase counted array", [] { return u8string("ABC").compare_nocase(0, 3, "abcdef", 3); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sign(c.compare()), c.expected);
    }
}

TEST(U8StringUnicode, CaseFoldingAndNormalisation)
{
    const struct
    {
        const char* name;
        std::function<u8string()> make;
        std::string expected;
    } cases[] = {
        {"uppercase with the Turkic dotted I", [] { return u8string("file").uppercase(); }, "F\xC4\xB0LE"},
        {"lowercase with the Turkic dotless i", [] { return u8string("TITLE").lowercase(); }, "t\xC4\xB1tle"},
        {"lowercase of I and combining dot", [] { return u8string("I\xCC\x87").lowercase(); }, "i"},
        {"lowercase of I and combining dot inside a word", [] { return u8string("KI\xCC\x87M").lowercase(); }, "kim"},
        {"lowercase of the dotted capital I", [] { return u8string("\xC4\xB0Z").lowercase(); }, "iz"},
        {"lowercase of the fullwidth I", [] { return u8string("\xEF\xBC\xA9").lowercase(); }, "\xC4\xB1"},
        {"uppercase of the dotless i", [] { return u8string("\xC4\xB1").uppercase(); }, "I"},
        {"uppercase of two-, three- and four-byte",
         [] { return u8string(EACUTE "\xD0\xB6" GRIN "\xE1\xBA\xA1").uppercase(); },
         "\xC3\x89\xD0\x96" GRIN "\xE1\xBA\xA0"},
        {"lowercase of a titlecase letter", [] { return u8string("\xC7\x85").lowercase(); }, "\xC7\x86"},
        {"uppercase of empty", [] { return u8string().uppercase(); }, ""},
        {"uppercase keeps invalid bytes",
         [] {
             return u8string("a\xFF"
                             "b\x80")
                 .uppercase();
         },
         "A\xFF"
         "B\x80"},
        {"uppercase keeps a truncated end", [] { return u8string("a\xE2\x82").uppercase(); }, "A\xE2\x82"},
        {"lowercase keeps an over-long form",
         [] {
             // The pair \xC1\x81 is an over-long spelling of A. It must come out untouched and not
             // be decoded and lowercased, while the real A after it becomes a. The split keeps
             // that A out of the escape.
             return u8string("\xC1\x81"
                             "A")
                 .lowercase();
         },
         "\xC1\x81"
         "a"},
        {"uppercase keeps an embedded NUL", [] { return u8string(std::string("a\0b", 3)).uppercase(); },
         std::string("A\0B", 3)},
        {"casefold",
         [] {
             return u8string("Stra\xC3\x9F"
                             "E")
                 .casefold();
         },
         "strasse"},
        {"casefold of empty", [] { return u8string().casefold(); }, ""},
        {"NFC composes", [] { return u8string("e\xCC\x81").normalize(Yve::NORMALIZE_NFC); }, EACUTE},
        {"NFD decomposes", [] { return u8string(EACUTE).normalize(Yve::NORMALIZE_NFD); }, "e\xCC\x81"},
        {"NFKC of a ligature", [] { return u8string("\xEF\xAC\x81").normalize(Yve::NORMALIZE_NFKC); }, "fi"},
        {"normalising a byte that starts no sequence gives nothing",
         [] { return u8string("a\x80").normalize(Yve::NORMALIZE_NFC); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.make()), c.expected);
    }
}

TEST(U8StringUnicode, LeavesTheSourceUnchanged)
{
    // Mixed case matters here: uppercase, lowercase and casefold each produce a text different
    // from "Title", so writing to the source by mistake would show in the final comparison.
    const u8string s("Title");
    (void)s.uppercase();
    (void)s.lowercase();
    (void)s.casefold();
    (void)s.normalize(Yve::NORMALIZE_NFD);
    EXPECT_EQ(bytesOf(s), "Title");
}

TEST(U8StringPrintf, FormatsIntoANewString)
{
    EXPECT_EQ(bytesOf(u8string::printf("%d-%s", 7, "x")), "7-x");
    EXPECT_EQ(bytesOf(u8string::printf("%s", EURO)), EURO);
    // With the brackets the result is 5002 bytes long, so output that is cut to a short fixed
    // buffer would fail the comparison.
    const std::string wide(5000, 'w');
    EXPECT_EQ(bytesOf(u8string::printf("<%s>", wide.c_str())), "<" + wide + ">");
    // A null format gives an empty string, in line with construction from a null C string.
    const char* noFormat = nullptr;
    EXPECT_EQ(bytesOf(u8string::printf(noFormat, 1)), "");
}

TEST(U8StringBytes, ByteLevelMembersAreThoseOfTheByteString)
{
    // One ASCII letter and a three-byte sequence make two code points but four bytes, so a member
    // that used the wrong unit would give a visibly different number.
    u8string s("a" EURO);
    s.reserve(100);
    // reserve only promises a lower limit, and the capacity may be larger, hence no exact
    // comparison.
    EXPECT_GE(s.capacity(), 100u);
    EXPECT_EQ(s.max_size(), std::string().max_size());
    EXPECT_EQ(std::string(s.begin(), s.end()), "a" EURO);
    EXPECT_EQ(s.cend() - s.cbegin(), 4);
    // The terminator sits at index bytes(). Indexing with size() would give 2 and land inside the
    // euro sign.
    EXPECT_EQ(s.c_str()[s.bytes()], '\0');
    // Writing through data() changes raw bytes without regard to sequences. Here one single-byte
    // character replaces another, so the text stays well formed and the euro sign is untouched.
    s.data()[0] = 'b';
    EXPECT_EQ(bytesOf(s), "b" EURO);
}

} // namespace
