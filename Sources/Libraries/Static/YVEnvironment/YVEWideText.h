#pragma once

// Conversions between UTF-8 and the platform wide strings (one UTF-32 code
// point per wchar_t on this platform), and the system multibyte encoding
// (UTF-8 here).

#include <cstddef>
#include <string>

#include "YVEString.h"

namespace Yve {

// One wide character per code point; each maximal ill-formed subpart of the
// UTF-8 text becomes one U+FFFD. Embedded NUL bytes are converted too.
std::wstring Utf8BytesToWide(const char* text, std::size_t length);
// UTF-8 of length elements; surrogates and values above U+10FFFF become U+FFFD.
std::string WideToUtf8Bytes(const wchar_t* text, std::size_t length);

// The system encoding is UTF-8: copies of all bytes.
std::string SystemToUTF8(const std::string& text);
std::string SystemToUTF8(const YVEstring& text);

}  // namespace Yve
