#pragma once
// printf support of Yve::u8string.

#include <cstdarg>
#include <cstddef>

namespace Yve {

// Length of the formatted text plus 1, or 0 when the C formatter reports an
// error. Consumes args.
std::size_t printf_string_upper_bound(const char* format, va_list args);

// The formatted text in a new NUL-terminated array (release with delete[]).
// A null format or a formatting error gives an empty text. Consumes args.
char* vprintf(const char* format, va_list args);

} // namespace Yve
