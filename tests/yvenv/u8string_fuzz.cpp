// libFuzzer target: the u8string and u8string_view members on arbitrary bytes.
// The text lies in an exactly sized block without a terminator, so the
// sanitizers catch any read outside a window; results are checked against
// the text's code-point length.

#include "YVEu8caseMapping.h"
#include "YVEu8stringView.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr size_t npos = Yve::u8string::npos;

// Aborting makes the fuzzer keep the input as a crash, and unlike assert it stays active when
// NDEBUG is defined.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkPosition(size_t found, size_t length)
{
    // The length itself is allowed, because in the manner of std::string an empty needle can match
    // at the end position.
    check(found == npos || found <= length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The split below divides by size - 1, so a single byte would mean a division by zero.
    if (size < 2)
        return 0;
    // First byte: where the text ends and the operand begins.
    const size_t split = 1 + data[0] % (size - 1);
    // Split lies between 1 and size - 1. With size 10 and a first byte of 20 it is 1 + 20 % 9 = 3,
    // so the text has 2 bytes and the operand 7.
    const size_t textBytes = split - 1;
    std::unique_ptr<char[]> block(new char[textBytes ? textBytes : 1]);
    std::copy(data + 1, data + split, block.get());
    const std::string operand(reinterpret_cast<const char*>(data + split), size - split);
    // Cut at the first NUL so that the calls taking a pointer and those taking a view work on the
    // same operand.
    const std::string operandText = operand.substr(0, operand.find('\0'));
    // Gives 0 to 7, which often lies beyond a short text, so positions past the end are tried as
    // well.
    const size_t at = operand.empty() ? 0 : static_cast<unsigned char>(operand[0]) % 8;

    const Yve::u8string_view v(std::string_view(block.get(), textBytes));
    const size_t length = v.length();
    check(v.size() == textBytes);

    std::string joined;
    // One-code-point slices must rebuild the text exactly, which shows that no byte is skipped or
    // taken twice, even in broken sequences.
    for (size_t i = 0; i < length; ++i) {
        const Yve::u8string_view one = v.substr(i, 1);
        joined.append(one.data(), one.size());
    }
    check(joined == std::string(block.get(), textBytes));
    check(v.make_reverse().bytes() == textBytes);

    const Yve::u8string_view needle(operandText);
    checkPosition(v.find(needle, at), length);
    checkPosition(v.rfind(needle, at), length);
    checkPosition(v.find_first_of(needle, at), length);
    checkPosition(v.find_last_of(needle, at), length);
    checkPosition(v.find_first_not_of(needle, at), length);
    checkPosition(v.find_last_not_of(needle, at), length);
    // These reads at a possibly too large index stand outside the try block below, so an exception
    // from them would end the run.
    checkPosition(v.find_first_not_of(v[at], at), length);
    checkPosition(v.find_last_not_of(v[at], at), length);
    checkPosition(v.find_one_of(operandText.c_str()), length);
    // The results of these calls are dropped; they run for the sanitizers' sake.
    v.is_raw_str_contain(operandText.c_str(), v[0]);
    v.remove(operandText.c_str());
    v.casefold();
    v.compare(at, 2, operandText.c_str(), at);
    v.compare_nocase(needle);
    Yve::u8string_view trimmed = v;
    trimmed.trim().trim(operandText.c_str()).trim_right(needle);
    // An empty result is exempt, since its pointer need not lie inside the text.
    check(trimmed.size() == 0 || (trimmed.data() >= v.data() && trimmed.end() <= v.end()));
    Yve::u8string_view shorter = v;
    shorter.remove_prefix(at);
    shorter.remove_suffix(at);
    // A removal larger than the view would wrap an unchecked size to a huge value, which this
    // comparison catches.
    check(shorter.size() <= v.size());

    const Yve::u8string s(std::string(block.get(), textBytes));
    // Size counts code points for u8string, but bytes for the view above.
    check(s.size() == length);
    checkPosition(s.find(operandText.c_str(), at), length);
    checkPosition(s.rfind(operandText.c_str(), at), length);
    checkPosition(s.find_first_of(operandText.c_str(), at), length);
    checkPosition(s.find_last_not_of(operandText.c_str(), at), length);
    checkPosition(s.find_first_not_of(s[at], at), length);
    for (auto locale : {Yve::LOCALE_DEFAULT, Yve::LOCALE_TURKIC}) {
        const size_t upper = Yve::utf8_to_uppercase(block.get(), textBytes, nullptr, locale);
        std::unique_ptr<char[]> out(new char[upper ? upper : 1]);
        check(Yve::utf8_to_uppercase(block.get(), textBytes, out.get(), locale) == upper);
        const size_t lower = Yve::utf8_to_lowercase(block.get(), textBytes, nullptr, locale);
        // Allocated anew because the two mappings can differ in size: a Turkic i takes two bytes
        // in upper case and one in lower.
        out.reset(new char[lower ? lower : 1]);
        check(Yve::utf8_to_lowercase(block.get(), textBytes, out.get(), locale) == lower);
    }
    s.casefold();
    s.normalize(Yve::NORMALIZE_NFKC);
    s.compare_nocase(Yve::u8string(operandText));
    try {
        // Edits go to a copy, so s stays unchanged as the source for the append.
        Yve::u8string edited = s;
        edited.insert(at, operandText.c_str());
        edited.erase(at, 2);
        edited.replace(at, 1, 2, 0x20ACu);
        edited.append(s, at, 3);
    } catch (const std::out_of_range&) {
        // A truncated last character carries positions past the byte end.
    }
    return 0;
}
