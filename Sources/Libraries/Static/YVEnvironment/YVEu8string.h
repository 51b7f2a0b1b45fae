#pragma once
// Yve::u8string: a UTF-8 text value with the member set of the standard
// string, in which every position and count is a number of code points. It
// holds nothing but its bytes: each position is found by walking them from the
// start, so reading from several threads at once is safe.
//
// Positions map to bytes by walking code points; a position at or past the
// length stands for the end of the text. npos as a position, and a position
// that a truncated last character carries past the byte end, raise the
// standard string's std::out_of_range. Counts of a character array stop at its
// NUL; npos as such a count raises std::length_error (a search with it finds
// nothing). The bytes are not validated; well-formed UTF-8 is the contract,
// and nothing ever reads outside the bytes and their terminating NUL.

#include "YVEUnicodeChar.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Yve {

class u8string_view;

class u8string
{
public:
    using char32 = unsigned int;
    using iterator = std::string::iterator;
    using const_iterator = std::string::const_iterator;
    static constexpr std::size_t npos = std::string::npos;

    u8string() = default;
    // Up to the NUL; a null s gives an empty string.
    u8string(const char* s);
    // The first count code points of s.
    u8string(const char* s, std::size_t count);
    u8string(const u8string& other) = default;
    u8string(u8string&& other) noexcept = default;
    u8string(const std::string& bytes);
    u8string(std::string&& bytes) noexcept;
    u8string(const u8string& s, std::size_t pos, std::size_t count = npos);
    u8string(std::size_t n, char32 c);
    u8string(std::size_t n, char c);
    u8string(const u8string_view& v);
    ~u8string() = default;

    u8string& operator=(const u8string& other) = default;
    u8string& operator=(u8string&& other) noexcept = default;
    // A null s gives an empty string.
    u8string& operator=(const char* s);
    u8string& operator=(const u8string_view& v);
    u8string& assign(const u8string& other);
    u8string& assign(u8string&& other) noexcept;
    u8string& assign(const char* s);
    u8string& assign(const char* s, std::size_t count);

    // The code point at pos; 0 at or past the length (and for npos).
    char32 operator[](std::size_t pos) const;
    // Code points; an embedded NUL counts as one.
    std::size_t size() const;
    std::size_t length() const { return size(); }
    std::size_t bytes() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    void clear() { m_bytes.clear(); }
    const char* data() const { return m_bytes.data(); }
    char* data() { return &m_bytes[0]; }
    const char* c_str() const { return m_bytes.c_str(); }
    std::size_t capacity() const { return m_bytes.capacity(); }
    std::size_t max_size() const { return m_bytes.max_size(); }
    void reserve(std::size_t byteCount) { m_bytes.reserve(byteCount); }
    iterator begin() { return m_bytes.begin(); }
    iterator end() { return m_bytes.end(); }
    const_iterator begin() const { return m_bytes.begin(); }
    const_iterator end() const { return m_bytes.end(); }
    const_iterator cbegin() const { return m_bytes.cbegin(); }
    const_iterator cend() const { return m_bytes.cend(); }

    u8string& append(const u8string& s);
    u8string& append(const u8string& s, std::size_t pos, std::size_t count = npos);
    u8string& append(const char* s, std::size_t count);
    u8string& append(const char* s);
    u8string& append(std::size_t n, char32 c);
    u8string& append(std::size_t n, char c);

    u8string& insert(std::size_t pos, const u8string& s);
    u8string& insert(std::size_t pos, const u8string& s, std::size_t sPos, std::size_t count = npos);
    u8string& insert(std::size_t pos, const char* s);
    u8string& insert(std::size_t pos, const char* s, std::size_t count);
    u8string& insert(std::size_t pos, std::size_t n, char32 c);
    u8string& insert(std::size_t pos, std::size_t n, char c);

    u8string& replace(std::size_t pos, std::size_t count, const u8string& s);
    u8string& replace(std::size_t pos, std::size_t count, const u8string& s, std::size_t sPos,
                      std::size_t sCount = npos);
    u8string& replace(std::size_t pos, std::size_t count, const char* s);
    u8string& replace(std::size_t pos, std::size_t count, const char* s, std::size_t n);
    u8string& replace(std::size_t pos, std::size_t count, std::size_t n, char32 c);
    u8string& replace(std::size_t pos, std::size_t count, std::size_t n, char c);

    u8string& erase();
    u8string& erase(std::size_t pos, std::size_t count = npos);

    // Byte-exact searches; results are code-point positions. A one-byte
    // needle of 0x80 or above also matches inside a character, and the result
    // is then the number of code points that start before that byte.
    std::size_t find(const u8string& s, std::size_t start = 0) const;
    std::size_t find(const char* s, std::size_t start = 0) const;
    std::size_t find(const char* s, std::size_t start, std::size_t count) const;
    std::size_t find(char32 c, std::size_t start = 0) const;
    std::size_t find(char c, std::size_t start = 0) const;
    std::size_t rfind(const u8string& s, std::size_t start = npos) const;
    std::size_t rfind(const char* s, std::size_t start = npos) const;
    std::size_t rfind(const char* s, std::size_t start, std::size_t count) const;
    std::size_t rfind(char32 c, std::size_t start = npos) const;
    std::size_t rfind(char c, std::size_t start = npos) const;

    // Set searches: the set as a u8string, a const char* with a BYTE count
    // (npos: up to its NUL), or a const char* up to its NUL.
    std::size_t find_first_of(const u8string& set, std::size_t start = 0) const;
    std::size_t find_first_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_first_of(const char* set, std::size_t start = 0) const;
    std::size_t find_first_of(char32 c, std::size_t start = 0) const;
    std::size_t find_first_of(char c, std::size_t start = 0) const;
    std::size_t find_last_of(const u8string& set, std::size_t start = npos) const;
    std::size_t find_last_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_last_of(const char* set, std::size_t start = npos) const;
    std::size_t find_last_of(char32 c, std::size_t start = npos) const;
    std::size_t find_last_of(char c, std::size_t start = npos) const;
    std::size_t find_first_not_of(const u8string& set, std::size_t start = 0) const;
    std::size_t find_first_not_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_first_not_of(const char* set, std::size_t start = 0) const;
    std::size_t find_first_not_of(char32 c, std::size_t start = 0) const;
    // Compares the first byte of each code point with c.
    std::size_t find_first_not_of(char c, std::size_t start = 0) const;
    std::size_t find_last_not_of(const u8string& set, std::size_t start = npos) const;
    std::size_t find_last_not_of(const char* set, std::size_t start, std::size_t byteCount) const;
    std::size_t find_last_not_of(const char* set, std::size_t start = npos) const;
    std::size_t find_last_not_of(char32 c, std::size_t start = npos) const;
    std::size_t find_last_not_of(char c, std::size_t start = npos) const;

    // Collation under the process locale after NFKC normalisation; only the
    // sign of the result counts.
    int compare(const u8string& r) const;
    int compare(std::size_t pos, std::size_t count, const u8string& r) const;
    int compare(std::size_t pos, std::size_t count, const u8string& r, std::size_t rPos,
                std::size_t rCount = npos) const;
    int compare(std::size_t pos, std::size_t count, const char* s, std::size_t n) const;
    // The same on the case-folded texts.
    int compare_nocase(const u8string& r) const;
    int compare_nocase(std::size_t pos, std::size_t count, const u8string& r) const;
    int compare_nocase(std::size_t pos, std::size_t count, const u8string& r, std::size_t rPos,
                       std::size_t rCount = npos) const;
    int compare_nocase(std::size_t pos, std::size_t count, const char* s, std::size_t n) const;

    // Case mapping with the Turkic rules: i becomes U+0130, I becomes U+0131.
    u8string uppercase() const;
    u8string lowercase() const;
    u8string casefold() const;
    // Empty when the text holds a byte that starts no UTF-8 sequence.
    u8string normalize(NormalizeMode mode) const;
    // A null format gives an empty string.
    static u8string printf(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

private:
    std::size_t bytePos(std::size_t pos) const;
    std::size_t byteCount(std::size_t byteOffset, std::size_t count) const;
    std::size_t toPos(std::size_t byteOffset) const;

    std::string m_bytes;
};

// utf8_casefold of byteLength bytes of text (-1: up to the NUL), up to the
// first NUL of the folded text; empty when folding gives no result.
u8string casefold_impl(const char* text, std::ptrdiff_t byteLength);

} // namespace Yve
