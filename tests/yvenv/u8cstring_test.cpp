/*
 * Pins down how a U8CString, a byte string indexed by code point, behaves on valid, broken and
 * NUL-bearing text. Access by index leaves a hint and counting leaves a cached length; many tests
 * first fill these two, then change the text and check that no stale value shows through. Most
 * tests walk a table of cases or a short chain of calls in which each step relies on the state
 * left by the one before. Results are compared as raw bytes, so content after an inner NUL is seen
 * as well. The last test replays random reads against a separate model of the code-point starts.
 */
#include "YVECStringHash.h"
#include "YVEUnicodeString.h"
#include "codepoint_model.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using Yve::U8CString;

namespace {

// Bytes of a string, NUL bytes included.
std::string bytesOf(const U8CString& s)
{
    return s.bytes();
}

// One code point in three bytes, so after it code-point indexes and byte offsets drift apart by
// two. A test that mixes the two up fails as soon as this sign stands before the position it
// reads.
const char* const kEuro = "\xE2\x82\xAC";

TEST(U8CStringLength, CountsCodePoints)
{
    // Some literals are split after a hex escape because the next letter is itself a hex digit:
    // written together, \xAC followed by b would be read as one longer escape.
    const struct
    {
        const char* name;
        // A std::string, since the case with an inner NUL needs its length of 3 carried along; a
        // plain pointer would end at a.
        std::string bytes;
        int length;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "hello", 5},
        {"two-byte", "\xC3\xA9t\xC3\xA9", 3},
        {"three-byte",
         "a\xE2\x82\xAC"
         "b",
         3},
        {"four-byte", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81", 2},
        {"NUL inside", std::string("a\0b", 3), 3},
        {"truncated lead at the end", "ab\xE2", 3},
        {"truncated four-byte at the end", "ab\xF0\x9F", 3},
        {"stray continuation bytes",
         "\x80\x80"
         "a",
         2},
        {"lead followed by ASCII",
         "\xE2"
         "ab",
         3},
        {"invalid lead bytes", "\xFF\xFE", 2},
    };
    // Broken input still has a definite count. A lead byte with the continuation bytes that do
    // follow it is one code point, so ab F0 9F gives 3, while a byte that fits no sequence counts
    // alone, so 80 80 a also gives 3 minus the missing lead, that is 2 strays and... see the
    // table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U8CString s(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(s.GetLength(), c.length);
        EXPECT_EQ(s.GetLength(), c.length); // from the cache
        EXPECT_EQ(s.GetByteLength(), c.bytes.size());
    }
}

TEST(U8CStringLength, IsCountedOnwardsFromTheHint)
{
    // The bytes are a, three for the euro sign, b and c. With the hint at index 2, byte 4, two
    // code points remain, and 2 + 2 gives 4.
    U8CString s("a\xE2\x82\xAC"
                "bc");
    s.GetUTF8At(2); // sets the hint without counting
    EXPECT_EQ(s.GetLength(), 4);
    U8CString t("ab");
    t.GetUTF8At(2); // hint at the end
    EXPECT_EQ(t.GetLength(), 2);
}

TEST(U8CStringAccess, GetUTF8AtNeverDependsOnTheHint)
{
    // Here a lies at byte 0, the euro sign at bytes 1 to 3, b at 4 and c at 5. Find answers with
    // the code-point index 3, not with byte 5.
    U8CString s(std::string("a") + kEuro + "bc");
    EXPECT_EQ(s.Find("c", 0), 3);
    // The reads go down from 2 to 0 after a search that reached the end, so each target lies
    // before the previous position. A walk that could only move forward from the hint would return
    // the wrong address.
    auto at2 = s.GetUTF8At(2);
    EXPECT_EQ(at2.first, 1u);
    EXPECT_EQ(*at2.second, 'b');
    auto at1 = s.GetUTF8At(1);
    EXPECT_EQ(at1.first, 3u);
    EXPECT_EQ(at1.second, s.c_str() + 1);
    auto at0 = s.GetUTF8At(0);
    EXPECT_EQ(at0.first, 1u);
    EXPECT_EQ(at0.second, s.c_str());
}

TEST(U8CStringAccess, GetUTF8AtEndAndOutOfRange)
{
    U8CString s(std::string("a") + kEuro + "b");
    // The index equal to the length is valid and yields the terminator as a one-byte item. The
    // text takes 1 + 3 + 1 bytes, so that address is offset 5.
    auto end = s.GetUTF8At(3);
    EXPECT_EQ(end.first, 1u);
    EXPECT_EQ(*end.second, '\0');
    EXPECT_EQ(end.second, s.c_str() + 5);
    // The first index past the end, a negative one and a far one must all throw. The message is
    // compared too, so changing its text breaks this test.
    for (int bad : {4, -1, 1000}) {
        try {
            s.GetUTF8At(bad);
            // Reached only if nothing was thrown; it records a failure with the index and lets the
            // loop go on.
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "idx");
        }
    }
    U8CString empty;
    auto at = empty.GetUTF8At(0);
    EXPECT_EQ(at.first, 1u);
    EXPECT_EQ(*at.second, '\0');
}

TEST(U8CStringAccess, SequentialAndReverseLoopsVisitEveryCodePoint)
{
    const std::string text = std::string("x\xC3\xA9") + kEuro + "\xF0\x9F\x98\x80" + "y";
    // Byte widths of the five code points in order. They sum to 11, which is where offset stands
    // once the forward loop is done.
    const size_t expectedCounts[] = {1, 2, 3, 4, 1};
    U8CString s(text.c_str());
    ASSERT_EQ(s.GetLength(), 5);
    size_t offset = 0;
    for (int i = 0; i < s.GetLength(); ++i) {
        auto at = s.GetUTF8At(i);
        EXPECT_EQ(at.first, expectedCounts[i]);
        EXPECT_EQ(at.second, s.c_str() + offset);
        offset += at.first;
    }
    // Offset is not reset: it starts at 11, and taking off each width before the read gives the
    // start of code point i, down to 0 for the first.
    for (int i = s.GetLength() - 1; i >= 0; --i) {
        offset -= expectedCounts[i];
        EXPECT_EQ(s.GetUTF8At(i).second, s.c_str() + offset) << i;
    }
}

TEST(U8CStringAccess, TruncatedSequenceNeverReportsBytesPastTheText)
{
    // F0 announces four bytes but only two are there. The pair still forms one code point at index
    // 2, which makes index 3 the end of the text.
    U8CString s("ab\xF0\x9F");
    auto at = s.GetUTF8At(2);
    EXPECT_EQ(at.first, 2u); // only the bytes that are there
    EXPECT_EQ(at.second, s.c_str() + 2);
    EXPECT_EQ(*s.GetUTF8At(3).second, '\0');
}

TEST(U8CStringConstruction, Forms)
{
    EXPECT_EQ(bytesOf(U8CString()), "");
    // The casts pick the overload, since a bare nullptr could mean several pointer types. A null
    // pointer gives an empty text even when a byte count of 5 comes with it.
    EXPECT_EQ(bytesOf(U8CString(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(bytesOf(U8CString(static_cast<const char*>(nullptr), 5)), "");
    EXPECT_EQ(bytesOf(U8CString("abc")), "abc");
    EXPECT_EQ(bytesOf(U8CString(reinterpret_cast<const unsigned char*>("abc"))), "abc");
    EXPECT_EQ(bytesOf(U8CString('x')), "x");
    EXPECT_EQ(bytesOf(U8CString('x', 3)), "xxx");
    EXPECT_EQ(bytesOf(U8CString('x', 0)), "");
    // A repeat count of 0 is a valid empty text, but a negative one must be refused before it
    // turns into a huge unsigned size.
    EXPECT_THROW(U8CString('x', -1), std::length_error);
}

TEST(U8CStringConstruction, CopyStopsAtTheFirstNulByte)
{
    // Building from a pointer and a count keeps all three bytes, while copy construction and copy
    // assignment both keep only a. Code that must preserve bytes after a NUL cannot pass the
    // string by copy.
    U8CString withNul("a\0b", 3);
    EXPECT_EQ(withNul.GetByteLength(), 3u);
    U8CString copy(withNul);
    EXPECT_EQ(copy.GetByteLength(), 1u);
    U8CString assigned;
    assigned = withNul;
    EXPECT_EQ(bytesOf(assigned), "a");
}

TEST(U8CStringConstruction, MoveTakesBytesAndCaches)
{
    // The length is counted before the move so that there is a cached value to hand over.
    U8CString source(std::string("a") + kEuro);
    EXPECT_EQ(source.GetLength(), 2);
    U8CString target(std::move(source));
    EXPECT_EQ(bytesOf(target), std::string("a") + kEuro);
    EXPECT_TRUE(target.data().cachedLength.has_value());
    EXPECT_TRUE(source.IsEmpty()); // NOLINT(bugprone-use-after-move)
    // The moved-from string has to lose its cache together with its bytes; a leftover 2 would make
    // GetLength report two code points for an empty text.
    EXPECT_FALSE(source.data().cachedLength.has_value());
    EXPECT_EQ(source.GetLength(), 0);
}

TEST(U8CStringConstruction, WideTextOfUtf32Values)
{
    const struct
    {
        const char* name;
        // The values are whole code points, one per wchar_t, which presumes a 32-bit wchar_t.
        // Surrogates and values outside the Unicode range come out as U+FFFD, the bytes EF BF BD.
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {"ascii", L"ab", "ab"},
        {"euro and emoji", std::wstring{0x20AC, 0x1F600}, std::string(kEuro) + "\xF0\x9F\x98\x80"},
        {"surrogate", std::wstring{0xD800}, "\xEF\xBF\xBD"},
        {"beyond 10FFFF", std::wstring{static_cast<wchar_t>(0x110000)}, "\xEF\xBF\xBD"},
        {"negative value", std::wstring{static_cast<wchar_t>(-5)}, "\xEF\xBF\xBD"},
        {"empty", L"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bytesOf(U8CString(c.text.c_str())), c.bytes) << c.name;
    EXPECT_EQ(bytesOf(U8CString(static_cast<const wchar_t*>(nullptr))), "");
}

TEST(U8CStringAssignment, DropsCachesAndAcceptsNull)
{
    // The two calls fill the cache with 3 and move the hint to 2. The new text also has three
    // bytes but just two code points, so a stale length would show up as 3.
    U8CString s("abc");
    s.GetLength();
    s.GetUTF8At(2);
    s = "x\xC3\xA9";
    EXPECT_EQ(s.data().hintIndex, 0);
    EXPECT_FALSE(s.data().cachedLength.has_value());
    EXPECT_EQ(s.GetLength(), 2);
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    U8CString self("keep");
    self = self;
    EXPECT_EQ(bytesOf(self), "keep");
    // A text that lies inside the string itself.
    U8CString tail("abcdef");
    // The source points into the buffer that the assignment replaces, so emptying the string
    // before taking the new text would lose cdef.
    tail = tail.c_str() + 2;
    EXPECT_EQ(bytesOf(tail), "cdef");
}

TEST(U8CStringAppend, CountedAppendKeepsTheCachedLength)
{
    U8CString s(std::string("a") + kEuro + "b");
    EXPECT_EQ(s.GetLength(), 3);
    // The count is in code points: x and the euro sign are taken, four bytes in all, and y is left
    // out. The cached 3 can then be raised by 2 without a new walk.
    s.AppendImpl((std::string("x") + kEuro + "y").c_str(), 2);
    EXPECT_EQ(bytesOf(s), std::string("a") + kEuro + "bx" + kEuro);
    ASSERT_TRUE(s.data().cachedLength.has_value());
    EXPECT_EQ(*s.data().cachedLength, 5u);
    // Without a count the number of added code points is not known, so the cache is dropped and
    // the next GetLength counts again to 6.
    s.AppendImpl("z");
    EXPECT_FALSE(s.data().cachedLength.has_value());
    EXPECT_EQ(s.GetLength(), 6);
}

TEST(U8CStringAppend, Rules)
{
    const struct
    {
        const char* name;
        const char* text;
        // The marker is -2 because -1 is itself a case: a negative count appends nothing, whereas
        // no count appends the whole text.
        int count; // -2: no count
        std::string expected;
    } cases[] = {
        {"null", nullptr, -2, "ab"},
        {"empty", "", -2, "ab"},
        {"count 0", "xyz", 0, "ab"},
        {"negative count", "xyz", -1, "ab"},
        {"count beyond the text", "x\xC3\xA9", 10, "abx\xC3\xA9"},
        {"four-byte counted", "\xF0\x9F\x98\x80z", 1, "ab\xF0\x9F\x98\x80"},
        {"whole text", "xyz", -2, "abxyz"},
    };
    for (const auto& c : cases) {
        U8CString s("ab");
        if (c.count == -2)
            s.AppendImpl(c.text);
        else
            s.AppendImpl(c.text, c.count);
        EXPECT_EQ(bytesOf(s), c.expected) << c.name;
    }
}

TEST(U8CStringAppend, KeepsTheHintAndOperatorsAppend)
{
    U8CString s("abc");
    // Appending leaves the bytes before the old end in place, so a hint at index 2 still names the
    // same byte afterwards.
    s.GetUTF8At(2);
    s += "d";
    EXPECT_EQ(s.data().hintIndex, 2);
    s += 'e';
    s += U8CString(kEuro);
    // Source and target share one buffer that may have to grow during the append. The text has 6
    // code points at this point, which makes the 12 checked below.
    s += s; // itself
    EXPECT_EQ(bytesOf(s), std::string("abcde") + kEuro + "abcde" + kEuro);
    EXPECT_EQ(s.GetLength(), 12);
    EXPECT_EQ(bytesOf(U8CString("a") + "b" + U8CString("c")), "abc");
    EXPECT_EQ(bytesOf("x" + U8CString("y")), "xy");
}

TEST(U8CStringAppend, ContinuationBytesJoiningTheLastCodePointResetTheCaches)
{
    // The lone lead byte counts as one code point, giving 2. The two appended bytes would count as
    // two strays by themselves, but behind E2 they complete a euro sign, so adding 2 to the cached
    // length would wrongly give 4.
    U8CString s("a\xE2");
    EXPECT_EQ(s.GetLength(), 2);
    s.AppendImpl("\x82\xAC", 2);
    EXPECT_EQ(s.GetLength(), 2); // a and a whole euro sign now
    EXPECT_EQ(s.GetUTF8At(1).first, 3u);
}

TEST(U8CStringCompare, ByteWiseWithACText)
{
    const struct
    {
        const char* left;
        const char* right;
        int sign;
    } cases[] = {
        {"abc", "abc", 0}, {"ab", "abc", -1}, // a prefix is not equal to the longer text
        {"abc", "ab", 1},  {"", "", 0},       {"", "a", -1},      {"a", "", 1},
        {"a", nullptr, 1}, {"", nullptr, 0},  {"abc", "abd", -1}, {"\xC3\xA9", "z", 1}, // bytes taken as unsigned
        {"B", "a", -1}, // case-sensitive
    };
    for (const auto& c : cases) {
        const int result = U8CString(c.left).compare(c.right);
        // Only the sign of the result is fixed, so it is reduced to -1, 0 or 1 before the
        // comparison; a result of -7 becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " vs " << (c.right ? c.right : "null");
    }
}

TEST(U8CStringCompare, EqualityAndOrder)
{
    EXPECT_TRUE(U8CString("abc") == U8CString("abc"));
    EXPECT_FALSE(U8CString("ab") == U8CString("abc"));
    EXPECT_FALSE(U8CString("abc") == U8CString("ab"));
    EXPECT_TRUE(U8CString("") == U8CString());
    EXPECT_TRUE(U8CString("a") != "b");
    EXPECT_TRUE("a" == U8CString("a"));
    // The left operand counts with its bytes after the NUL, so a, NUL, b is not equal to a.
    EXPECT_FALSE(U8CString("a\0b", 3) == U8CString("a"));

    EXPECT_TRUE(U8CString("ab") < U8CString("abc"));
    EXPECT_TRUE(U8CString("abc") < U8CString("abd"));
    EXPECT_FALSE(U8CString("abc") < U8CString("abc"));
    EXPECT_TRUE(U8CString("z") < U8CString("\xC3\xA9"));
    // The right operand is read up to its first NUL: a, NUL, z compares as a.
    U8CString withNul("a\0z", 3);
    EXPECT_FALSE(U8CString("a") < withNul);
    EXPECT_TRUE(U8CString("") < withNul);
    EXPECT_TRUE(U8CString("a") < "b");
}

TEST(U8CStringCompare, KeysOfOrderedAndHashedMaps)
{
    // Inserted out of order on purpose. Byte order puts a prefix before the longer text, hence a,
    // ab, b.
    std::map<U8CString, int> ordered{{"b", 2}, {"a", 1}, {"ab", 3}};
    auto it = ordered.begin();
    EXPECT_EQ(bytesOf(it++->first), "a");
    EXPECT_EQ(bytesOf(it++->first), "ab");
    EXPECT_EQ(bytesOf(it->first), "b");

    // Hash and equality have to agree on where a key ends: if one stopped at the NUL and the other
    // did not, looking up x would miss the entry stored below.
    std::unordered_map<U8CString, int, YVDB::CStringHash> hashed;
    hashed["Name"] = 1;
    hashed["name"] = 2;
    hashed[U8CString("x\0y", 3)] = 3; // hashed and compared up to the NUL: x
    EXPECT_EQ(hashed.size(), 3u);
    EXPECT_EQ(hashed.at("Name"), 1);
    EXPECT_EQ(hashed.count("x"), 1u);
    // The hash equals that of a std::string with the same bytes, so values from both sources can
    // be mixed.
    EXPECT_EQ(YVDB::CStringHash()(U8CString("abc")), std::hash<std::string>()("abc"));
}

TEST(U8CStringCollate, EmptyAndNullRules)
{
    const struct
    {
        const char* left;
        const char* right;
        int expected;
    } cases[] = {
        {"", nullptr, 0}, {"a", nullptr, 1}, {"", "", 0}, {"a", "", 1}, {"", "a", -1},
    };
    // Unlike the byte-wise comparison, these cases fix the exact values -1, 0 and 1. A null text
    // ranks as an empty one in both collations.
    for (const auto& c : cases) {
        EXPECT_EQ(U8CString(c.left).Collate(c.right), c.expected) << c.left;
        EXPECT_EQ(U8CString(c.left).CollateNoCase(c.right), c.expected) << c.left;
    }
}

TEST(U8CStringCollate, EqualityAndCaseInsensitiveEquality)
{
    EXPECT_EQ(U8CString("Table").Collate("Table"), 0);
    EXPECT_NE(U8CString("Table").Collate("TABLE"), 0);
    EXPECT_EQ(U8CString("Table").CollateNoCase("TABLE"), 0);
    EXPECT_EQ(U8CString("table").CollateNoCase("tAbLe"), 0);
    // Checked in both directions, since a comparison that stopped at the end of the shorter text
    // would call the two equal.
    EXPECT_NE(U8CString("table").CollateNoCase("tables"), 0);
    EXPECT_NE(U8CString("tables").CollateNoCase("table"), 0);
    EXPECT_EQ(U8CString("caf\xC3\xA9").Collate("caf\xC3\xA9"), 0);
    // Texts that are not UTF-8 still compare without failing.
    EXPECT_EQ(U8CString("\xFF\xFE").Collate("\xFF\xFE"), 0);
    EXPECT_NE(U8CString("\xFF"
                        "a")
                  .CollateNoCase("\xFF"
                                 "b"),
              0);
}

// The first pair has six code points on one side and seven on the other, so unequal lengths must
// not be taken as a sign of unequal texts.
TEST(U8CStringCollate, UnicodeCaseFolding)
{
    // Case folding beyond ASCII: sharp s matches "SS", and A umlaut its
    // lower case.
    EXPECT_EQ(U8CString("stra\xC3\x9F"
                        "e")
                  .CollateNoCase("STRASSE"),
              0);
    EXPECT_EQ(U8CString("\xC3\x84rger").CollateNoCase("\xC3\xA4RGER"), 0);
}

TEST(U8CStringFormat, ReplacesOrAppends)
{
    U8CString s("old");
    // The last field is rounded to 3.1 and padded with zeros to a width of five, giving 003.1.
    s.FormatImpl("%s-%d-%05.1f", "x", 42, 3.14159);
    EXPECT_EQ(bytesOf(s), "x-42-003.1");
    s.AppendFormat("/%lld/%s", static_cast<long long>(-1), kEuro);
    EXPECT_EQ(bytesOf(s), std::string("x-42-003.1/-1/") + kEuro);
    // Ten characters from the first call, four from /-1/ and one euro sign make 15, although the
    // text has 17 bytes.
    EXPECT_EQ(s.GetLength(), 15);
}

TEST(U8CStringFormat, EmptyResultsAndTrailingNuls)
{
    U8CString s("keep");
    s.AppendFormat("%s", "");
    EXPECT_EQ(bytesOf(s), "keep");
    s.FormatImpl("%s", "");
    EXPECT_EQ(bytesOf(s), "");
    s = "abc";
    s.FormatImpl("%c", 0); // the NUL the formatter wrote is removed
    EXPECT_EQ(bytesOf(s), "");
    // Three bytes are formatted, x and two NULs, and the whole run of trailing NULs is cut, not
    // just one.
    s.FormatImpl("x%c%c", 0, 0);
    EXPECT_EQ(bytesOf(s), "x");
}

TEST(U8CStringFormat, NullFormatGivesAnEmptyText)
{
    // A null format counts as an empty result: appending it changes nothing, while formatting with
    // it replaces abc by an empty text.
    U8CString s("abc");
    s.AppendFormat(nullptr);
    EXPECT_EQ(bytesOf(s), "abc");
    s.FormatImpl(nullptr);
    EXPECT_EQ(bytesOf(s), "");
}

TEST(U8CStringFormat, ArgumentFromTheStringItself)
{
    U8CString s("abc");
    // The argument points into the text being replaced, so the result must be complete before the
    // old buffer is touched. The append below has the same need, as growing the buffer could move
    // the argument.
    s.FormatImpl("[%s]", s.c_str());
    EXPECT_EQ(bytesOf(s), "[abc]");
    s.AppendFormat("%s", s.c_str());
    EXPECT_EQ(bytesOf(s), "[abc][abc]");
}

TEST(U8CStringFormat, EncodingFailureRaisesALengthError)
{
    // The euro sign has no encoding in the C locale, so converting the wide argument fails. The
    // locale is set for the whole process and is not restored here.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    U8CString s("keep");
    const wchar_t notEncodable[] = {0x20AC, 0};
    EXPECT_THROW(s.FormatImpl("%ls", notEncodable), std::length_error);
    // The failure must leave the old text untouched, so nothing may be cleared before formatting
    // has succeeded.
    EXPECT_EQ(bytesOf(s), "keep");
}

TEST(U8CStringBuffer, GetBufferReservesFourBytesPerCodePoint)
{
    U8CString s("hello");
    // Two code points at four bytes each give 8. The five bytes of hello stay and three NULs fill
    // the rest.
    char* p = s.GetBuffer(2);
    EXPECT_EQ(s.GetByteLength(), 8u);
    EXPECT_EQ(bytesOf(s), std::string("hello\0\0\0", 8));
    EXPECT_EQ(p, s.c_str());
    U8CString kept(s);
    // With -1 the text ends at the first NUL, which drops the three padding bytes.
    s.ReleaseBuffer(-1);
    EXPECT_EQ(bytesOf(s), "hello");
    s.GetBuffer(2);
    // A count of 2 is in code points and cuts hello after he.
    s.ReleaseBuffer(2);
    EXPECT_EQ(bytesOf(s), "he");
}

TEST(U8CStringBuffer, ReleaseRules)
{
    const struct
    {
        const char* name;
        std::string before;
        // A negative value means up to the first NUL; otherwise it is a number of code points,
        // limited by the first NUL and the end of the text. For a, euro sign, b a release of 2
        // keeps 1 + 3 = 4 bytes.
        int release;
        std::string after;
    } cases[] = {
        {"to the first NUL", std::string("ab\0cd", 5), -1, "ab"},
        {"empty stays empty", "", -1, ""},
        {"zero empties", "abc", 0, ""},
        {"count of code points", std::string("a") + kEuro + "b", 2, std::string("a") + kEuro},
        {"count beyond the NUL", std::string("ab\0cd", 5), 4, "ab"},
        {"count beyond the text", "ab", 9, "ab"},
    };
    for (const auto& c : cases) {
        U8CString s(c.before.data(), c.before.size());
        s.GetBuffer();
        s.ReleaseBuffer(c.release);
        EXPECT_EQ(bytesOf(s), c.after) << c.name;
    }
}

TEST(U8CStringBuffer, FillFromALengthFirstGetter)
{
    const char* source = "caf\xC3\xA9";
    U8CString s;
    char* p = s.GetBuffer(4);
    // Room for four code points is 16 bytes, and the 17th is the terminator's place, which
    // snprintf counts in its size. The source needs five bytes and a NUL, and that NUL is what the
    // release below looks for.
    std::snprintf(p, 17, "%s", source);
    s.ReleaseBuffer(-1);
    EXPECT_EQ(bytesOf(s), source);
    EXPECT_EQ(s.GetLength(), 4);
}

TEST(U8CStringBuffer, ByteFormsAndBadSizes)
{
    U8CString s("abc");
    // The byte forms take sizes as they are, without the factor of four. The buffer grows from 3
    // to 5 bytes, and releasing 4 keeps the d written at index 3.
    char* p = s.GetBufferBytes(5);
    p[3] = 'd';
    p[4] = '\0';
    s.ReleaseBufferBytes(4);
    EXPECT_EQ(bytesOf(s), "abcd");
    // Releasing more bytes than the text has extends it: 4 become 6, with NULs in the new places.
    s.ReleaseBufferBytes(6);
    EXPECT_EQ(bytesOf(s), std::string("abcd\0\0", 6));
    s.ReleaseBufferBytes(0);
    EXPECT_EQ(bytesOf(s), "");
    s.GetBuffer(0);
    EXPECT_EQ(bytesOf(s), "");
    EXPECT_THROW(s.GetBuffer(-1), std::length_error);
    // Even an empty string hands out a buffer that can be read up to its terminator.
    EXPECT_EQ(*U8CString().GetBuffer(), '\0');
}

TEST(U8CStringOutput, StreamWritesTheText)
{
    std::ostringstream out;
    out << U8CString(std::string("a") + kEuro) << '|' << U8CString();
    EXPECT_EQ(out.str(), std::string("a") + kEuro + "|");
}

} // namespace

namespace {

TEST(U8CStringAccess, RandomAccessAgreesWithAModelWhateverTheHint)
{
    // Long texts of valid and broken sequences, read in random order so the
    // walks start from the hint, from byte 0 and from the end, both ways.
    const std::vector<std::string> fragments = {"a",    "\xC3\xA9", "\xE2\x82\xAC",       "\xF0\x9F\x98\x80", "\x80",
                                                "\xE2", "\xFF",     std::string(1, '\0'), "bcdefghijklmnop"};
    // The fixed seed makes each run produce the same texts and probes, so a reported round and
    // index can be reproduced.
    std::mt19937 random(1234);
    for (int round = 0; round < 20; ++round) {
        std::string bytes;
        const int count = 1 + static_cast<int>(random() % 400);
        for (int i = 0; i < count; ++i)
            bytes += fragments[random() % fragments.size()];
        // The model lists the byte offset of each code point and, as a last entry, the end of the
        // text, hence the length of size minus one. Counting fragments would not do, because
        // neighbours can merge: E2 followed by 80 and 80 is one valid sequence.
        const std::vector<size_t> starts = modelStarts(bytes);
        const int length = static_cast<int>(starts.size()) - 1;

        U8CString s(bytes);
        if (round % 2)
            s.GetLength(); // half the rounds with a known length
        for (int probe = 0; probe < 300; ++probe) {
            // Yields 0 to length + 1. The length itself is the valid end position, and length + 1
            // is the one index that must throw.
            const int index = static_cast<int>(random() % static_cast<unsigned>(length + 2));
            if (index > length) {
                EXPECT_THROW(s.GetUTF8At(index), std::out_of_range);
                continue;
            }
            const auto at = s.GetUTF8At(index);
            // Comparing addresses checks the byte offset itself; comparing characters could pass
            // on a wrong position that holds the same fragment.
            ASSERT_EQ(at.second, s.c_str() + starts[index]) << "round " << round << " index " << index;
        }
        for (int i = 0; i <= length; ++i)
            ASSERT_EQ(s.GetUTF8At(i).second, s.c_str() + starts[i]) << i;
        for (int i = length; i >= 0; --i)
            ASSERT_EQ(s.GetUTF8At(i).second, s.c_str() + starts[i]) << i;
        EXPECT_EQ(s.GetLength(), length);
        // A fresh string has neither hint nor cached length, so this count starts from nothing,
        // unlike the one above.
        EXPECT_EQ(U8CString(bytes).GetLength(), length);
    }
}

} // namespace
