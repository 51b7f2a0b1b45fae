// libFuzzer target: normalisation, case folding and the UTF-8/UTF-16/wide
// conversions on arbitrary bytes. Every result must be well-formed UTF-8, the
// forms must agree with each other, and the sanitizers catch any access
// outside the buffers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "YVESqlWchar.h"
#include "YVETextConversions.h"
#include "YVEUnicodeChar.h"
#include "YVEUnicodeString.h"
#include "YVEWideText.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string Normalize(const std::string& s, Yve::NormalizeMode mode, bool* ok)
{
    char* p = Yve::utf8_normalize(s.data(), static_cast<std::ptrdiff_t>(s.size()), mode);
    *ok = p != nullptr;
    std::string out = p ? p : "";
    Yve::utf8_buffer_free(p);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = bytes.substr(0, bytes.find('\0'));

    // The replacing decoder and its UTF-8 form: what every lossy path must give.
    const std::wstring wide = Yve::Utf8BytesToWide(bytes.data(), bytes.size());
    const std::string repaired = Yve::WideToUtf8Bytes(wide.data(), wide.size());
    check(YVDB::IsValidUTF8(repaired));
    check((repaired == bytes) == YVDB::IsValidUTF8(bytes));

    // UTF-8 -> SQLWCHAR -> UTF-8 keeps every character (up to the first NUL).
    unsigned short* units = nullptr;
    long unitCount = 0;
    const long written = Yve::UTF8StringToSqlWchar(bytes.data(), static_cast<long>(bytes.size()), &units, &unitCount);
    const std::unique_ptr<unsigned short[]> owned(units);
    if (written > 0) {
        check(written / 2 < unitCount && units[written / 2] == 0);
        const Yve::U8CString back = Yve::SqlWcharToUTF8String(units, written);
        check(back.bytes() == repaired.substr(0, repaired.find('\0')));
    }

    // Resumable conversion in small pieces gives the same units as one call
    // (up to the cut tail, which only a final call replaces).
    std::vector<unsigned char> whole(bytes.size() * 2 + 4);
    long wl = static_cast<long>(whole.size()), il = static_cast<long>(bytes.size());
    check(YVDB::UTF8ToUTF16LE(whole.data(), &wl, data, &il) == wl);
    std::vector<unsigned char> pieces;
    const long total = static_cast<long>(bytes.size());
    long pos = 0;
    while (pos < total) {
        unsigned char out[8];
        long ol = sizeof(out), inl = std::min<long>(5, total - pos);
        YVDB::UTF8ToUTF16LE(out, &ol, data + pos, &inl);
        if (inl == 0)
            break; // a cut sequence at the very end
        pieces.insert(pieces.end(), out, out + ol);
        pos += inl;
    }
    check(pos == il);
    check(pieces == std::vector<unsigned char>(whole.begin(), whole.begin() + wl));

    // UTF-16 readers over the raw bytes stay well formed.
    std::vector<unsigned char> utf8(bytes.size() * 2 + 8);
    long ol = static_cast<long>(utf8.size()), inl = static_cast<long>(bytes.size());
    YVDB::UTF16BEToUTF8(utf8.data(), &ol, data, &inl);
    check(YVDB::IsValidUTF8(std::string(utf8.begin(), utf8.begin() + ol)));

    // Case folding and normalisation.
    char* folded = Yve::utf8_casefold(text.c_str(), -1);
    check(folded != nullptr && YVDB::IsValidUTF8(folded));
    Yve::utf8_buffer_free(folded);
    bool ok = false;
    const std::string nfd = Normalize(repaired.substr(0, repaired.find('\0')), Yve::NORMALIZE_NFD, &ok);
    check(ok && YVDB::IsValidUTF8(nfd));
    const std::string nfc = Normalize(nfd, Yve::NORMALIZE_NFC, &ok);
    check(ok && Normalize(nfc, Yve::NORMALIZE_NFD, &ok) == nfd);
    check(Normalize(nfc, Yve::NORMALIZE_NFC, &ok) == nfc);
    const std::string nfkc = Normalize(nfd, Yve::NORMALIZE_NFKC, &ok);
    check(ok && Normalize(nfkc, Yve::NORMALIZE_NFKC, &ok) == nfkc);
    Normalize(text, Yve::NORMALIZE_NFKD, &ok);
    Yve::utf8_collate(text.c_str(), nfc.c_str());
    return 0;
}
