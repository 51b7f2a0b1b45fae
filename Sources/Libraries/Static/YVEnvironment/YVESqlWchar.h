#pragma once

// The bridge between UTF-8 text and the SQLWCHAR buffers of the ODBC
// wide-character interface. The utility library does not include the ODBC
// headers: unixODBC on Linux defines SQLWCHAR as unsigned short holding UTF-16
// in the host's (little-endian) byte order, so SQLWCHAR* converts to the
// unsigned short* taken here.
//
// Unpaired surrogates and ill-formed UTF-8 become U+FFFD and the rest of the
// text is kept: one bad unit never empties or cuts the whole text.

#include "YVEUnicodeString.h"

namespace Yve {

// length in BYTES; the result ends at the first NUL character. A length of 0
// or less (or a null text) gives an empty string.
U8CString SqlWcharToUTF8String(const unsigned short* text, long length);

// Converts units SQLWCHARs into out (outSize bytes, no NUL added; stops once
// fewer than six bytes of room remain). Returns the bytes written, 0 for no
// units or room, -1 for a null pointer.
long SqlWcharToUTF8Char(const unsigned short* text, long units, unsigned char* out, long outSize);

// Allocates *out with new[] (the caller frees it with delete[]): *outUnits
// units, zero-filled, holding the UTF-16 of the text and a terminating 0.
// Returns the UTF-16 bytes written. A length of 0 or less returns 0 and
// allocates nothing, leaving *out and *outUnits unchanged; a null pointer
// returns -1.
long UTF8StringToSqlWchar(const char* text, long length, unsigned short** out, long* outUnits);
long UTF8StringToSqlWchar(const U8CString& text, unsigned short** out, long* outUnits);

} // namespace Yve
