#pragma once
// Small comparisons of type texts. Type names are ASCII words, so "ignoring
// case" folds ASCII letters only; other bytes must match exactly.

#include <cstring>

namespace YVDBTypeText {

inline char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualsNoCase(const char* text, const char* word)
{
    if (text == nullptr || word == nullptr)
        return text == word;
    for (; *text != '\0' && *word != '\0'; ++text, ++word) {
        if (foldAscii(*text) != foldAscii(*word))
            return false;
    }
    return *text == '\0' && *word == '\0';
}

inline bool Equals(const char* text, const char* word)
{
    return text != nullptr && word != nullptr && std::strcmp(text, word) == 0;
}

inline bool StartsWith(const char* text, const char* prefix)
{
    return text != nullptr && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace YVDBTypeText
