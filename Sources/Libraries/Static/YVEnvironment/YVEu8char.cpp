/*
 * Classifies single code points by comparing them with fixed values and ranges, keeping no state
 * between calls.
 */
#include "YVEu8char.h"

namespace Yve {

bool u8char::isspace(std::uint32_t c)
{
    return (c >= 9 && c <= 13) || c == 32;
}

bool u8char::iswspace(std::uint32_t c)
{
    // Deferring to isspace keeps both tests in agreement for ASCII.
    if (c < 0x80)
        return isspace(c);
    switch (c) {
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return (c >= 0x2000 && c <= 0x2006) || (c >= 0x2008 && c <= 0x200A);
    }
}

bool u8char::isnewline(std::uint32_t c)
{
    return c == 10 || c == 13;
}

} // namespace Yve
