// The SQLWCHAR bridge of the ODBC layer and the string-producing conversions
// (FromUTF16/32, wide text, the system encoding).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "YVEEncodingUTF8.h"
#include "YVESqlWchar.h"
#include "YVEUnicodeString.h"
#include "YVEWideText.h"

using Yve::U8CString;

namespace {

// Kept as a std::string so that "a" + kFFFD + "b" concatenates; two bare literals could not be
// added.
const std::string kFFFD = "\xEF\xBF\xBD";

// SQLWCHAR text in a heap block of exactly its size.
std::unique_ptr<unsigned short[]> Units(const std::vector<unsigned short>& units)
{
    // An empty list still gets one unit, left unset, so the pointer stays usable. No terminator is
    // added: a converter has to stop by the length it is given, and a read past the last unit
    // leaves the block, where a memory checker can see it.
    std::unique_ptr<unsigned short[]> p(new unsigned short[units.size() ? units.size() : 1]);
    for (std::size_t i = 0; i < units.size(); ++i)
        p[i] = units[i];
    return p;
}

// The length goes over in bytes, not units, hence the doubling: {'a', 0x00E9, 0x20AC} passes 6.
std::string FromSqlWchar(const std::vector<unsigned short>& units)
{
    auto text = Units(units);
    return U8CString(Yve::SqlWcharToUTF8String(text.get(), static_cast<long>(2 * units.size()))).bytes();
}

// Copies the converted text into a vector and frees the converter's buffer. The reported unit
// count is the size of the buffer rather than of the text (13 for "abc"), so copying ends at the
// first zero unit and the count is only the outer bound. When nothing is allocated, out stays null
// and the vector is empty.
std::vector<unsigned short> ToSqlWchar(const std::string& utf8, long* result = nullptr)
{
    unsigned short* out = nullptr;
    long units = 0;
    const long r = Yve::UTF8StringToSqlWchar(utf8.data(), static_cast<long>(utf8.size()), &out, &units);
    // The caller owns the buffer and releases it with delete[]; a null pointer is fine here.
    const std::unique_ptr<unsigned short[]> owned(out);
    if (result)
        *result = r;
    std::vector<unsigned short> v;
    for (long i = 0; out && i < units && out[i]; ++i)
        v.push_back(out[i]);
    return v;
}

} // namespace

TEST(SqlWcharBridge, ToUtf8String)
{
    EXPECT_EQ(FromSqlWchar({'a', 0x00E9, 0x20AC}), "a\xC3\xA9\xE2\x82\xAC");
    // A surrogate pair joins into one code point: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four
    // bytes in UTF-8.
    EXPECT_EQ(FromSqlWchar({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
    EXPECT_EQ(FromSqlWchar({'a', 'b', 0, 'c'}), "ab"); // ends at the first NUL character
    // One unpaired surrogate does not empty the text.
    EXPECT_EQ(FromSqlWchar({'a', 0xD83D, 'b'}), "a" + kFFFD + "b");
    // The two other unpaired cases: a low surrogate with no high one before it, and a high one at
    // the very end.
    EXPECT_EQ(FromSqlWchar({'a', 0xDE00}), "a" + kFFFD);
    EXPECT_EQ(FromSqlWchar({'a', 0xD83D}), "a" + kFFFD);
    EXPECT_EQ(FromSqlWchar({}), "");
    auto one = Units({'x'});
    EXPECT_TRUE(Yve::SqlWcharToUTF8String(one.get(), 0).IsEmpty());
    EXPECT_TRUE(Yve::SqlWcharToUTF8String(one.get(), -4).IsEmpty());
    EXPECT_TRUE(Yve::SqlWcharToUTF8String(nullptr, 8).IsEmpty());
    // An odd byte length: the half unit becomes U+FFFD.
    auto two = Units({'x', 'y'});
    // Three bytes cover 'x' and only the first half of 'y', so 'y' itself must not appear.
    EXPECT_EQ(Yve::SqlWcharToUTF8String(two.get(), 3).bytes(), "x" + kFFFD);
}

TEST(SqlWcharBridge, ToUtf8Buffer)
{
    auto text = Units({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'});
    std::unique_ptr<unsigned char[]> out(new unsigned char[10]);
    // Here the input length counts units, not bytes. A character is written only while six bytes
    // of room remain: before 'e' there are 10 - 4 = 6, before 'f' only 5, so conversion stops
    // after five.
    EXPECT_EQ(Yve::SqlWcharToUTF8Char(text.get(), 10, out.get(), 10), 5); // six-byte margin
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.get()), 5), "abcde");
    auto bad = Units({0xD800, 'x'});
    std::unique_ptr<unsigned char[]> big(new unsigned char[16]);
    // Three bytes for the replaced surrogate plus one for 'x'.
    EXPECT_EQ(Yve::SqlWcharToUTF8Char(bad.get(), 2, big.get(), 16), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(big.get()), 4), kFFFD + "x");
    // Zero length is a valid empty conversion and gives 0; a null pointer on either side gives -1.
    EXPECT_EQ(Yve::SqlWcharToUTF8Char(text.get(), 0, big.get(), 16), 0);
    EXPECT_EQ(Yve::SqlWcharToUTF8Char(nullptr, 3, big.get(), 16), -1);
    EXPECT_EQ(Yve::SqlWcharToUTF8Char(text.get(), 3, nullptr, 16), -1);
}

TEST(SqlWcharBridge, FromUtf8)
{
    unsigned short* out = nullptr;
    long units = 0;
    // The result is the size of the UTF-16 text in bytes, without the terminator: 3 units * 2 = 6.
    EXPECT_EQ(Yve::UTF8StringToSqlWchar("abc", 3, &out, &units), 6);
    const std::unique_ptr<unsigned short[]> owned(out);
    ASSERT_NE(out, nullptr);
    // Room is reserved at four units per code point plus a terminator, 4 * 3 + 1 = 13, and what
    // the text leaves over must be zero.
    EXPECT_EQ(units, 13);
    EXPECT_EQ(out[0], 'a');
    EXPECT_EQ(out[2], 'c');
    for (long i = 3; i < units; ++i)
        EXPECT_EQ(out[i], 0) << i;

    // Nothing to convert: nothing allocated, values untouched.
    unsigned short sentinel = 7;
    // Overwriting out loses nothing, as owned already holds the first block. The sentinel is a
    // local variable, so an unchanged pointer here must not be freed.
    out = &sentinel;
    units = 99;
    EXPECT_EQ(Yve::UTF8StringToSqlWchar("abc", 0, &out, &units), 0);
    EXPECT_EQ(out, &sentinel);
    EXPECT_EQ(units, 99);
    EXPECT_EQ(Yve::UTF8StringToSqlWchar(U8CString(), &out, &units), 0);
    EXPECT_EQ(out, &sentinel);
    EXPECT_EQ(Yve::UTF8StringToSqlWchar(nullptr, 3, &out, &units), -1);

    long result = 0;
    EXPECT_EQ(ToSqlWchar("\xF0\x9F\x98\x80", &result), (std::vector<unsigned short>{0xD83D, 0xDE00}));
    EXPECT_EQ(result, 4);
    // Bad bytes inside a text do not cut it short.
    EXPECT_EQ(ToSqlWchar("SELECT '\xE9t\xE9' FROM t", &result),
              (std::vector<unsigned short>{'S', 'E', 'L', 'E', 'C', 'T', ' ', '\'', 0xFFFD, 't', 0xFFFD, '\'', ' ', 'F',
                                           'R', 'O', 'M', ' ', 't'}));
    // E2 82 is the start of a valid sequence cut by the end, so both bytes together become one
    // U+FFFD.
    EXPECT_EQ(ToSqlWchar("ab\xE2\x82"), (std::vector<unsigned short>{'a', 'b', 0xFFFD}));
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(ToSqlWchar("\xC3"
                         "a"),
              (std::vector<unsigned short>{0xFFFD, 'a'}));
}

TEST(SqlWcharBridge, FromU8CString)
{
    unsigned short* out = nullptr;
    long units = 0;
    EXPECT_EQ(Yve::UTF8StringToSqlWchar(U8CString("h\xC3\xA9"), &out, &units), 4);
    std::unique_ptr<unsigned short[]> owned(out);
    EXPECT_EQ(units, 9); // 4 per code point + 1
    EXPECT_EQ(out[0], 'h');
    EXPECT_EQ(out[1], 0xE9);
    EXPECT_EQ(out[2], 0);
    // Bytes that the lead-byte table counts as one long code point still fit.
    const U8CString odd("\xFC\x80\x80\x80\x80\x80");
    // Counted as one code point, these bytes would get 4 + 1 = 5 units, yet six replacements and
    // the terminator need 7.
    EXPECT_EQ(Yve::UTF8StringToSqlWchar(odd, &out, &units), 12);
    // Frees the first buffer and takes over the second.
    owned.reset(out);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[i], 0xFFFD);
    EXPECT_EQ(out[6], 0);
}

TEST(SqlWcharBridge, RoundTripAcrossScripts)
{
    const std::string texts[] = {
        "plain",
        "Grüße aus Köln",
        "Ωμέγα",
        "Съешь же ещё",
        "天地玄黄",
        "다람쥐",
        "\xF0\x9F\x98\x80 \xF0\x90\x90\x80",
        "مرحبا",
        "नमस्ते",
        std::string(5000, 'x') + "€",
    };
    for (const std::string& t : texts) {
        unsigned short* out = nullptr;
        long units = 0;
        const long bytes = Yve::UTF8StringToSqlWchar(U8CString(t.c_str()), &out, &units);
        const std::unique_ptr<unsigned short[]> owned(out);
        ASSERT_GT(bytes, 0);
        // The byte count returned by one direction is the length the other expects, so it is
        // passed on undivided.
        EXPECT_EQ(Yve::SqlWcharToUTF8String(out, bytes).bytes(), t);
    }
}

TEST(SqlWcharBridge, RandomInputStaysInside)
{
    // The fixed seed makes the generator repeat the same sequence on each run, so a failure can be
    // reproduced.
    std::mt19937 rng(1080);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::uniform_int_distribution<int> size(1, 20);
    for (int round = 0; round < 3000; ++round) {
        const int n = size(rng);
        std::unique_ptr<char[]> utf8(new char[n]);
        for (int i = 0; i < n; ++i)
            utf8[i] = static_cast<char>(byte(rng));
        unsigned short* out = nullptr;
        long units = 0;
        const long r = Yve::UTF8StringToSqlWchar(utf8.get(), n, &out, &units);
        const std::unique_ptr<unsigned short[]> owned(out);
        ASSERT_GE(r, 0);
        // Asserted, not just expected, because the next line reads the terminator at this index.
        ASSERT_LT(r / 2, units);
        EXPECT_EQ(out[r / 2], 0);

        std::vector<unsigned short> w(static_cast<std::size_t>(n));
        for (auto& u : w)
            u = static_cast<unsigned short>(unit(rng));
        // The text is not checked; the call is there to run over arbitrary units in an exactly
        // sized block.
        FromSqlWchar(w);
        std::unique_ptr<unsigned char[]> small(new unsigned char[static_cast<std::size_t>(n)]);
        auto text = Units(w);
        EXPECT_LE(Yve::SqlWcharToUTF8Char(text.get(), n, small.get(), n), n);
    }
}

TEST(StringConversions, FromUtf16AndUtf32)
{
    using Yve::Encoding::UTF8;
    const unsigned char a[] = {0x41, 0x00};
    EXPECT_EQ(UTF8::FromUTF16LE(a, 2).bytes(), "A");
    const unsigned char smiley[] = {0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(UTF8::FromUTF16LE(smiley, 4).bytes(), "\xF0\x9F\x98\x80");
    const unsigned char broken[] = {0x3D, 0xD8, 0x41, 0x00};
    EXPECT_EQ(UTF8::FromUTF16LE(broken, 4).bytes(), kFFFD + "A");
    // A length of 2 cuts the pair after its high surrogate.
    EXPECT_EQ(UTF8::FromUTF16LE(smiley, 2).bytes(), kFFFD);
    const unsigned char smileyBE[] = {0xD8, 0x3D};
    EXPECT_EQ(UTF8::FromUTF16BE(smileyBE, 2).bytes(), kFFFD);
    EXPECT_EQ(UTF8::FromUTF16LE(a, 1).bytes(), kFFFD); // half a unit
    EXPECT_TRUE(UTF8::FromUTF16LE(a, 0).IsEmpty());
    const unsigned char euro[] = {0x00, 0x00, 0x20, 0xAC};
    EXPECT_EQ(UTF8::FromUTF32BE(euro, 4).bytes(), "\xE2\x82\xAC");
    EXPECT_EQ(UTF8::FromUTF32BE(euro, 3).bytes(), kFFFD);
    const unsigned char euroLE[] = {0xAC, 0x20, 0x00, 0x00};
    EXPECT_EQ(UTF8::FromUTF32LE(euroLE, 4).bytes(), "\xE2\x82\xAC");
    const char sys[] = {'a', '\0', 'b'};
    // The explicit length carries the text past the zero byte.
    EXPECT_EQ(UTF8::FromSystem(sys, 3).GetByteLength(), 3u);
}

TEST(StringConversions, WideText)
{
    EXPECT_EQ(Yve::UTF8ToWide(U8CString("\xF0\x9F\x98\x80")), L"\U0001F600");
    // After E0 a second byte must be at least A0, so 80 cannot continue it and each byte is
    // replaced by itself. F0 9F 98 below is a valid beginning and gives a single U+FFFD.
    EXPECT_EQ(U8CString("\xE0\x80"
                        "A")
                  .toWide(),
              L"\xFFFD\xFFFD"
              L"A");
    EXPECT_EQ(U8CString("\xED\xA0\x80").toWide(), L"\xFFFD\xFFFD\xFFFD");
    EXPECT_EQ(U8CString("\xF0\x9F\x98").toWide(), L"\xFFFD");
    EXPECT_EQ(U8CString().toWide(), L"");
    // 0x110000 needs a wchar_t of more than 16 bits.
    const wchar_t bad[] = {0xD800, 0x110000};
    EXPECT_EQ(Yve::WideToUTF8(std::wstring_view(bad, 2)).bytes(), kFFFD + kFFFD);
    EXPECT_EQ(Yve::WideToUTF8(std::wstring_view(L"a\0b", 3)).GetByteLength(), 3u);
    // Conversion to the system encoding ends at the first NUL, unlike WideToUTF8 above, which
    // keeps all three characters.
    EXPECT_EQ(Yve::UTF8ToSystem(U8CString("a\0b", 3)).GetByteLength(), 1u);
}
