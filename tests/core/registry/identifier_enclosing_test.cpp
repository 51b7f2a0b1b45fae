// Enclosing characters, escaping, delimiters, prefixes, case guesses, table
// types and ODBC type codes of each DBMS.
#include "IdentityTestSupport.h"

#include "registry/IdentifierEnclosing.h"

#include <string>

namespace {

// One identity with the pair of characters expected around its identifiers. Zero in both fields
// means that the DBMS kind has no enclosing characters, as for C, C++ and C#.
struct EnclosingCase
{
    const char* what;
    DB_VERSION_INFO identity;
    // Full code points, matching the wide functions; the test narrows them for the single-byte
    // ones.
    uint32_t open;
    uint32_t close;
};

void PrintTo(const EnclosingCase& c, std::ostream* os)
{
    *os << c.what;
}

// Uses the plain GoogleTest base, so no locale is set for these cases, unlike the character and
// length tests.
class Enclosing : public ::testing::TestWithParam<EnclosingCase>
{
};

TEST_P(Enclosing, OpenCloseAndSingleBytes)
{
    const EnclosingCase& c = GetParam();
    EXPECT_EQ(GetDBMSEncloseCharOpen(c.identity), c.open);
    EXPECT_EQ(GetDBMSEncloseCharClose(c.identity), c.close);
    // Narrowing loses nothing, because the expected characters are ASCII or zero. The single-byte
    // functions must therefore agree with the wide ones, and give a NUL character where there is
    // no enclosing.
    EXPECT_EQ(GetDBMSEncloseOpenAsChar(c.identity), static_cast<char>(c.open));
    EXPECT_EQ(GetDBMSEncloseCloseAsChar(c.identity), static_cast<char>(c.close));
}

// For ASE, subtype 1, the answer changes more than once as versions rise: quotes at 10.0, brackets
// at 11.9, quotes again from 12.0 to 12.49 and brackets from 12.50. A single threshold can't
// express this. SQL Server changes between 6.50 and 6.51. An unknown version, -1, gets the
// brackets of the newer releases and must not be compared as a very low number. Sybase with
// subtype 2 or none gets quotes even at 15.0.
INSTANTIATE_TEST_SUITE_P(
    IdentifierEnclosing, Enclosing,
    ::testing::Values(EnclosingCase{"MSSQL 6.50", identity(YVDB_DB_MSSQL, -1, 6, 50), '"', '"'},
                      EnclosingCase{"MSSQL 6.51", identity(YVDB_DB_MSSQL, -1, 6, 51), '[', ']'},
                      EnclosingCase{"MSSQL 7.0", identity(YVDB_DB_MSSQL, -1, 7, 0), '[', ']'},
                      EnclosingCase{"MSSQL unknown", identity(YVDB_DB_MSSQL), '[', ']'},
                      EnclosingCase{"ASE 11.9", identity(YVDB_DB_SYBASE, 1, 11, 9), '[', ']'},
                      EnclosingCase{"ASE 12.0", identity(YVDB_DB_SYBASE, 1, 12, 0), '"', '"'},
                      EnclosingCase{"ASE 12.49", identity(YVDB_DB_SYBASE, 1, 12, 49), '"', '"'},
                      EnclosingCase{"ASE 12.50", identity(YVDB_DB_SYBASE, 1, 12, 50), '[', ']'},
                      EnclosingCase{"ASE 15.0", identity(YVDB_DB_SYBASE, 1, 15, 0), '[', ']'},
                      EnclosingCase{"ASE 10.0", identity(YVDB_DB_SYBASE, 1, 10, 0), '"', '"'},
                      EnclosingCase{"ASE unknown", identity(YVDB_DB_SYBASE, 1), '[', ']'},
                      EnclosingCase{"ASA", identity(YVDB_DB_SYBASE, 2, 15, 0), '"', '"'},
                      EnclosingCase{"Sybase no subtype", identity(YVDB_DB_SYBASE, -1, 15, 0), '"', '"'},
                      EnclosingCase{"MySQL", identity(YVDB_DB_MySQL), '`', '`'},
                      EnclosingCase{"Access", identity(YVDB_DB_ACCESS), '`', '`'},
                      EnclosingCase{"SingleStore", identity(YVDB_DB_SingleStoreDB), '`', '`'},
                      EnclosingCase{"C", identity(YVDB_DB_C), 0, 0}, EnclosingCase{"C++", identity(YVDB_DB_CPP), 0, 0},
                      EnclosingCase{"C#", identity(YVDB_DB_CS), 0, 0},
                      EnclosingCase{"Oracle", identity(YVDB_DB_ORA), '"', '"'},
                      EnclosingCase{"no DBMS", identity(60), '"', '"'},
                      EnclosingCase{"beyond the kinds", identity(500), '"', '"'}));

TEST(IdentifierEscaping, OnlySybaseOtherThanAseDoublesQuotes)
{
    // An unknown subtype, -1, is treated like subtype 2 and doubles the quote; subtype 1 is the
    // Sybase exception that leaves it alone.
    EXPECT_EQ(EscIdentifier(identity(YVDB_DB_SYBASE, 2), "a\"b"), "a\"\"b");
    EXPECT_EQ(EscIdentifier(identity(YVDB_DB_SYBASE, -1), "a\"b"), "a\"\"b");
    EXPECT_EQ(EscIdentifier(identity(YVDB_DB_SYBASE, 1), "a\"b"), "a\"b");
    EXPECT_EQ(EscIdentifier(identity(YVDB_DB_ORA), "a\"b"), "a\"b");
    // Four quotes are two doubled pairs, and each pair folds into one, which leaves two. Folding
    // until no pair remains would leave one.
    EXPECT_EQ(UnEscIdentifier(identity(YVDB_DB_SYBASE, 2), "\"\"\"\""), "\"\"");
    EXPECT_EQ(UnEscIdentifier(identity(YVDB_DB_SYBASE, 1), "\"\"\"\""), "\"\"\"\"");
    // Round trip keeps non-ASCII text.
    const Yve::U8CString name("\xC3\xA9t\xC3\xA9\"x");
    EXPECT_EQ(UnEscIdentifier(identity(YVDB_DB_SYBASE, 2), EscIdentifier(identity(YVDB_DB_SYBASE, 2), name)), name);
}

TEST(IdentifierDelimiters, TrimDelimitedRemovesOneLayer)
{
    struct Row
    {
        const char* text;
        const char* expected;
    };
    // Quotes directly around brackets come off together, so "[Emp]" inside quotes gives Emp, but
    // doubled brackets lose just the outer pair. Both ends must match: [Emp" stays whole, and a
    // lone [ is not its own closing character. Delimiters around nothing give empty text.
    const Row rows[] = {
        {"\"[Emp]\"", "Emp"},       {"[Emp]", "Emp"}, {"\"Emp\"", "Emp"}, {"`Emp`", "Emp"}, {"[[Emp]]", "[Emp]"},
        {"[Emp\"", "[Emp\""},       {"[", "["},       {"\"\"", ""},       {"", ""},         {"\"[]\"", ""},
        {"[\xC3\xA9]", "\xC3\xA9"}, {"Emp", "Emp"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TrimDelimited(row.text), row.expected) << row.text;
}

TEST(IdentifierDelimiters, IsIdentifierQuotedComparesTheWholeQuoteText)
{
    const DB_VERSION_INFO any = identity(YVDB_DB_MSSQL);
    // Only the start of the identifier has to match. The next check passes with an opening quote
    // and no closing one.
    EXPECT_TRUE(IsIdentifierQuoted("[Emp]", any, "["));
    EXPECT_TRUE(IsIdentifierQuoted("\"Emp", any, "\""));
    EXPECT_FALSE(IsIdentifierQuoted("Emp", any, "\""));
    // Empty text is a prefix of every string, so an empty quote needs a refusal of its own, even
    // when the identifier is empty too. A null quote is refused in the same way.
    EXPECT_FALSE(IsIdentifierQuoted("[Emp]", any, ""));
    EXPECT_FALSE(IsIdentifierQuoted("", any, ""));
    EXPECT_FALSE(IsIdentifierQuoted("[Emp]", any, nullptr));
    EXPECT_TRUE(IsIdentifierQuoted("<<x>>", any, "<<"));
    EXPECT_FALSE(IsIdentifierQuoted("<x", any, "<<"));
}

TEST(IdentifierPrefixes, VariablePrefixAndStatementDelimiter)
{
    EXPECT_EQ(DBMSVariablePrefix(identity(YVDB_DB_PERVASIVE)), ":");
    EXPECT_EQ(DBMSVariablePrefix(identity(YVDB_DB_MSSQL)), "@");
    EXPECT_EQ(DBMSVariablePrefix(identity(YVDB_DB_SYBASE)), "@");
    EXPECT_EQ(DBMSVariablePrefix(identity(YVDB_DB_COMMON)), "@");
    EXPECT_EQ(DBMSVariablePrefix(identity(YVDB_DB_ORA)), "");
    for (int64_t kind : {YVDB_DB_DB2, YVDB_DB_PERVASIVE, YVDB_DB_HIRDB, YVDB_DB_SAP_HANA})
        EXPECT_EQ(GetDBMStatementDelimeter(identity(kind)), "") << kind;
    // The braces give every element the type int64_t, since a range-for over a braced list needs
    // one common type. Kinds 60, 131 and -5 show that numbers without an entry of their own still
    // get the semicolon.
    for (int64_t kind : {int64_t{YVDB_DB_ORA}, int64_t{YVDB_DB_MSSQL}, int64_t{60}, int64_t{131}, int64_t{-5}})
        EXPECT_EQ(GetDBMStatementDelimeter(identity(kind)), ";") << kind;
}

TEST(IdentifierCaseGuesses, RegularAndQuoted)
{
    // Kinds 60 and 200 get the same guess as DB2 and Snowflake, so that value also serves as the
    // fallback.
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(60)), 1);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(200)), 1);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_DB2)), 1);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_SNOWFLAKE)), 1);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_POSTGRESQL, 3, 14, 0)), 2);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_VPOSTGRES)), 2);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_CS)), 3);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_WINDOWS_PHONE_SILVERLIGHT)), 3);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_ORA)), 4);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_SingleStoreDB)), 4);
    EXPECT_EQ(YVDBGetIdentifierCaseGuess(identity(YVDB_DB_PROGRESS_REPORTS)), 4);

    // Subtype 0 alone changes the quoted guess for DB2. An unknown subtype, -1, belongs with 1 and
    // 2, so it must not be folded into 0.
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(YVDB_DB_DB2, 0)), 4);
    for (int64_t subtype : {-1, 1, 2})
        EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(YVDB_DB_DB2, subtype)), 3);
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(YVDB_DB_MSSQL)), 4);
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(YVDB_DB_PLI)), 4);
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(YVDB_DB_ORA)), 3);
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(60)), 3);
    EXPECT_EQ(YVDBGetQuotedIdentifierCaseGuess(identity(131)), 3);
}

TEST(IdentifierTableTypes, FirstMatchingRowWins)
{
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_ACCESS, 5), "TABLE,ALIAS,SYNONYM");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_EXCEL, 0), "TABLE,SYSTEM TABLE");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_DB2, 2), "BASE TABLE,TABLE");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_DB2, 1), "TABLE");
    // The function takes kind and subtype as unsigned numbers, not as an identity. All bits set is
    // what an unknown subtype of -1 becomes after that conversion.
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_ORA, ~uint64_t{0}), "TABLE,SYSTEM TABLE");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_4GL_SEA, 0), "TABLE,SYSTEM TABLE");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_SYBASE, 2), "TABLE,GLOBAL TEMPORARY");
    EXPECT_STREQ(GetYVDBDBTableType(YVDB_DB_SYBASE, 1), "TABLE");
    // A kind that matches no row still gets a usable string and not null.
    EXPECT_STREQ(GetYVDBDBTableType(~uint64_t{0}, 0), "TABLE");
}

TEST(IdentifierOdbcTypes, FirstPairOfTheGenericIdWins)
{
    const DB_VERSION_INFO any = identity(YVDB_DB_ORA);
    EXPECT_EQ(YVDBToODBCDataType(any, 53), 11);
    EXPECT_EQ(YVDBToODBCDataType(any, 48), 9);
    EXPECT_EQ(YVDBToODBCDataType(any, 49), 10);
    EXPECT_EQ(YVDBToODBCDataType(any, 0), 1);
    EXPECT_EQ(YVDBToODBCDataType(any, 103), -11);
    EXPECT_EQ(YVDBToODBCDataType(any, 74), 106);
    EXPECT_EQ(YVDBToODBCDataType(any, 2), 12);
    // A negative id gets 12 as well, so it must not be used as an index before its range is
    // checked.
    EXPECT_EQ(YVDBToODBCDataType(any, -1), 12);
    EXPECT_TRUE(IsSourceDBSupportedByConverter(identity(60), identity(-7), 3));
}

} // namespace
