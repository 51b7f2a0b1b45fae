/*
 * Evaluates a condition on DBMS kind, subtype and version. The constructor splits the range text
 * once into two bounds, each with its own inclusive flag; IsValid then has Matches test kind,
 * subtype, lower bound and upper bound in that order and applies the negation last.
 */
#include "registry/Ver.h"

#include <string>

Ver::Ver(uint64_t type, uint64_t subType, const Yve::U8CString& range, bool unknownMatches)
    : m_Type(type)
    , m_SubType(subType)
    , m_UnknownMatches(unknownMatches)
{
    const std::string& text = range.bytes();
    const size_t dash = text.find('-');
    if (dash == std::string::npos)
        return; // "*-*": both bounds stay open

    // "8.0>-<9.5" becomes the bounds 8.0 and 9.5, both exclusive: 8.1 matches, while 8.0 and 9.5
    // do not.
    std::string from = text.substr(0, dash);
    bool fromInclusive = true;
    if (!from.empty() && from.back() == '>') {
        from.pop_back();
        fromInclusive = false;
    }
    m_From.Set(Yve::U8CString(from), fromInclusive);

    std::string to = text.substr(dash + 1);
    bool toInclusive = true;
    if (!to.empty() && to.front() == '<') {
        to.erase(0, 1);
        toInclusive = false;
    }
    m_To.Set(Yve::U8CString(to), toInclusive);
}

bool Ver::IsValid(uint64_t type, uint64_t subType, uint64_t major, uint64_t minor) const
{
    // The whole answer is inverted, so a negated condition also accepts versions of other kinds
    // and subtypes.
    return Matches(type, subType, major, minor) != m_Negate;
}

bool Ver::Matches(uint64_t type, uint64_t subType, uint64_t major, uint64_t minor) const
{
    if (m_Type != kAnyType && m_Type != type)
        return false;
    if (m_SubType != kAnySubType && m_SubType != subType)
        return false;

    // Both numbers must be unknown for this shortcut, and it comes after the kind and subtype
    // tests, which still apply.
    const uint64_t unknown = static_cast<uint64_t>(-1);
    if (major == unknown && minor == unknown && m_UnknownMatches)
        return true;

    if (!m_From.m_Any) {
        const auto fromMajor = static_cast<uint64_t>(m_From.m_Major);
        const auto fromMinor = static_cast<uint64_t>(m_From.m_Minor);
        if (major < fromMajor)
            return false;
        if (major == fromMajor) {
            if (minor < fromMinor)
                return false;
            if (minor == fromMinor && !m_From.m_Inclusive)
                return false;
        }
    }

    if (m_To.m_Any)
        return true;
    // The minor number counts only when the majors are equal: up to 9.5, version 8.7 passes on its
    // major alone.
    const auto toMajor = static_cast<uint64_t>(m_To.m_Major);
    const auto toMinor = static_cast<uint64_t>(m_To.m_Minor);
    if (major > toMajor)
        return false;
    if (major < toMajor)
        return true;
    if (minor > toMinor)
        return false;
    if (minor < toMinor)
        return true;
    return m_To.m_Inclusive;
}

Ver Ver::operator!() const
{
    Ver negated(*this);
    negated.m_Negate = !m_Negate;
    return negated;
}
