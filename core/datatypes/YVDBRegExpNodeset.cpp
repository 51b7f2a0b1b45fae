// Regular-expression node sets on PCRE.

#include "datatypes/YVDBRegExpNodeset.h"
#include "datatypes/XmlValueEscape.h"

#include <pcre.h>

#include <climits>
#include <memory>
#include <string>

namespace {

// Room for the whole match and nine groups: PCRE uses two thirds of the vector.
constexpr int kOffsetVectorSize = 30;
constexpr int kSubstringCapacity = kOffsetVectorSize / 3;
// Bounds on the work of one match, so that a pathological pattern ends in an
// error instead of running for ever or exhausting the stack.
constexpr unsigned long kMatchLimit = 10000000;
constexpr unsigned long kRecursionLimit = 5000;

struct PcreDeleter
{
    void operator()(pcre* compiled) const { pcre_free(compiled); }
};

int compileOptions(const Yve::U8CString& flags)
{
    int options = PCRE_MULTILINE;
    if (flags.bytes().find('i') != std::string::npos)
        options |= PCRE_CASELESS;
    if (flags.bytes().find('s') != std::string::npos)
        options |= PCRE_DOTALL;
    return options;
}

// The number of bytes of the well-formed UTF-8 sequence at text[at], or 0.
std::size_t utf8SequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;   // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;        // no overlong forms
        else if (lead == 0xED)
            high = 0x9F;       // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;       // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// A substring as an attribute value that any XML reader accepts. Matching is
// bytewise, so a match may cut a multi-byte character or hold control bytes:
// a byte that is not part of well-formed UTF-8 becomes U+FFFD, and control
// characters XML cannot carry are dropped (tab, line feed and carriage return
// stay; form feed and 0x10 are left to the escape, which drops or marks them).
Yve::U8CString attributeValue(const std::string& bytes)
{
    std::string clean;
    clean.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        if (c < 0x80) {
            const bool keep = c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x10;
            if (keep)
                clean += static_cast<char>(c);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(bytes, at);
        // U+FFFE and U+FFFF are no XML characters either.
        const bool nonCharacter = length == 3 && bytes.compare(at, 2, "\xEF\xBF") == 0 &&
                                  static_cast<unsigned char>(bytes[at + 2]) >= 0xBE;
        if (length == 0 || nonCharacter) {
            clean += "\xEF\xBF\xBD";
            at += length == 0 ? 1 : length;
        } else {
            clean.append(bytes, at, length);
            at += length;
        }
    }
    return EscapeXmlValue(clean.c_str());
}

} // namespace

Yve::U8CString YVDBRegExp2Nodeset(const Yve::U8CString& text, const Yve::U8CString& pattern,
                                  const Yve::U8CString& flags)
{
    Yve::U8CString result("<Items>");
    const char* error = nullptr;
    int errorOffset = 0;
    std::unique_ptr<pcre, PcreDeleter> compiled(
        pcre_compile(pattern.c_str(), compileOptions(flags), &error, &errorOffset, nullptr));
    if (!compiled) {
        result += "</Items>";
        return result;
    }

    pcre_extra limits{};
    limits.flags = PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
    limits.match_limit = kMatchLimit;
    limits.match_limit_recursion = kRecursionLimit;

    const std::string& subject = text.bytes();
    // PCRE counts offsets in int.
    if (subject.size() > static_cast<std::size_t>(INT_MAX)) {
        result += "</Items>";
        return result;
    }
    const int subjectLength = static_cast<int>(subject.size());
    int start = 0;
    int offsets[kOffsetVectorSize];
    while (start <= subjectLength) {
        int count = pcre_exec(compiled.get(), &limits, subject.data(), subjectLength, start, 0, offsets,
                              kOffsetVectorSize);
        // No match, and every error (the limits included), ends the search.
        if (count < 0)
            break;
        // 0: more groups took part than the vector holds; it is full.
        if (count == 0)
            count = kSubstringCapacity;
        result += "<Item ";
        for (int i = 0; i < count; ++i) {
            const int from = offsets[2 * i];
            const int to = offsets[2 * i + 1];
            const std::string value = from >= 0 && to >= from ? subject.substr(from, to - from) : std::string();
            Yve::U8CString attribute;
            attribute.FormatImpl("res%d='%s' ", i, attributeValue(value).c_str());
            result += attribute;
        }
        result += "></Item>";

        // The next search starts where the last reported substring ends.
        int next = offsets[2 * (count - 1) + 1];
        if (next < 0)
            next = offsets[1];
        // A search that would begin where this one did moves on by one byte, so it ends.
        start = next > start ? next : start + 1;
    }
    result += "</Items>";
    return result;
}
