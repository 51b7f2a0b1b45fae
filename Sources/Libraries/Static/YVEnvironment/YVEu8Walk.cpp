/*
 * Turns UTF-8 sequences into code points and counts the code points between two pointers. The two
 * iterator functions share a decoder that relies on a terminating NUL, while decode and
 * decodeLoose take an end pointer and get their length from step. decode reports a bad sequence as
 * kInvalid; decodeLoose gives a value for whatever it meets.
 */
#include "YVEu8Walk.h"

namespace Yve {

namespace {

std::uint32_t decodeAtMostSix(const char* p)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return lead;
    // The lead byte's bits, widened while the mask bit says another byte
    // follows; a 6-byte form is the longest.
    std::uint64_t value = lead;
    // The mask moves up 5 bits while the value moves up 6, so it tests the next length bit of the
    // lead byte. For C3 A9 the value becomes 0x30E9 and the mask 0x800, which is clear; keeping
    // the bits below the mask leaves 0xE9.
    std::uint64_t mask = 0x40;
    for (int i = 1; i <= 5 && (value & mask); ++i) {
        const auto next = static_cast<unsigned char>(p[i]);
        if (next == 0)
            return u8walk::kInvalid;
        value = value * 64 + next - 0x80;
        mask <<= 5;
    }
    return static_cast<std::uint32_t>(value & (mask - 1));
}

} // namespace

std::uint32_t get_codepoint_from_std_iterator(std::string::const_iterator it)
{
    // A standard string is followed by a NUL, so the decoder stops in it.
    return decodeAtMostSix(&*it);
}

std::uint32_t get_codepoint_from_std_iterator(const char* p)
{
    return p ? decodeAtMostSix(p) : 0;
}

long utf8_pointer_to_offset(const char* text, const char* pos)
{
    if (!text || !pos)
        return 0;
    // The walk can only run forward from a lead byte, so the pointers are swapped and the count
    // negated.
    if (pos < text)
        return -utf8_pointer_to_offset(pos, text);
    long n = 0;
    // A sequence that pos points into still counts: one byte into a 2-byte character gives 1.
    for (const char* p = text; p < pos; p += utf8_skip(*p))
        ++n;
    return n;
}

namespace u8walk {

std::uint32_t decode(const char* p, const char* end, std::size_t* length)
{
    // p must lie before end, because the lead byte is read at once. The length is stored before
    // any check can fail, so a caller can step over a bad sequence.
    const std::size_t have = step(p, end);
    if (length)
        *length = have;
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return lead;
    std::size_t need;
    std::uint32_t value;
    if ((lead & 0xE0) == 0xC0) {
        need = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 4;
        value = lead & 0x07;
    } else {
        return kInvalid;
    }
    if (have < need)
        return kInvalid;
    for (std::size_t i = 1; i < need; ++i) {
        if (p[i] == '\0')
            return kInvalid;
        // E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        value = (value << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    }
    return value;
}

std::uint32_t decodeLoose(const char* p, const char* end, std::size_t* length)
{
    const std::size_t have = step(p, end);
    if (length)
        *length = have;
    const auto lead = static_cast<unsigned char>(*p);
    std::uint32_t value;
    if (lead < 0xC0 || lead >= 0xFE)
        return lead;
    if (lead < 0xE0)
        value = lead & 0x1F;
    else if (lead < 0xF0)
        value = lead & 0x0F;
    else if (lead < 0xF8)
        value = lead & 0x07;
    else if (lead < 0xFC)
        value = lead & 0x03;
    else
        value = lead & 0x01;
    // A cut sequence yields the bits gathered so far: E2 82 at the end gives 0x82.
    for (std::size_t i = 1; i < have && p[i] != '\0'; ++i)
        value = (value << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    return value;
}

} // namespace u8walk
} // namespace Yve
