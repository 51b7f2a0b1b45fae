// Every text of up to four bytes drawn from bytes that start, continue, cut
// or break UTF-8 sequences goes through the string and view operations. Each
// text lies in an exactly sized heap block without a terminator, so under the
// sanitizers any read past a window fails the test; the checks below hold for
// any bytes.

#include "YVEu8caseMapping.h"
#include "YVEu8stringView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Yve::u8string;
using Yve::u8string_view;

namespace {

constexpr size_t npos = u8string::npos;

// An ASCII letter, a space, a NUL, two continuation bytes, the lead bytes of two-, three- and
// four-byte sequences, and two values that begin no sequence in UTF-8. Ten bytes give 1 + 10 + 100
// + 1000 = 1111 texts up to length three and 11111 up to length four, so another byte or a greater
// length multiplies the run time.
const char kBytes[] = {'a', ' ', '\0', '\x80', '\xBF', '\xC3', '\xE2', '\xF0', '\xFC', '\xFF'};

// The vector serves as its own queue: a text shorter than the limit appends its ten extensions,
// which the loop reaches later, so shorter texts come first. Elements are addressed by index
// because push_back may reallocate and leave a held reference or iterator dangling.
std::vector<std::string> allTexts(size_t maxLength)
{
    std::vector<std::string> texts{""};
    for (size_t from = 0; from < texts.size(); ++from) {
        if (texts[from].size() == maxLength)
            continue;
        for (char b : kBytes)
            texts.push_back(texts[from] + b);
    }
    return texts;
}

std::string textOf(const u8string_view& v)
{
    // If data() is null, the empty literal stands in, so std::string gets a real address together
    // with the zero length.
    return std::string(v.data() ? v.data() : "", v.size());
}

bool within(const u8string_view& inner, const std::string_view& outer)
{
    // An empty view passes wherever it points, null included, because it spans no bytes.
    if (inner.size() == 0)
        return true;
    return inner.data() >= outer.data() && inner.end() <= outer.data() + outer.size();
}

void expectPosition(size_t found, size_t length)
{
    // The bound includes the length itself, since an empty needle may match at the end; the empty
    // text produces such a needle.
    if (found != npos) {
        EXPECT_LE(found, length);
    }
}

void checkView(const std::string& text)
{
    std::unique_ptr<char[]> block(new char[std::max<size_t>(text.size(), 1)]);
    text.copy(block.get(), text.size());
    const std::string_view bytes(block.get(), text.size());
    const u8string_view v(bytes);
    const size_t length = v.length();
    // These two must hold before the loops run, because length bounds them. A code point takes up
    // at least one byte, so the count can't exceed the size.
    ASSERT_EQ(v.size(), text.size());
    ASSERT_LE(length, text.size());

    std::string joined;
    // Malformed bytes must land in exactly one of the single-position pieces; a skipped or doubled
    // byte shows up in the joined text.
    for (size_t i = 0; i < length; ++i) {
        const u8string_view one = v.substr(i, 1);
        EXPECT_EQ(one.length(), 1u);
        joined += textOf(one);
    }
    EXPECT_EQ(joined, text);

    // Running to length + 1 also covers a cut beyond the end, where the first half is the whole
    // text and the second is empty.
    for (size_t k = 0; k <= length + 1; ++k) {
        EXPECT_EQ(textOf(v.substr(0, k)) + textOf(v.substr(k)), text);
        u8string_view prefixGone = v;
        prefixGone.remove_prefix(k);
        EXPECT_TRUE(within(prefixGone, bytes));
        // Dropping a prefix may move only the start, and dropping a suffix only the end, even when
        // k exceeds the length.
        EXPECT_EQ(prefixGone.end(), v.end());
        u8string_view suffixGone = v;
        suffixGone.remove_suffix(k);
        EXPECT_TRUE(within(suffixGone, bytes));
        EXPECT_EQ(suffixGone.data(), v.data());
        (void)v[k];
    }
    (void)v[npos];

    const u8string reversed = v.make_reverse();
    // Reversal changes the byte order, so only the sorted bytes are compared: nothing may be lost,
    // added or altered.
    std::string sortedIn = text, sortedOut(reversed.data(), reversed.bytes());
    std::sort(sortedIn.begin(), sortedIn.end());
    std::sort(sortedOut.begin(), sortedOut.end());
    EXPECT_EQ(sortedOut, sortedIn);
    EXPECT_LE(v.remove(v[0]).bytes(), text.size());
    // This is the value that u8string's index operator reports for malformed bytes, so removal is
    // also tried with it.
    EXPECT_LE(v.remove(0xFFFFFFFFu).bytes(), text.size());
    (void)v.casefold();
    EXPECT_EQ(v.compare(v), 0);
    (void)v.compare_nocase(v);
    (void)v.compare(0, 1, "a\xE2", npos);

    u8string_view trimmed = v;
    trimmed.trim();
    EXPECT_TRUE(within(trimmed, bytes));
    trimmed = v;
    trimmed.trim(v.substr(0, 1));
    EXPECT_TRUE(within(trimmed, bytes));

    // The middle position, such as 1 for a length of 3, gives a needle that occurs in the text, or
    // an empty one for the empty text.
    const u8string_view needle = v.substr(length / 2, 1);
    for (size_t start : {size_t(0), size_t(1), length, length + 2, npos}) {
        expectPosition(v.find(needle, start), length);
        expectPosition(v.rfind(needle, start), length);
        expectPosition(v.find('\x80', start), length);
        expectPosition(v.find(0x20ACu, start), length);
        expectPosition(v.find_first_of(needle, start), length);
        expectPosition(v.find_last_of(needle, start), length);
        expectPosition(v.find_first_not_of(needle, start), length);
        expectPosition(v.find_last_not_of(needle, start), length);
        expectPosition(v.find_first_not_of(v[0], start), length);
        expectPosition(v.find_last_not_of(v[0], start), length);
        expectPosition(v.find_last_not_of('a', start), length);
    }
    expectPosition(v.find_one_of(needle), length);

    const u8string copy(v);
    // Both sides are cut at their first NUL, so a text with an embedded NUL is compared only up to
    // there.
    EXPECT_EQ(std::string(copy.c_str()), std::string(text.c_str()));
}

void checkValue(const std::string& text)
{
    const u8string s(text);
    // On u8string, size() counts code points, whereas on the view it counts bytes; compare with
    // length() of the view, not size().
    const size_t length = s.size();
    EXPECT_EQ(length, u8string_view(text).length());
    for (size_t i = 0; i <= length + 1; ++i) {
        (void)s[i];
        for (size_t start : {size_t(0), i, npos}) {
            // The fallback to 0 keeps the needle's start within the text when i has run past the
            // last position.
            expectPosition(s.find(u8string(s, i < length ? i : 0, 1), start), length);
            expectPosition(s.rfind('\x80', start), length);
            expectPosition(s.find_first_of("\xE2\x80", start), length);
            expectPosition(s.find_last_of("\xE2\x80", start), length);
            expectPosition(s.find_first_not_of(s[0], start), length);
            expectPosition(s.find_last_not_of(s[0], start), length);
        }
        // Positions past a truncated last character are rejected, never used.
        try {
            // A fresh copy per position keeps s intact. The edits build on each other, and a
            // rejected one skips those after it.
            u8string edited = s;
            edited.erase(i, 1);
            EXPECT_LE(edited.bytes(), s.bytes());
            edited.insert(i, "x");
            edited.replace(i, 1, 2, 0x20ACu);
        } catch (const std::out_of_range&) {
        }
    }
    for (bool turkic : {false, true}) {
        const auto locale = turkic ? Yve::LOCALE_TURKIC : Yve::LOCALE_DEFAULT;
        std::unique_ptr<char[]> block(new char[std::max<size_t>(text.size(), 1)]);
        text.copy(block.get(), text.size());
        // A null output only measures. The second call then writes into a block of exactly that
        // size, so a measurement that is too small becomes an out-of-bounds write.
        const size_t upper = Yve::utf8_to_uppercase(block.get(), text.size(), nullptr, locale);
        std::unique_ptr<char[]> out(new char[std::max<size_t>(upper, 1)]);
        EXPECT_EQ(Yve::utf8_to_uppercase(block.get(), text.size(), out.get(), locale), upper);
        const size_t lower = Yve::utf8_to_lowercase(block.get(), text.size(), nullptr, locale);
        out.reset(new char[std::max<size_t>(lower, 1)]);
        EXPECT_EQ(Yve::utf8_to_lowercase(block.get(), text.size(), out.get(), locale), lower);
    }
    (void)s.uppercase();
    (void)s.lowercase();
    (void)s.casefold();
    for (auto mode : {Yve::NORMALIZE_NFD, Yve::NORMALIZE_NFC, Yve::NORMALIZE_NFKD, Yve::NORMALIZE_NFKC})
        (void)s.normalize(mode);
    EXPECT_EQ(s.compare(s), 0);
    (void)s.compare_nocase(s);
}

TEST(U8StringMalformed, ViewOperationsStayInsideTheirWindow)
{
    for (const std::string& text : allTexts(4)) {
        SCOPED_TRACE(::testing::PrintToString(text));
        checkView(text);
        // A failed ASSERT returns from checkView alone, so the loop has to look for the failure
        // itself and stop at the first bad text.
        if (HasFailure())
            break;
    }
}

TEST(U8StringMalformed, ValueOperationsStayInsideTheirBytes)
{
    for (const std::string& text : allTexts(3)) {
        SCOPED_TRACE(::testing::PrintToString(text));
        checkValue(text);
        if (HasFailure())
            break;
    }
}

} // namespace
