#pragma once

// Plain byte string of the lower layer (file names, option texts, exception
// messages) and the growth-hinting formatter.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

// vsnprintf into buffer; when the output did not fit (or the formatter
// failed) returns twice its result as a hint for the next buffer size.
int YVVsnprintf(char* buffer, std::size_t size, const char* format, va_list args);

namespace Yve {

class YVEstring : public std::string
{
public:
    YVEstring() = default;
    // Copies read the source as a C string, up to its first NUL byte.
    YVEstring(const YVEstring& other);
    YVEstring(const char* text); // must not be null
    YVEstring(const std::string& text);

    YVEstring& TrimLeft(char c);
    YVEstring& TrimRight(char c);
    YVEstring& Trim(char c);
    // Byte-wise by the ASCII rules: a-z and A-Z change, every other byte
    // (those of multi-byte UTF-8 characters included) stays.
    YVEstring& ToUpper();
    YVEstring& ToLower();
    // Every occurrence; the search resumes after the inserted text, so a
    // replacement that contains the old text cannot grow without end.
    YVEstring& Replace(const char* oldText, const char* newText);
    YVEstring& ReplaceFirst(const char* oldText, const char* newText);
    YVEstring& ReplaceLast(const char* oldText, const char* newText);
    bool Contains(const char* s) const;
    // Equal bytes, A-Z and a-z matched without regard to case.
    bool EqualNoCase(const char* s) const;
    // Decimal digits of value, padded on the left with '0' to width characters.
    YVEstring& itoa(std::uint64_t value, unsigned width);
    long atoi() const;

    bool operator==(const YVEstring& other) const;
    bool operator!=(const YVEstring& other) const;
    bool operator==(const char* other) const;
    bool operator!=(const char* other) const;

    YVEstring& operator=(const YVEstring& other);
    YVEstring& operator=(const char* text); // must not be null
    YVEstring& operator=(char c);
    YVEstring& operator=(const std::string& text);

    // Throws std::length_error when the formatter fails.
    YVEstring& FormatArgs(const char* format, va_list args);
    YVEstring& Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
};

} // namespace Yve
