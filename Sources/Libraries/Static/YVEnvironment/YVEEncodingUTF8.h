#pragma once

// Converters from UTF-16 and UTF-32 byte buffers (either byte order) to UTF-8,
// used for text files with a byte-order mark.
//
// Output is always well-formed UTF-8: unpaired surrogates, values above
// U+10FFFF and a cut last unit become U+FFFD and the conversion goes on. A
// character is written only when all its bytes fit in the room left.

#include <cstddef>
#include <cstdint>

#include "YVEUnicodeString.h"

namespace Yve {
namespace Encoding {

class UTF8
{
public:
    struct Result
    {
        std::size_t written = 0; // output bytes
        bool success = true;
    };

    static Result UTF16LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize);
    static Result UTF16BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize);
    static Result UTF32LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize);
    static Result UTF32BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize);

    // Whole-buffer conversions into a string; an empty input gives an empty string.
    static U8CString FromUTF16LE(const void* input, std::size_t length);
    static U8CString FromUTF16BE(const void* input, std::size_t length);
    static U8CString FromUTF32LE(const void* input, std::size_t length);
    static U8CString FromUTF32BE(const void* input, std::size_t length);
    // The system encoding is UTF-8: exactly length bytes.
    static U8CString FromSystem(const void* input, std::size_t length);

    // UTF-8 form of one code point (U+FFFD for values above U+10FFFF), no NUL;
    // returns the position after the bytes written.
    static char* cp2UTF8(std::uint32_t codePoint, char* output);
};

} // namespace Encoding
} // namespace Yve
