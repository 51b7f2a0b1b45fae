// DBMS type names to generic types: name normalisation, the choice among the
// rows of one name, the row lookups with their not-found answers, and the ODBC
// code map. Fixture tables are registered under kinds that have none.

#include "capturing_trace_log.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Follows a type name from raw text to a generic id. The name is first normalised, with the
// contents of its parentheses moved into a separate parameter string; the normalised name then
// selects rows of the source's table, and length and scale choose among them. If the table gives
// no id, the ODBC lookup goes on to the two money names and then to the code map. The fixture rows
// are ordered on purpose, since several tests depend on which row of a name comes first or last.
constexpr int64_t kFixtureKind = 115;
// Kept apart from the main fixture kind so that the trace test can register a table of its own.
constexpr int64_t kFixtureTraceKind = 116;
// Nothing is registered for this kind here, so lookups on it show the fallbacks on their own.
constexpr int64_t kKindWithoutTables = 117;

// {id, name, size, purpose, leading precision, valid, min scale, max scale,
//  scale valid, fixed, create params, alias}
constexpr SDataTypeParams kFixtureRows[] = {
    {10, "A", 10, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {20, "B", 100, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {30, "A", 100, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {40, "A", 1000, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {50, "SINGLE", 5, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {60, "NUM()", 10, 1, 0, false, 0, 2, true, false, "PRECISION,SCALE", false}, // 5
    {61, "NUM()", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 6
    {70, "ODD", 1000, 2, 0, false, 0, 0, false, false, "", false}, // 7
    {71, "ODD", 10, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {-1, "NOGEN", 10, 0, 3, true, 0, 0, false, true, "LENGTH", true}, // 9
    {80, "INTERVAL DAY() TO SECOND()", 9, 1, 2, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 10
};

class DBMSToYVDBDataTypeTest : public ::testing::Test
{
protected:
    // Registers the rows behind a static local, so that setting the suite up again does not
    // register them twice.
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            RegisterDataTypeParamsTable(kFixtureKind, -1, kFixtureRows);
            return true;
        }();
        (void)registered;
    }

    // Asks for version 1.0 although the table was registered without a version, so each fixture
    // test also relies on that fallback.
    static DB_VERSION_INFO fixture() { return YVDBMakeVersionInfo(kFixtureKind, -1, 1, 0); }
    // The index is the number noted beside each fixture row. Tests compare addresses, so this has
    // to return the registry's own row and not the constant it was registered from.
    static const SDataTypeParams& row(std::size_t index) { return GetDBMSDataTypeParamsList(fixture())[index]; }
};

// One input with both outputs of normalisation: the name with emptied parentheses and the text
// taken out of them.
struct NormalizeCase
{
    const char* text;
    int64_t dbType;
    // In these cases -1 and 1 give upper case, and 3 keeps the letters as written.
    int64_t caseCode;
    const char* name;
    // Each group ends with a semicolon, so "a(1) b(2)" gives "1;2;" and an empty pair gives ";". A
    // comma inside a group is kept, as in "10,2;".
    const char* params;
};

// Kind 2 loses a pair of parentheses just at the end of the name: "A(1) B" keeps its pair, but
// "a(1) b(2)" loses the second. An unclosed "decimal(10" stays whole in the name yet still adds
// one ";", while a stray ")" adds nothing.
const NormalizeCase kNormalizeCases[] = {
    {"numeric(10,2)", 1, -1, "NUMERIC()", "10,2;"},
    {"timestamp(6) with time zone", 1, -1, "TIMESTAMP() WITH TIME ZONE", "6;"},
    {"INTERVAL DAY(2) TO SECOND(6)", 1, -1, "INTERVAL DAY() TO SECOND()", "2;6;"},
    {"varchar(max)", 2, -1, "VARCHAR", "MAX;"},
    {"DECIMAL(10,2)", 2, -1, "DECIMAL", "10,2;"},
    {"A(1) B", 2, -1, "A() B", "1;"},
    {"a(1) b(2)", 2, -1, "A() B", "1;2;"},
    {"nvarchar()", 2, -1, "NVARCHAR", ";"},
    // Only SQL Server itself drops a trailing group, not its cloud kind.
    {"varchar(max)", 3, -1, "VARCHAR()", "MAX;"},
    {"CHAR()", 1, -1, "CHAR()", ";"},
    {"decimal(10", 1, -1, "DECIMAL(10", ";"},
    {"decimal(10", 2, -1, "DECIMAL(10", ";"},
    {"int)", 1, -1, "INT)", ""},
    {"a(1)(2)", 1, -1, "A()()", "1;2;"},
    {"Numeric(5)", 1, 3, "Numeric()", "5;"},
    {"Numeric(5)", 1, 1, "NUMERIC()", "5;"},
    {"", 1, -1, "", ""},
    {nullptr, 1, -1, "", ""},
    // Positions count code points: the group after multi-byte letters.
    {"\xC3\xA9t\xC3\xA9(3) x(\xC3\xA9)", 1, -1, "\xC3\x89T\xC3\x89() X()", "3;\xC3\x89;"},
};

TEST(NormalizeTypeName, TableOfCases)
{
    for (const NormalizeCase& c : kNormalizeCases) {
        // The null case needs a substitute here, because a std::string can't be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " on kind " + std::to_string(c.dbType) + ", case code " +
                     std::to_string(c.caseCode));
        // Starts with text in it to show that the call replaces the old contents, even for empty
        // and null input.
        Yve::U8CString params("left over");
        const Yve::U8CString name = NormalizeTypeName(c.text, params, YVDBMakeVersionInfo(c.dbType, -1), c.caseCode);
        EXPECT_STREQ(name.c_str(), c.name);
        EXPECT_STREQ(params.c_str(), c.params);
        // The shorter overload takes no case code, so it is compared just where the default of -1
        // was used.
        if (c.caseCode == -1) {
            EXPECT_STREQ(NormalizeTypeName(c.text, YVDBMakeVersionInfo(c.dbType, -1)).c_str(), c.name);
        }
    }
}

// For "a" with length 50, row 0 holds at most 10 and is passed over, and row 2 holds 100 and is
// chosen, giving 30. With 5000 no row fits and the last A row answers 40. A size is inclusive, so
// length 10 still gets row 0.
TEST_F(DBMSToYVDBDataTypeTest, FirstFittingRowOfTheNameElseItsLastRow)
{
    struct Case
    {
        const char* text;
        uint64_t length;
        // Counts where the row declares a scale range: 3 is outside 0 to 2 and moves "NUM(5,3)"
        // from 60 to 61. A scale of -100 fits neither NUM() row, and the last one answers.
        int64_t scale;
        // The value -1 results when the normalised name matches no row. "num" lacks the
        // parentheses of NUM(), and "a(5)" becomes A(), which is not the name A.
        int64_t expected;
    } const cases[] = {
        {"a", 5, 0, 10},
        {"a", 10, 0, 10},
        // Row B fits 50 as well but lies between the A rows: it is not looked at.
        {"a", 50, 0, 30},
        {"A", 5000, 0, 40},
        {"a", UINT64_MAX, 0, 40},
        {"single", 1000000000, -7, 50},
        {"num(5,1)", 5, 1, 60},
        {"NUM(5,3)", 5, 3, 61},
        {"num()", 5, -100, 61},
        {"num", 5, 0, -1},
        {"num(20)", 20, 0, 61},
        // A row whose size is neither a length nor a precision is only ever the last row.
        {"odd", 5, 0, 71},
        {"interval day(2) to second(6)", 9, 6, 80},
        {"nosuch", 5, 0, -1},
        {"a(5)", 5, 0, -1},
        {nullptr, 5, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " length " + std::to_string(c.length) + " scale " +
                     std::to_string(c.scale));
        EXPECT_EQ(DBMSToYVDBDataType(fixture(), c.text, c.length, 0, c.scale), c.expected);
        // The precision takes no part.
        EXPECT_EQ(DBMSToYVDBDataType(fixture(), c.text, c.length, 99, c.scale), c.expected);
    }
}

// Without a length there is nothing to fit, so the last row of the name answers: 40 for "a", not
// the 10 of its first row. The -1 for "nogen" is that row's own id, so this call can't tell it
// from an absent name.
TEST_F(DBMSToYVDBDataTypeTest, NameOnlyFormAnswersTheLastRow)
{
    EXPECT_EQ(DBMSToYVDBDataType(fixture(), "a"), 40);
    EXPECT_EQ(DBMSToYVDBDataType(fixture(), "num(1,1)"), 61);
    EXPECT_EQ(DBMSToYVDBDataType(fixture(), "nogen"), -1);
    EXPECT_EQ(DBMSToYVDBDataType(fixture(), "nosuch"), -1);
}

TEST_F(DBMSToYVDBDataTypeTest, RangeAppendsTheRowsOfTheNameOnly)
{
    YVDB::CArray<const SDataTypeParams*> rows;
    // An unrelated row placed first shows that the call appends to the list and does not clear it.
    rows.push_back(&row(4));
    DBMSToYVDBDataTypeRange(fixture(), "a(10)", rows); // "A()": no such name
    ASSERT_EQ(rows.size(), 1u);
    DBMSToYVDBDataTypeRange(fixture(), "a", rows);
    // Stops the test if the count is wrong, before the elements are indexed. One existing row plus
    // three A rows makes 4; the B row between them is left out.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], &row(4));
    EXPECT_EQ(rows[1], &row(0));
    EXPECT_EQ(rows[2], &row(2));
    EXPECT_EQ(rows[3], &row(3));
}

// Addresses are compared because ids can't settle the matter: a real row may also carry -1, so the
// not-found answer is recognised by being one particular object.
TEST_F(DBMSToYVDBDataTypeTest, RowForAnIdElseTheLastRowElseTheNotFoundRow)
{
    EXPECT_EQ(&GetDBMSDataTypeParams(fixture(), "a", 30), &row(2));
    EXPECT_EQ(&GetDBMSDataTypeParams(fixture(), "a", 20), &row(3)); // B's id, but B is not an A row
    EXPECT_EQ(&GetDBMSDataTypeParams(fixture(), "num(1)", 60), &row(5));

    const SDataTypeParams& notFound = GetDBMSDataTypeParams(fixture(), "nosuch", 10);
    EXPECT_EQ(notFound.dataType, -1);
    EXPECT_STREQ(notFound.typeName, "%inVlD%");
    EXPECT_EQ(&GetDBMSDataTypeParams(YVDBMakeVersionInfo(kKindWithoutTables, -1), "a", 10), &notFound);
    // A negative kind gets the same shared object as a kind without tables.
    EXPECT_EQ(&GetDBMSDataTypeParams(YVDBMakeVersionInfo(-3, -1), "a", 10), &notFound);
}

// An unknown id and an unknown name behave differently. "a" with id 99 still reads the last A row,
// hence an empty parameter list and purpose 0, whereas "nosuch" reads the not-found row.
TEST_F(DBMSToYVDBDataTypeTest, GettersAnswerTheRowsFieldsOrTheNotFoundValues)
{
    struct Case
    {
        const char* text;
        int64_t id;
        const char* createParams;
        // The not-found value is -1, which keeps it distinct from the 0 that ordinary rows hold.
        int64_t purpose;
        bool scaleValid;
        bool leadingPrecisionValid;
        bool precScaleFixed;
    } const cases[] = {
        {"a", 10, "LENGTH", 0, false, false, false},
        {"a", 99, "", 0, false, false, false},
        {"num(38)", 61, "PRECISION,SCALE", 1, true, false, false},
        {"interval day() to second()", 80, "LEADING PRECISION;SCALE", 1, true, true, false},
        // A real row whose generic id is -1 is not the not-found row.
        {"nogen", 5, "LENGTH", 0, false, true, true},
        {"nosuch", 10, "", -1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " id " + std::to_string(c.id));
        EXPECT_STREQ(GetDBMSDataTypeCreateParams(fixture(), c.text, c.id), c.createParams);
        EXPECT_EQ(GetDBMSDataTypeColumnSizePurpose(fixture(), c.text, c.id), c.purpose);
        EXPECT_EQ(IsDBMSDataTypeScaleValid(fixture(), c.text, c.id), c.scaleValid);
        EXPECT_EQ(IsDBMSDataTypeLeadingPrecisionValid(fixture(), c.text, c.id), c.leadingPrecisionValid);
        EXPECT_EQ(IsDBMSDataTypePrecScaleFixed(fixture(), c.text, c.id), c.precScaleFixed);
    }
}

TEST(DBMSToYVDBDataType, KindsWithoutTablesKnowNoName)
{
    // Includes negative kinds down to INT64_MIN, which must be answered like any other kind
    // without a table.
    const int64_t kinds[] = {kKindWithoutTables, 60, -1, 131, INT64_MIN};
    for (int64_t kind : kinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const DB_VERSION_INFO version = YVDBMakeVersionInfo(kind, 4, 1, 0);
        EXPECT_EQ(DBMSToYVDBDataType(version, "VARCHAR", 10, 0, 0), -1);
        EXPECT_EQ(DBMSToYVDBDataType(version, "VARCHAR"), -1);
        YVDB::CArray<const SDataTypeParams*> rows;
        DBMSToYVDBDataTypeRange(version, "VARCHAR", rows);
        EXPECT_TRUE(rows.empty());
    }
}

// Sizes above 2^31 and negative scales print as 64-bit values.
TEST(DBMSToYVDBDataType, TracesEachRowItLooksAtAndTheChosenOneAgain)
{
    // The sizes are 2^32-1 and 2^64-1, so a trace that cut them to 32 bits or printed them as
    // signed would not match.
    const SDataTypeParams rows[] = {
        {130, "BIG", 4294967295ULL, 0, 0, false, -84, 127, true, false, "", false},
        {131, "BIG", 18446744073709551615ULL, 0, 0, false, 0, 0, false, false, "", false},
    };
    RegisterDataTypeParamsTable(kFixtureTraceKind, -1, rows);
    const DB_VERSION_INFO version = YVDBMakeVersionInfo(kFixtureTraceKind, -1);
    // Begins after the registration, so that the expected list covers the two lookups.
    ScopedTraceCapture capture;
    // 5000000000 exceeds the 4294967295 of row 130, so the search falls through to row 131.
    EXPECT_EQ(DBMSToYVDBDataType(version, "big", 5000000000ULL, 0, 0), 131);
    EXPECT_EQ(DBMSToYVDBDataType(version, "big", 10, 0, -5), 130);
    // Two lines belong to each lookup. The first shows 130 being passed over and then 131, the
    // last row, once as the answer. The second shows 130 being looked at and then again as the
    // chosen row.
    const std::vector<std::string> expected = {
        "SourceDataType: 130, BIG, 4294967295, -84, 127",
        "SourceDataType: 131, BIG, 18446744073709551615, 0, 0",
        "SourceDataType: 130, BIG, 4294967295, -84, 127",
        "SourceDataType: 130, BIG, 4294967295, -84, 127",
    };
    EXPECT_EQ(capture.traces(), expected);
}

// Several codes may share an id, such as 9 and 91 for 48 or 11 and 93 for 53. A code of -1 is a
// real one that maps to 4, unlike a result of -1, which means that there is no mapping.
TEST(ODBCToYVDBDataType, CodesOfTypeNamesTheTableDoesNotKnow)
{
    struct Case
    {
        int64_t code;
        int64_t expected;
    } const cases[] = {
        {1, 0},
        {12, 1},
        {-1, 4},
        {-8, 8},
        {-9, 9},
        {-10, 10},
        {3, 25},
        {2, 26},
        {5, 34},
        {4, 35},
        {7, 42},
        {6, 43},
        {8, 46},
        {-7, 27},
        {-6, 33},
        {-5, 37},
        {-2, 16},
        {-3, 17},
        {-4, 20},
        {9, 48},
        {91, 48},
        {10, 49},
        {92, 49},
        {11, 53},
        {93, 53},
        {101, 61},
        {107, 62},
        {102, 63},
        {103, 64},
        {108, 65},
        {109, 66},
        {110, 67},
        {104, 69},
        {111, 70},
        {112, 71},
        {105, 72},
        {113, 73},
        {106, 74},
        {-11, 103},
        // Codes outside the map.
        {0, -1},
        {-12, -1},
        {-155, -1},
        {100, -1},
        {114, -1},
        {INT64_MAX, -1},
        {INT64_MIN, -1},
    };
    // With neither a table nor a money name to match, the code alone decides.
    const DB_VERSION_INFO version = YVDBMakeVersionInfo(kKindWithoutTables, -1);
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        EXPECT_EQ(ODBCToYVDBDataType(version, c.code, "no such type", 10, 0, 0), c.expected);
    }
    // Every pair of the constant table is in the map built from it.
    ODBCToYVDBDataTypeMap map;
    // The size check also rules out duplicate codes in the constant table, since a repeated key
    // would leave the map smaller than the count.
    InitODBCToYVDBDataTypeMap(map);
    EXPECT_EQ(map.size(), kODBCToYVDBDataTypeCount);
    // A lower bound, because an unordered container may create more buckets than were requested.
    EXPECT_GE(map.bucket_count(), 156u);
}

// Code 3 on its own gives 25, so an answer of 58 or 59 alongside it has to come from the name.
// Case is ignored in that match.
TEST(ODBCToYVDBDataType, MoneyNamesWinOverTheCodeAndTheTableWinsOverBoth)
{
    const DB_VERSION_INFO noTables = YVDBMakeVersionInfo(kKindWithoutTables, -1);
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 0, "smallmoney", 10, 0, 0), 58);
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 3, "SmallMoney", 10, 0, 0), 58);
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 3, "MONEY", 10, 0, 0), 59);
    // The whole text is compared, not its normalised form.
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 3, "money(19,4)", 10, 0, 0), 25);
    // Even a leading space defeats the comparison, and code 0 has no mapping to fall back on.
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 0, " money", 10, 0, 0), -1);
    // Null text matches no name and leaves the decision to code 93.
    EXPECT_EQ(ODBCToYVDBDataType(noTables, 93, nullptr, 10, 0, 0), 53);
}

// Code 12 alone would give 1, so 30 shows that the table was used, with length 50 choosing among
// the A rows as in a plain lookup.
TEST_F(DBMSToYVDBDataTypeTest, OdbcCodeOnlyWhenTheTableDoesNotKnowTheName)
{
    EXPECT_EQ(ODBCToYVDBDataType(fixture(), 12, "a", 50, 0, 0), 30);
    EXPECT_EQ(ODBCToYVDBDataType(fixture(), 12, "nosuch", 50, 0, 0), 1);
    // A known name whose row has no generic id falls through to the code.
    EXPECT_EQ(ODBCToYVDBDataType(fixture(), 12, "nogen", 5, 0, 0), 1);
}

} // namespace
