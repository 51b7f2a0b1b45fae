#pragma once
// Escaping text for XML content and attribute values.

#include "YVEUnicodeString.h"

// "&", "<", ">", "'" and the double quote become entities (the ampersand
// first, so entities are not escaped twice); the byte 0x10 becomes the token
// "DUNMERE_DATA_LINK_ESCAPE_REPLACER", which readers turn back into it; form
// feeds and the other control characters that XML 1.0 does not allow are
// dropped, so the result always parses. Tab, CR and LF stay. Null gives "".
Yve::U8CString YVDBEscapeXML(const char* text);
