#include "objects/YVDBGetStrValue.h"

#include <cstring>

int YVDBGetStrValue(const char* src, char* buf, size_t size, size_t* length)
{
    if (!length)
        return -1;
    if (!src)
        src = "";
    const size_t full = std::strlen(src);
    *length = full;
    if (size == 0 || !buf)
        return 0;
    if (full < size) {
        std::memcpy(buf, src, full + 1);
        return 0;
    }
    std::memcpy(buf, src, size - 1);
    buf[size - 1] = '\0';
    *length = size - 1;
    return 0;
}
