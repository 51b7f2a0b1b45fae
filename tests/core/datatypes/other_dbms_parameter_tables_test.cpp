// The parameter tables of other DBMSs as the registry holds them after
// start-up: ANSI, HiRDB, SAP HANA, Cache, Splice Machine, Pervasive, ANTs,
// Solid and Paradox, InterBase, Firebird, Neoview, Teradata, SeaBase, NuoDB,
// Vertica and Snowflake.

#include "parameter_table_checks.h"

#include "datatypes/DataTypeRegistry.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ParameterTableChecks;

// Checks the stored parameter rows of seventeen database kinds: their order, names, generic ids,
// sizes, scales and flags. The rows come from the registry's list getter, and two further getters
// map a type name to its first and last row in that list. One list of table shapes drives the
// loops that visit whole tables; the remaining tests pick rows by literal position or rebuild the
// expected names and sizes from a rule. Positions count from 0, so adding a row in the middle of a
// table moves the expectations of several tests.
constexpr int64_t kNoSub = YVDB_DB_SUB_TYPE_UNKNOWN;

// The size check comes first because the subtraction is unsigned: a text shorter than the ending
// would wrap to a huge position and make compare throw.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// After the keys come the row count, the count of distinct names, the first and last type name,
// and the number of alias rows. InterBase has 29 rows but 21 names, because DECIMAL and NUMERIC
// take five rows each and so add eight repeats. The order of the entries matters: the strict
// tables are found by position, so a table placed before ANTs also moves kFirstStrictTable.
const TableShape kShapes[] = {
    {"ANSI", YVDB_DB_ANSI, kNoSub, 60, 60, "CHAR", "GUID", 7},
    {"HiRDB", YVDB_DB_HIRDB, kNoSub, 40, 29, "MCHAR", "XML", 5},
    {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, 36, 35, "CHAR", "XML", 5},
    {"Cache", YVDB_DB_CACHE, kNoSub, 38, 36, "CHAR", "SYSNAME", 3},
    {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, 52, 52, "CHAR", "TIME() WITHOUT TIME ZONE[]", 11},
    {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, 30, 30, "CHAR", "CURRENCY", 4},
    {"ANTs", YVDB_DB_ANTS, kNoSub, 39, 39, "CHAR", "INTERVAL()", 11},
    {"Solid", YVDB_DB_SOLID, kNoSub, 39, 39, "CHAR", "INTERVAL()", 11},
    {"Paradox", YVDB_DB_PARADOX, kNoSub, 39, 39, "CHAR", "INTERVAL()", 11},
    {"InterBase", YVDB_DB_INTERBASE, kNoSub, 29, 21, "CHAR", "TIME", 15},
    {"Firebird", YVDB_DB_FIREBIRD, kNoSub, 34, 24, "CHAR", "TIME", 15},
    {"Neoview", YVDB_DB_NEOVIEW, kNoSub, 57, 56, "CHAR", "INTERVAL SECOND()", 13},
    {"Teradata", YVDB_DB_TERADATA, kNoSub, 66, 65, "CHAR", "INTERVAL SECOND", 7},
    {"SeaBase", YVDB_DB_SEABASE, kNoSub, 76, 74, "CHAR", "INTERVAL FRACTION() TO FRACTION()", 3},
    {"NuoDB", YVDB_DB_NUODB, kNoSub, 33, 32, "CHAR", "XML", 5},
    {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, 50, 50, "CHAR", "INTERVAL SECOND()", 9},
    {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, 40, 39, "CHAR", "GEOMETRY", 1},
};

// The tables from ANTs on keep to stricter conventions than the six before them.
constexpr std::size_t kFirstStrictTable = 6;

TEST(OtherDbmsParameterTables, EachKeyHoldsItsRowsNamesAndAliases)
{
    for (const TableShape& shape : kShapes)
        ExpectTableShape(shape);
}

// Every generic id these tables use is one the generic catalogue has.
TEST(OtherDbmsParameterTables, GenericIdsAreCatalogueIds)
{
    // Ids allowed for the first six tables. The check runs one way: a row whose id is missing here
    // fails, while an id listed here that no row uses goes unnoticed. Keeping two sets is tighter
    // than one joint set: 2 and 136 pass here but not in the later tables, and 135 and 141 the
    // other way round.
    const std::set<int64_t> firstSixIds = {0,   1,   2,   4,   5,   8,   9,   10,  11,  12,  13,  14,  16,  17,  20,
                                           22,  23,  24,  25,  26,  27,  28,  29,  30,  33,  34,  35,  37,  38,  39,
                                           40,  41,  42,  43,  45,  46,  48,  49,  50,  51,  52,  53,  54,  57,  58,
                                           59,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,
                                           102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 114, 116, 117, 118, 119,
                                           120, 121, 122, 123, 124, 125, 126, 127, 130, 131, 132, 133, 134, 136, 137};
    const std::set<int64_t> strictTableIds = {
        0,  1,  3,  4,  5,  7,  8,  9,  10, 14,  16,  17,  20,  23,  25,  26,  27,  28,  31,  32,  33,  34,  35,  36,
        37, 38, 39, 40, 42, 43, 44, 46, 47, 48,  49,  52,  53,  54,  56,  58,  59,  60,  61,  62,  63,  64,  65,  66,
        67, 68, 69, 70, 71, 72, 73, 74, 75, 76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,
        91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 107, 108, 109, 110, 112, 115, 127, 129, 135, 141};
    for (std::size_t t = 0; t < std::size(kShapes); ++t) {
        // The position in kShapes picks the set, so tables 0 to 5 use the first one and ANTs at
        // position 6 is the first to use the second.
        const auto& ids = t < kFirstStrictTable ? firstSixIds : strictTableIds;
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(kShapes[t].dbType, kShapes[t].subType))
            EXPECT_EQ(ids.count(row.dataType), 1u) << kShapes[t].label << " " << row.typeName;
    }
}

TEST(OtherDbmsParameterTables, RepeatedNamesSpanFromFirstToLastRow)
{
    // The four numbers are first row, last row, generic id of the first row and generic id of the
    // last row. InterBase's DECIMAL runs from row 16 with id 33 to row 20 with id 25. One type
    // name can thus lead to different generic ids, depending on the row chosen within its span.
    const NameSpan spans[] = {
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "MVARCHAR", 4, 6, 2, 1},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "BINARY", 8, 17, 4, 20},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "INT", 21, 23, 35, 34},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "DEC", 24, 26, 35, 37},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "TIMESTAMP", 33, 38, 57, 53},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "BLOB", 20, 21, 20, 23},
        {"Cache", YVDB_DB_CACHE, kNoSub, "IMAGE", 12, 13, 20, 23},
        {"Cache", YVDB_DB_CACHE, kNoSub, "INT", 21, 22, 14, 35},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "DECIMAL", 16, 20, 33, 25},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "NUMERIC", 21, 25, 33, 26},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "CLOB", 2, 3, 1, 5},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "BLOB", 5, 6, 17, 20},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "DECIMAL", 21, 25, 33, 25},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "NUMERIC", 26, 30, 33, 26},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "INTEGER", 24, 25, 14, 35},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "INT", 25, 26, 35, 36},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "DEC", 11, 12, 46, 25},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "DECIMAL", 13, 14, 46, 25},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "BLOB", 18, 19, 20, 23},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "IMAGE", 12, 13, 20, 23},
    };
    for (const NameSpan& span : spans)
        ExpectNameSpan(span);
}

// HiRDB's repeated names are not grouped: other names stand between their rows.
TEST(OtherDbmsParameterTables, HiRdbKeepsOtherNamesBetweenARepeatedNamesRows)
{
    // BINARY spans rows 8 to 17 and TIMESTAMP rows 33 to 38, but the rows listed below lie inside
    // those spans under other names. Code that walks from a name's first to its last row in this
    // table has to compare each row's name on the way.
    const auto& rows = GetDBMSDataTypeParamsList(YVDB_DB_HIRDB, kNoSub);
    // Rows 9 to 15 interrupt BINARY and rows 34 to 37 interrupt TIMESTAMP. That leaves TIMESTAMP
    // with just its two end rows, 33 and 38.
    const std::pair<std::size_t, const char*> between[] = {
        {9, "BLOB"},
        {11, "GRAPHIC"},
        {13, "CHAR() FOR BIT DATA"},
        {14, "CHARACTER() FOR BIT DATA"},
        {15, "VARCHAR() FOR BIT DATA"},
        {34, "INTERVAL YEAR TO DAY"},
        {35, "INTERVAL HOUR TO SECOND"},
        {36, "DATE"},
        {37, "TIME"},
    };
    for (const auto& row : between)
        EXPECT_STREQ(rows[row.first].typeName, row.second) << "row " << row.first;
    // The first "INT" row is an alias row; its name still leads there.
    EXPECT_TRUE(rows[21].isAlias);
    // Row 22 has the same name and is not an alias, yet the name map still gives row 21: position
    // decides, not the alias flag.
    EXPECT_FALSE(rows[22].isAlias);
}

// In the tables from ANTs on, the rows of one name stand together.
TEST(OtherDbmsParameterTables, RowsOfOneNameStandTogether)
{
    // Starts at ANTs because the six tables before it are not held to this rule, and HiRDB would
    // fail it.
    for (std::size_t t = kFirstStrictTable; t < std::size(kShapes); ++t) {
        const TableShape& shape = kShapes[t];
        const auto& rows = GetDBMSDataTypeParamsList(shape.dbType, shape.subType);
        const auto& first = GetDBMSDataTypeParamsMapFirst(shape.dbType, shape.subType);
        const auto& last = GetDBMSDataTypeParamsMapLast(shape.dbType, shape.subType);
        for (const auto& entry : first) {
            // Uses at, which throws when the key is missing, so a name found in the first-row map
            // but not in the last-row map fails the test instead of reading a made-up end.
            const uint64_t end = last.at(entry.first);
            // The end row is included. For a name with a single row both ends are equal and the
            // loop runs once.
            for (uint64_t i = entry.second; i <= end; ++i)
                EXPECT_STREQ(rows[i].typeName, entry.first.c_str()) << shape.label << " row " << i;
        }
    }
}

TEST(OtherDbmsParameterTables, SingleRowNamesLeadToTheirRow)
{
    // After the name come its row, generic id and column size, so ANSI's DEC is row 26 with id 25
    // and size 28. Names with and without "()" lead to separate rows: Splice Machine has
    // TIMESTAMP() at 32 and TIMESTAMP at 34. Spellings are checked as the tables hold them,
    // including mixed case such as "String".
    const NamedRow named[] = {
        {"ANSI", YVDB_DB_ANSI, kNoSub, "DEC", 26, 25, 28},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "GUID", 59, 103, 36},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "String", 2, 0, 255},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "IEESINGLE", 47, 42, 24},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "IEEEDOUBLE", 51, 46, 53},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "CHARACTER", 1, 0, 255},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "DATETIME", 55, 53, 20},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "NUMBER", 52, 46, 53},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "MCHAR", 0, 0, 2147483647},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "CHAR() FOR BIT DATA", 13, 16, 254},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "NUMERIC", 18, 26, 31},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "GRAPHIC", 11, 8, 32672},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "CHARACTER VARYING", 4, 1, 32672},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "VARCHAR", 3, 1, 5000},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "INT", 27, 35, 10},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "DBCLOB", 15, 10, 1073741823},
        {"Cache", YVDB_DB_CACHE, kNoSub, "DEC", 15, 25, 38},
        {"Cache", YVDB_DB_CACHE, kNoSub, "INTEGER", 23, 35, 10},
        {"Cache", YVDB_DB_CACHE, kNoSub, "TIMESTAMP", 9, 112, 16},
        {"Cache", YVDB_DB_CACHE, kNoSub, "DATETIME", 29, 53, 23},
        {"Cache", YVDB_DB_CACHE, kNoSub, "DATETIME2", 30, 53, 20},
        {"Cache", YVDB_DB_CACHE, kNoSub, "SQL_VARIANT", 36, 105, 8000},
        {"Cache", YVDB_DB_CACHE, kNoSub, "SYSNAME", 37, 9, 128},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "INTERVAL()", 41, 61, 9},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "TIMESTAMP()", 32, 53, 14},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "TIMESTAMP", 34, 53, 14},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "TIME()", 37, 49, 6},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "TIME", 40, 49, 8},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "INT4", 19, 35, 10},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "FLOAT8", 29, 46, 15},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "CHAR", 0, 0, 255},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "VARCHAR", 1, 1, 254},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "LONGVARCHAR", 2, 4, 2147483647},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "LONGVARBINARY", 4, 20, 2147483647},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "INTEGER", 11, 35, 11},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "IDENTITY", 14, 35, 10},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "MONEY", 28, 59, 15},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "CURRENCY", 29, 59, 15},
        {"ANTs", YVDB_DB_ANTS, kNoSub, "BOOL", 9, 27, 1},
        {"Solid", YVDB_DB_SOLID, kNoSub, "INTEGER", 16, 35, 10},
        {"Paradox", YVDB_DB_PARADOX, kNoSub, "MONEY", 28, 59, 8},
        {"Paradox", YVDB_DB_PARADOX, kNoSub, "INTERVAL()", 38, 61, 9},
        {"ANTs", YVDB_DB_ANTS, kNoSub, "TIMESTAMP()", 30, 53, 14},
        {"ANTs", YVDB_DB_ANTS, kNoSub, "TIMESTAMP", 32, 53, 14},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "INT", 12, 35, 10},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "INTEGER", 13, 35, 10},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "FLOAT", 14, 43, 52},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "DOUBLE PRECISION", 15, 46, 38},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "TIME", 28, 49, 8},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "BLOB SUB_TYPE TEXT", 4, 135, 2147483647},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "INT64", 17, 37, 19},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "BIGINT", 18, 37, 19},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "TIME", 33, 49, 8},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "DECIMAL() SIGNED", 13, 25, 18},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "SMALLINT UNSIGNED", 21, 39, 5},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "INTERVAL SECOND()", 56, 74, 12},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "TIME()", 40, 49, 8},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "TIME", 42, 49, 8},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "CLOB", 11, 105, 2097088000},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "CLOB CHARACTER SET UNICODE", 10, 10, 2147483647},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "JSON", 17, 127, 16776192},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "TIME()", 36, 49, 8},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "TIME", 39, 49, 8},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "INTERVAL SECOND()", 64, 74, 12},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "LVARCHAR", 4, 1, 32739},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "SERIAL", 20, 35, 10},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "INT8", 21, 37, 20},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "BIGINT", 23, 37, 19},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "DATETIME FRACTION TO FRACTION()", 57, 53, 5},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "INTERVAL FRACTION() TO FRACTION()", 75, 74, 6},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "DATALINK", 2, 1, 254},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "CHAR() FOR BIT DATA", 15, 16, 254},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "NUMERIC", 21, 26, 31},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "DBCLOB", 14, 10, 1073741823},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "XML", 32, 110, 2147483647},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "INTEGER", 24, 35, 10},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "LONG VARCHAR", 4, 4, 32000000},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "VARBINARY", 5, 17, 2000},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "TIMESTAMP() WITH TIME ZONE", 31, 54, 6},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "TIME()", 32, 49, 8},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "TIME", 34, 49, 8},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "INTERVAL DAY() TO SECOND", 42, 67, 28},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "INTERVAL DAY() TO SECOND()", 43, 68, 28},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "TIMESTAMP", 9, 112, 16},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "INTEGER", 20, 35, 38},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "TINYINT", 23, 38, 38},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "TIMESTAMP_TZ", 30, 102, 20},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "TIMESTAMP_NTZ", 31, 53, 20},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "ROWVERSION", 38, 17, 8},
    };
    for (const NamedRow& row : named)
        ExpectNamedRow(row);
}

// Names are exact byte strings: other case, missing or added "()", or a name
// the DBMS does not have, are no keys.
TEST(OtherDbmsParameterTables, TextsThatAreNoKeys)
{
    // Many of these differ only slightly from a real key. ANSI's key is "String", so "STRING" and
    // "string" both miss; Cache has "INT", but not "int" or "INT " with a trailing space; Splice
    // Machine has "INTERVAL()" but not "INTERVAL". Others are names that another table here does
    // hold, such as BIGINT, which Firebird has and InterBase lacks. A lookup that trimmed or
    // folded case would fail here.
    const AbsentName absent[] = {
        {"ANSI", YVDB_DB_ANSI, kNoSub, "STRING"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "string"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "IEEESINGLE"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "TIMESTAMP"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "BIGINT"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "BLOB"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "CLOB"},
        {"ANSI", YVDB_DB_ANSI, kNoSub, "NVARCHAR"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "CHAR"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "VARCHAR"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "DECIMAL"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "NCHAR"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "BOOLEAN"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "BIGINT"},
        {"HiRDB", YVDB_DB_HIRDB, kNoSub, "CHAR FOR BIT DATA"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "CHAR FOR BIT DATA"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "VARCHAR FOR BIT DATA"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "char() for bit data"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "NUMBER"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "TEXT"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "BOOLEAN"},
        {"SAP HANA", YVDB_DB_SAP_HANA, kNoSub, "NCLOB"},
        {"Cache", YVDB_DB_CACHE, kNoSub, "int"},
        {"Cache", YVDB_DB_CACHE, kNoSub, "Int"},
        {"Cache", YVDB_DB_CACHE, kNoSub, "INT "},
        {"Cache", YVDB_DB_CACHE, kNoSub, "DOUBLE"},
        {"Cache", YVDB_DB_CACHE, kNoSub, "NUMBER"},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "INTERVAL"},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "int4"},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kNoSub, "Bool"},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "LONG VARCHAR"},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "LONG VARBINARY"},
        {"Pervasive", YVDB_DB_PERVASIVE, kNoSub, "money"},
        {"ANTs", YVDB_DB_ANTS, kNoSub, "TIME"},
        {"Solid", YVDB_DB_SOLID, kNoSub, "INTERVAL"},
        {"Paradox", YVDB_DB_PARADOX, kNoSub, "TIME"},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "BIGINT"},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "INT64"},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "CHARACTER"},
        {"InterBase", YVDB_DB_INTERBASE, kNoSub, "REAL"},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "TINYINT"},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "TEXT"},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "CHARACTER"},
        {"Firebird", YVDB_DB_FIREBIRD, kNoSub, "REAL"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "DECIMAL SIGNED"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "TIMESTAMP()"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "BIGINT"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "TINYINT"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "NUMBER"},
        {"Neoview", YVDB_DB_NEOVIEW, kNoSub, "NVARCHAR"},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "INTERVAL YEAR() TO YEAR"},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "NCHAR"},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "TINYINT"},
        {"Teradata", YVDB_DB_TERADATA, kNoSub, "DOUBLE"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "INTERVAL DAY TO SECOND"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "INTERVAL YEAR TO MONTH"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "INTERVAL DAY() TO SECOND()"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "NUMBER"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "TIMESTAMP"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "JSON"},
        {"SeaBase", YVDB_DB_SEABASE, kNoSub, "BIGSERIAL"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "CHAR FOR BIT DATA"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "CHARACTER FOR BIT DATA"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "VARCHAR FOR BIT DATA"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "TINYINT"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "BOOLEAN"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "DEC"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "NUMBER"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "TEXT"},
        {"NuoDB", YVDB_DB_NUODB, kNoSub, "TIMESTAMP WITH TIME ZONE"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "TIMESTAMP WITH TIME ZONE"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "REAL"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "FLOAT"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "BIGINT"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "TINYINT"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "NUMBER"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kNoSub, "SMALLINT UNSIGNED"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "DATETIME"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "VARCHAR2"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "BOOLEAN"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, kNoSub, "TIMESTAMP WITH TIME ZONE"},
    };
    for (const AbsentName& name : absent)
        ExpectAbsentName(name);
}

// Which rows carry the alias, fixed and leading-precision flags.
TEST(OtherDbmsParameterTables, FlagsStandOnTheirRows)
{
    using Rows = std::vector<uint64_t>;
    // One table with the positions of its flagged rows. The three lists are independent, so a row
    // may appear in more than one, as HiRDB's row 21 does under alias and fixed.
    struct Case
    {
        const char* label;
        int64_t dbType;
        Rows aliasRows;
        Rows fixedRows;
        Rows leadingRows;
    };
    // Both ends are included: range(24, 28) gives five rows, 24 to 28.
    const auto range = [](uint64_t from, uint64_t to) {
        Rows rows;
        for (uint64_t i = from; i <= to; ++i)
            rows.push_back(i);
        return rows;
    };
    // Takes the first list by value, so it can be extended without touching the caller's. The
    // result is not sorted, so the arguments have to be given in rising order to match the rows
    // gathered below.
    const auto join = [](Rows a, const Rows& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Rows antsAliases{1, 3, 9, 14, 16, 17, 19, 21, 23, 25, 27};
    // Each alias list has as many entries as the last number of that table in kShapes; ANSI has
    // seven in both places. In InterBase the aliases run from 16 to 24 and stop before 25, the top
    // NUMERIC row, which is not an alias. Firebird shows the same pattern, stopping before row 30.
    const Case cases[] = {
        {"ANSI", YVDB_DB_ANSI, {1, 5, 12, 13, 15, 19, 26}, join(range(33, 43), {56, 57}), {}},
        {"HiRDB", YVDB_DB_HIRDB, {1, 3, 14, 18, 21}, {19, 20, 21}, {}},
        {"SAP HANA", YVDB_DB_SAP_HANA, {1, 4, 17, 23, 27}, range(24, 28), {}},
        {"Cache", YVDB_DB_CACHE, {15, 20, 23}, {33, 34}, {}},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, {1, 3, 11, 16, 18, 19, 21, 23, 25, 27, 29}, {30}, {41}},
        {"Pervasive", YVDB_DB_PERVASIVE, {15, 17, 22, 23}, {}, {}},
        {"ANTs", YVDB_DB_ANTS, antsAliases, {28}, {38}},
        {"Solid", YVDB_DB_SOLID, antsAliases, {28}, {38}},
        {"Paradox", YVDB_DB_PARADOX, antsAliases, {28}, {38}},
        {"InterBase", YVDB_DB_INTERBASE, join({5, 6, 8, 9, 13, 15}, range(16, 24)), {}, {}},
        {"Firebird", YVDB_DB_FIREBIRD, join({8, 9, 11, 12, 16, 20}, range(21, 29)), {18}, {}},
        {"Neoview", YVDB_DB_NEOVIEW, {1, 3, 6, 7, 9, 10, 12, 13, 16, 24, 25, 28, 29}, {34}, range(44, 55)},
        {"Teradata", YVDB_DB_TERADATA, {1, 3, 4, 19, 20, 25, 26}, {}, range(40, 65)},
        {"SeaBase", YVDB_DB_SEABASE, {11, 12, 19}, {}, range(58, 74)},
        {"NuoDB", YVDB_DB_NUODB, {1, 4, 16, 21, 24}, range(22, 25), {}},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, {1, 3, 9, 10, 12, 13, 15, 18, 24}, {27}, range(36, 48)},
        {"Snowflake", YVDB_DB_SNOWFLAKE, {15}, {32, 33}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Rows alias, fixed, leading;
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, kNoSub);
        // Gathers positions in rising order, so comparing whole vectors catches a missing flag, an
        // extra flag and a flag on the wrong row alike.
        for (uint64_t i = 0; i < rows.size(); ++i) {
            if (rows[i].isAlias)
                alias.push_back(i);
            if (rows[i].precScaleFixed)
                fixed.push_back(i);
            if (rows[i].leadingPrecisionValid)
                leading.push_back(i);
        }
        EXPECT_EQ(alias, c.aliasRows);
        EXPECT_EQ(fixed, c.fixedRows);
        EXPECT_EQ(leading, c.leadingRows);
        // The data-type list shows every other row.
        EXPECT_EQ(ListedRows(c.dbType, kNoSub).size(), rows.size() - c.aliasRows.size());
    }
}

// Scale valid exactly on precision rows; no scale where it is not valid, no
// leading precision where it is not valid. Pervasive's "TIME" is the one
// precision row without a scale.
TEST(OtherDbmsParameterTables, ScaleAndLeadingPrecisionConventions)
{
    for (const TableShape& shape : kShapes) {
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(shape.dbType, shape.subType)) {
            // Names the table and type in a failure message, which would otherwise not say which
            // of the many rows broke the rule.
            SCOPED_TRACE(std::string(shape.label) + " " + row.typeName);
            EXPECT_TRUE(row.columnSizePurpose == 0 || row.columnSizePurpose == 1);
            // Wraps the name in std::string because typeName is a character pointer, and comparing
            // pointers would not compare the text. The table is tested as well, since other tables
            // also have a "TIME" row that must follow the general rule.
            const bool pervasiveTime = shape.dbType == YVDB_DB_PERVASIVE && std::string(row.typeName) == "TIME";
            // An equality between two truth values checks both directions: a precision row
            // (purpose 1) without a valid scale fails, and so does a length row (purpose 0) with
            // one.
            EXPECT_EQ(row.scaleValid, row.columnSizePurpose == 1 && !pervasiveTime);
            // A row without a valid scale must hold zeros, so a reader that skips the flag does
            // not pick up a leftover value.
            if (!row.scaleValid) {
                EXPECT_EQ(row.minScale, 0);
                EXPECT_EQ(row.maxScale, 0);
            }
            if (!row.leadingPrecisionValid) {
                EXPECT_EQ(row.leadingPrecision, 0);
            }
            // The limit is the largest signed 32-bit value, although the lookup tests elsewhere
            // pass longer lengths; no stored size goes beyond it.
            EXPECT_LE(row.columnSize, 2147483647u);
        }
    }
}

// "INTERVAL()" keeps its stored scale of 6 to 0 and its valid leading
// precision of 0; no other row has a minimum scale above its maximum.
TEST(OtherDbmsParameterTables, IntervalPlaceholderKeepsItsInvertedScale)
{
    for (const TableShape& shape : kShapes) {
        const auto& rows = GetDBMSDataTypeParamsList(shape.dbType, shape.subType);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SDataTypeParams& row = rows[i];
            const bool placeholder = std::string(row.typeName) == "INTERVAL()";
            // Checks both directions at once: the placeholder must have its minimum above its
            // maximum, and any other row with such a range fails. A plain comparison of the limits
            // would miss a placeholder whose scale had been put in order.
            EXPECT_EQ(row.minScale > row.maxScale, placeholder) << shape.label << " row " << i;
            if (!placeholder)
                continue;
            SCOPED_TRACE(shape.label);
            EXPECT_EQ(row.dataType, 61);
            EXPECT_EQ(row.columnSize, 9u);
            EXPECT_EQ(row.columnSizePurpose, 1);
            // Valid and 0 together are intended: the flag says that the type has a leading
            // precision, so the 0 must not be read as "not set".
            EXPECT_TRUE(row.leadingPrecisionValid);
            EXPECT_EQ(row.leadingPrecision, 0);
            // With 6 as minimum and 0 as maximum no scale lies in the range, so code that clamps
            // or validates against these limits has to expect this row.
            EXPECT_EQ(row.minScale, 6);
            EXPECT_EQ(row.maxScale, 0);
            EXPECT_TRUE(row.scaleValid);
            EXPECT_STREQ(row.createParams, "");
        }
    }
}

// Scales, sizes and create params that the tables hold on purpose.
TEST(OtherDbmsParameterTables, ScaleRangesAndCreateParams)
{
    // One row looked up by position, with the fields that are compared. The name is included so
    // that a shifted table fails on the name first and not just on puzzling numbers.
    struct Case
    {
        const char* label;
        int64_t dbType;
        uint64_t row;
        const char* name;
        uint64_t columnSize;
        int64_t purpose;
        int64_t minScale;
        int64_t maxScale;
        bool scaleValid;
        const char* createParams;
    };
    // The cases cover fixed scales such as ANSI's MONEY with 4 to 4, the negative minimum of -84
    // on HiRDB's DEC, and maximum scales larger than the column size, as Neoview's NUMERIC with
    // size 32 and scale up to 64. Create params separate their parts with a comma for precision
    // and scale, but with a semicolon after a leading precision. Rows of one name can differ as
    // well: HiRDB's MVARCHAR has size 0 and no params at row 4, and size 32672 with LENGTH at row
    // 6.
    const Case cases[] = {
        {"ANSI", YVDB_DB_ANSI, 56, "MONEY", 19, 1, 4, 4, true, ""},
        {"HiRDB", YVDB_DB_HIRDB, 18, "NUMERIC", 31, 1, 0, 31, true, "PRECISION,SCALE"},
        {"HiRDB", YVDB_DB_HIRDB, 25, "DEC", 38, 1, -84, 127, true, "PRECISION,SCALE"},
        {"HiRDB", YVDB_DB_HIRDB, 33, "TIMESTAMP", 0, 0, 0, 0, false, ""},
        {"HiRDB", YVDB_DB_HIRDB, 38, "TIMESTAMP", 26, 1, 6, 6, true, "SCALE"},
        {"HiRDB", YVDB_DB_HIRDB, 4, "MVARCHAR", 0, 0, 0, 0, false, ""},
        {"HiRDB", YVDB_DB_HIRDB, 6, "MVARCHAR", 32672, 0, 0, 0, false, "LENGTH"},
        {"SAP HANA", YVDB_DB_SAP_HANA, 23, "NUMERIC", 31, 1, 0, 31, true, "PRECISION,SCALE"},
        {"Cache", YVDB_DB_CACHE, 29, "DATETIME", 23, 1, 3, 3, true, ""},
        {"Cache", YVDB_DB_CACHE, 30, "DATETIME2", 20, 1, 0, 7, true, "SCALE"},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, 32, "TIMESTAMP()", 14, 1, 0, 6, true, ""},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, 34, "TIMESTAMP", 14, 1, 6, 6, true, ""},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, 13, "VARBIT", 83886080, 0, 0, 0, false, ""},
        {"Splice Machine", YVDB_DB_SPLICE_MACHINE, 14, "BIT VARYING", 83886080, 0, 0, 0, false, "LENGTH"},
        {"Pervasive", YVDB_DB_PERVASIVE, 25, "DATE", 10, 0, 0, 0, false, ""},
        {"Pervasive", YVDB_DB_PERVASIVE, 26, "TIME", 8, 1, 0, 0, false, ""},
        {"Pervasive", YVDB_DB_PERVASIVE, 27, "TIMESTAMP", 19, 1, 0, 0, true, ""},
        {"Pervasive", YVDB_DB_PERVASIVE, 28, "MONEY", 15, 1, 0, 2, true, ""},
        {"ANTs", YVDB_DB_ANTS, 6, "DECIMAL", 1000, 1, 0, 1000, true, "PRECISION,SCALE"},
        {"ANTs", YVDB_DB_ANTS, 28, "MONEY", 8, 1, 2, 2, true, ""},
        {"InterBase", YVDB_DB_INTERBASE, 27, "TIMESTAMP", 19, 1, 0, 9, true, "SCALE"},
        {"Firebird", YVDB_DB_FIREBIRD, 33, "TIME", 8, 1, 4, 4, true, ""},
        {"Neoview", YVDB_DB_NEOVIEW, 11, "DECIMAL", 18, 1, 0, 9, true, "PRECISION,SCALE"},
        {"Neoview", YVDB_DB_NEOVIEW, 14, "NUMERIC", 32, 1, 0, 64, true, "PRECISION,SCALE"},
        {"Neoview", YVDB_DB_NEOVIEW, 56, "INTERVAL SECOND()", 12, 1, 0, 6, true, "PRECISION,SCALE"},
        {"Teradata", YVDB_DB_TERADATA, 18, "DECIMAL", 38, 1, 0, 38, true, "PRECISION,SCALE"},
        {"Teradata", YVDB_DB_TERADATA, 36, "TIME()", 8, 1, 0, 6, true, ""},
        {"Teradata", YVDB_DB_TERADATA, 39, "TIME", 8, 1, 0, 6, true, "SCALE"},
        {"Teradata", YVDB_DB_TERADATA, 52, "INTERVAL DAY() TO SECOND", 28, 1, 0, 9, true, "LEADING PRECISION;SCALE"},
        {"Teradata", YVDB_DB_TERADATA, 53, "INTERVAL DAY TO SECOND", 28, 1, 0, 0, true, ""},
        {"SeaBase", YVDB_DB_SEABASE, 12, "DEC", 32, 1, 0, 32, true, "PRECISION,SCALE"},
        {"SeaBase", YVDB_DB_SEABASE, 23, "BIGINT", 19, 0, 0, 0, false, ""},
        {"SeaBase", YVDB_DB_SEABASE, 28, "MONEY", 32, 1, 0, 32, true, "PRECISION,SCALE"},
        {"NuoDB", YVDB_DB_NUODB, 31, "TIMESTAMP", 26, 1, 6, 6, true, ""},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, 14, "DECIMAL", 18, 1, 0, 31, true, "PRECISION,SCALE"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, 16, "NUMERIC", 38, 1, 0, 127, true, "PRECISION,SCALE"},
        {"Vertica", YVDB_DB_VERTICA_ANALYTIC_DATABASE, 43, "INTERVAL DAY() TO SECOND()", 28, 1, 0, 6, true,
         "LEADING PRECISION;SCALE"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, 15, "DEC", 38, 1, 0, 37, true, "PRECISION,SCALE"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, 28, "TIME", 8, 1, 0, 7, true, "SCALE"},
        {"Snowflake", YVDB_DB_SNOWFLAKE, 33, "MONEY", 19, 1, 4, 4, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " row " + std::to_string(c.row));
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, kNoSub);
        // Guards the indexing on the next line. A failed ASSERT leaves the whole test, so the
        // cases after it do not run.
        ASSERT_LT(c.row, rows.size());
        const SDataTypeParams& row = rows[c.row];
        EXPECT_STREQ(row.typeName, c.name);
        EXPECT_EQ(row.columnSize, c.columnSize);
        EXPECT_EQ(row.columnSizePurpose, c.purpose);
        EXPECT_EQ(row.minScale, c.minScale);
        EXPECT_EQ(row.maxScale, c.maxScale);
        EXPECT_EQ(row.scaleValid, c.scaleValid);
        EXPECT_STREQ(row.createParams, c.createParams);
    }
}

// "DECIMAL" and "NUMERIC" in five precision bands each, equal band by band
// except the top band's generic id and alias flag.
TEST(OtherDbmsParameterTables, InterBaseAndFirebirdDecimalBands)
{
    struct Case
    {
        const char* label;
        int64_t dbType;
        uint64_t decimalFirstRow;
        uint64_t numericFirstRow;
    };
    // Each name takes five rows in a row, so NUMERIC starts exactly five after DECIMAL: 16 and 21,
    // or 21 and 26.
    const Case cases[] = {
        {"InterBase", YVDB_DB_INTERBASE, 16, 21},
        {"Firebird", YVDB_DB_FIREBIRD, 21, 26},
    };
    // The precision limit of each band, which is also the column size of its row. In InterBase the
    // third band, 10, is row 18 for DECIMAL and row 23 for NUMERIC.
    const uint64_t bounds[] = {2, 4, 10, 20, 38};
    // Has four entries for five bands. The top band takes 25 or 26 instead, and the conditional
    // expressions below evaluate just the chosen side, so index 4 is never read from this array.
    const int64_t bandIds[] = {33, 34, 35, 37};
    for (const Case& c : cases) {
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, kNoSub);
        for (std::size_t band = 0; band < std::size(bounds); ++band) {
            SCOPED_TRACE(std::string(c.label) + " band " + std::to_string(bounds[band]));
            const SDataTypeParams& decimal = rows[c.decimalFirstRow + band];
            const SDataTypeParams& numeric = rows[c.numericFirstRow + band];
            EXPECT_STREQ(decimal.typeName, "DECIMAL");
            EXPECT_STREQ(numeric.typeName, "NUMERIC");
            EXPECT_EQ(decimal.columnSize, bounds[band]);
            EXPECT_STREQ(decimal.createParams, "PRECISION,SCALE");
            const bool top = band == 4;
            // The four lower bands share their ids between both names; from precision 21 to 38 the
            // names part, with 25 for DECIMAL and 26 for NUMERIC.
            EXPECT_EQ(decimal.dataType, top ? 25 : bandIds[band]);
            EXPECT_EQ(numeric.dataType, top ? 26 : bandIds[band]);
            EXPECT_TRUE(decimal.isAlias);
            // The top NUMERIC row is the one row of the ten that is not an alias, so it is the one
            // the visible type list shows.
            EXPECT_EQ(numeric.isAlias, !top);
            // The lower bands allow no fraction, in line with their integer-like ids, while the
            // top band runs from -84 to 127.
            EXPECT_EQ(decimal.minScale, top ? -84 : 0);
            EXPECT_EQ(decimal.maxScale, top ? 127 : 0);
            // A copy is changed, so the registry's row stays as it is. Name, id and alias flag are
            // the permitted differences; once they are made equal, SameRow has to find the rest
            // identical. A field changed in just one of the two rows therefore fails, even if no
            // line above mentions it.
            SDataTypeParams numericAsDecimal = numeric;
            numericAsDecimal.typeName = decimal.typeName;
            numericAsDecimal.dataType = decimal.dataType;
            numericAsDecimal.isAlias = decimal.isAlias;
            EXPECT_TRUE(SameRow(numericAsDecimal, decimal));
        }
    }
}

// Firebird's "CLOB" and "BLOB" split at 8000 between a bounded and an unlimited
// generic type; "BLOB SUB_TYPE TEXT" between them is a name of its own.
TEST(OtherDbmsParameterTables, FirebirdLobsSplitAtEightThousand)
{
    const auto& rows = GetDBMSDataTypeParamsList(YVDB_DB_FIREBIRD, kNoSub);
    // A row position with the values expected there; genericId is compared with the row's
    // dataType.
    struct Split
    {
        uint64_t row;
        const char* name;
        int64_t genericId;
        uint64_t size;
        const char* createParams;
    };
    // The bounded row comes before the unlimited one: CLOB is id 1 up to 8000 at row 2, then id 5
    // at row 3, and BLOB goes from id 17 to id 20 in the same way. Just the bounded rows ask for a
    // LENGTH. Row 4 must keep its place, as it separates the two names without extending either
    // span.
    const Split splits[] = {
        {2, "CLOB", 1, 8000, "LENGTH"},
        {3, "CLOB", 5, 2147483647, ""},
        {4, "BLOB SUB_TYPE TEXT", 135, 2147483647, ""},
        {5, "BLOB", 17, 8000, "LENGTH"},
        {6, "BLOB", 20, 2147483647, ""},
    };
    for (const Split& split : splits) {
        SCOPED_TRACE(split.row);
        EXPECT_STREQ(rows[split.row].typeName, split.name);
        EXPECT_EQ(rows[split.row].dataType, split.genericId);
        EXPECT_EQ(rows[split.row].columnSize, split.size);
        EXPECT_EQ(rows[split.row].columnSizePurpose, 0);
        EXPECT_STREQ(rows[split.row].createParams, split.createParams);
        EXPECT_FALSE(rows[split.row].isAlias);
    }
}

// Teradata registers each interval kind twice: the "()" form naming its
// leading precision, then the plain form with the same limits and no params.
TEST(OtherDbmsParameterTables, TeradataIntervalsComeInPairs)
{
    // One interval kind under its plain name, with the size and leading precision that both of its
    // rows share.
    struct Kind
    {
        const char* plainName;
        uint64_t size;
        int64_t leadingPrecision;
    };
    // The order is that of the table and gives the row positions: entry 6, DAY TO SECOND, stands
    // at rows 52 and 53.
    const Kind kinds[] = {
        {"INTERVAL YEAR", 9, 5},
        {"INTERVAL YEAR TO MONTH", 12, 8},
        {"INTERVAL MONTH", 9, 5},
        {"INTERVAL DAY", 9, 5},
        {"INTERVAL DAY TO HOUR", 12, 8},
        {"INTERVAL DAY TO MINUTE", 15, 10},
        {"INTERVAL DAY TO SECOND", 28, 21},
        {"INTERVAL HOUR", 9, 5},
        {"INTERVAL HOUR TO MINUTE", 12, 8},
        {"INTERVAL HOUR TO SECOND", 25, 18},
        {"INTERVAL MINUTE", 9, 5},
        {"INTERVAL MINUTE TO SECOND", 22, 15},
        {"INTERVAL SECOND", 12, 12},
    };
    const auto& rows = GetDBMSDataTypeParamsList(YVDB_DB_TERADATA, kNoSub);
    // The pairs fill the table from row 40 to its end: 40 + 2 * 13 = 66 rows. Stopping here on a
    // mismatch keeps the indexing below within the table.
    ASSERT_EQ(rows.size(), 40 + 2 * std::size(kinds));
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        // Even positions hold the "()" form and odd ones the plain form, so the last pair,
        // INTERVAL SECOND, is at 64 and 65.
        const SDataTypeParams& withParams = rows[40 + 2 * k];
        const SDataTypeParams& plain = rows[41 + 2 * k];
        SCOPED_TRACE(kinds[k].plainName);
        EXPECT_STREQ(plain.typeName, kinds[k].plainName);
        // The "()" form is the plain name with "()" after its leading field.
        std::string placeholder = kinds[k].plainName;
        // The search starts after "INTERVAL ", at position 9, and finds the space that ends the
        // leading field. In "INTERVAL DAY TO SECOND" it is at 12, which gives "INTERVAL DAY() TO
        // SECOND". "INTERVAL SECOND" has no further space, so npos is returned and the "()" goes
        // to the end.
        const std::size_t fieldEnd = placeholder.find(' ', std::string("INTERVAL ").size());
        placeholder.insert(fieldEnd == std::string::npos ? placeholder.size() : fieldEnd, "()");
        EXPECT_STREQ(withParams.typeName, placeholder.c_str());
        // Two endings are needed: a range such as "INTERVAL DAY() TO SECOND" ends in the bare
        // word, while the single-field form ends in "SECOND()". Kinds that end in seconds also
        // take a scale parameter.
        const bool endsInSecond = EndsWith(placeholder, "SECOND") || EndsWith(placeholder, "SECOND()");
        for (const SDataTypeParams* row : {&withParams, &plain}) {
            EXPECT_EQ(row->columnSize, kinds[k].size);
            EXPECT_EQ(row->leadingPrecision, kinds[k].leadingPrecision);
            EXPECT_TRUE(row->leadingPrecisionValid);
            EXPECT_EQ(row->columnSizePurpose, 1);
            EXPECT_TRUE(row->scaleValid);
        }
        EXPECT_EQ(withParams.dataType, plain.dataType);
        EXPECT_STREQ(withParams.createParams, endsInSecond ? "LEADING PRECISION;SCALE" : "LEADING PRECISION");
        EXPECT_STREQ(plain.createParams, "");
        // The plain form has a valid scale flag but a maximum of 0, so it allows no fractional
        // digits even when the kind ends in seconds.
        EXPECT_EQ(plain.maxScale, 0);
        // INTERVAL SECOND allows 6 fractional digits in its "()" form; the ranges that end in
        // SECOND allow 9. Kinds that do not end in seconds allow 0.
        const int64_t secondsScale = std::string(kinds[k].plainName) == "INTERVAL SECOND" ? 6 : 9;
        EXPECT_EQ(withParams.maxScale, endsInSecond ? secondsScale : 0);
    }
}

// SeaBase's DATETIME qualifiers cover every pair of fields from YEAR down to
// FRACTION; their sizes, and those of the INTERVAL qualifiers, follow the fields.
TEST(OtherDbmsParameterTables, SeaBaseQualifierNamesAndSizes)
{
    // Ordered from the largest unit to the smallest. The indexes are used in arithmetic below: the
    // distance between two of them is the number of further fields in a qualifier.
    const char* const fields[] = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "FRACTION"};
    constexpr std::size_t kFraction = 6;
    const auto& rows = GetDBMSDataTypeParamsList(YVDB_DB_SEABASE, kNoSub);
    // The DATETIME qualifiers start at this row. The two loops below move through the table in
    // step with it, so the nesting order, first field outside and last field inside, must match
    // the stored order.
    std::size_t row = 30;
    for (std::size_t from = 0; from < std::size(fields); ++from) {
        for (std::size_t to = from; to < std::size(fields); ++to, ++row) {
            // Just an end field of FRACTION carries "()", as in "DATETIME YEAR TO FRACTION()"; a
            // starting FRACTION is written bare.
            const std::string name =
                std::string("DATETIME ") + fields[from] + " TO " + fields[to] + (to == kFraction ? "()" : "");
            SCOPED_TRACE("row " + std::to_string(row) + " " + name);
            ASSERT_LT(row, rows.size());
            EXPECT_STREQ(rows[row].typeName, name.c_str());
            uint64_t size = 5;
            // YEAR counts 4 characters and other starting fields 2; each further field up to
            // SECOND adds 3, and a FRACTION end adds 6. YEAR TO SECOND is 4 + 3 * 5 = 19, and YEAR
            // TO FRACTION is 19 + 6 = 25. The min keeps FRACTION from also counting as a field of
            // 3. FRACTION TO FRACTION stays at 5 and is left out here because 5 - 6 would wrap in
            // unsigned arithmetic.
            if (from != kFraction)
                size = (from == 0 ? 4 : 2) + 3 * (std::min(to, kFraction - 1) - from) + (to == kFraction ? 6 : 0);
            EXPECT_EQ(rows[row].columnSize, size);
            EXPECT_EQ(rows[row].columnSizePurpose, 1);
            EXPECT_FALSE(rows[row].leadingPrecisionValid);
            EXPECT_EQ(rows[row].minScale, to == kFraction ? 1 : 0);
            EXPECT_EQ(rows[row].maxScale, to == kFraction ? 5 : 0);
            EXPECT_STREQ(rows[row].createParams, to == kFraction ? "SCALE" : "");
        }
    }
    // Seven fields give 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 pairs, and 30 + 28 = 58 is where the
    // intervals begin.
    EXPECT_EQ(row, 58u);

    // Continues with the same counter over rows 58 to 74. The names are taken from the table and
    // split into fields here, instead of being built, so this loop checks sizes and limits against
    // whatever qualifier each row names.
    for (; row < 75; ++row) {
        const std::string name = rows[row].typeName;
        SCOPED_TRACE("row " + std::to_string(row) + " " + name);
        // One past the last field index stands for "not found", which the two assertions after the
        // loop turn into a failure.
        std::size_t from = std::size(fields), to = std::size(fields);
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            // Searching backwards from position 0 can match just at the start of the name, so this
            // is a prefix test. The "() TO " is part of the prefix, so the leading field has to be
            // written with its parentheses.
            if (name.rfind(std::string("INTERVAL ") + fields[f] + "() TO ", 0) == 0)
                from = f;
            // The leading " TO " makes sure that the end field is matched and not the starting
            // one.
            if (EndsWith(name, std::string(" TO ") + fields[f] + (f == kFraction ? "()" : "")))
                to = f;
        }
        // Without these two checks an unmatched name would go on into the size formula with an
        // index of 7 and fail there with a meaningless number.
        ASSERT_LT(from, std::size(fields));
        ASSERT_LT(to, std::size(fields));
        // Here the leading field counts 9, its leading precision, whichever unit it is; further
        // fields add 3 and FRACTION adds 6, as for DATETIME. DAY() TO FRACTION() gives 9 + 3 * 3 +
        // 6 = 24.
        uint64_t size = 9 + 3 * (std::min(to, kFraction - 1) - from) + (to == kFraction ? 6 : 0);
        // The rule would give 9 + 3 = 12 for this qualifier, but the table holds 9, so it is
        // expected as an exception.
        if (name == "INTERVAL YEAR() TO MONTH")
            size = 9;
        EXPECT_EQ(rows[row].columnSize, size);
        EXPECT_TRUE(rows[row].leadingPrecisionValid);
        EXPECT_EQ(rows[row].leadingPrecision, 9);
        EXPECT_STREQ(rows[row].createParams, to == kFraction ? "LEADING PRECISION;SCALE" : "LEADING PRECISION");
        EXPECT_EQ(rows[row].maxScale, to == kFraction ? 5 : 0);
    }
    // The last row stays outside the loop because the interval rule does not fit it: it has no
    // valid leading precision, its size is 6, and its one parameter is the scale.
    EXPECT_STREQ(rows[75].typeName, "INTERVAL FRACTION() TO FRACTION()");
    EXPECT_FALSE(rows[75].leadingPrecisionValid);
    EXPECT_EQ(rows[75].columnSize, 6u);
    EXPECT_STREQ(rows[75].createParams, "SCALE");
}

// ANTs, Solid and Paradox share one row list; each key has a table of its own.
TEST(OtherDbmsParameterTables, AntsSolidAndParadoxHaveSeparateEqualTables)
{
    {
        // The braces end this trace before the next comparison, so a failure names just the pair
        // that was being compared.
        SCOPED_TRACE("ANTs and Solid");
        ExpectSeparateEqualTables(YVDB_DB_ANTS, kNoSub, YVDB_DB_SOLID, kNoSub);
    }
    {
        SCOPED_TRACE("ANTs and Paradox");
        ExpectSeparateEqualTables(YVDB_DB_ANTS, kNoSub, YVDB_DB_PARADOX, kNoSub);
    }
}

// A key holds its table whatever its version fields say.
TEST(OtherDbmsParameterTables, VersionFieldsOfTheKeyAreIgnored)
{
    // Fills in version numbers and a second database type, none of which may affect the choice of
    // table. Only the Teradata type and the subtype match the plain key it is compared with.
    DB_VERSION_INFO versioned = YVDBMakeVersionInfo(YVDB_DB_TERADATA, kNoSub, 17, 20, 1);
    versioned.secondDbType = YVDB_DB_SNOWFLAKE;
    // Comparing addresses shows that both calls return the same stored object. An equal copy kept
    // under a versioned key would pass a comparison of contents but fails this one.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(versioned), &GetDBMSDataTypeParamsList(YVDB_DB_TERADATA, kNoSub));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapFirst(versioned), &GetDBMSDataTypeParamsMapFirst(YVDB_DB_TERADATA, kNoSub));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(versioned), &GetDBMSDataTypeParamsMapLast(YVDB_DB_TERADATA, kNoSub));
}

} // namespace
