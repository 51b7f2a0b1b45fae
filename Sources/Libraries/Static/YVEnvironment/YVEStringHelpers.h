#pragma once

// Byte-level helpers on C strings, byte vectors and standard strings used by
// the database layer. Every helper that writes into a caller's buffer takes
// that buffer's size and never writes past it; the forms without a size take
// a character array and read its size from the type.

#include <cstddef>
#include <string>
#include <vector>

#include "YVEUnicodeString.h"

// "0123456789ABCDEF"
extern const char hexstr[17];

// The text with every XML declaration (<?xml version="x.y" [encoding="..."]?>
// and the line breaks after it) removed.
std::string remove_xml_header(const std::string& text);

// Replaces the first occurrence of find again and again (searching from the
// start each time) until none is left. A replacement that contains find is
// applied once per original occurrence instead, so the loop always ends.
// The result must fit in strSize bytes with its NUL: otherwise str is left
// unchanged and null is returned. Null str gives null; an empty find changes nothing.
char* str_replace(char* str, std::size_t strSize, const char* find, const char* repl);
template <std::size_t N> char* str_replace(char (&str)[N], const char* find, const char* repl)
{
    return str_replace(str, N, find, repl);
}

char* str_replace_char(char* str, char from, char to);
// Removes trailing spaces and ASCII control bytes (below 0x20 and 0x7F); bytes
// from 0x80 up belong to multi-byte characters and are kept.
char* str_rtrim(char* str);
// Whether word occurs (A-Z and a-z without regard to case, first occurrence
// only) as a whole item delimited by the text's ends, spaces or commas.
bool isWordInString(const char* text, const char* word);
// "0x41" gives 'A'; anything else gives its first character; null gives 0.
char getchar_from_str(const char* text);

// Decodes \\, \r, \n, \t and 0xHH escapes into out (at most outSize bytes with
// the NUL; a longer result is cut). Nothing is written when a pointer is null
// or outSize is 0.
char* getstr_from_str(const char* text, char* out, std::size_t outSize);
template <std::size_t N> char* getstr_from_str(const char* text, char (&out)[N])
{
    return getstr_from_str(text, out, N);
}

// Copies str doubling every ch (quote escaping). When the output does not fit
// in outSize bytes with its NUL it stops before the character that does not
// fit, never between the two halves of a doubled ch; length is the bytes written.
char* str_dup_symb(const char* str, char* out, std::size_t outSize, char ch, int& length);
template <std::size_t N> char* str_dup_symb(const char* str, char (&out)[N], char ch, int& length)
{
    return str_dup_symb(str, out, N, ch, length);
}

// The same over exactly count bytes, without a NUL; at most outSize bytes written.
char* str_dup_symb_bin(const char* src, char* out, std::size_t outSize, char ch, std::size_t count,
                       std::size_t& length);
template <std::size_t N>
char* str_dup_symb_bin(const char* src, char (&out)[N], char ch, std::size_t count, std::size_t& length)
{
    return str_dup_symb_bin(src, out, N, ch, count, length);
}

bool isHexStr(const char* bytes, std::size_t length);

// Two upper-case hex digits per source byte, no NUL; converts only as many
// bytes as fit in outSize.
void ConvertToHexStr(const void* src, char* out, std::size_t outSize, std::size_t length);
template <std::size_t N> void ConvertToHexStr(const void* src, char (&out)[N], std::size_t length)
{
    ConvertToHexStr(src, out, N, length);
}

// Cyrillic А, С, а, с (UTF-8) become the Latin look-alikes A, C, a, c.
void ReplaceRussSym(std::string& text);
// out = '"' + in + '"'; quotes inside are not doubled.
void AddQuota(const std::vector<unsigned char>& in, std::vector<unsigned char>& out);
// Pairs of hex digits to bytes; a text of odd length converts its last digit
// and then throws std::out_of_range.
void StringToHex(const std::string& hex, std::vector<unsigned char>& out);

namespace YVDB {
// A copy of text whose first code point is upper-cased (upper) or lower-cased
// with the simple Unicode mappings; an empty text is returned empty.
Yve::U8CString ChangeFirstLetterCase(const Yve::U8CString& text, bool upper);
} // namespace YVDB
