#pragma once
// The one rule of every buffer-form text getter of the object model.

#include <cstddef>

// -1 for a null length (nothing written). Otherwise *length is the byte length
// of src; size 0 copies nothing (buf may be null); a text shorter than size is
// copied whole with its NUL; a longer one is cut to size - 1 bytes plus a NUL
// and *length becomes size - 1. Returns 0. A null src is the empty text.
int YVDBGetStrValue(const char* src, char* buf, size_t size, size_t* length);
