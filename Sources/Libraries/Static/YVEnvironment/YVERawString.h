#pragma once
// A growable C-string buffer used to build UTF-8 output. The buffer is a C-heap
// block that always holds the text followed by a NUL (length < capacity).

#include <cstddef>
#include <cstdint>

namespace Yve {

struct raw_string
{
    char* str = nullptr;
    size_t len = 0;
    size_t allocated_len = 0;
};

raw_string* raw_string_sized_new(size_t reserve);
raw_string* raw_string_new(const char* init);
// Destroys the record. With freeSegment the buffer goes too and null is
// returned; otherwise the buffer is returned for the caller to free().
char* raw_string_free(raw_string* string, bool freeSegment);
// Inserts length bytes of val at byte position pos (pos < 0: at the end;
// length < 0: strlen(val)). val may point into the record's own buffer.
raw_string* raw_string_insert_len(raw_string* string, long pos, const char* val, long length);
raw_string* raw_string_append(raw_string* string, const char* val);
raw_string* g_string_append_len(raw_string* string, const char* val, long length);
raw_string* raw_string_insert_unichar(raw_string* string, long pos, uint32_t wc);
raw_string* raw_string_append_unichar(raw_string* string, uint32_t wc);

} // namespace Yve
