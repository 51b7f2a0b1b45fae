// The keyword check that guards user-supplied names.
#include "BasicSqlCheck.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace {

// Pins when a text counts as holding an SQL keyword: the keyword must stand as a whole word, in
// any letter case. The table test puts each text through the overloads for a string view, a
// standard string and a U8CString and expects one answer. Two further tests cover a NUL byte
// inside the text and a changed global locale.
struct KeywordCase
{
    std::string text;
    bool hasKeyword;
};

TEST(BasicSqlCheck, WholeWordsInAnyCase)
{
    const KeywordCase cases[] = {
        // Keywords inside longer words (the underscore is a word character).
        {"SYSIBM", false},
        {"ORDERS", false},
        {"SETTINGS", false},
        {"SYS_SELECT", false},
        {"DELETED", false},
        {"SELECT2", false},
        {"", false},
        {"HR", false},
        // Whole words.
        {"select", true},
        {"My Select", true},
        {"A-OR-B", true},
        {"X.FROM", true},
        {"DROP", true},
        {"x;drop table t", true},
        {"'a' Or 'b'", true},
        {"tab\twhere", true},
        {"WhErE", true},
        // The bytes of a non-ASCII letter are not word characters.
        {"\xC3\x84SELECT", true},
        {"SELECT\xC3\xA9", true},
        // Every keyword on its own.
        {"SELECT", true},
        {"FROM", true},
        {"INSERT", true},
        {"ADD", true},
        {"DROP", true},
        {"CHECK", true},
        {"CASE", true},
        {"AND", true},
        {"JOIN", true},
        {"CREATE", true},
        {"DATABASE", true},
        {"DELETE", true},
        {"SET", true},
        {"LIKE", true},
        {"OR", true},
        {"UPDATE", true},
        {"VALUES", true},
        {"UNIQUE", true},
        {"WHERE", true},
    };
    for (const KeywordCase& c : cases) {
        // Three expectations share each row, so the trace adds the row's text to a failure
        // message.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BasicSqlCheck::CheckHasKeywords(std::string_view(c.text)), c.hasKeyword);
        EXPECT_EQ(BasicSqlCheck::CheckHasKeywordsStdString(c.text), c.hasKeyword);
        EXPECT_EQ(BasicSqlCheck::CheckHasKeywords(Yve::U8CString(c.text.c_str())), c.hasKeyword);
    }
}

TEST(BasicSqlCheck, SeesPastNulBytesOfAStandardString)
{
    // The length 13 counts 6 letters, the NUL and 6 more letters. Without it the constructor would
    // stop at the NUL and the text would hold no keyword.
    const std::string text("SCHEMA\0SELECT", 13);
    EXPECT_TRUE(BasicSqlCheck::CheckHasKeywordsStdString(text));
    EXPECT_FALSE(BasicSqlCheck::CheckHasKeywords(std::string_view(text.c_str())));
    EXPECT_TRUE(BasicSqlCheck::CheckHasKeywords(std::string_view(text)));
    EXPECT_FALSE(BasicSqlCheck::CheckHasKeywords(Yve::U8CString(text.data(), text.size())));
}

TEST(BasicSqlCheck, ProgramLocaleDoesNotWidenWordCharacters)
{
    // In a Latin-1 locale 0xC4 would be a letter and hide the keyword.
    const std::locale previous = std::locale::global(std::locale::classic());
    // The std::locale constructor throws runtime_error when the named locale is not installed; the
    // checks then run under the classic locale.
    try {
        std::locale::global(std::locale("en_US.UTF-8"));
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(BasicSqlCheck::CheckHasKeywordsStdString("\xC4SELECT"));
    EXPECT_FALSE(BasicSqlCheck::CheckHasKeywordsStdString("SELECTION"));
    // The global locale belongs to the whole process. EXPECT failures do not leave the function,
    // so this restore still runs after one.
    std::locale::global(previous);
}

} // namespace
