#pragma once
// Classification and case mapping of single bytes by the ASCII rules alone.
// The <cctype> functions answer by the process locale: under a Turkish one
// 'i' has no single-byte upper case, and under a single-byte code page bytes
// above 127 turn into letters. Keywords, option values and names compared
// byte by byte must not change with the locale of whoever runs the program.

namespace Yve::Ascii {

constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool IsAlpha(char c)
{
    return IsUpper(c) || IsLower(c);
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsAlnum(char c)
{
    return IsAlpha(c) || IsDigit(c);
}

constexpr bool IsXDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Space and the visible characters, 0x20-0x7E.
constexpr bool IsPrint(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

// Every byte outside a-z (and A-Z) is returned unchanged.
constexpr char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace Yve::Ascii
