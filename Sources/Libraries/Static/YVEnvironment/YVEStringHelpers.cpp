#include "YVEStringHelpers.h"

#include <cstdio>
#include <cstring>
#include <locale>
#include <regex>
#include <sstream>

#include "YVEAsciiCharacters.h"
#include "YVEUTF8.h"

const char hexstr[17] = "0123456789ABCDEF";

std::string remove_xml_header(const std::string& text)
{
    // \\w and \\s by the classic locale: a byte of a single-byte code page is no letter here.
    static const std::regex declaration = [] {
        std::regex built;
        built.imbue(std::locale::classic());
        built.assign("<\\?xml\\s+version=\"\\w.\\w\"(\\s+encoding=\"[\\w-]+\"){0,1}\\s*\\?>[\\r\\n]*",
                     std::regex::ECMAScript);
        return built;
    }();
    return std::regex_replace(text, declaration, "");
}

char* str_replace(char* str, std::size_t strSize, const char* find, const char* repl)
{
    if (str == nullptr)
        return nullptr;
    const std::size_t findLen = std::strlen(find);
    if (findLen == 0)
        return str;
    const std::size_t replLen = std::strlen(repl);
    std::string text(str, strnlen(str, strSize));
    if (std::strstr(repl, find) != nullptr) {
        // Restarting from the start would find the replacement again.
        for (std::size_t pos = 0; (pos = text.find(find, pos, findLen)) != std::string::npos; pos += replLen) {
            text.replace(pos, findLen, repl, replLen);
            if (text.size() >= strSize)
                return nullptr;
        }
    } else {
        // Each round either shortens the text or (growing) is bounded by strSize;
        // equal lengths are bounded by the round limit.
        std::size_t rounds = 0;
        const std::size_t maxRounds = 2 * strSize + 1024;
        for (std::size_t pos; (pos = text.find(find, 0, findLen)) != std::string::npos;) {
            text.replace(pos, findLen, repl, replLen);
            if (text.size() >= strSize || ++rounds > maxRounds)
                return nullptr;
        }
    }
    if (text.size() >= strSize)
        return nullptr;
    std::memcpy(str, text.c_str(), text.size() + 1);
    return str;
}

char* str_replace_char(char* str, char from, char to)
{
    if (str == nullptr)
        return nullptr;
    for (char* p = str; *p; ++p) {
        if (*p == from)
            *p = to;
    }
    return str;
}

char* str_rtrim(char* str)
{
    if (str == nullptr)
        return nullptr;
    std::size_t n = std::strlen(str);
    while (n > 0) {
        // Bytes of multi-byte characters are kept whole, whatever the locale.
        const unsigned char c = static_cast<unsigned char>(str[n - 1]);
        if (c >= 0x80 || (c != ' ' && Yve::Ascii::IsPrint(static_cast<char>(c))))
            break;
        str[--n] = '\0';
    }
    return str;
}

bool isWordInString(const char* text, const char* word)
{
    if (text == nullptr || *text == '\0')
        return false;
    std::string t(text), w(word);
    for (char& c : t)
        c = Yve::Ascii::ToUpper(c);
    for (char& c : w)
        c = Yve::Ascii::ToUpper(c);
    const std::size_t pos = t.find(w);
    if (pos == std::string::npos)
        return false;
    const auto boundary = [](char c) { return c == ' ' || c == ','; };
    const bool before = pos == 0 || boundary(t[pos - 1]);
    const std::size_t after = pos + w.size();
    return before && (after == t.size() || boundary(t[after]));
}

char getchar_from_str(const char* text)
{
    if (text == nullptr)
        return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned int value = 0;
        if (std::sscanf(text + 2, "%x", &value) != 1)
            return 0;
        return static_cast<char>(value & 0xFF);
    }
    return text[0];
}

char* getstr_from_str(const char* text, char* out, std::size_t outSize)
{
    if (text == nullptr || out == nullptr || outSize == 0)
        return out;
    std::size_t o = 0;
    unsigned int lastValue = 0;
    const char* p = text;
    while (*p && o + 1 < outSize) {
        if (p[0] == '\\') {
            const char next = p[1];
            if (next == '\\' || next == 'r' || next == 'n' || next == 't') {
                out[o++] = next == '\\' ? '\\' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\t';
                p += 2;
            } else {
                out[o++] = '\\';
                p += 1;
            }
        } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && p[2] != '\0' && p[3] != '\0') {
            // Scan exactly the two characters, never what follows them.
            const char digits[3] = {p[2], p[3], '\0'};
            unsigned int value = 0;
            if (std::sscanf(digits, "%2x", &value) == 1)
                lastValue = value;
            out[o++] = static_cast<char>(lastValue & 0xFF);
            p += 4;
        } else {
            out[o++] = *p++;
        }
    }
    out[o] = '\0';
    return out;
}

char* str_dup_symb(const char* str, char* out, std::size_t outSize, char ch, int& length)
{
    length = 0;
    if (out == nullptr || outSize == 0)
        return out;
    std::size_t o = 0;
    if (str != nullptr) {
        for (const char* p = str; *p; ++p) {
            const std::size_t need = (*p == ch) ? 2 : 1;
            if (o + need + 1 > outSize)
                break;
            out[o++] = *p;
            if (*p == ch)
                out[o++] = *p;
        }
    }
    out[o] = '\0';
    length = static_cast<int>(o);
    return out;
}

char* str_dup_symb_bin(const char* src, char* out, std::size_t outSize, char ch, std::size_t count, std::size_t& length)
{
    length = 0;
    if (src == nullptr || out == nullptr)
        return out;
    std::size_t o = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t need = (src[i] == ch) ? 2 : 1;
        if (o + need > outSize)
            break;
        out[o++] = src[i];
        if (src[i] == ch)
            out[o++] = src[i];
    }
    length = o;
    return out;
}

bool isHexStr(const char* bytes, std::size_t length)
{
    if (length == 0)
        return true;
    if (bytes == nullptr)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!Yve::Ascii::IsXDigit(bytes[i]))
            return false;
    }
    return true;
}

void ConvertToHexStr(const void* src, char* out, std::size_t outSize, std::size_t length)
{
    if (src == nullptr || out == nullptr || length == 0)
        return;
    const unsigned char* s = static_cast<const unsigned char*>(src);
    const std::size_t n = length < outSize / 2 ? length : outSize / 2;
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = hexstr[s[i] >> 4];
        out[2 * i + 1] = hexstr[s[i] & 0x0F];
    }
}

void ReplaceRussSym(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(text[i]);
        const unsigned char b = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        char latin = 0;
        if (a == 0xD0 && b == 0x90)
            latin = 'A';
        else if (a == 0xD0 && b == 0xA1)
            latin = 'C';
        else if (a == 0xD0 && b == 0xB0)
            latin = 'a';
        else if (a == 0xD1 && b == 0x81)
            latin = 'c';
        if (latin) {
            out += latin;
            ++i;
        } else {
            out += text[i];
        }
    }
    text.swap(out);
}

void AddQuota(const std::vector<unsigned char>& in, std::vector<unsigned char>& out)
{
    std::vector<unsigned char> result;
    result.reserve(in.size() + 2);
    result.push_back('"');
    result.insert(result.end(), in.begin(), in.end());
    result.push_back('"');
    out.swap(result);
}

void StringToHex(const std::string& hex, std::vector<unsigned char>& out)
{
    if (hex.empty())
        return;
    std::size_t pos = 0;
    for (;;) {
        std::istringstream digits(hex.substr(pos, 2)); // throws std::out_of_range past the end
        digits.imbue(std::locale::classic());
        unsigned int value = 0;
        if (!(digits >> std::hex >> value))
            value = 0;
        out.push_back(static_cast<unsigned char>(value & 0xFF));
        pos += 2;
        if (pos == hex.size())
            break;
    }
}

namespace YVDB {

Yve::U8CString ChangeFirstLetterCase(const Yve::U8CString& text, bool upper)
{
    if (text.IsEmpty())
        return Yve::U8CString();
    // The first code point's bytes, never more than the text holds.
    std::size_t count = Yve::utf8_skip(text.c_str()[0]);
    if (count > text.GetByteLength())
        count = text.GetByteLength();
    Yve::U8CString first(text.c_str(), count);
    if (upper)
        first.MakeUpper();
    else
        first.MakeLower();
    Yve::U8CString result(first);
    result.AppendImpl(text.c_str() + count);
    return result;
}

} // namespace YVDB
