/*
 * Maps UTF-8 text to upper or lower case in one forward pass. Each mapping function loops over a
 * Mapper, which decodes a code point, lets the function choose its replacement and then writes or
 * merely counts the result. Counting and writing follow the same path, so a first call with a null
 * output gives the exact size for a second one.
 */
#include "YVEu8caseMapping.h"

#include "YVEUTF8.h"
#include "YVEUnicodeChar.h"
#include "YVEu8Walk.h"

#include <cstdint>
#include <cstring>

namespace Yve {

namespace {

// Bytes utf8_from_codepoint writes for c.
std::size_t encodedLength(std::uint32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

constexpr std::uint32_t kDottedCapitalI = 0x130;
constexpr std::uint32_t kDotlessSmallI = 0x131;
constexpr std::uint32_t kFullwidthCapitalI = 0xFF29;
constexpr std::uint32_t kCombiningDotAbove = 0x307;

// Read position and output count of one pass. The caller must check done() before next(), since
// decoding reads the byte at m_at.
class Mapper
{
public:
    Mapper(const char* text, std::size_t byteLength, char* output)
        : m_at(text)
        , m_end(text + byteLength)
        , m_output(output)
    {
    }

    // Decodes the next code point; false for bytes that are copied as they
    // are (already done when this returns false).
    bool next(std::uint32_t& value)
    {
        std::size_t length = 0;
        value = u8walk::decode(m_at, m_end, &length);
        // A length mismatch reveals an overlong form: E0 81 81 decodes to 0x41, which needs 1 byte
        // instead of 3. The kInvalid test is needed as well, because encodedLength gives 4 for it,
        // the same as a 4-byte sequence with a NUL inside.
        if (value == u8walk::kInvalid || encodedLength(value) != length) {
            if (m_output)
                std::memcpy(m_output + m_count, m_at, length);
            m_count += length;
            m_at += length;
            return false;
        }
        m_at += length;
        return true;
    }

    // The code point that follows, or kInvalid at the end.
    std::uint32_t peek() const { return m_at < m_end ? u8walk::decode(m_at, m_end) : u8walk::kInvalid; }

    void skipNext() { m_at += u8walk::step(m_at, m_end); }

    void put(std::uint32_t value)
    {
        if (m_output)
            utf8_from_codepoint(value, m_output + m_count);
        m_count += encodedLength(value);
    }

    bool done() const { return m_at >= m_end; }
    std::size_t count() const { return m_count; }

private:
    const char* m_at;
    const char* const m_end;
    char* const m_output;
    std::size_t m_count = 0;
};

} // namespace

std::size_t utf8_to_uppercase(const char* text, std::size_t byteLength, char* output, Locale locale)
{
    if (!text)
        return 0;
    const bool turkic = locale == LOCALE_TURKIC;
    Mapper m(text, byteLength, output);
    while (!m.done()) {
        std::uint32_t c;
        if (!m.next(c))
            continue;
        // The result can outgrow the input: the 1-byte i becomes the 2-byte U+0130.
        m.put(turkic && c == 'i' ? kDottedCapitalI : UnicodeToUpper(c));
    }
    return m.count();
}

std::size_t utf8_to_lowercase(const char* text, std::size_t byteLength, char* output, Locale locale)
{
    if (!text)
        return 0;
    const bool turkic = locale == LOCALE_TURKIC;
    Mapper m(text, byteLength, output);
    while (!m.done()) {
        std::uint32_t c;
        if (!m.next(c))
            continue;
        if (turkic && (c == 'I' || c == kFullwidthCapitalI)) {
            if (m.peek() == kCombiningDotAbove) {
                m.skipNext();
                m.put('i');
            } else {
                m.put(kDotlessSmallI);
            }
        } else if (turkic && c == kDottedCapitalI) {
            m.put('i');
        } else {
            m.put(UnicodeToLower(c));
        }
    }
    return m.count();
}

} // namespace Yve
