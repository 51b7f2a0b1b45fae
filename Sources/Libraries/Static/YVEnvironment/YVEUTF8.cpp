/*
 * Converts between UTF-8 bytes and code points, one at a time or for whole texts. The
 * single-code-point decoders share two helpers: leadLength classifies the lead byte, leadBits
 * strips its length marker, and each continuation byte then adds six bits. utf8_to_ucs4_fast goes
 * through the more lenient decodeLoose, while g_ucs4_to_utf8 builds on utf8_from_codepoint. Both
 * array converters walk their input twice, first to size the allocation and then to fill it, so
 * the two walks have to agree on the number of units.
 */
#include "YVEUTF8.h"

#include <cstdlib>
#include <new>

namespace Yve {

// clang-format off
const unsigned char utf8_skip_data[256] = {
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
    2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2, 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,
    3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3, 4,4,4,4,4,4,4,4,5,5,5,5,6,6,1,1,
};
// clang-format on

namespace {

// Sequence length (1-4) that a lead byte announces, 0 when it starts none.
unsigned leadLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes 0x80-0xBF and the bytes 0xF8-0xFF end up here.
    return 0;
}

// length must be a non-zero result of leadLength for the same byte; the default case serves length
// 4. With lead 0xE2 and length 3 the mask leaves 0x02, the top four bits of the code point.
uint32_t leadBits(unsigned char lead, unsigned length)
{
    switch (length) {
    case 1:
        return lead;
    case 2:
        return lead & 0x1F;
    case 3:
        return lead & 0x0F;
    default:
        return lead & 0x07;
    }
}

} // namespace

// Relies on the NUL at the end of the text rather than on a length. utf8_decode_bounded is the
// counterpart for counted text and also tests each trailing byte.
uint32_t utf8_to_codepoint(const char* p, size_t* byteCount)
{
    const auto lead = static_cast<unsigned char>(p[0]);
    const unsigned length = leadLength(lead);
    if (length == 0) {
        if (byteCount)
            *byteCount = 0;
        return 0xFFFFFFFFu;
    }
    // For E2 82 AC the value goes from 0x02 to 0x82 and then to 0x20AC.
    uint32_t value = leadBits(lead, length);
    for (unsigned i = 1; i < length; ++i) {
        if (p[i] == '\0') {
            // The text ends inside the sequence: report what is there.
            if (byteCount)
                *byteCount = i;
            return 0xFFFFFFFFu;
        }
        value = (value << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    }
    if (byteCount)
        *byteCount = length;
    return value;
}

uint32_t utf8_to_codepoint(const char* p)
{
    return utf8_to_codepoint(p, nullptr);
}

// Apart from the empty range, each failure reports at least one byte, so a walk that adds
// byteCount to its position makes progress over malformed text.
uint32_t utf8_decode_bounded(const char* p, const char* end, size_t* byteCount)
{
    if (p >= end) {
        if (byteCount)
            *byteCount = 0;
        return 0xFFFFFFFFu;
    }
    const auto lead = static_cast<unsigned char>(p[0]);
    const unsigned length = leadLength(lead);
    if (length == 0) {
        if (byteCount)
            *byteCount = 1;
        return 0xFFFFFFFFu;
    }
    // A sequence cut by end is consumed up to end as one unit, without a look at its remaining
    // bytes.
    if (static_cast<size_t>(end - p) < length) {
        if (byteCount)
            *byteCount = static_cast<size_t>(end - p);
        return 0xFFFFFFFFu;
    }
    uint32_t value = leadBits(lead, length);
    for (unsigned i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not part of the reported count, so the next decode
        // starts on it.
        if (!utf8_is_continuation(p[i])) {
            if (byteCount)
                *byteCount = i;
            return 0xFFFFFFFFu;
        }
        value = (value << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    }
    if (byteCount)
        *byteCount = length;
    return value;
}

// out needs room for up to 4 bytes. U+00E9 takes the second branch: 0xC0 | 3 gives C3 and 0x80 |
// 0x29 gives A9.
char* utf8_from_codepoint(uint32_t cp, char* out)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(((cp >> 18) | 0xF0) & 0xFF);
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

long utf8_strlen(const char* text, long max)
{
    if (!text || max == 0)
        return 0;
    long count = 0;
    const char* p = text;
    if (max < 0) {
        while (*p) {
            const unsigned skip = utf8_skip(*p);
            ++p;
            // Never step over the terminating NUL of a cut sequence.
            for (unsigned i = 1; i < skip && *p; ++i)
                ++p;
            ++count;
        }
        return count;
    }
    // Counted text: bytes at or beyond end are not read, even when a lead byte announces more.
    const char* const end = text + max;
    while (p < end && *p) {
        const unsigned skip = utf8_skip(*p);
        const char* next = p + 1;
        for (unsigned i = 1; i < skip && next < end && *next; ++i)
            ++next;
        if (static_cast<size_t>(next - p) < skip)
            break; // cut by max or NUL
        p = next;
        ++count;
    }
    return count;
}

namespace {

// One code point of a NUL-terminated or counted text, decoded without
// validation; 5- and 6-byte forms included. Returns bytes consumed (>= 1).
size_t decodeLoose(const char* p, const char* end, uint32_t& value)
{
    // Stray continuation bytes are below 0xC0 too, so they come back as their own value, one byte
    // each.
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0xC0) {
        value = lead;
        return 1;
    }
    unsigned length;
    uint32_t bits;
    if (lead < 0xE0) {
        length = 2;
        bits = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3;
        bits = lead & 0x0F;
    } else if (lead < 0xF8) {
        length = 4;
        bits = lead & 0x07;
    } else if (lead < 0xFC) {
        length = 5;
        bits = lead & 0x03;
    } else if (lead < 0xFE) {
        length = 6;
        bits = lead & 0x01;
    } else {
        value = lead;
        return 1;
    }
    size_t used = 1;
    // A sequence cut by end or by a NUL keeps the bits gathered so far and reports fewer bytes
    // than announced.
    for (; used < length && p + used < end && p[used] != '\0'; ++used)
        bits = (bits << 6) | (static_cast<unsigned char>(p[used]) & 0x3F);
    value = bits;
    return used;
}

} // namespace

uint32_t* utf8_to_ucs4_fast(const char* text, size_t length, long* itemsWritten)
{
    // A null end stands for NUL-terminated text, where the terminator alone stops the walk.
    const char* const end = (length == SIZE_MAX || !text) ? nullptr : text + length;
    auto limit = [&](const char* p) { return end ? p < end : true; };
    long count = 0;
    if (text) {
        const char* p = text;
        uint32_t value;
        while (limit(p) && *p) {
            // With no end known, p + 8 merely has to lie beyond the longest form of 6 bytes;
            // decodeLoose stops at a NUL before that.
            p += decodeLoose(p, end ? end : p + 8, value);
            ++count;
        }
    }
    auto* out = new uint32_t[static_cast<size_t>(count) + 1];
    const char* p = text;
    for (long i = 0; i < count; ++i)
        p += decodeLoose(p, end ? end : p + 8, out[i]);
    out[count] = 0;
    if (itemsWritten)
        *itemsWritten = count;
    return out;
}

namespace {
// Must give the same lengths as utf8_from_codepoint writes, because g_ucs4_to_utf8 sizes its
// buffer with it.
size_t encodedLength(uint32_t cp)
{
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}
} // namespace

char* g_ucs4_to_utf8(const uint32_t* codepoints, long count)
{
    if (!codepoints)
        return nullptr;
    size_t bytes = 0;
    long n = 0;
    // n ends as the number of code points to encode, whichever way the input was delimited, and
    // the second loop reuses it.
    for (; count < 0 ? codepoints[n] != 0 : n < count; ++n) {
        if (codepoints[n] & 0x80000000u)
            return nullptr;
        bytes += encodedLength(codepoints[n]);
    }
    auto* out = static_cast<char*>(std::malloc(bytes + 1));
    if (!out)
        return nullptr;
    char* p = out;
    for (long i = 0; i < n; ++i)
        p = utf8_from_codepoint(codepoints[i], p);
    *p = '\0';
    return out;
}

uint16_t* utf8_to_utf16(const char*, long)
{
    return nullptr;
}

} // namespace Yve
