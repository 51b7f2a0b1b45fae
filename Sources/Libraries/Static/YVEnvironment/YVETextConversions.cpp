#include "YVETextConversions.h"

#include "YVEAsciiCharacters.h"
#include "YVECompat.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

#include "YVEUtf16Transcoder.h"
#include "YVEUtf8Codec.h"
#include "YVEWideText.h"

namespace YVDB {

namespace {

// The published Windows-1252 mapping of 0x80-0x9F; U+FFFD where it is undefined.
const unsigned short cp1252_2uni[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool ValidLengths(const void* out, const long* outlen, const void* in, const long* inlen)
{
    return out != nullptr && outlen != nullptr && in != nullptr && inlen != nullptr && *outlen >= 0 && *inlen >= 0;
}

long Utf16Resumable(unsigned char* out, long* outlen, const unsigned char* in, long* inlen, bool bigEndian)
{
    if (!ValidLengths(out, outlen, in, inlen))
        return -1;
    Yve::Utf16Transcoder::Utf16Options options;
    options.bigEndian = bigEndian;
    options.sixByteMargin = !bigEndian;
    const Yve::Utf16Transcoder::Progress p = Yve::Utf16Transcoder::Utf16ToUtf8(
        in, static_cast<std::size_t>(*inlen), out, static_cast<std::size_t>(*outlen), options);
    *outlen = static_cast<long>(p.written);
    *inlen = static_cast<long>(p.consumed);
    return *outlen;
}

std::size_t WideLength(const wchar_t* text, long length)
{
    if (text == nullptr)
        return 0;
    if (length < 0)
        return std::wcslen(text);
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(length) && text[n] != L'\0')
        ++n;
    return n;
}

} // namespace

long UTF16LEToUTF8(unsigned char* out, long* outlen, const unsigned char* in, long* inlen)
{
    return Utf16Resumable(out, outlen, in, inlen, false);
}

long UTF16BEToUTF8(unsigned char* out, long* outlen, const unsigned char* in, long* inlen)
{
    return Utf16Resumable(out, outlen, in, inlen, true);
}

long UTF8ToUTF16LE(unsigned char* out, long* outlen, const unsigned char* in, long* inlen)
{
    if (out == nullptr || outlen == nullptr || inlen == nullptr)
        return -1;
    if (in == nullptr) {
        *outlen = 0;
        *inlen = 0;
        return 0;
    }
    if (*outlen < 0 || *inlen < 0)
        return -1;
    const Yve::Utf16Transcoder::Progress p = Yve::Utf16Transcoder::Utf8ToUtf16LE(
        in, static_cast<std::size_t>(*inlen), out, static_cast<std::size_t>(*outlen), false);
    *outlen = static_cast<long>(p.written);
    *inlen = static_cast<long>(p.consumed);
    return *outlen;
}

std::wstring s2ws(const std::string& s)
{
    return Yve::Utf8BytesToWide(s.c_str(), std::strlen(s.c_str()));
}

std::string ws2s(const std::wstring& w)
{
    return Yve::WideToUtf8Bytes(w.data(), w.size());
}

std::string WCSToMBS(const wchar_t* text, long length)
{
    return Yve::WideToUtf8Bytes(text, WideLength(text, length));
}

void WideToMultibyteUTF8(const wchar_t* text, int length, char** out, int& outLength)
{
    if (out == nullptr)
        return;
    const std::string utf8 = Yve::WideToUtf8Bytes(text, WideLength(text, length));
    char* buffer = new char[utf8.size() + 1]();
    std::memcpy(buffer, utf8.data(), utf8.size());
    *out = buffer;
    outLength = static_cast<int>(utf8.size());
}

void UTF8Toisolat1(unsigned char* in, std::string& out)
{
    out.clear();
    if (in == nullptr)
        return;
    const unsigned char* p = in;
    const unsigned char* end = in + std::strlen(reinterpret_cast<const char*>(in));
    out.reserve(static_cast<std::size_t>(end - p));
    while (p < end) {
        const Yve::Utf8Codec::Decoded d = Yve::Utf8Codec::DecodeNext(p, end);
        const bool fits = d.status == Yve::Utf8Codec::DecodeStatus::Ok && d.value <= 0xFF;
        out.push_back(fits ? static_cast<char>(d.value) : '?');
        p += d.length;
    }
}

void isolat1ToUTF8(const std::string& in, std::string& out)
{
    std::string result;
    result.reserve(in.size() * 2);
    char buf[4];
    for (unsigned char c : in)
        result.append(buf, Yve::Utf8Codec::Encode(c, buf));
    out.swap(result);
}

void isolat1ToUTF8(const std::string& in, Yve::u8string& out)
{
    std::string utf8;
    isolat1ToUTF8(in, utf8);
    out = Yve::u8string(std::move(utf8));
}

int CP1252ToUnicode(int c)
{
    if (c >= 0x80 && c <= 0x9F) {
        const int u = cp1252_2uni[c - 0x80];
        return u == 0xFFFD ? 0 : u;
    }
    return c;
}

std::string CP1252ToUnicode(unsigned char c, char fill, int width)
{
    std::ostringstream s;
    s.imbue(std::locale::classic()); // no digit grouping
    s << std::hex << std::nouppercase << std::setfill(fill) << std::setw(width) << std::right << CP1252ToUnicode(c);
    return "~u" + s.str();
}

std::wstring UTF8ToUnicode(int c, wchar_t fill, int width)
{
    std::wostringstream s;
    s.imbue(std::locale::classic()); // no digit grouping
    s << std::hex << std::uppercase << std::setfill(fill) << std::setw(width) << std::right << c;
    return s.str();
}

std::string GetUTF8ListFromString(const std::wstring& text, int base)
{
    std::string list;
    char number[33];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned value = static_cast<unsigned>(text[i]);
        std::snprintf(number, sizeof(number), base == 16 ? "%X" : "%u", value);
        if (i)
            list += ',';
        list += number;
    }
    return list;
}

std::string ConvertUTF8ListToString(const std::wstring& list, int base)
{
    // The list as UTF-8 up to its first NUL element, split on commas.
    const std::string text = Yve::WideToUtf8Bytes(list.c_str(), std::wcslen(list.c_str()));
    std::string result;
    char buf[4];
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(',', pos);
        if (start == std::string::npos)
            break;
        std::size_t stop = text.find(',', start);
        if (stop == std::string::npos)
            stop = text.size();
        const std::string token = text.substr(start, stop - start);
        errno = 0;
        const long parsed = std::strtol(token.c_str(), nullptr, base);
        std::uint32_t value = static_cast<std::uint32_t>(parsed);
        if (parsed < 0 || parsed > 0x10FFFF || !Yve::Utf8Codec::IsScalarValue(value)) {
            value = Yve::Utf8Codec::kReplacementChar;
        }
        if (value == 0)
            result.push_back('\0');
        else
            result.append(buf, Yve::Utf8Codec::Encode(value, buf));
        pos = stop;
    }
    return result;
}

std::string ConvertUTF8ListToString(const std::string& list, int base)
{
    return ConvertUTF8ListToString(Yve::Utf8BytesToWide(list.c_str(), std::strlen(list.c_str())), base);
}

bool IsUtf8(const char* text)
{
    return text != nullptr && std::strlen(text) > 2 && static_cast<unsigned char>(text[0]) == 0xEF &&
           static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF;
}

bool IsValidUTF8(const std::string& text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const Yve::Utf8Codec::Decoded d = Yve::Utf8Codec::DecodeNext(p, end);
        if (d.status != Yve::Utf8Codec::DecodeStatus::Ok)
            return false;
        p += d.length;
    }
    return true;
}

// The process code page, through the compatibility layer (always 0 here).
int GetACP()
{
    return static_cast<int>(Yve::Compat::GetACP());
}

bool DoesCodePageRequireUnicode(bool flag)
{
    switch (GetACP()) {
    case 850:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
        return true;
    case 1251:
        return flag;
    default:
        return false;
    }
}

int GetMySQLCharsetMaxSize(const char* name)
{
    if (name == nullptr)
        return 1;
    static const struct
    {
        const char* name;
        int size;
    } charsets[] = {
        {"UTF8MB4", 4}, {"UTF8", 3}, {"UJIS", 3},  {"EUCJPMS", 3}, {"UCS2", 2},
        {"SJIS", 2},    {"GBK", 2},  {"EUCKR", 2}, {"CP932", 2},   {"BIG5", 2},
    };
    std::string upper(name);
    for (char& c : upper)
        c = Yve::Ascii::ToUpper(c);
    for (const auto& row : charsets) {
        if (upper == row.name)
            return row.size;
    }
    return 1;
}

} // namespace YVDB
