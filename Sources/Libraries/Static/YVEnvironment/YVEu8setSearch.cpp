/*
 * Finds the first or last code point that is, or is not, in a set or equal to a given value. The
 * set searches decode the set once into a CodepointSet and then test the text one code point at a
 * time. Forward searches count positions as they go; the backward set search works on byte offsets
 * and converts its hit to a position at the end.
 */
#include "YVEu8setSearch.h"

#include "YVEUTF8.h"
#include "YVEu8Walk.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace Yve {

namespace {

constexpr std::size_t npos = std::string::npos;

// Owns the decoded set as an array that is searched linearly. For a null set it stays empty and
// contains() is false, so an inverted search hits the first code point it looks at.
class CodepointSet
{
public:
    CodepointSet(const char* set, std::size_t setBytes)
    {
        if (!set)
            return;
        long count = 0;
        m_items.reset(utf8_to_ucs4_fast(set, setBytes == npos ? SIZE_MAX : setBytes, &count));
        m_count = static_cast<std::size_t>(count);
    }

    bool contains(std::uint32_t c) const
    {
        const std::uint32_t* items = m_items.get();
        return items && std::find(items, items + m_count, c) != items + m_count;
    }

private:
    std::unique_ptr<std::uint32_t[]> m_items;
    std::size_t m_count = 0;
};

} // namespace

std::size_t impl_find_first_of(const char* text, std::size_t textBytes, const char* set, std::size_t setBytes,
                               std::size_t start, bool invert)
{
    if (start == npos || !text)
        return npos;
    const CodepointSet members(set, setBytes);
    const char* const end = text + textBytes;
    const u8walk::Walk from = u8walk::forward(text, textBytes, start);
    // A start past the end leaves the offset at textBytes, so the loop does not run and the result
    // is npos.
    std::size_t index = from.steps;
    for (const char* p = text + from.offset; p < end; ++index) {
        std::size_t length = 0;
        const std::uint32_t c = u8walk::decodeLoose(p, end, &length);
        // With invert false a member is a hit; with invert true a non-member is.
        if (members.contains(c) != invert)
            return index;
        p += length;
    }
    return npos;
}

std::size_t impl_find_last_of(const char* text, std::size_t textBytes, const char* set, std::size_t setBytes,
                              std::size_t start, bool invert)
{
    if (!text)
        return npos;
    const CodepointSet members(set, setBytes);
    const char* const end = text + textBytes;
    std::size_t at = textBytes;
    if (start != npos)
        at = std::min(u8walk::forward(text, textBytes, start).offset + 1, textBytes);
    while (at > 0) {
        const char* p = u8walk::back(text, text + at);
        // Decoding is bounded by the end of the text, not by at, because at may lie inside the
        // character being tested.
        if (members.contains(u8walk::decodeLoose(p, end)) != invert)
            return u8walk::countBefore(text, textBytes, static_cast<std::size_t>(p - text));
        at = static_cast<std::size_t>(p - text);
    }
    return npos;
}

std::size_t impl_find_first_not_of_codepoint(const char* text, std::size_t textBytes, std::uint32_t c,
                                             std::size_t start)
{
    if (start == npos || !text)
        return npos;
    const char* const end = text + textBytes;
    const u8walk::Walk from = u8walk::forward(text, textBytes, start);
    std::size_t index = from.steps;
    for (const char* p = text + from.offset; p < end; ++index) {
        std::size_t length = 0;
        // A malformed sequence decodes to kInvalid and so counts as different from an ordinary c.
        if (u8walk::decode(p, end, &length) != c)
            return index;
        p += length;
    }
    return npos;
}

std::size_t impl_find_first_not_of_byte(const char* text, std::size_t textBytes, char c, std::size_t start)
{
    if (start == npos || !text)
        return npos;
    const char* const end = text + textBytes;
    const u8walk::Walk from = u8walk::forward(text, textBytes, start);
    std::size_t index = from.steps;
    for (const char* p = text + from.offset; p < end; ++index) {
        if (*p != c)
            return index;
        p += u8walk::step(p, end);
    }
    return npos;
}

std::size_t impl_find_last_not_of_codepoint(const char* text, std::size_t textBytes, std::uint32_t c, std::size_t start)
{
    if (!text)
        return npos;
    const char* const end = text + textBytes;
    std::size_t found = npos;
    std::size_t index = 0;
    // Walking forward keeps the index at hand, and the last difference seen wins: in "aab" with c
    // = 'b' found goes 0, 1 and stays 1. A start of npos never ends the loop early.
    for (const char* p = text; p < end && index <= start; ++index) {
        std::size_t length = 0;
        if (u8walk::decode(p, end, &length) != c)
            found = index;
        p += length;
    }
    return found;
}

std::size_t impl_find_last_not_of_byte(const char* text, std::size_t textBytes, char c, std::size_t start)
{
    if (!text)
        return npos;
    const char* const end = text + textBytes;
    std::size_t found = npos;
    std::size_t index = 0;
    for (const char* p = text; p < end && index <= start; ++index) {
        if (*p != c)
            found = index;
        p += u8walk::step(p, end);
    }
    return found;
}

} // namespace Yve
