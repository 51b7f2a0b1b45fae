/*
 * Checks a non-owning UTF-8 view whose positions and lengths count code points while size() and
 * data() work in bytes. Most tests are tables: a row pairs an input and a callable with the
 * expected result, and a loop runs the rows under SCOPED_TRACE so that a failure names its row.
 * Inputs mostly sit in HeapText blocks, which must outlive the views taken from them. Resulting
 * views go through expectWindow, and owned strings are compared through bytesOf.
 */
#include "YVEu8stringView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

using Yve::u8string;
using Yve::u8string_view;

namespace {

// Macros rather than constants, because adjacent literals join at compile time. The literal
// boundary also ends the hex escape: in EURO "b" the b stays a letter, whereas "\xACb" would read
// it as another hex digit. The three macros cover the UTF-8 lengths of three, two and four bytes.
#define EURO "\xE2\x82\xAC"
#define EACUTE "\xC3\xA9"
#define GRIN "\xF0\x9F\x98\x80"

// Serves as the "not found" result and also as a position or a count. Its meaning as a count
// depends on the call: the constructor and compare take the whole text, while find and rfind with
// a counted needle report no match.
constexpr size_t npos = u8string_view::npos;

// Copies by size(), so NULs inside the window survive. The fallback to "" keeps a null data() away
// from the std::string constructor, which needs a valid pointer.
std::string textOf(const u8string_view& v)
{
    return std::string(v.data() ? v.data() : "", v.size());
}

// Takes the length from bytes() instead of looking for a terminator, so a surplus or missing byte
// at the end shows up in the comparison.
std::string bytesOf(const u8string& s)
{
    return std::string(s.data(), s.bytes());
}

// Text in an exactly sized heap block with no terminator, so that the
// sanitizers report any read past the window.
class HeapText
{
public:
    // An empty text still gets a block of one byte, so the pointer is a real allocation while
    // m_size stays 0 and the view over it is empty.
    explicit HeapText(const std::string& bytes)
        : m_size(bytes.size())
        , m_block(new char[bytes.empty() ? 1 : bytes.size()])
    {
        // std::string::copy appends no terminator, which is what keeps the block exactly as long
        // as the text.
        bytes.copy(m_block.get(), bytes.size());
    }
    // Goes through std::string_view because that gives the length in bytes. A count passed beside
    // a plain character pointer is taken as code points, which would be wrong for multi-byte text.
    // The view borrows m_block, so it must not be used after this object is gone.
    u8string_view view() const { return u8string_view(std::string_view(m_block.get(), m_size)); }

private:
    // Byte count of the text, not of the block: the two differ for an empty text, where the block
    // has one byte.
    size_t m_size;
    std::unique_ptr<char[]> m_block;
};

// What a window should hold. The length in code points is stated separately from the text because
// it cannot be read off the byte count: "a" EURO "b" has 5 bytes and length 3, and a stray
// continuation byte counts as one.
struct Expected
{
    std::string text;
    size_t length;
};

// Compares every measure of the view with one expectation, so a window whose bytes are right but
// whose code point count is stale still fails.
void expectWindow(const u8string_view& v, const Expected& e)
{
    EXPECT_EQ(textOf(v), e.text);
    EXPECT_EQ(v.size(), e.text.size());
    EXPECT_EQ(v.length(), e.length);
    EXPECT_EQ(v.empty(), e.text.empty());
    // end() is a byte pointer. For "a" EURO "b" it must lie 5 past data(), not 3.
    EXPECT_EQ(v.end(), v.data() + v.size());
}

TEST(U8StringViewConstruction, Forms)
{
    // Static because the views returned by the lambdas borrow these strings after the lambda has
    // ended, and because a lambda without captures may name a static local.
    static const u8string kValue("a" EURO "b");
    // The explicit size keeps the NUL and the b. Without it the literal would be read only up to
    // the NUL.
    static const u8string kWithNul(std::string("a\0b", 3));
    static const std::string kStdWithNul("a\0b", 3);
    // Counts beside a character pointer, a u8string or another view are code points: ("x" EURO
    // "y", 2) covers 4 bytes. A std::string_view brings its own byte size, so 5 bytes of GRIN
    // "xyz" are the four-byte character and x, length 2. A NUL ends the window taken from a
    // u8string but not the one taken from a std::string. Counts that reach too far are cut to what
    // is there, and a start past the end gives an empty view.
    const struct
    {
        const char* name;
        // Runs inside the loop and not while the table is built, so a failure in construction is
        // reported under the row's name.
        std::function<u8string_view()> make;
        Expected expected;
    } cases[] = {
        {"default", [] { return u8string_view(); }, {"", 0}},
        {"C string", [] { return u8string_view("a" EURO "b"); }, {"a" EURO "b", 3}},
        {"null C string", [] { return u8string_view(static_cast<const char*>(nullptr)); }, {"", 0}},
        {"counted", [] { return u8string_view("x" EURO "y", 2); }, {"x" EURO, 2}},
        {"count of npos", [] { return u8string_view("x" EURO "y", npos); }, {"x" EURO "y", 3}},
        {"count beyond the text records what is there", [] { return u8string_view("ab", 5); }, {"ab", 2}},
        {"count of zero", [] { return u8string_view("ab", 0); }, {"", 0}},
        {"u8string", [] { return u8string_view(kValue); }, {"a" EURO "b", 3}},
        {"u8string up to its first NUL", [] { return u8string_view(kWithNul); }, {"a", 1}},
        {"u8string counted", [] { return u8string_view(kValue, 2); }, {"a" EURO, 2}},
        {"u8string selected", [] { return u8string_view(kValue, 1, 5); }, {EURO "b", 2}},
        {"u8string selected from past the end", [] { return u8string_view(kValue, 8, 1); }, {"", 0}},
        {"view selected", [] { return u8string_view(u8string_view("a" EURO "b"), 1, 1); }, {EURO, 1}},
        {"std::string with NUL", [] { return u8string_view(kStdWithNul); }, {std::string("a\0b", 3), 3}},
        {"std::string_view", [] { return u8string_view(std::string_view(GRIN "xyz", 5)); }, {GRIN "x", 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectWindow(c.make(), c.expected);
    }
}

TEST(U8StringViewConstruction, AssignFromU8stringAndSwap)
{
    // Declared before the views that borrow its bytes, so it is destroyed after them.
    const u8string value(EACUTE "z");
    u8string_view v("abc");
    v = value;
    expectWindow(v, {EACUTE "z", 2});
    u8string_view other("q");
    // Unqualified, so the overload is found through the namespace of its arguments. Both sides are
    // checked afterwards, including the code point count, which has to travel with the pointer.
    swap(v, other);
    expectWindow(v, {"q", 1});
    expectWindow(other, {EACUTE "z", 2});
}

TEST(U8StringViewWindow, SubstrAndPrefixSuffixRemoval)
{
    // All rows look at this one literal, since offsets are measured from its start. In bytes, a is
    // at 0, the euro sign at 1 to 3, b at 4 and the end at 5.
    const char* text = "a" EURO "b";
    const struct
    {
        const char* name;
        // Takes the view by value, so remove_prefix and remove_suffix change a private copy, and
        // the row returns that copy for checking.
        std::function<u8string_view(u8string_view)> change;
        Expected expected;
        // Bytes between the literal's start and the result's data(). Removing a prefix of 2 code
        // points skips 1 + 3 bytes and gives 4. An empty result from the front sits at the end,
        // offset 5, while removing a suffix leaves the start at 0.
        ptrdiff_t dataOffset;
    } cases[] = {
        {"substr from 1", [](u8string_view v) { return v.substr(1); }, {EURO "b", 2}, 1},
        {"substr one three-byte", [](u8string_view v) { return v.substr(1, 1); }, {EURO, 1}, 1},
        {"substr from the length", [](u8string_view v) { return v.substr(3); }, {"", 0}, 5},
        {"substr from past the length", [](u8string_view v) { return v.substr(9); }, {"", 0}, 5},
        {"substr from npos", [](u8string_view v) { return v.substr(npos, 2); }, {"", 0}, 5},
        {"substr count past the end", [](u8string_view v) { return v.substr(0, 40); }, {"a" EURO "b", 3}, 0},
        {"remove_prefix 1",
         [](u8string_view v) {
             v.remove_prefix(1);
             return v;
         },
         {EURO "b", 2},
         1},
        {"remove_prefix 2",
         [](u8string_view v) {
             v.remove_prefix(2);
             return v;
         },
         {"b", 1},
         4},
        {"remove_prefix all",
         [](u8string_view v) {
             v.remove_prefix(3);
             return v;
         },
         {"", 0},
         5},
        {"remove_prefix more",
         [](u8string_view v) {
             // Eight exceeds the three code points present. The window must stop at its own end,
             // offset 5, instead of moving past it.
             v.remove_prefix(8);
             return v;
         },
         {"", 0},
         5},
        {"remove_suffix 1",
         [](u8string_view v) {
             v.remove_suffix(1);
             return v;
         },
         {"a" EURO, 2},
         0},
        {"remove_suffix 2",
         [](u8string_view v) {
             v.remove_suffix(2);
             return v;
         },
         {"a", 1},
         0},
        {"remove_suffix all",
         [](u8string_view v) {
             v.remove_suffix(3);
             return v;
         },
         {"", 0},
         0},
        {"remove_suffix more",
         [](u8string_view v) {
             // The largest possible count. Subtracting it from the length without a limit would
             // wrap around, so this row pins the clamping.
             v.remove_suffix(npos);
             return v;
         },
         {"", 0},
         0},
        {"remove_suffix 0",
         [](u8string_view v) {
             v.remove_suffix(0);
             return v;
         },
         {"a" EURO "b", 3},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const u8string_view result = c.change(u8string_view(text));
        expectWindow(result, c.expected);
        // Shows that the result is still a window onto the same bytes and not a copy, and fixes
        // where an empty window points.
        EXPECT_EQ(result.data() - text, c.dataOffset);
    }
}

TEST(U8StringViewWindow, StepsBackAsTheForwardWalkSteps)
{
    // Continuation bytes that no lead byte covers count one each going
    // forward, so stepping back must not merge them with what precedes.
    const HeapText stray("a\x80\x80");
    u8string_view v = stray.view();
    ASSERT_EQ(v.length(), 3u);
    // A step that skipped back over all continuation bytes to reach a lead would run through both
    // stray bytes to the a and empty the view. Exactly one byte may go.
    v.remove_suffix(1);
    expectWindow(v, {"a\x80", 2});
    EXPECT_EQ(stray.view().find_last_of("a"), 0u);
    // The set is itself a stray byte. Both trailing bytes must match it one at a time before the
    // search arrives at the a in position 0.
    EXPECT_EQ(stray.view().find_last_not_of("\x80"), 0u);
    // The expected literal is split because "\x80a" would be read as one longer hex escape.
    EXPECT_EQ(bytesOf(stray.view().make_reverse()), "\x80\x80"
                                                    "a");

    // A window that starts inside a character.
    const u8string_view inside = u8string_view("a" EURO).substr(0, 2);
    const u8string_view tail(std::string_view(inside.data() + 2, 2));
    ASSERT_EQ(tail.length(), 2u);
    u8string_view shorter = tail;
    // The matching lead byte lies directly before this window in memory. Stepping back must not
    // look there, so one byte is removed and \x82 remains.
    shorter.remove_suffix(1);
    expectWindow(shorter, {"\x82", 1});
}

TEST(U8StringViewWindow, CodePointAtPosition)
{
    // Eleven bytes in five positions: a, the euro sign, b, the four-byte character, and a
    // three-byte sequence that lacks its last byte and counts as one.
    const HeapText text("a" EURO "b" GRIN "\xE2\x82");
    const u8string_view v = text.view();
    ASSERT_EQ(v.length(), 5u);
    EXPECT_EQ(v[0], 'a');
    EXPECT_EQ(v[1], 0x20ACu);
    EXPECT_EQ(v[2], 'b');
    EXPECT_EQ(v[3], 0x1F600u);
    EXPECT_EQ(v[4], 0xFFFFFFFFu); // truncated by the window's end
    // A position at or past the length yields 0, which differs from the 0xFFFFFFFF given for a
    // sequence that cannot be decoded.
    EXPECT_EQ(v[5], 0u);
    EXPECT_EQ(v[npos], 0u);
    EXPECT_EQ(u8string_view()[0], 0u);
}

TEST(U8StringViewText, RemoveReverseAndFold)
{
    // These operations return an owned string and leave the view alone. Given a text, remove takes
    // out only its first code point: GRIN "zz" strips the four-byte character and would not touch
    // a z. Reversal moves whole characters, and a broken lead byte moves as a unit of its own.
    // Folding may change the number of code points, as the sharp s becomes two letters.
    const struct
    {
        const char* name;
        std::string text;
        std::function<u8string(const u8string_view&)> make;
        std::string expected;
    } cases[] = {
        {"remove a three-byte code point", "a" EURO "b" EURO,
         [](const u8string_view& v) { return v.remove(U'\u20AC'); }, "ab"},
        {"remove an absent code point", "a" EURO "b", [](const u8string_view& v) { return v.remove(U'z'); },
         "a" EURO "b"},
        {"remove the first code point of a text", GRIN "a" GRIN,
         [](const u8string_view& v) { return v.remove(GRIN "zz"); }, "a"},
        {"remove with an empty text", "ab", [](const u8string_view& v) { return v.remove(""); }, "ab"},
        {"remove from empty", "", [](const u8string_view& v) { return v.remove(U'a'); }, ""},
        {"remove everything", "aaa", [](const u8string_view& v) { return v.remove('a'); }, ""},
        {"reverse", "a" EURO "b", [](const u8string_view& v) { return v.make_reverse(); }, "b" EURO "a"},
        {"reverse two- and four-byte", EACUTE GRIN "x", [](const u8string_view& v) { return v.make_reverse(); },
         "x" GRIN EACUTE},
        {"reverse empty", "", [](const u8string_view& v) { return v.make_reverse(); }, ""},
        {"reverse keeps every byte of malformed text",
         "\xE2"
         "a",
         [](const u8string_view& v) { return v.make_reverse(); }, "a\xE2"},
        {"casefold",
         "Stra\xC3\x9F"
         "E",
         [](const u8string_view& v) { return v.casefold(); }, "strasse"},
        {"casefold of empty", "", [](const u8string_view& v) { return v.casefold(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives until the end of the iteration, so the view handed to the callable stays valid
        // throughout the call.
        const HeapText text(c.text);
        EXPECT_EQ(bytesOf(c.make(text.view())), c.expected);
    }
}

TEST(U8StringViewText, CasefoldOfAWindowStopsAtItsEnd)
{
    // The window BC is followed in memory by DEF. A fold that ran on to the terminator would
    // return bcdef.
    const u8string_view v = u8string_view("ABCDEF").substr(1, 2);
    EXPECT_EQ(bytesOf(v.casefold()), "bc");
    // Building an owned string from the view has to respect the same end.
    EXPECT_EQ(bytesOf(u8string(v)), "BC");
}

TEST(U8StringViewSearch, Members)
{
    // Results are code point positions: b in "a" EURO "b" is at 2 although its byte offset is 4.
    // An empty needle matches at the start position, cut to the length, so 10 becomes 3, but a
    // start of npos finds nothing. Backward searches include their start: find_last_of("ab", 2) in
    // abcab tests the c first and then returns 1.
    const struct
    {
        const char* name;
        std::string text;
        // With a counted argument the unit depends on the search. For find and rfind it is code
        // points, so (EURO "x", 0, 1) looks for the euro sign. For the set searches it is bytes,
        // so (EURO EACUTE, 0, 3) keeps only the euro sign and passes over the accented letter at 1
        // to return 2.
        std::function<size_t(const u8string_view&)> search;
        size_t expected;
    } cases[] = {
        {"find after a three-byte", "a" EURO "b", [](const u8string_view& v) { return v.find("b"); }, 2},
        {"find a view from after it", "a" EURO "b",
         [](const u8string_view& v) { return v.find(u8string_view(EURO), 2); }, npos},
        {"find empty needle", "a" EURO "b", [](const u8string_view& v) { return v.find(""); }, 0},
        {"find empty needle from past the end", "a" EURO "b", [](const u8string_view& v) { return v.find("", 10); }, 3},
        {"find from npos", "a" EURO "b", [](const u8string_view& v) { return v.find("", npos); }, npos},
        {"find counted", "a" EURO "b", [](const u8string_view& v) { return v.find(EURO "x", 0, 1); }, 1},
        {"find counted npos", "a" EURO "b", [](const u8string_view& v) { return v.find("b", 0, npos); }, npos},
        {"find a code point", "a" GRIN "b" GRIN, [](const u8string_view& v) { return v.find(0x1F600u, 2); }, 3},
        {"find a byte", "a" EURO "b", [](const u8string_view& v) { return v.find('b'); }, 2},
        {"find a byte from npos", "a" EURO "b", [](const u8string_view& v) { return v.find('b', npos); }, npos},
        {"find a continuation byte", "a" EURO "b", [](const u8string_view& v) { return v.find('\xAC'); }, 2},
        {"rfind a byte", "a" EURO "b", [](const u8string_view& v) { return v.rfind('\x61'); }, 0},
        {"rfind a view", EURO "a" EURO, [](const u8string_view& v) { return v.rfind(u8string_view(EURO)); }, 2},
        {"rfind from 1", EURO "a" EURO, [](const u8string_view& v) { return v.rfind(EURO, 1); }, 0},
        {"rfind counted", "ab" EURO "ab", [](const u8string_view& v) { return v.rfind("abz", npos, 2); }, 3},
        {"rfind counted npos", "ab", [](const u8string_view& v) { return v.rfind("a", npos, npos); }, npos},
        {"rfind a code point from 1", EURO "a" EURO, [](const u8string_view& v) { return v.rfind(U'\u20AC', 1); }, 0},
        {"first_of a code point", "x" EACUTE, [](const u8string_view& v) { return v.find_first_of(0xE9u); }, 1},
        {"last_of a byte", "abab", [](const u8string_view& v) { return v.find_last_of('a'); }, 2},
        {"last_of a code point", EURO "a" EURO "a", [](const u8string_view& v) { return v.find_last_of(U'\u20AC'); },
         2},
        {"first not of a byte", "aab", [](const u8string_view& v) { return v.find_first_not_of('a'); }, 2},
        {"first not of a code point", EURO EURO "x",
         [](const u8string_view& v) { return v.find_first_not_of(U'\u20AC'); }, 2},
        {"last not of a byte", "abb", [](const u8string_view& v) { return v.find_last_not_of('b'); }, 0},
        {"last not of a code point", "x" EURO EURO,
         [](const u8string_view& v) { return v.find_last_not_of(U'\u20AC'); }, 0},
        {"first of a set", "abcz", [](const u8string_view& v) { return v.find_first_of("zyx"); }, 3},
        {"first of a view set", "abcz", [](const u8string_view& v) { return v.find_first_of(u8string_view("cz")); }, 2},
        {"first of a byte-counted set", "a" EACUTE EURO,
         [](const u8string_view& v) { return v.find_first_of(EURO EACUTE, 0, 3); }, 2},
        {"last of a set from 2", "abcab", [](const u8string_view& v) { return v.find_last_of("ab", 2); }, 1},
        {"last of a view set", "abcab", [](const u8string_view& v) { return v.find_last_of(u8string_view("c")); }, 2},
        {"last of a byte-counted set", "abcab", [](const u8string_view& v) { return v.find_last_of("ca", npos, 1); },
         2},
        {"first not of a set, none", "abba", [](const u8string_view& v) { return v.find_first_not_of("ab"); }, npos},
        {"first not of a view set", "abba",
         [](const u8string_view& v) { return v.find_first_not_of(u8string_view("a")); }, 1},
        {"first not of a byte-counted set", "abba",
         [](const u8string_view& v) { return v.find_first_not_of("ab", 0, 1); }, 1},
        {"last not of a set", "a" EURO EURO, [](const u8string_view& v) { return v.find_last_not_of(EURO); }, 0},
        {"last not of a view set", "abb", [](const u8string_view& v) { return v.find_last_not_of(u8string_view("b")); },
         0},
        {"last not of a byte-counted set", "abb",
         [](const u8string_view& v) { return v.find_last_not_of("ba", npos, 1); }, 0},
        {"one of", "a" EURO "b", [](const u8string_view& v) { return v.find_one_of(EURO "z"); }, 1},
        {"one of, none", "a" EURO "b", [](const u8string_view& v) { return v.find_one_of("z"); }, npos},
        {"one of a view set", "a" EURO "b", [](const u8string_view& v) { return v.find_one_of(u8string_view("zb")); },
         2},
        {"one of in an empty view", "", [](const u8string_view& v) { return v.find_one_of("a"); }, npos},
        {"search over a truncated end", "ab\xE2\x82", [](const u8string_view& v) { return v.find_first_not_of("ab"); },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeapText text(c.text);
        EXPECT_EQ(c.search(text.view()), c.expected);
    }
}

TEST(U8StringViewSearch, SearchesStayInsideTheWindow)
{
    // The window is "a" EURO "b" with an x on either side in memory, so a search that leaves it in
    // either direction would find one.
    const u8string_view inner = u8string_view("xa" EURO "bx").substr(1, 3);
    EXPECT_EQ(inner.find('x'), npos);
    EXPECT_EQ(inner.rfind("x"), npos);
    EXPECT_EQ(inner.find_last_of("x"), npos);
    // Positions are relative to the window: b is at 2 here, though it is at 3 in the longer text.
    EXPECT_EQ(inner.find_last_not_of('x'), 2u);
    EXPECT_EQ(inner.find("b"), 2u);
}

TEST(U8StringViewSearch, RawTextContainsCodePoint)
{
    // The searched text is the argument, not the view. The view contains an a, so the two false
    // results for 'a' below would turn true if its own text were consulted.
    const u8string_view v("unrelated");
    EXPECT_TRUE(v.is_raw_str_contain("a" EURO "b", 0x20AC));
    EXPECT_FALSE(v.is_raw_str_contain("ab", 0x20AC));
    EXPECT_TRUE(v.is_raw_str_contain(GRIN, 0x1F600));
    EXPECT_FALSE(v.is_raw_str_contain("", 'a'));
    EXPECT_FALSE(v.is_raw_str_contain(nullptr, 'a'));
    // The first two bytes of the euro sign are not the euro sign, and the search must stop at the
    // terminator instead of completing the sequence.
    EXPECT_FALSE(v.is_raw_str_contain("\xE2\x82", 0x20AC));
}

// Reduces a comparison result to -1, 0 or 1, so that the tables depend on the sign alone and not
// on the magnitude.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(U8StringViewCompare, BytesAndFoldedText)
{
    // When one side is a prefix of the other, the shorter is less. Selections count code points
    // and are cut to the text: (1, 2, r, 1, 9) compares the euro sign and b with the euro sign
    // alone, giving 1. The nocase rows compare folded text, so the sharp s equals SS even though
    // the sides differ in length.
    const struct
    {
        const char* name;
        std::string left;
        std::string right;
        // Rows that compare with a literal array ignore the second view, which is why their right
        // text is empty.
        std::function<int(const u8string_view&, const u8string_view&)> compare;
        int expected;
    } cases[] = {
        {"equal", "abc", "abc", [](auto& l, auto& r) { return l.compare(r); }, 0},
        {"empty with empty", "", "", [](auto& l, auto& r) { return l.compare(r); }, 0},
        {"less", "abc", "abd", [](auto& l, auto& r) { return l.compare(r); }, -1},
        {"greater", "abd", "abc", [](auto& l, auto& r) { return l.compare(r); }, 1},
        {"prefix of a longer right part is less", "ab", "abc", [](auto& l, auto& r) { return l.compare(r); }, -1},
        {"longer than the right part is greater", "abc", "ab", [](auto& l, auto& r) { return l.compare(r); }, 1},
        {"empty left is less", "", "a", [](auto& l, auto& r) { return l.compare(r); }, -1},
        {"byte order of multi-byte", EACUTE, EURO, [](auto& l, auto& r) { return l.compare(r); }, -1},
        {"selected left part", "a" EURO "b", EURO, [](auto& l, auto& r) { return l.compare(1, 1, r); }, 0},
        {"selected left from npos", "abc", "", [](auto& l, auto& r) { return l.compare(npos, 1, r); }, 0},
        {"selected both parts", "a" EURO "b", "x" EURO "b",
         [](auto& l, auto& r) { return l.compare(1, 2, r, 1, npos); }, 0},
        {"selected right part shorter", "a" EURO "b", "x" EURO,
         [](auto& l, auto& r) { return l.compare(1, 2, r, 1, 9); }, 1},
        {"counted array", "a" EURO "b", "", [](auto& l, auto&) { return l.compare(1, 1, EURO "zz", 1); }, 0},
        {"counted array npos", "ab", "", [](auto& l, auto&) { return l.compare(0, 2, "ab", npos); }, 0},
        {"counted array longer", "ab", "", [](auto& l, auto&) { return l.compare(0, 2, "abc", 3); }, -1},
        {"nocase equal", "ABC", "abc", [](auto& l, auto& r) { return l.compare_nocase(r); }, 0},
        {"nocase less", "abc", "abd", [](auto& l, auto& r) { return l.compare_nocase(r); }, -1},
        {"nocase sharp s",
         "Stra\xC3\x9F"
         "e",
         "STRASSE", [](auto& l, auto& r) { return l.compare_nocase(r); }, 0},
        {"nocase two-byte", EACUTE, "\xC3\x89", [](auto& l, auto& r) { return l.compare_nocase(r); }, 0},
        {"nocase selected left", "xABy", "ab", [](auto& l, auto& r) { return l.compare_nocase(1, 2, r); }, 0},
        {"nocase selected both", "xABy", "zzab", [](auto& l, auto& r) { return l.compare_nocase(1, 2, r, 2, 2); }, 0},
        {"nocase counted array", "ABC", "", [](auto& l, auto&) { return l.compare_nocase(0, 3, "abcdef", 3); }, 0},
        {"nocase counted array npos", "ABC", "", [](auto& l, auto&) { return l.compare_nocase(0, 3, "abc", npos); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate blocks, so reading past the end of either side is detected independently.
        const HeapText left(c.left);
        const HeapText right(c.right);
        EXPECT_EQ(sign(c.compare(left.view(), right.view())), c.expected);
    }
}

TEST(U8StringViewTrim, WhiteSpaceAndSets)
{
    // Blanks are the ASCII ones; the no-break space stays. Sets are made of code points, so EURO
    // GRIN strips whole characters. A std::string set ends at its first NUL: from "x\0z" only x is
    // used, which turns xaz into az. A std::string_view or view set ends at its own size.
    const struct
    {
        const char* name;
        std::string text;
        // Takes the view by reference, because trimming moves the window in place. The last row
        // passes the view as its own set, so the set has to stay complete while the window
        // shrinks.
        std::function<void(u8string_view&)> trim;
        std::string expected;
        // Bytes by which the start moved. Trimming only blanks from both ends leaves an empty
        // window at the end, offset 3 for three blanks, while trim_right alone leaves it at offset
        // 0.
        ptrdiff_t dataOffset;
    } cases[] = {
        {"trim both ends", "  x" EURO "\t", [](u8string_view& v) { v.trim(); }, "x" EURO, 2},
        {"trim all blanks", "   ", [](u8string_view& v) { v.trim(); }, "", 3},
        {"trim_left", "\n\r\v\fx ", [](u8string_view& v) { v.trim_left(); }, "x ", 4},
        {"trim_right", " x\n\r", [](u8string_view& v) { v.trim_right(); }, " x", 0},
        {"trim_right all blanks keeps the start", "  ", [](u8string_view& v) { v.trim_right(); }, "", 0},
        {"no-break space is not trimmed", "\xC2\xA0x", [](u8string_view& v) { v.trim(); }, "\xC2\xA0x", 0},
        {"trim empty", "", [](u8string_view& v) { v.trim(); }, "", 0},
        {"trim_right with a set", "axyyx", [](u8string_view& v) { v.trim_right("xy"); }, "a", 0},
        {"trim_left with a set", "xyab", [](u8string_view& v) { v.trim_left("xy"); }, "ab", 2},
        {"trim with a set", "xaxbx", [](u8string_view& v) { v.trim("x"); }, "axb", 1},
        {"trim with a multi-byte set", EURO "a" GRIN EURO, [](u8string_view& v) { v.trim(EURO GRIN); }, "a", 3},
        {"trim with a set, all members", "xyx", [](u8string_view& v) { v.trim("xy"); }, "", 3},
        {"trim_right with a set, all members", "xyx", [](u8string_view& v) { v.trim_right("xy"); }, "", 0},
        {"trim with an empty set", " a ", [](u8string_view& v) { v.trim(""); }, " a ", 0},
        {"std::string set", "xaz", [](u8string_view& v) { v.trim(std::string("xz")); }, "a", 1},
        {"std::string set up to its NUL", "xaz", [](u8string_view& v) { v.trim(std::string("x\0z", 3)); }, "az", 1},
        {"string_view set within its size", "xaz", [](u8string_view& v) { v.trim(std::string_view("xz", 1)); }, "az",
         1},
        {"u8string set", "xaz", [](u8string_view& v) { v.trim_left(u8string("z")).trim_right(u8string("z")); }, "xa",
         0},
        {"view set within its window", "xaz", [](u8string_view& v) { v.trim(u8string_view("zx").substr(0, 1)); }, "xa",
         0},
        {"trim with its own text as the set", "abc", [](u8string_view& v) { v.trim(v); }, "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeapText text(c.text);
        u8string_view v = text.view();
        // Saved before the call, since trimming from the left changes data().
        const char* start = v.data();
        c.trim(v);
        // The expected length is counted on a fresh view of the expected text, so the trimmed
        // window must report the same number as a full count.
        expectWindow(v, {c.expected, u8string_view(std::string_view(c.expected)).length()});
        EXPECT_EQ(v.data() - start, c.dataOffset);
    }
}

TEST(U8StringViewOutput, WritesTheText)
{
    std::ostringstream out;
    // An x follows the window in memory, so the operator has to write by size and not up to the
    // terminator. A default view adds nothing after the bar.
    out << u8string_view("xa" EURO "bx").substr(1, 3) << '|' << u8string_view();
    EXPECT_EQ(out.str(), "a" EURO "b|");
}

} // namespace
