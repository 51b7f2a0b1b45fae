// Data-type mapping rules: whether a rule matches a column, how the target
// text comes about, the four reported texts, their joined form and the
// DataType element (parsed back as XML). Fixture tables sit under kinds
// without tables (source 128, target 129); the pair rules run against the
// registered SQL Server, PostgreSQL, Oracle, MySQL, Neoview and Teradata tables.

#include "capturing_trace_log.h"

#include "datatypes/DataTypeMappingRules.h"
#include "datatypes/DataTypeRegistration.h"
#include "registry/YVDBDatabaseType.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Both kinds need numbers that no registered DBMS table uses, since the fixture tables go into the
// same registry that serves the real DBMS pairs further down.
constexpr int64_t kSourceKind = 128;
constexpr int64_t kTargetKind = 129;

// {id, name, size, purpose, leading precision, valid, min scale, max scale,
//  scale valid, fixed, create params, alias}
constexpr SDataTypeParams kSourceRows[] = {
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false},
    {26, "NUM()", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false},
    {1, "VC()", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {1, "A<B", 4000, 0, 0, false, 0, 0, false, false, "", false},
};
// The ids tie these rows to the source rows: NUM() and TDEC() share 26, INT and TINT share 35, and
// VC() and TVARCHAR() share 1. Changing an id on one side alone breaks the expected default
// conversions.
constexpr SDataTypeParams kTargetRows[] = {
    {1, "TVARCHAR()", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {35, "TINT", 10, 1, 0, false, 0, 0, true, false, "", false},
    {26, "TDEC()", 38, 1, 0, false, -10, 38, true, false, "PRECISION,SCALE", false},
};
// {id, size, leading precision, min scale, max scale, name}
constexpr SYVDBToDBMSDataType kTargetSheaf[] = {
    {1, 8000, 0, 0, 0, "TVARCHAR()"},
    {35, 10, 0, 0, 0, "TINT"},
    {26, 38, 0, -10, 38, "TDEC()"},
};

// The subtype is fixed at -1, the value the fixture tables are registered under. Calls that name
// just a kind, such as those for Neoview, Teradata and DB2, leave the version at -1.-1 as well.
DB_VERSION_INFO dbms(int64_t kind, int64_t major = -1, int64_t minor = -1)
{
    return YVDBMakeVersionInfo(kind, -1, major, minor);
}

const DB_VERSION_INFO kSource = dbms(kSourceKind, 1, 0);
// Version 1.0 equals the version the target sheaf is registered with in SetUpTestSuite; change the
// two together.
const DB_VERSION_INFO kTarget = dbms(kTargetKind, 1, 0);
const DB_VERSION_INFO kMsSql = dbms(YVDB_DB_MSSQL, 11, 0);
const DB_VERSION_INFO kPostgres = dbms(YVDB_DB_POSTGRESQL, 8, 4);
const DB_VERSION_INFO kOracle = dbms(YVDB_DB_ORA, 10, 2);
const DB_VERSION_INFO kMySql = dbms(YVDB_DB_MySQL, 5, 1);

// Holds one conversion's results so that a single EXPECT_EQ covers all four. Expected values
// written as Texts{...} need an extra pair of parentheses inside the macro, because the
// preprocessor would split its arguments at the commas between the braces.
struct Texts
{
    std::string sourceType, genericType, sourceText, targetType;
};

bool operator==(const Texts& a, const Texts& b)
{
    return a.sourceType == b.sourceType && a.genericType == b.genericType && a.sourceText == b.sourceText &&
           a.targetType == b.targetType;
}

// GoogleTest prints both values through this operator when a comparison fails. The quotes keep
// empty texts visible, which matters because a mismatch is reported with empty texts.
std::ostream& operator<<(std::ostream& out, const Texts& t)
{
    return out << "{'" << t.sourceType << "', '" << t.genericType << "', '" << t.sourceText << "', '" << t.targetType
               << "'}";
}

// Scale comes before precision here, while the struct takes precision before scale. Both are plain
// integers, so swapped arguments compile without an error: column("NUM()", 0, 1, 7) means scale 1
// and precision 7.
SDataTypeMappingColumn column(const char* type, uint64_t length = 0, int64_t scale = 0, uint64_t precision = 0,
                              const char* genericName = "")
{
    return SDataTypeMappingColumn{type, genericName, length, precision, 0, scale, false};
}

// The defaults keep the bounds out of the way: 1000 exceeds the lengths and precisions of the
// columns tested with it, and no scale bound is set. An empty target asks for the default
// conversion instead of a given text.
SDataTypeMappingRule rule(const char* type, uint64_t length = 1000, const char* target = "", bool withParameters = true,
                          int64_t minScale = kNoScaleBound, int64_t maxScale = kNoScaleBound, uint64_t precision = 1000)
{
    return SDataTypeMappingRule{type, length, precision, minScale, maxScale, false, target, withParameters};
}

Texts apply(DB_VERSION_INFO source, DB_VERSION_INFO target, const SDataTypeMappingColumn& c,
            const SDataTypeMappingRule& r, bool exactSizes = false)
{
    // The outputs start as "x", not empty, so a text that ConvertParams fails to write shows up in
    // the comparison instead of passing for a deliberately empty one.
    Yve::U8CString sourceType("x"), genericType("x"), sourceText("x"), targetType("x");
    ConvertParams(source, target, c, r, sourceType, genericType, sourceText, targetType, exactSizes);
    return Texts{sourceType.bytes(), genericType.bytes(), sourceText.bytes(), targetType.bytes()};
}

bool matches(DB_VERSION_INFO source, DB_VERSION_INFO target, const SDataTypeMappingColumn& c,
             const SDataTypeMappingRule& r, bool exactSizes = false)
{
    // A match is read off the target text: a rule that does not match must clear it. Since apply
    // starts it as "x", an untouched target would count as a match and fail the EXPECT_FALSE
    // checks.
    return !apply(source, target, c, r, exactSizes).targetType.empty();
}

class MappingRules : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The function-local static runs the registration once per process, even when the suite is
        // set up again, as with repeated test runs. A plain sequence of calls would register the
        // same tables a second time.
        static const bool registered = [] {
            // The source kind gets a parameter table but no sheaf, because the tests use it as the
            // source and never as the target of a conversion.
            RegisterDataTypeParamsTable(kSourceKind, -1, kSourceRows);
            RegisterDataTypeParamsTable(kTargetKind, -1, kTargetRows);
            RegisterYVDBToDBMSDataTypeSheaf(kTargetKind, -1, 1, 0, kTargetSheaf);
            return true;
        }();
        (void)registered;
    }
};

TEST_F(MappingRules, MatchingOrNot)
{
    // The default conversion settles the generic id that is reported.
    EXPECT_EQ(apply(kSource, kTarget, column("INT"), rule("INT")), (Texts{"INT", "INTEGER", "INT", "TINT"}));
    // An empty rule type is no wildcard. A mismatch still reports the column's type, but with
    // UNKNOWN as the generic type and empty source and target texts.
    EXPECT_EQ(apply(kSource, kTarget, column("INT"), rule("")), (Texts{"INT", "UNKNOWN", "", ""}));
    // The comparison is case-sensitive at this level; the joined form tested below upper-cases the
    // column's type first.
    EXPECT_EQ(apply(kSource, kTarget, column("INT"), rule("int")), (Texts{"INT", "UNKNOWN", "", ""}));
    // Both empty count as equal; nothing identifies the type.
    EXPECT_EQ(apply(kSource, kTarget, column(""), rule("")), (Texts{"", "VARCHAR", "", "TVARCHAR(255)"}));
}

TEST_F(MappingRules, SizeBounds)
{
    struct Case
    {
        // Sizes are the column's, set against a rule with length 100 and precision 10. Without
        // exactSizes these are inclusive upper bounds, so 100 passes and 101 fails. With it both
        // must be equal: 99/10 and 100/9 fail, and a length of 0 no longer passes.
        uint64_t length;
        uint64_t precision;
        bool exactSizes;
        bool matches;
    } const cases[] = {
        {0, 0, false, true},   {100, 0, false, true},  {101, 0, false, false},
        {50, 10, false, true}, {50, 11, false, false}, {100, 10, true, true},
        {99, 10, true, false}, {100, 9, true, false},  {0, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.precision) + (c.exactSizes ? " exact" : ""));
        // Column and rule carry the same type text, so the sizes alone decide the outcome.
        EXPECT_EQ(matches(kSource, kTarget, column("VC(100)", c.length, 0, c.precision),
                          rule("VC(100)", 100, "", true, kNoScaleBound, kNoScaleBound, 10), c.exactSizes),
                  c.matches);
    }
}

TEST_F(MappingRules, ScaleBoundsOnlyForTheTwoPairsThatReadThem)
{
    // SQL Server to PostgreSQL: DECIMAL's create params hold SCALE.
    const SDataTypeMappingRule upTo2 = rule("DECIMAL(10,2)", 1000, "", true, kNoScaleBound, 2);
    EXPECT_TRUE(matches(kMsSql, kPostgres, column("DECIMAL(10,2)", 10, 2), upTo2));
    // The scale tested is the column's own field, not the number in its type text: the text still
    // says 2 and equals the rule's, but scale 3 is above the bound of 2.
    EXPECT_FALSE(matches(kMsSql, kPostgres, column("DECIMAL(10,2)", 10, 3), upTo2));
    const SDataTypeMappingRule from1 = rule("DECIMAL(10,2)", 1000, "", true, 1, kNoScaleBound);
    EXPECT_TRUE(matches(kMsSql, kPostgres, column("DECIMAL(10,2)", 10, 3), from1));
    // With a lower bound of 1 and no upper one, scale 3 passes above and scale 0 fails here.
    EXPECT_FALSE(matches(kMsSql, kPostgres, column("DECIMAL(10,2)", 10, 0), from1));
    // No SCALE in the create params of INT: the bounds are not looked at.
    EXPECT_TRUE(matches(kMsSql, kPostgres, column("INT", 0, 3), rule("INT", 1000, "", true, kNoScaleBound, 2)));
    // Neoview to Teradata reads them as well.
    const SDataTypeMappingRule numericUpTo2 = rule("NUMERIC", 1000, "DECIMAL(18,4)", true, kNoScaleBound, 2);
    // The rule brings its own target text, so a match does not depend on what the default
    // conversion finds for this pair. Scale 4 exceeds the bound of 2; scale 2 just meets it.
    EXPECT_FALSE(matches(dbms(YVDB_DB_NEOVIEW), dbms(YVDB_DB_TERADATA), column("NUMERIC", 10, 4), numericUpTo2));
    EXPECT_TRUE(matches(dbms(YVDB_DB_NEOVIEW), dbms(YVDB_DB_TERADATA), column("NUMERIC", 10, 2), numericUpTo2));
    // Other pairs never do, even where the source's create params hold SCALE.
    EXPECT_TRUE(matches(kSource, kTarget, column("NUM(10,3)", 10, 3), rule("NUM(10,3)", 1000, "", true, 0, 2)));
    // Rule and column are the ones refused for PostgreSQL above; only the target DBMS differs, and
    // the scale bound no longer counts.
    EXPECT_TRUE(matches(kMsSql, kOracle, column("DECIMAL(10,2)", 10, 3), upTo2));
}

TEST_F(MappingRules, SqlServerNvarcharMaxToPostgres)
{
    // The column's length is 0, yet it is held against the rule as 1073741823: this bound admits
    // it and the next check, with a bound one lower, does not. The reported source type is the
    // shortened NVARCHAR, not the text as written.
    const Texts texts = apply(kMsSql, kPostgres, column("NVARCHAR(MAX)"), rule("NVARCHAR", 1073741823, "", true));
    EXPECT_EQ(texts.sourceType, "NVARCHAR");
    EXPECT_FALSE(texts.targetType.empty());
    EXPECT_FALSE(matches(kMsSql, kPostgres, column("NVARCHAR(MAX)"), rule("NVARCHAR", 1073741822)));
    // A rule for NVARCHAR(MAX) itself sees the text as written, with its length.
    EXPECT_EQ(apply(kMsSql, kPostgres, column("NVARCHAR(MAX)"), rule("NVARCHAR(MAX)", 0)).targetType, "TEXT");
    // For an Oracle target the text is not shortened, so NVARCHAR(MAX) and NVARCHAR differ and the
    // rule does not match.
    EXPECT_FALSE(matches(kMsSql, kOracle, column("NVARCHAR(MAX)"), rule("NVARCHAR", 1073741823)));
}

TEST_F(MappingRules, GivenTargetText)
{
    // The column's 10 and 2 play no part in the results below: a given target text is taken with
    // its own parameters and its own letter case, and special characters are escaped.
    const SDataTypeMappingColumn number = column("NUM(10,2)", 10, 2);
    struct Case
    {
        const char* target;
        bool withParameters;
        const char* expected;
    } const cases[] = {
        {"NUMBER(10,2)", false, "NUMBER"}, {"NUMBER(10,2)", true, "NUMBER(10,2)"},
        {"number", false, "number"},       {"INTERVAL DAY(2) TO SECOND(6)", false, "INTERVAL DAY TO SECOND()"},
        {"A&B(1)", true, "A&amp;B(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(apply(kSource, kOracle, number, rule("NUM(10,2)", 1000, c.target, c.withParameters)).targetType,
                  c.expected);
    }
}

TEST_F(MappingRules, DefaultConversionAndGenericName)
{
    // NUM(10,2) is found as NUM() with id 26, which leads to TDEC() on the target side; the
    // column's length 10 and scale 2 then fill the empty brackets.
    EXPECT_EQ(apply(kSource, kTarget, column("NUM(10,2)", 10, 2), rule("NUM(10,2)")),
              (Texts{"NUM(10,2)", "NUMERIC", "NUM(10,2)", "TDEC(10,2)"}));
    // Without parameters the default conversion leaves the sheaf's text as it stands, brackets
    // included, whereas a given NUMBER(10,2) loses its brackets.
    EXPECT_EQ(apply(kSource, kTarget, column("NUM(10,2)", 10, 2), rule("NUM(10,2)", 1000, "", false)),
              (Texts{"NUM(10,2)", "NUMERIC", "NUM(10,2)", "TDEC()"}));
    // The generic name picks the id; a name the catalogue lacks leaves it unknown.
    EXPECT_EQ(apply(kSource, kTarget, column("VC(20)", 20, 0, 0, "INTEGER"), rule("VC(20)")),
              (Texts{"VC(20)", "INTEGER", "VC(20)", "TINT"}));
    // The unknown id ends up as VARCHAR, and the column's length of 20 is still written into the
    // target.
    EXPECT_EQ(apply(kSource, kTarget, column("VC(20)", 20, 0, 0, "NO SUCH TYPE"), rule("VC(20)")),
              (Texts{"VC(20)", "VARCHAR", "VC(20)", "TVARCHAR(20)"}));
    // Precision stands in for a length of 0 in the written texts.
    EXPECT_EQ(apply(kSource, kTarget, column("NUM()", 0, 1, 7), rule("NUM()")),
              (Texts{"NUM()", "NUMERIC", "NUM(7,1)", "TDEC(7,1)"}));
}

TEST_F(MappingRules, SameDbmsKeepsATypeItKnows)
{
    EXPECT_EQ(apply(kMsSql, kMsSql, column("VARCHAR(50)", 50), rule("VARCHAR(50)")).targetType, "VARCHAR(50)");
    // Here the brackets go as well, unlike the TDEC() that the default conversion gives between
    // different kinds.
    EXPECT_EQ(apply(kMsSql, kMsSql, column("VARCHAR(50)", 50), rule("VARCHAR(50)", 1000, "", false)).targetType,
              "VARCHAR");
    // The fraction digits stay 3; the column's length of 20 must not find its way into the
    // brackets.
    EXPECT_EQ(apply(kMsSql, kMsSql, column("DATETIMEOFFSET(3)", 20, 3), rule("DATETIMEOFFSET(3)")).targetType,
              "DATETIMEOFFSET(3)");
}

TEST_F(MappingRules, MySqlDatetimeFractionOnlyFromTimestamps)
{
    // The default conversion writes DATETIME(n) for a scale.
    EXPECT_EQ(apply(kOracle, kMySql, column("DATE", 7, 3), rule("DATE")).targetType, "DATETIME");
    // The source type decides: a TIMESTAMP keeps its 6 digits, while the Oracle DATE above loses
    // its scale of 3.
    EXPECT_EQ(apply(kOracle, kMySql, column("TIMESTAMP(6)", 11, 6), rule("TIMESTAMP(6)")).targetType, "DATETIME(6)");
    // The type text has no number in it, so the 6 in the result comes from the column's scale.
    EXPECT_EQ(
        apply(dbms(YVDB_DB_DB2), kMySql, column("TIMESTAMP", 26, 6, 0, "TIMESTAMP"), rule("TIMESTAMP")).targetType,
        "DATETIME(6)");
    // Also a given target text loses its fraction, except from SQL Server.
    const SDataTypeMappingRule given = rule("X", 1000, "DATETIME(3)", true);
    EXPECT_EQ(apply(kPostgres, kMySql, column("X"), given).targetType, "DATETIME");
    EXPECT_EQ(apply(kMsSql, kMySql, column("X"), given).targetType, "DATETIME(3)");
    EXPECT_EQ(apply(kPostgres, dbms(YVDB_DB_SingleStoreDB), column("X"), given).targetType, "DATETIME");
    // The fraction is dropped because of the target DBMS: the same source and rule keep
    // DATETIME(3) when the target is Oracle.
    EXPECT_EQ(apply(kPostgres, kOracle, column("X"), given).targetType, "DATETIME(3)");
}

TEST_F(MappingRules, ValuesAreEscaped)
{
    // Matching works on the raw text, so the rule is written unescaped; escaping shows only in the
    // reported texts.
    EXPECT_EQ(apply(kSource, kTarget, column("A<B", 10), rule("A<B")),
              (Texts{"A&lt;B", "VARCHAR", "A&lt;B", "TVARCHAR(10)"}));
}

TEST_F(MappingRules, JoinedTextUpperCasesAndStripsArrays)
{
    // The capture has to exist before the conversion runs, or the trace checked below would not be
    // recorded.
    ScopedTraceCapture capture;
    const Yve::U8CString joined =
        GetDBMSToDBMSConvertingEx(kSource, kTarget, column("vc(20)[10]", 20), rule("VC(20)[]"), false);
    // The column's vc(20)[10] is turned into VC(20)[] before it meets the rule; without both steps
    // the case-sensitive comparison would fail.
    EXPECT_STREQ(joined.c_str(),
                 "VC(20)[]__YV_DELIM_DOT__VARCHAR__YV_DELIM_DOT__VC(20)[]__YV_DELIM_DOT__TVARCHAR(255)");
    // This must be an ASSERT, which ends the test: calling back() on an empty list is undefined.
    ASSERT_FALSE(capture.traces().empty());
    EXPECT_EQ(capture.traces().back(), "\nTranslator> Datatype mapping: " + joined.bytes() + "\n");

    // A mismatch still writes all three delimiters, so splitting the text yields four fields, the
    // last two empty.
    EXPECT_STREQ(GetDBMSToDBMSConvertingEx(kSource, kTarget, column("integer[10]"), rule("x"), false).c_str(),
                 "INTEGER[]__YV_DELIM_DOT__UNKNOWN__YV_DELIM_DOT____YV_DELIM_DOT__");
}

struct DataTypeElement
{
    std::string name, type, source, target, content;
};

// Malformed XML, another root element or a missing attribute makes Boost throw, which GoogleTest
// reports as a failure. The parser also undoes the escaping, so the returned fields hold plain
// text.
DataTypeElement parsedElement(const std::string& xml)
{
    namespace pt = boost::property_tree;
    pt::ptree tree;
    std::istringstream stream(xml);
    pt::read_xml(stream, tree);
    const pt::ptree& element = tree.get_child("DataType");
    // The property tree keeps all attributes under one xmlattr child, hence a size of 1. ASSERT
    // macros cannot be used here, because they need a function that returns void.
    EXPECT_EQ(element.size(), 1u); // the attributes only, no child elements
    return DataTypeElement{element.get<std::string>("<xmlattr>.name"), element.get<std::string>("<xmlattr>.type"),
                           element.get<std::string>("<xmlattr>.source"), element.get<std::string>("<xmlattr>.target"),
                           element.data()};
}

TEST_F(MappingRules, DataTypeElement)
{
    ScopedTraceCapture capture;
    const Yve::U8CString xml =
        GetDBMSToDBMSConverting(kSource, kTarget, column("A<B", 10, 0, 0, "VARCHAR"), rule("A<B"), false);
    // The literal comparison fixes attribute order and escaping, which the parsed check below
    // cannot see. The target text appears twice, as an attribute and as the content.
    EXPECT_STREQ(xml.c_str(), "<DataType name=\"A&lt;B\" type=\"VARCHAR\" source=\"A&lt;B\" "
                              "target=\"TVARCHAR(10)\">TVARCHAR(10)</DataType>");
    ASSERT_FALSE(capture.traces().empty());
    EXPECT_EQ(capture.traces().back(), xml.bytes() + "\n");
    const DataTypeElement element = parsedElement(xml.bytes());
    // Getting the plain text back after one parse shows that the value was escaped exactly once.
    EXPECT_EQ(element.name, "A<B");
    EXPECT_EQ(element.type, "VARCHAR");
    EXPECT_EQ(element.source, "A<B");
    EXPECT_EQ(element.target, "TVARCHAR(10)");
    EXPECT_EQ(element.content, "TVARCHAR(10)");

    // Texts go in unchanged: no upper-casing, no array stripping.
    const DataTypeElement unchanged = parsedElement(
        GetDBMSToDBMSConverting(kSource, kTarget, column("integer[10]"), rule("INTEGER[]"), false).bytes());
    // Left as written, integer[10] does not equal the rule's INTEGER[], so this is a mismatch,
    // where the joined form would have turned the column's type into the rule's text.
    EXPECT_EQ(unchanged.name, "integer[10]");
    EXPECT_EQ(unchanged.type, "UNKNOWN");
    // The attribute must be present though empty, since reading a missing one would throw.
    EXPECT_EQ(unchanged.source, "");
    EXPECT_EQ(unchanged.target, "");
    EXPECT_EQ(unchanged.content, "");
}

} // namespace
