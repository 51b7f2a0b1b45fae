/*
 * Implements a string that stores UTF-8 in the std::string m_bytes but takes and returns positions
 * in code points. Editing and substring searches turn positions into byte offsets with bytePos and
 * byteCount, call the matching std::string member and turn a found offset back with toPos. Set
 * searches and case mapping work on the raw bytes through shared helpers. Whole substrings are
 * copied into temporary strings for comparing, because collation needs NUL-terminated text.
 */
#include "YVEu8string.h"

#include "YVEUTF8.h"
#include "YVEu8Walk.h"
#include "YVEu8caseMapping.h"
#include "YVEu8printf.h"
#include "YVEu8setSearch.h"
#include "YVEu8stringView.h"

#include <cstdarg>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Yve {

namespace {

constexpr std::size_t npos = std::string::npos;

// Bytes of the first count code points of the array s, stopping at its NUL
// and at limit bytes; npos stays npos (the standard members reject it as a
// length, and a search with it finds nothing).
std::size_t arrayBytes(const char* s, std::size_t count, std::size_t limit = npos)
{
    if (count == npos)
        return npos;
    // A null s gives 0 bytes, which fits the empty literal that callers pass in its place.
    return u8walk::forwardInArray(s, count, limit).offset;
}

// The UTF-8 form of c, n times.
std::string repeated(std::size_t n, u8string::char32 c)
{
    char form[4];
    const auto formBytes = static_cast<std::size_t>(utf8_from_codepoint(c, form) - form);
    std::string out;
    // Dividing avoids an overflow in n * formBytes, which would reserve too little. Three times
    // U+20AC takes 3 * 3 = 9 bytes.
    if (n > out.max_size() / formBytes)
        throw std::length_error("u8string: repeat count too large");
    out.reserve(n * formBytes);
    if (formBytes == 1) {
        out.append(n, form[0]);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out.append(form, formBytes);
    }
    return out;
}

// Lets a unique_ptr give buffers from the Unicode functions back through utf8_buffer_free, also
// when copying the text out of them throws.
struct ReleaseUnicodeBuffer
{
    void operator()(char* p) const { utf8_buffer_free(p); }
};
using UnicodeBuffer = std::unique_ptr<char, ReleaseUnicodeBuffer>;

} // namespace

// --- position mapping -------------------------------------------------------

std::size_t u8string::bytePos(std::size_t pos) const
{
    // npos must stay npos: find then finds nothing, rfind starts from the end, and insert, erase
    // and replace throw std::out_of_range. Other positions past the end stop at the byte end of
    // well-formed text and do not throw: in "aé" both 2 and 9 give byte offset 3.
    if (pos == 0 || pos == npos)
        return pos;
    // Steps by whole sequences: a truncated last character carries the walk
    // past the byte end, which the standard members then reject.
    const std::size_t size = m_bytes.size();
    std::size_t at = 0;
    for (std::size_t n = 0; n < pos && at < size; ++n)
        at += utf8_skip(m_bytes[at]);
    return at;
}

std::size_t u8string::byteCount(std::size_t byteOffset, std::size_t count) const
{
    // npos keeps its meaning of everything up to the end, which the std::string members
    // understand.
    if (count == npos)
        return npos;
    const std::size_t size = m_bytes.size();
    // Without this test size - byteOffset would wrap around for an offset past the end.
    if (byteOffset >= size)
        return 0;
    // The count is measured from the offset, not from the start of the string: in "aéb" offset 1
    // and count 1 give the 2 bytes of é.
    return u8walk::forward(m_bytes.data() + byteOffset, size - byteOffset, count).offset;
}

std::size_t u8string::toPos(std::size_t byteOffset) const
{
    // A failed search has to pass through, since countBefore would cut npos to the byte size and
    // return the length as if it were a hit.
    if (byteOffset == npos)
        return npos;
    // In "aéb" a hit at byte offset 3 becomes position 2.
    return u8walk::countBefore(m_bytes.data(), m_bytes.size(), byteOffset);
}

// --- construction -----------------------------------------------------------

u8string::u8string(const char* s)
{
    // A null s leaves the string empty; std::string::assign must not be given a null pointer.
    if (s)
        m_bytes.assign(s);
}

u8string::u8string(const char* s, std::size_t count)
{
    // Going through append on the empty string gives this constructor the same handling of null
    // and of count, which is in code points.
    append(s, count);
}

u8string::u8string(const std::string& bytes)
    : m_bytes(bytes)
{
}

u8string::u8string(std::string&& bytes) noexcept
    : m_bytes(std::move(bytes))
{
}

u8string::u8string(const u8string& s, std::size_t pos, std::size_t count)
{
    // A pos past the end gives an empty string, but a pos of npos throws from std::string::append.
    // The compare functions that take a range inherit this behaviour.
    append(s, pos, count);
}

u8string::u8string(std::size_t n, char32 c)
    : m_bytes(repeated(n, c))
{
}

// Repeats a raw byte without encoding it, so only an ASCII c gives whole characters; the char32
// constructor encodes its value first.
u8string::u8string(std::size_t n, char c)
    : m_bytes(n, c)
{
}

u8string::u8string(const u8string_view& v)
    : m_bytes(v.data() ? v.data() : "", arrayBytes(v.data(), v.length(), v.size()))
{
}

u8string& u8string::operator=(const char* s)
{
    return assign(s);
}

u8string& u8string::operator=(const u8string_view& v)
{
    // The bytes are copied into a temporary before the old ones are replaced, so the view may
    // point into this very string.
    return *this = u8string(v);
}

u8string& u8string::assign(const u8string& other)
{
    m_bytes = other.m_bytes;
    return *this;
}

u8string& u8string::assign(u8string&& other) noexcept
{
    m_bytes = std::move(other.m_bytes);
    return *this;
}

u8string& u8string::assign(const char* s)
{
    // A null s empties the string here, whereas append(const char*) with null leaves the content
    // alone.
    if (s)
        m_bytes.assign(s);
    else
        m_bytes.clear();
    return *this;
}

u8string& u8string::assign(const char* s, std::size_t count)
{
    // count is in code points: a count of 1 on "éa" stores 2 bytes.
    m_bytes.assign(s ? s : "", arrayBytes(s, count));
    return *this;
}

// --- access -----------------------------------------------------------------

u8string::char32 u8string::operator[](std::size_t pos) const
{
    const std::size_t at = bytePos(pos);
    // Both a position past the end and npos end up here and read as 0, the same value as a stored
    // NUL. A malformed sequence reads as u8walk::kInvalid instead.
    if (at >= m_bytes.size())
        return 0;
    return u8walk::decode(m_bytes.data() + at, m_bytes.data() + m_bytes.size());
}

std::size_t u8string::size() const
{
    // Walks over all the bytes at each call, so the cost grows with the text; loops should keep
    // the result. For "aé" it is 2, while m_bytes holds 3 bytes.
    return u8walk::count(m_bytes.data(), m_bytes.size());
}

// --- editing ----------------------------------------------------------------

u8string& u8string::append(const u8string& s)
{
    m_bytes.append(s.m_bytes);
    return *this;
}

u8string& u8string::append(const u8string& s, std::size_t pos, std::size_t count)
{
    const std::size_t from = s.bytePos(pos);
    // The count has to be measured in s, whose bytes are copied, and not in this string.
    m_bytes.append(s.m_bytes, from, s.byteCount(from, count));
    return *this;
}

u8string& u8string::append(const char* s, std::size_t count)
{
    m_bytes.append(s ? s : "", arrayBytes(s, count));
    return *this;
}

u8string& u8string::append(const char* s)
{
    if (s)
        m_bytes.append(s);
    return *this;
}

u8string& u8string::append(std::size_t n, char32 c)
{
    // The repeated text is complete before m_bytes is touched, so a count that is too large throws
    // with the string unchanged.
    m_bytes.append(repeated(n, c));
    return *this;
}

u8string& u8string::append(std::size_t n, char c)
{
    m_bytes.append(n, c);
    return *this;
}

u8string& u8string::insert(std::size_t pos, const u8string& s)
{
    // The byte offset falls on the start of a character, so the insertion splits none in
    // well-formed text. A pos past the end appends.
    m_bytes.insert(bytePos(pos), s.m_bytes);
    return *this;
}

u8string& u8string::insert(std::size_t pos, const u8string& s, std::size_t sPos, std::size_t count)
{
    const std::size_t from = s.bytePos(sPos);
    m_bytes.insert(bytePos(pos), s.m_bytes, from, s.byteCount(from, count));
    return *this;
}

u8string& u8string::insert(std::size_t pos, const char* s)
{
    // A null s inserts nothing, yet a pos of npos still throws.
    m_bytes.insert(bytePos(pos), s ? s : "");
    return *this;
}

u8string& u8string::insert(std::size_t pos, const char* s, std::size_t count)
{
    m_bytes.insert(bytePos(pos), s ? s : "", arrayBytes(s, count));
    return *this;
}

u8string& u8string::insert(std::size_t pos, std::size_t n, char32 c)
{
    m_bytes.insert(bytePos(pos), repeated(n, c));
    return *this;
}

u8string& u8string::insert(std::size_t pos, std::size_t n, char c)
{
    // n counts raw bytes here, not encoded characters.
    m_bytes.insert(bytePos(pos), n, c);
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, const u8string& s)
{
    // The byte offset comes first because byteCount measures from it. Replacing 1 character at
    // position 1 of "aéb" with "xy" gives at = 1 and a length of 2 bytes, hence "axyb".
    const std::size_t at = bytePos(pos);
    m_bytes.replace(at, byteCount(at, count), s.m_bytes);
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, const u8string& s, std::size_t sPos, std::size_t sCount)
{
    const std::size_t at = bytePos(pos);
    // Source and target ranges are measured separately, each in its own string, and both before
    // any byte changes.
    const std::size_t from = s.bytePos(sPos);
    m_bytes.replace(at, byteCount(at, count), s.m_bytes, from, s.byteCount(from, sCount));
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, const char* s)
{
    const std::size_t at = bytePos(pos);
    m_bytes.replace(at, byteCount(at, count), s ? s : "");
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, const char* s, std::size_t n)
{
    const std::size_t at = bytePos(pos);
    m_bytes.replace(at, byteCount(at, count), s ? s : "", arrayBytes(s, n));
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, std::size_t n, char32 c)
{
    const std::size_t at = bytePos(pos);
    m_bytes.replace(at, byteCount(at, count), repeated(n, c));
    return *this;
}

u8string& u8string::replace(std::size_t pos, std::size_t count, std::size_t n, char c)
{
    const std::size_t at = bytePos(pos);
    m_bytes.replace(at, byteCount(at, count), n, c);
    return *this;
}

u8string& u8string::erase()
{
    m_bytes.clear();
    return *this;
}

u8string& u8string::erase(std::size_t pos, std::size_t count)
{
    // A count of npos removes everything from pos on, and a pos past the end removes nothing.
    const std::size_t at = bytePos(pos);
    m_bytes.erase(at, byteCount(at, count));
    return *this;
}

// --- searching --------------------------------------------------------------

std::size_t u8string::find(const u8string& s, std::size_t start) const
{
    // Comparing bytes is enough, since in well-formed UTF-8 a lead byte cannot be mistaken for a
    // continuation byte and a match begins on a character. An empty s with a start past the end
    // gives the length, because bytePos stops at the byte end.
    return toPos(m_bytes.find(s.m_bytes, bytePos(start)));
}

std::size_t u8string::find(const char* s, std::size_t start) const
{
    return toPos(m_bytes.find(s ? s : "", bytePos(start)));
}

std::size_t u8string::find(const char* s, std::size_t start, std::size_t count) const
{
    return toPos(m_bytes.find(s ? s : "", bytePos(start), arrayBytes(s, count)));
}

std::size_t u8string::find(char32 c, std::size_t start) const
{
    char form[4];
    const auto formBytes = static_cast<std::size_t>(utf8_from_codepoint(c, form) - form);
    // form has no terminating NUL, so its length must be passed along.
    return toPos(m_bytes.find(form, bytePos(start), formBytes));
}

std::size_t u8string::find(char c, std::size_t start) const
{
    return toPos(m_bytes.find(c, bytePos(start)));
}

std::size_t u8string::rfind(const u8string& s, std::size_t start) const
{
    // start is the last position at which a match may begin; the match itself may reach beyond it.
    return toPos(m_bytes.rfind(s.m_bytes, bytePos(start)));
}

std::size_t u8string::rfind(const char* s, std::size_t start) const
{
    return toPos(m_bytes.rfind(s ? s : "", bytePos(start)));
}

std::size_t u8string::rfind(const char* s, std::size_t start, std::size_t count) const
{
    return toPos(m_bytes.rfind(s ? s : "", bytePos(start), arrayBytes(s, count)));
}

std::size_t u8string::rfind(char32 c, std::size_t start) const
{
    char form[4];
    const auto formBytes = static_cast<std::size_t>(utf8_from_codepoint(c, form) - form);
    return toPos(m_bytes.rfind(form, bytePos(start), formBytes));
}

std::size_t u8string::rfind(char c, std::size_t start) const
{
    return toPos(m_bytes.rfind(c, bytePos(start)));
}

std::size_t u8string::find_first_of(const u8string& set, std::size_t start) const
{
    // The impl_ searches take and return code-point positions themselves, so bytePos and toPos
    // must not be applied here.
    return impl_find_first_of(data(), bytes(), set.data(), set.bytes(), start, false);
}

std::size_t u8string::find_first_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    // byteCount is the size of the set in bytes, unlike the count of find, which is in code
    // points.
    return impl_find_first_of(data(), bytes(), set, byteCount, start, false);
}

std::size_t u8string::find_first_of(const char* set, std::size_t start) const
{
    // npos tells the search that the set ends at its NUL.
    return impl_find_first_of(data(), bytes(), set, npos, start, false);
}

std::size_t u8string::find_first_of(char32 c, std::size_t start) const
{
    // A set with one member is the same as a plain search, so the faster byte search does the
    // work.
    return find(c, start);
}

std::size_t u8string::find_first_of(char c, std::size_t start) const
{
    return find(c, start);
}

std::size_t u8string::find_last_of(const u8string& set, std::size_t start) const
{
    return impl_find_last_of(data(), bytes(), set.data(), set.bytes(), start, false);
}

std::size_t u8string::find_last_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_last_of(data(), bytes(), set, byteCount, start, false);
}

std::size_t u8string::find_last_of(const char* set, std::size_t start) const
{
    return impl_find_last_of(data(), bytes(), set, npos, start, false);
}

std::size_t u8string::find_last_of(char32 c, std::size_t start) const
{
    return rfind(c, start);
}

std::size_t u8string::find_last_of(char c, std::size_t start) const
{
    return rfind(c, start);
}

std::size_t u8string::find_first_not_of(const u8string& set, std::size_t start) const
{
    // The final true inverts the test, so the first code point missing from the set is the hit.
    return impl_find_first_of(data(), bytes(), set.data(), set.bytes(), start, true);
}

std::size_t u8string::find_first_not_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_first_of(data(), bytes(), set, byteCount, start, true);
}

std::size_t u8string::find_first_not_of(const char* set, std::size_t start) const
{
    return impl_find_first_of(data(), bytes(), set, npos, start, true);
}

std::size_t u8string::find_first_not_of(char32 c, std::size_t start) const
{
    return impl_find_first_not_of_codepoint(data(), bytes(), c, start);
}

std::size_t u8string::find_first_not_of(char c, std::size_t start) const
{
    // Looks at the first byte of each character only, so any multi-byte character differs from an
    // ASCII c.
    return impl_find_first_not_of_byte(data(), bytes(), c, start);
}

std::size_t u8string::find_last_not_of(const u8string& set, std::size_t start) const
{
    return impl_find_last_of(data(), bytes(), set.data(), set.bytes(), start, true);
}

std::size_t u8string::find_last_not_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_last_of(data(), bytes(), set, byteCount, start, true);
}

std::size_t u8string::find_last_not_of(const char* set, std::size_t start) const
{
    return impl_find_last_of(data(), bytes(), set, npos, start, true);
}

std::size_t u8string::find_last_not_of(char32 c, std::size_t start) const
{
    return impl_find_last_not_of_codepoint(data(), bytes(), c, start);
}

std::size_t u8string::find_last_not_of(char c, std::size_t start) const
{
    return impl_find_last_not_of_byte(data(), bytes(), c, start);
}

// --- comparing --------------------------------------------------------------

int u8string::compare(const u8string& r) const
{
    // utf8_collate decides the order and receives bare pointers without a length, so bytes after
    // an embedded NUL cannot take part.
    return utf8_collate(c_str(), r.c_str());
}

int u8string::compare(std::size_t pos, std::size_t count, const u8string& r) const
{
    // The range is copied because collation needs a NUL right after its last character.
    return u8string(*this, pos, count).compare(r);
}

int u8string::compare(std::size_t pos, std::size_t count, const u8string& r, std::size_t rPos, std::size_t rCount) const
{
    return u8string(*this, pos, count).compare(u8string(r, rPos, rCount));
}

int u8string::compare(std::size_t pos, std::size_t count, const char* s, std::size_t n) const
{
    return u8string(*this, pos, count).compare(u8string(s, n));
}

int u8string::compare_nocase(const u8string& r) const
{
    // Both sides must be folded, or a capital in one would still differ from a small letter in the
    // other.
    return casefold().compare(r.casefold());
}

int u8string::compare_nocase(std::size_t pos, std::size_t count, const u8string& r) const
{
    return u8string(*this, pos, count).compare_nocase(r);
}

int u8string::compare_nocase(std::size_t pos, std::size_t count, const u8string& r, std::size_t rPos,
                             std::size_t rCount) const
{
    return u8string(*this, pos, count).compare_nocase(u8string(r, rPos, rCount));
}

int u8string::compare_nocase(std::size_t pos, std::size_t count, const char* s, std::size_t n) const
{
    return u8string(*this, pos, count).compare_nocase(u8string(s, n));
}

// --- case, folding, normalisation, formatting ------------------------------

u8string u8string::uppercase() const
{
    // The first call only measures, the second fills the buffer. Both need the same locale, since
    // it affects the size: under the Turkic rules "i" takes 2 bytes as U+0130. For empty text
    // &out[0] is the terminator and nothing is written.
    std::string out(utf8_to_uppercase(data(), bytes(), nullptr, LOCALE_TURKIC), '\0');
    utf8_to_uppercase(data(), bytes(), &out[0], LOCALE_TURKIC);
    return u8string(std::move(out));
}

u8string u8string::lowercase() const
{
    // The size is measured again for lower case because it can move either way: "I" grows from 1
    // to 2 bytes, U+0130 shrinks from 2 to 1.
    std::string out(utf8_to_lowercase(data(), bytes(), nullptr, LOCALE_TURKIC), '\0');
    utf8_to_lowercase(data(), bytes(), &out[0], LOCALE_TURKIC);
    return u8string(std::move(out));
}

u8string u8string::casefold() const
{
    return casefold_impl(data(), static_cast<std::ptrdiff_t>(bytes()));
}

u8string u8string::normalize(NormalizeMode mode) const
{
    const UnicodeBuffer normal(utf8_normalize(data(), static_cast<std::ptrdiff_t>(bytes()), mode));
    // The result is copied up to its first NUL, and a null buffer gives an empty string through
    // the const char* constructor.
    return u8string(normal.get());
}

u8string u8string::printf(const char* format, ...)
{
    if (!format)
        return u8string();
    va_list args;
    va_start(args, format);
    // Yve::vprintf allocates with new[], which the char[] form of unique_ptr matches with
    // delete[]. The text is its own copy, so args can be ended before it is read.
    const std::unique_ptr<char[]> text(Yve::vprintf(format, args));
    va_end(args);
    return u8string(text.get());
}

u8string casefold_impl(const char* text, std::ptrdiff_t byteLength)
{
    // The buffer is released when the function returns, after the constructor has copied its text;
    // a null buffer gives an empty string.
    const UnicodeBuffer folded(utf8_casefold(text, byteLength));
    return u8string(folded.get());
}

} // namespace Yve
