// The four normalisation forms against the Unicode conformance data (the
// NormalizationTest lines for code points assigned in 13.0, kept in
// tests/yvenv/data) and against the edge cases callers rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "YVEUnicodeChar.h"

using namespace Yve;

namespace {

std::string Utf8Of(const std::vector<std::uint32_t>& cps)
{
    std::string out;
    for (std::uint32_t c : cps) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Normalize(const std::string& s, NormalizeMode mode)
{
    char* p = utf8_normalize(s.data(), static_cast<std::ptrdiff_t>(s.size()), mode);
    std::string out = p ? std::string(p) : std::string("<null>");
    utf8_buffer_free(p);
    return out;
}

std::vector<std::uint32_t> NormalizeWc(const std::string& s, NormalizeMode mode)
{
    const std::unique_ptr<std::uint32_t[]> wc(utf8_normalize_wc(s.data(), static_cast<std::ptrdiff_t>(s.size()), mode));
    std::vector<std::uint32_t> out;
    for (const std::uint32_t* p = wc.get(); *p; ++p)
        out.push_back(*p);
    return out;
}

std::string Hex(const std::string& s)
{
    std::ostringstream o;
    for (unsigned char c : s)
        o << std::hex << static_cast<int>(c) << ' ';
    return o.str();
}

struct ConformanceLine
{
    int line_number;
    std::string column[5]; // source, NFC, NFD, NFKC, NFKD as UTF-8
};

std::string FixturePath()
{
    const char* root = std::getenv("HOLLISK_TEST_SOURCE_DIR");
    return std::string(root ? root : HOLLISK_SOURCE_DIR) + "/tests/yvenv/data/NormalizationTest-13.0-subset.txt";
}

std::vector<ConformanceLine> ReadFixture(std::set<std::uint32_t>* part1_code_points)
{
    std::ifstream in(FixturePath());
    std::vector<ConformanceLine> lines;
    std::string text;
    std::string part;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (text.empty() || text[0] == '#')
            continue;
        if (text[0] == '@') {
            part = text;
            continue;
        }
        ConformanceLine line;
        line.line_number = number;
        std::istringstream fields(text);
        std::string field;
        for (int col = 0; col < 5 && std::getline(fields, field, ';'); ++col) {
            std::istringstream hex(field);
            std::vector<std::uint32_t> cps;
            unsigned long v;
            while (hex >> std::hex >> v)
                cps.push_back(static_cast<std::uint32_t>(v));
            if (col == 0 && part == "@Part1" && cps.size() == 1)
                part1_code_points->insert(cps[0]);
            line.column[col] = Utf8Of(cps);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(UnicodeNormalization, ConformanceData)
{
    std::set<std::uint32_t> part1;
    const std::vector<ConformanceLine> lines = ReadFixture(&part1);
    ASSERT_GT(lines.size(), 18000u) << "fixture missing: " << FixturePath();
    int failures = 0;
    for (const ConformanceLine& l : lines) {
        const std::string* c = l.column;
        // c2 == NFC(c1..c3), c4 == NFC(c4..c5); c3 == NFD(c1..c3), c5 == NFD(c4..c5);
        // c4 == NFKC(c1..c5); c5 == NFKD(c1..c5).
        const struct
        {
            NormalizeMode mode;
            int expected[5]; // index of the expected column for each source column
        } rules[] = {
            {NORMALIZE_NFC, {1, 1, 1, 3, 3}},
            {NORMALIZE_NFD, {2, 2, 2, 4, 4}},
            {NORMALIZE_NFKC, {3, 3, 3, 3, 3}},
            {NORMALIZE_NFKD, {4, 4, 4, 4, 4}},
        };
        for (const auto& rule : rules) {
            for (int src = 0; src < 5; ++src) {
                const std::string got = Normalize(c[src], rule.mode);
                if (got != c[rule.expected[src]] && ++failures <= 20) {
                    ADD_FAILURE() << "line " << l.line_number << " mode " << rule.mode << " column " << src + 1
                                  << ": got " << Hex(got) << " expected " << Hex(c[rule.expected[src]]);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);

    // Every other assigned code point is left alone by all four forms.
    int unchanged_failures = 0;
    for (std::uint32_t cp = 1; cp < 0x110000; ++cp) {
        const int type = UnicodeToType(cp);
        if (type == UNICODE_UNASSIGNED || type == UNICODE_SURROGATE || part1.count(cp))
            continue;
        const std::string s = Utf8Of({cp});
        for (int mode = 0; mode < 4; ++mode) {
            if (Normalize(s, static_cast<NormalizeMode>(mode)) != s && ++unchanged_failures <= 20) {
                ADD_FAILURE() << std::hex << "U+" << cp << " changed by mode " << mode;
            }
        }
    }
    EXPECT_EQ(unchanged_failures, 0);
}

TEST(UnicodeNormalization, EdgeCases)
{
    EXPECT_EQ(Normalize("\xC3\xA9", NORMALIZE_NFD), "e\xCC\x81");
    EXPECT_EQ(Normalize("e\xCC\x81", NORMALIZE_NFC), "\xC3\xA9");
    EXPECT_EQ(Normalize("\xEF\xAC\x81", NORMALIZE_NFKC), "fi");
    EXPECT_EQ(Normalize("\xEF\xAC\x81", NORMALIZE_NFC), "\xEF\xAC\x81");
    EXPECT_EQ(NormalizeWc("\xED\x93\x9B", NORMALIZE_NFD), (std::vector<std::uint32_t>{0x1111, 0x1171, 0x11B6}));
    EXPECT_EQ(Normalize("\xE1\x84\x91\xE1\x85\xB1\xE1\x86\xB6", NORMALIZE_NFC), "\xED\x93\x9B");
    EXPECT_EQ(NormalizeWc("a\xCC\x81\xCC\x96", NORMALIZE_NFD), (std::vector<std::uint32_t>{'a', 0x0316, 0x0301}));
    // A compatibility decomposition that holds Hangul syllables is fully decomposed.
    EXPECT_EQ(NormalizeWc("\xE3\x88\x9D", NORMALIZE_NFKD).size(), 7u); // U+321D
    // Composition across a blocked mark does not happen; past a lower class it does.
    EXPECT_EQ(Normalize("a\xCC\x96\xCC\x81", NORMALIZE_NFC), "\xC3\xA1\xCC\x96");
    EXPECT_EQ(Normalize("\xCC\x81"
                        "a",
                        NORMALIZE_NFC),
              "\xCC\x81"
              "a");
    // Composites beyond the Basic Multilingual Plane.
    EXPECT_EQ(Normalize("\xF0\x91\x8D\x87\xF0\x91\x8C\xBE", NORMALIZE_NFC), "\xF0\x91\x8D\x8B"); // U+1134B
    EXPECT_EQ(Normalize("", NORMALIZE_NFC), "");
    EXPECT_EQ(Normalize("plain ASCII", NORMALIZE_NFKC), "plain ASCII");
    EXPECT_EQ(utf8_normalize(nullptr, -1, NORMALIZE_NFC), nullptr);
    const std::unique_ptr<std::uint32_t[]> empty(utf8_normalize_wc(nullptr, -1, NORMALIZE_NFD));
    EXPECT_EQ(empty[0], 0u);
}

TEST(UnicodeNormalization, IllFormedInput)
{
    // A byte that starts no sequence: no result.
    EXPECT_EQ(Normalize("a\x80"
                        "b",
                        NORMALIZE_NFC),
              "<null>");
    EXPECT_EQ(Normalize("\xFF", NORMALIZE_NFD), "<null>");
    EXPECT_EQ(NormalizeWc("a\x80", NORMALIZE_NFD), (std::vector<std::uint32_t>{'a', 0xFFFFFFFF}));
    // Other ill-formed parts become U+FFFD and the text goes on, nothing eaten.
    EXPECT_EQ(Normalize("e\xCC", NORMALIZE_NFC), "e\xEF\xBF\xBD");
    EXPECT_EQ(Normalize("\xE2\x82"
                        "A",
                        NORMALIZE_NFC),
              "\xEF\xBF\xBD"
              "A");
    EXPECT_EQ(Normalize("\xC1"
                        "A",
                        NORMALIZE_NFC),
              "\xEF\xBF\xBD"
              "A"); // lead of an over-long form
    EXPECT_EQ(Normalize("\xF5"
                        "A",
                        NORMALIZE_NFC),
              "\xEF\xBF\xBD"
              "A"); // lead beyond U+10FFFF
    // Over-long forms, surrogates and values above U+10FFFF leave continuation
    // bytes standing alone, and those start no sequence.
    EXPECT_EQ(Normalize("\xC0\xAF", NORMALIZE_NFC), "<null>");
    EXPECT_EQ(Normalize("\xED\xA0\x80", NORMALIZE_NFC), "<null>");
    EXPECT_EQ(Normalize("\xF4\x90\x80\x80", NORMALIZE_NFD), "<null>");
    EXPECT_EQ(NormalizeWc("\xED\xA0\x80", NORMALIZE_NFD), (std::vector<std::uint32_t>{0xFFFD, 0xFFFFFFFF, 0xFFFFFFFF}));
    // The byte count and the first NUL both end the text.
    EXPECT_EQ(Normalize(std::string("ab\0cd", 5), NORMALIZE_NFC), "ab");
    char* p = utf8_normalize("abcdef", 2, NORMALIZE_NFC);
    EXPECT_STREQ(p, "ab");
    utf8_buffer_free(p);
}

TEST(UnicodeNormalization, LongRunsOfMarks)
{
    // Many combining marks after one base: ordered and composed without overrun.
    std::string text = "o";
    for (int i = 0; i < 2000; ++i)
        text += (i % 2) ? "\xCC\x81" : "\xCC\xA3"; // acute 230, dot below 220
    const std::vector<std::uint32_t> nfc = NormalizeWc(text, NORMALIZE_NFC);
    ASSERT_EQ(nfc.size(), 2000u);
    EXPECT_EQ(nfc[0], 0x1ECDu); // o with dot below
    EXPECT_EQ(nfc[1], 0x0323u);
    EXPECT_EQ(nfc[999], 0x0323u);
    EXPECT_EQ(nfc[1000], 0x0301u);
    EXPECT_EQ(nfc[1999], 0x0301u);
}
