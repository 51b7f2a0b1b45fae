#include "naming/AsciiText.h"

#include <cstring>

namespace YVDBNaming {

bool IsAscii(const Yve::U8CString& text)
{
    for (unsigned char byte : text.bytes())
        if (byte >= 0x80)
            return false;
    return true;
}

bool EqualsIgnoringCase(const Yve::U8CString& text, const char* word)
{
    if (!IsAscii(text))
        return text.CollateNoCase(word) == 0;
    const std::string& bytes = text.bytes();
    if (bytes.size() != std::strlen(word))
        return false;
    for (size_t index = 0; index < bytes.size(); ++index) {
        char left = bytes[index];
        char right = word[index];
        if (left >= 'a' && left <= 'z')
            left = static_cast<char>(left - 'a' + 'A');
        if (right >= 'a' && right <= 'z')
            right = static_cast<char>(right - 'a' + 'A');
        if (left != right)
            return false;
    }
    return true;
}

Yve::U8CString UpperCased(const Yve::U8CString& text)
{
    if (!IsAscii(text)) {
        Yve::U8CString upper = text;
        upper.MakeUpper();
        return upper;
    }
    std::string bytes = text.bytes();
    for (char& byte : bytes)
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char>(byte - 'a' + 'A');
    return Yve::U8CString(bytes);
}

bool HasDynamicMarkers(const Yve::U8CString& name)
{
    const std::string& bytes = name.bytes();
    auto has = [&bytes](const char* marker) { return bytes.find(marker) != std::string::npos; };
    return (has("* SDynId") && has("* EDynId")) || (has("* SDynExp") && has("* EDynExp"));
}

} // namespace YVDBNaming
