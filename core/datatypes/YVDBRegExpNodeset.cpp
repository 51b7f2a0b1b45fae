// Regular-expression node sets on PCRE.

#include "datatypes/YVDBRegExpNodeset.h"
#include "registry/XmlTextFileHelpers.h"

#include <pcre.h>

#include <algorithm>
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
// PCRE 8 recurses on the stack, about 500 bytes a level: 5000 levels stay
// within a few megabytes, which any thread can spare.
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

// A substring as an attribute value. Matching is bytewise, so a value may
// hold a cut multi-byte character or control bytes: the escape makes it
// well-formed XML text. A NUL byte, which would end the text early, goes first.
Yve::U8CString attributeValue(std::string bytes)
{
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return YVDBEscapeXML(bytes.c_str());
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
