/*
 * Converts between UTF-16 bytes and UTF-8 in caller-supplied buffers, one character at a time, and
 * keeps no state between calls. Each direction reads a character, replaces it if it is malformed,
 * checks the room left and only then writes it and moves the progress counts on. A caller resumes
 * by passing the input again from the consumed count, with final set once no more input will
 * follow. UTF-16 input may have either byte order, while UTF-16 output is little-endian.
 */
#include "YVEUtf16Transcoder.h"

#include <cstdint>

#include "YVEUtf8Codec.h"

namespace Yve {
namespace Utf16Transcoder {

namespace {

inline std::uint32_t ReadUnit(const unsigned char* p, bool bigEndian)
{
    return bigEndian ? (static_cast<std::uint32_t>(p[0]) << 8 | p[1]) : (static_cast<std::uint32_t>(p[1]) << 8 | p[0]);
}

inline bool IsHigh(std::uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
inline bool IsLow(std::uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

inline void WriteUnitLE(unsigned char* out, std::uint32_t unit)
{
    out[0] = static_cast<unsigned char>(unit & 0xFF);
    out[1] = static_cast<unsigned char>(unit >> 8);
}

} // namespace

Progress Utf16ToUtf8(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t outSize,
                     const Utf16Options& options)
{
    Progress p;
    if (in == nullptr || out == nullptr)
        return p;
    // Rounds down, so an odd last byte stays out of the loop and is dealt with after it.
    const std::size_t units = inBytes / 2;
    std::size_t i = 0;
    // Without the margin an ASCII unit needs one byte of room; with it, six.
    const std::size_t asciiLimit = options.sixByteMargin ? (outSize > 5 ? outSize - 5 : 0) : outSize;
    while (i < units) {
        std::uint32_t c = ReadUnit(in + 2 * i, options.bigEndian);
        if (c < 0x80) {
            // With the margin and 8 bytes of room the limit is 3, the same point at which the test
            // for longer characters stops.
            if (p.written >= asciiLimit)
                return p;
            out[p.written++] = static_cast<unsigned char>(c);
            p.consumed = 2 * ++i;
            continue;
        }
        if (options.sixByteMargin && p.written + 5 >= outSize)
            return p;
        std::uint32_t cp = c;
        std::size_t take = 1;
        if (IsHigh(c)) {
            if (i + 1 == units && !options.final)
                return p; // the low half may come with the next call
            const std::uint32_t next = (i + 1 < units) ? ReadUnit(in + 2 * (i + 1), options.bigEndian) : 0;
            if (i + 1 < units && IsLow(next)) {
                // Each half carries ten bits: D83D and DE00 give 0xF400 | 0x200 = 0xF600, and
                // adding 0x10000 makes U+1F600.
                cp = (((c & 0x3FF) << 10) | (next & 0x3FF)) + 0x10000;
                take = 2;
            } else {
                // take stays 1, so the unit after an unpaired high half is read again as a
                // character of its own.
                cp = Utf8Codec::kReplacementChar;
            }
        } else if (IsLow(c)) {
            cp = Utf8Codec::kReplacementChar;
        }
        const std::size_t len = Utf8Codec::EncodedLength(cp);
        // The counts still stand before this character, so a call with more room can repeat it.
        if (p.written + len > outSize)
            return p;
        Utf8Codec::Encode(cp, out + p.written);
        p.written += len;
        i += take;
        p.consumed = 2 * i;
    }
    // An odd last byte is half a unit.
    if (options.final && (inBytes & 1) && p.written + 3 <= outSize &&
        !(options.sixByteMargin && p.written + 5 >= outSize)) {
        Utf8Codec::Encode(Utf8Codec::kReplacementChar, out + p.written);
        p.written += 3;
        p.consumed = inBytes;
    }
    return p;
}

Progress Utf8ToUtf16LE(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t outSize,
                       bool final)
{
    Progress p;
    if (in == nullptr || out == nullptr)
        return p;
    const std::size_t room = outSize / 2; // whole units
    std::size_t units = 0;
    const unsigned char* end = in + inBytes;
    const unsigned char* s = in;
    while (s < end) {
        // Runs of ASCII go straight through.
        while (s < end && *s < 0x80 && units < room) {
            out[2 * units] = *s++;
            out[2 * units + 1] = 0;
            ++units;
        }
        p.consumed = static_cast<std::size_t>(s - in);
        p.written = 2 * units;
        if (s == end || units == room)
            break;
        if (*s < 0x80)
            continue;
        const Utf8Codec::Decoded d = Utf8Codec::DecodeNext(s, end);
        std::uint32_t cp = d.value;
        // The cut sequence is left unconsumed, so its first bytes must be passed again together
        // with the rest.
        if (d.status == Utf8Codec::DecodeStatus::Truncated && !final)
            break;
        if (d.status != Utf8Codec::DecodeStatus::Ok)
            cp = Utf8Codec::kReplacementChar;
        if (cp < 0x10000) {
            if (units + 1 > room)
                break;
            WriteUnitLE(out + 2 * units, cp);
            units += 1;
        } else {
            // A pair is written whole or not at all, so the output does not end in half a
            // character.
            if (units + 2 > room)
                break;
            // The reverse split: for U+1F600 v is 0xF600, whose upper ten bits 0x3D give D83D and
            // lower ten 0x200 give DE00.
            const std::uint32_t v = cp - 0x10000;
            WriteUnitLE(out + 2 * units, 0xD800 | (v >> 10));
            WriteUnitLE(out + 2 * units + 2, 0xDC00 | (v & 0x3FF));
            units += 2;
        }
        s += d.length;
        p.consumed = static_cast<std::size_t>(s - in);
        p.written = 2 * units;
    }
    return p;
}

} // namespace Utf16Transcoder
} // namespace Yve
