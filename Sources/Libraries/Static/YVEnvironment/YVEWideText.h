#pragma once

// Conversions between UTF-8 and the platform wide strings (one UTF-32 code
// point per wchar_t on this platform), and the system multibyte encoding
// (UTF-8 here).

#include <cstddef>
#include <string>
#include <string_view>

#include "YVEString.h"
#include "YVEUnicodeString.h"

namespace Yve {

// One wide character per code point; each maximal ill-formed subpart of the
// UTF-8 text becomes one U+FFFD. Embedded NUL bytes are converted too.
std::wstring Utf8BytesToWide(const char* text, std::size_t length);
// Checking form of the same decoder: converts up to the first ill-formed
// sequence and stops there. Returns true when the whole text was well formed;
// otherwise *badOffset (when given) receives the byte offset of the faulty
// sequence, and out holds the characters before it.
bool Utf8BytesToWideChecked(const char* text, std::size_t length, std::wstring& out, std::size_t* badOffset);
// UTF-8 of length elements; surrogates and values above U+10FFFF become U+FFFD.
std::string WideToUtf8Bytes(const wchar_t* text, std::size_t length);

// All bytes of the string decoded as Utf8BytesToWide does.
std::wstring UTF8ToWide(const U8CString& text);
// Every element of the view, NUL elements included.
U8CString WideToUTF8(std::wstring_view text);

// The system encoding is UTF-8: copies of all bytes.
std::string SystemToUTF8(const std::string& text);
std::string SystemToUTF8(const YVEstring& text);
// A copy up to the first NUL byte.
U8CString UTF8ToSystem(const U8CString& text);

} // namespace Yve
