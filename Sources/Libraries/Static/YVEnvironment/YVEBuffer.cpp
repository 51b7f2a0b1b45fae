#include "YVEBuffer.h"

#include "YVEException.h"

#include <cstdlib>
#include <cstring>

namespace Yve {

YVBuffer::YVBuffer(size_t size)
{
    if (size == 0)
        return;
    Alloc(size);
    length = size;
}

YVBuffer::YVBuffer(const YVBuffer& other)
{
    if (other.capacity == 0)
        return;
    Alloc(other.capacity);
    if (other.length)
        std::memcpy(data, other.data, other.length);
    length = other.length;
}

YVBuffer& YVBuffer::operator=(const YVBuffer& other)
{
    if (this == &other)
        return *this;
    if (capacity < other.capacity)
        Realloc(other.capacity);
    Grow(other.length);
    if (other.length)
        std::memcpy(data, other.data, other.length);
    length = other.length;
    return *this;
}

YVBuffer::~YVBuffer()
{
    std::free(data);
}

void YVBuffer::Alloc(size_t size)
{
    if (size == capacity)
        return;
    char* block = nullptr;
    if (size > 0) {
        block = static_cast<char*>(std::malloc(size));
        if (!block)
            YVE_THROW(YVERR_NO_MEMORY, "Not enough memory, try to alloc: %zu", size);
    }
    std::free(data);
    data = block;
    capacity = size;
}

void YVBuffer::Realloc(size_t size)
{
    if (size == capacity)
        return;
    if (size == 0) {
        Free();
        return;
    }
    auto* block = static_cast<char*>(std::realloc(data, size));
    if (!block)
        YVE_THROW(YVERR_NO_MEMORY, "Not enough memory, try to alloc: %zu", size);
    data = block;
    capacity = size;
}

void YVBuffer::Free()
{
    std::free(data);
    data = nullptr;
    capacity = 0;
}

void YVBuffer::ReserveMemory(size_t size)
{
    if (capacity >= size)
        return;
    Realloc(size);
}

void YVBuffer::Grow(size_t size)
{
    if (capacity >= size)
        return;
    const size_t doubled = capacity > static_cast<size_t>(-1) / 2 ? size : capacity * 2;
    const size_t newCapacity = doubled > size ? doubled : size;
    if (capacity == 0)
        Alloc(newCapacity);
    else
        Realloc(newCapacity);
}

void YVBuffer::Assign(const void* source, size_t size)
{
    // Bytes taken from our own block must be found again after it moves.
    const auto* from = static_cast<const char*>(source);
    const bool own = from && data && from >= data && from < data + capacity;
    const size_t ownOffset = own ? static_cast<size_t>(from - data) : 0;
    Grow(size);
    length = size;
    if (own)
        from = data + ownOffset;
    if (from && size)
        std::memmove(data, from, size);
}

void YVBuffer::Resize(size_t size)
{
    Grow(size);
    length = size;
}

} // namespace Yve
