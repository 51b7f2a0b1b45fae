/*
 * Checks searching, substrings, editing, trimming, case mapping, reversal and tokenising in
 * U8CString, mostly against tables of inputs and expected results. Indices and lengths count code
 * points, and a stray continuation byte belongs to the code point before it, so broken UTF-8 has
 * defined answers too. The parameterised suites run each test twice, and their fixture switches
 * the byte search before a test and restores it afterwards. One test compares the searches with a
 * slow model on random texts, and the last one drives malformed bytes through the members for the
 * sanitizers.
 */
#include "YVEByteSearchPath.h"
#include "YVEUnicodeString.h"
#include "codepoint_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using Yve::U8CString;

namespace {

// Macros rather than constants, so that they join with neighbouring literals at compile time.
// Separate literals also end a hex escape: "\x82" followed by "a" in one literal would be read as
// a single longer escape, which is why many strings below are split.
#define EURO "\xE2\x82\xAC"
#define EACUTE "\xC3\xA9"
#define GRIN "\xF0\x9F\x98\x80"

// Goes through std::string so that NUL bytes inside the text survive. Such texts need the
// constructor with an explicit size, because a plain literal would be cut at the first NUL.
U8CString make(const std::string& bytes)
{
    return U8CString(bytes);
}

std::string repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

enum class SearchPath
{
    Best,
    Plain,
};

// The searches run on the path the processor takes and on the plain path,
// which a processor with AVX2 never takes by itself.
class U8CStringFind : public testing::TestWithParam<SearchPath>
{
protected:
    void SetUp() override
    {
        // Set for both parameters, not only for Plain, so a test never depends on what ran before
        // it.
        Yve::detail::ForcePlainByteSearch(GetParam() == SearchPath::Plain);
        if (GetParam() == SearchPath::Plain) {
            // Without this check a switch that had no effect would let the Plain run repeat the
            // other path and still pass.
            ASSERT_FALSE(Yve::detail::ByteSearchUsesAvx2());
        }
    }
    // The setting outlives the fixture object, so it is put back for the tests that do not use
    // this fixture.
    void TearDown() override { Yve::detail::ForcePlainByteSearch(false); }
};

// Adds no behaviour; it gives the model test a suite name of its own, which is why it also needs
// its own instantiation below.
class U8CStringSearch : public U8CStringFind
{
};

// GoogleTest finds this through argument-dependent lookup when it prints the parameter, so it has
// to stay in the same namespace as SearchPath.
void PrintTo(SearchPath path, std::ostream* out)
{
    *out << (path == SearchPath::Plain ? "the plain path" : "the processor's best path");
}

// Test names may hold only letters, digits and underscores, so the wording of PrintTo cannot be
// used here.
std::string pathName(const testing::TestParamInfo<SearchPath>& info)
{
    return info.param == SearchPath::Plain ? "PlainPath" : "BestPath";
}

// Produces names such as EachPath/U8CStringFind.Cases/PlainPath, which can be used in a test
// filter.
INSTANTIATE_TEST_SUITE_P(EachPath, U8CStringFind, testing::Values(SearchPath::Best, SearchPath::Plain), pathName);
INSTANTIATE_TEST_SUITE_P(EachPath, U8CStringSearch, testing::Values(SearchPath::Best, SearchPath::Plain), pathName);

TEST_P(U8CStringFind, Cases)
{
    // In "a" EURO "b" EURO the second euro is at byte 5 but has index 3, which is what Find must
    // return. The long rows place the match by block: 50 euros are 150 bytes, so "b" is byte 22 of
    // the second 128-byte block, while 70 euros put it at byte 82, in the second half. The row
    // with 5000 repeats has 35,000 bytes, or 273 full blocks, before the match.
    const struct
    {
        const char* name;
        std::string text;
        const char* needle;
        // A code-point index. Negative values search from 0, and values at or past the length find
        // nothing, except that an empty or null needle gives 0.
        int start;
        int expected;
    } cases[] = {
        {"empty needle on an empty string", "", "", 0, 0},
        {"null needle", "abc", nullptr, 2, 0},
        {"empty string", "", "a", 0, -1},
        {"ascii", "hello world", "o", 5, 7},
        {"negative start", "abc", "a", -7, 0},
        {"three-byte from 2", "a" EURO "b" EURO, EURO, 2, 3},
        {"two-byte", "x" EACUTE "t" EACUTE, "t" EACUTE, 0, 2},
        {"four-byte", "a" GRIN "b" GRIN "c", GRIN "c", 0, 3},
        {"start equal to the length", "abc", "c", 3, -1},
        {"start beyond the length", "abc", "a", 4, -1},
        {"not found", "abc", "abcd", 0, -1},
        {"invalid bytes in the text",
         "\xFF"
         "a\x80"
         "b",
         "b", 0, 2},
        {"match inside a code point is skipped", "a" EURO "\x82", "\x82", 0, -1},
        {"needle that is a lone continuation byte",
         "\x82"
         "a",
         "\x82", 0, 0},
        {"after a truncated sequence",
         "\xE2"
         "ab",
         "b", 0, 2},
        // Texts long enough to be searched 128 bytes at a time.
        {"first half of a block, after multi-byte code points", repeat(EURO, 50) + "b" + repeat("c", 200), "b", 0, 50},
        {"second half of a block", repeat(EURO, 70) + "b" + repeat("c", 200), "b", 0, 70},
        {"after more than 255 blocks of multi-byte text", repeat(EURO GRIN, 5000) + "b", "b", 0, 10000},
        {"start inside mixed text", repeat("a" EURO, 60) + "b" + repeat(GRIN, 40), "b", 7, 120},
        {"needle at the very end", repeat(EACUTE, 100) + "xyz", "xyz", 0, 100},
        {"many near misses before the match", repeat("ab" EURO, 50) + "abc", "abc", 0, 150},
        {"continuation bytes inside code points are skipped", repeat(EURO, 60) + "\x82", "\x82", 0, -1},
        {"stray continuation byte at the start of a long text", "\x80" + repeat(EURO, 50) + "b", "b", 0, 51},
        {"past 255 blocks and a 64 KiB chunk of continuation bytes", std::string(70000, '\x80') + "b", "b", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U8CString s = make(c.text);
        EXPECT_EQ(s.Find(c.needle, c.start), c.expected);
        U8CString fresh = make(c.text); // same answer without a hint
        s.GetUTF8At(0);
        EXPECT_EQ(fresh.Find(c.needle, c.start), c.expected);
    }
}

TEST_P(U8CStringFind, RepeatedFindWithAGrowingStart)
{
    U8CString s = make("a" EURO "a" EACUTE "a" GRIN "a");
    std::vector<int> found;
    // Continuing at at + 1 skips one whole code point whatever its width. The last hit is 6, so
    // the next search starts at 7, the length, and its -1 ends the loop.
    for (int at = s.Find("a", 0); at >= 0; at = s.Find("a", at + 1))
        found.push_back(at);
    EXPECT_EQ(found, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(s.Find('a', 3), 4);
}

TEST_P(U8CStringSearch, AgreesWithAModelOnLongMixedTexts)
{
    // Texts of valid and broken sequences, a few longer than 255 blocks of
    // 128 bytes; needles cut from the text at any byte, so some start inside
    // a code point, and sets of whole code points.
    const std::vector<std::string> fragments = {"a",    "b",    "xyz",  EACUTE, EURO, GRIN,
                                                "\x80", "\xE2", "\xFF", "ab",   " ",  "q"};
    const std::vector<std::string> members = {"a", "q", " ", EACUTE, EURO, GRIN, "\xE2", "z"};
    // A fixed seed makes every run build the same texts, so the round and byte offset in a failure
    // message are enough to repeat it.
    std::mt19937 random(4321);
    for (int round = 0; round < 24; ++round) {
        std::string bytes;
        // Rounds 7, 15 and 23 join 12,000 fragments, the others 1 to 600. The count is never 0,
        // which the modulo operations on bytes.size() below rely on.
        const int count = round % 8 == 7 ? 12000 : 1 + static_cast<int>(random() % 600);
        // Every third round picks only from the first three fragments and so gives pure ASCII; the
        // others mix in multi-byte and broken sequences.
        for (int i = 0; i < count; ++i)
            bytes += fragments[random() % (round % 3 == 0 ? 3 : fragments.size())];
        if (round % 4 == 1)
            bytes.insert(random() % bytes.size(), 1, '\0'); // FindOneOf stops here, the others do not
        // Holds the byte offset of each code point plus one final entry for the end, hence the - 1
        // in the length.
        const std::vector<size_t> starts = modelStarts(bytes);
        const int length = static_cast<int>(starts.size()) - 1;
        // The offset of the first NUL, or the full size if there is none. Only the model of
        // FindOneOf uses it.
        const size_t textEnd = std::strlen(bytes.c_str());
        U8CString s(bytes);

        // The code point at index i is the one at text, judged as the searches judge it.
        const auto isCodepoint = [&s](int i, const std::string& text) {
            // GetUTF8At returns the width and a pointer to the bytes. Comparing the width as well
            // stops a lone "\xE2" from matching the first byte of a euro.
            const auto at = s.GetUTF8At(i);
            return at.first == text.size() && std::memcmp(at.second, text.data(), text.size()) == 0;
        };
        const auto firstCodepoint = [](const std::string& text) {
            // U8CString itself splits the needle, so a needle that was cut in the middle of a code
            // point is divided by the same rules as the text.
            return text.substr(0, U8CString(text.c_str()).GetUTF8At(0).first);
        };

        for (int probe = 0; probe < 40; ++probe) {
            const size_t from = random() % bytes.size();
            std::string needle = bytes.substr(from, 1 + random() % 6);
            // The needle is passed as a C string, so the model must also stop at a NUL. If the NUL
            // came first nothing is left, and "b" is used because an empty needle has its own
            // rule.
            needle.resize(std::strlen(needle.c_str()));
            if (needle.empty())
                needle = "b";
            // Gives -1 to length + 1, so starts just outside both ends are tried as well.
            const int start = static_cast<int>(random() % static_cast<unsigned>(length + 3)) - 1;

            int expected = -1;
            // Only offsets where a code point starts are tried, so equal bytes inside a code point
            // do not count. The needle may still end in the middle of one, because the comparison
            // is on bytes.
            for (int i = std::max(start, 0); i < length && expected < 0; ++i)
                if (bytes.compare(starts[i], needle.size(), needle) == 0)
                    expected = i;
            ASSERT_EQ(s.Find(needle.c_str(), start), expected)
                << "round " << round << " needle at byte " << from << " start " << start;

            const std::string head = firstCodepoint(needle);
            int last = -1;
            // ReverseFind looks only for the first code point of the needle, so the model walks
            // back from the end comparing against head and ignores the rest.
            for (int i = length - 1; i >= 0 && last < 0; --i)
                if (isCodepoint(i, head))
                    last = i;
            ASSERT_EQ(s.ReverseFind(needle.c_str()), last) << "round " << round << " needle at byte " << from;

            std::string set;
            std::vector<std::string> setMembers;
            // One to three members, possibly repeated. None of them begins with a continuation
            // byte, so joining them cannot merge two members into one code point.
            for (int k = 0; k < 1 + probe % 3; ++k) {
                setMembers.push_back(members[random() % members.size()]);
                set += setMembers.back();
            }
            const auto inSet = [&](int i) {
                return std::any_of(setMembers.begin(), setMembers.end(),
                                   [&](const std::string& m) { return isCodepoint(i, m); });
            };
            int first = -1;
            // Stops at the first NUL, unlike the backward search below, which covers the whole
            // text.
            for (int i = 0; i < length && starts[i] < textEnd && first < 0; ++i)
                if (inSet(i))
                    first = i;
            int before = -1;
            // A start outside 0 to length - 1 means the last code point, so both -1 and length + 1
            // search the whole text.
            for (int i = start >= 0 && start < length ? start : length - 1; i >= 0 && before < 0; --i)
                if (inSet(i))
                    before = i;
            ASSERT_EQ(s.FindOneOf(set.c_str()), first) << "round " << round << " set " << set;
            ASSERT_EQ(s.ReverseFindOneOf(set.c_str(), start), before)
                << "round " << round << " set " << set << " start " << start;
        }
    }
}

// EURO "x" is found at index 3 of "a" EURO "b" EURO although no "x" follows there. An empty or
// null needle gives -1, whereas Find gives 0.
TEST(U8CStringReverseFind, SeeksOnlyTheFirstCodePoint)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* needle;
        int expected;
    } cases[] = {
        {"three-byte", "a" EURO "b" EURO, EURO "x", 3},
        {"ascii", "abcabc", "b", 4},
        {"none", "abc", "x", -1},
        {"empty string", "", "x", -1},
        {"null", "abc", nullptr, -1},
        {"empty needle", "abc", "", -1},
        {"four-byte", GRIN "a" GRIN, GRIN, 2},
        {"truncated needle does not match a whole code point", "a" EURO, "\xE2", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make(c.text).ReverseFind(c.needle), c.expected) << c.name;
}

TEST(U8CStringFindOneOf, ForwardAndBackward)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* set;
        // Used only by ReverseFindOneOf, which walks back from here. In "x" EACUTE "y" EURO "z" a
        // start of 2 looks at "y" and then finds the accented letter at 1; from the end it would
        // find the euro at 3.
        int start;
        int first;
        int last;
    } cases[] = {
        {"ascii", "a;b", ",;", -1, 1, 1},
        {"start 0 before the match", "a;b", ",;", 0, 1, -1},
        {"multi-byte set", "x" EACUTE "y" EURO "z", EURO EACUTE, -1, 1, 3},
        {"start inside", "x" EACUTE "y" EURO "z", EURO EACUTE, 2, 1, 1},
        {"start beyond the length", "a;b;", ";", 99, 1, 3},
        {"four-byte", "ab" GRIN, GRIN, -1, 2, 2},
        {"null set", "abc", nullptr, -1, -1, -1},
        {"empty set", "abc", "", -1, -1, -1},
        {"empty string", "", "a", -1, -1, -1},
        {"no member", "abc", "xyz", -1, -1, -1},
        {"lead byte alone does not match a longer code point", "a" EURO, "\xE2", -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(make(c.text).FindOneOf(c.set), c.first);
        EXPECT_EQ(make(c.text).ReverseFindOneOf(c.set, c.start), c.last);
    }
    // FindOneOf reads the text as a C string.
    EXPECT_EQ(make(std::string("ab\0;", 4)).FindOneOf(";"), -1);
}

// The count is in code points and is limited to the text. A range that contains a NUL is cut
// there: for "ab\0cd" and 4, Left covers "ab\0c" and keeps "ab", while Right covers "b\0cd" and
// keeps "b".
TEST(U8CStringSubstrings, LeftRightMid)
{
    const struct
    {
        const char* name;
        std::string text;
        int n;
        std::string left;
        std::string right;
    } cases[] = {
        {"three-byte", "a" EURO "b", 2, "a" EURO, EURO "b"},
        {"longer than the text", "a" EURO "b", 5, "a" EURO "b", "a" EURO "b"},
        {"zero", "abc", 0, "", ""},
        {"negative", "abc", -3, "", ""},
        {"two- and four-byte", EACUTE GRIN "z", 1, EACUTE, "z"},
        {"empty", "", 3, "", ""},
        {"stops at a NUL", std::string("ab\0cd", 5), 4, "ab", "b"},
        {"truncated sequence at the end", "ab\xE2", 1, "a", "\xE2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One string serves both calls, so this also fails if Left changes the string it is called
        // on.
        U8CString s = make(c.text);
        EXPECT_EQ(s.Left(c.n).bytes(), c.left);
        EXPECT_EQ(s.Right(c.n).bytes(), c.right);
    }
}

// A negative first is raised to 0 without shortening the count, so Mid(-2, 2) of "abc" is "ab".
// The INT_MAX row guards the end position: first + count computed as an int would overflow. In the
// last row "\x80" stays with the "\xFF" before it, so one code point covers both bytes.
TEST(U8CStringSubstrings, MidCases)
{
    const struct
    {
        const char* name;
        std::string text;
        int first;
        int count;
        std::string expected;
    } cases[] = {
        {"one euro", "a" EURO "b", 1, 1, EURO},
        {"first equal to the length", "a" EURO "b", 3, 1, ""},
        {"first beyond the length", "a" EURO "b", 4, 1, ""},
        {"negative first", "abc", -2, 2, "ab"},
        {"count zero", "abc", 1, 0, ""},
        {"negative count", "abc", 1, -1, ""},
        {"count past the end", "ab" GRIN, 1, 10, "b" GRIN},
        {"two-byte", EACUTE EACUTE "x", 1, 2, EACUTE "x"},
        {"stops at a NUL", std::string("ab\0cd", 5), 1, 3, "b"},
        {"huge count", "abc", 1, INT_MAX, "bc"},
        {"invalid bytes kept",
         "a\xFF\x80"
         "b",
         1, 1, "\xFF\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make(c.text).Mid(c.first, c.count).bytes(), c.expected) << c.name;
    }
    // Without a count, Mid takes everything up to the end.
    EXPECT_EQ(make("a" EURO "bc").Mid(1).bytes(), EURO "bc");
    EXPECT_EQ(make("abc").Mid(7).bytes(), "");
}

TEST(U8CStringSubstrings, ResultsCarryNoCaches)
{
    U8CString s = make("abcdef");
    // Fills the cached length of the source with 6. If Mid passed it on, the two-character part
    // would report a length of 6.
    s.GetLength();
    U8CString part = s.Mid(2, 2);
    EXPECT_EQ(part.data().hintIndex, 0);
    EXPECT_FALSE(part.data().cachedLength.has_value());
}

// Insert returns the new length in code points. Indexes outside the text are moved to the nearest
// end, and null or empty text changes nothing.
TEST(U8CStringEdit, Insert)
{
    const struct
    {
        const char* name;
        std::string text;
        int index;
        const char* inserted;
        std::string expected;
        int length;
    } cases[] = {
        {"beyond the length appends", "abc", 10, "x", "abcx", 4},
        {"at 0", "abc", 0, "x", "xabc", 4},
        {"negative index", "abc", -4, "x", "xabc", 4},
        {"after a euro", "a" EURO "b", 2, EACUTE, "a" EURO EACUTE "b", 4},
        {"at the length", "a" EURO, 2, GRIN, "a" EURO GRIN, 3},
        {"into an empty string", "", 3, "xy", "xy", 2},
        {"null text", "abc", 1, nullptr, "abc", 3},
        {"empty text", "abc", 1, "", "abc", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U8CString s = make(c.text);
        EXPECT_EQ(s.Insert(c.index, c.inserted), c.length);
        EXPECT_EQ(s.bytes(), c.expected);
        EXPECT_EQ(s.GetLength(), c.length);
    }
    U8CString self = make("abc");
    // The argument points into the string's own buffer, which may move or be overwritten while the
    // text grows. The result has to use the old content: "a" + "abc" + "bc".
    self.Insert(1, self.c_str());
    EXPECT_EQ(self.bytes(), "aabcbc");
}

// Delete returns the length that remains. A negative index acts as 0 with the count unchanged, so
// -5 and 1 remove just the "a" of "abc". A count past the end, even INT_MAX, removes only what is
// there.
TEST(U8CStringEdit, Delete)
{
    const struct
    {
        const char* name;
        std::string text;
        int index;
        int count;
        std::string expected;
        int length;
    } cases[] = {
        {"past the end", "a" EURO "b", 1, 10, "a", 1},  {"count zero", "a" EURO "b", 1, 0, "a" EURO "b", 3},
        {"negative count", "abc", 1, -2, "abc", 3},     {"negative index", "abc", -5, 1, "bc", 2},
        {"index at the length", "abc", 3, 1, "abc", 3}, {"index beyond the length", "abc", 4, 1, "abc", 3},
        {"four-byte", "a" GRIN "b", 1, 1, "ab", 2},     {"empty", "", 0, 1, "", 0},
        {"huge count", "abc", 1, INT_MAX, "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U8CString s = make(c.text);
        EXPECT_EQ(s.Delete(c.index, c.count), c.length);
        EXPECT_EQ(s.bytes(), c.expected);
    }
}

// Replace returns the number of matches, including those replaced by the same text. Matching goes
// from left to right without overlap: in "aaa" the pair at 0 becomes "b", the search goes on at 2,
// and the single "a" left there stays. A null new text removes the matches, and the search
// continues past a NUL in the text.
TEST(U8CStringEdit, Replace)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* oldText;
        const char* newText;
        std::string expected;
        int count;
    } cases[] = {
        {"non-overlapping", "aaa", "aa", "b", "ba", 1},
        {"remove", "banana", "a", nullptr, "bnn", 3},
        {"remove with empty", "banana", "a", "", "bnn", 3},
        {"count without change", "a.b.c", ".", ".", "a.b.c", 2},
        {"empty old", "abc", "", "x", "abc", 0},
        {"null old", "abc", nullptr, "x", "abc", 0},
        {"none", "abc", "x", "y", "abc", 0},
        {"multi-byte grows", "a" EURO "b" EURO, EURO, GRIN, "a" GRIN "b" GRIN, 2},
        {"multi-byte shrinks", EACUTE "x" EACUTE, EACUTE, "e", "exe", 2},
        {"keeps bytes after a NUL", std::string("ab\0ab", 5), "a", "x", std::string("xb\0xb", 5), 2},
        {"tail after a NUL is kept", std::string("ab\0cd", 5), "a", "x", std::string("xb\0cd", 5), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U8CString s = make(c.text);
        EXPECT_EQ(s.Replace(c.oldText, c.newText), c.count);
        EXPECT_EQ(s.bytes(), c.expected);
    }
    U8CString s = make("abab");
    // Fills the cache first, so that the check after the Replace without a match has something to
    // lose.
    s.GetLength();
    EXPECT_EQ(s.Replace("x", "y"), 0);
    EXPECT_TRUE(s.data().cachedLength.has_value()); // nothing to do keeps the caches
    // The old text is the string's own buffer, which must not be changed while it is still being
    // compared.
    EXPECT_EQ(s.Replace(s.c_str(), "z"), 1); // old text from the string itself
    EXPECT_EQ(s.bytes(), "z");
}

// The no-break space is the two bytes C2 A0 and must stay whole; neither byte may be taken for
// white space by itself. In the last row "\xE2" announces a three-byte sequence, yet the space
// after it still counts as a separate code point and is trimmed.
TEST(U8CStringTrim, WhiteSpace)
{
    const struct
    {
        const char* name;
        std::string text;
        std::string both;
        std::string left;
        std::string right;
    } cases[] = {
        {"ascii", " \t ab c \r\n", "ab c", "ab c \r\n", " \t ab c"},
        {"only spaces", " \t\n ", "", "", ""},
        {"empty", "", "", "", ""},
        {"nothing to trim", "abc", "abc", "abc", "abc"},
        {"multi-byte kept", "\v" EURO " " GRIN "\f", EURO " " GRIN, EURO " " GRIN "\f", "\v" EURO " " GRIN},
        {"no-break space is not white space",
         "\xC2\xA0"
         "a\xC2\xA0",
         "\xC2\xA0"
         "a\xC2\xA0",
         "\xC2\xA0"
         "a\xC2\xA0",
         "\xC2\xA0"
         "a\xC2\xA0"},
        {"truncated sequence at the end", " a\xE2 ", "a\xE2", "a\xE2 ", " a\xE2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Trimming changes the string in place, so each variant gets a fresh copy.
        EXPECT_EQ(make(c.text).Trim().bytes(), c.both);
        EXPECT_EQ(make(c.text).TrimLeft().bytes(), c.left);
        EXPECT_EQ(make(c.text).TrimRight().bytes(), c.right);
    }
}

// The set is a collection of code points whose order does not matter: EURO and the quote together
// strip both from the front of the text. A null or empty set removes nothing, which differs from
// calling Trim without an argument.
TEST(U8CStringTrim, BySet)
{
    const struct
    {
        const char* name;
        std::string text;
        const char* set;
        std::string both;
        std::string left;
        std::string right;
    } cases[] = {
        {"guillemet",
         "\xC2\xAB"
         "abc\xC2\xAB",
         "\xC2\xAB", "abc", "abc\xC2\xAB",
         "\xC2\xAB"
         "abc"},
        {"everything removable", "abba", "ab", "", "", ""},
        {"null set", " a ", nullptr, " a ", " a ", " a "},
        {"empty set", " a ", "", " a ", " a ", " a "},
        {"four-byte", GRIN "x" GRIN GRIN, GRIN, "x", "x" GRIN GRIN, GRIN "x"},
        {"euro and quotes", "\"" EURO "v\"", EURO "\"", "v", "v\"", "\"" EURO "v"},
        {"empty", "", "a", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(make(c.text).Trim(c.set).bytes(), c.both);
        EXPECT_EQ(make(c.text).TrimLeft(c.set).bytes(), c.left);
        EXPECT_EQ(make(c.text).TrimRight(c.set).bytes(), c.right);
    }
}

TEST(U8CStringTrim, CachesKeptWhenNothingIsRemoved)
{
    U8CString s = make("abc");
    s.GetLength();
    s.Trim();
    s.Trim("x");
    EXPECT_TRUE(s.data().cachedLength.has_value());
    // The cached length becomes 4 here, so keeping it after the trim would give a wrong answer;
    // GetLength must count again and return 3.
    s = "abc ";
    s.GetLength();
    s.Trim();
    EXPECT_FALSE(s.data().cachedLength.has_value());
    EXPECT_EQ(s.GetLength(), 3);
}

// Only one-to-one mappings apply, so sharp s stays as it is instead of becoming "SS". Bytes that
// form no valid sequence are copied unchanged, and conversion goes on past a NUL.
TEST(U8CStringCase, AsciiAndUnmappedCodePoints)
{
    const struct
    {
        const char* name;
        std::string text;
        std::string upper;
        std::string lower;
    } cases[] = {
        {"ascii", "Hello, World 42", "HELLO, WORLD 42", "hello, world 42"},
        {"sharp s has no simple upper case",
         "stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        {"symbols unchanged", EURO GRIN "a", EURO GRIN "A", EURO GRIN "a"},
        {"empty", "", "", ""},
        {"invalid bytes pass unchanged",
         "a\xFF"
         "b\x80",
         "A\xFF"
         "B\x80",
         "a\xFF"
         "b\x80"},
        {"truncated sequence at the end", "ab\xE2\x82", "AB\xE2\x82", "ab\xE2\x82"},
        {"NUL inside", std::string("a\0b", 3), std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(make(c.text).MakeUpper().bytes(), c.upper);
        EXPECT_EQ(make(c.text).MakeLower().bytes(), c.lower);
    }
}

TEST(U8CStringCase, UnicodeSimpleMappings)
{
    // Code points beyond ASCII take their simple mappings, which may change
    // the length in bytes.
    EXPECT_EQ(make("\xC4\xB0").MakeLower().bytes(), "i"); // U+0130
    EXPECT_EQ(make("\xC8\xBA").MakeUpper().bytes(), "\xC8\xBA"); // U+023A is upper case
    // Two bytes become three here, while U+0130 above shrinks from two to one, so the output
    // cannot simply overwrite the input byte by byte.
    EXPECT_EQ(make("\xC8\xBA").MakeLower().bytes(), "\xE2\xB1\xA5"); // U+2C65, one byte longer
    EXPECT_EQ(make("\xC3\xA4"
                   "b")
                  .MakeUpper()
                  .bytes(),
              "\xC3\x84"
              "B");
}

// Reversing plain bytes would turn the euro E2 82 AC into AC 82 E2. The code points change places,
// but the bytes inside each keep their order.
TEST(U8CStringReverse, KeepsTheBytesOfEachCodePoint)
{
    const struct
    {
        std::string text;
        std::string reversed;
    } cases[] = {
        {"a" EURO "b", "b" EURO "a"},
        {EACUTE GRIN "x", "x" GRIN EACUTE},
        {"", ""},
        {"a", "a"},
        {"a\xE2", "\xE2"
                  "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make(c.text).MakeReverse().bytes(), c.reversed);
}

// The position is a code-point index that the caller passes back unchanged. The first token ends
// at the comma at 1, so position becomes 2. The next call skips the comma at 2 and reads "b" up to
// the end at 4, giving 5. A call from there finds nothing and sets -1.
TEST(U8CStringTokenize, WalksTokens)
{
    U8CString s = make("a,,b");
    int position = 0;
    EXPECT_EQ(s.Tokenize(",", position).bytes(), "a");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(s.Tokenize(",", position).bytes(), "b");
    EXPECT_EQ(position, 5);
    EXPECT_EQ(s.Tokenize(",", position).bytes(), "");
    EXPECT_EQ(position, -1);
}

TEST(U8CStringTokenize, MultiByteDelimitersAndTokens)
{
    U8CString s = make(EURO "x" EACUTE EURO GRIN "y" EURO);
    std::vector<std::string> tokens;
    int position = 0;
    // The end is recognised by the position and not by an empty token. The condition is tested
    // after each call, so the empty result that comes with -1 is not stored.
    for (U8CString t = s.Tokenize(EURO, position); position >= 0; t = s.Tokenize(EURO, position))
        tokens.push_back(t.bytes());
    EXPECT_EQ(tokens, (std::vector<std::string>{"x" EACUTE, GRIN "y"}));
}

TEST(U8CStringTokenize, EdgeCases)
{
    int position = -1;
    EXPECT_THROW(make("abc").Tokenize(",", position), std::out_of_range);
    // EXPECT_THROW checks only the type, so the call is repeated to compare the message.
    try {
        make("abc").Tokenize(",", position);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid position (negative)");
    }

    position = 0;
    EXPECT_EQ(U8CString().Tokenize(",", position).bytes(), "");
    EXPECT_EQ(position, -1);

    position = 3;
    EXPECT_EQ(make("abc").Tokenize(",", position).bytes(), "");
    EXPECT_EQ(position, -1);

    // Null delimiters return the rest of the text and leave position at 1, so a loop that waits
    // for a negative position would not end.
    position = 1;
    EXPECT_EQ(make("a,b").Tokenize(nullptr, position).bytes(), ",b");
    EXPECT_EQ(position, 1);

    position = 0;
    EXPECT_EQ(make(",,,").Tokenize(",", position).bytes(), "");
    EXPECT_EQ(position, -1);

    position = 0;
    EXPECT_EQ(make("<a><b>").Tokenize(">", position).bytes(), "<a");
    EXPECT_EQ(position, 3);
}

TEST(U8CStringBadInput, NoOperationReadsOrWritesOutsideTheText)
{
    // Every byte pattern that breaks UTF-8, run through every member; under
    // ASan any read past the bytes fails the test.
    const std::string texts[] = {
        "\xE2",
        "ab\xF0\x9F\x98",
        "\x80\x80\x80",
        "\xFF\xFE\xFD",
        "\xC3",
        "a\xE2"
        "b\xC3",
        std::string("\xE2\0\x82", 3),
        std::string("\0\0", 2),
    };
    for (const auto& text : texts) {
        U8CString s = make(text);
        const int length = s.GetLength();
        // Goes one step past both ends. GetUTF8At is called only for 0 to length, while the other
        // members must accept the outside values too.
        for (int i = -1; i <= length + 1; ++i) {
            if (i >= 0 && i <= length) {
                auto at = s.GetUTF8At(i);
                // At index length the result refers to the terminating NUL, so the code point may
                // end one byte past the text but no further.
                ASSERT_LE(at.second + at.first, s.c_str() + s.GetByteLength() + 1);
            }
            s.Mid(i, 2);
            s.Left(i);
            s.Right(i);
            s.Find("\x82", i);
            s.ReverseFindOneOf("\xE2\x82", i);
        }
        s.FindOneOf("\xE2");
        s.ReverseFind("\xF0\x9F");
        int position = 0;
        // The limit keeps the test finite even if position never turns negative.
        for (int guard = 0; guard < 10 && position >= 0; ++guard)
            s.Tokenize("\x80", position);
        for (int i = length - 1; i >= 0; --i)
            s.GetUTF8At(i);
        U8CString copy = make(text);
        copy.MakeUpper().MakeLower().MakeReverse();
        // These texts hold only ASCII letters and broken sequences, so case mapping changes no
        // width and reversal only moves bytes; the size must stay the same.
        EXPECT_EQ(copy.GetByteLength(), text.size());
        // From here on the results are not compared. The edits run on whatever the previous step
        // left, and the sanitizer is the judge.
        copy.Trim().Trim("\xE2").Insert(1, "\xE2");
        copy.Delete(0, 1);
        copy.Replace("\x80", "\xF0");
    }
}

} // namespace
