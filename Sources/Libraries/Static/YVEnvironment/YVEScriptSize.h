#pragma once
// The size measure of a script text.

#include <cstdint>
#include <utility>

#include "YVEUnicodeString.h"

namespace Yve {

// (quantity, lines): the lines are the non-blank lines (split at line feeds,
// tabs and carriage returns taken as spaces, trimmed); the quantity is the
// byte length L of those lines joined without separators, L / 33 rounded
// down plus one, or 0 when L is 0.
std::pair<uint64_t, uint64_t> GetScriptQuantityLines(const U8CString& script);

} // namespace Yve
