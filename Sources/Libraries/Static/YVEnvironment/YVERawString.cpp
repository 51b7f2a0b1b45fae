/*
 * Builds C strings in a heap block whose capacity grows to powers of two, so repeated appends
 * seldom reallocate. The append calls pass position -1 to the matching insert call, which makes
 * room, shifts the tail, copies the new bytes and writes the NUL again. A refused insert returns
 * the same record with its text unchanged, so a caller detects it by comparing len, not the
 * pointer. The block comes from malloc and the record from new, so raw_string_free has to release
 * each in its own way.
 */
#include "YVERawString.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace Yve {

namespace {

size_t nearestPower(size_t n)
{
    size_t power = 1;
    // The second test stops before the shift could overflow to 0 and loop forever; a size above
    // the largest power of two is then returned as it is.
    while (power < n && power <= SIZE_MAX / 2)
        power <<= 1;
    return power < n ? n : power;
}

// Makes room for extra more bytes plus the NUL; false when the C heap refuses,
// in which case the record is unchanged.
bool growFor(raw_string* string, size_t extra)
{
    // Written as a subtraction so that the sum below, including the NUL, cannot wrap round to a
    // small number.
    if (extra > SIZE_MAX - string->len - 1)
        return false;
    const size_t needed = string->len + extra + 1;
    if (needed <= string->allocated_len)
        return true;
    const size_t capacity = nearestPower(needed);
    auto* block = static_cast<char*>(std::realloc(string->str, capacity));
    if (!block)
        return false;
    string->str = block;
    string->allocated_len = capacity;
    return true;
}

} // namespace

raw_string* raw_string_sized_new(size_t reserve)
{
    auto* string = new raw_string;
    const size_t wanted = (reserve < 2 ? 2 : reserve);
    // One byte is added for the NUL before rounding: a reserve of 5 gives 6, then 8 bytes.
    string->allocated_len = nearestPower(wanted == SIZE_MAX ? wanted : wanted + 1);
    string->str = static_cast<char*>(std::malloc(string->allocated_len));
    if (!string->str) {
        delete string;
        return nullptr;
    }
    string->str[0] = '\0';
    return string;
}

raw_string* raw_string_new(const char* init)
{
    if (!init || !*init)
        return raw_string_sized_new(2);
    const size_t length = std::strlen(init);
    raw_string* string = raw_string_sized_new(length + 2);
    return raw_string_append(string, init);
}

char* raw_string_free(raw_string* string, bool freeSegment)
{
    if (!string)
        return nullptr;
    char* segment = string->str;
    delete string;
    if (freeSegment) {
        std::free(segment);
        return nullptr;
    }
    return segment;
}

raw_string* raw_string_insert_len(raw_string* string, long pos, const char* val, long length)
{
    if (!string)
        return nullptr;
    if (length == 0 || (!val && length != 0))
        return string;
    // The length must be measured before any bytes move, since val may lie in this buffer.
    const size_t count = length < 0 ? std::strlen(val) : static_cast<size_t>(length);
    const size_t at = pos < 0 ? string->len : static_cast<size_t>(pos);
    if (at > string->len)
        return string;

    // Bytes taken from our own buffer would move under the resize and the tail
    // move; take a copy of them first.
    std::string ownCopy;
    if (string->str && val >= string->str && val < string->str + string->allocated_len) {
        ownCopy.assign(val, count);
        val = ownCopy.data();
    }
    if (!growFor(string, count))
        return string;
    // The two ranges overlap when the tail is longer than the insertion, so this must be memmove.
    // The old NUL is not moved; it is written anew below.
    std::memmove(string->str + at + count, string->str + at, string->len - at);
    std::memcpy(string->str + at, val, count);
    string->len += count;
    string->str[string->len] = '\0';
    return string;
}

raw_string* raw_string_append(raw_string* string, const char* val)
{
    if (!string || !val)
        return string;
    return raw_string_insert_len(string, -1, val, -1);
}

raw_string* g_string_append_len(raw_string* string, const char* val, long length)
{
    return raw_string_insert_len(string, -1, val, length);
}

raw_string* raw_string_insert_unichar(raw_string* string, long pos, uint32_t wc)
{
    if (!string)
        return nullptr;
    unsigned char first;
    size_t count;
    // The length class follows from the value, and first holds the marker bits of the lead byte.
    // Values above the four-byte range get five or six bytes, hence the array of six.
    if (wc < 0x80) {
        first = 0x00;
        count = 1;
    } else if (wc < 0x800) {
        first = 0xC0;
        count = 2;
    } else if (wc < 0x10000) {
        first = 0xE0;
        count = 3;
    } else if (wc < 0x200000) {
        first = 0xF0;
        count = 4;
    } else if (wc < 0x4000000) {
        first = 0xF8;
        count = 5;
    } else {
        first = 0xFC;
        count = 6;
    }

    char bytes[6];
    // Fills from the back, six bits at a time, so what remains of wc belongs in the lead byte. For
    // 0x20AC: AC, then 82, then 2 | 0xE0 = E2, giving E2 82 AC.
    for (size_t i = count - 1; i > 0; --i) {
        bytes[i] = static_cast<char>((wc & 0x3F) | 0x80);
        wc >>= 6;
    }
    bytes[0] = static_cast<char>(wc | first);

    if (!growFor(string, count))
        return string;
    const size_t at = pos < 0 ? string->len : static_cast<size_t>(pos);
    if (at > string->len)
        return string;
    std::memmove(string->str + at + count, string->str + at, string->len - at);
    std::memcpy(string->str + at, bytes, count);
    string->len += count;
    string->str[string->len] = '\0';
    return string;
}

raw_string* raw_string_append_unichar(raw_string* string, uint32_t wc)
{
    return raw_string_insert_unichar(string, -1, wc);
}

} // namespace Yve
