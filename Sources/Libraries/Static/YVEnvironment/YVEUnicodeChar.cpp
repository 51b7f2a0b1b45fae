/*
 * Answers questions about single code points from tables and builds case folding, normalisation
 * and collation on top of them. Per-code-point data sits in two-level page tables read through
 * PageEntry; sparse mappings sit in sorted tables searched by halving. Normalisation decodes
 * UTF-8, decomposes it into an array, sorts the marks of each run by combining class and, for the
 * composing modes, joins starters with what follows them in place. utf8_normalize and utf8_collate
 * turn that array back into UTF-8. Text results live on the C heap, code-point arrays come from
 * new[].
 */
#include "YVEUnicodeChar.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "YVEAsciiCharacters.h"
#include "YVEUnicodeTables.h"
#include "YVEUtf8Codec.h"

namespace Yve {

namespace {

using Utf8Codec::DecodeNext;
using Utf8Codec::DecodeStatus;

// Arithmetic of the Hangul syllable block: 19 leading consonants by 21 vowels by 28 trailing slots
// make 11172 syllables, 0xAC00 to 0xD7A3. Slot 0 of the 28 means no trailing consonant, so
// kJamoTBase is one below the first real one.
constexpr std::uint32_t kHangulBase = 0xAC00;
constexpr std::uint32_t kHangulLast = 0xD7A3;
constexpr std::uint32_t kJamoLBase = 0x1100;
constexpr std::uint32_t kJamoVBase = 0x1161;
constexpr std::uint32_t kJamoTBase = 0x11A7;
constexpr std::uint32_t kJamoLCount = 19;
constexpr std::uint32_t kJamoVCount = 21;
constexpr std::uint32_t kJamoTCount = 28;
constexpr std::uint32_t kJamoNCount = kJamoVCount * kJamoTCount; // 588

// Bounds of the two sorted tables; a code point outside them is answered without a search.
// kLastDecomposed also sizes DecompositionPages, so a table that grows past its bounds needs them
// moved as well.
constexpr std::uint32_t kFirstDecomposed = 0x00A0;
constexpr std::uint32_t kLastDecomposed = 0x2FA1D;
constexpr std::uint32_t kFirstFolded = 0x00B5;
constexpr std::uint32_t kLastFolded = 0xFB17;

// Two-level page lookup shared by the three per-code-point tables. Returns
// the page entry, or -1 outside both parts.
inline int PageEntry(std::uint32_t c, const std::uint16_t* part1, const std::uint16_t* part2)
{
    if (c < kUnicodePart1End)
        return part1[c >> 8];
    if (c >= kUnicodePart2Start && c <= 0x10FFFF)
        return part2[(c - kUnicodePart2Start) >> 8];
    // The gap between the two parts and values above 0x10FFFF have no page.
    return -1;
}

// Class 0 marks a starter, and it is also the answer for code points without a page.
inline int CombiningClass(std::uint32_t c)
{
    const int e = PageEntry(c, combining_class_table_part1, combining_class_table_part2);
    if (e < 0)
        return 0;
    // An entry at or above the limit stands for a page whose 256 code points share one class,
    // stored as the excess over the limit. Smaller entries select a row of cclass_data.
    if (e >= kCombiningClassPageLimit)
        return e - kCombiningClassPageLimit;
    return cclass_data[e][c & 0xFF];
}

inline bool IsHangulSyllable(std::uint32_t c)
{
    return c >= kHangulBase && c <= kHangulLast;
}

// Rows of the decomposition table per page of 256 code points, so that the
// binary search only looks at the rows of the code point's own page (and most
// pages, the Han ones among them, have none).
struct DecompositionPages
{
    static constexpr std::uint32_t kPages = (kLastDecomposed >> 8) + 1;
    // first[page] is the first row of that page; the extra last element closes the final page.
    std::uint16_t first[kPages + 1];
    DecompositionPages()
    {
        int row = 0;
        for (std::uint32_t page = 0; page <= kPages; ++page) {
            // Needs decomp_table in ascending order of ch, since row only moves forward. A page
            // without rows gets the same value as the page after it.
            while (row < kDecompositionTableSize && (decomp_table[row].ch >> 8) < page)
                ++row;
            first[page] = static_cast<std::uint16_t>(row);
        }
    }
};

const DecompositionEntry* FindDecomposition(std::uint32_t c)
{
    if (c < kFirstDecomposed || c > kLastDecomposed)
        return nullptr;
    // Built on the first call that gets this far; the language guarantees a single initialisation
    // even when several threads arrive together.
    static const DecompositionPages pages;
    // hi is the row before the next page's first one, so an empty page gives hi = lo - 1 and the
    // loop does not run.
    int lo = pages.first[c >> 8], hi = pages.first[(c >> 8) + 1] - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (decomp_table[mid].ch == c)
            return &decomp_table[mid];
        if (decomp_table[mid].ch < c)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

// The selected decomposition of a table row as pool text, or null for none.
const char* SelectedDecomposition(const DecompositionEntry* row, bool compat)
{
    if (row == nullptr)
        return nullptr;
    // A compatibility mode falls back to the canonical mapping when the row has no compatibility
    // one.
    if (compat && row->compat_offset != kNoDecomposition)
        return decomp_expansion_string + row->compat_offset;
    if (row->canon_offset != kNoDecomposition)
        return decomp_expansion_string + row->canon_offset;
    return nullptr;
}

// Counts the bytes that are not continuation bytes, which for the well-formed pool text is the
// number of elements NormalizeToArray will write for it.
std::size_t CountCodePoints(const char* pool_text)
{
    std::size_t n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pool_text); *p; ++p) {
        if ((*p & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

// Needs casefold_table sorted by ch. Null tells utf8_casefold to lowercase the code point instead.
const CaseFoldEntry* FindCaseFold(std::uint32_t c)
{
    if (c < kFirstFolded || c > kLastFolded)
        return nullptr;
    int lo = 0, hi = kCaseFoldTableSize - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (casefold_table[mid].ch == c)
            return &casefold_table[mid];
        if (casefold_table[mid].ch < c)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

// A row holds the titlecase code point, its uppercase and its lowercase form, in that order; rows
// are sorted by the first. U+01C5, for example, maps to U+01C4 and U+01C6.
const std::uint32_t* FindTitle(std::uint32_t c)
{
    int lo = 0, hi = kTitleTableSize - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (title_table[mid][0] == c)
            return title_table[mid];
        if (title_table[mid][0] < c)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

// Leading code point of a special-casing entry, 0 when the entry starts with NUL.
std::uint32_t SpecialCaseLead(std::uint32_t attribute)
{
    // The attribute is a byte offset into special_case_table, raised by the base so that it cannot
    // be taken for a plain code point. Callers check for the base first.
    const std::size_t offset = attribute - kSpecialCaseAttributeBase;
    if (offset >= sizeof(special_case_table))
        return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(special_case_table + offset);
    if (*p == 0)
        return 0;
    const unsigned char* end = reinterpret_cast<const unsigned char*>(special_case_table) + sizeof(special_case_table);
    // Only the first code point of the entry is used, because the simple mappings return a single
    // value.
    return DecodeNext(p, end).value;
}

// Position of c in the composition index space, where 0 means that c takes part in no pair. The
// range an index falls into tells Combine which table to read.
std::uint16_t ComposeIndex(std::uint32_t c)
{
    if (c >= kComposeEnd)
        return 0;
    const std::uint16_t page = compose_table[c >> 8];
    if (page == kComposeNoPage)
        return 0;
    return compose_data[page][c & 0xFF];
}

// Finds the single code point that a followed by b composes to. *result is written only when the
// answer is true.
bool Combine(std::uint32_t a, std::uint32_t b, std::uint32_t* result)
{
    // Leading consonant plus vowel. For 0x1112 and 0x1161 this is (18 * 21 + 0) * 28 = 10584,
    // giving 0xD558.
    if (a >= kJamoLBase && a < kJamoLBase + kJamoLCount && b >= kJamoVBase && b < kJamoVBase + kJamoVCount) {
        *result = kHangulBase + ((a - kJamoLBase) * kJamoVCount + (b - kJamoVBase)) * kJamoTCount;
        return true;
    }
    // Syllable plus trailing consonant. The remainder test admits only syllables that have none
    // yet, and b must lie above kJamoTBase because slot 0 is no consonant. 0xD558 with 0x11AB
    // gives 0xD55C.
    if (IsHangulSyllable(a) && (a - kHangulBase) % kJamoTCount == 0 && b > kJamoTBase && b < kJamoTBase + kJamoTCount) {
        *result = a + (b - kJamoTBase);
        return true;
    }
    const std::uint16_t ia = ComposeIndex(a);
    const std::uint16_t ib = ComposeIndex(b);
    if (ia == 0 || ib == 0)
        return false;
    // A first element that composes with just one second has its partner and composite in a row of
    // its own, so a mismatch settles the answer.
    if (ia >= kComposeFirstSingleStart && ia < kComposeSecondStart) {
        const std::uint32_t* row = compose_first_single[ia - kComposeFirstSingleStart];
        if (row[0] == b) {
            *result = row[1];
            return true;
        }
        return false;
    }
    // The mirror case: a second element that composes with just one first.
    if (ib >= kComposeSecondSingleStart && ib < kComposeTableLast) {
        const std::uint32_t* row = compose_second_single[ib - kComposeSecondSingleStart];
        if (row[0] == a) {
            *result = row[1];
            return true;
        }
        return false;
    }
    if (ia >= kComposeFirstStart && ia < kComposeFirstSingleStart && ib >= kComposeSecondStart &&
        ib < kComposeSecondSingleStart) {
        // The remaining pairs come from a first-by-second matrix in which 0 marks a pair without a
        // composite.
        const std::uint32_t v = compose_array[ia - kComposeFirstStart][ib - kComposeSecondStart];
        if (v) {
            *result = v;
            return true;
        }
    }
    return false;
}

// Code point of one decoded unit as the normaliser sees it: bytes that start
// no sequence keep their marker value unless the caller wants U+FFFD.
inline std::uint32_t NormaliserValue(const Utf8Codec::Decoded& d, bool invalid_as_replacement)
{
    if (d.status == DecodeStatus::NoSequence) {
        return invalid_as_replacement ? Utf8Codec::kReplacementChar : Utf8Codec::kNoSequence;
    }
    return d.value;
}

// Decomposes, orders and, for the composing modes, composes. The returned new[] array ends with a
// 0 element that out_count does not include; the caller owns it.
std::uint32_t* NormalizeToArray(const char* str, std::ptrdiff_t max_len, NormalizeMode mode,
                                bool invalid_as_replacement, std::size_t* out_count)
{
    const std::size_t n = Utf8Codec::BoundedLength(str, max_len);
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(str);
    const unsigned char* end = begin + n;
    const bool compat = (mode == NORMALIZE_NFKD || mode == NORMALIZE_NFKC);

    // First pass: size the output so it is allocated once.
    std::size_t count = 0;
    // Has to expand each unit by as many elements as the second pass writes, since that pass
    // stores into out without a bounds check. Composition can only shrink the result.
    for (const unsigned char* p = begin; p < end;) {
        if (*p < 0x80) { // ASCII neither decomposes nor combines
            ++count;
            ++p;
            continue;
        }
        const Utf8Codec::Decoded d = DecodeNext(p, end);
        p += d.length;
        if (IsHangulSyllable(d.value)) {
            count += ((d.value - kHangulBase) % kJamoTCount) ? 3 : 2;
        } else if (const char* dec = SelectedDecomposition(FindDecomposition(d.value), compat)) {
            count += CountCodePoints(dec);
        } else {
            count += 1;
        }
    }

    std::uint32_t* out = new std::uint32_t[count + 1];
    std::size_t pos = 0;
    // Start of the current run (a starter and the marks after it), and whether
    // the run holds a mark that may need reordering.
    std::size_t last_start = 0;
    bool marks_pending = false;
    for (const unsigned char* p = begin; p < end;) {
        std::uint32_t c;
        if (*p < 0x80) {
            c = *p++;
        } else {
            const Utf8Codec::Decoded d = DecodeNext(p, end);
            p += d.length;
            c = NormaliserValue(d, invalid_as_replacement);
        }
        const std::size_t first = pos;
        if (c < 0x80) {
            out[pos++] = c;
        } else if (IsHangulSyllable(c)) {
            // For 0xD55C, s is 10588: 10588 / 588 = 18 gives 0x1112, the remainder 4 / 28 = 0
            // gives 0x1161, and 10588 % 28 = 4 gives 0x11AB.
            const std::uint32_t s = c - kHangulBase;
            out[pos++] = kJamoLBase + s / kJamoNCount;
            out[pos++] = kJamoVBase + (s % kJamoNCount) / kJamoTCount;
            if (s % kJamoTCount)
                out[pos++] = kJamoTBase + s % kJamoTCount;
        } else if (const char* dec = SelectedDecomposition(FindDecomposition(c), compat)) {
            // Pool text is copied without another lookup, so an entry has to hold the complete
            // decomposition.
            const unsigned char* q = reinterpret_cast<const unsigned char*>(dec);
            const unsigned char* qend = q + std::strlen(dec);
            while (q < qend) {
                const Utf8Codec::Decoded e = DecodeNext(q, qend);
                out[pos++] = e.value;
                q += e.length;
            }
        } else {
            out[pos++] = c;
        }
        if (out[first] < 0x300 || CombiningClass(out[first]) == 0) {
            // A new starter closes the run before it; starters never move, so the
            // run is ordered up to here and the new one begins.
            if (marks_pending)
                g_unicode_canonical_ordering(out + last_start, first - last_start);
            last_start = first;
            // More than one element means that the starter brought followers from its own
            // decomposition, and marks still to come may have to sort in among them.
            marks_pending = pos - first > 1;
        } else {
            marks_pending = true;
        }
    }
    // The last run has no later starter to close it.
    if (marks_pending)
        g_unicode_canonical_ordering(out + last_start, pos - last_start);

    if (mode == NORMALIZE_NFC || mode == NORMALIZE_NFKC) {
        // Compose in place: w is the write position, the last starter is the one
        // the following marks may join.
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        // w does not overtake r, as each element read leads to at most one write.
        std::size_t w = 0;
        std::size_t starter = kNone;
        int last_class = 0;
        for (std::size_t r = 0; r < pos; ++r) {
            const std::uint32_t c = out[r];
            if (c < 0x300) { // a starter that is never the second of a pair
                starter = w;
                last_class = 0;
                out[w++] = c;
                continue;
            }
            const int cc = CombiningClass(c);
            std::uint32_t composite;
            // A last_class of 0 means that nothing stands between the starter and c. Otherwise c
            // may only join past marks of a lower class; an equal or higher one blocks it, and so
            // does any mark when c is itself a starter.
            if (starter != kNone && (last_class == 0 || last_class < cc) && Combine(out[starter], c, &composite)) {
                out[starter] = composite;
                // The joined element is not written, so the class must be that of whatever now
                // ends the output. With a, U+0323, U+0301 the first two become U+1EA1, the class
                // returns to 0, and U+0301 is tried against U+1EA1 and then kept as a separate
                // mark.
                last_class = (w - 1 == starter) ? 0 : CombiningClass(out[w - 1]);
                continue;
            }
            // A starter that could not be joined becomes the target for what follows.
            if (cc == 0)
                starter = w;
            last_class = cc;
            out[w++] = c;
        }
        pos = w;
    }
    out[pos] = 0;
    if (out_count)
        *out_count = pos;
    return out;
}

// UTF-8 form of a normalised array in a C-heap buffer; null when an element
// has its top bit set.
char* ArrayToUtf8(const std::uint32_t* wc, std::size_t count)
{
    // The sizing loop also does the rejecting, so nothing has been allocated when it returns null.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (wc[i] & 0x80000000u)
            return nullptr;
        bytes += Utf8Codec::EncodedLength(wc[i]);
    }
    char* result = static_cast<char*>(std::malloc(bytes + 1));
    if (result == nullptr)
        return nullptr;
    char* o = result;
    for (std::size_t i = 0; i < count; ++i)
        o = Utf8Codec::Encode(wc[i], o);
    *o = '\0';
    return result;
}

// Moves the text to malloc memory so that utf8_buffer_free can release it; the size + 1 takes the
// terminating NUL along.
char* CopyToHeap(const std::string& s)
{
    char* result = static_cast<char*>(std::malloc(s.size() + 1));
    if (result == nullptr)
        return nullptr;
    std::memcpy(result, s.c_str(), s.size() + 1);
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Classification

bool UChar::isspace(std::uint32_t c)
{
    return (c >= 9 && c <= 13) || c == 32;
}

// The no-break spaces U+00A0, U+2007 and U+202F do not count as space here.
bool UChar::iswspace(std::uint32_t c)
{
    if (c < 256)
        return isspace(c);
    switch (c) {
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return (c >= 0x2000 && c <= 0x2006) || (c >= 0x2008 && c <= 0x200A);
    }
}

bool UChar::isalnum(std::uint32_t c)
{
    // The range test must come before the cast: 0x141 cut to a char would pass for 'A'.
    return c < 128 && Ascii::IsAlnum(static_cast<char>(c));
}

// Limited to the first 65536 code points; iswalnum_l applies the same test without that limit.
bool UChar::iswalnum(std::uint32_t c)
{
    return c <= 0xFFFF && iswalnum_l(c);
}

bool UChar::iswalnum_l(std::uint32_t c)
{
    return iswalpha(c) || UnicodeToType(c) == UNICODE_DECIMAL_NUMBER;
}

bool UChar::iswalpha(std::uint32_t c)
{
    // Combining marks count with the letter they follow: many scripts write
    // their vowels so, and a decomposed accented letter is still a letter.
    const int t = UnicodeToType(c);
    // The range comparison depends on the letter categories having consecutive numbers from
    // lowercase to uppercase.
    return (t >= UNICODE_LOWERCASE_LETTER && t <= UNICODE_UPPERCASE_LETTER) || t == UNICODE_LETTER_NUMBER ||
           t == UNICODE_NON_SPACING_MARK || t == UNICODE_SPACING_MARK;
}

// ASCII digits only, whereas iswalnum also accepts the decimal digits of other scripts.
bool UChar::iswdigit(std::uint32_t c)
{
    return c < 128 && Ascii::IsDigit(static_cast<char>(c));
}

// ---------------------------------------------------------------------------
// Character data

int UnicodeToType(std::uint32_t c)
{
    const int e = PageEntry(c, type_table_part1, type_table_part2);
    if (e < 0)
        return UNICODE_UNASSIGNED;
    // Such an entry covers a page whose code points share one category, so no type_data row is
    // needed for it.
    if (e >= kUnicodePageLimit)
        return e - kUnicodePageLimit;
    return type_data[e][c & 0xFF];
}

// What the value means depends on the category: for a cased letter it is the opposite case, or a
// special-casing offset when it reaches kSpecialCaseAttributeBase. 0 stands for no mapping.
std::uint32_t UnicodeToAttribute(std::uint32_t c)
{
    const int e = PageEntry(c, attr_table_part1, attr_table_part2);
    if (e < 0)
        return 0;
    if (e >= kUnicodePageLimit)
        return static_cast<std::uint32_t>(e - kUnicodePageLimit);
    return attr_data[e][c & 0xFF];
}

int UnicodeCombiningClass(std::uint32_t c)
{
    return CombiningClass(c);
}

std::uint32_t UnicodeToUpper(std::uint32_t c)
{
    const int t = UnicodeToType(c);
    if (t == UNICODE_LOWERCASE_LETTER) {
        std::uint32_t v = UnicodeToAttribute(c);
        // The letter's mapping is kept in special_case_table; a lead of 0 there means no simple
        // mapping, and c is returned.
        if (v >= kSpecialCaseAttributeBase)
            v = SpecialCaseLead(v);
        return v ? v : c;
    }
    // Titlecase letters have two counterparts, which one attribute cannot hold, so both come from
    // title_table.
    if (t == UNICODE_TITLECASE_LETTER) {
        const std::uint32_t* row = FindTitle(c);
        return (row && row[1]) ? row[1] : c;
    }
    return c;
}

std::uint32_t UnicodeToLower(std::uint32_t c)
{
    const int t = UnicodeToType(c);
    if (t == UNICODE_UPPERCASE_LETTER) {
        std::uint32_t v = UnicodeToAttribute(c);
        if (v >= kSpecialCaseAttributeBase)
            v = SpecialCaseLead(v);
        return v ? v : c;
    }
    if (t == UNICODE_TITLECASE_LETTER) {
        const std::uint32_t* row = FindTitle(c);
        return (row && row[2]) ? row[2] : c;
    }
    return c;
}

void utf8_buffer_free(void* buffer)
{
    // Matches the malloc in ArrayToUtf8 and CopyToHeap; arrays from utf8_normalize_wc need
    // delete[] instead.
    std::free(buffer);
}

char* utf8_casefold(const char* str, std::ptrdiff_t len)
{
    if (str == nullptr)
        return nullptr;
    const std::size_t n = Utf8Codec::BoundedLength(str, len);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(str);
    const unsigned char* end = p + n;
    std::string out;
    out.reserve(n + 4);
    char buf[4];
    while (p < end) {
        const Utf8Codec::Decoded d = DecodeNext(p, end);
        p += d.length;
        // Bytes that start no sequence fold to U+FFFD like every other ill-formed part.
        const std::uint32_t c = (d.status == DecodeStatus::Ok) ? d.value : Utf8Codec::kReplacementChar;
        // The fold table goes first because its entries are strings and may hold several code
        // points; the rest fold by simple lowercasing.
        if (const CaseFoldEntry* fold = FindCaseFold(c)) {
            out.append(fold->data);
        } else {
            // Encode adds no NUL, so the bytes are appended as the range from buf to the returned
            // end.
            out.append(buf, Utf8Codec::Encode(UnicodeToLower(c), buf));
        }
    }
    return CopyToHeap(out);
}

// Stable sort of marks by combining class, repeated until a pass swaps nothing. Starters keep
// their places and marks do not cross them. For a, U+0301 (class 230), U+0323 (class 220), the two
// marks change places.
void g_unicode_canonical_ordering(std::uint32_t* string, std::size_t len)
{
    if (string == nullptr || len < 2)
        return;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        int last = CombiningClass(string[0]);
        for (std::size_t i = 0; i + 1 < len; ++i) {
            int next = CombiningClass(string[i + 1]);
            if (next != 0 && last > next) {
                for (std::size_t j = i + 1; j > 0; --j) {
                    // Stops at a starter as well, whose class is 0, and at an equal class, so
                    // marks of one class keep their order.
                    if (CombiningClass(string[j - 1]) <= next)
                        break;
                    const std::uint32_t t = string[j];
                    string[j] = string[j - 1];
                    string[j - 1] = t;
                    swapped = true;
                }
                // The element now at i + 1 is the one that carried the larger class.
                next = last;
            }
            last = next;
        }
    }
}

std::uint32_t* utf8_normalize_wc(const char* str, std::ptrdiff_t max_len, NormalizeMode mode)
{
    return NormalizeToArray(str, max_len, mode, false, nullptr);
}

char* utf8_normalize(const char* str, std::ptrdiff_t len, NormalizeMode mode)
{
    if (str == nullptr)
        return nullptr;
    std::size_t count = 0;
    // Bytes that start no sequence keep their marker here, which is what lets ArrayToUtf8 refuse
    // the text.
    std::uint32_t* wc = NormalizeToArray(str, len, mode, false, &count);
    char* result = ArrayToUtf8(wc, count);
    delete[] wc;
    return result;
}

int utf8_collate(const char* str1, std::ptrdiff_t len1, const char* str2, std::ptrdiff_t len2)
{
    if (str1 == nullptr || str2 == nullptr)
        return 0;
    std::size_t n1 = 0, n2 = 0;
    // Here such bytes become U+FFFD, so malformed text can still be compared.
    std::uint32_t* w1 = NormalizeToArray(str1, len1, NORMALIZE_NFKC, true, &n1);
    std::uint32_t* w2 = NormalizeToArray(str2, len2, NORMALIZE_NFKC, true, &n2);
    char* a = ArrayToUtf8(w1, n1);
    char* b = ArrayToUtf8(w2, n2);
    delete[] w1;
    delete[] w2;
    // The order is the locale's (the one function here that reads it); texts
    // the locale ranks alike but whose normal forms differ are told apart by
    // their bytes, so equality never depends on the locale.
    int result = 0;
    // If either conversion failed the result stays 0. Equal normal forms need no call to strcoll.
    if (a && b && std::strcmp(a, b) != 0) {
        result = std::strcoll(a, b);
        if (result == 0)
            result = std::strcmp(a, b);
    }
    std::free(a);
    std::free(b);
    return result;
}

// Both texts are taken up to their NUL.
int utf8_collate(const char* str1, const char* str2)
{
    return utf8_collate(str1, -1, str2, -1);
}

} // namespace Yve
