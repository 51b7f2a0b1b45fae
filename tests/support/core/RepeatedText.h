#pragma once
// Long subject texts for the pattern-matching tests.

#include <cstddef>
#include <string>

// `unit` repeated until the text holds `bytes` bytes, the last copy cut short.
inline std::string repeated(const std::string& unit, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes)
        text += unit;
    text.resize(bytes);
    return text;
}
