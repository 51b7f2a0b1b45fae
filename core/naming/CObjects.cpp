#include "naming/CObjects.h"

#include <cstring>

void updateHashValue(CObjects& key)
{
    // The name (up to a first zero byte) followed by the kind in decimal.
    char digits[20];
    char* const end = digits + sizeof(digits);
    char* first = end;
    uint64_t kind = key.type;
    do {
        *--first = static_cast<char>('0' + kind % 10);
        kind /= 10;
    } while (kind != 0);
    const char* name = key.name.c_str();
    const size_t nameLength = std::strlen(name);
    key.hashText.reserve(nameLength + static_cast<size_t>(end - first));
    key.hashText.assign(name, nameLength);
    key.hashText.append(first, static_cast<size_t>(end - first));
}
