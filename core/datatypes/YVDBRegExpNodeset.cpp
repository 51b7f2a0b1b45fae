// Regular-expression node sets on PCRE.

#include "datatypes/YVDBRegExpNodeset.h"
#include "registry/PcreMatcher.h"
#include "registry/XmlTextFileHelpers.h"

#include "LogSystem.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Room for the whole match and nine groups: PCRE uses two thirds of the vector.
constexpr int kOffsetVectorSize = 30;
constexpr int kSubstringCapacity = kOffsetVectorSize / 3;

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

// Appends an Item for every match to items; 0 when the search ran to its
// end, else the matching error that stopped it.
int appendMatches(const PcreMatcher& matcher, const std::string& subject, Yve::U8CString& items)
{
    const int subjectLength = static_cast<int>(subject.size());
    int start = 0;
    int offsets[kOffsetVectorSize];
    while (start <= subjectLength) {
        int count = matcher.match(subject.data(), subjectLength, start, offsets, kOffsetVectorSize);
        if (count == PCRE_ERROR_NOMATCH)
            return 0;
        if (count < 0)
            return count;
        // 0: more groups took part than the vector holds; it is full.
        if (count == 0)
            count = kSubstringCapacity;
        items += "<Item ";
        for (int i = 0; i < count; ++i) {
            const int from = offsets[2 * i];
            const int to = offsets[2 * i + 1];
            const std::string value = from >= 0 && to >= from ? subject.substr(from, to - from) : std::string();
            Yve::U8CString attribute;
            attribute.FormatImpl("res%d='%s' ", i, attributeValue(value).c_str());
            items += attribute;
        }
        items += "></Item>";

        // The next search starts where the last reported substring ends.
        int next = offsets[2 * (count - 1) + 1];
        if (next < 0)
            next = offsets[1];
        // A search that would begin where this one did moves on by one byte, so it ends.
        start = next > start ? next : start + 1;
    }
    return 0;
}

// The node set of a search that did not run to its end: the matches found
// before, under a root that names what stopped it; the failure is traced.
Yve::U8CString failedNodeset(const Yve::U8CString& pattern, const std::string& reason, const Yve::U8CString& items)
{
    CLogWrapper::WriteTraceF("\nFAILED: matching the pattern \"%s\" stopped at the %s\n", pattern.c_str(),
                             reason.c_str());
    Yve::U8CString result("<Items error='");
    result += YVDBEscapeXML(reason.c_str());
    result += "'>";
    result += items;
    result += "</Items>";
    return result;
}

} // namespace

Yve::U8CString YVDBRegExp2Nodeset(const Yve::U8CString& text, const Yve::U8CString& pattern,
                                  const Yve::U8CString& flags)
{
    PcreMatcher matcher(pattern.c_str(), compileOptions(flags));
    if (!matcher.compiled())
        return Yve::U8CString("<Items></Items>");

    const std::string& subject = text.bytes();
    // PCRE counts offsets in int.
    if (subject.size() > static_cast<std::size_t>(INT_MAX))
        return failedNodeset(pattern, "text length limit " + std::to_string(INT_MAX) + " bytes", Yve::U8CString());

    Yve::U8CString items;
    int error = 0;
    matcher.run([&] { error = appendMatches(matcher, subject, items); });
    if (error != 0)
        return failedNodeset(pattern, matcher.describeError(error), items);
    Yve::U8CString result("<Items>");
    result += items;
    result += "</Items>";
    return result;
}
