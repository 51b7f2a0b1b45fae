// The byte string YVEstring, YVVsnprintf and the C-string helpers, including
// that every helper writing into a caller's buffer stays inside it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "YVEString.h"
#include "YVEStringHelpers.h"

using Yve::YVEstring;

namespace {

// Packs its arguments into the va_list that YVVsnprintf takes. The result is kept in r so that
// va_end runs before the return.
int Snprintf(char* buffer, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int r = YVVsnprintf(buffer, size, format, args);
    va_end(args);
    return r;
}

// A heap block of exactly n bytes, so ASan reports any write past it.
std::unique_ptr<char[]> Exact(std::size_t n, char fill = '#')
{
    std::unique_ptr<char[]> p(new char[n]);
    std::memset(p.get(), fill, n);
    return p;
}

} // namespace

TEST(ByteString, SnprintfHint)
{
    char small[4];
    // The standard vsnprintf would return 10, the full length. Here a cut text returns the larger
    // hint 20, while the text that fits below returns its length 10. The four bytes hold "012" and
    // the NUL.
    EXPECT_EQ(Snprintf(small, sizeof(small), "%s", "0123456789"), 20);
    EXPECT_STREQ(small, "012");
    char big[16];
    EXPECT_EQ(Snprintf(big, sizeof(big), "%s", "0123456789"), 10);
    EXPECT_STREQ(big, "0123456789");
}

TEST(ByteString, Members)
{
    YVEstring s;
    // The second argument is a least width filled with zeros: 42 in width 5 gets three of them,
    // and width 1 cuts nothing.
    EXPECT_EQ(s.itoa(42, 5), "00042");
    EXPECT_EQ(s.itoa(42, 1), "42");
    // The largest 64-bit value, twenty digits.
    EXPECT_EQ(s.itoa(18446744073709551615ull, 0), "18446744073709551615");
    EXPECT_EQ(YVEstring("xxaxx").Trim('x'), "a");
    // Nothing is left when the whole text consists of the trimmed character.
    EXPECT_EQ(YVEstring("xxxx").Trim('x'), "");
    EXPECT_EQ(YVEstring("xxaxx").TrimLeft('x'), "axx");
    EXPECT_EQ(YVEstring("xxaxx").TrimRight('x'), "xxa");
    // Inserted text is not searched again, or the new letters would match without end: the three
    // a's are doubled once each.
    EXPECT_EQ(YVEstring("banana").Replace("a", "aa"), "baanaanaa");
    // An empty search text matches nothing here, although Contains below finds it in any text.
    EXPECT_EQ(YVEstring("banana").Replace("", "x"), "banana");
    EXPECT_EQ(YVEstring("banana").ReplaceFirst("an", "AN"), "bANana");
    // "an" occurs at 1 and 3, and only the one at 3 changes.
    EXPECT_EQ(YVEstring("banana").ReplaceLast("an", "AN"), "banANa");
    EXPECT_EQ(YVEstring("banana").ReplaceLast("x", "AN"), "banana");
    EXPECT_TRUE(YVEstring("banana").Contains("nan"));
    EXPECT_TRUE(YVEstring("banana").Contains(""));
    EXPECT_FALSE(YVEstring("banana").Contains("nab"));
    EXPECT_TRUE(YVEstring("Hello").EqualNoCase("hELLO"));
    // These are the bytes of é and É: case is folded for ASCII letters only.
    EXPECT_FALSE(YVEstring("\xC3\xA9").EqualNoCase("\xC3\x89"));
    EXPECT_TRUE(YVEstring("").EqualNoCase(""));
    EXPECT_FALSE(YVEstring("").EqualNoCase("a"));
    EXPECT_FALSE(YVEstring("Hello").EqualNoCase("Hell"));
    EXPECT_EQ(YVEstring("-17x").atoi(), -17);
    EXPECT_EQ(YVEstring("abc").ToUpper(), "ABC");
    EXPECT_EQ(YVEstring("ABC").ToLower(), "abc");
    EXPECT_TRUE(YVEstring("abc") == "abc");
    EXPECT_TRUE(YVEstring("abc") != "abd");

    // Copies stop at the first NUL byte.
    YVEstring withNul(std::string("a\0b", 3));
    // Built from a std::string, the text keeps all three bytes, including the NUL.
    EXPECT_EQ(withNul.size(), 3u);
    YVEstring copy(withNul);
    EXPECT_EQ(copy.size(), 1u);
    YVEstring assigned;
    assigned = withNul;
    EXPECT_EQ(assigned.size(), 1u);
    // Assigning a std::string keeps the NUL and what follows, unlike assigning another YVEstring
    // just above.
    assigned = std::string("a\0b", 3);
    EXPECT_EQ(assigned.size(), 3u);
    assigned = 'z';
    EXPECT_EQ(assigned, "z");
    // Assigning a string to itself must not lose the text.
    assigned = assigned;
    EXPECT_EQ(assigned, "z");
}

TEST(ByteString, Format)
{
    YVEstring s("old");
    // The old content is replaced, not extended.
    EXPECT_EQ(s.Format("%d-%s", 7, "seven"), "7-seven");
    const char* emptyFormat = "";
    EXPECT_EQ(s.Format(emptyFormat), "");
    // With the two brackets the result has 5002 characters, so it must not be cut to some smaller
    // working buffer.
    const std::string longArg(5000, 'q');
    EXPECT_EQ(s.Format("<%s>", longArg.c_str()), "<" + longArg + ">");
    EXPECT_EQ(s.Format("%c", 'x'), "x");
}

TEST(CStringHelpers, RemoveXmlHeader)
{
    // The line break after the declaration goes with it, be it "\n" or, as below, "\r\n".
    EXPECT_EQ(remove_xml_header("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\nroot"), "root");
    EXPECT_EQ(remove_xml_header("<?xml version=\"1.0\"?>\r\n<a/>"), "<a/>");
    // Without a version right after "<?xml " the text does not count as a header and stays.
    EXPECT_EQ(remove_xml_header("<?xml encoding=\"UTF-8\"?>root"), "<?xml encoding=\"UTF-8\"?>root");
    // Headers are removed wherever they stand, not just at the start.
    EXPECT_EQ(remove_xml_header("a<?xml version=\"1.0\" ?>b<?xml version=\"1.1\"?>c"), "abc");
}

TEST(CStringHelpers, StrReplace)
{
    char text[32] = "aab";
    // The search runs again over its own result: "aab" becomes "ab", which holds a new match and
    // becomes "b".
    EXPECT_EQ(str_replace(text, "ab", "b"), text);
    EXPECT_STREQ(text, "b");

    char grow[32] = "a-b-c";
    EXPECT_EQ(str_replace(grow, "-", "--"), grow); // replacement holds the find text: once each
    EXPECT_STREQ(grow, "a--b--c");

    char emptyFind[8] = "abc";
    // An empty find text changes nothing, and the text is still returned.
    EXPECT_EQ(str_replace(emptyFind, "", "x"), emptyFind);
    EXPECT_STREQ(emptyFind, "abc");

    EXPECT_EQ(str_replace(nullptr, 10, "a", "b"), nullptr);

    // A result that does not fit fails and leaves the text as it was.
    auto exact = Exact(6);
    // Five characters and the NUL fill the block. With "::" for each dot the result would need 8
    // bytes.
    std::strcpy(exact.get(), "a.b.c");
    EXPECT_EQ(str_replace(exact.get(), 6, ".", "::"), nullptr);
    EXPECT_STREQ(exact.get(), "a.b.c");
    EXPECT_EQ(str_replace(exact.get(), 6, ".", ""), exact.get());
    EXPECT_STREQ(exact.get(), "abc");

    // A growing rewrite that keeps creating matches is stopped by the size.
    char same[64] = "ab";
    // Replacing a text by itself must come to an end.
    EXPECT_EQ(str_replace(same, "ab", "ab"), same);
    EXPECT_STREQ(same, "ab");
    char creeping[64] = "ab";
    EXPECT_EQ(str_replace(creeping, "ab", "bab"), creeping); // contains find: applied once
    EXPECT_STREQ(creeping, "bab");
}

TEST(CStringHelpers, InPlaceHelpers)
{
    // An array and not a pointer to a literal, because the helper writes into the text.
    char a[] = "a.b.c";
    EXPECT_STREQ(str_replace_char(a, '.', '/'), "a/b/c");
    EXPECT_EQ(str_replace_char(nullptr, 'a', 'b'), nullptr);

    std::setlocale(LC_ALL, "en_US.UTF-8");
    char t1[] = "abc \t\n";
    EXPECT_STREQ(str_rtrim(t1), "abc");
    // With nothing but blanks the trim has to stop at the start of the text.
    char t2[] = "   ";
    EXPECT_STREQ(str_rtrim(t2), "");
    char t3[] = "";
    EXPECT_STREQ(str_rtrim(t3), "");
    // The locale belongs to the process, so it is set to "C" again for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(CStringHelpers, WordsAndCharacters)
{
    // Commas and blanks separate words, and case does not count. "bet" below fails because only
    // whole words match.
    EXPECT_TRUE(isWordInString("alpha,beta gamma", "BETA"));
    EXPECT_FALSE(isWordInString("alpha,beta gamma", "bet"));
    // A search text that holds a separator never equals a single word.
    EXPECT_FALSE(isWordInString("alpha,beta gamma", "alpha beta"));
    EXPECT_TRUE(isWordInString("alpha,beta gamma", "gamma"));
    EXPECT_FALSE(isWordInString("", "a"));
    EXPECT_FALSE(isWordInString(nullptr, "a"));
    const std::string longText = std::string(400, 'x') + " needle";
    EXPECT_TRUE(isWordInString(longText.c_str(), "NEEDLE")); // beyond 255 bytes: no overrun

    EXPECT_EQ(getchar_from_str("0x41"), 'A');
    EXPECT_EQ(getchar_from_str("0X7e"), '~');
    // A prefix without digits gives byte 0, not the character '0'.
    EXPECT_EQ(getchar_from_str("0x"), 0);
    EXPECT_EQ(getchar_from_str("0xzz"), 0);
    EXPECT_EQ(getchar_from_str("q"), 'q');
    EXPECT_EQ(getchar_from_str(nullptr), 0);
}

TEST(CStringHelpers, EscapeDecoding)
{
    // "0x" needs two hex digits, so "0x4" stays as it is, and so do an unknown escape and a lone
    // backslash at the end.
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\\nb", "a\nb"},
        {"0x41z", "Az"},
        {"x\\", "x\\"},
        {"\\\\\\r\\t", "\\\r\t"},
        {"\\q", "\\q"},
        {"0x4", "0x4"},
        {"0x41"
         "0xzz",
         "AA"}, // no digit: the last scanned value
    };
    for (const Case& c : cases) {
        char out[32];
        EXPECT_STREQ(getstr_from_str(c.in, out), c.out) << c.in;
    }
    char zero[4] = "zzz";
    getstr_from_str("0xzz", zero); // no digit before any scan: byte 0
    EXPECT_EQ(zero[0], '\0');
    // Cut to the buffer.
    auto exact = Exact(4);
    // Three characters and the NUL fill the four bytes.
    EXPECT_STREQ(getstr_from_str("abcdef", exact.get(), 4), "abc");
    char untouched[4] = "zzz";
    EXPECT_EQ(getstr_from_str(nullptr, untouched), untouched);
    EXPECT_STREQ(untouched, "zzz");
    // Size 0 forbids even the NUL, so the buffer keeps its text.
    EXPECT_EQ(getstr_from_str("abc", untouched, 0), untouched);
    EXPECT_STREQ(untouched, "zzz");
}

TEST(CStringHelpers, SymbolDoubling)
{
    char out[16];
    // Starts at a value no call returns, so a length that was never set is noticed.
    int length = -1;
    EXPECT_STREQ(str_dup_symb("it's", out, '\'', length), "it''s");
    // The length counts the doubled quote but not the NUL.
    EXPECT_EQ(length, 5);
    EXPECT_STREQ(str_dup_symb("", out, '\'', length), "");
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(str_dup_symb(nullptr, out, '\'', length), "");

    // Never ends between the two quotes of a doubled one.
    auto exact = Exact(4);
    // After "ab" the doubled quote and the NUL would need three bytes where two are left, so the
    // text ends before the pair.
    EXPECT_STREQ(str_dup_symb("ab'c", exact.get(), 4, '\'', length), "ab");
    EXPECT_EQ(length, 2);

    const char bin[] = {'a', '\'', '\0', 'b'};
    char binOut[16];
    std::size_t binLength = 99;
    // The input is measured by its count of 4, so the NUL in the middle is data. Four bytes become
    // five through the doubled quote.
    str_dup_symb_bin(bin, binOut, '\'', 4, binLength);
    EXPECT_EQ(binLength, 5u);
    EXPECT_EQ(std::string(binOut, binLength), std::string("a''\0b", 5));
    auto binExact = Exact(2);
    // 'a' leaves one byte, too few for the pair. No NUL is added, so the length is the only mark
    // of the end.
    str_dup_symb_bin(bin, binExact.get(), 2, '\'', 4, binLength);
    EXPECT_EQ(binLength, 1u);
    str_dup_symb_bin(nullptr, binOut, '\'', 4, binLength);
    EXPECT_EQ(binLength, 0u);
}

TEST(CStringHelpers, HexAndQuotes)
{
    EXPECT_TRUE(isHexStr("09afAF", 6));
    EXPECT_FALSE(isHexStr("0g", 2));
    EXPECT_TRUE(isHexStr("", 0));
    // With length 0 no character is looked at, so even "zz" passes.
    EXPECT_TRUE(isHexStr("zz", 0));

    const unsigned char bytes[] = {0x00, 0xAF};
    // Exactly two digits for each of the two bytes: the call must not write a NUL behind them.
    char hex[4] = {'.', '.', '.', '.'};
    ConvertToHexStr(bytes, hex, 2);
    EXPECT_EQ(std::string(hex, 4), "00AF");
    auto exact = Exact(3);
    // Each byte needs two digits, so the third place stays unused and keeps its '#'.
    ConvertToHexStr(bytes, exact.get(), 3, 2); // room for one byte only
    EXPECT_EQ(std::string(exact.get(), 3), "00#");

    std::vector<unsigned char> quoted;
    AddQuota({}, quoted);
    EXPECT_EQ(quoted, (std::vector<unsigned char>{'"', '"'}));
    // The earlier content is replaced, and a quote inside the data is not doubled.
    AddQuota({'a', '"'}, quoted);
    EXPECT_EQ(quoted, (std::vector<unsigned char>{'"', 'a', '"', '"'}));

    std::vector<unsigned char> out;
    StringToHex("0aFF", out);
    EXPECT_EQ(out, (std::vector<unsigned char>{0x0A, 0xFF}));
    out.clear();
    StringToHex("", out);
    EXPECT_TRUE(out.empty());
    // An odd number of digits throws only after the last digit has been stored, so the output
    // holds 0x01 afterwards.
    EXPECT_THROW(StringToHex("1", out), std::out_of_range);
    EXPECT_EQ(out, (std::vector<unsigned char>{0x01}));
    out.clear();
    // A pair that is not hex gives a zero byte and no error, and reading goes on with the next
    // pair.
    StringToHex("zz10", out);
    EXPECT_EQ(out, (std::vector<unsigned char>{0x00, 0x10}));
}

TEST(CStringHelpers, LookAlikeLetters)
{
    // Four Cyrillic letters of two bytes each that look like c, a, C and A. Each becomes one Latin
    // byte, so the text shrinks from eight bytes to four.
    std::string word = "\xD1\x81\xD0\xB0\xD0\xA1\xD0\x90";
    ReplaceRussSym(word);
    EXPECT_EQ(word, "caCA");
    std::string other = "\xD0\x91\xD0\xB0"; // Б stays
    ReplaceRussSym(other);
    EXPECT_EQ(other, "\xD0\x91"
                     "a");
    // Ends in the first byte of a two-byte letter. It must stay, and the missing second byte must
    // not be read past the end.
    std::string cut = "x\xD0";
    ReplaceRussSym(cut);
    EXPECT_EQ(cut, "x\xD0");
}
