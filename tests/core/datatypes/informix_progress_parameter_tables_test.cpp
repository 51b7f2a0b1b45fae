// The parameter tables of Informix, Progress and the 4GL tools, as the
// registry holds them after start-up: their sizes, the rows the name maps give,
// the names they lack, the values that look wrong but are what the lookups must
// answer, and the keys that hold copies of one list.

#include "parameter_table_expectations.h"

#include <gtest/gtest.h>

namespace {

using namespace ParameterTableExpectations;

// The kind ids form the first half of a registry key; the second half is the subtype, written -1
// for a kind's own table. Both halves and the generic type ids are plain integers, so the compiler
// does not notice when two of them change places in a row of the tables below.
constexpr int64_t kProgress = 71;
constexpr int64_t kInformix = 7;
constexpr int64_t kInformix4gl = 70;
constexpr int64_t kSea4gl = 118;
constexpr int64_t kGuptaSal = 74;
constexpr int64_t kProgress4gl = 72;
constexpr int64_t kOpenEdgeAbl = 73;
constexpr int64_t k4d = 105;
constexpr int64_t kAccell = 125;
constexpr int64_t kAccellForm = 126;

// Near misses of stored names. The tables hold "INTERVAL DAY() TO SECOND", so the form without
// "()" and the form with a second "()" must both be missing, and "decimal" shows that the stored
// names are matched with their letter case. This list has to stay above kTables: objects at
// namespace scope are built in the order of their definitions, and the initializer of kTables
// reads it.
const std::vector<const char*> kAbsentFromSeaAndAccell = {"INTERVAL DAY TO SECOND",
                                                          "INTERVAL DAY() TO SECOND()",
                                                          "TIMESTAMP",
                                                          "BIGINT",
                                                          "BIGSERIAL",
                                                          "LONG VARCHAR",
                                                          "decimal"};

// Builds the expectation for a kind whose list is the one Sea4gl and GuptaSal have in common. Just
// the label and the kind vary, so a change to a row number here applies to both tables at once.
TableExpectation SeaLike(const char* label, int64_t dbType)
{
    // There are 75 rows but 73 names, because DEC stands at rows 11 and 12 and DECIMAL at rows 13
    // and 14. Each triple gives a name with its first and its last row, and equal numbers mean the
    // name has a single row. Rows count from 0, so the last name sits at row 74.
    return {label,
            dbType,
            -1,
            75,
            73,
            "CHAR",
            "INTERVAL FRACTION() TO FRACTION()",
            {11, 12, 19},
            {27},
            {{"DEC", 11, 12},
             {"DECIMAL", 13, 14},
             {"INTEGER", 19, 19},
             {"MONEY", 27, 27},
             {"INTERVAL DAY() TO SECOND", 63, 63},
             {"DATETIME YEAR TO FRACTION()", 35, 35},
             {"DATETIME FRACTION TO FRACTION()", 56, 56},
             {"INTERVAL FRACTION() TO FRACTION()", 74, 74}},
            kAbsentFromSeaAndAccell};
}

// Builds the expectation for the three kinds that have the OpenEdge list in common. As with
// SeaLike, the label and the kind are the only things that vary.
TableExpectation OpenEdgeLike(const char* label, int64_t dbType)
{
    // Rows and names are both 25, so no name occurs twice and each triple repeats its row number.
    // LONGCHAR1 is a stored name while LONGCHAR is not, which is why the second stands among the
    // absent names.
    return {label,
            dbType,
            -1,
            25,
            25,
            "CHAR",
            "LOGICAL",
            {1, 3, 9},
            {12, 13, 14, 15, 16},
            {{"BIT", 11, 11},
             {"LONGCHAR1", 4, 4},
             {"DEC", 9, 9},
             {"INT", 15, 15},
             {"DATETIME", 23, 23},
             {"LOGICAL", 24, 24}},
            {"LONGCHAR", "BIGINT", "BOOLEAN", "DOUBLE PRECISION", "CLOB", "logical"}};
}

// The Informix variants differ by a few rows, and the numbers show where. Informix gives DECIMAL a
// single row, so 76 rows make 75 names. Informix4gl has a bare DATETIME at row 32, which moves the
// later rows down by one against SeaLike: "DATETIME YEAR TO FRACTION()" goes from 35 to 36. Its
// array and record rows then follow at 76 and 77, so 75 + 1 + 2 gives 78 rows. A row inserted into
// a list shifts every later number of its expectation.
const TableExpectation kTables[] = {
    {"Progress",
     kProgress,
     -1,
     24,
     24,
     "CHAR",
     "TIMESTAMP_TIMEZONE",
     {3, 8},
     {12, 13, 14, 15, 16},
     {{"CHAR", 0, 0}, {"DEC", 8, 8}, {"LOGICAL", 11, 11}, {"TIMESTAMP_TIMEZONE", 23, 23}},
     {"TIMESTAMP WITH TIME ZONE", "BOOLEAN", "CLOB", "BLOB", "LONG VARCHAR", "NCHAR", "DATETIME"}},
    {"Informix",
     kInformix,
     -1,
     76,
     75,
     "CHAR",
     "JSON",
     {11, 12, 18},
     {},
     {{"DEC", 11, 12},
      {"DECIMAL", 13, 13},
      {"SERIAL", 19, 19},
      {"INTERVAL DAY() TO SECOND", 63, 63},
      {"DATETIME YEAR TO FRACTION()", 35, 35},
      {"DATETIME FRACTION TO FRACTION()", 56, 56},
      {"INTERVAL FRACTION() TO FRACTION()", 74, 74},
      {"JSON", 75, 75}},
     {"INTERVAL DAY TO SECOND", "INTERVAL YEAR TO MONTH", "INTERVAL DAY() TO SECOND()", "NUMBER", "TIMESTAMP",
      "BIGSERIAL", "char"}},
    {"Informix4gl",
     kInformix4gl,
     -1,
     78,
     76,
     "CHAR",
     "RECORD ID SMALLINT END RECORD",
     {11, 12, 19},
     {27},
     {{"DEC", 11, 12},
      {"DECIMAL", 13, 14},
      {"DATETIME", 32, 32},
      {"DATETIME YEAR TO FRACTION()", 36, 36},
      {"DATETIME HOUR TO HOUR", 48, 48},
      {"INTERVAL DAY() TO SECOND", 64, 64},
      {"INTERVAL FRACTION() TO FRACTION()", 75, 75},
      {"ARRAY[] OF SMALLINT", 76, 76},
      {"RECORD ID SMALLINT END RECORD", 77, 77}},
     {"INTERVAL DAY TO SECOND", "INTERVAL DAY() TO SECOND()", "DATETIME YEAR TO FRACTION", "TIMESTAMP", "TIME",
      "BIGINT", "BIGSERIAL", "INTERVAL"}},
    SeaLike("Sea4gl", kSea4gl),
    SeaLike("GuptaSal", kGuptaSal),
    OpenEdgeLike("Progress4gl", kProgress4gl),
    OpenEdgeLike("OpenEdgeAbl", kOpenEdgeAbl),
    OpenEdgeLike("FourD", k4d),
    {"Accell",
     kAccell,
     -1,
     75,
     73,
     "CHAR",
     "INTERVAL FRACTION() TO FRACTION()",
     {11, 12, 19},
     {27},
     {{"DEC", 11, 12},
      {"DECIMAL", 13, 14},
      {"INT", 18, 18},
      {"INTEGER", 19, 19},
      {"INTERVAL FRACTION() TO FRACTION()", 74, 74}},
     kAbsentFromSeaAndAccell},
    {"AccellForm",
     kAccellForm,
     -1,
     75,
     73,
     "CHAR",
     "INTERVAL FRACTION() TO FRACTION()",
     {11, 12, 19},
     {27},
     {{"DEC", 11, 12}, {"DECIMAL", 13, 14}},
     kAbsentFromSeaAndAccell},
};

// The fixture holds no state; it exists to hand one TableExpectation to each run of the test
// below.
class InformixProgressTable : public testing::TestWithParam<TableExpectation>
{
};

TEST_P(InformixProgressTable, HoldsItsRowsAndNames)
{
    // The parameter carries the key as well as the expected rows, so a new table needs an entry in
    // kTables and no new test.
    ExpectTable(GetParam());
}

// Makes one test per entry of kTables. GoogleTest accepts a name suffix only if it is unique and
// consists of letters, digits and underscores, so the labels must keep to that, as "FourD" does.
INSTANTIATE_TEST_SUITE_P(Tables, InformixProgressTable, testing::ValuesIn(kTables), LabelOf);

TEST(InformixProgressTables, KeysSharingOneListEachHoldTheirOwnCopy)
{
    // Equal content is what lets the cases below test one kind of a group and count for the
    // others: the MONEY row of this pair is pinned through GuptaSal alone, its FLOAT row through
    // Sea4gl alone. If a kind gets a list that differs, it has to leave its group here and needs
    // cases of its own.
    ExpectOwnEqualCopies({{kSea4gl, -1}, {kGuptaSal, -1}});
    ExpectOwnEqualCopies({{kProgress4gl, -1}, {kOpenEdgeAbl, -1}, {k4d, -1}});
    ExpectOwnEqualCopies({{kAccell, -1}, {kAccellForm, -1}});
}

// Values the lookups answer although the name suggests another: generic ids
// that are not the catalogue entry of the same name, sizes and scales that sit
// beside a rounder figure.
const PinnedRow kPinnedRows[] = {
    {"Informix JSON keeps 2^32-1", kInformix, "JSON", true, 127, 4294967295ULL, 0, 0, ""},
    {"Informix first DEC is a DOUBLE", kInformix, "DEC", false, 46, 32, 0, 0, ""},
    {"Informix last DEC is the DECIMAL", kInformix, "DEC", true, 25, 32, 0, 32, "PRECISION,SCALE"},
    {"Informix SERIAL has an id of its own", kInformix, "SERIAL", true, 129, 2147483647, 0, 0, "LENGTH"},
    {"Informix LVARCHAR 32739", kInformix, "LVARCHAR", true, 3, 32739, 0, 0, "LENGTH"},
    {"Informix MONEY is the first MONEY", kInformix, "MONEY", true, 59, 32, 0, 32, "PRECISION,SCALE"},
    {"Informix INTERVAL YEAR TO MONTH 9", kInformix, "INTERVAL YEAR() TO MONTH", true, 62, 9, 0, 0,
     "LEADING PRECISION"},
    {"Informix day-to-fraction is day-to-second", kInformix, "INTERVAL DAY() TO FRACTION()", true, 67, 24, 1, 5,
     "LEADING PRECISION;SCALE"},
    {"Informix fraction interval", kInformix, "INTERVAL FRACTION() TO FRACTION()", true, 74, 6, 1, 5, "SCALE"},
    {"Informix fraction datetime", kInformix, "DATETIME FRACTION TO FRACTION()", true, 53, 5, 1, 5, "SCALE"},
    {"4GL first DECIMAL is the second DOUBLE", kInformix4gl, "DECIMAL", false, 47, 32, 0, 0, ""},
    {"4GL MONEY is the second MONEY", kInformix4gl, "MONEY", true, 60, 32, 0, 32, ""},
    {"4GL hour-to-hour keeps its own id", kInformix4gl, "DATETIME HOUR TO HOUR", true, 82, 2, 0, 0, ""},
    {"4GL bare DATETIME is 20 wide", kInformix4gl, "DATETIME", true, 53, 20, 0, 0, ""},
    {"4GL array", kInformix4gl, "ARRAY[] OF SMALLINT", true, 115, 10485760, 0, 0, ""},
    {"4GL record", kInformix4gl, "RECORD ID SMALLINT END RECORD", true, 141, 0, 0, 0, ""},
    {"SEA first DECIMAL is the first DOUBLE", kSea4gl, "DECIMAL", false, 46, 32, 0, 0, ""},
    {"SEA MONEY is the first MONEY", kGuptaSal, "MONEY", true, 59, 32, 0, 32, ""},
    {"SEA FLOAT is a DOUBLE", kSea4gl, "FLOAT", true, 46, 14, 0, 0, ""},
    {"SEA hour-to-fraction is a TIMESTAMP", kSea4gl, "DATETIME HOUR TO FRACTION()", true, 53, 14, 1, 5, "SCALE"},
    {"Accell first DECIMAL is the second DOUBLE", kAccell, "DECIMAL", false, 47, 32, 0, 0, ""},
    {"Accell MONEY is the second MONEY", kAccellForm, "MONEY", true, 60, 32, 0, 32, ""},
    {"Accell hour-to-hour is a TIME", kAccell, "DATETIME HOUR TO HOUR", true, 49, 2, 0, 0, ""},
    {"Accell LVARCHAR", kAccell, "LVARCHAR", true, 1, 2048, 0, 0, ""},
    {"Progress LVARBINARY 2000000000", kProgress, "LVARBINARY", true, 20, 2000000000, 0, 0, "LENGTH"},
    {"Progress TIMESTAMP scale 3..3", kProgress, "TIMESTAMP", true, 53, 26, 3, 3, ""},
    {"Progress TIMESTAMP_TIMEZONE", kProgress, "TIMESTAMP_TIMEZONE", true, 54, 26, 0, 3, ""},
    {"Progress LOGICAL is a BIT", kProgress, "LOGICAL", true, 27, 1, 0, 0, ""},
    {"Progress TIME is 9", kProgress, "TIME", true, 49, 9, 0, 0, ""},
    {"OpenEdge LONGCHAR1", kOpenEdgeAbl, "LONGCHAR1", true, 1, 2000000000, 0, 0, "LENGTH"},
    {"OpenEdge DATETIME scale 6..6", kOpenEdgeAbl, "DATETIME", true, 53, 26, 6, 6, ""},
    {"4D TIMESTAMP scale 3..3", k4d, "TIMESTAMP", true, 53, 26, 3, 3, ""},
    {"Progress 4GL INT64 is 20", kProgress4gl, "INT64", true, 37, 20, 0, 0, ""},
};

// The flag in a pinned row chooses the name map: false reads the first row of the name, true the
// last. For DEC of Informix, false gives generic id 46 with size 32 and no scale, and true gives
// id 25 with a scale from 0 to 32. For a name with one row the two maps agree, and the cases then
// use true.
TEST(InformixProgressTables, RowsKeepTheirOddValues)
{
    ExpectPinnedRows(kPinnedRows);
}

// The INTERVAL rows with a leading field carry leading precision 9; the
// fraction-only interval is the one without, in every table that has them.
TEST(InformixProgressTables, OnlyTheFractionIntervalLacksALeadingPrecision)
{
    // These are the six kinds of the Informix family; the count at the end of the loop body
    // expects the same number of interval rows from each of them.
    for (int64_t dbType : {kInformix, kInformix4gl, kSea4gl, kGuptaSal, kAccell, kAccellForm}) {
        SCOPED_TRACE(dbType);
        // Starts again at zero for each kind, so a surplus in one table cannot hide a shortage in
        // another.
        int withLeading = 0;
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(dbType, -1)) {
            // Copied into a string because typeName is a character pointer, and comparing two such
            // pointers with == would compare addresses instead of text.
            const std::string name = row.typeName;
            // With start position 0, rfind can match at the beginning of the name only, which
            // makes this a prefix test. The blank at the end belongs to the prefix. Everything
            // else, the DATETIME rows included, must have no leading precision.
            if (name.rfind("INTERVAL ", 0) != 0) {
                EXPECT_FALSE(row.leadingPrecisionValid) << name;
                continue;
            }
            // This name also begins with "INTERVAL ", so it has to be taken out before the general
            // check, which would demand a leading precision of 9. Its digits count as a scale
            // instead, as its pinned row with the create parameter "SCALE" shows.
            if (name == "INTERVAL FRACTION() TO FRACTION()") {
                EXPECT_FALSE(row.leadingPrecisionValid);
                EXPECT_EQ(row.leadingPrecision, 0);
                continue;
            }
            EXPECT_TRUE(row.leadingPrecisionValid) << name;
            EXPECT_EQ(row.leadingPrecision, 9) << name;
            ++withLeading;
        }
        // Without this count the test would also pass for a table that had lost its interval rows,
        // since the loop would then find nothing to check.
        EXPECT_EQ(withLeading, 17);
    }
}

// A subtype without a table of its own reads the kind's subtype -1 table.
TEST(InformixProgressTables, OtherSubtypesFallBackToTheKindsTable)
{
    // Compares addresses, not content: subtype 4 must lead to the very list that belongs to -1,
    // and a copy with equal rows would fail. The next line asks the same of the map of last rows,
    // with subtype 0.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kInformix, 4), &GetDBMSDataTypeParamsList(kInformix, -1));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(kAccellForm, 0), &GetDBMSDataTypeParamsMapLast(kAccellForm, -1));
}

// Type texts as sources write them: the lookup upper-cases them and empties
// every "(...)" before it meets the stored names.
const LookupCase kLookups[] = {
    {"the last DEC row", kInformix, -1, "dec", false, 0, 0, 25},
    {"the DOUBLE form fits scale 0", kInformix, -1, "dec", true, 32, 0, 46},
    {"a scale goes on to the DECIMAL form", kInformix, -1, "DEC", true, 10, 2, 25},
    {"parameters give another key", kInformix, -1, "decimal(10,2)", false, 0, 0, -1},
    {"interval with its leading precision", kInformix, -1, "interval day(3) to second", false, 0, 0, 67},
    {"day-to-fraction is day-to-second", kInformix, -1, "INTERVAL DAY(3) TO FRACTION(5)", false, 0, 0, 67},
    {"an interval without its \"()\"", kInformix, -1, "INTERVAL DAY TO SECOND", false, 0, 0, -1},
    {"datetime to fraction has its own id", kInformix, -1, "datetime year to fraction(3)", false, 0, 0, 87},
    {"fraction to fraction is a TIMESTAMP", kInformix, -1, "DATETIME FRACTION TO FRACTION(5)", false, 0, 0, 53},
    {"datetime fraction without \"()\"", kInformix, -1, "DATETIME YEAR TO FRACTION", false, 0, 0, -1},
    {"JSON up to 2^32-1", kInformix, -1, "json", true, 4294967295ULL, 0, 127},
    {"SERIAL", kInformix, -1, "serial", false, 0, 0, 129},
    {"4GL hour-to-hour", kInformix4gl, -1, "datetime hour to hour", false, 0, 0, 82},
    {"4GL DECIMAL without a scale", kInformix4gl, -1, "decimal", true, 32, 0, 47},
    {"4GL DECIMAL with a scale", kInformix4gl, -1, "decimal", true, 32, 3, 25},
    {"4GL bare DATETIME", kInformix4gl, -1, "DateTime", false, 0, 0, 53},
    {"4GL record", kInformix4gl, -1, "record id smallint end record", false, 0, 0, 141},
    {"SEA DECIMAL without a scale", kSea4gl, -1, "decimal", true, 32, 0, 46},
    {"Gupta SAL MONEY", kGuptaSal, -1, "money", false, 0, 0, 59},
    {"Accell MONEY", kAccell, -1, "money", false, 0, 0, 60},
    {"Accell form DECIMAL without a scale", kAccellForm, -1, "decimal", true, 32, 0, 47},
    {"Progress LOGICAL", kProgress, -1, "logical", false, 0, 0, 27},
    {"Progress time zone spelling", kProgress, -1, "timestamp_timezone", false, 0, 0, 54},
    {"Progress has no WITH TIME ZONE", kProgress, -1, "timestamp with time zone", false, 0, 0, -1},
    {"OpenEdge LONGCHAR1", kOpenEdgeAbl, -1, "longchar1", false, 0, 0, 1},
    {"OpenEdge LONGCHAR", kOpenEdgeAbl, -1, "longchar", false, 0, 0, -1},
    {"Progress 4GL INT64", kProgress4gl, -1, "int64", false, 0, 0, 37},
    {"4D through another subtype", k4d, 2, "int", false, 0, 0, 35},
};

// The flag in a case says whether a size and a scale come with the text. Without them the last row
// of the name answers, so "dec" gives 25. With them the first row that fits answers: size 32 and
// scale 0 fit the DOUBLE row, 46, while scale 2 exceeds that row's maximum of 0 and goes on to 25.
// "decimal(10,2)" becomes "DECIMAL()", which is not stored and gives -1, but "interval day(3) to
// second" becomes "INTERVAL DAY() TO SECOND", which is.
TEST(InformixProgressTables, TypeTextsFindTheirGenericTypes)
{
    ExpectLookups(kLookups);
}

// A fetch takes a name and a generic id and answers with a row number. DECIMAL of Informix4gl has
// id 47 at row 13 and id 25 at row 14; id 0 belongs to neither, so the last row, 14, answers. An
// unknown name gives kNotFound whatever the id is. The lower-case names show that the text is
// upper-cased here too.
const RowFetchCase kRowFetches[] = {
    {"the DOUBLE form of DECIMAL", kInformix4gl, "DECIMAL", 47, 13},
    {"the DECIMAL form of DECIMAL", kInformix4gl, "decimal", 25, 14},
    {"another id takes the last row", kInformix4gl, "DECIMAL", 0, 14},
    {"DEC by its DOUBLE id", kSea4gl, "dec", 46, 11},
    {"a name Informix lacks", kInformix, "NUMBER", 14, kNotFound},
    {"a name Progress lacks", kProgress, "BOOLEAN", 28, kNotFound},
};

TEST(InformixProgressTables, RowFetchesTakeTheRowOfTheGenericType)
{
    ExpectRowFetches(kRowFetches);
}

// Declarations written from the rows: the generic id picks the row of a name
// with several, and each value is capped at that row's limits.
const FormatCase kFormats[] = {
    {"DEC in its DOUBLE form", kInformix, "DEC", 10, 2, 0, 46, "DEC"},
    {"DEC in its DECIMAL form", kInformix, "DEC", 10, 2, 0, 25, "DEC(10,2)"},
    {"datetime with its fraction digits", kInformix, "DATETIME YEAR TO FRACTION()", -1, 3, 0, 87,
     "DATETIME YEAR TO FRACTION(3)"},
    {"interval with its leading precision", kInformix4gl, "INTERVAL YEAR() TO MONTH", -1, 0, 4, 62,
     "INTERVAL YEAR(4) TO MONTH"},
    {"interval to fraction, both capped", kAccell, "INTERVAL DAY() TO FRACTION()", -1, 7, 12, 67,
     "INTERVAL DAY(9) TO FRACTION(5)"},
    {"SEA VARCHAR capped at 255", kSea4gl, "VARCHAR", 300, 0, 0, 1, "VARCHAR(255)"},
    {"Progress DECIMAL capped at 32", kProgress, "DECIMAL", 40, 40, 0, 25, "DECIMAL(32,32)"},
    {"OpenEdge LONGCHAR1 of its own size", kOpenEdgeAbl, "LONGCHAR1", -1, 0, 0, 1, "LONGCHAR1(2000000000)"},
};

// The numbers in a case are size, scale, leading precision and generic id, in that order. For
// "INTERVAL DAY() TO FRACTION()" with scale 7 and leading precision 12, the row's limits turn 12
// into 9 and 7 into 5. A size of -1 takes the size of the row, hence LONGCHAR1(2000000000). DEC
// with id 46 drops both numbers, because that row has no create parameters.
TEST(InformixProgressTables, DeclarationsTakeTheirLimitsFromTheRows)
{
    ExpectFormats(kFormats);
}

} // namespace
