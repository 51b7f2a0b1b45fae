#pragma once
// UTF-8 encoding helpers of the library's conversion layer.

#include <cstdint>

namespace Yve {
namespace Encoding {

class UTF8 {
public:
    // Writes the 1- to 4-byte form of cp (no NUL); returns the position after it.
    static char* cp2UTF8(uint32_t cp, char* out);
};

} // namespace Encoding
} // namespace Yve
