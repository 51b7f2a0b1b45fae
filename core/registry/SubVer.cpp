/*
 * Fixes the kind to kAnyType, so only subtype and version decide.
 */
#include "registry/SubVer.h"

SubVer::SubVer(uint64_t subType, const Yve::U8CString& range)
    : Ver(kAnyType, subType, range, false)
{
}
