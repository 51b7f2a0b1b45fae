// Interim ASCII-only character data; the generated Unicode 13.0 tables replace
// these bodies.
#include "YVEUnicodeChar.h"

#include "YVERawString.h"
#include "YVEUTF8.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string>
#include <locale.h>

namespace Yve {

bool UChar::isspace(uint32_t cp)
{
    return (cp >= 9 && cp <= 13) || cp == 32;
}

bool UChar::iswspace(uint32_t cp)
{
    if (cp < 256) return std::isspace(static_cast<int>(cp)) != 0;
    switch (cp) {
    case 0x1680: case 0x180E: case 0x2028: case 0x2029: case 0x205F: case 0x3000:
        return true;
    default:
        return (cp >= 0x2000 && cp <= 0x2006) || (cp >= 0x2008 && cp <= 0x200A);
    }
}

bool UChar::isalnum(uint32_t cp)
{
    return cp < 256 && std::isalnum(static_cast<int>(cp)) != 0;
}

bool UChar::iswalnum(uint32_t cp)
{
    return cp <= 0xFFFF && std::iswalnum(static_cast<wint_t>(cp)) != 0;
}

bool UChar::iswalnum_l(uint32_t cp)
{
    locale_t locale = newlocale(LC_ALL_MASK, "en_US.UTF8", static_cast<locale_t>(nullptr));
    if (!locale) return std::iswalnum(static_cast<wint_t>(cp)) != 0;
    const bool result = ::iswalnum_l(static_cast<wint_t>(cp), locale) != 0;
    freelocale(locale);
    return result;
}

bool UChar::iswalpha(uint32_t cp)
{
    return std::iswalpha(static_cast<wint_t>(cp)) != 0;
}

bool UChar::iswdigit(uint32_t cp)
{
    return std::iswdigit(static_cast<wint_t>(cp)) != 0;
}

uint8_t UnicodeToType(uint32_t cp)
{
    if (cp >= 'A' && cp <= 'Z') return 9;
    if (cp >= 'a' && cp <= 'z') return 5;
    if (cp >= '0' && cp <= '9') return 13;
    if (cp < 0x20 || cp == 0x7F) return 0;
    if (cp == ' ') return 29;
    if (cp < 0x80) return 21;
    return 2;
}

uint32_t UnicodeToAttribute(uint32_t cp)
{
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= '0' && cp <= '9') return cp - '0';
    return 0;
}

uint32_t UnicodeToUpper(uint32_t cp)
{
    return (cp >= 'a' && cp <= 'z') ? cp - 0x20 : cp;
}

uint32_t UnicodeToLower(uint32_t cp)
{
    return (cp >= 'A' && cp <= 'Z') ? cp + 0x20 : cp;
}

char* utf8_casefold(const char* text, long length)
{
    if (!text) return nullptr;
    raw_string* out = raw_string_sized_new(3);
    const char* p = text;
    const char* const end = length < 0 ? nullptr : text + length;
    while ((!end || p < end) && *p) {
        size_t used = 0;
        const uint32_t cp = end ? utf8_decode_bounded(p, end, &used) : utf8_to_codepoint(p, &used);
        if (cp == 0xFFFFFFFFu) {
            // Not a code point: keep the byte as it is.
            g_string_append_len(out, p, 1);
            ++p;
            continue;
        }
        raw_string_append_unichar(out, UnicodeToLower(cp));
        p += used;
    }
    return raw_string_free(out, false);
}

void g_unicode_canonical_ordering(uint32_t*, size_t)
{
}

uint32_t* utf8_normalize_wc(const char* text, long length, NormalizeMode)
{
    const char* const end = text && length >= 0 ? text + length : nullptr;
    size_t count = 0;
    for (const char* p = text; p && (!end || p < end) && *p; ++count) {
        size_t used = 0;
        if (end) utf8_decode_bounded(p, end, &used);
        else utf8_to_codepoint(p, &used);
        p += used ? used : 1;
    }
    auto* out = new uint32_t[count + 1];
    const char* p = text;
    for (size_t i = 0; i < count; ++i) {
        size_t used = 0;
        out[i] = end ? utf8_decode_bounded(p, end, &used) : utf8_to_codepoint(p, &used);
        p += used ? used : 1;
    }
    out[count] = 0;
    return out;
}

char* utf8_normalize(const char* text, long length, NormalizeMode mode)
{
    uint32_t* codepoints = utf8_normalize_wc(text, length, mode);
    char* result = g_ucs4_to_utf8(codepoints, -1);
    delete[] codepoints;
    return result;
}

int utf8_collate(const char* a, long lengthA, const char* b, long lengthB)
{
    if (!a || !b) return 0;
    char* na = utf8_normalize(a, lengthA, NormalizeMode::NFKC);
    char* nb = utf8_normalize(b, lengthB, NormalizeMode::NFKC);
    int result;
    if (na && nb) {
        result = std::strcoll(na, nb);
    } else {
        // A text that cannot be normalised still compares, by its raw bytes.
        const std::string rawA(a, lengthA < 0 ? std::strlen(a) : strnlen(a, static_cast<size_t>(lengthA)));
        const std::string rawB(b, lengthB < 0 ? std::strlen(b) : strnlen(b, static_cast<size_t>(lengthB)));
        result = std::strcoll(na ? na : rawA.c_str(), nb ? nb : rawB.c_str());
    }
    utf8_free_buffer(na);
    utf8_free_buffer(nb);
    return result;
}

int utf8_collate(const char* a, const char* b)
{
    return utf8_collate(a, -1, b, -1);
}

void utf8_free_buffer(char* buffer)
{
    std::free(buffer);
}

} // namespace Yve
