#pragma once
// Case mapping of UTF-8 text, one code point to one code point, with the
// Turkic rules for the dotted and dotless i on request.

#include <cstddef>

namespace Yve {

// Case-mapping rules: LOCALE_TURKIC (1) selects the Turkic rules, any other
// value the plain Unicode mapping (the fixed type makes every int a valid value).
enum Locale : int
{
    LOCALE_DEFAULT = 0,
    LOCALE_TURKIC = 1
};

// Map byteLength bytes of text and return the byte count of the result. With
// a null output they only count; otherwise output must hold that many bytes
// (no NUL is written). A byte or sequence that is not well-formed UTF-8 is
// copied unchanged, and nothing at or past text + byteLength is read.
//
// Turkic upper case: i becomes U+0130.
std::size_t utf8_to_uppercase(const char* text, std::size_t byteLength, char* output, Locale locale);
// Turkic lower case: I and U+FF29 become U+0131, or i when U+0307 follows
// (the U+0307 is consumed with them); U+0130 becomes i.
std::size_t utf8_to_lowercase(const char* text, std::size_t byteLength, char* output, Locale locale);

} // namespace Yve
