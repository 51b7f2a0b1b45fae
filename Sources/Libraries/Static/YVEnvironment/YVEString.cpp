#include "YVEString.h"

#include "YVEAsciiCharacters.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

int YVVsnprintf(char* buffer, std::size_t size, const char* format, va_list args)
{
    const int r = std::vsnprintf(buffer, size, format, args);
    if (r < 0 || static_cast<std::size_t>(r) >= size)
        return 2 * r;
    return r;
}

namespace Yve {

YVEstring::YVEstring(const YVEstring& other)
    : std::string(other.c_str())
{
}

YVEstring::YVEstring(const char* text)
    : std::string(text)
{
}

YVEstring::YVEstring(const std::string& text)
    : std::string(text)
{
}

YVEstring& YVEstring::TrimLeft(char c)
{
    const size_type first = find_first_not_of(c);
    if (first == npos)
        clear();
    else
        erase(0, first);
    return *this;
}

YVEstring& YVEstring::TrimRight(char c)
{
    const size_type last = find_last_not_of(c);
    if (last == npos)
        clear();
    else
        erase(last + 1);
    return *this;
}

YVEstring& YVEstring::Trim(char c)
{
    TrimLeft(c);
    return TrimRight(c);
}

YVEstring& YVEstring::ToUpper()
{
    for (char& ch : *this)
        ch = Ascii::ToUpper(ch);
    return *this;
}

YVEstring& YVEstring::ToLower()
{
    for (char& ch : *this)
        ch = Ascii::ToLower(ch);
    return *this;
}

YVEstring& YVEstring::Replace(const char* oldText, const char* newText)
{
    const std::size_t oldLen = std::strlen(oldText);
    if (oldLen == 0)
        return *this;
    const std::size_t newLen = std::strlen(newText);
    size_type pos = 0;
    while ((pos = find(oldText, pos, oldLen)) != npos) {
        replace(pos, oldLen, newText, newLen);
        pos += newLen;
    }
    return *this;
}

YVEstring& YVEstring::ReplaceFirst(const char* oldText, const char* newText)
{
    const std::size_t oldLen = std::strlen(oldText);
    if (oldLen == 0)
        return *this;
    const size_type pos = find(oldText, 0, oldLen);
    if (pos != npos)
        replace(pos, oldLen, newText);
    return *this;
}

YVEstring& YVEstring::ReplaceLast(const char* oldText, const char* newText)
{
    const std::size_t oldLen = std::strlen(oldText);
    if (oldLen == 0)
        return *this;
    const size_type pos = rfind(oldText, npos, oldLen);
    if (pos != npos)
        replace(pos, oldLen, newText);
    return *this;
}

bool YVEstring::Contains(const char* s) const
{
    return find(s) != npos;
}

bool YVEstring::EqualNoCase(const char* s) const
{
    const std::size_t n = std::strlen(s);
    if (n != size())
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (Ascii::ToUpper((*this)[i]) != Ascii::ToUpper(s[i]))
            return false;
    }
    return true;
}

YVEstring& YVEstring::itoa(std::uint64_t value, unsigned width)
{
    char digits[32];
    std::snprintf(digits, sizeof(digits), "%" PRIu64, value);
    const std::size_t n = std::strlen(digits);
    assign(width > n ? width - n : 0, '0');
    append(digits, n);
    return *this;
}

long YVEstring::atoi() const
{
    return std::strtol(c_str(), nullptr, 10);
}

bool YVEstring::operator==(const YVEstring& other) const
{
    return std::strcmp(c_str(), other.c_str()) == 0;
}
bool YVEstring::operator!=(const YVEstring& other) const
{
    return !(*this == other);
}
bool YVEstring::operator==(const char* other) const
{
    return std::strcmp(c_str(), other) == 0;
}
bool YVEstring::operator!=(const char* other) const
{
    return !(*this == other);
}

YVEstring& YVEstring::operator=(const YVEstring& other)
{
    if (this != &other)
        assign(other.c_str());
    return *this;
}

YVEstring& YVEstring::operator=(const char* text)
{
    assign(text);
    return *this;
}

YVEstring& YVEstring::operator=(char c)
{
    assign(1, c);
    return *this;
}

YVEstring& YVEstring::operator=(const std::string& text)
{
    std::string::operator=(text);
    return *this;
}

YVEstring& YVEstring::FormatArgs(const char* format, va_list args)
{
    std::vector<char> buffer(2 * std::strlen(format));
    long needed = 0;
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int r = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (r >= 0 && static_cast<std::size_t>(r) < buffer.size()) {
            needed = r;
            break;
        }
        needed = 2L * r;
        if (needed < static_cast<long>(buffer.size()))
            break;
        buffer.resize(static_cast<std::size_t>(needed) + 1);
    }
    if (needed < 0)
        throw std::length_error("YVEstring::FormatArgs");
    assign(buffer.data(), static_cast<std::size_t>(needed));
    return *this;
}

YVEstring& YVEstring::Format(const char* format, ...)
{
    if (format == nullptr || *format == '\0') {
        clear();
        return *this;
    }
    va_list args;
    va_start(args, format);
    try {
        FormatArgs(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return *this;
}

} // namespace Yve
