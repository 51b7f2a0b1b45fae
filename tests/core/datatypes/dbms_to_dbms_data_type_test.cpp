// DBMS-to-DBMS data-type conversion: through the ODBC code and with a known or
// unknown generic id, first between fixture tables registered under kinds
// without tables (source 128, target 129), then the pair rules against the
// registered SQL Server, PostgreSQL and Oracle tables.

#include "datatypes/DBMSToDBMSDataType.h"
#include "datatypes/DataTypeRegistration.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Exercises two conversion calls: one takes the source text plus an ODBC code, the other a generic
// id that may be -1. Both rewrite their arguments as they work, so the tests check what is left in
// those arguments as well as the returned text. The fixture tests depend on the suite setup having
// registered the two invented tables, whose target names start with T so that a result shows which
// table it came from. The remaining tests use real database kinds and pin the rules that apply to
// one source and target pair, each beside a near miss that must not trigger the rule.
constexpr int64_t kSourceKind = 128;
constexpr int64_t kTargetKind = 129;

// {id, name, size, purpose, leading precision, valid, min scale, max scale,
//  scale valid, fixed, create params, alias}
constexpr SDataTypeParams kSourceRows[] = {
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false},
    {26, "NUM()", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false},
    {1, "VC()", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {68, "IV() TO S()", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false},
};
constexpr SDataTypeParams kTargetRows[] = {
    {1, "TVARCHAR()", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {35, "TINT", 10, 1, 0, false, 0, 0, true, false, "", false},
    {26, "TDEC()", 38, 1, 0, false, -10, 38, true, false, "PRECISION,SCALE", false},
    {59, "TMONEY", 19, 1, 0, false, 4, 4, true, false, "", false},
    {68, "TIV() TO S()", 28, 1, 9, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false},
};
// {id, size, leading precision, min scale, max scale, name}
constexpr SYVDBToDBMSDataType kTargetSheaf[] = {
    {1, 8000, 0, 0, 0, "TVARCHAR()"}, {35, 10, 0, 0, 0, "TINT"},         {26, 38, 0, -10, 38, "TDEC()"},
    {59, 19, 0, 4, 4, "TMONEY"},      {68, 28, 9, 0, 6, "TIV() TO S()"},
};

// Leaves the version at -1 unless a test cares about it. A target without a version still reaches
// the sheaf registered as 1.0, which is why later fixture tests can pass just the kind and expect
// the same names.
DB_VERSION_INFO dbms(int64_t kind, int64_t major = -1, int64_t minor = -1)
{
    return YVDBMakeVersionInfo(kind, -1, major, minor);
}

class DBMSToDBMSFixture : public ::testing::Test
{
protected:
    // Both kinds get a parameter table, but only the target gets a sheaf, because the generic id
    // is looked up on the source side and turned into a name on the target side.
    static void SetUpTestSuite()
    {
        // The static local makes the registration run once per process, even if the suite is set
        // up again in a repeated run.
        static const bool registered = [] {
            RegisterDataTypeParamsTable(kSourceKind, -1, kSourceRows);
            RegisterDataTypeParamsTable(kTargetKind, -1, kTargetRows);
            RegisterYVDBToDBMSDataTypeSheaf(kTargetKind, -1, 1, 0, kTargetSheaf);
            return true;
        }();
        (void)registered;
    }
};

// Keeps a copy of each argument that the conversion may rewrite, so that a test can inspect the
// values after the call without declaring them itself.
struct Conversion
{
    // Goes in as the source spelling and comes out as the target's bare type name: "num(10,2)" is
    // replaced by "TDEC()", while the filled-in form "TDEC(10,2)" is the return value.
    Yve::U8CString text;
    uint64_t length = 0;
    bool lengthValid = true;
    int64_t leadingPrecision = 0;
    bool leadingPrecisionValid = false;
    int64_t scale = 0;
    bool scaleValid = false;
    // Starts at -2 because -1 already means an unknown id. An output that was left unwritten
    // therefore can't pass for an answer.
    int64_t dataType = -2;
    Yve::U8CString result;
};

// The validity flags and the leading precision keep their defaults from the struct, so callers
// vary just the text, length, scale and ODBC code.
Conversion convert(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* text, uint64_t length, int64_t scale,
                   int64_t odbcType, bool identity = false)
{
    Conversion c;
    c.text = text;
    c.length = length;
    c.scale = scale;
    // The fields are passed directly, so the call updates them in place, and the returned text is
    // stored once it has finished.
    c.result = DBMSToDBMSDataType(source, target, c.text, c.length, c.lengthValid, c.leadingPrecision,
                                  c.leadingPrecisionValid, c.scale, c.scaleValid, identity, odbcType, &c.dataType);
    return c;
}

// For "num(10,2)" the name matches the source row NUM(), which gives id 26; the target's row for
// 26 is TDEC(), and length 10 and scale 2 fill it to "TDEC(10,2)".
TEST_F(DBMSToDBMSFixture, ThroughTheSourceSpellingOrTheOdbcCode)
{
    struct Case
    {
        const char* text;
        uint64_t length;
        int64_t scale;
        // The value 0 has no generic type in the ODBC map, so a case that uses it rests on the
        // spelling alone.
        int64_t odbcType;
        const char* targetName;
        const char* result;
        // The id reported is the one found for the source, even if the target can't express it:
        // "date" with code 91 reports 48 although its text becomes TVARCHAR(10).
        int64_t dataType;
        // Differs from the input just where nothing identified the type. There 30 or 0 becomes
        // 255, and the scale is reset too, as the 7 given with "blob(30)" shows.
        uint64_t lengthAfter;
        int64_t scaleAfter;
    } const cases[] = {
        {"int", 0, 0, 0, "TINT", "TINT", 35, 0, 0},
        {"num(10,2)", 10, 2, 0, "TDEC()", "TDEC(10,2)", 26, 10, 2},
        {"vc(20)", 20, 0, 0, "TVARCHAR()", "TVARCHAR(20)", 1, 20, 0},
        // The spelling comes first; the ODBC code only when it has no row.
        {"int", 0, 0, 12, "TINT", "TINT", 35, 0, 0},
        {"whatever", 0, 0, 4, "TINT", "TINT", 35, 0, 0},
        {"money", 0, 4, 12, "TMONEY", "TMONEY", 59, 0, 4},
        // Nothing identifies it: the target's VARCHAR(255).
        {"blob(30)", 30, 7, 0, "TVARCHAR()", "TVARCHAR(255)", 1, 255, 0},
        {"", 0, 0, 0, "TVARCHAR()", "TVARCHAR(255)", 1, 255, 0},
        // An id the target's sheaf lacks becomes its VARCHAR of that length.
        {"date", 10, 0, 91, "TVARCHAR()", "TVARCHAR(10)", 48, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The target is asked for at exactly the version its sheaf was registered with, while the
        // source has no version.
        const Conversion r = convert(dbms(kSourceKind), dbms(kTargetKind, 1, 0), c.text, c.length, c.scale, c.odbcType);
        EXPECT_STREQ(r.text.c_str(), c.targetName);
        EXPECT_STREQ(r.result.c_str(), c.result);
        EXPECT_EQ(r.dataType, c.dataType);
        EXPECT_EQ(r.length, c.lengthAfter);
        EXPECT_EQ(r.scale, c.scaleAfter);
    }
}

// The pointer for the resulting id is optional. The other values still have to be named variables,
// since the call takes them as in-out arguments.
TEST_F(DBMSToDBMSFixture, OutputIdMayBeLeftOut)
{
    Yve::U8CString text("num(5,1)");
    uint64_t length = 5;
    bool lengthValid = true, leadingPrecisionValid = false, scaleValid = true;
    int64_t leadingPrecision = 0, scale = 1;
    EXPECT_STREQ(DBMSToDBMSDataType(dbms(kSourceKind), dbms(kTargetKind), text, length, lengthValid, leadingPrecision,
                                    leadingPrecisionValid, scale, scaleValid, false, 0)
                     .c_str(),
                 "TDEC(5,1)");
}

// Here the id is an input as well as an output. A known id decides the type and the text is not
// consulted for it; -1 asks for the id to be worked out from the text and written back.
TEST_F(DBMSToDBMSFixture, DefaultConversionWithKnownAndUnknownIds)
{
    struct Case
    {
        const char* what;
        const char* text;
        int64_t dataType;
        uint64_t length;
        // Has two uses in these cases: it replaces a length of 0, giving TDEC(10,2) from precision
        // 10, and it supplies the first number of an interval, giving TIV(5) from precision 5.
        uint64_t precision;
        int64_t scale;
        // Expected text when the parameters are to be filled in; the next field is the same type
        // with its empty parentheses, as asked for by passing false.
        const char* formatted;
        const char* name;
        int64_t dataTypeAfter;
    } const cases[] = {
        {"known id", "num(10,2)", 26, 10, 0, 2, "TDEC(10,2)", "TDEC()", 26},
        {"the caller's id wins over the spelling", "int", 26, 12, 0, 3, "TDEC(12,3)", "TDEC()", 26},
        {"precision stands in for a length of 0", "num()", 26, 0, 10, 2, "TDEC(10,2)", "TDEC()", 26},
        {"precision is the interval's leading precision", "iv() to s()", 68, 0, 5, 3, "TIV(5) TO S(3)", "TIV() TO S()",
         68},
        {"unknown id: the source spelling", "int", -1, 0, 0, 0, "TINT", "TINT", 35},
        {"unknown id and spelling: VARCHAR(255)", "blob", -1, 40, 0, 0, "TVARCHAR(255)", "TVARCHAR()", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool formatted : {true, false}) {
            // A fresh copy for each pass, because an input of -1 is overwritten and the second
            // pass would otherwise start from a known id.
            int64_t dataType = c.dataType;
            // The 77 appears in none of the expected texts; the interval takes its leading
            // precision from the argument before it.
            const Yve::U8CString result =
                GetDefDBMSToDBMSConverting(dbms(kSourceKind), dbms(kTargetKind), c.text, dataType, c.length,
                                           c.precision, 77, c.scale, false, formatted);
            EXPECT_STREQ(result.c_str(), formatted ? c.formatted : c.name);
            EXPECT_EQ(dataType, c.dataTypeAfter);
        }
    }
}

// Pairs with rules of their own, against the registered tables.
const DB_VERSION_INFO kMsSql = dbms(YVDB_DB_MSSQL, 11, 0);
const DB_VERSION_INFO kPostgres = dbms(YVDB_DB_POSTGRESQL, 8, 4);
const DB_VERSION_INFO kOracle = dbms(YVDB_DB_ORA, 10, 2);

// ODBC code 5 stands for id 34, which this one pair widens to 35. Both ends of the pair matter, so
// each is changed in turn below.
TEST(DBMSToDBMSDataTypePairs, FourGlInformixSmallintIsSqlServerInteger)
{
    const Conversion r = convert(dbms(YVDB_DB_4GL_INFORMIX), kMsSql, "SMALLINT", 0, 0, 5);
    EXPECT_EQ(r.dataType, 35);
    EXPECT_STREQ(r.result.c_str(), "INT");
    // Any other target keeps SMALLINT.
    EXPECT_EQ(convert(dbms(YVDB_DB_4GL_INFORMIX), kOracle, "SMALLINT", 0, 0, 5).dataType, 34);
    // Plain Informix is a different source kind from 4GL Informix and does not share the rule.
    EXPECT_EQ(convert(dbms(YVDB_DB_INFORMIX), kMsSql, "SMALLINT", 0, 0, 5).dataType, 34);
}

// The length decides: 0 means that no precision was declared and gives id 43, whereas 10 keeps id
// 26 and prints as NUMERIC(10,0).
TEST(DBMSToDBMSDataTypePairs, PostgresNumericWithoutPrecisionIsSqlServerFloat)
{
    Conversion r = convert(kPostgres, kMsSql, "numeric", 0, 0, 2);
    EXPECT_EQ(r.dataType, 43);
    EXPECT_STREQ(r.text.c_str(), "FLOAT");
    r = convert(kPostgres, kMsSql, "numeric", 10, 0, 2);
    EXPECT_EQ(r.dataType, 26);
    EXPECT_STREQ(r.result.c_str(), "NUMERIC(10,0)");
}

TEST(DBMSToDBMSDataTypePairs, UnknownTypesAndMoney)
{
    // Neither the name nor code 0 leads to a type, so the given 20 and 3 are discarded in favour
    // of 255 and 0.
    Conversion r = convert(kOracle, kMsSql, "no such type", 20, 3, 0);
    EXPECT_EQ(r.dataType, 1);
    EXPECT_EQ(r.length, 255u);
    EXPECT_EQ(r.scale, 0);
    EXPECT_STREQ(r.result.c_str(), "VARCHAR(255)");
    // MONEY by name, before the ODBC code is looked at.
    r = convert(kOracle, kMsSql, "money", 19, 4, 12);
    EXPECT_EQ(r.dataType, 59);
    // The name is matched without regard to case. Code 12 alone would have given id 1.
    r = convert(kOracle, kMsSql, "SmallMoney", 10, 4, 12);
    EXPECT_EQ(r.dataType, 58);
}

// Returns the id as the call left it. The by-value parameter serves as the variable that the call
// rewrites, so the caller's literal is untouched; precision is fixed at 0 so that nothing can
// stand in for a length of 0.
int64_t defaultId(DB_VERSION_INFO source, DB_VERSION_INFO target, const char* text, int64_t dataType, uint64_t length,
                  int64_t scale = 0)
{
    GetDefDBMSToDBMSConverting(source, target, text, dataType, length, 0, 0, scale, false, false);
    return dataType;
}

TEST(GetDefDBMSToDBMSConvertingPairs, GenericIdRules)
{
    // SQL Server's NVARCHAR(MAX) is PostgreSQL's TEXT whatever id was given.
    EXPECT_EQ(defaultId(kMsSql, kPostgres, "nvarchar(max)", 9, 0), 7);
    EXPECT_EQ(defaultId(kMsSql, kPostgres, "NVARCHAR(MAX)", -1, 0), 7);
    // With Oracle as the target the given id 9 passes through unchanged.
    EXPECT_EQ(defaultId(kMsSql, kOracle, "nvarchar(max)", 9, 0), 9);
    // NUMBER without a length is PostgreSQL's NUMERIC, from any source.
    EXPECT_EQ(defaultId(kOracle, kPostgres, "number", 43, 0), 26);
    EXPECT_EQ(defaultId(kMsSql, kPostgres, "NUMBER", 35, 0), 26);
    // A length of 10 switches the NUMBER rule off, and the caller's 35 stands.
    EXPECT_EQ(defaultId(kOracle, kPostgres, "number", 35, 10), 35);
    // The PostgreSQL NUMERIC and 4GL Informix SMALLINT rules, with the id given.
    EXPECT_EQ(defaultId(kPostgres, kMsSql, "numeric", 26, 0), 43);
    // A scale of 2 is enough to keep NUMERIC even though the length is 0: the change to 43 is seen
    // when both are 0.
    EXPECT_EQ(defaultId(kPostgres, kMsSql, "numeric", 26, 0, 2), 26);
    EXPECT_EQ(defaultId(dbms(YVDB_DB_4GL_INFORMIX), kMsSql, "smallint", 34, 0), 35);

    // Called directly because the helper above drops the returned text, and the name is what
    // matters here.
    int64_t dataType = 9;
    EXPECT_STREQ(
        GetDefDBMSToDBMSConverting(kMsSql, kPostgres, "nvarchar(max)", dataType, 0, 0, 0, 0, false, true).c_str(),
        "TEXT");
}

// Between two SQL Server ends the text comes back in its original lower case, whether or not
// formatting is requested, and the id stays 53.
TEST(GetDefDBMSToDBMSConvertingPairs, SqlServerDatetimeStaysAsWritten)
{
    for (const bool formatted : {true, false}) {
        int64_t dataType = 53;
        EXPECT_STREQ(
            GetDefDBMSToDBMSConverting(kMsSql, kMsSql, "datetime", dataType, 8, 0, 0, 3, false, formatted).c_str(),
            "datetime");
        EXPECT_EQ(dataType, 53);
    }
    // The same text from Oracle goes through the normal conversion. The comparison is
    // case-sensitive, so a result that differed in case alone would satisfy it.
    int64_t dataType = 53;
    EXPECT_STRNE(GetDefDBMSToDBMSConverting(kOracle, kMsSql, "datetime", dataType, 8, 0, 0, 3, false, true).c_str(),
                 "datetime");
}

// The length of 100 is passed to show that it has no influence: the interval's id alone fixes the
// width, 14 for id 71 and 8 for id 62.
TEST(GetDefDBMSToDBMSConvertingPairs, InformixIntervalsHaveFixedSqlServerWidths)
{
    const DB_VERSION_INFO informix = dbms(YVDB_DB_INFORMIX);
    struct Case
    {
        int64_t dataType;
        const char* expected;
    } const cases[] = {
        {71, "CHAR(14)"},
        {62, "CHAR(8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataType);
        int64_t dataType = c.dataType;
        EXPECT_STREQ(
            GetDefDBMSToDBMSConverting(informix, kMsSql, "interval", dataType, 100, 0, 0, 0, false, true).c_str(),
            c.expected);
    }

    // Without an id the text is mended and converted as an unknown type of
    // width 14, whatever the Informix table says of it.
    for (const char* text : {"INTERVAL HOUR() TO FRACTION", "INTERVAL HOUR() TO FRACTION()"}) {
        SCOPED_TRACE(text);
        // Reset on each pass, since the first call replaces the -1 with the id it found.
        int64_t dataType = -1;
        const Yve::U8CString result =
            GetDefDBMSToDBMSConverting(informix, kMsSql, text, dataType, 100, 0, 0, 0, false, true);
        // The expectation is built from the spelling that has its final parentheses. Both inputs
        // must match it, which shows that the missing pair is added and that 14 replaces the 100.
        Conversion expected = convert(informix, kMsSql, "INTERVAL HOUR() TO FRACTION()", 14, 0, 0);
        EXPECT_STREQ(result.c_str(), expected.result.c_str());
        EXPECT_EQ(dataType, expected.dataType);
    }
}

TEST(GetDefDBMSToDBMSConvertingPairs, TeradataLargestLobsLoseTheirSize)
{
    // A Teradata map of the test's own, at a version no real map has, so the
    // registry chooses it for that version; the largest sizes of CLOB and
    // BLOB (2097088000) come from Teradata's parameter table.
    static const bool registered = [] {
        // Static storage keeps the rows valid after the lambda returns.
        static constexpr SYVDBToDBMSDataType rows[] = {
            {4, 2147483647, 0, 0, 0, "CLOB"},
            {23, 2147483647, 0, 0, 0, "BLOB"},
        };
        RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_TERADATA, -1, 99, 0, rows);
        return true;
    }();
    (void)registered;
    // Must name the same version, 99.0, as the registration above, or another map could answer.
    const DB_VERSION_INFO teradata = dbms(YVDB_DB_TERADATA, 99, 0);
    struct Case
    {
        int64_t dataType;
        // The size is dropped at 2097088000 and also above it, as 2147483647 shows, while 1000 is
        // an ordinary size and stays in the text.
        uint64_t length;
        const char* expected;
    } const cases[] = {
        {4, 2147483647, "CLOB"},
        {23, 2097088000, "BLOB"},
        {4, 1000, "CLOB(1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The source text is "clob" in each case, including the one that expects BLOB, because the
        // given id selects the type.
        int64_t dataType = c.dataType;
        EXPECT_STREQ(
            GetDefDBMSToDBMSConverting(kOracle, teradata, "clob", dataType, c.length, 0, 0, 0, false, true).c_str(),
            c.expected);
    }
}

// The same rules through the source's own spellings (ODBC code 0), from the
// registered parameter tables of the source DBMS.

TEST(DBMSToDBMSDataTypeSourceSpellings, FourGlInformixSmallint)
{
    // Code 0 can't supply an id, so 34 has to come from the source's own table before the pair
    // rule turns it into 35.
    const Conversion r = convert(dbms(YVDB_DB_4GL_INFORMIX), kMsSql, "smallint", 0, 0, 0);
    EXPECT_EQ(r.dataType, 35);
    EXPECT_STREQ(r.result.c_str(), "INT");
}

TEST(DBMSToDBMSDataTypeSourceSpellings, PostgresNumeric)
{
    Conversion r = convert(kPostgres, kMsSql, "numeric", 0, 0, 0);
    EXPECT_EQ(r.dataType, 43);
    EXPECT_STREQ(r.result.c_str(), "FLOAT");
    // Reassigning the whole result leaves nothing behind from the FLOAT conversion, which had
    // changed the text.
    r = convert(kPostgres, kMsSql, "numeric", 10, 0, 0);
    EXPECT_EQ(r.dataType, 26);
    EXPECT_STREQ(r.result.c_str(), "NUMERIC(10,0)");
}

// States the outcome literally, where the earlier interval test compares two calls with each
// other. The id written back is 71, the same id that gave CHAR(14) when it was passed in.
TEST(DBMSToDBMSDataTypeSourceSpellings, InformixHourToFraction)
{
    int64_t dataType = -1;
    EXPECT_STREQ(GetDefDBMSToDBMSConverting(dbms(YVDB_DB_INFORMIX), kMsSql, "INTERVAL HOUR() TO FRACTION", dataType,
                                            100, 0, 0, 0, false, true)
                     .c_str(),
                 "CHAR(14)");
    EXPECT_EQ(dataType, 71);
}

} // namespace
