#pragma once

// UTF-16 <-> UTF-8 transcoding over byte buffers, shared by the encoding
// converters, the resumable conversions and the ODBC SQLWCHAR bridge.
//
// Ill-formed input never ends a conversion and never empties it: an unpaired
// surrogate, an ill-formed UTF-8 subpart (bad lead byte, wrong follower,
// over-long form, surrogate, value above U+10FFFF) becomes U+FFFD and the
// conversion goes on with the next unit or byte, eating nothing that could
// start a character. A character cut by the end of the input is left
// unconsumed for a further call, unless the call is final, when it becomes
// U+FFFD too. Output room is always honoured: a character that does not fit
// stops the conversion before it.

#include <cstddef>

namespace Yve {
namespace Utf16Transcoder {

struct Progress
{
    std::size_t written = 0; // output bytes
    std::size_t consumed = 0; // input bytes, always at a character boundary
};

struct Utf16Options
{
    bool bigEndian = false;
    bool final = false; // the input is complete: a cut character becomes U+FFFD
    bool sixByteMargin = false; // stop once fewer than six bytes of room remain
};

Progress Utf16ToUtf8(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t outSize,
                     const Utf16Options& options);

// Writes little-endian UTF-16 units into out (outSize bytes; whole units only).
Progress Utf8ToUtf16LE(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t outSize,
                       bool final);

} // namespace Utf16Transcoder
} // namespace Yve
