#pragma once
// A growable block of raw bytes from the C allocator. Growth doubles the
// capacity (or takes the requested size when that is larger). Every growth
// path goes through the virtual Alloc and Realloc, so a derived buffer that
// supplies its own storage is used throughout. Allocation failures raise
// Yve::YVException* with code -993.

#include <cstddef>

namespace Yve {

class YVBuffer
{
public:
    YVBuffer() = default;
    explicit YVBuffer(size_t size);
    YVBuffer(const YVBuffer& other);
    YVBuffer& operator=(const YVBuffer& other);
    virtual ~YVBuffer();

    // A fresh block of size bytes replacing the old one (content not kept).
    virtual void Alloc(size_t size);
    // Resizes the block to size bytes keeping its content; 0 releases it.
    virtual void Realloc(size_t size);
    virtual void Free();

    void ReserveMemory(size_t size);
    // Sets the length to size and copies size bytes from source when not null.
    void Assign(const void* source, size_t size);
    void Resize(size_t size);

    char* data = nullptr;
    size_t capacity = 0;
    size_t length = 0;

private:
    void Grow(size_t size);
};

} // namespace Yve
