#pragma once

// Text conversions of the database layer: resumable UTF-16 <-> UTF-8 over
// byte buffers, wide and narrow text, Latin-1 and Windows-1252, code-point
// lists, UTF-8 checks and character-set questions.
//
// Ill-formed input is replaced, never fatal: an unpaired surrogate or an
// ill-formed UTF-8 subpart becomes U+FFFD and the conversion goes on, eating
// no byte or unit that could start the next character. The resumable
// converters leave a character that is cut by the end of their input
// unconsumed, for the next call.

#include <cstddef>
#include <string>

#include "YVEu8string.h"

namespace YVDB {

// Resumable contract: on entry *outlen is the room of out in bytes and *inlen
// the input bytes; on return *outlen holds the bytes written and *inlen the
// bytes consumed (always at a character boundary), and the result equals the
// new *outlen. -1: a null pointer or a negative length. No NUL is written.
// The little-endian reader stops once fewer than six bytes of room remain.
long UTF16LEToUTF8(unsigned char* out, long* outlen, const unsigned char* in, long* inlen);
long UTF16BEToUTF8(unsigned char* out, long* outlen, const unsigned char* in, long* inlen);
// A null in converts nothing and returns 0 (both lengths 0).
long UTF8ToUTF16LE(unsigned char* out, long* outlen, const unsigned char* in, long* inlen);

std::wstring s2ws(const std::string& s); // up to the first NUL byte
std::string ws2s(const std::wstring& w); // all elements, NUL included
// Up to the terminating NUL element, and at most length elements when length >= 0.
std::string WCSToMBS(const wchar_t* text, long length);
// New[]-allocated, NUL-terminated UTF-8 copy of text (up to its NUL element,
// at most length elements when length >= 0) in *out; outLength receives its
// byte count. The caller frees *out with delete[].
void WideToMultibyteUTF8(const wchar_t* text, int length, char** out, int& outLength);

// UTF-8 (up to the NUL byte) to Latin-1: code points above U+00FF and
// ill-formed parts become '?'. Null in gives an empty out.
void UTF8Toisolat1(unsigned char* in, std::string& out);
// Latin-1 bytes to UTF-8.
void isolat1ToUTF8(const std::string& in, std::string& out);
void isolat1ToUTF8(const std::string& in, Yve::u8string& out);

// Windows-1252 byte to code point: 0x80-0x9F through the code page table, 0
// for its five undefined bytes; every other value unchanged.
int CP1252ToUnicode(int c);
// "~u" + the code point in lower-case hex, right-aligned in width with fill.
std::string CP1252ToUnicode(unsigned char c, char fill, int width);
// c in upper-case hex, right-aligned in width with fill, no prefix.
std::wstring UTF8ToUnicode(int c, wchar_t fill, int width);

// "72,233": the elements in hex (base 16) or decimal (any other base).
std::string GetUTF8ListFromString(const std::wstring& text, int base);
// The reverse: comma-separated numbers in base to UTF-8; empty fields are
// skipped; values that are no code point (surrogates, above U+10FFFF,
// negative) become U+FFFD; 0 becomes a NUL byte.
std::string ConvertUTF8ListToString(const std::wstring& list, int base);
std::string ConvertUTF8ListToString(const std::string& list, int base);

// Starts with the UTF-8 byte-order mark.
bool IsUtf8(const char* text);
// Well-formed UTF-8 (no over-long forms, surrogates or values above U+10FFFF).
bool IsValidUTF8(const std::string& text);

int GetACP();
bool DoesCodePageRequireUnicode(bool flag);
// Bytes per character of a MySQL character set (case-insensitive name); 1 when unknown.
int GetMySQLCharsetMaxSize(const char* name);

} // namespace YVDB
