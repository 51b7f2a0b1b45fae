#include "YVEWideText.h"

#include <new>

#include "YVEUtf8Codec.h"

namespace Yve {

std::wstring Utf8BytesToWide(const char* text, std::size_t length) {
  std::wstring out;
  if (text == nullptr || length == 0) return out;
  if (length > out.max_size()) throw std::bad_alloc();
  out.reserve(length);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* end = p + length;
  while (p < end) {
    const Utf8Codec::Decoded d = Utf8Codec::DecodeNext(p, end);
    out.push_back(static_cast<wchar_t>(d.status == Utf8Codec::DecodeStatus::Ok ? d.value
                                                                               : Utf8Codec::kReplacementChar));
    p += d.length;
  }
  return out;
}

std::string WideToUtf8Bytes(const wchar_t* text, std::size_t length) {
  std::string out;
  if (text == nullptr || length == 0) return out;
  if (length > out.max_size() / 4) throw std::bad_alloc();
  out.resize(length * 4);
  char* o = &out[0];
  for (std::size_t i = 0; i < length; ++i) {
    std::uint32_t cp = static_cast<std::uint32_t>(text[i]);
    if (!Utf8Codec::IsScalarValue(cp)) cp = Utf8Codec::kReplacementChar;
    o = Utf8Codec::Encode(cp, o);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::string SystemToUTF8(const std::string& text) { return text; }

std::string SystemToUTF8(const YVEstring& text) { return std::string(text.data(), text.size()); }

}  // namespace Yve
