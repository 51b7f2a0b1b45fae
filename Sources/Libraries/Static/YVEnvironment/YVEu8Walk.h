#pragma once
// Code-point walks shared by Yve::u8string and Yve::u8string_view. Every walk
// is bounded by the end of its bytes: a lead byte that announces more bytes
// than remain ends the walk at that end instead of beyond it.

#include "YVEUTF8.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Yve {

// Decodes the code point at it (a byte below 0x80 is itself; continuation
// bytes are not validated). A NUL byte inside the sequence ends it: the
// result is then 0xFFFFFFFF and nothing after the NUL is read.
std::uint32_t get_codepoint_from_std_iterator(std::string::const_iterator it);
std::uint32_t get_codepoint_from_std_iterator(const char* p);

// Code points from text to pos, counted by the lead-byte table; negative when
// pos lies before text.
long utf8_pointer_to_offset(const char* text, const char* pos);

namespace u8walk {

constexpr std::uint32_t kInvalid = 0xFFFFFFFFu;

// Bytes of the code point at p: its lead-byte length, cut at end.
inline std::size_t step(const char* p, const char* end)
{
    const std::size_t skip = utf8_skip(*p);
    const auto left = static_cast<std::size_t>(end - p);
    return skip < left ? skip : left;
}

// Byte offset of code point `count` from text (stopping at the byte end), and
// how many code points were stepped over.
struct Walk
{
    std::size_t offset;
    std::size_t steps;
};

inline Walk forward(const char* text, std::size_t bytes, std::size_t count)
{
    Walk w{0, 0};
    while (w.steps < count && w.offset < bytes) {
        w.offset += step(text + w.offset, text + bytes);
        ++w.steps;
    }
    return w;
}

// The first count code points of a character array, stopping at its NUL and
// at limit bytes (also inside a sequence).
inline Walk forwardInArray(const char* s, std::size_t count, std::size_t limit = SIZE_MAX)
{
    Walk w{0, 0};
    if (!s)
        return w;
    while (w.steps < count && w.offset < limit && s[w.offset] != '\0') {
        const unsigned skip = utf8_skip(s[w.offset]);
        ++w.offset;
        for (unsigned i = 1; i < skip && w.offset < limit && s[w.offset] != '\0'; ++i)
            ++w.offset;
        ++w.steps;
    }
    return w;
}

// Number of code points that start before byte offset `offset`.
inline std::size_t countBefore(const char* text, std::size_t bytes, std::size_t offset)
{
    if (offset > bytes)
        offset = bytes;
    std::size_t n = 0;
    for (std::size_t at = 0; at < offset; at += step(text + at, text + bytes))
        ++n;
    return n;
}

inline std::size_t count(const char* text, std::size_t bytes)
{
    return countBefore(text, bytes, bytes);
}

// Start of the code point that ends at p (begin < p): back over continuation
// bytes to the lead byte, never before begin. Continuation bytes that no lead
// byte within reach covers are code points of their own, as in a forward walk.
inline const char* back(const char* begin, const char* p)
{
    const char* q = p - 1;
    for (int i = 0; i < 5 && q > begin && utf8_is_continuation(*q); ++i)
        --q;
    if (!utf8_is_continuation(*q) && utf8_skip(*q) >= static_cast<std::size_t>(p - q))
        return q;
    return p - 1;
}

// The decoder of utf8_to_codepoint, bounded by end: an invalid lead byte, a
// sequence cut by end or by a NUL byte give kInvalid. length receives the
// bytes the code point occupies (at least 1, never past end).
std::uint32_t decode(const char* p, const char* end, std::size_t* length = nullptr);

// The loose decoder of utf8_to_ucs4_fast, bounded by end: lead bytes below
// 0xC0 and 0xFE/0xFF are their own value, 5- and 6-byte forms are decoded.
std::uint32_t decodeLoose(const char* p, const char* end, std::size_t* length = nullptr);

} // namespace u8walk
} // namespace Yve
