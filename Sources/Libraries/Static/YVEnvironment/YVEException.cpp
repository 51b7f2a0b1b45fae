/*
 * Holds the exception object and builds its message text from a printf format.
 */
#include "YVEException.h"

#include <cstdarg>
#include <cstdio>

namespace Yve {

YVException::YVException(int code, const std::string& message, const char* file, int line)
    : m_code(code)
    , m_message(message)
    , m_file(file)
    , m_line(line)
{
}

YVException::~YVException() = default;

const char* YVException::ErrMsg() const
{
    return m_message.c_str();
}

std::string FormatExceptionMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list second;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(second, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (n > 0) {
        // vsnprintf also writes a NUL: for n = 5 the text grows to 6, then shrinks to 5.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, second);
        text.resize(static_cast<size_t>(n));
    }
    va_end(second);
    return text;
}

} // namespace Yve
