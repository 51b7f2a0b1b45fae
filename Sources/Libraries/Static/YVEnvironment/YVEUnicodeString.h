#pragma once
// Yve::U8CString: the UTF-8 text type of the core library. Every position and
// count of its interface is in code points. Finding the n-th code point means
// walking the bytes, so each string remembers where the last walk ended (the
// position hint) and how many code points it holds (the cached length).
//
// Readers update those caches: a string may not be used by two threads at
// once without outside locking, even for reading.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Yve {

class U8CString
{
public:
    class Data
    {
    public:
        Data() = default;
        explicit Data(std::string text)
            : bytes(std::move(text))
        {
        }
        Data(const char* text, size_t byteCount)
            : bytes(text, byteCount)
        {
        }
        Data& Assign(const char* text);
        void DropCaches() const
        {
            hintIndex = 0;
            cachedLength.reset();
        }

        // A count of code points known or not, in one word (no text has
        // as many code points as all ones): strings are many, and small.
        class KnownLength
        {
        public:
            explicit operator bool() const { return has_value(); }
            bool has_value() const { return m_count != kUnknown; }
            uint64_t& operator*() { return m_count; }
            uint64_t operator*() const { return m_count; }
            KnownLength& operator=(uint64_t count)
            {
                m_count = count;
                return *this;
            }
            void reset() { m_count = kUnknown; }

        private:
            static constexpr uint64_t kUnknown = ~uint64_t(0);
            uint64_t m_count = kUnknown;
        };

        std::string bytes;
        // Code-point index of a remembered position; 0 means no hint. Only
        // positions within the first 2^31 code points are remembered.
        mutable int32_t hintIndex = 0;
        // Byte offset at which code point hintIndex starts.
        mutable uint32_t hintOffset = 0;
        mutable KnownLength cachedLength;
    };

    // One code point of a character set given as text.
    struct UTF8CodepointMatcher
    {
        const char* bytes;
        size_t count;
    };

    // Byte count and first byte of one code point.
    using CodepointBytes = std::pair<size_t, const char*>;

    U8CString() = default;
    U8CString(const U8CString& other);
    U8CString(U8CString&& other) noexcept;
    U8CString(const char* text);
    U8CString(const unsigned char* text);
    U8CString(const char* text, size_t byteCount);
    // All bytes of a standard string, NUL bytes included.
    explicit U8CString(const std::string& bytes);
    explicit U8CString(char ch);
    U8CString(char ch, int repeat);
    // One UTF-32 value per element; surrogates and values above 10FFFF become
    // U+FFFD. A null pointer gives an empty string.
    explicit U8CString(const wchar_t* text);
    ~U8CString() = default;

    U8CString& operator=(const U8CString& other);
    U8CString& operator=(U8CString&& other) noexcept;
    U8CString& operator=(const char* text);

    // Length and appending.
    int GetLength() const
    {
        if (m_data.cachedLength)
            return static_cast<int>(*m_data.cachedLength);
        return CountLength();
    }
    bool IsEmpty() const { return m_data.bytes.empty(); }
    void Empty();
    size_t GetByteLength() const { return m_data.bytes.size(); }
    void AppendImpl(const char* text);
    void AppendImpl(const char* text, int count);
    U8CString& operator+=(const char* text);
    U8CString& operator+=(const U8CString& text);
    U8CString& operator+=(char ch)
    {
        // A NUL appends nothing; a byte that starts a code point adds one to a
        // known length; a lone continuation byte joins the last code point.
        if (ch == '\0')
            return *this;
        if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80)
            m_data.DropCaches();
        else if (m_data.cachedLength)
            ++*m_data.cachedLength;
        m_data.bytes.push_back(ch);
        return *this;
    }

    // Access to the bytes.
    const char* c_str() const { return m_data.bytes.c_str(); }
    const char* GetString() const { return m_data.bytes.c_str(); }
    operator const char*() const { return m_data.bytes.c_str(); }
    const std::string& bytes() const { return m_data.bytes; }
    const Data& data() const { return m_data; }

    // Comparison. compare and the equality operators compare bytes exactly;
    // Collate and CollateNoCase use the locale collation of normalised text.
    int compare(const char* text) const;
    int Collate(const char* text) const;
    int CollateNoCase(const char* text) const;
    bool operator<(const U8CString& right) const;

    // printf-style formatting; %s takes a NUL-terminated UTF-8 text.
    void FormatV(const char* format, bool append, va_list args);
    void FormatImpl(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Direct buffer access: write through the pointer, then release.
    char* GetBuffer();
    char* GetBuffer(int codepoints);
    char* GetBufferBytes(size_t byteCount);
    void ReleaseBuffer(int codepoints = -1);
    void ReleaseBufferBytes(size_t byteCount);

    // {byte count, first byte} of the code point at index; index == length
    // gives {1, terminating NUL}. Throws std::out_of_range("idx") otherwise.
    CodepointBytes GetUTF8At(int index) const;

    // One wide character per code point; ill-formed parts become U+FFFD
    // (defined with the wide-text conversions).
    std::wstring toWide() const;

    // Searching; code-point indexes, -1 for none.
    int Find(const char* text, int start = 0) const;
    int Find(char ch, int start = 0) const;
    int ReverseFind(const char* text) const;
    int FindOneOf(const char* set) const;
    int ReverseFindOneOf(const char* set, int start = -1) const;

    // Substrings.
    U8CString Left(int count) const;
    U8CString Right(int count) const;
    U8CString Mid(int first, int count) const;
    U8CString Mid(int first) const;

    // Editing; Insert and Delete return the new length.
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    int Replace(const char* oldText, const char* newText);

    // Trimming; without a set, white space is code points 9-13 and 32.
    U8CString& Trim();
    U8CString& TrimLeft();
    U8CString& TrimRight();
    U8CString& Trim(const char* set);
    U8CString& TrimLeft(const char* set);
    U8CString& TrimRight(const char* set);

    // Case and order (simple one-to-one Unicode case mappings).
    U8CString& MakeUpper();
    U8CString& MakeLower();
    U8CString& MakeReverse();

    // Next token at or after position; see the source for the position rules.
    // Throws std::out_of_range("Invalid position (negative)") for position < 0.
    U8CString Tokenize(const char* delimiters, int& position) const;

private:
    // Byte offset of code point index (index <= 0 gives 0); false when the text
    // ends before it. Sets the hint on success.
    bool Lookup(int index, size_t& offset) const;
    bool WalkForward(size_t& offset, int64_t steps) const;
    bool WalkBackward(size_t& offset, int64_t steps) const;
    void SetHint(int64_t index, size_t offset) const;
    int CountLength() const;
    bool EveryByteIsACodepoint() const { return m_data.cachedLength && *m_data.cachedLength == m_data.bytes.size(); }
    // Code points start at byte 0 and at every byte that is not 0x80-0xBF.
    // Both steps look at eight bytes at once before going byte by byte.
    size_t NextBoundary(size_t offset) const
    {
        const char* p = m_data.bytes.data();
        const size_t length = m_data.bytes.size();
        ++offset;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        if (offset + 8 <= length) {
            const uint64_t starts = CodepointStartsInWord(p + offset);
            if (starts)
                return offset + (static_cast<size_t>(__builtin_ctzll(starts)) >> 3);
            offset += 8;
        }
#endif
        while (offset < length && (static_cast<unsigned char>(p[offset]) & 0xC0) == 0x80)
            ++offset;
        return offset;
    }
    size_t PreviousBoundary(size_t offset) const
    {
        const char* p = m_data.bytes.data();
        if (offset == 0)
            return 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        if (offset >= 9) {
            const uint64_t starts = CodepointStartsInWord(p + offset - 8);
            if (starts)
                return offset - 8 + (static_cast<size_t>(63 - __builtin_clzll(starts)) >> 3);
            offset -= 8;
        }
#endif
        --offset;
        while (offset > 0 && (static_cast<unsigned char>(p[offset]) & 0xC0) == 0x80)
            --offset;
        return offset;
    }
    // Bit 7 of each byte of the eight at p that is not a continuation byte.
    static uint64_t CodepointStartsInWord(const char* p)
    {
        uint64_t word;
        __builtin_memcpy(&word, p, 8);
        const uint64_t continuations = (word & ~(word << 1)) & 0x8080808080808080ull;
        return ~continuations & 0x8080808080808080ull;
    }
    size_t CountCodepoints(size_t from, size_t to) const;
    // Offset of the first byte equal to byte in [from, end), or end; adds the
    // continuation bytes it passed to continuations. One read of the bytes.
    static size_t FindByteCounting(const char* p, size_t from, size_t end, char byte, size_t& continuations);
    size_t CodepointByteCount(size_t offset) const;
    size_t OffsetAfter(size_t offset, int count) const;
    void StoreLength(size_t length) const;

    static std::vector<UTF8CodepointMatcher> SplitSet(const char* set);
    bool Matches(const std::vector<UTF8CodepointMatcher>& matchers, size_t offset) const;
    std::optional<size_t> FindNonSpace(size_t from) const;
    size_t FindNonSpaceBackwards(size_t unused) const;
    std::optional<size_t> FindMatching(const std::vector<UTF8CodepointMatcher>& matchers, size_t from) const;
    std::optional<size_t> FindNotMatching(const std::vector<UTF8CodepointMatcher>& matchers, size_t from) const;
    std::optional<size_t> FindNotMatchingBackwards(const std::vector<UTF8CodepointMatcher>& matchers,
                                                   size_t start) const;
    void KeepBytes(size_t from, size_t to);
    template <typename Mapping> void MapCodepoints(Mapping mapping);

    Data m_data;
};

bool operator==(const U8CString& left, const U8CString& right);
bool operator==(const U8CString& left, const char* right);
bool operator==(const char* left, const U8CString& right);
bool operator!=(const U8CString& left, const U8CString& right);
bool operator<(const U8CString& left, const char* right);
bool operator!=(const U8CString& left, const char* right);
bool operator!=(const char* left, const U8CString& right);
U8CString operator+(const U8CString& left, const U8CString& right);
U8CString operator+(const U8CString& left, const char* right);
U8CString operator+(const char* left, const U8CString& right);
std::ostream& operator<<(std::ostream& stream, const U8CString& text);

} // namespace Yve
