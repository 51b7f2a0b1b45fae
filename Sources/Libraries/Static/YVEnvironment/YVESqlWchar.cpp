/*
 * Converts between UTF-8 and 16-bit units by sizing a buffer for the worst case and running the
 * transcoder once over it. Lengths are in bytes in some calls and in units in others, so check
 * which one a call takes before changing it. The size checks come before the arithmetic they
 * protect, and too large a request throws std::bad_alloc or, in SqlWcharToUTF8Char, returns -1.
 */
#include "YVESqlWchar.h"

#include <climits>
#include <new>
#include <string>

#include "YVEUtf16Transcoder.h"

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "SQLWCHAR buffers are written as little-endian UTF-16"
#endif

// The buffers are handed to the transcoder as raw bytes, two per unit, so another size would break
// each length computed here.
static_assert(sizeof(unsigned short) == 2, "SQLWCHAR is a 16-bit unit");

namespace Yve {

namespace {

// units is the capacity including the terminator and must be at least 1. *outUnits reports this
// capacity, not the text length: "ab" gets 9 units, while the return value is 4 bytes.
long ToSqlWchar(const char* text, std::size_t bytes, std::size_t units, unsigned short** out, long* outUnits)
{
    // Keeps the byte size of the buffer, twice the units, within a long.
    if (units > static_cast<std::size_t>(LONG_MAX) / 2)
        throw std::bad_alloc();
    unsigned short* buffer = new unsigned short[units]();
    *out = buffer;
    *outUnits = static_cast<long>(units);
    // One unit stays 0 to terminate the text.
    const Utf16Transcoder::Progress p =
        Utf16Transcoder::Utf8ToUtf16LE(reinterpret_cast<const unsigned char*>(text), bytes,
                                       reinterpret_cast<unsigned char*>(buffer), 2 * (units - 1), true);
    return static_cast<long>(p.written);
}

} // namespace

U8CString SqlWcharToUTF8String(const unsigned short* text, long length)
{
    if (text == nullptr || length <= 0)
        return U8CString();
    const std::size_t bytes = static_cast<std::size_t>(length);
    if (bytes > (static_cast<std::size_t>(-1) - 8) / 2)
        throw std::bad_alloc();
    // A 16-bit unit needs at most 3 bytes of UTF-8 and gets 4 here: 3 units are 6 bytes, so 20
    // bytes are reserved where 9 suffice.
    std::string scratch(2 * bytes + 8, '\0');
    Utf16Transcoder::Utf16Options options;
    options.final = true;
    const Utf16Transcoder::Progress p =
        Utf16Transcoder::Utf16ToUtf8(reinterpret_cast<const unsigned char*>(text), bytes,
                                     reinterpret_cast<unsigned char*>(&scratch[0]), scratch.size(), options);
    scratch.resize(p.written);
    return U8CString(scratch.c_str()); // up to the first NUL character
}

long SqlWcharToUTF8Char(const unsigned short* text, long units, unsigned char* out, long outSize)
{
    // Null pointers are tested first, so they give -1 even when units is 0; UTF8StringToSqlWchar
    // tests the length first and gives 0.
    if (text == nullptr || out == nullptr)
        return -1;
    if (units <= 0 || outSize <= 0)
        return 0;
    if (static_cast<unsigned long>(units) > static_cast<unsigned long>(LONG_MAX) / 2)
        return -1;
    Utf16Transcoder::Utf16Options options;
    options.final = true;
    options.sixByteMargin = true;
    const Utf16Transcoder::Progress p =
        Utf16Transcoder::Utf16ToUtf8(reinterpret_cast<const unsigned char*>(text), 2 * static_cast<std::size_t>(units),
                                     out, static_cast<std::size_t>(outSize), options);
    return static_cast<long>(p.written);
}

long UTF8StringToSqlWchar(const char* text, long length, unsigned short** out, long* outUnits)
{
    if (length <= 0)
        return 0;
    if (text == nullptr || out == nullptr || outUnits == nullptr)
        return -1;
    // Ensures that 4 * length + 1 below still fits in a long.
    if (length > (LONG_MAX - 1) / 4)
        throw std::bad_alloc();
    // Every input byte gives at most one unit (a 4-byte sequence gives two).
    return ToSqlWchar(text, static_cast<std::size_t>(length), 4 * static_cast<std::size_t>(length) + 1, out, outUnits);
}

long UTF8StringToSqlWchar(const U8CString& text, unsigned short** out, long* outUnits)
{
    const std::size_t bytes = text.GetByteLength();
    if (bytes == 0)
        return 0;
    if (out == nullptr || outUnits == nullptr)
        return -1;
    // 4 units per code point as callers expect, and never fewer than one unit
    // per byte, which ill-formed text may need.
    std::size_t units = 4 * static_cast<std::size_t>(text.GetLength()) + 1;
    // Plain "ab" has 2 characters and 2 bytes, so the 9 units from above stand; this branch
    // matters only when the bytes outnumber four times the length.
    if (units < bytes + 1)
        units = bytes + 1;
    return ToSqlWchar(text.c_str(), bytes, units, out, outUnits);
}

} // namespace Yve
