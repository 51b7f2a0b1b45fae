// The strict decoder of Utf8Codec: what it takes as a well-formed sequence is
// what the identifier check and the XML escaping of the core library accept.
#include "YVEUTF8.h"
#include "YVEUtf8Codec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Yve::Utf8Codec::DecodeStatus;

// Decodes bytes from a heap copy of exactly their length, so ASan sees a read
// past the end.
Yve::Utf8Codec::Decoded decode(const std::string& bytes)
{
    // Callers pass at least one byte. The end pointer is one past the copy, so a sequence cut
    // short has to be recognised from that pointer alone.
    auto* copy = static_cast<unsigned char*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    const Yve::Utf8Codec::Decoded decoded = Yve::Utf8Codec::DecodeNext(copy, copy + bytes.size());
    std::free(copy);
    return decoded;
}

// Gives the reference encoding that the decoder is compared with. Four bytes hold the longest
// UTF-8 sequence; the buffer gets no terminator, so the returned length sets the string's size.
std::string encoded(uint32_t codepoint)
{
    char buffer[4];
    return std::string(buffer, Yve::utf8_from_codepoint(codepoint, buffer));
}

// The range up to U+10FFFF without the surrogates D800 to DFFF, which UTF-8 may not encode.
bool isScalarValue(uint32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// The rows fix how failures are told apart. NoSequence is for a byte outside the lead patterns,
// such as 80 or F8; C0, C1 and F5 to F7 look like leads but are IllFormed. Truncated means the
// input ended while everything so far still fitted.
TEST(Utf8CodecDecodeNext, TellsWellFormedSequencesFromTrickyBytes)
{
    struct Row
    {
        const char* what;
        // A std::string rather than a C string, so that the rows holding a NUL can give their
        // length explicitly and keep it.
        std::string bytes;
        DecodeStatus status;
        // On failure this counts the bytes that fitted before the offending one, and is at least
        // 1. E2 82 C3 gives 2, because 82 may follow E2; ED A0 80 gives 1, because A0 after ED
        // would already be a surrogate.
        size_t length; // bytes consumed
        uint32_t value; // checked for Ok only
    };
    const Row rows[] = {
        {"ASCII", "A", DecodeStatus::Ok, 1, 0x41},
        {"NUL", std::string(1, '\0'), DecodeStatus::Ok, 1, 0},
        {"smallest two-byte", "\xC2\x80", DecodeStatus::Ok, 2, 0x80},
        {"largest two-byte", "\xDF\xBF", DecodeStatus::Ok, 2, 0x7FF},
        {"smallest three-byte", "\xE0\xA0\x80", DecodeStatus::Ok, 3, 0x800},
        {"last before the surrogates", "\xED\x9F\xBF", DecodeStatus::Ok, 3, 0xD7FF},
        {"first after the surrogates", "\xEE\x80\x80", DecodeStatus::Ok, 3, 0xE000},
        {"U+FFFE, a noncharacter but well-formed", "\xEF\xBF\xBE", DecodeStatus::Ok, 3, 0xFFFE},
        {"U+FFFF, a noncharacter but well-formed", "\xEF\xBF\xBF", DecodeStatus::Ok, 3, 0xFFFF},
        {"smallest four-byte", "\xF0\x90\x80\x80", DecodeStatus::Ok, 4, 0x10000},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", DecodeStatus::Ok, 4, 0x10FFFF},
        {"only the first sequence is read", "\xC3\xA9\xC3\xA9", DecodeStatus::Ok, 2, 0xE9},
        {"over-long NUL", "\xC0\x80", DecodeStatus::IllFormed, 1, 0},
        {"over-long two-byte C1", "\xC1\xBF", DecodeStatus::IllFormed, 1, 0},
        {"over-long three-byte", "\xE0\x9F\xBF", DecodeStatus::IllFormed, 1, 0},
        {"over-long three-byte zero", "\xE0\x80\x80", DecodeStatus::IllFormed, 1, 0},
        {"over-long four-byte", "\xF0\x8F\xBF\xBF", DecodeStatus::IllFormed, 1, 0},
        {"first high surrogate", "\xED\xA0\x80", DecodeStatus::IllFormed, 1, 0},
        {"last low surrogate", "\xED\xBF\xBF", DecodeStatus::IllFormed, 1, 0},
        {"above U+10FFFF after F4", "\xF4\x90\x80\x80", DecodeStatus::IllFormed, 1, 0},
        {"lead F5", "\xF5\x80\x80\x80", DecodeStatus::IllFormed, 1, 0},
        {"lead F7", "\xF7\xBF\xBF\xBF", DecodeStatus::IllFormed, 1, 0},
        {"five-byte lead F8", "\xF8\x88\x80\x80\x80", DecodeStatus::NoSequence, 1, 0},
        {"lead FF", "\xFF", DecodeStatus::NoSequence, 1, 0},
        {"lone continuation", "\x80", DecodeStatus::NoSequence, 1, 0},
        {"ASCII in place of the second byte", "\xC3\x28", DecodeStatus::IllFormed, 1, 0},
        {"NUL in place of the second byte", std::string("\xC3\0", 2), DecodeStatus::IllFormed, 1, 0},
        {"lead in place of the third byte", "\xE2\x82\xC3", DecodeStatus::IllFormed, 2, 0},
        {"ASCII in place of the fourth byte", "\xF0\x9F\x98\x41", DecodeStatus::IllFormed, 3, 0},
        {"two-byte cut by the end", "\xC3", DecodeStatus::Truncated, 1, 0},
        {"three-byte cut by the end", "\xE2\x82", DecodeStatus::Truncated, 2, 0},
        {"four-byte cut by the end", "\xF0\x9F\x98", DecodeStatus::Truncated, 3, 0},
    };
    for (const Row& row : rows) {
        // Adds the row's description to any failure below, since the expectations themselves do
        // not say which row they belong to.
        SCOPED_TRACE(row.what);
        const Yve::Utf8Codec::Decoded decoded = decode(row.bytes);
        EXPECT_EQ(decoded.status, row.status);
        EXPECT_EQ(decoded.length, row.length);
        if (row.status == DecodeStatus::Ok) {
            EXPECT_EQ(decoded.value, row.value);
        }
    }
}

// Well-formed means exactly: the shortest encoding of a scalar value. Every
// scalar value's encoding is taken whole and every cut of it is not; every
// sequence taken, over all lead and second bytes with follow-up bytes on and
// beside the continuation range, is the encoding of the value it gives.
TEST(Utf8CodecDecodeNext, TakesExactlyTheEncodingsOfScalarValues)
{
    // Covers all 1,112,064 scalar values, NUL included. The assertions are fatal, so a broken
    // decoder stops at the first bad value instead of printing a million failures.
    for (uint32_t value = 0; value <= 0x10FFFF; ++value) {
        if (!isScalarValue(value))
            continue;
        const std::string bytes = encoded(value);
        const Yve::Utf8Codec::Decoded decoded = decode(bytes);
        ASSERT_EQ(decoded.status, DecodeStatus::Ok) << std::hex << value;
        ASSERT_EQ(decoded.value, value) << std::hex << value;
        ASSERT_EQ(decoded.length, bytes.size()) << std::hex << value;
        // Tries each proper, non-empty prefix: for E2 82 AC these are E2 and E2 82. ASCII has
        // none, so the loop is skipped.
        for (size_t cut = 1; cut < bytes.size(); ++cut)
            ASSERT_NE(decode(bytes.substr(0, cut)).status, DecodeStatus::Ok) << std::hex << value << " cut " << cut;
    }

    // 80, 9F, A0 and BF lie in the continuation range, with its ends and the inner limits that
    // some leads put on the second byte; 7F and C0 sit just outside it. Trying all 256 values in
    // these two places as well would multiply the 2,654,208 combinations by about 800.
    const unsigned char followers[] = {0x00, 0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead)
        for (unsigned second = 0; second <= 0xFF; ++second)
            for (unsigned char third : followers)
                for (unsigned char fourth : followers) {
                    // The braces build the string from four separate chars, so zero bytes are kept
                    // and the length is always 4.
                    const std::string bytes{static_cast<char>(lead), static_cast<char>(second),
                                            static_cast<char>(third), static_cast<char>(fourth)};
                    const Yve::Utf8Codec::Decoded decoded = decode(bytes);
                    // Rejections need no check here: the loop above has already shown that no
                    // valid encoding is refused.
                    if (decoded.status != DecodeStatus::Ok)
                        continue;
                    ASSERT_TRUE(isScalarValue(decoded.value)) << std::hex << lead << " " << second;
                    // Encoding the value again exposes over-long forms: if C0 80 were taken as 0,
                    // the encoding would be the single byte 00 and differ. For C3 A9 41 41 the
                    // length is 2, so only C3 A9 is compared with the encoding of E9.
                    ASSERT_EQ(bytes.substr(0, decoded.length), encoded(decoded.value))
                        << std::hex << lead << " " << second << " " << unsigned(third) << " " << unsigned(fourth);
                }
}

} // namespace
