#pragma once
// The name of an option the converter reads for every name it converts,
// numbered once when the name is made: a read finds the remembered answer
// by the number instead of comparing texts. Made as a constant that lives
// as long as the program (its text is not copied).

#include <cstddef>

class OptionName
{
public:
    explicit OptionName(const char* text);
    OptionName(const OptionName&) = delete;
    OptionName& operator=(const OptionName&) = delete;

    const char* Text() const { return m_Text; }
    size_t Number() const { return m_Number; }

private:
    const char* m_Text;
    size_t m_Number;
};
