#include "YVEEncodingUTF8.h"

#include "YVEUtf16Transcoder.h"
#include "YVEUtf8Codec.h"

namespace Yve {
namespace Encoding {

namespace {

UTF8::Result FromUtf16(const void* input, std::size_t inputLength, void* output, std::size_t outputSize,
                       bool bigEndian) {
  Utf16Transcoder::Utf16Options options;
  options.bigEndian = bigEndian;
  options.final = true;
  const Utf16Transcoder::Progress p =
      Utf16Transcoder::Utf16ToUtf8(static_cast<const unsigned char*>(input), inputLength,
                                   static_cast<unsigned char*>(output), outputSize, options);
  UTF8::Result r;
  r.written = p.written;
  return r;
}

UTF8::Result FromUtf32(const void* input, std::size_t inputLength, void* output, std::size_t outputSize,
                       bool bigEndian) {
  UTF8::Result r;
  if (input == nullptr || output == nullptr) return r;
  const unsigned char* in = static_cast<const unsigned char*>(input);
  unsigned char* out = static_cast<unsigned char*>(output);
  const std::size_t units = inputLength / 4;
  for (std::size_t i = 0; i <= units; ++i) {
    std::uint32_t cp;
    if (i < units) {
      const unsigned char* u = in + 4 * i;
      cp = bigEndian ? (std::uint32_t(u[0]) << 24 | std::uint32_t(u[1]) << 16 | std::uint32_t(u[2]) << 8 | u[3])
                     : (std::uint32_t(u[3]) << 24 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[1]) << 8 | u[0]);
      if (!Utf8Codec::IsScalarValue(cp)) cp = Utf8Codec::kReplacementChar;
    } else if (inputLength % 4) {
      cp = Utf8Codec::kReplacementChar;  // a cut last unit
    } else {
      break;
    }
    const std::size_t len = Utf8Codec::EncodedLength(cp);
    if (r.written + len > outputSize) break;
    Utf8Codec::Encode(cp, out + r.written);
    r.written += len;
  }
  return r;
}

}  // namespace

UTF8::Result UTF8::UTF16LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize) {
  return FromUtf16(input, inputLength, output, outputSize, false);
}

UTF8::Result UTF8::UTF16BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize) {
  return FromUtf16(input, inputLength, output, outputSize, true);
}

UTF8::Result UTF8::UTF32LEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize) {
  return FromUtf32(input, inputLength, output, outputSize, false);
}

UTF8::Result UTF8::UTF32BEToUTF8(const void* input, std::size_t inputLength, void* output, std::size_t outputSize) {
  return FromUtf32(input, inputLength, output, outputSize, true);
}

char* UTF8::cp2UTF8(std::uint32_t codePoint, char* output) { return Utf8Codec::Encode(codePoint, output); }

}  // namespace Encoding
}  // namespace Yve
