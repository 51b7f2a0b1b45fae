/*
 * Converts between UTF-8 bytes and wide strings. Both decoding functions step through the text
 * with Utf8Codec::DecodeNext; one substitutes a replacement character for a bad sequence and
 * carries on, the other stops there and reports it. The U8CString functions only hand bytes and
 * size to these byte-level functions.
 */
#include "YVEWideText.h"

#include <new>

#include "YVEUtf8Codec.h"

namespace Yve {

std::wstring Utf8BytesToWide(const char* text, std::size_t length)
{
    std::wstring out;
    if (text == nullptr || length == 0)
        return out;
    if (length > out.max_size())
        throw std::bad_alloc();
    // A decoding step consumes bytes and appends one element, so the byte count is an upper bound:
    // the 3 bytes C3 A9 21 give 2 elements.
    out.reserve(length);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + length;
    while (p < end) {
        const Utf8Codec::Decoded d = Utf8Codec::DecodeNext(p, end);
        out.push_back(
            static_cast<wchar_t>(d.status == Utf8Codec::DecodeStatus::Ok ? d.value : Utf8Codec::kReplacementChar));
        p += d.length;
    }
    return out;
}

bool Utf8BytesToWideChecked(const char* text, std::size_t length, std::wstring& out, std::size_t* badOffset)
{
    out.clear();
    if (text == nullptr || length == 0)
        return true;
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = begin + length;
    for (const unsigned char* p = begin; p < end;) {
        const Utf8Codec::Decoded d = Utf8Codec::DecodeNext(p, end);
        if (d.status != Utf8Codec::DecodeStatus::Ok) {
            // This is the one place that writes badOffset, so it keeps its former value when the
            // text is well formed.
            if (badOffset)
                *badOffset = static_cast<std::size_t>(p - begin);
            return false;
        }
        out.push_back(static_cast<wchar_t>(d.value));
        p += d.length;
    }
    return true;
}

std::string WideToUtf8Bytes(const wchar_t* text, std::size_t length)
{
    std::string out;
    if (text == nullptr || length == 0)
        return out;
    // Dividing the limit keeps length * 4 below from overflowing.
    if (length > out.max_size() / 4)
        throw std::bad_alloc();
    // Encode writes through a raw pointer, so the buffer first takes the worst case of 4 bytes per
    // element and is cut afterwards: 'A' and U+20AC get 8 bytes and keep 1 + 3 = 4.
    out.resize(length * 4);
    char* o = &out[0];
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t cp = static_cast<std::uint32_t>(text[i]);
        if (!Utf8Codec::IsScalarValue(cp))
            cp = Utf8Codec::kReplacementChar;
        o = Utf8Codec::Encode(cp, o);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::wstring UTF8ToWide(const U8CString& text)
{
    return Utf8BytesToWide(text.bytes().data(), text.bytes().size());
}

std::wstring U8CString::toWide() const
{
    return UTF8ToWide(*this);
}

U8CString WideToUTF8(std::wstring_view text)
{
    const std::string bytes = WideToUtf8Bytes(text.data(), text.size());
    return U8CString(bytes.data(), bytes.size());
}

std::string SystemToUTF8(const std::string& text)
{
    return text;
}

std::string SystemToUTF8(const YVEstring& text)
{
    return std::string(text.data(), text.size());
}

U8CString UTF8ToSystem(const U8CString& text)
{
    return U8CString(text);
}

} // namespace Yve
