// Character data lookups: categories, attributes, simple case mappings,
// case folding, canonical ordering, classification and collation.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "YVEUnicodeChar.h"

#include <utf8cpp/utf8.h>

using namespace Yve;

namespace {

// Owns a buffer returned by the utf8_ functions and releases it when the scope ends, so a failed
// assertion that leaves the test early does not leak it.
struct HeapText
{
    explicit HeapText(char* p)
        : ptr(p)
    {
    }
    // Also runs for a null pointer: the random test keeps the null result of utf8_normalize in
    // this type, so utf8_buffer_free has to accept one.
    ~HeapText() { utf8_buffer_free(ptr); }
    // Copying is deleted because two owners would free the same buffer twice.
    HeapText(const HeapText&) = delete;
    HeapText& operator=(const HeapText&) = delete;
    // Turns null into visible text, which keeps a missing result apart from an empty one. Building
    // a std::string from a null pointer would be undefined.
    std::string str() const { return ptr ? std::string(ptr) : std::string("<null>"); }
    char* ptr;
};

// The length -1 makes the fold read up to the terminator, so a text with an inner NUL would be cut
// there. The temporary owner lives until str() has made its copy.
std::string Fold(const std::string& s)
{
    return HeapText(utf8_casefold(s.c_str(), -1)).str();
}

// Fixture for the tests whose answers may depend on the C locale, which is a setting of the whole
// process.
class Utf8Locale : public ::testing::Test
{
protected:
    // Needs en_US.UTF-8 to be installed. A fatal failure here makes GoogleTest skip the test body,
    // so no result is judged under the wrong locale.
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    // Puts back the locale a C program starts with, so that tests running later in this process do
    // not inherit the change.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

} // namespace

TEST(UnicodeCharData, GeneralCategories)
{
    // The rows pin the character data to Unicode 13.0: code points added in 14.0 must be
    // unassigned, so newer tables would require changing them. Several pairs straddle the end of a
    // range, such as 0x9FFC and 0x9FFD. Values above 0x10FFFF must come back as unassigned instead
    // of indexing past the tables.
    struct Case
    {
        std::uint32_t cp;
        int type;
    } cases[] = {
        {'A', UNICODE_UPPERCASE_LETTER},     {'a', UNICODE_LOWERCASE_LETTER},
        {0x1FAE0, UNICODE_UNASSIGNED}, // added in 14.0
        {0x2A6DD, UNICODE_OTHER_LETTER}, // last of CJK extension B in 13.0
        {0x2A6DE, UNICODE_UNASSIGNED}, // added in 14.0
        {0xE0001, UNICODE_FORMAT},           {0x10FFFD, UNICODE_PRIVATE_USE},
        {0x110000, UNICODE_UNASSIGNED},      {0xFFFFFFFF, UNICODE_UNASSIGNED},
        {0x40000, UNICODE_UNASSIGNED}, // between the two table parts
        {0x0000, UNICODE_CONTROL},           {0x0020, UNICODE_SPACE_SEPARATOR},
        {0x00A0, UNICODE_SPACE_SEPARATOR},   {0x0301, UNICODE_NON_SPACING_MARK},
        {0x0903, UNICODE_SPACING_MARK},      {0x20DD, UNICODE_ENCLOSING_MARK},
        {0x0661, UNICODE_DECIMAL_NUMBER},    {0x2160, UNICODE_LETTER_NUMBER},
        {0x00B2, UNICODE_OTHER_NUMBER},      {0x005F, UNICODE_CONNECT_PUNCTUATION},
        {0x2014, UNICODE_DASH_PUNCTUATION},  {0x0029, UNICODE_CLOSE_PUNCTUATION},
        {0x00BB, UNICODE_FINAL_PUNCTUATION}, {0x00AB, UNICODE_INITIAL_PUNCTUATION},
        {0x0021, UNICODE_OTHER_PUNCTUATION}, {0x0028, UNICODE_OPEN_PUNCTUATION},
        {0x20AC, UNICODE_CURRENCY_SYMBOL},   {0x005E, UNICODE_MODIFIER_SYMBOL},
        {0x002B, UNICODE_MATH_SYMBOL},       {0x1F600, UNICODE_OTHER_SYMBOL},
        {0x2028, UNICODE_LINE_SEPARATOR},    {0x2029, UNICODE_PARAGRAPH_SEPARATOR},
        {0x02B0, UNICODE_MODIFIER_LETTER},   {0x01C5, UNICODE_TITLECASE_LETTER},
        {0xD800, UNICODE_SURROGATE},         {0xDFFF, UNICODE_SURROGATE},
        {0xE000, UNICODE_PRIVATE_USE},       {0xFDD0, UNICODE_UNASSIGNED},
        {0xAC00, UNICODE_OTHER_LETTER},      {0xD7A3, UNICODE_OTHER_LETTER},
        {0x4E00, UNICODE_OTHER_LETTER},      {0x9FFC, UNICODE_OTHER_LETTER},
        {0x9FFD, UNICODE_UNASSIGNED}, // 14.0
        {0x30000, UNICODE_OTHER_LETTER},     {0x3134A, UNICODE_OTHER_LETTER},
        {0x3134B, UNICODE_UNASSIGNED},       {0x10570, UNICODE_UNASSIGNED}, // Vithkuqi, 14.0
        {0x1FAD6, UNICODE_OTHER_SYMBOL},     {0x1FAD7, UNICODE_UNASSIGNED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeToType(c.cp), c.type) << std::hex << "U+" << c.cp;
}

TEST(UnicodeCharData, AttributesAndCombiningClasses)
{
    // The meaning of an attribute depends on the category. For a decimal digit it is the numeric
    // value, in whatever script; for a cased letter it is the counterpart, so 'A' gives 0x61 and
    // 'a' gives 0x41. Zero means that there is nothing to report.
    EXPECT_EQ(UnicodeToAttribute('5'), 5u); // the digit five
    EXPECT_EQ(UnicodeToAttribute(5), 0u); // a control character
    EXPECT_EQ(UnicodeToAttribute(0x0661), 1u);
    EXPECT_EQ(UnicodeToAttribute('A'), 0x61u);
    EXPECT_EQ(UnicodeToAttribute('a'), 0x41u);
    EXPECT_EQ(UnicodeToAttribute('7'), 7u);
    EXPECT_EQ(UnicodeToAttribute(0x1D7D9), 1u); // mathematical double-struck one
    EXPECT_EQ(UnicodeToAttribute(0x0138), 0u); // kra has no upper case
    // Values from 0x1000000 up lie above the last code point, 0x10FFFF, so they cannot be mistaken
    // for a plain case counterpart.
    EXPECT_GE(UnicodeToAttribute(0x00DF), 0x1000000u); // special casing
    EXPECT_EQ(UnicodeToAttribute(0x110000), 0u);

    // Class 0 marks a starter, which canonical ordering does not move. It is also the answer for a
    // value outside Unicode.
    EXPECT_EQ(UnicodeCombiningClass('a'), 0);
    EXPECT_EQ(UnicodeCombiningClass(0x0301), 230);
    EXPECT_EQ(UnicodeCombiningClass(0x0316), 220);
    EXPECT_EQ(UnicodeCombiningClass(0x05B0), 10);
    EXPECT_EQ(UnicodeCombiningClass(0x094D), 9);
    EXPECT_EQ(UnicodeCombiningClass(0x1D165), 216);
    EXPECT_EQ(UnicodeCombiningClass(0x1E94A), 7);
    EXPECT_EQ(UnicodeCombiningClass(0xE0100), 0);
    EXPECT_EQ(UnicodeCombiningClass(0x110000), 0);
}

TEST(UnicodeCharData, SimpleCaseMappingEdgeCases)
{
    // A simple mapping returns one code point, so the sharp s, whose full upper case is SS, stays
    // as it is. The reverse is not symmetric: U+1E9E lowers to the sharp s below.
    EXPECT_EQ(UnicodeToUpper(0x00DF), 0x00DFu);
    EXPECT_EQ(UnicodeToUpper(0x01C5), 0x01C4u);
    // Dotless i and, on the next line, long s map up to ASCII letters whose lower case is a
    // different letter, so going up and down again does not restore them.
    EXPECT_EQ(UnicodeToUpper(0x0131), static_cast<std::uint32_t>('I'));
    EXPECT_EQ(UnicodeToUpper(0x017F), static_cast<std::uint32_t>('S'));
    EXPECT_EQ(UnicodeToLower(0x01C5), 0x01C6u);
    EXPECT_EQ(UnicodeToLower(0x0130), static_cast<std::uint32_t>('i'));
    EXPECT_EQ(UnicodeToLower(0x1E9E), 0x00DFu);
    EXPECT_EQ(UnicodeToUpper(0x0149), 0x0149u); // only a full mapping
    EXPECT_EQ(UnicodeToUpper(0x1F80), 0x1F88u); // simple upper of a special-cased letter
    EXPECT_EQ(UnicodeToUpper(0x00FF), 0x0178u);
    EXPECT_EQ(UnicodeToUpper(0x03C2), 0x03A3u);
    // The pair differs in encoded size, two bytes against three, so changing case can change the
    // byte length of a text.
    EXPECT_EQ(UnicodeToLower(0x023A), 0x2C65u);
    EXPECT_EQ(UnicodeToUpper(0x2C65), 0x023Au);
    EXPECT_EQ(UnicodeToUpper(0x0345), 0x0345u); // a mark: not mapped by category
    EXPECT_EQ(UnicodeToLower(0x2160), 0x2160u); // a letter number: not mapped
    EXPECT_EQ(UnicodeToLower(0x24B6), 0x24B6u); // a symbol: not mapped
    EXPECT_EQ(UnicodeToUpper(0x1F88), 0x1F88u);
    EXPECT_EQ(UnicodeToLower(0x1F88), 0x1F80u);
    // Values outside Unicode are returned unchanged, so callers need no range check of their own.
    EXPECT_EQ(UnicodeToUpper(0x110000), 0x110000u);
    EXPECT_EQ(UnicodeToLower(0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(UnicodeToUpper('5'), static_cast<std::uint32_t>('5'));
}

// Blocks whose upper- and lower-case letters correspond one to one, across
// scripts: {first upper, first lower, count, step}. A step of 2 walks the
// alternating upper/lower pairs of a block.
TEST(UnicodeCharData, CaseMappingAcrossScripts)
{
    struct Block
    {
        const char* name;
        std::uint32_t upper;
        std::uint32_t lower;
        // Number of pairs, not of code points. With step 2 the third pair of Latin Extended-A (1)
        // is 0x104 and 0x105. The runs stop where the pattern breaks: Latin-1 (1) ends after 23
        // pairs because 0xD7 is the multiplication sign, and Greek (1) after 17 because 0x3A2 is
        // unassigned.
        int count;
        int step;
    } blocks[] = {
        {"Basic Latin", 0x41, 0x61, 26, 1},
        {"Latin-1 (1)", 0xC0, 0xE0, 23, 1},
        {"Latin-1 (2)", 0xD8, 0xF8, 7, 1},
        {"Latin Extended-A (1)", 0x100, 0x101, 24, 2},
        {"Latin Extended-A (2)", 0x132, 0x133, 3, 2},
        {"Latin Extended-A (3)", 0x139, 0x13A, 8, 2},
        {"Latin Extended-A (4)", 0x14A, 0x14B, 23, 2},
        {"Latin Extended Additional (1)", 0x1E00, 0x1E01, 75, 2},
        {"Latin Extended Additional (2)", 0x1EA0, 0x1EA1, 48, 2},
        {"Greek (1)", 0x391, 0x3B1, 17, 1},
        {"Greek (2)", 0x3A3, 0x3C3, 7, 1},
        {"Greek Extended", 0x1F08, 0x1F00, 8, 1},
        {"Cyrillic (1)", 0x410, 0x430, 32, 1},
        {"Cyrillic (2)", 0x400, 0x450, 16, 1},
        {"Cyrillic (3)", 0x460, 0x461, 17, 2},
        {"Cyrillic (4)", 0x48A, 0x48B, 27, 2},
        {"Armenian", 0x531, 0x561, 38, 1},
        {"Georgian Mtavruli", 0x1C90, 0x10D0, 43, 1},
        {"Georgian Asomtavruli", 0x10A0, 0x2D00, 38, 1},
        {"Cherokee (1)", 0x13A0, 0xAB70, 80, 1},
        {"Cherokee (2)", 0x13F0, 0x13F8, 6, 1},
        {"Glagolitic", 0x2C00, 0x2C30, 47, 1},
        {"Coptic", 0x2C80, 0x2C81, 50, 2},
        {"Fullwidth Latin", 0xFF21, 0xFF41, 26, 1},
        {"Deseret", 0x10400, 0x10428, 40, 1},
        {"Osage", 0x104B0, 0x104D8, 36, 1},
        {"Old Hungarian", 0x10C80, 0x10CC0, 51, 1},
        {"Warang Citi", 0x118A0, 0x118C0, 32, 1},
        {"Medefaidrin", 0x16E40, 0x16E60, 32, 1},
        {"Adlam", 0x1E900, 0x1E922, 34, 1},
    };
    int checked = 0;
    for (const Block& b : blocks) {
        for (int i = 0; i < b.count; ++i) {
            const std::uint32_t up = b.upper + static_cast<std::uint32_t>(i * b.step);
            const std::uint32_t low = b.lower + static_cast<std::uint32_t>(i * b.step);
            // The categories are checked along with the mappings because the mappings depend on
            // them, as the unmapped marks, numbers and symbols of the previous test show.
            EXPECT_EQ(UnicodeToType(up), UNICODE_UPPERCASE_LETTER) << b.name << std::hex << " U+" << up;
            EXPECT_EQ(UnicodeToType(low), UNICODE_LOWERCASE_LETTER) << b.name << std::hex << " U+" << low;
            EXPECT_EQ(UnicodeToLower(up), low) << b.name << std::hex << " U+" << up;
            EXPECT_EQ(UnicodeToUpper(low), up) << b.name << std::hex << " U+" << low;
            // Mapping a letter to the case it already has must leave it alone.
            EXPECT_EQ(UnicodeToUpper(up), up) << b.name;
            EXPECT_EQ(UnicodeToLower(low), low) << b.name;
            ++checked;
        }
    }
    // The counts in the table add up to 914. This guards against blocks being dropped or the loops
    // running empty, which would otherwise pass unnoticed.
    EXPECT_GT(checked, 900);
    // The Glagolitic letters added in 14.0 are not letters here.
    EXPECT_EQ(UnicodeToLower(0x2C2F), 0x2C2Fu);
    // Both values are the first ones past the Glagolitic row: 47 added to 0x2C00 and to 0x2C30.
    EXPECT_EQ(UnicodeToUpper(0x2C5F), 0x2C5Fu);
}

TEST(UnicodeCharData, TitleCaseLetters)
{
    // The digraphs have three separate forms, so title case maps to a different code point in both
    // directions. The Greek letters have no single upper-case code point, and UnicodeToUpper
    // returns them unchanged.
    struct Case
    {
        std::uint32_t title, upper, lower;
    } cases[] = {
        {0x01C5, 0x01C4, 0x01C6}, {0x01C8, 0x01C7, 0x01C9}, {0x01CB, 0x01CA, 0x01CC},
        {0x01F2, 0x01F1, 0x01F3}, {0x1F8F, 0x1F8F, 0x1F87}, {0x1FFC, 0x1FFC, 0x1FF3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToType(c.title), UNICODE_TITLECASE_LETTER);
        EXPECT_EQ(UnicodeToUpper(c.title), c.upper) << std::hex << c.title;
        EXPECT_EQ(UnicodeToLower(c.title), c.lower) << std::hex << c.title;
    }
    // A sweep over the whole code space. The exact total catches a title-case letter that is
    // missing or invented anywhere, which the six samples above could not show.
    int titles = 0;
    for (std::uint32_t cp = 0; cp < 0x110000; ++cp)
        titles += UnicodeToType(cp) == UNICODE_TITLECASE_LETTER;
    EXPECT_EQ(titles, 31);
}

TEST(UnicodeCharData, CaseFolding)
{
    // Folding is the full form, so one code point can become several: U+0130 gives i and a
    // combining dot, and the ff ligature two letters. It also reaches numerals and symbols that
    // UnicodeToLower leaves alone, such as the Roman numeral one and the circled A. Final sigma
    // folds to the ordinary one, so the two compare equal.
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"Straße", "strasse"},
        {"\xC4\xB0", "i\xCC\x87"}, // U+0130
        {"\xE1\xBA\x9E", "ss"}, // U+1E9E
        {"\xC2\xB5", "\xCE\xBC"}, // U+00B5 -> U+03BC
        {"ΣΑΣ ς", "σασ σ"},
        {"\xE2\x85\xA0", "\xE2\x85\xB0"}, // Roman numeral one (Nl)
        {"\xE2\x92\xB6", "\xE2\x93\x90"}, // circled A (So)
        {"\xEF\xAC\x80", "ff"}, // U+FB00
        {"\xE1\x8E\xA0", "\xE1\x8E\xA0"}, // Cherokee folds to upper case
        {"\xEA\xAD\xB0", "\xE1\x8E\xA0"},
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // Deseret
        {"ǅ", "ǆ"},
        {"", ""},
        {"ABC xyz 123", "abc xyz 123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fold(c.in), c.out) << c.in;
    EXPECT_EQ(utf8_casefold(nullptr, -1), nullptr);
    // The length counts bytes, and the text after it is ignored.
    EXPECT_EQ(HeapText(utf8_casefold("ABCDEF", 3)).str(), "abc");
    EXPECT_EQ(HeapText(utf8_casefold("AB\0CD", 5)).str(), "ab"); // stops at NUL
}

TEST(UnicodeCharData, CaseFoldingOfIllFormedTextStaysInside)
{
    // EF BF BD is U+FFFD, the replacement character. A sequence that begins correctly but is cut
    // short gives one of them, as E2 82 does. Over-long forms, surrogates and values above
    // 0x10FFFF give one per byte, so ED A0 80 yields three. Some literals are split so that a
    // following letter is not read as part of the hex escape.
    struct Case
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"A\x80"
         "B",
         "a\xEF\xBF\xBD"
         "b"},
        {"A\xE2\x82", "a\xEF\xBF\xBD"}, // cut by the end
        {"\xE2\x82"
         "A",
         "\xEF\xBF\xBD"
         "a"}, // the A is not eaten
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // over-long slash
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fold(c.in), c.out);
    // A byte count that cuts a sequence: nothing beyond it is read.
    std::unique_ptr<char[]> exact(new char[2]{'\xE2', '\x82'});
    // The count has to be given here: the block has no terminator, so a length of -1 would read
    // beyond it.
    EXPECT_EQ(HeapText(utf8_casefold(exact.get(), 2)).str(), "\xEF\xBF\xBD");
}

TEST(UnicodeCharData, CanonicalOrdering)
{
    // The acute accent has class 230 and the grave accent below has 220. The lower class goes
    // first, so the two swap.
    std::uint32_t s1[] = {'a', 0x0301, 0x0316};
    g_unicode_canonical_ordering(s1, 3);
    EXPECT_EQ(s1[1], 0x0316u);
    EXPECT_EQ(s1[2], 0x0301u);

    // Stable among equal classes; starters never move.
    std::uint32_t s2[] = {0x0301, 'b', 0x0308, 0x0316, 0x0301, 0x0317, 'c', 0x05B0, 0x05B1};
    g_unicode_canonical_ordering(s2, 9);
    const std::uint32_t expected[] = {0x0301, 'b', 0x0316, 0x0317, 0x0308, 0x0301, 'c', 0x05B0, 0x05B1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s2[i], expected[i]) << i;

    // A length of zero must not touch the array, so null is accepted with it. A single mark has
    // nothing to be compared with.
    g_unicode_canonical_ordering(nullptr, 0);
    std::uint32_t one[] = {0x0301};
    g_unicode_canonical_ordering(one, 1);
    EXPECT_EQ(one[0], 0x0301u);
}

TEST_F(Utf8Locale, Classification)
{
    // The narrow tests know ASCII only, so the no-break and ideographic spaces are not spaces
    // here, nor is a Cyrillic letter alphanumeric below.
    EXPECT_TRUE(UChar::isspace(' '));
    EXPECT_TRUE(UChar::isspace('\t'));
    EXPECT_TRUE(UChar::isspace('\r'));
    EXPECT_FALSE(UChar::isspace(0xA0));
    EXPECT_FALSE(UChar::isspace(0x3000));

    // The wide test takes in the Unicode spaces except the three no-break ones, which must not be
    // treated as places to split.
    EXPECT_FALSE(UChar::iswspace(0xA0));
    EXPECT_FALSE(UChar::iswspace(0x2007));
    EXPECT_FALSE(UChar::iswspace(0x202F));
    EXPECT_TRUE(UChar::iswspace(0x3000));
    EXPECT_TRUE(UChar::iswspace(0x2000));
    EXPECT_TRUE(UChar::iswspace(0x200A));
    EXPECT_TRUE(UChar::iswspace(0x1680));
    EXPECT_TRUE(UChar::iswspace(0x180E));
    EXPECT_TRUE(UChar::iswspace(' '));
    EXPECT_FALSE(UChar::iswspace('x'));

    EXPECT_TRUE(UChar::isalnum('z'));
    EXPECT_TRUE(UChar::isalnum('0'));
    EXPECT_FALSE(UChar::isalnum('-'));
    EXPECT_FALSE(UChar::isalnum(0x0410));

    EXPECT_TRUE(UChar::iswalnum(0x0410));
    EXPECT_TRUE(UChar::iswalnum(0x4E00));
    EXPECT_FALSE(UChar::iswalnum(0x10400)); // above the BMP: false by rule
    EXPECT_FALSE(UChar::iswalnum(0x2014));

    // Letters beyond ASCII and ASCII digits both count here, while the em dash does not.
    EXPECT_TRUE(UChar::iswalnum_l(0x00E9));
    EXPECT_TRUE(UChar::iswalnum_l('7'));
    EXPECT_FALSE(UChar::iswalnum_l(0x2014));

    EXPECT_TRUE(UChar::iswalpha(0x03B1));
    EXPECT_FALSE(UChar::iswalpha('1'));
    EXPECT_TRUE(UChar::iswdigit('1'));
    EXPECT_FALSE(UChar::iswdigit('a'));
}

TEST_F(Utf8Locale, Collation)
{
    // Null on either side gives 0, the same answer as equality, so a caller who needs to tell them
    // apart has to test for null first.
    EXPECT_EQ(utf8_collate(nullptr, "a"), 0);
    EXPECT_EQ(utf8_collate("a", nullptr), 0);
    EXPECT_EQ(utf8_collate("same", "same"), 0);
    // Only the sign is checked, since the size of a collation result carries no meaning.
    EXPECT_LT(utf8_collate("apple", "banana"), 0);
    EXPECT_GT(utf8_collate("banana", "apple"), 0);
    // Compatibility forms compare equal after NFKC.
    EXPECT_EQ(utf8_collate("\xEF\xAC\x81", "fi"), 0);
    // A letter with a combining accent equals its precomposed form, although the bytes differ.
    EXPECT_EQ(utf8_collate("e\xCC\x81", "\xC3\xA9"), 0);
    // Byte counts limit both sides.
    EXPECT_EQ(utf8_collate("abcX", 3, "abcY", 3), 0);
    // Text that cannot be normalised still gets an answer.
    EXPECT_EQ(utf8_collate("a\x80", "a\x80"), 0);
    // The byte that prevents normalisation still takes part in the comparison and is not silently
    // dropped.
    EXPECT_NE(utf8_collate("a\x80", "a"), 0);
}

TEST(UnicodeCharData, RandomBytesNeverLeaveTheText)
{
    // Whatever the bytes, the answers are well-formed text that keeps its own
    // rules: folding and normalising twice changes nothing, the narrow and
    // wide normal forms agree, and a text collates equal to itself.
    std::mt19937 rng(1302);
    // A NUL would end the text early, as the folding test shows, so the calls would no longer
    // cover all n bytes. The type is int because the standard does not allow char for this
    // distribution.
    std::uniform_int_distribution<int> byte(1, 255); // no NUL
    std::uniform_int_distribution<int> size(0, 40);
    // The text of the round before, used as the other side of the ordering check. It is empty in
    // the first round, which covers comparison with nothing.
    std::string previous;
    for (int round = 0; round < 3000; ++round) {
        const int n = size(rng);
        // Exactly n bytes on the heap, no terminator: ASan catches any read past them.
        std::unique_ptr<char[]> text(new char[n ? n : 1]);
        for (int i = 0; i < n; ++i)
            text[i] = static_cast<char>(byte(rng));
        const std::string input(text.get(), n);
        SCOPED_TRACE(testing::PrintToString(input));

        const HeapText foldedText(utf8_casefold(text.get(), n));
        // Ill-formed input is replaced and not refused, so folding must return a buffer whatever
        // the bytes. Fatal, because the text is read next.
        ASSERT_NE(foldedText.ptr, nullptr);
        const std::string folded = foldedText.str();
        EXPECT_TRUE(utf8::is_valid(folded.begin(), folded.end()));
        EXPECT_EQ(Fold(folded), folded);

        for (int mode = 0; mode < 4; ++mode) {
            // Relies on the enumerators of NormalizeMode having the values 0 to 3.
            const auto normalizeMode = static_cast<NormalizeMode>(mode);
            SCOPED_TRACE(mode);
            // The wide result is released with delete[] by this pointer, whereas the narrow one
            // goes through utf8_buffer_free. The two kinds of owner must not be exchanged.
            const std::unique_ptr<std::uint32_t[]> wide(utf8_normalize_wc(text.get(), n, normalizeMode));
            ASSERT_NE(wide, nullptr);
            std::u32string wideText;
            // The wide text ends at its first zero. The input has no NUL, so a zero inside the
            // text cannot end the loop early.
            for (int i = 0; wide[i] != 0; ++i)
                wideText.push_back(wide[i]);
            const HeapText narrow(utf8_normalize(text.get(), n, normalizeMode));
            // Only a byte that starts no sequence has no normal form.
            const bool unreadable = wideText.find(char32_t(0xFFFFFFFF)) != std::u32string::npos;
            // Tested in both directions: the narrow form must fail exactly when the wide form
            // carries the 0xFFFFFFFF mark. A failure on other input, or a success despite the
            // mark, is an error.
            EXPECT_EQ(narrow.ptr == nullptr, unreadable);
            if (!narrow.ptr)
                continue;
            const std::string normal = narrow.str();
            // Fatal because the checked utf8to32 on the next line throws on ill-formed input,
            // which would end the test with an exception instead of a clear message.
            ASSERT_TRUE(utf8::is_valid(normal.begin(), normal.end()));
            EXPECT_EQ(utf8::utf8to32(normal), wideText);
            const HeapText again(utf8_normalize(normal.c_str(), -1, normalizeMode));
            EXPECT_EQ(again.str(), normal);
        }

        EXPECT_EQ(utf8_collate(text.get(), n, text.get(), n), 0);
        // Both orders of the same pair, to check that swapping the sides reverses the answer.
        const int forward = utf8_collate(text.get(), n, previous.data(), std::ptrdiff_t(previous.size()));
        const int backward = utf8_collate(previous.data(), std::ptrdiff_t(previous.size()), text.get(), n);
        EXPECT_EQ((forward < 0), (backward > 0));
        // Together with the line above this settles the remaining case too: if forward is
        // positive, backward can be neither positive nor zero.
        EXPECT_EQ(forward == 0, backward == 0);
        // Stored last, because the comparison above still needs the text of the round before.
        previous = input;
    }
}
