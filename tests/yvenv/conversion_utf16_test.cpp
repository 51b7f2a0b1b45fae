// UTF-16 and UTF-32 conversions: the byte-buffer converters of
// Yve::Encoding::UTF8 and the resumable YVDB converters, on good and bad input.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "YVEEncodingUTF8.h"
#include "YVETextConversions.h"

using Yve::Encoding::UTF8;

namespace {

using Bytes = std::vector<unsigned char>;

const std::string kFFFD = "\xEF\xBF\xBD";

std::string Str(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

// Runs a UTF-8 producing byte-buffer converter over an input held in a heap
// block of exactly its size, into an output of exactly outSize bytes.
template <typename Converter> std::string RunEncoding(Converter convert, const Bytes& input, std::size_t outSize)
{
    std::unique_ptr<unsigned char[]> in(new unsigned char[input.size() + 1]);
    if (!input.empty())
        std::memcpy(in.get(), input.data(), input.size());
    std::unique_ptr<char[]> out(new char[outSize + 1]);
    const UTF8::Result r = convert(in.get(), input.size(), out.get(), outSize);
    EXPECT_TRUE(r.success);
    EXPECT_LE(r.written, outSize);
    return std::string(out.get(), r.written);
}

struct Resumable
{
    long result;
    long outlen;
    long inlen;
    Bytes out;
};

Resumable RunResumable(long (*convert)(unsigned char*, long*, const unsigned char*, long*), const Bytes& input,
                       long room)
{
    std::unique_ptr<unsigned char[]> in(new unsigned char[input.size() + 1]);
    if (!input.empty())
        std::memcpy(in.get(), input.data(), input.size());
    std::unique_ptr<unsigned char[]> out(new unsigned char[room + 1]);
    Resumable r;
    r.outlen = room;
    r.inlen = static_cast<long>(input.size());
    r.result = convert(out.get(), &r.outlen, in.get(), &r.inlen);
    if (r.result >= 0)
        r.out.assign(out.get(), out.get() + r.outlen);
    return r;
}

} // namespace

TEST(EncodingUTF8, Utf16ToUtf8)
{
    struct Case
    {
        Bytes le;
        std::string utf8;
    } cases[] = {
        {{0x41, 0x00}, "A"},
        {{0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {{0xAC, 0x20, 0xE9, 0x00}, "\xE2\x82\xAC\xC3\xA9"},
        {{}, ""},
        // Unpaired surrogates become U+FFFD and the text goes on.
        {{0x3D, 0xD8, 0x41, 0x00}, kFFFD + "A"},
        {{0x3D, 0xD8}, kFFFD},
        {{0x00, 0xDE, 0x42, 0x00}, kFFFD + "B"},
        {{0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}, kFFFD + "\xF0\x9F\x98\x80"},
        {{0x41, 0x00, 0x42}, "A" + kFFFD}, // a cut last unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunEncoding(UTF8::UTF16LEToUTF8, c.le, 64), c.utf8);
        Bytes be = c.le;
        for (std::size_t i = 0; i + 1 < be.size(); i += 2)
            std::swap(be[i], be[i + 1]);
        EXPECT_EQ(RunEncoding(UTF8::UTF16BEToUTF8, be, 64), c.utf8);
    }
    // A character is written only when it fits.
    EXPECT_EQ(RunEncoding(UTF8::UTF16LEToUTF8, {0x41, 0x00, 0xAC, 0x20}, 3), "A");
    EXPECT_EQ(RunEncoding(UTF8::UTF16LEToUTF8, {0x3D, 0xD8, 0x00, 0xDE}, 3), "");
    EXPECT_EQ(RunEncoding(UTF8::UTF16LEToUTF8, {0x41, 0x00}, 0), "");
}

TEST(EncodingUTF8, Utf32ToUtf8)
{
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0x00, 0x00, 0x20, 0xAC}, 16), "\xE2\x82\xAC");
    EXPECT_EQ(RunEncoding(UTF8::UTF32LEToUTF8, {0xAC, 0x20, 0x00, 0x00, 0x00, 0xF6, 0x01, 0x00}, 16),
              "\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0x00, 0x11, 0x00, 0x00}, 16), kFFFD); // above U+10FFFF
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0x00, 0x00, 0xD8, 0x00}, 16), kFFFD); // surrogate
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0xFF, 0xFF, 0xFF, 0xFF}, 16), kFFFD);
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0x00, 0x00, 0x20}, 16), kFFFD); // cut unit
    EXPECT_EQ(RunEncoding(UTF8::UTF32BEToUTF8, {0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x20, 0xAC}, 3), "A");
}

TEST(EncodingUTF8, CodePointEncoding)
{
    char out[8];
    EXPECT_EQ(UTF8::cp2UTF8(0x20AC, out) - out, 3);
    EXPECT_EQ(std::string(out, 3), "\xE2\x82\xAC");
    EXPECT_EQ(UTF8::cp2UTF8(0x10FFFF, out) - out, 4);
    EXPECT_EQ(UTF8::cp2UTF8(0x110000, out) - out, 3); // U+FFFD
    EXPECT_EQ(UTF8::cp2UTF8('a', out) - out, 1);
}

TEST(ResumableUtf16, LittleEndianReader)
{
    // Ten ASCII units with ten bytes of room: stops once fewer than six bytes remain.
    Bytes ascii;
    for (int i = 0; i < 10; ++i)
        ascii.insert(ascii.end(), {static_cast<unsigned char>('a' + i), 0});
    Resumable r = RunResumable(YVDB::UTF16LEToUTF8, ascii, 10);
    EXPECT_EQ(r.result, 5);
    EXPECT_EQ(r.outlen, 5);
    EXPECT_EQ(r.inlen, 10);
    EXPECT_EQ(Str(r.out), "abcde");

    // Ends in a high surrogate: left for the next call.
    r = RunResumable(YVDB::UTF16LEToUTF8, {0x41, 0x00, 0x42, 0x00, 0x3D, 0xD8}, 64);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.inlen, 4);

    // Resuming with the rest completes the pair.
    r = RunResumable(YVDB::UTF16LEToUTF8, {0x3D, 0xD8, 0x00, 0xDE}, 64);
    EXPECT_EQ(Str(r.out), "\xF0\x9F\x98\x80");
    EXPECT_EQ(r.inlen, 4);

    // Unpaired surrogates: replaced, the following unit kept.
    r = RunResumable(YVDB::UTF16LEToUTF8, {0x3D, 0xD8, 0x41, 0x00}, 64);
    EXPECT_EQ(Str(r.out), kFFFD + "A");
    EXPECT_EQ(r.inlen, 4);
    r = RunResumable(YVDB::UTF16LEToUTF8, {0x00, 0xDC}, 64);
    EXPECT_EQ(Str(r.out), kFFFD);

    // An odd length loses its last byte, which is never consumed.
    r = RunResumable(YVDB::UTF16LEToUTF8, {0x41, 0, 0x42, 0, 0x43, 0, 0x44}, 64);
    EXPECT_EQ(Str(r.out), "ABC");
    EXPECT_EQ(r.inlen, 6);
}

TEST(ResumableUtf16, BigEndianReader)
{
    // No six-byte margin: converts while each character fits.
    Resumable r = RunResumable(YVDB::UTF16BEToUTF8, {0, 0x41, 0, 0x42, 0x20, 0xAC}, 4);
    EXPECT_EQ(Str(r.out), "AB");
    EXPECT_EQ(r.inlen, 4);
    r = RunResumable(YVDB::UTF16BEToUTF8, {0, 0x41, 0, 0x42, 0xD8, 0x3D}, 64);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.inlen, 4);
    r = RunResumable(YVDB::UTF16BEToUTF8, {0xD8, 0x3D, 0, 0x41}, 64);
    EXPECT_EQ(Str(r.out), kFFFD + "A");
}

TEST(ResumableUtf16, Utf8ToUtf16)
{
    struct Case
    {
        Bytes utf8;
        Bytes utf16;
        long consumed;
    } cases[] = {
        {{'a', 'b', 'c'}, {'a', 0, 'b', 0, 'c', 0}, 3},
        {{0xF0, 0x9F, 0x98, 0x80}, {0x3D, 0xD8, 0x00, 0xDE}, 4},
        {{0xE2, 0x82, 0xAC}, {0xAC, 0x20}, 3},
        // Ill-formed parts become U+FFFD; the byte after them is not eaten.
        {{0xC3, 0x61}, {0xFD, 0xFF, 0x61, 0}, 2},
        {{0x80}, {0xFD, 0xFF}, 1},
        {{0xC0, 0xAF}, {0xFD, 0xFF, 0xFD, 0xFF}, 2}, // over-long
        {{0xED, 0xA0, 0x80}, {0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}, 3}, // surrogate
        {{0xF4, 0x90, 0x80, 0x80}, {0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}, 4},
        // A sequence cut by the end stays unconsumed for the next call.
        {{'x', 0xE2, 0x82}, {'x', 0}, 1},
    };
    for (const Case& c : cases) {
        const Resumable r = RunResumable(YVDB::UTF8ToUTF16LE, c.utf8, 64);
        EXPECT_EQ(r.out, c.utf16);
        EXPECT_EQ(r.result, static_cast<long>(c.utf16.size()));
        EXPECT_EQ(r.inlen, c.consumed);
    }
    // Three bytes of room hold one unit.
    Resumable r = RunResumable(YVDB::UTF8ToUTF16LE, {'a', 'b'}, 3);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.inlen, 1);
    // A pair needs two units of room.
    r = RunResumable(YVDB::UTF8ToUTF16LE, {0xF0, 0x9F, 0x98, 0x80}, 2);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.inlen, 0);
}

TEST(ResumableUtf16, Arguments)
{
    unsigned char out[8];
    const unsigned char in[2] = {'a', 0};
    long outlen = 8, inlen = 2;
    EXPECT_EQ(YVDB::UTF8ToUTF16LE(nullptr, &outlen, in, &inlen), -1);
    EXPECT_EQ(YVDB::UTF8ToUTF16LE(out, nullptr, in, &inlen), -1);
    EXPECT_EQ(YVDB::UTF8ToUTF16LE(out, &outlen, in, nullptr), -1);
    EXPECT_EQ(YVDB::UTF8ToUTF16LE(out, &outlen, nullptr, &inlen), 0);
    EXPECT_EQ(outlen, 0);
    EXPECT_EQ(inlen, 0);
    outlen = 8;
    inlen = 2;
    EXPECT_EQ(YVDB::UTF16LEToUTF8(nullptr, &outlen, in, &inlen), -1);
    EXPECT_EQ(YVDB::UTF16BEToUTF8(out, &outlen, nullptr, &inlen), -1);
    outlen = -1;
    EXPECT_EQ(YVDB::UTF16LEToUTF8(out, &outlen, in, &inlen), -1);
}

TEST(ResumableUtf16, ChunkedConversionMatchesWholeText)
{
    // Feeding a text in small chunks, resuming at the consumed length, gives
    // the same UTF-16 as one call.
    const std::string text = "Grüße, мир! 你好 \xF0\x9F\x98\x80 \xE2\x82\xAC end";
    std::vector<unsigned char> whole(text.size() * 2 + 8);
    long wl = static_cast<long>(whole.size()), il = static_cast<long>(text.size());
    YVDB::UTF8ToUTF16LE(whole.data(), &wl, reinterpret_cast<const unsigned char*>(text.data()), &il);
    ASSERT_EQ(il, static_cast<long>(text.size()));
    std::vector<unsigned char> chunked;
    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char out[6];
        long ol = sizeof(out);
        long inl = static_cast<long>(std::min<std::size_t>(5, text.size() - pos));
        YVDB::UTF8ToUTF16LE(out, &ol, reinterpret_cast<const unsigned char*>(text.data()) + pos, &inl);
        ASSERT_GT(inl, 0);
        chunked.insert(chunked.end(), out, out + ol);
        pos += static_cast<std::size_t>(inl);
    }
    EXPECT_EQ(chunked, std::vector<unsigned char>(whole.begin(), whole.begin() + wl));
}

TEST(ResumableUtf16, RandomInputStaysInside)
{
    std::mt19937 rng(1606);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> size(0, 24);
    for (int round = 0; round < 5000; ++round) {
        Bytes input(static_cast<std::size_t>(size(rng)));
        for (auto& b : input)
            b = static_cast<unsigned char>(byte(rng));
        const long room = size(rng);
        for (auto convert : {YVDB::UTF16LEToUTF8, YVDB::UTF16BEToUTF8, YVDB::UTF8ToUTF16LE}) {
            const Resumable r = RunResumable(convert, input, room);
            ASSERT_GE(r.result, 0);
            ASSERT_LE(r.outlen, room);
            ASSERT_LE(r.inlen, static_cast<long>(input.size()));
        }
        RunEncoding(UTF8::UTF16LEToUTF8, input, static_cast<std::size_t>(room));
        RunEncoding(UTF8::UTF16BEToUTF8, input, static_cast<std::size_t>(room));
        RunEncoding(UTF8::UTF32LEToUTF8, input, static_cast<std::size_t>(room));
    }
}
