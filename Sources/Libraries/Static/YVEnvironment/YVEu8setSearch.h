#pragma once
// Character-set searches shared by Yve::u8string and Yve::u8string_view. The
// text is given as bytes with a byte size; the set as UTF-8 text with a byte
// count, or npos for a NUL-terminated set (a null set is empty). Positions are
// code points. invert selects the _not_of forms: a hit is then a code point
// that is NOT in the set.

#include <cstddef>
#include <cstdint>

namespace Yve {

// First hit at or after code point `start`; npos for a start of npos or when
// the end is reached.
std::size_t impl_find_first_of(const char* text, std::size_t textBytes, const char* set, std::size_t setBytes,
                               std::size_t start, bool invert);

// Last hit at or before code point `start` (npos: from the end); npos when
// there is none.
std::size_t impl_find_last_of(const char* text, std::size_t textBytes, const char* set, std::size_t setBytes,
                              std::size_t start, bool invert);

// Searches for a code point other than c (the _codepoint forms), or for a
// code point whose first byte is not c (the _byte forms). First: at or after
// `start` (npos gives npos). Last: among positions 0 to `start` (npos: all).
std::size_t impl_find_first_not_of_codepoint(const char* text, std::size_t textBytes, std::uint32_t c,
                                             std::size_t start);
std::size_t impl_find_first_not_of_byte(const char* text, std::size_t textBytes, char c, std::size_t start);
std::size_t impl_find_last_not_of_codepoint(const char* text, std::size_t textBytes, std::uint32_t c,
                                            std::size_t start);
std::size_t impl_find_last_not_of_byte(const char* text, std::size_t textBytes, char c, std::size_t start);

} // namespace Yve
