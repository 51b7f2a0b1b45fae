#pragma once
// Unicode character data: classification, simple case mappings, case folding,
// normalisation and collation of UTF-8 text.

#include <cstddef>
#include <cstdint>

namespace Yve {

enum class NormalizeMode : int {
    NFD = 0,  // canonical decomposition
    NFC = 1,  // canonical decomposition, then canonical composition
    NFKD = 2, // compatibility decomposition
    NFKC = 3, // compatibility decomposition, then canonical composition
};

class UChar {
public:
    static bool isspace(uint32_t cp);
    static bool iswspace(uint32_t cp);
    static bool isalnum(uint32_t cp);
    static bool iswalnum(uint32_t cp);
    static bool iswalnum_l(uint32_t cp);
    static bool iswalpha(uint32_t cp);
    static bool iswdigit(uint32_t cp);
};

// General category number 0-29 (Cc = 0 ... Zs = 29).
uint8_t UnicodeToType(uint32_t cp);
uint32_t UnicodeToAttribute(uint32_t cp);
// Simple one-to-one case mappings; a code point without one is returned as is.
uint32_t UnicodeToUpper(uint32_t cp);
uint32_t UnicodeToLower(uint32_t cp);

// Case-folded copy of text (length in bytes, or -1 up to the NUL); null for a
// null text. Release with utf8_free_buffer.
char* utf8_casefold(const char* text, long length);
void g_unicode_canonical_ordering(uint32_t* codepoints, size_t count);
// Normalised code points ending with a 0 element; release with delete[].
uint32_t* utf8_normalize_wc(const char* text, long length, NormalizeMode mode);
// Normalised UTF-8 text, or null when a byte starts no sequence. Release with
// utf8_free_buffer.
char* utf8_normalize(const char* text, long length, NormalizeMode mode);
// Locale collation of the NFKC forms; 0 when either text is null. Only the
// sign of the result has meaning.
int utf8_collate(const char* a, long lengthA, const char* b, long lengthB);
int utf8_collate(const char* a, const char* b);

// Releases a buffer from utf8_casefold or utf8_normalize.
void utf8_free_buffer(char* buffer);

} // namespace Yve
