/*
 * Implements a non-owning view of UTF-8 text, held as a pointer, a byte count and a cached
 * code-point count that have to change together. Callers pass code-point positions; byteOffset
 * turns these into byte offsets by walking from the start, and toPos turns byte results back.
 * Substring, prefix and suffix operations build a new triple through window over the same bytes,
 * while remove, make_reverse and casefold return an owning u8string. Plain comparison works on
 * bytes, whereas the nocase one folds both sides and collates them. The viewed storage must
 * outlive the view and stay unchanged while it is in use.
 */
#include "YVEu8stringView.h"

#include "YVEUTF8.h"
#include "YVEUnicodeChar.h"
#include "YVEu8Walk.h"
#include "YVEu8char.h"
#include "YVEu8setSearch.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace Yve {

namespace {

// Bytes of a set given with a size, up to its first NUL.
std::size_t setBytesWithin(const char* set, std::size_t size)
{
    // A default-constructed std::string_view has a null data(), which must not reach memchr even
    // with a size of zero.
    if (!set)
        return 0;
    // Cutting at the first NUL makes sized sets behave like the overloads that measure with
    // strlen: a 4-byte set holding a, b, NUL, c counts as 2 bytes.
    const void* nul = std::memchr(set, 0, size);
    return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - set) : size;
}

// Orders by the first differing byte, then by length, and reduces the result to -1, 0 or 1. With
// "ab" against "abc" the 2 common bytes are equal, so the lengths 2 and 3 decide and give -1.
// memcmp compares unsigned bytes, so well-formed UTF-8 sorts in code-point order. size() serves as
// a byte count here, unlike u8string::size().
int compareBytes(const u8string_view& left, const u8string_view& right)
{
    const std::size_t common = std::min(left.size(), right.size());
    // An empty view may hold a null pointer, so memcmp is called only when both sides have bytes.
    if (common > 0) {
        const int order = std::memcmp(left.data(), right.data(), common);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    return left.size() < right.size() ? -1 : 1;
}

// The view need not end in a NUL, so the folded copies supply the terminated strings that the
// collation takes. Both temporaries live until the full return expression is done, which keeps
// their c_str() pointers valid during the call.
int compareFolded(const u8string_view& left, const u8string_view& right)
{
    return utf8_collate(left.casefold().c_str(), right.casefold().c_str());
}

} // namespace

// Builds a view from values the caller already knows, without counting again. Zero bytes force a
// zero length, so an empty view cannot report characters even when malformed text made the
// caller's count drift.
u8string_view u8string_view::window(const char* data, std::size_t bytes, std::size_t length)
{
    u8string_view v;
    v.m_data = data;
    v.m_bytes = bytes;
    v.m_length = bytes == 0 ? 0 : length;
    return v;
}

// --- construction -----------------------------------------------------------

u8string_view::u8string_view(const char* s)
    : m_bytes(s ? std::strlen(s) : 0)
    , m_data(s)
    , m_length(u8walk::count(s, m_bytes))
{
}

// count is in code points, not bytes, in contrast to the std::string_view constructor, whose size
// is in bytes. For a text of "é" followed by "b", a count of 1 records 2 bytes.
u8string_view::u8string_view(const char* s, std::size_t count)
    : m_data(s)
{
    // A count beyond the text records the code points actually there, so the
    // length never promises bytes the window does not hold.
    const u8walk::Walk w = u8walk::forwardInArray(s, count);
    m_bytes = w.offset;
    m_length = w.steps;
}

// Going through c_str() ends the view at the first NUL inside s, while the std::string and
// std::string_view constructors keep embedded NULs as part of the text.
u8string_view::u8string_view(const u8string& s)
    : u8string_view(s.c_str())
{
}

u8string_view::u8string_view(const u8string& s, std::size_t count)
    : u8string_view(s.c_str(), count)
{
}

u8string_view::u8string_view(const u8string& s, std::size_t pos, std::size_t count)
    : u8string_view(u8string_view(s).substr(pos, count))
{
}

u8string_view::u8string_view(const u8string_view& v, std::size_t pos, std::size_t count)
    : u8string_view(v.substr(pos, count))
{
}

u8string_view::u8string_view(const std::string& s)
    : m_bytes(s.size())
    , m_data(s.data())
    , m_length(u8walk::count(s.data(), s.size()))
{
}

u8string_view::u8string_view(std::string_view s)
    : m_bytes(s.size())
    , m_data(s.data())
    , m_length(u8walk::count(s.data(), s.size()))
{
}

// Only the pointer into s is taken over, so the view dangles once s is destroyed or reallocates
// its bytes.
u8string_view& u8string_view::operator=(const u8string& s)
{
    return *this = u8string_view(s);
}

// --- access -----------------------------------------------------------------

std::size_t u8string_view::byteOffset(std::size_t pos) const
{
    return u8walk::forward(m_data, m_bytes, pos).offset;
}

// Lets the callers hand over a raw byte search result, since npos passes through unchanged. In
// "aéb" the b sits at byte 3; two code points start before it, so the position is 2.
std::size_t u8string_view::toPos(std::size_t offset) const
{
    if (offset == npos)
        return npos;
    return u8walk::countBefore(m_data, m_bytes, offset);
}

// Each call walks from the start of the text, so an index loop over the whole view takes quadratic
// time.
u8string_view::char32 u8string_view::operator[](std::size_t pos) const
{
    if (pos >= m_length)
        return 0;
    const std::size_t at = byteOffset(pos);
    // m_length alone does not bound the bytes on malformed text, so the offset is checked too
    // before anything is decoded.
    if (at >= m_bytes)
        return 0;
    return u8walk::decode(m_data + at, m_data + m_bytes);
}

// Two walks: the first finds the start, the second measures up to count code points in what
// remains. On "aéb", substr(1, 1) starts at byte 1 and takes 2 bytes and 1 step. The steps
// actually walked become the length, so a count beyond the end, npos included, yields the rest.
u8string_view u8string_view::substr(std::size_t pos, std::size_t count) const
{
    const std::size_t from = byteOffset(pos);
    const u8walk::Walk taken = u8walk::forward(m_data + from, m_bytes - from, count);
    return window(m_data + from, taken.offset, taken.steps);
}

void u8string_view::remove_prefix(std::size_t n)
{
    // The length drops by the steps really taken rather than by n, and is held at 0 so that the
    // unsigned subtraction cannot wrap.
    const u8walk::Walk w = u8walk::forward(m_data, m_bytes, n);
    *this = window(m_data + w.offset, m_bytes - w.offset, m_length > w.steps ? m_length - w.steps : 0);
}

void u8string_view::remove_suffix(std::size_t n)
{
    // Handling this case first also guarantees that m_length - n below cannot wrap.
    if (n >= m_length) {
        *this = window(m_data, 0, 0);
        return;
    }
    const char* end = m_data + m_bytes;
    // Walks back one character per step: on "aéb" with n = 2 the end moves from byte 4 to 3 and
    // then to 1. The test against m_data stops the walk when malformed text has fewer backward
    // steps than its length promises.
    for (std::size_t i = 0; i < n && end > m_data; ++i)
        end = u8walk::back(m_data, end);
    *this = window(m_data, static_cast<std::size_t>(end - m_data), m_length - n);
}

// All three fields must be exchanged, because the length is a cached count for exactly these
// bytes.
void u8string_view::swap(u8string_view& other) noexcept
{
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_data, other.m_data);
    std::swap(m_length, other.m_length);
}

// --- new text ---------------------------------------------------------------

u8string u8string_view::remove(char32 c) const
{
    // Copies the stretches between matches instead of single characters. Removing b from "abcbd"
    // appends "a" at the first match and "c" at the second, then "d" after the loop. The result
    // cannot exceed m_bytes, so the one reservation is enough.
    std::string out;
    out.reserve(m_bytes);
    const char* const end = m_data + m_bytes;
    const char* run = m_data;
    for (const char* p = m_data; p < end;) {
        std::size_t length = 0;
        const char32 at = u8walk::decode(p, end, &length);
        if (at == c) {
            out.append(run, static_cast<std::size_t>(p - run));
            run = p + length;
        }
        p += length;
    }
    if (run < end)
        out.append(run, static_cast<std::size_t>(end - run));
    return u8string(std::move(out));
}

// Only the first code point of s is removed; whatever follows it is ignored. A null or empty s
// gives a full copy of the text.
u8string u8string_view::remove(const char* s) const
{
    // std::string must not be built from a null pointer, hence the empty literal for a view
    // without data. Passing the byte count keeps embedded NULs in the copy.
    if (!s || *s == '\0')
        return u8string(std::string(m_data ? m_data : "", m_bytes));
    return remove(u8walk::decode(s, s + std::strlen(s)));
}

// Reverses whole code points, keeping the bytes within each in order: 61 C3 A9 becomes C3 A9 61.
// Combining marks are not grouped with their base, so a mark ends up in front of the letter it
// followed.
u8string u8string_view::make_reverse() const
{
    std::string out;
    out.reserve(m_bytes);
    // Until the start rather than length times: on malformed text the steps
    // back need not match the forward count, and no byte may be dropped.
    for (const char* end = m_data + m_bytes; end > m_data;) {
        const char* lead = u8walk::back(m_data, end);
        out.append(lead, static_cast<std::size_t>(end - lead));
        end = lead;
    }
    return u8string(std::move(out));
}

u8string u8string_view::casefold() const
{
    // Returning early keeps a null m_data away from casefold_impl.
    if (m_bytes == 0)
        return u8string();
    return casefold_impl(m_data, static_cast<std::ptrdiff_t>(m_bytes));
}

// --- searching --------------------------------------------------------------

std::size_t u8string_view::find(const u8string_view& needle, std::size_t start) const
{
    // npos is not a position here; byteOffset would take it as a number of code points to walk.
    if (start == npos)
        return npos;
    return toPos(bytesView().find(needle.bytesView(), byteOffset(start)));
}

std::size_t u8string_view::find(const char* s, std::size_t start) const
{
    // A null s becomes an empty needle, which std::string_view finds at the start offset instead
    // of reporting no match.
    return find(u8string_view(std::string_view(s ? s : "")), start);
}

std::size_t u8string_view::find(const char* s, std::size_t start, std::size_t count) const
{
    if (count == npos)
        return npos;
    // count is in code points, so it is first converted to the byte length of the needle.
    const std::size_t needleBytes = u8walk::forwardInArray(s, count).offset;
    return find(u8string_view(std::string_view(s ? s : "", needleBytes)), start);
}

std::size_t u8string_view::find(char32 c, std::size_t start) const
{
    // Four bytes hold the longest UTF-8 form of a code point, and the returned end pointer gives
    // the length used.
    char form[4];
    const auto formBytes = static_cast<std::size_t>(utf8_from_codepoint(c, form) - form);
    // The inner std::string_view matters: its size is in bytes. Giving form and formBytes straight
    // to u8string_view would read the 2 bytes of "é" as 2 code points and run into unset parts of
    // the buffer.
    return find(u8string_view(std::string_view(form, formBytes)), start);
}

std::size_t u8string_view::find(char c, std::size_t start) const
{
    if (start == npos)
        return npos;
    return toPos(bytesView().find(c, byteOffset(start)));
}

std::size_t u8string_view::rfind(const u8string_view& needle, std::size_t start) const
{
    // Here npos is a valid start meaning "from the end", so it goes on unconverted. Any other
    // start is the last position where a match may begin: in "abab", searching "ab" with start 1
    // gives 0.
    const std::size_t from = start == npos ? npos : byteOffset(start);
    return toPos(bytesView().rfind(needle.bytesView(), from));
}

std::size_t u8string_view::rfind(const char* s, std::size_t start) const
{
    return rfind(u8string_view(std::string_view(s ? s : "")), start);
}

std::size_t u8string_view::rfind(const char* s, std::size_t start, std::size_t count) const
{
    if (count == npos)
        return npos;
    const std::size_t needleBytes = u8walk::forwardInArray(s, count).offset;
    return rfind(u8string_view(std::string_view(s ? s : "", needleBytes)), start);
}

std::size_t u8string_view::rfind(char32 c, std::size_t start) const
{
    char form[4];
    const auto formBytes = static_cast<std::size_t>(utf8_from_codepoint(c, form) - form);
    return rfind(u8string_view(std::string_view(form, formBytes)), start);
}

std::size_t u8string_view::rfind(char c, std::size_t start) const
{
    const std::size_t from = start == npos ? npos : byteOffset(start);
    return toPos(bytesView().rfind(c, from));
}

std::size_t u8string_view::find_first_of(const u8string_view& set, std::size_t start) const
{
    // The last argument selects the meaning: false looks for a member of the set, true for a
    // character outside it. The set's size is passed in bytes, while start and the result are
    // code-point positions.
    return impl_find_first_of(m_data, m_bytes, set.m_data, set.m_bytes, start, false);
}

std::size_t u8string_view::find_first_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_first_of(m_data, m_bytes, set, byteCount, start, false);
}

std::size_t u8string_view::find_first_of(const char* set, std::size_t start) const
{
    // npos as the set size stands for a set that runs up to its NUL.
    return impl_find_first_of(m_data, m_bytes, set, npos, start, false);
}

std::size_t u8string_view::find_first_of(char32 c, std::size_t start) const
{
    // A set of one member is the same as a plain search, so the single-character overloads forward
    // to find and rfind.
    return find(c, start);
}

std::size_t u8string_view::find_first_of(char c, std::size_t start) const
{
    return find(c, start);
}

std::size_t u8string_view::find_last_of(const u8string_view& set, std::size_t start) const
{
    return impl_find_last_of(m_data, m_bytes, set.m_data, set.m_bytes, start, false);
}

std::size_t u8string_view::find_last_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_last_of(m_data, m_bytes, set, byteCount, start, false);
}

std::size_t u8string_view::find_last_of(const char* set, std::size_t start) const
{
    return impl_find_last_of(m_data, m_bytes, set, npos, start, false);
}

std::size_t u8string_view::find_last_of(char32 c, std::size_t start) const
{
    return rfind(c, start);
}

std::size_t u8string_view::find_last_of(char c, std::size_t start) const
{
    return rfind(c, start);
}

std::size_t u8string_view::find_first_not_of(const u8string_view& set, std::size_t start) const
{
    return impl_find_first_of(m_data, m_bytes, set.m_data, set.m_bytes, start, true);
}

std::size_t u8string_view::find_first_not_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_first_of(m_data, m_bytes, set, byteCount, start, true);
}

std::size_t u8string_view::find_first_not_of(const char* set, std::size_t start) const
{
    return impl_find_first_of(m_data, m_bytes, set, npos, start, true);
}

std::size_t u8string_view::find_first_not_of(char32 c, std::size_t start) const
{
    return impl_find_first_not_of_codepoint(m_data, m_bytes, c, start);
}

std::size_t u8string_view::find_first_not_of(char c, std::size_t start) const
{
    return impl_find_first_not_of_byte(m_data, m_bytes, c, start);
}

std::size_t u8string_view::find_last_not_of(const u8string_view& set, std::size_t start) const
{
    return impl_find_last_of(m_data, m_bytes, set.m_data, set.m_bytes, start, true);
}

std::size_t u8string_view::find_last_not_of(const char* set, std::size_t start, std::size_t byteCount) const
{
    return impl_find_last_of(m_data, m_bytes, set, byteCount, start, true);
}

std::size_t u8string_view::find_last_not_of(const char* set, std::size_t start) const
{
    return impl_find_last_of(m_data, m_bytes, set, npos, start, true);
}

std::size_t u8string_view::find_last_not_of(char32 c, std::size_t start) const
{
    return impl_find_last_not_of_codepoint(m_data, m_bytes, c, start);
}

std::size_t u8string_view::find_last_not_of(char c, std::size_t start) const
{
    return impl_find_last_not_of_byte(m_data, m_bytes, c, start);
}

std::size_t u8string_view::find_one_of(const char* set) const
{
    return impl_find_first_of(m_data, m_bytes, set, npos, 0, false);
}

std::size_t u8string_view::find_one_of(const u8string_view& set) const
{
    return impl_find_first_of(m_data, m_bytes, set.m_data, set.m_bytes, 0, false);
}

// Searches s alone and does not touch the text of this view. Decoding stops before the terminating
// NUL, so that NUL does not count as a match for a c of 0.
bool u8string_view::is_raw_str_contain(const char* s, char32 c) const
{
    if (!s)
        return false;
    const char* const end = s + std::strlen(s);
    for (const char* p = s; p < end;) {
        std::size_t length = 0;
        if (u8walk::decode(p, end, &length) == c)
            return true;
        p += length;
    }
    return false;
}

// --- comparing --------------------------------------------------------------

int u8string_view::compare(const u8string_view& r) const
{
    return compareBytes(*this, r);
}

int u8string_view::compare(std::size_t pos, std::size_t count, const u8string_view& r) const
{
    return compareBytes(substr(pos, count), r);
}

int u8string_view::compare(std::size_t pos, std::size_t count, const u8string_view& r, std::size_t rPos,
                           std::size_t rCount) const
{
    return compareBytes(substr(pos, count), r.substr(rPos, rCount));
}

int u8string_view::compare(std::size_t pos, std::size_t count, const char* s, std::size_t n) const
{
    // n counts code points of s, because this is the two-argument array constructor.
    return compareBytes(substr(pos, count), u8string_view(s, n));
}

int u8string_view::compare_nocase(const u8string_view& r) const
{
    return compareFolded(*this, r);
}

int u8string_view::compare_nocase(std::size_t pos, std::size_t count, const u8string_view& r) const
{
    return compareFolded(substr(pos, count), r);
}

int u8string_view::compare_nocase(std::size_t pos, std::size_t count, const u8string_view& r, std::size_t rPos,
                                  std::size_t rCount) const
{
    return compareFolded(substr(pos, count), r.substr(rPos, rCount));
}

int u8string_view::compare_nocase(std::size_t pos, std::size_t count, const char* s, std::size_t n) const
{
    return compareFolded(substr(pos, count), u8string_view(s, n));
}

// --- trimming ---------------------------------------------------------------

u8string_view& u8string_view::trim_left()
{
    while (m_bytes > 0) {
        std::size_t length = 0;
        // Decoding also reports the byte length of the character, which is how far the window's
        // start then moves.
        if (!u8char::isspace(u8walk::decode(m_data, m_data + m_bytes, &length)))
            break;
        *this = window(m_data + length, m_bytes - length, m_length > 0 ? m_length - 1 : 0);
    }
    return *this;
}

u8string_view& u8string_view::trim_right()
{
    while (m_bytes > 0) {
        const char* const end = m_data + m_bytes;
        // Steps back to the last character's first byte, so that a multi-byte space is decoded and
        // dropped as a whole.
        const char* lead = u8walk::back(m_data, end);
        if (!u8char::isspace(u8walk::decode(lead, end)))
            break;
        *this = window(m_data, static_cast<std::size_t>(lead - m_data), m_length > 0 ? m_length - 1 : 0);
    }
    return *this;
}

u8string_view& u8string_view::trim()
{
    return trim_left().trim_right();
}

void u8string_view::trimLeftSet(const char* set, std::size_t setBytes)
{
    // Finds the first character outside the set and drops everything before it. With the set "x",
    // "xxabx" gives position 2 and leaves "abx". npos means that no character is to be kept.
    const std::size_t keepFrom = impl_find_first_of(m_data, m_bytes, set, setBytes, 0, true);
    if (keepFrom == npos)
        *this = window(m_data + m_bytes, 0, 0);
    else
        remove_prefix(keepFrom);
}

void u8string_view::trimRightSet(const char* set, std::size_t setBytes)
{
    const std::size_t last = impl_find_last_of(m_data, m_bytes, set, setBytes, npos, true);
    if (last == npos) {
        *this = window(m_data, 0, 0);
        return;
    }
    // last is the position of the final character to keep, so last + 1 is the number kept: "abx"
    // with the set "x" gives 1, and 2 characters remain. The sum cannot wrap, as npos has already
    // returned.
    const u8walk::Walk keep = u8walk::forward(m_data, m_bytes, last + 1);
    *this = window(m_data, keep.offset, keep.steps);
}

u8string_view& u8string_view::trim_left(const char* set)
{
    trimLeftSet(set, set ? std::strlen(set) : 0);
    return *this;
}

u8string_view& u8string_view::trim_left(std::string_view set)
{
    trimLeftSet(set.data(), setBytesWithin(set.data(), set.size()));
    return *this;
}

u8string_view& u8string_view::trim_left(const std::string& set)
{
    return trim_left(set.c_str());
}

u8string_view& u8string_view::trim_left(const u8string_view& set)
{
    // The set's pointer and size are passed by value before the window changes, so set may be this
    // very view.
    trimLeftSet(set.m_data, setBytesWithin(set.m_data, set.m_bytes));
    return *this;
}

u8string_view& u8string_view::trim_left(const u8string& set)
{
    return trim_left(set.c_str());
}

u8string_view& u8string_view::trim_right(const char* set)
{
    trimRightSet(set, set ? std::strlen(set) : 0);
    return *this;
}

u8string_view& u8string_view::trim_right(std::string_view set)
{
    trimRightSet(set.data(), setBytesWithin(set.data(), set.size()));
    return *this;
}

u8string_view& u8string_view::trim_right(const std::string& set)
{
    return trim_right(set.c_str());
}

u8string_view& u8string_view::trim_right(const u8string_view& set)
{
    trimRightSet(set.m_data, setBytesWithin(set.m_data, set.m_bytes));
    return *this;
}

u8string_view& u8string_view::trim_right(const u8string& set)
{
    return trim_right(set.c_str());
}

u8string_view& u8string_view::trim(const char* set)
{
    return trim_left(set).trim_right(set);
}

u8string_view& u8string_view::trim(std::string_view set)
{
    return trim_left(set).trim_right(set);
}

u8string_view& u8string_view::trim(const std::string& set)
{
    return trim_left(set).trim_right(set);
}

u8string_view& u8string_view::trim(const u8string_view& set)
{
    // A copy: trimming this view must not shorten a set that is this view.
    const u8string_view members = set;
    return trim_left(members).trim_right(members);
}

u8string_view& u8string_view::trim(const u8string& set)
{
    return trim_left(set).trim_right(set);
}

// --- output -----------------------------------------------------------------

std::ostream& operator<<(std::ostream& out, const u8string_view& v)
{
    // write is unformatted: embedded NULs are output, and a field width set on the stream is
    // neither applied nor reset. The test avoids passing the null pointer of an empty view.
    if (v.size() > 0)
        out.write(v.data(), static_cast<std::streamsize>(v.size()));
    return out;
}

} // namespace Yve
