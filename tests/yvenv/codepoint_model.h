#pragma once
// The plain model the string tests check U8CString's positions against.

#include <cstddef>
#include <string>
#include <vector>

// Code-point starts of a text as the string defines them: byte 0 and every
// byte that is not a continuation byte (0x80-0xBF); the end of the text after
// the last.
inline std::vector<size_t> modelStarts(const std::string& bytes)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i == 0 || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(bytes.size());
    return starts;
}
