#pragma once
// Yve::u8string_view: a non-owning window {byte size, data, code-point length}
// onto UTF-8 text held elsewhere, with the member set of the standard string
// view in code points, plus trimming, case-insensitive comparison, folding,
// reversal and removal of a code point. The text must outlive every view onto
// it and must not change while a view is in use.
//
// A position at or past the length stands for the end of the window, and a
// count of npos, or one that reaches past the end, takes the rest. No member
// reads outside the window, except the other texts it is given (needles,
// sets, the right part of a comparison), which are read within their own
// bounds.

#include "YVEu8string.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Yve {

class u8string_view
{
public:
    using char32 = unsigned int;
    using const_iterator = const char*;
    static constexpr std::size_t npos = std::string::npos;

    u8string_view() = default;
    // Up to the NUL of s; a null s gives an empty view.
    u8string_view(const char* s);
    // The first count code points of s, stopping at its NUL (npos: up to it).
    u8string_view(const char* s, std::size_t count);
    // The bytes of s up to its first NUL (its C-string length).
    u8string_view(const u8string& s);
    u8string_view(const u8string& s, std::size_t count);
    u8string_view(const u8string& s, std::size_t pos, std::size_t count);
    u8string_view(const u8string_view& v, std::size_t pos, std::size_t count);
    // All bytes of s, NUL bytes included.
    u8string_view(const std::string& s);
    u8string_view(std::string_view s);
    u8string_view(const u8string_view& other) = default;
    u8string_view(u8string_view&& other) noexcept = default;
    ~u8string_view() = default;

    u8string_view& operator=(const u8string_view& other) = default;
    u8string_view& operator=(u8string_view&& other) noexcept = default;
    u8string_view& operator=(const u8string& s);

    // The code point at pos; 0 at or past the length.
    char32 operator[](std::size_t pos) const;
    const char* begin() const { return m_data; }
    const char* cbegin() const { return m_data; }
    const char* data() const { return m_data; }
    const char* end() const { return m_data + m_bytes; }
    const char* cend() const { return m_data + m_bytes; }
    bool empty() const { return m_bytes == 0; }
    // BYTES in the window.
    std::size_t size() const { return m_bytes; }
    // Code points in the window.
    std::size_t length() const { return m_length; }

    u8string_view substr(std::size_t pos = 0, std::size_t count = npos) const;
    // n at or above the length leaves an empty window at the old end.
    void remove_prefix(std::size_t n);
    // n at or above the length leaves an empty window at the old start.
    void remove_suffix(std::size_t n);
    void swap(u8string_view& other) noexcept;

    // The text without any c.
    u8string remove(char32 c) const;
    // remove() of the first code point of s; an empty or null s removes nothing.
    u8string remove(const char* s) const;
    // The code points in reverse order, each one's bytes kept in order.
    u8string make_reverse() const;
    u8string casefold() const;

    std::size_t find(const u8string_view& needle, std::size_t start = 0) const;
    std::size_t find(const char* s, std::size_t start = 0) const;
    // The first count code points of s; a count of npos finds nothing.
    std::size_t find(const char* s, std::size_t start, std::size_t count) const;
    std::size_t find(char32 c, std::size_t start = 0) const;
    std::size_t find(char c, std::size_t start = 0) const;
    std::size_t rfind(const u8string_view& needle, std::size_t start = npos) const;
    std::size_t rfind(const char* s, std::size_t start = npos) const;
    std::size_t rfind(const char* s, std::size_t start, std::size_t count) const;
    std::size_t rfind(char32 c, std::size_t start = npos) const;
    std::size_t rfind(char c, std::size_t start = npos) const;

    // Set searches: the set as a view (its bytes), a const char* with a BYTE
    // count (npos: up to its NUL), or a const char* up to its NUL.
    std::size_t find_first_of(const u8string_view& set, std::size_t start = 0) const;
    std::size_t find_first_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_first_of(const char* set, std::size_t start = 0) const;
    std::size_t find_first_of(char32 c, std::size_t start = 0) const;
    std::size_t find_first_of(char c, std::size_t start = 0) const;
    std::size_t find_last_of(const u8string_view& set, std::size_t start = npos) const;
    std::size_t find_last_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_last_of(const char* set, std::size_t start = npos) const;
    std::size_t find_last_of(char32 c, std::size_t start = npos) const;
    std::size_t find_last_of(char c, std::size_t start = npos) const;
    std::size_t find_first_not_of(const u8string_view& set, std::size_t start = 0) const;
    std::size_t find_first_not_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_first_not_of(const char* set, std::size_t start = 0) const;
    std::size_t find_first_not_of(char32 c, std::size_t start = 0) const;
    std::size_t find_first_not_of(char c, std::size_t start = 0) const;
    std::size_t find_last_not_of(const u8string_view& set, std::size_t start = npos) const;
    std::size_t find_last_not_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_last_not_of(const char* set, std::size_t start = npos) const;
    std::size_t find_last_not_of(char32 c, std::size_t start = npos) const;
    std::size_t find_last_not_of(char c, std::size_t start = npos) const;
    // Position of the first code point of the window that occurs in the set.
    std::size_t find_one_of(const char* set) const;
    std::size_t find_one_of(const u8string_view& set) const;
    // Whether c occurs in the NUL-terminated text s (the window plays no part).
    bool is_raw_str_contain(const char* s, char32 c) const;

    // Byte order (memcmp); at equal common bytes the shorter part is less.
    // The right part of the const char* form is the first n code points of s
    // (npos: up to its NUL).
    int compare(const u8string_view& r) const;
    int compare(std::size_t pos, std::size_t count, const u8string_view& r) const;
    int compare(std::size_t pos, std::size_t count, const u8string_view& r, std::size_t rPos,
                std::size_t rCount = npos) const;
    int compare(std::size_t pos, std::size_t count, const char* s, std::size_t n) const;
    // Collation under the process locale of the case-folded parts; only the
    // sign counts.
    int compare_nocase(const u8string_view& r) const;
    int compare_nocase(std::size_t pos, std::size_t count, const u8string_view& r) const;
    int compare_nocase(std::size_t pos, std::size_t count, const u8string_view& r, std::size_t rPos,
                       std::size_t rCount = npos) const;
    int compare_nocase(std::size_t pos, std::size_t count, const char* s, std::size_t n) const;

    // Trim code points 9-13 and 32.
    u8string_view& trim_left();
    u8string_view& trim_right();
    u8string_view& trim();
    // Trim the code points of a set, read up to its first NUL (a standard or
    // u8string_view set also ends at its own size).
    u8string_view& trim_left(const char* set);
    u8string_view& trim_left(std::string_view set);
    u8string_view& trim_left(const std::string& set);
    u8string_view& trim_left(const u8string_view& set);
    u8string_view& trim_left(const u8string& set);
    u8string_view& trim_right(const char* set);
    u8string_view& trim_right(std::string_view set);
    u8string_view& trim_right(const std::string& set);
    u8string_view& trim_right(const u8string_view& set);
    u8string_view& trim_right(const u8string& set);
    u8string_view& trim(const char* set);
    u8string_view& trim(std::string_view set);
    u8string_view& trim(const std::string& set);
    u8string_view& trim(const u8string_view& set);
    u8string_view& trim(const u8string& set);

private:
    static u8string_view window(const char* data, std::size_t bytes, std::size_t length);
    std::size_t byteOffset(std::size_t pos) const;
    std::size_t toPos(std::size_t byteOffset) const;
    std::string_view bytesView() const { return std::string_view(m_data, m_bytes); }
    void trimLeftSet(const char* set, std::size_t setBytes);
    void trimRightSet(const char* set, std::size_t setBytes);

    std::size_t m_bytes = 0;
    const char* m_data = nullptr;
    std::size_t m_length = 0;
};

inline void swap(u8string_view& a, u8string_view& b) noexcept
{
    a.swap(b);
}

// Writes the window's text.
std::ostream& operator<<(std::ostream& out, const u8string_view& v);

} // namespace Yve
