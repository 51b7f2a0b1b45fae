// Replace-symbols routine: placeholders inside double-quoted literals become
// concatenations with the separator constants; everything else stays.

#include "description/YVDBReplaceSymbols.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In the results the placeholders appear as members of Sep: separators one to four become A to D,
// then escape E, substitute F, end of medium G and cancel H.
const std::string kOne = "DUNMERE_REPLACE_INFORMATION_SEPARATOR_ONE";
const std::string kTwo = "DUNMERE_REPLACE_INFORMATION_SEPARATOR_TWO";
const std::string kThree = "DUNMERE_REPLACE_INFORMATION_SEPARATOR_THREE";
const std::string kFour = "DUNMERE_REPLACE_INFORMATION_SEPARATOR_FOUR";
const std::string kEscape = "DUNMERE_REPLACE_ESCAPE";
const std::string kSubstitute = "DUNMERE_REPLACE_SUBSTITUTE";
const std::string kEndOfMedium = "DUNMERE_REPLACE_END_OF_MEDIUM";
const std::string kCancel = "DUNMERE_REPLACE_CANCEL";

// The routine changes its argument in place. Taking the text by value gives it a copy to work on,
// so the cases stay constant.
std::string replaced(std::string text)
{
    YVDB::HandleDunmereReplaceSymbols(text);
    return text;
}

// A closed literal with a placeholder is split at each one and wrapped in a single pair of
// parentheses. Empty pieces at either end are dropped, but the empty piece between two adjacent
// placeholders stays as "". For example, "a", D, D, "b" gives ("a" + Sep.D + "" + Sep.D + "b").
TEST(HandleDunmereReplaceSymbols, TableOfCases)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string expected;
    } const cases[] = {
        {"no quotes", "a " + kOne + " b", "a " + kOne + " b"},
        {"tokens only outside quotes", kOne + " \"abc\" " + kEscape, kOne + " \"abc\" " + kEscape},
        {"literal without a token", "x = \"abc\";", "x = \"abc\";"},
        {"token alone", "\"" + kOne + "\"", "(Sep.A)"},
        {"token between words", "\"abc" + kOne + "def\"", "(\"abc\" + Sep.A + \"def\")"},
        {"token at the start", "\"" + kTwo + "def\"", "(Sep.B + \"def\")"},
        {"token at the end", "\"abc" + kThree + "\"", "(\"abc\" + Sep.C)"},
        {"two tokens in a row", "\"a" + kFour + kFour + "b\"", "(\"a\" + Sep.D + \"\" + Sep.D + \"b\")"},
        {"tokens of several kinds, parenthesised once", "\"a" + kCancel + "b" + kOne + "c\"",
         "(\"a\" + Sep.H + \"b\" + Sep.A + \"c\")"},
        {"each kind", "\"" + kEscape + "|" + kSubstitute + "|" + kEndOfMedium + "\"",
         "(Sep.E + \"|\" + Sep.F + \"|\" + Sep.G)"},
        {"separator four before one", "\"" + kOne + kFour + "\"", "(Sep.A + \"\" + Sep.D)"},
        {"escaped quote keeps the literal open", "\"a\\\"" + kOne + "\" x", "(\"a\\\"\" + Sep.A) x"},
        {"unclosed literal stays", "\"ab\" + \"c" + kOne, "\"ab\" + \"c" + kOne},
        {"several literals", "f(\"" + kOne + "\", y, \"z" + kTwo + "\") + \"plain\"",
         "f((Sep.A), y, (\"z\" + Sep.B)) + \"plain\""},
        {"empty literal", "\"\"", "\"\""},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        // Adds the description of the case to a failure message, as all cases share one check.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(replaced(c.text), c.expected);
    }
}

TEST(HandleDunmereReplaceSymbols, BytesPassAsTheyAre)
{
    // Bytes that are not valid UTF-8 and a control character stand both inside and outside the
    // literal, so a routine that decoded or filtered the text would fail here.
    const std::string text = std::string("\xC3\xA9\"\xFF") + kOne + "\x01\" \x80";
    EXPECT_EQ(replaced(text), std::string("\xC3\xA9(\"\xFF\" + Sep.A + \"\x01\") \x80"));
}

} // namespace
