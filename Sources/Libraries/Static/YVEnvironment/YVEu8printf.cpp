#include "YVEu8printf.h"

#include <cstdio>

namespace Yve {

std::size_t printf_string_upper_bound(const char* format, va_list args)
{
    if (!format)
        return 1;
    char probe[1];
    const int n = std::vsnprintf(probe, sizeof probe, format, args);
    return n < 0 ? 0 : static_cast<std::size_t>(n) + 1;
}

char* vprintf(const char* format, va_list args)
{
    if (!format)
        return new char[1]{'\0'};
    va_list measure;
    va_copy(measure, args);
    const std::size_t size = printf_string_upper_bound(format, measure);
    va_end(measure);
    if (size == 0)
        return new char[1]{'\0'};
    char* text = new char[size];
    // Bounded by the measured size, so a formatter that disagrees with its
    // own measurement cannot run past the array.
    if (std::vsnprintf(text, size, format, args) < 0)
        text[0] = '\0';
    return text;
}

} // namespace Yve
