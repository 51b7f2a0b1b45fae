#pragma once
// Code-point classification of the u8string family. Unlike Yve::UChar these
// answer from fixed lists, independent of the process locale.

#include <cstdint>

namespace Yve {

class u8char
{
public:
    // 9-13 and 32.
    static bool isspace(std::uint32_t c);
    // The Unicode white space that breaks text: 9-13, 32, U+1680, U+180E,
    // U+2000-U+2006, U+2008-U+200A, U+2028, U+2029, U+205F and U+3000. The
    // no-break spaces (U+00A0, U+2007, U+202F) and U+0085 are not included.
    static bool iswspace(std::uint32_t c);
    // 10 and 13.
    static bool isnewline(std::uint32_t c);
};

} // namespace Yve
