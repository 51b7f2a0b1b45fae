/*
 * Turns UTF-16 and UTF-32 buffers of either byte order into UTF-8. The pointer-and-size converters
 * do the work: FromUtf16 hands UTF-16 to Utf16Transcoder, while FromUtf32 decodes the units itself
 * and encodes them with Utf8Codec. The string-returning calls for these forms go through
 * IntoString, which sizes a buffer for the worst case, runs one of those converters on it and cuts
 * the string to the bytes written.
 */
#include "YVEEncodingUTF8.h"

#include <new>

#include "YVEUtf16Transcoder.h"
#include "YVEUtf8Codec.h"

namespace Yve {
namespace Encoding {

namespace {

UTF8::Result FromUtf16(const void* input, std::size_t inputLength, void* output, std::size_t outputSize, bool bigEndian)
{
    Utf16Transcoder::Utf16Options options;
    options.bigEndian = bigEndian;
    // The caller's buffer holds the whole text, so no later call will bring the rest of a pair or
    // unit cut off at its end.
    options.final = true;
    const Utf16Transcoder::Progress p =
        Utf16Transcoder::Utf16ToUtf8(static_cast<const unsigned char*>(input), inputLength,
                                     static_cast<unsigned char*>(output), outputSize, options);
    UTF8::Result r;
    r.written = p.written;
    return r;
}

UTF8::Result FromUtf32(const void* input, std::size_t inputLength, void* output, std::size_t outputSize, bool bigEndian)
{
    UTF8::Result r;
    if (input == nullptr || output == nullptr)
        return r;
    const unsigned char* in = static_cast<const unsigned char*>(input);
    unsigned char* out = static_cast<unsigned char*>(output);
    const std::size_t units = inputLength / 4;
    // One pass more than there are whole units handles leftover bytes: 6 input bytes give units =
    // 1, so pass 0 decodes bytes 0 to 3 and pass 1 writes one U+FFFD for the other two.
    for (std::size_t i = 0; i <= units; ++i) {
        std::uint32_t cp;
        if (i < units) {
            const unsigned char* u = in + 4 * i;
            cp = bigEndian ? (std::uint32_t(u[0]) << 24 | std::uint32_t(u[1]) << 16 | std::uint32_t(u[2]) << 8 | u[3])
                           : (std::uint32_t(u[3]) << 24 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[1]) << 8 | u[0]);
            if (!Utf8Codec::IsScalarValue(cp))
                cp = Utf8Codec::kReplacementChar;
        } else if (inputLength % 4) {
            cp = Utf8Codec::kReplacementChar; // a cut last unit
        } else {
            break;
        }
        const std::size_t len = Utf8Codec::EncodedLength(cp);
        if (r.written + len > outputSize)
            break;
        Utf8Codec::Encode(cp, out + r.written);
        r.written += len;
    }
    return r;
}

// Converts into a string buffer of room bytes and keeps the bytes written.
U8CString IntoString(UTF8::Result (*convert)(const void*, std::size_t, void*, std::size_t), const void* input,
                     std::size_t length, std::size_t perByte)
{
    U8CString result;
    if (length == 0 || input == nullptr)
        return result;
    // Dividing first keeps perByte * length + 3 from wrapping round to a small room, which would
    // cut the text short.
    if (length > (static_cast<std::size_t>(-1) - 8) / perByte)
        throw std::bad_alloc();
    // Room for every character: 3 bytes per 2-byte unit, 4 per pair or 4-byte
    // unit, and U+FFFD for a cut last unit.
    const std::size_t room = perByte * length + 3;
    char* buffer = result.GetBufferBytes(room);
    const UTF8::Result r = convert(input, length, buffer, room);
    result.ReleaseBufferBytes(r.written);
    return result;
}

} // namespace

U8CString UTF8::FromUTF16LE(const void* input, std::size_t length)
{
    // A factor of 2 covers UTF-16, where 2 input bytes become at most 3: 5 bytes need up to 9, and
    // room is 13.
    return IntoString(UTF16LEToUTF8, input, length, 2);
}

U8CString UTF8::FromUTF16BE(const void* input, std::size_t length)
{
    return IntoString(UTF16BEToUTF8, input, length, 2);
}

U8CString UTF8::FromUTF32LE(const void* input, std::size_t length)
{
    // A 4-byte unit never needs more than 4 bytes of UTF-8, so factor 1 is enough; the 3 spare
    // bytes take the U+FFFD of a cut unit.
    return IntoString(UTF32LEToUTF8, input, length, 1);
}

U8CString UTF8::FromUTF32BE(const void* input, std::size_t length)
{
    return IntoString(UTF32BEToUTF8, input, length, 1);
}

U8CString UTF8::FromSystem(const void* input, std::size_t length)
{
    if (input == nullptr || length == 0)
        return U8CString();
    return U8CString(static_cast<const char*>(input), length);
}

UTF8::Result UTF8::UTF16LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize)
{
    return FromUtf16(input, inputLength, output, outputSize, false);
}

UTF8::Result UTF8::UTF16BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize)
{
    return FromUtf16(input, inputLength, output, outputSize, true);
}

UTF8::Result UTF8::UTF32LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize)
{
    return FromUtf32(input, inputLength, output, outputSize, false);
}

UTF8::Result UTF8::UTF32BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize)
{
    return FromUtf32(input, inputLength, output, outputSize, true);
}

char* UTF8::cp2UTF8(std::uint32_t codePoint, char* output)
{
    // No size is passed, so output must have room for the longest form, 4 bytes.
    return Utf8Codec::Encode(codePoint, output);
}

} // namespace Encoding
} // namespace Yve
