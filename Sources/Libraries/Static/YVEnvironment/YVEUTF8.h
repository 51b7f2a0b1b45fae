#pragma once
// Lowest layer of the UTF-8 handling: the lead-byte table and the
// single-code-point decoders and encoders every string walk builds on.

#include <cstddef>
#include <cstdint>

namespace Yve {

// Length of the UTF-8 sequence a byte starts, indexed by the byte as unsigned.
extern const unsigned char utf8_skip_data[256];

inline unsigned utf8_skip(char lead)
{
    return utf8_skip_data[static_cast<unsigned char>(lead)];
}

inline bool utf8_is_continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Decodes the sequence at p. A byte that starts no sequence gives 0xFFFFFFFF.
// A NUL byte ends the text: a sequence cut short by it also gives 0xFFFFFFFF,
// and nothing after the NUL is read.
uint32_t utf8_to_codepoint(const char* p);
// As above; byteCount receives the sequence length 1-4, 0 for an invalid lead
// byte, or the bytes before the NUL for a sequence cut short by it.
uint32_t utf8_to_codepoint(const char* p, size_t* byteCount);

// Writes the 1- to 4-byte form of cp (no NUL); returns the position after it.
char* utf8_from_codepoint(uint32_t cp, char* out);

// Code points of text: max < 0 counts up to the NUL byte; max >= 0 counts up to
// a NUL or max bytes, a sequence that does not fit whole within max not counted.
long utf8_strlen(const char* text, long max);

// Decodes without validation into a new[] array ending with 0 (release with
// delete[]). length is a byte count, or SIZE_MAX for a NUL-terminated text.
uint32_t* utf8_to_ucs4_fast(const char* text, size_t length, long* itemsWritten);

// UTF-8 of count code points (count < 0: up to the first 0) in a malloc'ed,
// NUL-terminated buffer (release with free); null when a value has its top
// bit set.
char* g_ucs4_to_utf8(const uint32_t* codepoints, long count);

// No conversion here; always null.
uint16_t* utf8_to_utf16(const char* text, long length);

// Encoding of one decoded value within [p, end): the sequence length clamped to
// the bytes available. Used by walks that must not leave their text.
uint32_t utf8_decode_bounded(const char* p, const char* end, size_t* byteCount);

} // namespace Yve
