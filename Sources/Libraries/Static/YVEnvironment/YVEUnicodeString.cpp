// Storage, position lookup, construction, length, appending, comparison,
// formatting, buffer access and code-point access of Yve::U8CString.
//
// Code-point boundaries: byte 0 and every byte that is not a continuation byte
// (0x80-0xBF). For well-formed UTF-8 this is exactly the stepping of the
// lead-byte table. For malformed text it keeps forward and backward walks in
// agreement, so no result depends on the hint, and no walk can leave the text
// when a lead byte announces more bytes than remain.

#include "YVEUnicodeString.h"

#include "YVEByteSearchPath.h"
#include "YVEUTF8.h"
#include "YVEUnicodeChar.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
// Built for every x86-64, run with AVX2 where the processor has it.
#include <immintrin.h>
// Guards the AVX2 functions and their callers; without it the searches use memchr.
#define YVE_AVX2_SCAN 1
#endif

namespace Yve {

namespace {

void throwLengthError(const char* what)
{
    throw std::length_error(what);
}

} // namespace

// ---------------------------------------------------------------- Data

U8CString::Data& U8CString::Data::Assign(const char* text)
{
    if (!text)
        bytes.clear();
    else
        bytes.assign(text); // std::string copes with text inside bytes
    // The hint and the cached length describe the old bytes, so a change of content has to drop
    // them.
    DropCaches();
    return *this;
}

// ---------------------------------------------------------------- walks

namespace {

// Continuation bytes among the eight at p: bit 7 set and bit 6 clear.
inline size_t continuationsInWord(const char* p)
{
    uint64_t word;
    std::memcpy(&word, p, 8);
    // Shifting left by one brings each byte's bit 6 under its bit 7. 0xA9 has bit 7 set and bit 6
    // clear and leaves a mark; 0xC3 has both set and leaves none.
    const uint64_t marks = (word & ~(word << 1)) & 0x8080808080808080ull;
    // The multiplication adds the eight marks, now 0 or 1 per byte, into the top byte; their sum
    // is at most 8, so nothing overflows.
    return static_cast<size_t>(((marks >> 7) * 0x0101010101010101ull) >> 56);
}

// Number of continuation bytes (0x80-0xBF) in [p, p + n).
size_t countContinuations(const char* p, size_t n)
{
    size_t continuations = 0;
    size_t i = 0;
#if defined(__SSE2__)
    // As signed bytes, continuation bytes are exactly those below -64.
    const __m128i limit = _mm_set1_epi8(-64);
    const __m128i zero = _mm_setzero_si128();
    auto load = [p](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)); };
    while (i + 64 <= n) {
        // Per-byte counters in four lanes, emptied before they can wrap.
        __m128i c0 = zero, c1 = zero, c2 = zero, c3 = zero;
        // A one-byte counter grows by at most 1 per block, so 255 blocks are the most it can take.
        const size_t blocks = std::min<size_t>((n - i) / 64, 255);
        for (size_t b = 0; b < blocks; ++b, i += 64) {
            // The comparison yields -1 in each matching byte, so subtracting it adds 1 to the
            // counter. 0xBF is -65 and counts; 0xC0 is -64 and does not.
            c0 = _mm_sub_epi8(c0, _mm_cmplt_epi8(load(i), limit));
            c1 = _mm_sub_epi8(c1, _mm_cmplt_epi8(load(i + 16), limit));
            c2 = _mm_sub_epi8(c2, _mm_cmplt_epi8(load(i + 32), limit));
            c3 = _mm_sub_epi8(c3, _mm_cmplt_epi8(load(i + 48), limit));
        }
        // The sums of absolute differences from zero add up the byte counters into two 64-bit
        // halves, which are then added together.
        const __m128i sums = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(c0, zero), _mm_sad_epu8(c1, zero)),
                                           _mm_add_epi64(_mm_sad_epu8(c2, zero), _mm_sad_epu8(c3, zero)));
        continuations += static_cast<size_t>(_mm_cvtsi128_si64(sums)) +
                         static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    // Whatever is left of the 64-byte blocks, or the whole range without SSE2, goes by words and
    // then by bytes.
    for (; i + 8 <= n; i += 8)
        continuations += continuationsInWord(p + i);
    for (; i < n; ++i)
        continuations += utf8_is_continuation(p[i]);
    return continuations;
}

#if defined(YVE_AVX2_SCAN)

__attribute__((target("avx2"))) inline __m256i load32(const char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Bit i set for byte i of the 64 bytes whose two halves are low and high.
__attribute__((target("avx2"))) inline uint64_t byteMask(__m256i low, __m256i high)
{
    // The detour through uint32_t keeps the sign of movemask's int from spreading into the upper
    // half.
    return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

// Search and count in one read of each 128 bytes: text larger than the caches
// costs one trip from memory, as for memchr alone.
__attribute__((target("avx2,popcnt"))) size_t findByteCountingAvx2(const char* p, size_t at, size_t end, char byte,
                                                                   size_t& continuations)
{
    // Callers must have checked avx2Chosen, since these instructions fault on a processor without
    // them. at must not exceed end. The count is added to continuations, and end is returned when
    // the byte does not occur.
    const __m256i wanted = _mm256_set1_epi8(byte);
    const __m256i limit = _mm256_set1_epi8(-64); // continuation bytes are the signed bytes below it
    const __m256i zero = _mm256_setzero_si256();
    while (end - at >= 128) {
        // Per-byte counters in four lanes, emptied before they can wrap.
        __m256i c0 = zero, c1 = zero, c2 = zero, c3 = zero;
        __m256i v0 = zero, v1 = zero, v2 = zero, v3 = zero;
        const size_t blocks = std::min<size_t>((end - at) / 128, 255);
        bool found = false;
        for (size_t b = 0; b < blocks; ++b) {
            v0 = load32(p + at);
            v1 = load32(p + at + 32);
            v2 = load32(p + at + 64);
            v3 = load32(p + at + 96);
            const __m256i equal =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v0, wanted), _mm256_cmpeq_epi8(v1, wanted)),
                                _mm256_or_si256(_mm256_cmpeq_epi8(v2, wanted), _mm256_cmpeq_epi8(v3, wanted)));
            // Leaves before the block is counted and before at moves on, so v0 to v3 still hold
            // the block at `at` for the exact search below.
            if (!_mm256_testz_si256(equal, equal)) {
                found = true;
                break;
            }
            c0 = _mm256_sub_epi8(c0, _mm256_cmpgt_epi8(limit, v0));
            c1 = _mm256_sub_epi8(c1, _mm256_cmpgt_epi8(limit, v1));
            c2 = _mm256_sub_epi8(c2, _mm256_cmpgt_epi8(limit, v2));
            c3 = _mm256_sub_epi8(c3, _mm256_cmpgt_epi8(limit, v3));
            at += 128;
        }
        const __m256i sums = _mm256_add_epi64(_mm256_add_epi64(_mm256_sad_epu8(c0, zero), _mm256_sad_epu8(c1, zero)),
                                              _mm256_add_epi64(_mm256_sad_epu8(c2, zero), _mm256_sad_epu8(c3, zero)));
        const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        continuations += static_cast<size_t>(_mm_cvtsi128_si64(halves)) +
                         static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves)));
        if (found) {
            // The block at `at` holds the byte: count only what lies before it.
            const uint64_t first = byteMask(_mm256_cmpeq_epi8(v0, wanted), _mm256_cmpeq_epi8(v1, wanted));
            const uint64_t firstMarks = byteMask(_mm256_cmpgt_epi8(limit, v0), _mm256_cmpgt_epi8(limit, v1));
            if (first) {
                // first & (0 - first) isolates the lowest set bit and subtracting 1 turns it into
                // a mask of the positions before it. For first = 101000 in binary that is 001000,
                // then 000111, and the hit is at position 3.
                continuations += static_cast<size_t>(__builtin_popcountll(firstMarks & ((first & (0 - first)) - 1)));
                return at + static_cast<size_t>(__builtin_ctzll(first));
            }
            // The block held a match and the first half did not, so second is not 0, which the
            // trailing-zero count requires.
            const uint64_t second = byteMask(_mm256_cmpeq_epi8(v2, wanted), _mm256_cmpeq_epi8(v3, wanted));
            const uint64_t secondMarks = byteMask(_mm256_cmpgt_epi8(limit, v2), _mm256_cmpgt_epi8(limit, v3));
            continuations += static_cast<size_t>(__builtin_popcountll(firstMarks)) +
                             static_cast<size_t>(__builtin_popcountll(secondMarks & ((second & (0 - second)) - 1)));
            return at + 64 + static_cast<size_t>(__builtin_ctzll(second));
        }
    }
    // Fewer than 128 bytes remain.
    for (; at < end; ++at) {
        if (p[at] == byte)
            return at;
        continuations += utf8_is_continuation(p[at]);
    }
    return end;
}

bool processorHasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        // popcnt is tested as well because findByteCountingAvx2 is compiled to use both.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return has;
}

// Chosen once from the processor; only tests change it.
std::atomic<bool>& avx2Chosen()
{
    static std::atomic<bool> chosen{processorHasAvx2()};
    return chosen;
}

#endif

} // namespace

// Relaxed access is enough: both search paths give the same result, and no other data is published
// through the flag.
bool detail::ByteSearchUsesAvx2()
{
#if defined(YVE_AVX2_SCAN)
    return avx2Chosen().load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void detail::ForcePlainByteSearch(bool plain)
{
#if defined(YVE_AVX2_SCAN)
    // Passing false goes back to what the processor supports; it does not switch AVX2 on where it
    // is absent.
    avx2Chosen().store(!plain && processorHasAvx2(), std::memory_order_relaxed);
#else
    (void)plain;
#endif
}

// Code-point starts in [from, to): the bytes less the continuation bytes. C3 A9 61 gives 3 - 1 =
// 2. from should be a boundary, as continuation bytes at a later from belong to a code point that
// began before it.
size_t U8CString::CountCodepoints(size_t from, size_t to) const
{
    if (from >= to)
        return 0;
    const char* p = m_data.bytes.data();
    size_t count = (to - from) - countContinuations(p + from, to - from);
    // Byte 0 is a boundary whatever its value, so the text 80 80 counts 2 - 2 + 1 = 1.
    if (from == 0 && utf8_is_continuation(p[0]))
        ++count; // stray continuation bytes at the start
    return count;
}

// Position of byte in [from, end), or end when it is not there. The continuation bytes passed on
// the way are added to continuations, so a caller can turn the byte distance into code points
// without a second read.
size_t U8CString::FindByteCounting(const char* p, size_t from, size_t end, char byte, size_t& continuations)
{
#if defined(YVE_AVX2_SCAN)
    if (avx2Chosen().load(std::memory_order_relaxed))
        return findByteCountingAvx2(p, from, end, byte, continuations);
#endif
    // memchr a cache-sized chunk, then count the bytes it passed while they
    // are still in the cache.
    const size_t chunk = 64 * 1024;
    while (from < end) {
        const size_t chunkEnd = std::min(end, from + chunk);
        const void* hit = std::memchr(p + from, byte, chunkEnd - from);
        // Without a hit the whole chunk is counted and the next one starts at its end.
        const size_t to = hit ? static_cast<size_t>(static_cast<const char*>(hit) - p) : chunkEnd;
        continuations += countContinuations(p + from, to - from);
        if (hit)
            return to;
        from = to;
    }
    return end;
}

size_t U8CString::CodepointByteCount(size_t offset) const
{
    const size_t length = m_data.bytes.size();
    // The terminating NUL counts as one byte, which GetUTF8At relies on at the end of the text.
    if (offset >= length)
        return 1;
    const size_t table = utf8_skip(m_data.bytes[offset]);
    // The smaller of what the lead byte announces and what is there. E2 82 41 gives min(3, 2) = 2;
    // C3 A9 A9 gives min(2, 3) = 2, leaving the stray byte out.
    return std::min(table, NextBoundary(offset) - offset);
}

// Moves count code points on from offset and stops at the end of the text. It neither uses nor
// changes the hint.
size_t U8CString::OffsetAfter(size_t offset, int count) const
{
    const size_t length = m_data.bytes.size();
    if (count <= 0)
        return offset;
    // When each byte is a code point, the step is plain addition, cut at the end.
    if (EveryByteIsACodepoint())
        return std::min(length, offset + static_cast<size_t>(count));
    while (count-- > 0 && offset < length)
        offset = NextBoundary(offset);
    return offset;
}

// Remembers that code point index starts at byte offset. Index 0 doubles as the mark for no hint,
// which loses nothing because position 0 is always byte 0.
void U8CString::SetHint(int64_t index, size_t offset) const
{
    // A position too far to remember leaves no hint.
    if (index <= 0 || index > INT32_MAX || offset > UINT32_MAX) {
        m_data.hintIndex = 0;
        return;
    }
    m_data.hintIndex = static_cast<int32_t>(index);
    m_data.hintOffset = static_cast<uint32_t>(offset);
}

void U8CString::StoreLength(size_t length) const
{
    m_data.cachedLength = length;
}

// Walks go a word at a time while the word holds fewer code-point starts than
// steps remain, then byte by byte. The end of the text counts as the position
// after the last code point; byte 0 always starts one.
bool U8CString::WalkForward(size_t& offset, int64_t steps) const
{
    // On failure offset keeps its old value; Lookup depends on this to leave its own result
    // untouched.
    if (steps <= 0)
        return true;
    const char* p = m_data.bytes.data();
    const size_t length = m_data.bytes.size();
    if (offset >= length)
        return false;
    // The byte at offset starts the current code point, so the search for the next start begins
    // one byte on.
    size_t pos = offset + 1;
    // A word holds at most 8 starts, so with more than 8 steps to go at least one is left
    // afterwards and the target is not passed.
    while (steps > 8 && pos + 8 <= length) {
        steps -= static_cast<int64_t>(8 - continuationsInWord(p + pos));
        pos += 8;
    }
    // pos is a code-point start or inside the code point after one.
    if (pos < length && utf8_is_continuation(p[pos]))
        pos = NextBoundary(pos - 1);
    // pos already stands on the next start, which uses up one step; hence the decrement before the
    // test. In 61 C3 A9 62, two steps from 0 go from pos 1 to pos 3, the offset of the last
    // letter.
    while (--steps > 0) {
        if (pos >= length)
            return false;
        pos = NextBoundary(pos);
    }
    // Reaching the end is a success: it is the position after the last code point.
    offset = std::min(pos, length);
    return true;
}

bool U8CString::WalkBackward(size_t& offset, int64_t steps) const
{
    if (steps <= 0)
        return true;
    if (offset == 0)
        return false;
    const char* p = m_data.bytes.data();
    size_t pos = offset; // code-point starts are sought in [1, pos), then byte 0
    // pos >= 9 keeps the word within [1, pos), since byte 0 counts as a start even if it looks
    // like a continuation byte and the word count would miss it.
    while (steps > 8 && pos >= 9) {
        steps -= static_cast<int64_t>(8 - continuationsInWord(p + pos - 8));
        pos -= 8;
    }
    // pos is a code-point start, or the byte after a run of whole words.
    while (steps-- > 0) {
        if (pos == 0)
            return false;
        pos = PreviousBoundary(pos);
    }
    offset = pos;
    return true;
}

// Byte offset of code point index. Zero and negative indexes give byte 0, an index equal to the
// length gives the end of the text, and a larger one returns false with offset unchanged. A
// successful lookup above 0 leaves its position as the new hint.
bool U8CString::Lookup(int index, size_t& offset) const
{
    if (index <= 0) {
        offset = 0;
        return true;
    }
    const int64_t target = index;
    const size_t length = m_data.bytes.size();
    if (EveryByteIsACodepoint()) {
        if (static_cast<uint64_t>(target) > length)
            return false;
        offset = static_cast<size_t>(target);
        SetHint(target, offset);
        return true;
    }
    // A known length rejects a far index without a walk and keeps end - target below from going
    // negative.
    if (m_data.cachedLength && static_cast<uint64_t>(target) > *m_data.cachedLength)
        return false;

    // Index loops step one code point from the hint.
    const int64_t hintIndex = m_data.hintIndex;
    // Stepping on from the hint needs a code point there, so a hint at the end of the text is
    // excluded.
    if (hintIndex != 0 && target - hintIndex == 1 && m_data.hintOffset < length) {
        offset = NextBoundary(static_cast<size_t>(m_data.hintOffset));
        SetHint(target, offset);
        return true;
    }
    if (hintIndex != 0 && hintIndex - target == 1 && m_data.hintOffset > 0) {
        offset = PreviousBoundary(static_cast<size_t>(m_data.hintOffset));
        SetHint(target, offset);
        return true;
    }

    // Start from the nearest known position: byte 0, the hint, or the end
    // when the length is known.
    int64_t from = 0;
    size_t fromOffset = 0;
    int64_t distance = target;
    const int64_t hint = m_data.hintIndex;
    if (hint != 0) {
        const int64_t d = target - hint;
        if (d == 0) {
            offset = static_cast<size_t>(m_data.hintOffset);
            return true;
        }
        if ((d < 0 ? -d : d) < distance) {
            from = hint;
            fromOffset = static_cast<size_t>(m_data.hintOffset);
            distance = d < 0 ? -d : d;
        }
    }
    // With length 100, hint 40 and target 90, the distances are 90 from byte 0, 50 from the hint
    // and 10 from the end, so the walk goes back 10 steps from the end.
    if (m_data.cachedLength) {
        const int64_t end = static_cast<int64_t>(*m_data.cachedLength);
        if (end - target < distance) {
            from = end;
            fromOffset = length;
        }
    }
    size_t position = fromOffset;
    const bool ok = target >= from ? WalkForward(position, target - from) : WalkBackward(position, from - target);
    if (!ok)
        return false;
    offset = position;
    SetHint(target, position);
    return true;
}

// ---------------------------------------------------------------- construction

U8CString::U8CString(const U8CString& other)
    : m_data(other.c_str(), std::strlen(other.c_str())) // constructed, not assigned: copies are frequent
{
}

U8CString::U8CString(U8CString&& other) noexcept
    : m_data(std::move(other.m_data))
{
    // A moved-from std::string has an unspecified value; clearing it and dropping the caches
    // leaves other a consistent empty text.
    other.m_data.bytes.clear();
    other.m_data.DropCaches();
}

U8CString::U8CString(const char* text)
{
    if (text)
        m_data.bytes.assign(text);
}

U8CString::U8CString(const unsigned char* text)
    : U8CString(reinterpret_cast<const char*>(text))
{
}

// A null text gives an empty string whatever byteCount says. Otherwise byteCount bytes are taken,
// NUL bytes included.
U8CString::U8CString(const char* text, size_t byteCount)
    : m_data(text ? text : "", text ? byteCount : 0)
{
}

// Keeps each byte, embedded NULs as well, unlike the constructors that take a bare pointer.
U8CString::U8CString(const std::string& bytes)
{
    m_data.bytes = bytes;
}

U8CString::U8CString(char ch)
{
    m_data.bytes.assign(1, ch);
}

U8CString::U8CString(char ch, int repeat)
{
    // Without this test the cast to size_t would turn a negative count into a huge one.
    if (repeat < 0)
        throwLengthError("U8CString: negative repeat count");
    m_data.bytes.assign(static_cast<size_t>(repeat), ch);
}

// Takes each wchar_t as one code point.
U8CString::U8CString(const wchar_t* text)
{
    if (!text)
        return;
    char encoded[4];
    for (const wchar_t* p = text; *p; ++p) {
        auto value = static_cast<uint32_t>(*p);
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form. Replacing them also keeps
        // each encoding within the 4 bytes of encoded.
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            value = 0xFFFD;
        const char* end = utf8_from_codepoint(value, encoded);
        m_data.bytes.append(encoded, static_cast<size_t>(end - encoded));
    }
}

// Goes through c_str(), so a copy ends at the first NUL, whereas a move hands over the whole
// content.
U8CString& U8CString::operator=(const U8CString& other)
{
    if (this != &other)
        m_data.Assign(other.c_str());
    return *this;
}

U8CString& U8CString::operator=(U8CString&& other) noexcept
{
    // Moving onto itself would otherwise end with the text cleared.
    if (this != &other) {
        m_data = std::move(other.m_data);
        other.m_data.bytes.clear();
        other.m_data.DropCaches();
    }
    return *this;
}

U8CString& U8CString::operator=(const char* text)
{
    m_data.Assign(text);
    return *this;
}

void U8CString::Empty()
{
    m_data.bytes.clear();
    m_data.DropCaches();
}

// ---------------------------------------------------------------- length, append

int U8CString::CountLength() const
{
    const size_t length = m_data.bytes.size();
    if (length == 0)
        return 0;
    size_t count;
    // The hint already tells how many code points precede hintOffset, so just the rest is counted.
    // With hint 5 at byte 7 of 12, that is 5 plus the starts in bytes 7 to 11.
    if (m_data.hintIndex != 0) {
        const auto hintOffset = static_cast<size_t>(m_data.hintOffset);
        if (hintOffset >= length)
            count = static_cast<size_t>(m_data.hintIndex);
        else
            count = static_cast<size_t>(m_data.hintIndex) + CountCodepoints(hintOffset, length);
    } else {
        count = CountCodepoints(0, length);
    }
    StoreLength(count);
    return static_cast<int>(count);
}

void U8CString::AppendImpl(const char* text)
{
    if (!text || !*text)
        return;
    // Otherwise the hint survives an append, since the positions before the old end stay where
    // they are.
    if (utf8_is_continuation(*text))
        m_data.DropCaches(); // would join the last code point
    m_data.bytes.append(text);
    // The number of code points in text is not known here, so the length is counted again when it
    // is next needed.
    m_data.cachedLength.reset();
}

// Appends at most count code points of text, fewer when its NUL comes first.
void U8CString::AppendImpl(const char* text, int count)
{
    if (!text || !*text || count <= 0)
        return;
    size_t end = 0;
    int appended = 0;
    while (appended < count && text[end]) {
        // The first byte of each round counts as a start whatever it is, and the continuation
        // bytes after it go along. With C3 A9 61 E2 82 AC and count 2, end stops at 3.
        ++end;
        while (text[end] && utf8_is_continuation(text[end]))
            ++end;
        ++appended;
    }
    if (utf8_is_continuation(*text)) {
        m_data.DropCaches();
    } else if (m_data.cachedLength) {
        *m_data.cachedLength += static_cast<uint64_t>(appended);
    }
    m_data.bytes.append(text, end);
}

U8CString& U8CString::operator+=(const char* text)
{
    AppendImpl(text);
    return *this;
}

U8CString& U8CString::operator+=(const U8CString& text)
{
    // Appending a string to itself works from a copy, so the source cannot move or grow while it
    // is read.
    if (&text == this) {
        const std::string copy = text.m_data.bytes;
        AppendImpl(copy.c_str());
    } else {
        AppendImpl(text.c_str());
    }
    return *this;
}

// ---------------------------------------------------------------- comparison

int U8CString::compare(const char* text) const
{
    // Unsigned byte order, which for well-formed UTF-8 is also code-point order. A null text
    // compares as empty, and the result is exactly -1, 0 or 1.
    const std::string& b = m_data.bytes;
    const size_t rightLength = text ? std::strlen(text) : 0;
    const size_t common = std::min(b.size(), rightLength);
    const int result = common ? std::memcmp(b.data(), text, common) : 0;
    if (result != 0)
        return result < 0 ? -1 : 1;
    if (b.size() == rightLength)
        return 0;
    // One text is a prefix of the other and the shorter comes first: "ab" against "abc" gives -1.
    return b.size() < rightLength ? -1 : 1;
}

int U8CString::Collate(const char* text) const
{
    // Empty and null are settled here, because utf8_collate answers 0 for a null text whatever the
    // other one holds.
    if (!text || !*text)
        return IsEmpty() ? 0 : 1;
    if (IsEmpty())
        return -1;
    return utf8_collate(c_str(), text);
}

int U8CString::CollateNoCase(const char* text) const
{
    if (!text || !*text)
        return IsEmpty() ? 0 : 1;
    if (IsEmpty())
        return -1;
    // Both sides are folded before the collation. A null from a failed fold makes utf8_collate
    // return 0, and releasing null does nothing.
    char* left = utf8_casefold(c_str(), -1);
    char* right = utf8_casefold(text, -1);
    const int result = utf8_collate(left, right);
    utf8_buffer_free(left);
    utf8_buffer_free(right);
    return result;
}

// The relational operators rest on compare, so they follow byte order and not the locale; Collate
// is the one to use for text shown in sorted order.
bool U8CString::operator<(const U8CString& right) const
{
    return compare(right.c_str()) < 0;
}

bool operator<(const U8CString& left, const char* right)
{
    return left.compare(right) < 0;
}

bool operator==(const U8CString& left, const U8CString& right)
{
    return left.compare(right.c_str()) == 0;
}

bool operator==(const U8CString& left, const char* right)
{
    return left.compare(right) == 0;
}

bool operator==(const char* left, const U8CString& right)
{
    return right.compare(left) == 0;
}

bool operator!=(const U8CString& left, const U8CString& right)
{
    return !(left == right);
}

bool operator!=(const U8CString& left, const char* right)
{
    return !(left == right);
}

bool operator!=(const char* left, const U8CString& right)
{
    return !(left == right);
}

U8CString operator+(const U8CString& left, const U8CString& right)
{
    U8CString result(left);
    result += right;
    return result;
}

U8CString operator+(const U8CString& left, const char* right)
{
    U8CString result(left);
    result += right;
    return result;
}

U8CString operator+(const char* left, const U8CString& right)
{
    U8CString result(left);
    result += right;
    return result;
}

std::ostream& operator<<(std::ostream& stream, const U8CString& text)
{
    // Unformatted output: the whole byte length is written, embedded NULs included, and the
    // stream's width and fill have no effect.
    return stream.write(text.bytes().data(), static_cast<std::streamsize>(text.GetByteLength()));
}

// ---------------------------------------------------------------- formatting

void U8CString::FormatV(const char* format, bool append, va_list args)
{
    if (!format)
        format = "";
    va_list second;
    // The measuring call uses up args, so the writing call needs its own copy, and each way out
    // below has to end that copy.
    va_copy(second, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    // The bytes have not been touched yet, so the old text survives the exception.
    if (n < 0) {
        va_end(second);
        m_data.DropCaches();
        throwLengthError("U8CString::FormatV: the format cannot be encoded");
    }
    // An empty result clears the string when replacing and changes nothing when appending.
    if (n == 0) {
        va_end(second);
        if (!append) {
            m_data.bytes.clear();
            m_data.DropCaches();
        }
        return;
    }
    m_data.DropCaches();
    // A separate string, so arguments that point into this text stay readable until the formatting
    // is done. The extra byte takes the NUL that vsnprintf writes and is cut off again afterwards.
    std::string formatted(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&formatted[0], formatted.size(), format, second);
    va_end(second);
    formatted.resize(static_cast<size_t>(n));
    if (append)
        m_data.bytes += formatted;
    else
        m_data.bytes.swap(formatted);

    bool removed = false;
    // Formatting a character of value 0 with %c puts a real NUL into the result; those at the end
    // are removed so that the byte length matches what c_str() shows.
    while (!m_data.bytes.empty() && m_data.bytes.back() == '\0') {
        m_data.bytes.pop_back();
        removed = true;
    }
    if (removed)
        m_data.DropCaches();
}

void U8CString::FormatImpl(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // va_end has to run in the function that called va_start, on the throwing path too.
    try {
        FormatV(format, false, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void U8CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    try {
        FormatV(format, true, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

// ---------------------------------------------------------------- buffer access

char* U8CString::GetBuffer()
{
    // The caller may write through the pointer, after which neither the hint nor the cached length
    // could be relied on.
    m_data.DropCaches();
    return &m_data.bytes[0];
}

// Reserves the largest size that many code points can need, 4 bytes each, so 10 code points give
// 40 bytes. Existing text is kept as far as it fits and added bytes are NUL; ReleaseBuffer
// afterwards trims the string to the text written.
char* U8CString::GetBuffer(int codepoints)
{
    m_data.DropCaches();
    if (codepoints < 0)
        throwLengthError("U8CString::GetBuffer: negative size");
    if (codepoints == 0)
        m_data.bytes.clear();
    else
        m_data.bytes.resize(static_cast<size_t>(codepoints) * 4, '\0');
    return &m_data.bytes[0];
}

// As GetBuffer with a count, but sized in bytes; ReleaseBufferBytes is its counterpart.
char* U8CString::GetBufferBytes(size_t byteCount)
{
    m_data.DropCaches();
    if (byteCount == 0)
        m_data.bytes.clear();
    else
        m_data.bytes.resize(byteCount, '\0');
    return &m_data.bytes[0];
}

// Sets the final length after writing through GetBuffer: 0 empties the string, a negative count
// keeps the text up to its NUL, and a positive one keeps at most that many code points.
void U8CString::ReleaseBuffer(int codepoints)
{
    std::string& b = m_data.bytes;
    m_data.DropCaches();
    if (codepoints == 0) {
        b.clear();
        return;
    }
    // Bounded by the buffer size, so a buffer filled without a NUL counts as text to its end.
    const size_t textLength = strnlen(b.data(), b.size());
    if (codepoints < 0) {
        b.resize(textLength);
        return;
    }
    // NUL padding counts as code points in OffsetAfter, so the text length has to cap it. In a
    // 16-byte buffer holding 68 C3 A9 and NULs, 4 code points reach byte 5, but the text ends at
    // 3.
    b.resize(std::min(OffsetAfter(0, codepoints), textLength));
}

// Takes the byte count as given without looking for a NUL; a count beyond the current size adds
// NUL bytes.
void U8CString::ReleaseBufferBytes(size_t byteCount)
{
    m_data.DropCaches();
    if (byteCount == 0)
        m_data.bytes.clear();
    else
        m_data.bytes.resize(byteCount, '\0');
}

// ---------------------------------------------------------------- conversions

U8CString::CodepointBytes U8CString::GetUTF8At(int index) const
{
    // An index equal to the length is valid and yields the terminating NUL as one byte; anything
    // beyond it, or below 0, throws.
    if (index < 0)
        throw std::out_of_range("idx");
    const std::string& b = m_data.bytes;
    size_t offset = 0;
    if (index > 0 && !Lookup(index, offset))
        throw std::out_of_range("idx");
    if (offset >= b.size())
        return {1, b.c_str() + b.size()};
    // The pointer leads into the string's own bytes, so it holds only until the string is next
    // changed.
    return {CodepointByteCount(offset), b.c_str() + offset};
}

} // namespace Yve
