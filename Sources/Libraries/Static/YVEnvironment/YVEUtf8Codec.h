#pragma once

// Bounds-checked UTF-8 and UTF-16 building blocks shared by the Unicode data
// and the text conversions. Every decoder takes the end of its input and never
// reads at or beyond it.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Yve {
namespace Utf8Codec {

constexpr std::uint32_t kReplacementChar = 0xFFFD;
// The value a byte that starts no UTF-8 sequence (0x80-0xBF, 0xF8-0xFF) decodes to.
constexpr std::uint32_t kNoSequence = 0xFFFFFFFF;

enum class DecodeStatus
{
    Ok, // a well-formed sequence
    NoSequence, // a byte that starts no sequence (0x80-0xBF, 0xF8-0xFF)
    IllFormed, // a maximal ill-formed subpart (bad lead C0/C1/F5-F7, wrong follower, over-long, surrogate, > U+10FFFF)
    Truncated // a well-begun sequence cut by the end of the input
};

struct Decoded
{
    std::uint32_t value; // code point, or U+FFFD / kNoSequence
    std::size_t length; // bytes consumed, at least 1 (never beyond the end)
    DecodeStatus status;
};

// Decodes the sequence at p (p < end). Ill-formed input consumes its maximal
// subpart only, so a following byte that could start a character is never eaten.
inline Decoded DecodeNext(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return {lead, 1, DecodeStatus::Ok};
    if (lead < 0xC0 || lead >= 0xF8)
        return {kNoSequence, 1, DecodeStatus::NoSequence};
    std::size_t need;
    std::uint32_t value;
    unsigned char lo = 0x80, hi = 0xBF; // range of the second byte
    if (lead < 0xC2) {
        return {kReplacementChar, 1, DecodeStatus::IllFormed};
    } else if (lead < 0xE0) {
        need = 1;
        value = lead & 0x1F;
    } else if (lead < 0xF0) {
        need = 2;
        value = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0;
        if (lead == 0xED)
            hi = 0x9F;
    } else if (lead < 0xF5) {
        need = 3;
        value = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F;
    } else {
        return {kReplacementChar, 1, DecodeStatus::IllFormed};
    }
    std::size_t i = 1;
    for (; i <= need; ++i) {
        if (p + i >= end)
            return {kReplacementChar, i, DecodeStatus::Truncated};
        const unsigned char b = p[i];
        const unsigned char min = (i == 1) ? lo : 0x80;
        const unsigned char max = (i == 1) ? hi : 0xBF;
        if (b < min || b > max)
            return {kReplacementChar, i, DecodeStatus::IllFormed};
        value = (value << 6) | (b & 0x3F);
    }
    return {value, i, DecodeStatus::Ok};
}

// Bytes of the UTF-8 form of a code point; values that are no scalar value
// (surrogates, above U+10FFFF) count as U+FFFD.
inline std::size_t EncodedLength(std::uint32_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (c < 0x10000)
        return 3;
    if (c <= 0x10FFFF)
        return 4;
    return 3;
}

inline bool IsScalarValue(std::uint32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Writes the UTF-8 form (1-4 bytes) and returns the position after it. A value
// above U+10FFFF is written as U+FFFD; surrogate values are written as they
// are (callers that must produce well-formed text map them first).
inline unsigned char* Encode(std::uint32_t c, unsigned char* out)
{
    if (c > 0x10FFFF)
        c = kReplacementChar;
    if (c < 0x80) {
        *out++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<unsigned char>(0xF0 | (c >> 18));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return out;
}

inline char* Encode(std::uint32_t c, char* out)
{
    return reinterpret_cast<char*>(Encode(c, reinterpret_cast<unsigned char*>(out)));
}

// Length of a text given as (pointer, byte length or negative for NUL-terminated),
// cut at its first NUL byte either way.
inline std::size_t BoundedLength(const char* text, std::ptrdiff_t len)
{
    if (text == nullptr)
        return 0;
    if (len < 0)
        return std::strlen(text);
    const void* nul = std::memchr(text, 0, static_cast<std::size_t>(len));
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : static_cast<std::size_t>(len);
}

} // namespace Utf8Codec
} // namespace Yve
