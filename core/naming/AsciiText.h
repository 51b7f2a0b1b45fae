#pragma once
// Shortcuts for texts that are plain ASCII, where Unicode case mapping and
// caseless comparison give the same answers as their ASCII forms; any other
// text takes the full Unicode path.

#include "YVEUnicodeString.h"

namespace YVDBNaming {

bool IsAscii(const Yve::U8CString& text);
// CollateNoCase(word) == 0, for a word made of ASCII letters, digits and "_".
bool EqualsIgnoringCase(const Yve::U8CString& text, const char* word);
// The text upper-cased as MakeUpper does it.
Yve::U8CString UpperCased(const Yve::U8CString& text);

// Whether a SQL Server name holds a start and an end marker of a dynamic
// identifier or expression. The markers are ASCII, so a byte search finds
// exactly what a code-point search finds, without counting code points.
bool HasDynamicMarkers(const Yve::U8CString& name);

} // namespace YVDBNaming
