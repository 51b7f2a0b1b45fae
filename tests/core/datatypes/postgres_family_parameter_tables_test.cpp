// The parameter tables of the PostgreSQL family, as the registry holds them
// after start-up: their sizes, the rows the name maps give, the names they
// lack, the values that look wrong but are what the lookups must answer, the
// hidden spellings, and the five keys that hold copies of one list.

#include "parameter_table_expectations.h"

#include <gtest/gtest.h>

namespace {

using namespace ParameterTableExpectations;

constexpr int64_t kRedshift = 58;
constexpr int64_t kPostgresql = 8;
constexpr int64_t kVPostgres = 39;
constexpr int64_t kGreenplum = 10;
constexpr int64_t kEnterpriseDb = 9;
// These two subtypes have tables of their own beside the one at subtype -1; another subtype of the
// kind, such as 5 or 7 below, ends up at -1.
constexpr int64_t kEnterpriseDbPpss = 0;
constexpr int64_t kEnterpriseDbPpas = 1;
constexpr int64_t kNetezza = 30;

// The indexes count from 0 in the list that five keys share. Neighbours such as 16 and 17 are two
// hidden spellings of one listed row, 15. The vector must stand before kTables: objects of one
// source file are initialized in order, and Derived copies it while kTables is being built.
const std::vector<uint64_t> kDerivedAliasRows = {1, 3, 9, 14, 16, 17, 19, 21, 23, 25, 27};

// Builds the expectation for a key of the shared list, so that a change to that list is entered
// once and holds for all five keys. The label is kept as a pointer and must outlive the tests, as
// a string literal does.
TableExpectation Derived(const char* label, int64_t dbType, int64_t subType)
{
    // With 41 rows and 41 names each name has exactly one row, so the first and last index of a
    // name are equal. The lower-case "time" is absent because the map keys are matched as written;
    // the lookups further down do accept lower-case type texts.
    return {label,
            dbType,
            subType,
            41,
            41,
            "CHAR",
            "UUID",
            kDerivedAliasRows,
            {28},
            {{"INT", 15, 15}, {"INTEGER", 16, 16}, {"TIME", 38, 38}, {"INTERVAL()", 39, 39}, {"UUID", 40, 40}},
            {"TIME WITH TIME ZONE", "JSON", "OID", "time"}};
}

// PostgreSQL is the one table with fewer names than rows, 59 to 60, because BIT VARYING has both
// row 14 and row 15. A row put in or taken out moves every index behind it, so the alias rows, the
// fixed rows and the name rows of that entry have to move together.
const TableExpectation kTables[] = {
    {"Redshift",
     kRedshift,
     -1,
     52,
     52,
     "CHAR",
     "TIME() WITHOUT TIME ZONE[]",
     {1, 3, 11, 16, 18, 19, 21, 23, 25, 27, 29},
     {30},
     {{"TIME", 40, 40}, {"INTERVAL()", 41, 41}, {"OID", 43, 43}, {"NUMERIC()[]", 47, 47}},
     {"TIME WITH TIME ZONE", "ARRAY[] OF SMALLINT", "JSON", "INTERVAL"}},
    {"Postgresql",
     kPostgresql,
     -1,
     60,
     59,
     "CHAR",
     "JSONB",
     {1, 3, 11, 17, 19, 20, 22, 24, 26, 29, 31},
     {27, 32},
     {{"BIT VARYING", 14, 15},
      {"INT", 18, 18},
      {"INTEGER", 19, 19},
      {"TIME", 42, 42},
      {"INTERVAL()", 43, 43},
      {"UUID", 44, 44},
      {"JSONB", 59, 59}},
     {"TIME WITH TIME ZONE", "INTERVAL", "bit varying", "TIMESTAMP WITHOUT TIME ZONE"}},
    Derived("VPostgres", kVPostgres, -1),
    Derived("Greenplum", kGreenplum, -1),
    Derived("EnterpriseDb", kEnterpriseDb, -1),
    Derived("EnterpriseDbPpss", kEnterpriseDb, kEnterpriseDbPpss),
    Derived("EnterpriseDbPpas", kEnterpriseDb, kEnterpriseDbPpas),
    {"Netezza",
     kNetezza,
     -1,
     41,
     41,
     "CHAR",
     "UUID",
     {1, 3, 10, 15, 17, 18, 20, 22, 24, 26, 28},
     {29},
     {{"TEXT", 4, 4}, {"TIMETZ", 38, 38}, {"INTERVAL()", 39, 39}, {"UUID", 40, 40}},
     {"TIME", "TIME WITH TIME ZONE", "XML", "JSON"}},
};

// The fixture has no state; it only carries the parameter type, and the registry's tables are read
// in place.
class PostgresFamilyTable : public testing::TestWithParam<TableExpectation>
{
};

TEST_P(PostgresFamilyTable, HoldsItsRowsAndNames)
{
    // A wrong row count ends the check at once, since the indexes compared after it would then
    // mean little. Other wrong values are reported one by one.
    ExpectTable(GetParam());
}

// LabelOf makes the label the last part of the test name, as in
// Tables/PostgresFamilyTable.HoldsItsRowsAndNames/Redshift. GoogleTest needs these names to be
// unique and to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, PostgresFamilyTable, testing::ValuesIn(kTables), LabelOf);

TEST(PostgresFamilyTables, EveryKeyOfTheSharedListHoldsItsOwnCopy)
{
    // The first key is the reference. The other four must have lists and maps at other addresses
    // but with equal content.
    ExpectOwnEqualCopies({{kVPostgres, -1},
                          {kGreenplum, -1},
                          {kEnterpriseDb, -1},
                          {kEnterpriseDb, kEnterpriseDbPpss},
                          {kEnterpriseDb, kEnterpriseDbPpas}});
}

// The EnterpriseDB subtypes have tables of their own; a subtype without one
// reads the kind's subtype -1 table, as every PostgreSQL subtype does.
TEST(PostgresFamilyTables, SubtypesWithoutATableFallBackToTheKindsTable)
{
    // Addresses are compared, not values: these tables are equal copies, so their content could
    // not tell which one answered. ExpectOwnEqualCopies compares later keys with the first one
    // only, which leaves pairs such as these to this test.
    EXPECT_NE(&GetDBMSDataTypeParamsList(kEnterpriseDb, kEnterpriseDbPpss),
              &GetDBMSDataTypeParamsList(kEnterpriseDb, -1));
    EXPECT_NE(&GetDBMSDataTypeParamsList(kEnterpriseDb, kEnterpriseDbPpas),
              &GetDBMSDataTypeParamsList(kEnterpriseDb, kEnterpriseDbPpss));
    // The same address proves the fallback, because an equal copy would have another one.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kEnterpriseDb, 7), &GetDBMSDataTypeParamsList(kEnterpriseDb, -1));
    // The name maps have to fall back in the same way as the row lists, or an index from a map
    // could belong to another table's rows.
    EXPECT_EQ(&GetDBMSDataTypeParamsMapFirst(kPostgresql, 2), &GetDBMSDataTypeParamsMapFirst(kPostgresql, -1));
}

// Hidden spellings carry the values of the listed name before them; Redshift's
// "CHARACTER" and "CHARACTER VARYING" are wider than "CHAR" and "VARCHAR".
TEST(PostgresFamilyTables, HiddenRowsRepeatTheListedRowBeforeThem)
{
    for (int64_t dbType : {kVPostgres, kGreenplum, kEnterpriseDb, kNetezza}) {
        // The helper's messages name only the row, so the trace adds the kind it belongs to.
        SCOPED_TRACE(dbType);
        ExpectAliasRowsRepeatTheirPrimary(dbType, -1);
    }
    ExpectAliasRowsRepeatTheirPrimary(kEnterpriseDb, kEnterpriseDbPpas);
    // The exceptions are checked as well: rows 1 and 3 must differ from the row before them, so
    // the test also fails if they become equal. "CHAR" holds 4096 and the hidden "CHARACTER"
    // 10485760, as kPinnedRows shows.
    ExpectAliasRowsRepeatTheirPrimary(kRedshift, -1, {1, 3});
}

// "INTERVAL()" is the one row with a valid leading precision, and it holds
// leading precision 0 with an empty scale range (6 above 0).
TEST(PostgresFamilyTables, IntervalIsTheOnlyRowWithALeadingPrecision)
{
    const std::pair<int64_t, int64_t> keys[] = {
        {kRedshift, -1}, {kPostgresql, -1}, {kVPostgres, -1}, {kEnterpriseDb, kEnterpriseDbPpss}, {kNetezza, -1}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.first);
        // The checks in the loop run only for rows with a valid leading precision, so a table
        // without such a row would pass them all. The count makes sure that there is exactly one.
        int withLeading = 0;
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(key.first, key.second)) {
            if (!row.leadingPrecisionValid)
                continue;
            ++withLeading;
            EXPECT_STREQ(row.typeName, "INTERVAL()");
            EXPECT_EQ(row.dataType, 61);
            EXPECT_EQ(row.leadingPrecision, 0);
            EXPECT_EQ(row.columnSize, 9u);
            // The scale counts as valid although no number is both at least 6 and at most 0. The
            // lookups must not reject the type for that: kLookups expects 61 for "interval(3)"
            // with scale 3 and for "interval(6)" with scale 0.
            EXPECT_TRUE(row.scaleValid);
            EXPECT_EQ(row.minScale, 6);
            EXPECT_EQ(row.maxScale, 0);
        }
        EXPECT_EQ(withLeading, 1);
    }
}

// The flag after the name picks the last row (true) or the first. It matters only for PostgreSQL's
// BIT VARYING, whose row 14 is generic type 1 and row 15 is 22; every other name has one row. The
// numbers after it are the generic id, the column size and the lowest and highest scale. The last
// text decides what a declaration may show in parentheses, which kFormats relies on.
const PinnedRow kPinnedRows[] = {
    {"PostgreSQL JSON keeps 2^32-1", kPostgresql, "JSON", true, 127, 4294967295ULL, 0, 0, ""},
    {"PostgreSQL JSONB keeps 2^32-1", kPostgresql, "JSONB", true, 128, 4294967295ULL, 0, 0, ""},
    {"first BIT VARYING is a VARCHAR", kPostgresql, "BIT VARYING", false, 1, 83886080, 0, 0, "LENGTH"},
    {"last BIT VARYING is a LONG VARBIT", kPostgresql, "BIT VARYING", true, 22, 1073741824, 0, 0, "LENGTH"},
    {"PostgreSQL BIT is a CHAR", kPostgresql, "BIT", true, 0, 83886080, 0, 0, "LENGTH"},
    {"TIMESTAMPTZ is a plain TIMESTAMP", kPostgresql, "TIMESTAMPTZ", true, 53, 14, 6, 6, ""},
    {"only the bare name has a time zone", kPostgresql, "TIMESTAMP WITH TIME ZONE", true, 54, 19, 0, 6, ""},
    {"TIMESTAMP() WITH TIME ZONE", kPostgresql, "TIMESTAMP() WITH TIME ZONE", true, 53, 6, 0, 6, "SCALE"},
    {"PostgreSQL TIME is 8", kPostgresql, "TIME", true, 49, 8, 0, 6, ""},
    {"PostgreSQL TIMETZ is a TIME", kPostgresql, "TIMETZ", true, 49, 6, 6, 6, ""},
    {"PostgreSQL NVARCHAR 32767", kPostgresql, "NVARCHAR", true, 9, 32767, 0, 0, "LENGTH"},
    {"PostgreSQL DECIMAL 1000", kPostgresql, "DECIMAL", true, 25, 1000, 0, 1000, "PRECISION,SCALE"},
    {"PostgreSQL NUMERIC()[] 19", kPostgresql, "NUMERIC()[]", true, 118, 19, 0, 19, "PRECISION,SCALE"},
    {"PostgreSQL MONEY", kPostgresql, "MONEY", true, 59, 8, 2, 2, ""},
    {"PostgreSQL SERIAL is an INTEGER", kPostgresql, "SERIAL", true, 35, 10, 0, 0, ""},
    {"PostgreSQL UUID is a GUID", kPostgresql, "UUID", true, 103, 36, 0, 0, ""},
    {"Greenplum VARBIT without LENGTH", kGreenplum, "VARBIT", true, 1, 83886080, 0, 0, ""},
    {"Greenplum BIT VARYING with LENGTH", kGreenplum, "BIT VARYING", true, 1, 83886080, 0, 0, "LENGTH"},
    {"vPostgres REAL 6", kVPostgres, "REAL", true, 42, 6, 0, 0, ""},
    {"EnterpriseDB DOUBLE PRECISION 15", kEnterpriseDb, "DOUBLE PRECISION", true, 46, 15, 0, 0, ""},
    {"EnterpriseDB TIMESTAMP 6..6", kEnterpriseDb, "TIMESTAMP", true, 53, 14, 6, 6, ""},
    {"Netezza TEXT is a bounded VARCHAR", kNetezza, "TEXT", true, 1, 32000, 0, 0, ""},
    {"Netezza NVARCHAR 16000", kNetezza, "NVARCHAR", true, 9, 16000, 0, 0, "LENGTH"},
    {"Netezza VARCHAR 10485760", kNetezza, "VARCHAR", true, 1, 10485760, 0, 0, "LENGTH"},
    {"Redshift DECIMAL scale to 37", kRedshift, "DECIMAL", true, 25, 38, 0, 37, "PRECISION,SCALE"},
    {"Redshift CHAR 4096", kRedshift, "CHAR", true, 0, 4096, 0, 0, "LENGTH"},
    {"Redshift hidden CHARACTER is wider", kRedshift, "CHARACTER", true, 0, 10485760, 0, 0, "LENGTH"},
    {"Redshift VARCHAR 65535", kRedshift, "VARCHAR", true, 1, 65535, 0, 0, "LENGTH"},
    {"Redshift OID", kRedshift, "OID", true, 104, 83886080, 0, 0, ""},
    {"Redshift INTEGER[] without LENGTH", kRedshift, "INTEGER[]", true, 114, 10485760, 0, 0, ""},
    {"Redshift NUMERIC()[]", kRedshift, "NUMERIC()[]", true, 118, 19, 0, 19, "PRECISION,SCALE"},
};

TEST(PostgresFamilyTables, RowsKeepTheirOddValues)
{
    // A wrong value is reported and the next row follows, but a name that its table lacks ends the
    // whole list there.
    ExpectPinnedRows(kPinnedRows);
}

// The length and scale count only where the flag before them is true; otherwise the lookup is
// called without them. -1 means that no type was found. For BIT VARYING, length 83886080 still
// fits row 14 and gives 1, one more gives 22, and no length at all gives the last row, 22.
// Parentheses in the text need a key with "()": "interval(3)" is found and "INTERVAL" is not,
// while "BIT VARYING(10)" fails because that key has none.
const LookupCase kLookups[] = {
    {"BIT VARYING within the first row", kPostgresql, -1, "bit varying", true, 83886080, 0, 1},
    {"BIT VARYING beyond it", kPostgresql, -1, "bit varying", true, 83886081, 0, 22},
    {"BIT VARYING with a length in its text", kPostgresql, -1, "BIT VARYING(10)", false, 0, 0, -1},
    {"BIT VARYING without a length", kPostgresql, -1, "BIT VARYING", false, 0, 0, 22},
    {"INTERVAL() whatever the scale", kPostgresql, -1, "interval(3)", true, 0, 3, 61},
    {"INTERVAL() at scale 0", kPostgresql, -1, "interval(6)", true, 9, 0, 61},
    {"the bare word is no key", kPostgresql, -1, "INTERVAL", false, 0, 0, -1},
    {"hidden INTEGER", kPostgresql, -1, "integer", false, 0, 0, 35},
    {"hidden INT4", kPostgresql, -1, "int4", false, 0, 0, 35},
    {"hidden INT8", kPostgresql, -1, "int8", false, 0, 0, 37},
    {"hidden FLOAT8", kPostgresql, -1, "float8", false, 0, 0, 46},
    {"TIMESTAMPTZ is a plain TIMESTAMP", kPostgresql, -1, "timestamptz", false, 0, 0, 53},
    {"timestamp(3) with time zone", kPostgresql, -1, "timestamp(3) with time zone", false, 0, 0, 53},
    {"only the bare name has a time zone", kPostgresql, -1, "timestamp with time zone", false, 0, 0, 54},
    {"time(3) with time zone", kPostgresql, -1, "time(3) with time zone", false, 0, 0, 49},
    {"TIMETZ", kPostgresql, -1, "timetz", false, 0, 0, 49},
    {"BIT is a CHAR", kPostgresql, -1, "bit", false, 0, 0, 0},
    {"BOOL is a BIT", kPostgresql, -1, "bool", false, 0, 0, 27},
    {"UUID is a GUID", kPostgresql, -1, "uuid", false, 0, 0, 103},
    {"a PostgreSQL subtype reads the kind's table", kPostgresql, 3, "jsonb", false, 0, 0, 128},
    {"EnterpriseDB PPSS", kEnterpriseDb, kEnterpriseDbPpss, "int8", false, 0, 0, 37},
    {"EnterpriseDB PPAS", kEnterpriseDb, kEnterpriseDbPpas, "serial4", false, 0, 0, 35},
    {"another EnterpriseDB subtype", kEnterpriseDb, 5, "bytea", false, 0, 0, 20},
    {"Greenplum SERIAL8", kGreenplum, -1, "serial8", false, 0, 0, 37},
    {"vPostgres has no TIME WITH TIME ZONE", kVPostgres, -1, "time with time zone", false, 0, 0, -1},
    {"Netezza has no bare TIME", kNetezza, -1, "time", false, 0, 0, -1},
    {"Netezza TIME()", kNetezza, -1, "time(6)", false, 0, 0, 49},
    {"Netezza TEXT is a VARCHAR", kNetezza, -1, "text", false, 0, 0, 1},
    {"Redshift time-zone timestamp", kRedshift, -1, "timestamp with time zone", false, 0, 0, 53},
    {"Redshift has no TIME WITH TIME ZONE", kRedshift, -1, "time with time zone", false, 0, 0, -1},
    {"Redshift array", kRedshift, -1, "character varying(10)[]", false, 0, 0, 117},
};

TEST(PostgresFamilyTables, TypeTextsFindTheirGenericTypes)
{
    // The trace shows the type text beside the description, since several cases differ only in
    // their spelling.
    ExpectLookups(kLookups);
}

// The last number is the row index in the kind's subtype -1 table. Ids 1 and 22 each pick their
// own BIT VARYING row, 14 and 15. Id 0 matches neither, and the fetch then gives the last row of
// the name, 15, not the not-found row, which is left for names the table lacks.
const RowFetchCase kRowFetches[] = {
    {"BIT VARYING as a VARCHAR", kPostgresql, "BIT VARYING", 1, 14},
    {"BIT VARYING as a LONG VARBIT", kPostgresql, "bit varying", 22, 15},
    {"BIT VARYING as anything else", kPostgresql, "BIT VARYING", 0, 15},
    {"a name PostgreSQL lacks", kPostgresql, "CLOB", 4, kNotFound},
    {"a name Netezza lacks", kNetezza, "TIME", 49, kNotFound},
};

TEST(PostgresFamilyTables, RowFetchesTakeTheRowOfTheGenericType)
{
    // A found row is compared by address, so it must be the table's own row and not an equal one.
    // The not-found row is compared by its values.
    ExpectRowFetches(kRowFetches);
}

// The numbers are length, scale, leading precision and generic id. Values go into the "()" of a
// name where it has one, so scale 3 lands in the middle of "TIMESTAMP(3) WITH TIME ZONE", and
// behind the name otherwise. VARBIT drops its length 10 because its row has no create params.
// DECIMAL asks for scale 38 and gets 37, the highest scale in its row.
const FormatCase kFormats[] = {
    {"a length behind the name", kPostgresql, "VARCHAR", 100, 0, 0, 1, "VARCHAR(100)"},
    {"a scale into the \"()\"", kPostgresql, "TIMESTAMP() WITH TIME ZONE", -1, 3, 0, 53, "TIMESTAMP(3) WITH TIME ZONE"},
    {"a row without create params", kGreenplum, "VARBIT", 10, 0, 0, 1, "VARBIT"},
    {"BIT VARYING takes a length", kNetezza, "BIT VARYING", 10, 0, 0, 1, "BIT VARYING(10)"},
    {"Redshift DECIMAL scale capped at 37", kRedshift, "DECIMAL", 38, 38, 0, 25, "DECIMAL(38,37)"},
    {"Redshift NUMERIC()[] fills its \"()\"", kRedshift, "NUMERIC()[]", 10, 2, 0, 118, "NUMERIC(10,2)[]"},
};

TEST(PostgresFamilyTables, DeclarationsTakeTheirLimitsFromTheRows)
{
    // These texts depend on limits and create params that kPinnedRows partly holds too, so a
    // changed row can call for a change in both lists.
    ExpectFormats(kFormats);
}

} // namespace
