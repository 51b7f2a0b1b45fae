// Searching, substrings, editing, trimming, case changes and tokenising of
// Yve::U8CString. Searches compare bytes exactly; a match is only taken where
// a code point starts, so every result is a code-point index.

#include "YVEUnicodeString.h"

#include "YVEUTF8.h"
#include "YVEUnicodeChar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Yve {

namespace {

// Bytes 9 to 13 run from tab to carriage return. A byte of 0x80 or more fails both tests whether
// char is signed or not, so part of a multi-byte code point is not taken for a space.
bool isAsciiSpace(char byte)
{
    return (byte >= 9 && byte <= 13) || byte == ' ';
}

// The bytes that begin a member of a set: the searches compare only where
// one of them starts a code point, and count the index once, at the match.
std::array<bool, 256> leadBytes(const std::vector<U8CString::UTF8CodepointMatcher>& matchers)
{
    std::array<bool, 256> leads{};
    for (const auto& matcher : matchers)
        leads[static_cast<unsigned char>(matcher.bytes[0])] = true;
    return leads;
}

} // namespace

// ---------------------------------------------------------------- sets

std::vector<U8CString::UTF8CodepointMatcher> U8CString::SplitSet(const char* set)
{
    // The matchers point into set and copy nothing, so set must outlive them. For a set of the
    // bytes C3 A9 2C the result is two matchers, of 2 bytes and 1 byte.
    std::vector<UTF8CodepointMatcher> matchers;
    if (!set)
        return matchers;
    for (const char* p = set; *p;) {
        const size_t table = utf8_skip(*p);
        size_t count = 1;
        // The test of p[count] stops a sequence cut short by the terminating NUL, so a truncated
        // last member yields a shorter matcher and no read past the string.
        while (count < table && p[count] && utf8_is_continuation(p[count]))
            ++count;
        matchers.push_back({p, count});
        p += count;
        while (*p && utf8_is_continuation(*p))
            ++p; // stray bytes belong to no code point
    }
    return matchers;
}

// The offset must be where a code point starts. The lengths are compared first, so memcmp stays
// inside that code point and a one-byte member cannot match the beginning of a longer one.
bool U8CString::Matches(const std::vector<UTF8CodepointMatcher>& matchers, size_t offset) const
{
    const size_t count = CodepointByteCount(offset);
    const char* at = m_data.bytes.data() + offset;
    for (const auto& matcher : matchers) {
        if (matcher.count == count && std::memcmp(at, matcher.bytes, count) == 0)
            return true;
    }
    return false;
}

// Returns a byte offset, not a code-point index. Stepping by single bytes is enough, because the
// bytes skipped are all ASCII and so are whole characters.
std::optional<size_t> U8CString::FindNonSpace(size_t from) const
{
    const std::string& b = m_data.bytes;
    for (size_t i = from; i < b.size(); ++i) {
        if (!isAsciiSpace(b[i]))
            return i;
    }
    return std::nullopt;
}

// The scan starts at the end of the text whatever argument is passed. It returns the offset where
// the last non-space code point begins, so callers need NextBoundary to get its end; the largest
// size_t means there is none. For "ab " it returns 1.
size_t U8CString::FindNonSpaceBackwards(size_t) const
{
    const std::string& b = m_data.bytes;
    size_t end = b.size();
    while (end > 0) {
        const size_t lead = PreviousBoundary(end);
        // Only a one-byte span can be a space; a space byte that begins a longer span counts as
        // text and is kept.
        if (!(end - lead == 1 && isAsciiSpace(b[lead])))
            return lead;
        end = lead;
    }
    return std::numeric_limits<size_t>::max();
}

// The from offset must be a code-point boundary, since the walk goes from boundary to boundary and
// Matches relies on it.
std::optional<size_t> U8CString::FindMatching(const std::vector<UTF8CodepointMatcher>& matchers, size_t from) const
{
    const size_t size = m_data.bytes.size();
    for (size_t offset = from; offset < size; offset = NextBoundary(offset)) {
        if (Matches(matchers, offset))
            return offset;
    }
    return std::nullopt;
}

std::optional<size_t> U8CString::FindNotMatching(const std::vector<UTF8CodepointMatcher>& matchers, size_t from) const
{
    const size_t size = m_data.bytes.size();
    for (size_t offset = from; offset < size; offset = NextBoundary(offset)) {
        if (!Matches(matchers, offset))
            return offset;
    }
    return std::nullopt;
}

// Walks towards the front and returns the byte offset of the first code point that is not in the
// set, or nothing when the walk passes offset 0 without finding one.
std::optional<size_t> U8CString::FindNotMatchingBackwards(const std::vector<UTF8CodepointMatcher>& matchers,
                                                          size_t start) const
{
    const size_t size = m_data.bytes.size();
    if (size == 0)
        return std::nullopt;
    // A start of 0, or one at or past the end, means the last code point; callers that want the
    // whole text scanned pass 0.
    size_t offset = (start == 0 || start >= size) ? PreviousBoundary(size) : start;
    for (;;) {
        if (!Matches(matchers, offset))
            return offset;
        // Tested after the match and before the step back, so the code point at offset 0 is
        // examined too and PreviousBoundary is not asked to go below it.
        if (offset == 0)
            return std::nullopt;
        offset = PreviousBoundary(offset);
    }
}

// ---------------------------------------------------------------- searching

int U8CString::Find(const char* text, int start) const
{
    // An empty or null needle is found at index 0 whatever start is, even in an empty text, which
    // is why this test comes before the IsEmpty one.
    if (!text || !*text)
        return 0;
    if (IsEmpty())
        return -1;
    if (start < 1)
        start = 0;
    size_t from = 0;
    if (!Lookup(start, from))
        return -1;
    const std::string& b = m_data.bytes;
    const char* p = b.data();
    const size_t needleLength = std::strlen(text);
    // Keeps the subtraction for end from wrapping and makes end at least from + 1, so the scan has
    // one position or more to try.
    if (needleLength > b.size() - from)
        return -1;
    // A match starts in [from, end). The search for the needle's first byte
    // also counts the continuation bytes it passes (those in [from, at)), so
    // the index costs no second read of the text.
    const size_t end = b.size() - needleLength + 1;
    size_t continuations = 0;
    size_t at = from;
    for (;; ++at) {
        at = FindByteCounting(p, at, end, text[0], continuations);
        if (at == end)
            return -1;
        // Taken only where a code point starts: a match inside one has no index.
        const bool startsCodepoint = at == 0 || !utf8_is_continuation(p[at]);
        if (startsCodepoint && std::memcmp(p + at, text, needleLength) == 0)
            break;
        // The rejected byte is stepped over by ++at and lies outside the next scan, so it has to
        // be counted here or the index would come out too high.
        continuations += utf8_is_continuation(p[at]);
    }
    // With the bytes 61 C3 A9 2C and the needle ",", at is 3 and one continuation byte was passed,
    // so two code points precede the match and the index is 2.
    size_t codepoints = (at - from) - continuations;
    if (from == 0 && at > 0 && utf8_is_continuation(p[0]))
        ++codepoints; // byte 0 starts a code point whatever it is
    // Added in 64 bits, so the sum cannot overflow before it is compared with the int limit.
    const auto index = static_cast<int64_t>(start) + static_cast<int64_t>(codepoints);
    if (index > std::numeric_limits<int>::max())
        return -1;
    SetHint(index, at);
    return static_cast<int>(index);
}

// A NUL character makes an empty needle, for which the other overload returns 0. A lone lead byte
// matches the first code point that begins with it, since one byte is all that is compared.
int U8CString::Find(char ch, int start) const
{
    const char text[2] = {ch, '\0'};
    return Find(text, start);
}

// Only the first code point of text takes part in the comparison. In "abcabc" the needle "bx"
// gives 4: the hit is at byte 4, two code points run from there to the end, and 6 - 2 is 4.
int U8CString::ReverseFind(const char* text) const
{
    if (IsEmpty() || !text || !*text)
        return -1;
    const int length = GetLength();
    const size_t table = utf8_skip(*text);
    size_t count = 1;
    while (count < table && text[count] && utf8_is_continuation(text[count]))
        ++count;

    // Back to the last code point that starts with the needle's first byte and
    // matches; its index is the length less the code points after it.
    const std::string& b = m_data.bytes;
    const char* p = b.data();
    for (size_t end = b.size(); end > 0;) {
        const void* hit = memrchr(p, text[0], end);
        if (!hit)
            return -1;
        const auto offset = static_cast<size_t>(static_cast<const char*>(hit) - p);
        if ((offset == 0 || !utf8_is_continuation(p[offset])) && CodepointByteCount(offset) == count &&
            std::memcmp(p + offset, text, count) == 0)
            return length - static_cast<int>(CountCodepoints(offset, b.size()));
        // The next search covers only the bytes before the rejected hit, so the range shrinks on
        // each pass and the loop ends.
        end = offset;
    }
    return -1;
}

int U8CString::FindOneOf(const char* set) const
{
    if (IsEmpty())
        return -1;
    const auto matchers = SplitSet(set);
    if (matchers.empty())
        return -1;
    const std::string& b = m_data.bytes;
    const char* p = b.data();
    // The text is read as a C string here: a member that stands after the first NUL byte is not
    // found.
    const size_t textEnd = strnlen(p, b.size());
    const auto leads = leadBytes(matchers);
    for (size_t offset = 0; offset < textEnd; ++offset) {
        // The table lookup rejects most positions cheaply, and the boundary test must come before
        // Matches, which needs the start of a code point.
        if (leads[static_cast<unsigned char>(p[offset])] && (offset == 0 || !utf8_is_continuation(p[offset])) &&
            Matches(matchers, offset))
            return static_cast<int>(CountCodepoints(0, offset));
    }
    return -1;
}

int U8CString::ReverseFindOneOf(const char* set, int start) const
{
    const int length = GetLength();
    if (IsEmpty() || !set || !*set)
        return -1;
    const auto matchers = SplitSet(set);
    if (matchers.empty())
        return -1;
    size_t offset = 0;
    int index;
    // index and offset must describe the same code point, because the result is worked out from
    // both. A start outside the text, such as -1, or one that Lookup cannot place falls back to
    // the last code point.
    if (start >= 0 && start < length && Lookup(start, offset)) {
        index = start;
    } else {
        index = length - 1;
        offset = PreviousBoundary(m_data.bytes.size());
    }
    const char* p = m_data.bytes.data();
    const auto leads = leadBytes(matchers);
    // Counting down from offset + 1 with the test before the decrement lets an unsigned at reach 0
    // and still stop. In "aébc" searched from the end for "é", index is 3, offset 4 and at 1; two
    // code points lie between, so the result is 1.
    for (size_t at = offset + 1; at-- > 0;) {
        if (leads[static_cast<unsigned char>(p[at])] && (at == 0 || !utf8_is_continuation(p[at])) &&
            Matches(matchers, at))
            return index - static_cast<int>(CountCodepoints(at, offset));
    }
    return -1;
}

// ---------------------------------------------------------------- substrings

U8CString U8CString::Left(int count) const
{
    if (count <= 0)
        return U8CString();
    const std::string& b = m_data.bytes;
    const size_t end = OffsetAfter(0, count);
    // The copy ends at the first NUL byte, so the result can hold fewer than count code points.
    return U8CString(b.data(), strnlen(b.data(), end));
}

U8CString U8CString::Right(int count) const
{
    if (count <= 0)
        return U8CString();
    size_t offset = m_data.bytes.size();
    if (EveryByteIsACodepoint()) {
        // Clamping to offset keeps the unsigned subtraction from wrapping when count exceeds the
        // size; the whole text is then taken.
        offset -= std::min(offset, static_cast<size_t>(count));
    } else {
        for (int i = 0; i < count && offset > 0; ++i)
            offset = PreviousBoundary(offset);
    }
    // Read as a C string from offset on, so the result stops at the first NUL byte after it. An
    // offset equal to the size is valid, as c_str() has its terminator there.
    return U8CString(m_data.bytes.c_str() + offset);
}

U8CString U8CString::Mid(int first, int count) const
{
    if (EveryByteIsACodepoint()) {
        // Every byte is one code point: indexes are byte offsets.
        const size_t size = m_data.bytes.size();
        const size_t offset = first > 0 ? static_cast<size_t>(first) : 0;
        // An offset equal to the size passes and gives an empty result through available being 0.
        if (offset > size)
            return U8CString();
        if (first > 0)
            SetHint(first, offset);
        if (count <= 0)
            return U8CString();
        const char* p = m_data.bytes.data() + offset;
        // With 5 bytes, first 3 and count 10, only the 2 bytes that remain are taken.
        const size_t available = std::min(size - offset, static_cast<size_t>(count));
        const void* nul = std::memchr(p, '\0', available); // read as a C string
        return U8CString(p, nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : available);
    }
    size_t offset = 0;
    if (first > 0 && !Lookup(first, offset))
        return U8CString();
    if (count <= 0)
        return U8CString();
    // Copy first, then cut at a NUL (read as a C string) in the copy, which is
    // already in the cache.
    U8CString result(m_data.bytes.data() + offset, OffsetAfter(offset, count) - offset);
    std::string& bytes = result.m_data.bytes;
    const size_t nul = bytes.find('\0');
    if (nul != std::string::npos)
        bytes.resize(nul);
    return result;
}

U8CString U8CString::Mid(int first) const
{
    size_t offset = 0;
    // A first of 0 or less means the whole text and needs no lookup; an index that cannot be
    // placed gives an empty string.
    if (first > 0 && !Lookup(first, offset))
        return U8CString();
    return U8CString(m_data.bytes.c_str() + offset);
}

// ---------------------------------------------------------------- editing

int U8CString::Insert(int index, const char* text)
{
    if (!text)
        return GetLength();
    size_t offset = 0;
    // An index that Lookup cannot place is no error: the text goes to the end instead.
    if (IsEmpty() || !Lookup(index, offset)) {
        AppendImpl(text);
        return GetLength();
    }
    if (!*text)
        return GetLength();
    const std::string inserted(text); // text may lie inside our own bytes
    m_data.bytes.insert(offset, inserted);
    m_data.DropCaches();
    // Counted over the whole text, because stray continuation bytes at either join can merge with
    // a neighbouring code point and make a plain sum wrong. StoreLength must follow DropCaches, or
    // the new length would be dropped with the old.
    const size_t length = CountCodepoints(0, m_data.bytes.size());
    StoreLength(length);
    return static_cast<int>(length);
}

// Returns the length after the call, also when nothing was removed. Delete(1, 2) on "aébc" erases
// bytes 1 to 3, leaves "ac" and returns 2.
int U8CString::Delete(int index, int count)
{
    if (IsEmpty())
        return 0;
    if (count <= 0)
        return GetLength();
    size_t offset = 0;
    if (index > 0 && !Lookup(index, offset))
        return GetLength();
    const size_t end = OffsetAfter(offset, count);
    m_data.bytes.erase(offset, end - offset);
    m_data.DropCaches();
    const size_t length = CountCodepoints(0, m_data.bytes.size());
    StoreLength(length);
    return static_cast<int>(length);
}

int U8CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string& b = m_data.bytes;
    const std::string search(oldText);
    // A null newText acts as an empty one, so the occurrences are simply removed.
    const std::string replacement(newText ? newText : "");

    size_t occurrences = 0;
    // Occurrences do not overlap: "aa" is found once in "aaa". The copying loop below steps the
    // same way, so the count fits the size reserved from it.
    for (size_t at = b.find(search); at != std::string::npos; at = b.find(search, at + search.size()))
        ++occurrences;
    if (occurrences == 0)
        return 0;

    std::string result;
    // Exact final size: replacing "," by two characters in "a,b,c" gives 5 - 2 + 4 = 7.
    // Subtracting first cannot wrap, because the counted occurrences are disjoint parts of b.
    result.reserve(b.size() - occurrences * search.size() + occurrences * replacement.size());
    size_t copied = 0;
    for (size_t at = b.find(search); at != std::string::npos; at = b.find(search, copied)) {
        result.append(b, copied, at - copied);
        result += replacement;
        copied = at + search.size();
    }
    // The tail is kept whole, NUL bytes included, like every part before it.
    result.append(b, copied, std::string::npos);
    // b refers to m_data.bytes, so the old text has to stay intact until the result is complete;
    // from here on b names the new text.
    m_data.bytes.swap(result);
    m_data.DropCaches();
    return occurrences > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(occurrences);
}

// Keeps the half-open byte range [from, to), whose ends must be code-point boundaries; an empty or
// inverted range clears the text. Caches are dropped even if the range is the whole text, so
// callers first check that something is cut.
void U8CString::KeepBytes(size_t from, size_t to)
{
    if (to <= from)
        m_data.bytes.clear();
    else
        m_data.bytes = m_data.bytes.substr(from, to - from);
    m_data.DropCaches();
}

// ---------------------------------------------------------------- trimming

U8CString& U8CString::Trim()
{
    const size_t size = m_data.bytes.size();
    if (size == 0)
        return *this;
    const size_t leading = FindNonSpace(0).value_or(size);
    const size_t last = FindNonSpaceBackwards(0);
    // The end of the last code point to keep, or 0 if all is space. For "  ab " leading is 2, last
    // 3 and trailing 4, so bytes 2 and 3 stay. For blanks only, trailing 0 is not above leading,
    // and the text is cleared.
    const size_t trailing = last == std::numeric_limits<size_t>::max() ? 0 : NextBoundary(last);
    if (trailing <= leading)
        KeepBytes(0, 0);
    else if (leading != 0 || trailing != size)
        KeepBytes(leading, trailing);
    return *this;
}

U8CString& U8CString::TrimLeft()
{
    const size_t size = m_data.bytes.size();
    if (size == 0)
        return *this;
    const size_t leading = FindNonSpace(0).value_or(size);
    if (leading != 0)
        KeepBytes(leading, size);
    return *this;
}

U8CString& U8CString::TrimRight()
{
    const size_t size = m_data.bytes.size();
    if (size == 0)
        return *this;
    const size_t last = FindNonSpaceBackwards(0);
    const size_t trailing = last == std::numeric_limits<size_t>::max() ? 0 : NextBoundary(last);
    // An unchanged end means nothing to cut, and the remembered length and positions are left
    // alone.
    if (trailing != size)
        KeepBytes(0, trailing);
    return *this;
}

U8CString& U8CString::Trim(const char* set)
{
    const size_t size = m_data.bytes.size();
    const auto matchers = SplitSet(set);
    // A null or empty set trims nothing; it does not fall back to white space.
    if (size == 0 || matchers.empty())
        return *this;
    const auto first = FindNotMatching(matchers, 0);
    if (!first) {
        KeepBytes(0, 0);
        return *this;
    }
    // The backward result can be dereferenced because first has shown that a code point outside
    // the set exists.
    const size_t trailing = NextBoundary(*FindNotMatchingBackwards(matchers, 0));
    if (*first != 0 || trailing != size)
        KeepBytes(*first, trailing);
    return *this;
}

U8CString& U8CString::TrimLeft(const char* set)
{
    const size_t size = m_data.bytes.size();
    const auto matchers = SplitSet(set);
    if (size == 0 || matchers.empty())
        return *this;
    const size_t leading = FindNotMatching(matchers, 0).value_or(size);
    if (leading != 0)
        KeepBytes(leading, size);
    return *this;
}

U8CString& U8CString::TrimRight(const char* set)
{
    const size_t size = m_data.bytes.size();
    const auto matchers = SplitSet(set);
    if (size == 0 || matchers.empty())
        return *this;
    const auto last = FindNotMatchingBackwards(matchers, 0);
    // If every code point is in the set there is no last one to keep, and a trailing of 0 makes
    // KeepBytes clear the text.
    const size_t trailing = last ? NextBoundary(*last) : 0;
    if (trailing != size)
        KeepBytes(0, trailing);
    return *this;
}

// ---------------------------------------------------------------- case and order

template <typename Mapping> void U8CString::MapCodepoints(Mapping mapping)
{
    const std::string& b = m_data.bytes;
    const size_t size = b.size();
    std::string result;
    // Only a first estimate: a mapped code point may need more or fewer bytes than the one it
    // replaces, and the string grows if it must.
    result.reserve(size);
    char encoded[4];
    for (size_t offset = 0; offset < size;) {
        const size_t next = NextBoundary(offset);
        size_t used = 0;
        const uint32_t cp = utf8_decode_bounded(b.data() + offset, b.data() + next, &used);
        if (cp == 0xFFFFFFFFu) {
            // Not a well-formed code point: its bytes pass unchanged.
            result.append(b, offset, next - offset);
        } else {
            const uint32_t mapped = mapping(cp);
            const char* end = utf8_from_codepoint(mapped, encoded);
            result.append(encoded, static_cast<size_t>(end - encoded));
            result.append(b, offset + used, next - offset - used); // stray continuation bytes
        }
        offset = next;
    }
    // The result is built apart because b is read until the loop ends. Positions may have shifted
    // with the new byte lengths, so the caches go as well.
    m_data.bytes.swap(result);
    m_data.DropCaches();
}

namespace {

// Maps the letters from..from+25 of an all-ASCII text to to..to+25 in
// place; false (nothing changed) when a byte is not ASCII. The Unicode case
// mappings of ASCII are these and no others, and they keep every code point
// where it was, so the text's remembered length and positions stay right.
bool MapAsciiLetters(std::string& bytes, char from, char to)
{
    // The whole text is checked before a byte is changed, so a false return leaves the caller an
    // untouched text for the general mapping.
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    for (char& byte : bytes)
        if (byte >= from && byte <= from + 25)
            byte = static_cast<char>(byte - from + to);
    return true;
}

} // namespace

U8CString& U8CString::MakeUpper()
{
    // The ASCII path returns without dropping the caches, which is right only because it changes
    // no length and no position.
    if (IsEmpty() || MapAsciiLetters(m_data.bytes, 'a', 'A'))
        return *this;
    MapCodepoints([](uint32_t cp) { return UnicodeToUpper(cp); });
    return *this;
}

U8CString& U8CString::MakeLower()
{
    if (IsEmpty() || MapAsciiLetters(m_data.bytes, 'A', 'a'))
        return *this;
    MapCodepoints([](uint32_t cp) { return UnicodeToLower(cp); });
    return *this;
}

U8CString& U8CString::MakeReverse()
{
    if (IsEmpty())
        return *this;
    const std::string& b = m_data.bytes;
    std::string result;
    result.reserve(b.size());
    // Takes whole code points from the back, so the bytes 61 C3 A9 become C3 A9 61 and each
    // sequence stays readable. A combining mark is a code point of its own and ends up before its
    // base letter.
    for (size_t end = b.size(); end > 0;) {
        const size_t lead = PreviousBoundary(end);
        result.append(b, lead, end - lead);
        end = lead;
    }
    m_data.bytes.swap(result);
    m_data.DropCaches();
    return *this;
}

// ---------------------------------------------------------------- tokenising

U8CString U8CString::Tokenize(const char* delimiters, int& position) const
{
    // The method itself sets position to -1 when no token is left, so a caller's loop must stop on
    // that value and not pass it back in.
    if (position < 0)
        throw std::out_of_range("Invalid position (negative)");
    const int length = GetLength();
    size_t offset = 0;
    if (IsEmpty() || position >= length || !Lookup(position, offset)) {
        position = -1;
        return U8CString();
    }
    const std::string& b = m_data.bytes;
    // Without delimiters the rest of the text, up to a NUL, is the token, and position stays as it
    // was.
    if (!delimiters || !*delimiters)
        return U8CString(b.c_str() + offset);

    const auto matchers = SplitSet(delimiters);
    int64_t index = position;
    const size_t size = b.size();
    // Leading delimiters are skipped, so adjacent ones yield no empty tokens. index moves along
    // with offset to keep both on the same code point.
    while (offset < size && Matches(matchers, offset)) {
        offset = NextBoundary(offset);
        ++index;
    }
    if (offset >= size) {
        position = -1;
        return U8CString();
    }
    const size_t tokenStart = offset;
    // The loop above stopped on a code point that is no delimiter, so the token has at least this
    // one and it needs no second test.
    offset = NextBoundary(offset);
    ++index;
    while (offset < size && !Matches(matchers, offset)) {
        offset = NextBoundary(offset);
        ++index;
    }
    if (offset < size) {
        // In "a,,b" the first call stops at index 1 and sets position to 2; the second skips the
        // other comma, returns "b" and sets 5.
        position = static_cast<int>(index + 1);
        // The next call starts right after the delimiter: remember it.
        SetHint(index + 1, NextBoundary(offset));
        return U8CString(b.data() + tokenStart, offset - tokenStart);
    }
    // Past the end but not negative, so the last token can be told from the end of the tokens; the
    // next call then sets -1 and returns an empty string.
    position = length + 1;
    return U8CString(b.c_str() + tokenStart);
}

} // namespace Yve
