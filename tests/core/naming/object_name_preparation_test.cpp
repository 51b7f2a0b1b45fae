// Writing name parts as a DBMS needs them: plainly or enclosed.

#include "NamingTestKit.h"

#include <gtest/gtest.h>

using namespace namingtest;

namespace {

// The converter goes from SQL Server to Oracle, with two further descriptions to write names for.
// The test framework builds a new fixture for each test, so templates, parameter names and report
// entries set in one test do not reach the next.
struct Preparation : ::testing::Test
{
    Preparation()
        : bound(YVDB_DB_MSSQL, YVDB_DB_ORA)
        , postgres(MakeDescription(YVDB_DB_POSTGRESQL))
        , mysql(MakeDescription(YVDB_DB_MySQL))
    {
    }

    // The description passed in decides how the name is written, while the converter keeps its own
    // source and target. Tests can therefore ask for PostgreSQL or MySQL spelling from a converter
    // bound to Oracle.
    Yve::U8CString Prepare(const char* name, uint64_t kind, const Description& dbInfo, uint64_t flags)
    {
        return bound.converter.PrepareSingleObjectName(name, kind, dbInfo, flags);
    }

    BoundConverter bound;
    Description postgres;
    Description mysql;
};

} // namespace

TEST_F(Preparation, EmptyNamesStayEmpty)
{
    // Flag 2 encloses even a name that does not need it, yet an empty name must not turn into a
    // pair of delimiters.
    EXPECT_TRUE(Prepare("", 0, bound.target, 2).IsEmpty());
}

TEST_F(Preparation, CharacterAndCaseTests)
{
    const struct
    {
        const char* name;
        uint64_t kind;
        // Bits that change the tests, as the cases show: 1 adds the letter-case test, 2 encloses
        // regardless, and 4 skips the character tests. With 0 the characters and reserved words
        // still count, so "Orders" stays plain but "1abc" is enclosed.
        uint64_t flags;
        const char* expected;
    } cases[] = {
        {"ORDERS", 0, 0, "ORDERS"},     {"my table", 0, 0, "\"my table\""},
        {"\"ORDERS\"", 0, 0, "ORDERS"}, // delimiters it already had are dropped
        {"Orders", 0, 0, "Orders"},     {"Orders", 0, 1, "\"Orders\""}, // mixed case in Oracle
        {"ORDERS", 0, 2, "\"ORDERS\""}, {"1abc", 0, 0, "\"1abc\""},
        {"my table", 0, 4, "my table"}, // character tests skipped
        {"SELECT", 0, 0, "\"SELECT\""}, // reserved in the target, source differs
    };
    for (const auto& item : cases)
        EXPECT_EQ(Prepare(item.name, item.kind, bound.target, item.flags), item.expected) << item.name;
    // PostgreSQL folds to lower case: a name in another case must be enclosed.
    EXPECT_EQ(Prepare("ORDERS", 0, postgres, 1), "\"ORDERS\"");
    EXPECT_EQ(Prepare("orders", 0, postgres, 1), "orders");
    // Without flag 1 the case is not looked at, so the same name that was enclosed above stays
    // plain.
    EXPECT_EQ(Prepare("ORDERS", 0, postgres, 0), "ORDERS");
}

TEST_F(Preparation, ReservedWordsOfTheSameDbmsStayPlain)
{
    // Needs a converter of its own, because the fixture's source and target differ and SELECT
    // would be enclosed there.
    BoundConverter same(YVDB_DB_ORA, YVDB_DB_ORA);
    EXPECT_EQ(same.converter.PrepareSingleObjectName("SELECT", 0, same.target, 0), "SELECT");
}

TEST_F(Preparation, TheReservedWordTemplateReplacesTheDelimiters)
{
    // The word takes the place of %RWORD%, so SELECT becomes SELECT_X and needs no delimiters any
    // more.
    bound.converter.m_ReservedWordTemplate = "%RWORD%_X";
    EXPECT_EQ(Prepare("SELECT", 0, bound.target, 0), "SELECT_X");
    // Only for names written for the target.
    EXPECT_EQ(Prepare("SELECT", 0, bound.source, 0), "[SELECT]");
    // This template gives back the word itself, which would still be reserved, so the delimiters
    // are used after all.
    bound.converter.m_ReservedWordTemplate = "%RWORD%";
    EXPECT_EQ(Prepare("SELECT", 0, bound.target, 0), "\"SELECT\"");
}

TEST_F(Preparation, EnclosedColumnsAreReportedOnlyForDoubleQuotes)
{
    EXPECT_EQ(Prepare("my col", 17, bound.target, 0), "\"my col\"");
    ASSERT_EQ(bound.converter.GetReportMap().size(), 1u);
    // The key holds the name as it came in and the kind, the value holds the enclosed name and the
    // reason.
    const auto& entry = *bound.converter.GetReportMap().begin();
    EXPECT_EQ(entry.first.name, "my col");
    EXPECT_EQ(entry.first.type, 17u);
    EXPECT_EQ(entry.second.name, "\"my col\"");
    EXPECT_EQ(entry.second.reasons, 256u);

    // Neither a column in backticks nor a table in double quotes adds an entry, so the count stays
    // at one.
    EXPECT_EQ(Prepare("my col", 17, mysql, 0), "`my col`");
    EXPECT_EQ(Prepare("my table", 0, bound.target, 0), "\"my table\"");
    EXPECT_EQ(bound.converter.GetReportMap().size(), 1u);
}

TEST_F(Preparation, DataTypeTexts)
{
    // Under flag 8 the blanks and parentheses of a type text do not lead to delimiters, which they
    // would in an ordinary name.
    EXPECT_EQ(Prepare("TIMESTAMP(6) WITH TIME ZONE", 32, bound.target, 8), "TIMESTAMP(6) WITH TIME ZONE");
    EXPECT_EQ(Prepare("Rowid", 32, bound.target, 8), "ROWID");
    // The source variant takes no flags and still writes the type in upper case for Oracle,
    // whereas PostgreSQL keeps the spelling it was given.
    EXPECT_EQ(bound.converter.PrepareSingleObjectNameSource("Rowid", 32, bound.target), "ROWID");
    EXPECT_EQ(bound.converter.PrepareSingleObjectNameSource("Rowid", 32, postgres), "Rowid");
}

TEST_F(Preparation, NamesWithoutLettersAreEnclosedForMySql)
{
    EXPECT_EQ(Prepare("123", 17, mysql, 0), "`123`");
    // Flag 4 skips the character tests, so digits alone stay plain here.
    EXPECT_EQ(Prepare("123", 17, postgres, 4), "123");
}

TEST_F(Preparation, ParameterNamesOfPostgres)
{
    // Flag 16 selects the parameter rules. The word is recognised in either case and keeps its
    // spelling inside the delimiters, while "value" is not affected.
    EXPECT_EQ(Prepare("values", 0, postgres, 16), "\"values\"");
    EXPECT_EQ(Prepare("VALUES", 0, postgres, 16), "\"VALUES\"");
    EXPECT_EQ(Prepare("value", 0, postgres, 16), "value");
    // The map is keyed by the name without delimiters, with its parts joined by dots:
    // "\"p\".\"a\"" is looked up as p.a. Without flag 16 the map is not consulted, as the last
    // line shows.
    bound.converter.SetParamTargetName({{"p.a", "renamed"}, {"b", "other"}});
    EXPECT_EQ(Prepare("\"p\".\"a\"", 0, postgres, 16), "renamed");
    EXPECT_EQ(Prepare("b", 0, postgres, 16), "other");
    EXPECT_EQ(Prepare("b", 0, postgres, 0), "b");
}

TEST_F(Preparation, SourceNamesChooseTheirFlagsByDbms)
{
    // Oracle sources get the letter-case test, MySQL sources do not (but always enclose).
    EXPECT_EQ(bound.converter.PrepareSingleObjectNameSource("Orders", 0, bound.target), "\"Orders\"");
    EXPECT_EQ(bound.converter.PrepareSingleObjectNameSource("Orders", 0, mysql), "`Orders`");
}

TEST_F(Preparation, DottedNamesArePreparedPartByPart)
{
    // Each part is judged for itself, so the s stays plain beside an enclosed neighbour.
    EXPECT_EQ(bound.converter.PrepareObjectName("s.my table", bound.target, 0), "s.\"my table\"");
    EXPECT_EQ(bound.converter.PrepareObjectName("A.B", bound.target, 2), "\"A\".\"B\"");
    // A dot inside delimiters cuts too: each half keeps a lone quote and is enclosed.
    EXPECT_EQ(bound.converter.PrepareObjectName("\"A.B\"", bound.target, 0), "\"\"A\".\"B\"\"");
    // The empty middle part stays empty even under flag 2, and both dots are kept.
    EXPECT_EQ(bound.converter.PrepareObjectName("A..B", bound.target, 2), "\"A\"..\"B\"");
    EXPECT_TRUE(bound.converter.PrepareObjectName("", bound.target, 2).IsEmpty());
    EXPECT_TRUE(bound.converter.PrepareObjectName(nullptr, bound.target, 2).IsEmpty());
}
