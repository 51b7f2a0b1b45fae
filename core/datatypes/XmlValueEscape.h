#pragma once
// The core library's escape of values written into XML: "&", "<", ">", "'"
// and the double quote become entities (the ampersand first, so no entity is
// escaped twice), form feeds are removed and the byte 0x10 becomes the marker
// "DUNMERE_DATA_LINK_ESCAPE_REPLACER", which readers turn back into 0x10.

#include "YVEUnicodeString.h"

Yve::U8CString EscapeXmlValue(const char* text);
