// Parsing an object's SQL text and the lexer map of a text for a DBMS named
// by its full name, through the stand-in parser.

#include "plugintestsupport.h"

#include "objects/YVDBParse.h"
#include "registry/DbInfoQueries.h"

#include <algorithm>

namespace {

using ::testing::ElementsAre;

class ParseEntryPointsTest : public PluginTest
{
protected:
    // The parser's calls, without the library's own load and unload.
    std::vector<std::string> parserCalls() const
    {
        // Keeps the remaining events in their original order, so tests can compare exact sequences
        // whether or not the library was loaded during the call.
        std::vector<std::string> calls;
        for (const std::string& event : events()) {
            if (event != "parser load" && event != "parser unload")
                calls.push_back(event);
        }
        return calls;
    }
    // Full name for a kind, with -1 as the second argument. The tests use 1 where they expect the
    // Oracle module and 8 where they expect PostgreSQL.
    static Yve::U8CString FullName(int64_t kind) { return GetDbFullName(YVDBMakeVersionInfo(kind, -1)); }
};

// Passes the name in lower case to show that the lookup ignores case. The call list is exact, so
// an added, missing or reordered parser call fails the test.
TEST_F(ParseEntryPointsTest, ParsesWithTheGrammarOfTheNamedDbms)
{
    const Yve::U8CString oracle = FullName(1);
    // An empty name would make the lookup below meaningless, so the test stops here.
    ASSERT_FALSE(oracle.IsEmpty());
    Yve::U8CString lowered(oracle);
    lowered.MakeLower();
    Yve::U8CString result("earlier");
    // Cleared just before the call, so the list holds nothing from the setup above.
    clearEvents();
    EXPECT_EQ(YVDBParseObject("select 1 from dual", lowered, result), 0);
    EXPECT_STREQ(result.c_str(), "<Parsed>select 1 from dual</Parsed>");
    EXPECT_THAT(parserCalls(), ElementsAre("parser construct", "parser set_ModuleName Oracle",
                                           "parser set_DatabaseInfo", "parser Init ''", "parser Init ''",
                                           "parser set_Query select 1 from dual", "parser Parse 0", "parser destroy"));
}

// Each failure replaces the result with an error text. A failed Init and a parser that cannot be
// loaded share one text, and only the codes -5 and -1 tell them apart.
TEST_F(ParseEntryPointsTest, FailuresGiveANegativeCodeAndTheirText)
{
    Yve::U8CString result;
    EXPECT_EQ(YVDBParseObject("select 1", "No Such Database", result), -1);
    EXPECT_STREQ(result.c_str(), "<Error>Unknown Database</Error>");

    setMode("fail-parse");
    EXPECT_EQ(YVDBParseObject("select from", FullName(2), result), -3);
    EXPECT_STREQ(result.c_str(), "<Error>Can not parse sql</Error>");

    setMode("fail-init");
    EXPECT_EQ(YVDBParseObject("select 1", FullName(2), result), -5);
    EXPECT_STREQ(result.c_str(), "<Error>Can not create parser</Error>");

    // Back to normal mode, so the next failure can come only from the changed plugin directory.
    setMode("");
    Yve::DLL::SetPluginDirectory(m_scratch.string());
    EXPECT_EQ(YVDBParseObject("select 1", FullName(2), result), -1);
    EXPECT_STREQ(result.c_str(), "<Error>Can not create parser</Error>");
}

// The setup text reaches the second Init, and Parse gets 1 where parsing an object passes 0. The
// map has to be fetched before the parser is destroyed.
TEST_F(ParseEntryPointsTest, LexerMap)
{
    Yve::U8CString result("earlier");
    clearEvents();
    EXPECT_EQ(YVDBGetLexerMap("a + b", FullName(8), "setup", result), 0);
    EXPECT_STREQ(result.c_str(), "<Lexer>a + b</Lexer>");
    EXPECT_THAT(parserCalls(),
                ElementsAre("parser construct", "parser set_ModuleName PostgreSQL", "parser set_DatabaseInfo",
                            "parser Init ''", "parser Init 'setup'", "parser set_Query a + b", "parser Parse 1",
                            "parser get_LexerMap", "parser destroy"));

    // An unknown name goes on with the common grammar.
    clearEvents();
    // Unlike YVDBParseObject, which returns -1 for the same name, this call succeeds.
    EXPECT_EQ(YVDBGetLexerMap("x", "No Such Database", "", result), 0);
    // Entry 0 is the construction, so entry 1 shows the chosen grammar.
    EXPECT_EQ(parserCalls().at(1), "parser set_ModuleName Common");

    setMode("fail-parse");
    EXPECT_EQ(YVDBGetLexerMap("x", FullName(8), "", result), -3);
    EXPECT_STREQ(result.c_str(), "<Error>Can not parse sql</Error>");
    setMode("fail-init");
    EXPECT_EQ(YVDBGetLexerMap("x", FullName(8), "", result), -5);
    EXPECT_STREQ(result.c_str(), "<Error>Can not create parser</Error>");
}

} // namespace
