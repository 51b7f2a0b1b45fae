// The parameter table shared by the source kinds without a catalogue of their
// own, as the registry holds it after start-up under each of its 26 kinds; and
// the totals of all parameter tables together.

#include "capturing_trace_log.h"
#include "parameter_table_expectations.h"

#include "datatypes/DataTypeFormatting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using namespace ParameterTableExpectations;

// LabelOf names the generated test cases. GoogleTest wants such names unique and made of letters,
// digits and underscores, so a new label should keep to that form.
struct SharedKind
{
    const char* label;
    int64_t dbType;
};

// This list feeds both the parameterized suite and the check for separate copies, so a kind added
// here is covered by both. The other tests pick single kinds from it and rely on the copies being
// equal.
const SharedKind kSharedKinds[] = {
    {"Perl", 22},   {"Python", 23},      {"AutoLisp", 24},  {"FoxproReports", 25}, {"VisualFoxpro", 26},
    {"Ksh", 29},    {"PbScripts", 84},   {"OracleCtl", 85}, {"OracleUtilCl", 86},  {"ProgressDf", 87},
    {"Html", 89},   {"Asp", 80},         {"Web4d", 106},    {"Cobol", 90},         {"Pacbase", 91},
    {"IbmRpg", 92}, {"TelonCobol", 114}, {"Natural", 93},   {"Abap4", 95},         {"Jcl", 96},
    {"IbmCl", 97},  {"Wsdl", 98},        {"Xml", 99},       {"OracleForms", 107},  {"ProgressWsm", 100},
    {"Php", 33},
};

// Builds one expectation per kind, and these differ only in label and kind. The names listed with
// positions have one row each, so their first and last positions agree. Positions count from 0,
// which puts INTERVAL SECOND() at 46 in a table of 47. The lower-case names at the end are no keys
// either: a text such as "integer" is found only because the type lookup ignores case, as the
// lookup cases further down show.
std::vector<TableExpectation> SharedTables()
{
    std::vector<TableExpectation> tables;
    for (const SharedKind& kind : kSharedKinds)
        tables.push_back({kind.label,
                          kind.dbType,
                          -1,
                          47,
                          47,
                          "CHAR",
                          "INTERVAL SECOND()",
                          {1, 3, 6, 7, 9, 10, 12, 15, 21},
                          {24},
                          {{"CHARACTER", 1, 1},
                           {"INT", 20, 20},
                           {"INTEGER", 21, 21},
                           {"TIMESTAMPTZ", 26, 26},
                           {"TIMESTAMP", 27, 27},
                           {"TIME()", 30, 30},
                           {"TIME", 32, 32},
                           {"INTERVAL YEAR()", 34, 34},
                           {"INTERVAL MINUTE() TO SECOND", 45, 45},
                           {"INTERVAL SECOND()", 46, 46}},
                          // What TIMESTAMP(3), VARCHAR(10), NUMERIC(10,2) and
                          // INTERVAL DAY(2) TO SECOND(6) reduce to is no key here.
                          {"TIMESTAMP()", "VARCHAR()", "NUMERIC()", "INTERVAL DAY() TO SECOND()", "TIME WITH TIME ZONE",
                           "CLOB", "char", "integer"}});
    return tables;
}

// The fixture holds no state. It exists to carry the parameter type, so that each kind runs and
// fails as a case of its own.
class SharedGenericTable : public testing::TestWithParam<TableExpectation>
{
};

TEST_P(SharedGenericTable, HoldsItsRowsAndNames)
{
    ExpectTable(GetParam());
    // An alias such as CHARACTER is a full row beside CHAR, not a reference to it, so a change to
    // one has to be made to the other as well.
    ExpectAliasRowsRepeatTheirPrimary(GetParam().dbType, -1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharedGenericTable, testing::ValuesIn(SharedTables()), LabelOf);

TEST(SharedGenericTables, EveryKindHoldsItsOwnCopy)
{
    // The suite above would also pass if two kinds read one and the same table. Handing all 26
    // keys over together is what brings such sharing to light.
    std::vector<Key> keys;
    for (const SharedKind& kind : kSharedKinds)
        keys.push_back({kind.dbType, -1});
    ExpectOwnEqualCopies(keys);
}

TEST(SharedGenericTables, OtherSubtypesReadTheKindsTable)
{
    // Addresses are compared, not contents: subtype 3 has to reach the very table registered under
    // -1, and an equal copy would fail. The second check asks the same of the name index.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(22, 3), &GetDBMSDataTypeParamsList(22, -1));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(33, 0), &GetDBMSDataTypeParamsMapLast(33, -1));
}

// What the readers rely on: a scale range only on precision rows, no range
// that is empty or negative, "MONEY" the only fixed scale, the generic ids the
// catalogue knows, and "()" only in the names that take parameters there.
TEST(SharedGenericTables, RowsKeepTheShapeReadersRelyOn)
{
    // Kind 95 stands for all the kinds here, since their copies are held equal above.
    const auto& rows = GetDBMSDataTypeParamsList(95, -1);
    ASSERT_EQ(rows.size(), 47u);
    std::set<int64_t> ids;
    int precisionRows = 0;
    int namesWithParentheses = 0;
    for (const SDataTypeParams& row : rows) {
        SCOPED_TRACE(row.typeName);
        // This is tested in both directions: a precision row without a valid scale fails, and so
        // does a scale on any other row.
        EXPECT_EQ(row.scaleValid, row.columnSizePurpose == 1);
        precisionRows += row.columnSizePurpose == 1 ? 1 : 0;
        EXPECT_GE(row.minScale, 0);
        EXPECT_LE(row.minScale, row.maxScale);
        // A minimum scale above 0 must occur on MONEY and nowhere else. Its range is 2 to 2, while
        // the other rows start at 0.
        EXPECT_EQ(row.minScale > 0, std::strcmp(row.typeName, "MONEY") == 0);
        namesWithParentheses += std::strstr(row.typeName, "()") ? 1 : 0;
        ids.insert(row.dataType);
    }
    EXPECT_EQ(precisionRows, 32);
    EXPECT_EQ(namesWithParentheses, 16);
    // The 16 ids listed and the 13 added by the loop, 61 to 74 without 68, make 29 ids for 47
    // rows. The sets are compared whole, so an id too many fails just as a missing one does.
    std::set<int64_t> expectedIds = {0, 1, 8, 9, 20, 25, 26, 27, 34, 35, 37, 46, 48, 49, 53, 59};
    for (int64_t id = 61; id <= 74; ++id)
        if (id != 68)
            expectedIds.insert(id);
    EXPECT_EQ(ids, expectedIds);
}

// Each row is read under a different kind, which spreads the checks over 19 of the 26 copies.
// VARBIT and BIT VARYING show why aliases are pinned apart: they agree in id and size, but only
// BIT VARYING takes a length in its declaration.
const PinnedRow kPinnedRows[] = {
    {"CHAR 32708", 22, "CHAR", true, 0, 32708, 0, 0, "LENGTH"},
    {"BIT is a CHAR", 23, "BIT", true, 0, 83886080, 0, 0, "LENGTH"},
    {"VARBIT without LENGTH", 24, "VARBIT", true, 1, 83886080, 0, 0, ""},
    {"BIT VARYING with LENGTH", 25, "BIT VARYING", true, 1, 83886080, 0, 0, "LENGTH"},
    {"BYTEA has no limit", 26, "BYTEA", true, 20, 2147483647, 0, 0, ""},
    {"DECIMAL 18, scale to 5", 29, "DECIMAL", true, 25, 18, 0, 5, "PRECISION,SCALE"},
    {"NUMERIC 1000", 84, "NUMERIC", true, 26, 1000, 0, 1000, "PRECISION,SCALE"},
    {"BOOL is a BIT", 85, "BOOL", true, 27, 1, 0, 0, ""},
    {"LARGEINT is a BIGINT", 86, "LARGEINT", true, 37, 19, 0, 0, ""},
    {"DOUBLE PRECISION 15", 87, "DOUBLE PRECISION", true, 46, 15, 0, 0, ""},
    {"MONEY scale 2..2", 89, "MONEY", true, 59, 8, 2, 2, ""},
    {"DATE is a length", 80, "DATE", true, 48, 10, 0, 0, ""},
    {"TIMESTAMP takes a scale", 106, "TIMESTAMP", true, 53, 26, 0, 6, "SCALE"},
    {"TIMESTAMP() WITH TIME ZONE is a TIMESTAMP", 90, "TIMESTAMP() WITH TIME ZONE", true, 53, 26, 0, 6, ""},
    {"TIME takes a scale", 91, "TIME", true, 49, 8, 0, 6, "SCALE"},
    {"TIME() does not", 92, "TIME()", true, 49, 8, 0, 6, ""},
    {"day-to-second", 114, "INTERVAL DAY() TO SECOND", true, 67, 28, 0, 9, "LEADING PRECISION;SCALE"},
    {"year-to-month", 93, "INTERVAL YEAR() TO MONTH", true, 62, 12, 0, 0, "LEADING PRECISION"},
    {"INTERVAL SECOND()", 33, "INTERVAL SECOND()", true, 74, 12, 0, 6, "PRECISION,SCALE"},
};

TEST(SharedGenericTables, RowsKeepTheirOddValues)
{
    ExpectPinnedRows(kPinnedRows);
}

TEST(SharedGenericTables, OnlyTwelveIntervalsHaveALeadingPrecision)
{
    const auto& rows = GetDBMSDataTypeParamsList(107, -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows 34 to 45 run from INTERVAL YEAR() to INTERVAL MINUTE() TO SECOND, which makes 45 -
        // 34 + 1 = 12. INTERVAL SECOND() at 46 is left out because its number counts as a plain
        // precision. Rows inserted before 34 would shift this range.
        const bool leading = i >= 34 && i <= 45;
        EXPECT_EQ(rows[i].leadingPrecisionValid, leading) << rows[i].typeName;
        EXPECT_EQ(rows[i].leadingPrecision, leading ? 9 : 0) << rows[i].typeName;
    }
}

// A name with one row is answered from that row without testing it: the
// lookup traces the row once, not a second time as a row that passed.
TEST(SharedGenericTables, ASingleRowIsTakenUntestedAndTracedOnce)
{
    struct Case
    {
        const char* typeText;
        uint64_t length;
        int64_t scale;
        int64_t dataType;
        const char* trace;
    };
    // Both cases ask for more than the row allows, so a row that was tested would not pass. The
    // traces show the row's own limits: 32708 for the 40000 asked, and 18 with scales 0 to 5 for
    // the 30 and 9 asked.
    const Case cases[] = {
        {"VARCHAR", 40000, 0, 1, "SourceDataType: 1, VARCHAR, 32708, 0, 0"},
        {"DECIMAL", 30, 9, 25, "SourceDataType: 25, DECIMAL, 18, 0, 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText);
        // A new capture for each case keeps the count at one; a capture shared by the loop would
        // hold two traces by the second case.
        ScopedTraceCapture capture;
        EXPECT_EQ(DBMSToYVDBDataType(YVDBMakeVersionInfo(100, -1), c.typeText, c.length, -1, c.scale), c.dataType);
        // This has to be an ASSERT, because the next line reads element 0 and there is none if
        // nothing was traced.
        ASSERT_EQ(capture.traces().size(), 1u);
        EXPECT_EQ(capture.traces()[0], c.trace);
    }
}

// Declarations written from the rows, each asked with the row's own generic
// id: the asked values are capped at the row's limits, and a row without
// create params gives its name alone, an empty "()" included.
TEST(SharedGenericTables, DeclarationsTakeTheirLimitsFromTheRows)
{
    struct Case
    {
        const char* name;
        int64_t length;
        int64_t scale;
        int64_t leadingPrecision;
        int64_t dataType;
        const char* text;
    };
    // A length of -1 stands for the row's own size, so CHAR becomes CHAR(32708) and INTERVAL
    // SECOND() with scale 3 becomes (12,3). Values over a limit are cut to it: NUMERIC 2000 to
    // 1000, a DECIMAL scale of 8 to 5, a leading precision of 12 to 9. A negative scale is raised
    // to 0. In the day-to-second form the leading precision fills the first parentheses and the
    // scale is added after SECOND.
    const Case cases[] = {
        {"CHAR", -1, 0, 0, 0, "CHAR(32708)"},
        {"NUMERIC", 12, 4, 0, 26, "NUMERIC(12,4)"},
        {"NUMERIC", 2000, 4, 0, 26, "NUMERIC(1000,4)"},
        {"NUMERIC", 12, -2, 0, 26, "NUMERIC(12,0)"},
        {"DECIMAL", 10, 8, 0, 25, "DECIMAL(10,5)"},
        {"TIMESTAMP", -1, 3, 0, 53, "TIMESTAMP(3)"},
        {"TIMESTAMP", -1, 9, 0, 53, "TIMESTAMP(6)"},
        {"INTERVAL DAY() TO SECOND", -1, 6, 2, 67, "INTERVAL DAY(2) TO SECOND(6)"},
        {"INTERVAL DAY() TO SECOND", -1, 11, 12, 67, "INTERVAL DAY(9) TO SECOND(9)"},
        {"INTERVAL SECOND()", 9, 3, 0, 74, "INTERVAL SECOND(9,3)"},
        {"INTERVAL SECOND()", -1, 3, 0, 74, "INTERVAL SECOND(12,3)"},
        {"VARBIT", 10, 0, 0, 1, "VARBIT"},
        {"MONEY", -1, 2, 0, 59, "MONEY"},
        {"BOOLEAN", -1, 0, 0, 27, "BOOLEAN"},
        {"TIME()", -1, 3, 0, 49, "TIME()"},
        {"TIMESTAMP() WITH TIME ZONE", -1, 3, 0, 53, "TIMESTAMP() WITH TIME ZONE"},
    };
    // Three of the equal copies are enough to show that the text depends on the row and not on the
    // kind.
    for (int64_t dbType : {22, 33, 107}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(dbType) + " " + c.name);
            EXPECT_STREQ(FormatDBMSDataType(YVDBMakeVersionInfo(dbType, -1), c.name, c.length, c.scale,
                                            c.leadingPrecision, c.dataType)
                             .c_str(),
                         c.text);
        }
    }
}

// All parameter tables together: 95 registration steps, each key registered
// once, 3,801 rows, and the lookups hold every row registered.
TEST(ParameterTables, AllTablesTogetherHoldTheirRows)
{
    // registered adds up what the steps reported at start-up, and held what the getters return
    // now. Rows that were registered but cannot be reached would make the two differ.
    std::size_t tables = 0;
    uint64_t registered = 0;
    uint64_t held = 0;
    std::set<std::pair<int64_t, int64_t>> keys;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        if (step.isMap)
            continue;
        ++tables;
        registered += step.rowCount;
        held += GetDBMSDataTypeParamsList(step.dbType, step.subType).size();
        // A repeated key would also upset the sum above, since its list would be added once for
        // each step. This check names the key at fault.
        EXPECT_TRUE(keys.insert({step.dbType, step.subType}).second)
            << "key " << step.dbType << '/' << step.subType << " registered twice";
    }
    ASSERT_EQ(tables, 95u);
    EXPECT_EQ(held, registered);
    EXPECT_EQ(registered, 3801u);
}

// The flag before the two numbers is true only where a length and scale are passed. The numbers in
// a text are dropped before the name is looked up, so TIME(3) finds TIME(), while TIMESTAMP(3)
// gives -1 because the table has TIMESTAMP but no TIMESTAMP(). For the same reason INTERVAL DAY(2)
// TO SECOND is found, but not the form with (6) at its end. The last case uses subtype 4 to go
// through the -1 table.
const LookupCase kLookups[] = {
    {"integer in lower case", 22, -1, "integer", false, 0, 0, 35},
    {"Integer in mixed case", 23, -1, "Integer", false, 0, 0, 35},
    {"INT", 24, -1, "INT", false, 0, 0, 35},
    {"Bool", 25, -1, "Bool", false, 0, 0, 27},
    {"BIT", 26, -1, "BIT", false, 0, 0, 0},
    {"VARBIT", 29, -1, "VARBIT", false, 0, 0, 1},
    {"VARCHAR above its size", 84, -1, "VARCHAR", true, 40000, 0, 1},
    {"DECIMAL above its scale", 85, -1, "DECIMAL", true, 30, 9, 25},
    {"TIME(3)", 86, -1, "TIME(3)", false, 0, 0, 49},
    {"TIME(3) WITH TIME ZONE", 87, -1, "TIME(3) WITH TIME ZONE", false, 0, 0, 49},
    {"bare TIME", 89, -1, "TIME", false, 0, 0, 49},
    {"INTERVAL DAY(2) TO SECOND", 80, -1, "INTERVAL DAY(2) TO SECOND", false, 0, 0, 67},
    {"NUMERIC", 106, -1, "NUMERIC", false, 0, 0, 26},
    {"TIMESTAMP(3)", 90, -1, "TIMESTAMP(3)", false, 0, 0, -1},
    {"VARCHAR(10)", 91, -1, "VARCHAR(10)", false, 0, 0, -1},
    {"NUMERIC(10,2)", 92, -1, "NUMERIC(10,2)", false, 0, 0, -1},
    {"INTERVAL DAY(2) TO SECOND(6)", 114, -1, "INTERVAL DAY(2) TO SECOND(6)", false, 0, 0, -1},
    {"another subtype", 33, 4, "largeint", false, 0, 0, 37},
};

TEST(SharedGenericTables, TypeTextsFindTheirGenericTypes)
{
    ExpectLookups(kLookups);
}

// The last two values are the generic id asked for and the row expected. SMALLINT is asked for
// with id 33, which no row here has, and still gives row 19, the only one of that name. The three
// TIME forms share id 49, so it is the name that tells rows 30, 31 and 32 apart.
const RowFetchCase kRowFetches[] = {
    {"SMALLINT asked as a TINYINT", 93, "SMALLINT", 33, 19},
    {"TIME(3) meets TIME()", 95, "TIME(3)", 49, 30},
    {"TIME(3) WITH TIME ZONE", 96, "time(3) with time zone", 49, 31},
    {"TIME", 97, "time", 49, 32},
    {"a name the table lacks", 98, "CLOB", 4, kNotFound},
};

TEST(SharedGenericTables, RowFetchesTakeTheRowOfTheGenericType)
{
    ExpectRowFetches(kRowFetches);
    EXPECT_STREQ(GetDBMSDataTypeParams(YVDBMakeVersionInfo(99, -1), "BYTEA", 20).createParams, "");
}

} // namespace
