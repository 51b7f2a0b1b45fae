// The parameter tables of major DBMSs as the registry holds them after
// start-up: Access, Oracle, SQL Server, DB2 and DB2 for iSeries, SQLBase,
// Sybase and Sybase ASE, MySQL, SingleStore and MariaDB, GBase and Ingres;
// and the registration routine every table goes through.

#include "parameter_table_checks.h"

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeRegistry.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ParameterTableChecks;

// Pins table contents by row index: a list accessor yields the rows of a (kind, subtype) key, and
// two map accessors turn a type name into its first and its last row index in that list. Most
// tests walk an array of expected values and hand each entry to a shared check or compare row
// fields directly, so inserting or moving a row in a table shifts the expectations behind it. The
// registry is state shared by the whole process. The table tests only read it, while the
// registration test at the end adds rows under a kind of its own.
constexpr int64_t kNoSub = YVDB_DB_SUB_TYPE_UNKNOWN;
constexpr int64_t kDb2ISeries = YVDB_DB2_UDB_FOR_AS400_AND_iSERIES;
constexpr int64_t kSybaseAse = YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE;
constexpr int64_t kMariaDb = YVDB_MySQL_FOR_MariaDB;

// Columns after the key are the row count, the count of distinct names, the names of the first and
// last row, and the count of alias rows. Oracle, for example, has 79 rows but 48 names, since
// repeats of five names account for 31 rows, and 37 of its rows are aliases. Later tests pick
// tables by position, such as kShapes[2] for SQL Server, so add new entries at the end or adjust
// those indexes too.
const TableShape kShapes[] = {
    {"Access", YVDB_DB_ACCESS, kNoSub, 60, 58, "CHAR", "GUID", 6},
    {"Oracle", YVDB_DB_ORA, kNoSub, 79, 48, "CHAR", "XMLTYPE", 37},
    {"SQL Server", YVDB_DB_MSSQL, kNoSub, 41, 39, "CHAR", "GEOMETRY", 3},
    {"DB2", YVDB_DB_DB2, kNoSub, 34, 33, "CHAR", "BOOLEAN", 6},
    {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, 33, 32, "CHAR", "BOOLEAN", 5},
    {"SQLBase", YVDB_DB_SQLBase, kNoSub, 54, 54, "CHAR", "INTERVAL SECOND()", 12},
    {"Sybase", YVDB_DB_SYBASE, kNoSub, 41, 41, "CHAR", "MONEY", 2},
    {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, 40, 39, "CHAR", "NUMERIC IDENTITY", 2},
    {"MySQL", YVDB_DB_MySQL, kNoSub, 44, 44, "CHAR", "JSON", 5},
    {"SingleStore", YVDB_DB_SingleStoreDB, kNoSub, 44, 44, "CHAR", "JSON", 5},
    {"MariaDB", YVDB_DB_MySQL, kMariaDb, 37, 37, "CHAR", "TIMESTAMP", 5},
    {"GBase", YVDB_DB_GBASE, kNoSub, 36, 36, "CHAR", "TIMESTAMP", 5},
    {"Ingres", YVDB_DB_INGRES, kNoSub, 36, 36, "CHAR", "TIMESTAMP", 5},
};

TEST(MajorDbmsParameterTables, EachKeyHoldsItsRowsNamesAndAliases)
{
    for (const TableShape& shape : kShapes)
        ExpectTableShape(shape);
}

// Every generic id these tables use is one the generic catalogue has.
TEST(MajorDbmsParameterTables, GenericIdsAreCatalogueIds)
{
    // The set has gaps, for example at 3, 6, 7 and 15, so a row that carries one of those ids
    // fails even though the number lies within the overall range.
    const std::set<int64_t> catalogueIds = {0,   1,   2,   4,   5,   8,   9,   10,  11,  12,  13,  14,  16,  17,  20,
                                            22,  23,  24,  25,  26,  27,  28,  29,  30,  33,  34,  35,  37,  38,  39,
                                            40,  41,  42,  43,  45,  46,  48,  49,  50,  51,  52,  53,  54,  57,  58,
                                            59,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,
                                            102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 114, 116, 117, 118, 119,
                                            120, 121, 122, 123, 124, 125, 126, 127, 130, 131, 132, 133, 134, 136, 137};
    for (const TableShape& shape : kShapes)
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(shape.dbType, shape.subType))
            EXPECT_EQ(catalogueIds.count(row.dataType), 1u) << shape.label << " " << row.typeName;
}

// Names on several rows, adjacent or not: first map lowest, last map highest.
TEST(MajorDbmsParameterTables, RepeatedNamesSpanFromFirstToLastRow)
{
    // After the name come its first row, its last row and the generic ids of those two rows.
    // Oracle's "NUMBER" runs from row 20 with id 46 to row 39 with id 25, so the two maps can lead
    // to different generic types for one name.
    const NameSpan spans[] = {
        {"Access", YVDB_DB_ACCESS, kNoSub, "NUMBER", 25, 51, 25, 46},
        {"Oracle", YVDB_DB_ORA, kNoSub, "VARCHAR2", 1, 2, 2, 1},
        {"Oracle", YVDB_DB_ORA, kNoSub, "NUMBER", 20, 39, 46, 25},
        {"Oracle", YVDB_DB_ORA, kNoSub, "DECIMAL", 50, 55, 33, 25},
        {"Oracle", YVDB_DB_ORA, kNoSub, "NUMERIC", 56, 61, 33, 26},
        {"Oracle", YVDB_DB_ORA, kNoSub, "TIMESTAMP() WITH TIME ZONE", 64, 66, 53, 54},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "IMAGE", 12, 13, 20, 23},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "INT", 21, 22, 14, 35},
        {"DB2", YVDB_DB_DB2, kNoSub, "BLOB", 16, 17, 20, 23},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "BLOB", 13, 14, 20, 23},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "FLOAT", 27, 28, 43, 43},
    };
    // The index pair alone does not say that the rows in between share the name; the next test
    // covers that.
    for (const NameSpan& span : spans)
        ExpectNameSpan(span);
}

// Anyone who walks from a name's first row to its last must compare the name on each row, because
// the span is not always a solid block.
TEST(MajorDbmsParameterTables, RowsBetweenANamesFirstAndLastRowMayCarryOtherNames)
{
    const auto& access = GetDBMSDataTypeParamsList(YVDB_DB_ACCESS, kNoSub);
    // "NUMBER" has its first row at 25 and its last at 51, and the 24 rows from 27 to 50 belong to
    // other names.
    for (std::size_t i = 27; i <= 50; ++i)
        EXPECT_STRNE(access[i].typeName, "NUMBER") << "Access row " << i;
    // Row 65 sits between rows 64 and 66, which are the first and last rows of this name, so here
    // a single foreign row splits the span.
    EXPECT_STRNE(GetDBMSDataTypeParamsList(YVDB_DB_ORA, kNoSub)[65].typeName, "TIMESTAMP() WITH TIME ZONE");

    // Oracle's "NUMBER" rows are one unbroken run, 15 interval stand-ins of
    // size 0 and then a ladder of precisions.
    const auto& oracle = GetDBMSDataTypeParamsList(YVDB_DB_ORA, kNoSub);
    // Twenty rows: 15 of size 0 at 20 to 34, then 5 with a precision at 35 to 39.
    for (std::size_t i = 20; i <= 39; ++i)
        EXPECT_STREQ(oracle[i].typeName, "NUMBER") << "Oracle row " << i;
    // Listed in row order, so entry i belongs to row 20 + i; the first entry, 46, is also the id
    // the first-row map leads to for "NUMBER".
    const int64_t zeroSizeGenericIds[] = {46, 43, 42, 61, 63, 64, 65, 66, 69, 70, 71, 72, 73, 74, 67};
    for (std::size_t i = 0; i < std::size(zeroSizeGenericIds); ++i) {
        // Names the row in the message of each of the three checks below, which would otherwise
        // show only the differing values.
        SCOPED_TRACE("Oracle row " + std::to_string(20 + i));
        EXPECT_EQ(oracle[20 + i].dataType, zeroSizeGenericIds[i]);
        EXPECT_EQ(oracle[20 + i].columnSize, 0u);
        // Only row 20 is a listed type; rows 21 to 34 are aliases, which is the same range the
        // alias test builds for Oracle.
        EXPECT_EQ(oracle[20 + i].isAlias, i != 0);
    }
    // Precisions rise with the row index, from 2 at row 35 to 38 at row 39. Reordering these rows
    // would also change which row the last-row map gives for "NUMBER".
    const uint64_t ladder[] = {2, 4, 9, 18, 38};
    for (std::size_t i = 0; i < std::size(ladder); ++i)
        EXPECT_EQ(oracle[35 + i].columnSize, ladder[i]) << "Oracle row " << 35 + i;
    // The widest row allows a negative scale, so the scale fields have to stay signed.
    EXPECT_EQ(oracle[39].minScale, -84);
    EXPECT_EQ(oracle[39].maxScale, 127);
}

TEST(MajorDbmsParameterTables, SingleRowNamesLeadToTheirRow)
{
    // The three numbers are the row index, the generic id and the column size. The same name can
    // mean different things under different keys: "TIMESTAMP" is row 9 with id 112 and size 16 for
    // SQL Server, but row 36 with id 53 and size 23 for Sybase. Within one table "()" makes a
    // separate name, as with Oracle's "INTERVAL YEAR() TO MONTH" at row 68 and "INTERVAL YEAR TO
    // MONTH" at row 69.
    const NamedRow named[] = {
        {"Access", YVDB_DB_ACCESS, kNoSub, "String", 2, 0, 255},
        {"Access", YVDB_DB_ACCESS, kNoSub, "IEESINGLE", 46, 42, 24},
        {"Access", YVDB_DB_ACCESS, kNoSub, "IEEEDOUBLE", 50, 46, 53},
        {"Access", YVDB_DB_ACCESS, kNoSub, "DECIMAL", 57, 59, 19},
        {"Access", YVDB_DB_ACCESS, kNoSub, "CHARACTER", 1, 0, 255},
        {"Oracle", YVDB_DB_ORA, kNoSub, "XMLTYPE", 78, 110, 2147483647},
        {"Oracle", YVDB_DB_ORA, kNoSub, "TIMESTAMP", 63, 53, 9},
        {"Oracle", YVDB_DB_ORA, kNoSub, "TIMESTAMP WITH TIME ZONE", 67, 54, 9},
        {"Oracle", YVDB_DB_ORA, kNoSub, "INTERVAL YEAR() TO MONTH", 68, 62, 12},
        {"Oracle", YVDB_DB_ORA, kNoSub, "INTERVAL YEAR TO MONTH", 69, 62, 0},
        {"Oracle", YVDB_DB_ORA, kNoSub, "INTERVAL DAY TO SECOND", 70, 67, 0},
        {"Oracle", YVDB_DB_ORA, kNoSub, "INTERVAL DAY() TO SECOND", 71, 67, 0},
        {"Oracle", YVDB_DB_ORA, kNoSub, "INTERVAL DAY() TO SECOND()", 72, 68, 28},
        {"Oracle", YVDB_DB_ORA, kNoSub, "SDO_GEOMETRY", 75, 106, 2147483647},
        {"Oracle", YVDB_DB_ORA, kNoSub, "MDSYS.SDO_GEOMETRY", 76, 106, 2147483647},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "CHAR", 0, 0, 8000},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "GEOMETRY", 40, 107, 2147483647},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "INTEGER", 23, 35, 10},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "TIMESTAMP", 9, 112, 16},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "ROWVERSION", 39, 17, 8},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "SMALLINT", 19, 34, 5},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "SMALLINT IDENTITY", 20, 34, 5},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "NVARCHAR", 7, 9, 1073741823},
        {"DB2", YVDB_DB_DB2, kNoSub, "CHAR() FOR BIT DATA", 11, 16, 254},
        {"DB2", YVDB_DB_DB2, kNoSub, "DBCLOB", 10, 10, 1073741823},
        {"DB2", YVDB_DB_DB2, kNoSub, "INTEGER", 22, 35, 10},
        {"DB2", YVDB_DB_DB2, kNoSub, "INT", 23, 35, 10},
        {"DB2", YVDB_DB_DB2, kNoSub, "LONG VARCHAR", 5, 4, 32700},
        {"DB2", YVDB_DB_DB2, kNoSub, "LONG VARGRAPHIC", 9, 10, 16350},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "CHAR() FOR BIT DATA", 15, 125, 32766},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "GRAPHIC", 7, 124, 16382},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "ROWID", 31, 29, 40},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "DBCLOB", 10, 10, 1073741823},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "INT", 23, 35, 10},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "INTEGER", 24, 35, 10},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "NUMBER", 25, 35, 10},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "BIT", 19, 0, 83886080},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "VARBIT", 20, 1, 83886080},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "BIT VARYING", 21, 1, 83886080},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "BOOLEAN", 17, 27, 1},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "BOOL", 18, 27, 1},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "TIME()", 37, 49, 8},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "TIME", 39, 49, 8},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "TIMESTAMP WITH TIME ZONE", 35, 53, 26},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "TIMESTAMP() WITH TIME ZONE", 36, 53, 26},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "TIMESTAMP", 36, 53, 23},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "FLOAT", 29, 43, 15},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "INT", 22, 35, 10},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "INTEGER", 23, 35, 10},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "TIMESTAMP", 9, 112, 16},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "BIGTIME", 33, 50, 0},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "INT", 21, 35, 10},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "NVARCHAR", 9, 9, 65535},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "INT", 27, 35, 10},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "INTEGER", 28, 35, 10},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "CHAR() BINARY", 10, 16, 255},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "TINYINT UNSIGNED", 39, 132, 10},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "SMALLINT UNSIGNED", 40, 131, 10},
        {"SingleStore", YVDB_DB_SingleStoreDB, kNoSub, "NVARCHAR", 9, 9, 65535},
        {"SingleStore", YVDB_DB_SingleStoreDB, kNoSub, "INTEGER", 28, 35, 10},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "NVARCHAR", 2, 5, 65535},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "INTEGER", 27, 35, 10},
        {"GBase", YVDB_DB_GBASE, kNoSub, "BLOB", 14, 20, 65535},
        {"GBase", YVDB_DB_GBASE, kNoSub, "INT", 25, 35, 10},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "INTEGER", 26, 35, 10},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "BINARY", 9, 16, 255},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "BOOL", 21, 27, 1},
    };
    for (const NamedRow& row : named)
        ExpectNamedRow(row);
}

// Names are exact byte strings: other case, missing "()", or a name another
// table of the family has, are no keys.
TEST(MajorDbmsParameterTables, TextsThatAreNoKeys)
{
    // Several entries are names that exist under the sibling key: "ROWID" is row 31 for DB2 for
    // iSeries but no DB2 name, and "BIGTIME" is row 33 for Sybase ASE but no Sybase name. They
    // also show that a subtype with its own table does not borrow missing names from the subtype
    // -1 table, as with "DECFLOAT" for DB2 for iSeries.
    const AbsentName absent[] = {
        {"Access", YVDB_DB_ACCESS, kNoSub, "STRING"},
        {"Access", YVDB_DB_ACCESS, kNoSub, "string"},
        {"Access", YVDB_DB_ACCESS, kNoSub, "IEEESINGLE"},
        {"Access", YVDB_DB_ACCESS, kNoSub, "number"},
        {"Oracle", YVDB_DB_ORA, kNoSub, "number"},
        {"Oracle", YVDB_DB_ORA, kNoSub, "Varchar2"},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "int"},
        {"DB2", YVDB_DB_DB2, kNoSub, "CHAR FOR BIT DATA"},
        {"DB2", YVDB_DB_DB2, kNoSub, "ROWID"},
        {"DB2", YVDB_DB_DB2, kNoSub, "blob"},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "DECFLOAT"},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "CHARACTER() FOR BIT DATA"},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "time"},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "UNICHAR"},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "UNITEXT"},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "BIGTIME"},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "BIGDATETIME"},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "NUMERIC IDENTITY"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "LONG VARCHAR"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "VARBIT"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "UNSIGNED BIGINT"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "TIMESTAMP WITH TIME ZONE"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "BTIMONEY"},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "double precision"},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "CHAR BINARY"},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "json"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "NCHAR"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "JSON"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "INTEGER UNSIGNED"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "TINYINT UNSIGNED"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "SMALLINT UNSIGNED"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "MEDIUMINT UNSIGNED"},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "BIGINT UNSIGNED"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "bool"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "Bool"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "CHAR BINARY"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "VARCHAR BINARY"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "NCHAR"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "NVARCHAR"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "CLOB"},
        {"GBase", YVDB_DB_GBASE, kNoSub, "JSON"},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "bool"},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "VARCHAR BINARY"},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "NCHAR"},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "CLOB"},
    };
    for (const AbsentName& name : absent)
        ExpectAbsentName(name);
}

// A data-type list passes over the alias rows.
TEST(MajorDbmsParameterTables, AliasRowsAreLeftOutOfTheDataTypeList)
{
    // Holds the alias rows instead of the listed ones because they are fewer in most tables; the
    // expected list is derived from them below.
    struct Case
    {
        const char* label;
        int64_t dbType;
        int64_t subType;
        std::vector<uint64_t> aliasRows;
    };
    // Both ends are included, so range(21, 34) gives 14 rows. A start above the end gives an empty
    // vector.
    const auto range = [](uint64_t from, uint64_t to) {
        std::vector<uint64_t> rows;
        for (uint64_t i = from; i <= to; ++i)
            rows.push_back(i);
        return rows;
    };
    // The braces make a vector of the two elements 3 and 14; parentheses would make three copies
    // of 14.
    std::vector<uint64_t> oracleAliases{3, 14};
    for (uint64_t row : range(21, 34))
        oracleAliases.push_back(row);
    // With rows 3 and 14, the 14 rows before and row 76 after, these 20 rows bring the total to
    // the 37 aliases given in kShapes. The range stops at 60, so row 61, the last "NUMERIC", stays
    // listed.
    for (uint64_t row : range(41, 60))
        oracleAliases.push_back(row);
    oracleAliases.push_back(76);

    // Row indexes count from 0 within each key's own list. MySQL and SingleStore repeat the same
    // indexes because their tables hold equal rows, and so do GBase and Ingres.
    const Case cases[] = {
        {"Access", YVDB_DB_ACCESS, kNoSub, {1, 5, 12, 13, 15, 19}},
        {"Oracle", YVDB_DB_ORA, kNoSub, oracleAliases},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, {15, 20, 23}},
        {"DB2", YVDB_DB_DB2, kNoSub, {1, 4, 12, 19, 20, 23}},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, {1, 4, 18, 19, 22}},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, {1, 3, 5, 6, 9, 10, 12, 13, 15, 18, 24, 25}},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, {22, 24}},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, {21, 23}},
        {"MySQL", YVDB_DB_MySQL, kNoSub, {11, 13, 22, 23, 28}},
        {"SingleStore", YVDB_DB_SingleStoreDB, kNoSub, {11, 13, 22, 23, 28}},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, {10, 12, 21, 22, 27}},
        {"GBase", YVDB_DB_GBASE, kNoSub, {9, 11, 20, 21, 26}},
        {"Ingres", YVDB_DB_INGRES, kNoSub, {9, 11, 20, 21, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, c.subType);
        // Becomes the complement of the alias rows in ascending order: for DB2's 34 rows without
        // 1, 4, 12, 19, 20 and 23 it starts 0, 2, 3, 5 and ends with 28 entries.
        std::vector<uint64_t> expectedListed;
        for (uint64_t i = 0; i < rows.size(); ++i)
            if (std::find(c.aliasRows.begin(), c.aliasRows.end(), i) == c.aliasRows.end())
                expectedListed.push_back(i);
        // Vector equality also compares order, so the listed rows must come back in table order
        // and without duplicates, not merely as the right set.
        EXPECT_EQ(ListedRows(c.dbType, c.subType), expectedListed);
    }

    // Oracle lists the unaliased "NUMBER" rows and the last "NUMERIC", no "DECIMAL".
    const auto& oracle = GetDBMSDataTypeParamsList(YVDB_DB_ORA, kNoSub);
    std::vector<uint64_t> listedNumbers;
    for (uint64_t row : ListedRows(YVDB_DB_ORA, kNoSub)) {
        // Copied into a string because typeName is a plain character pointer, and comparing that
        // with a literal would compare addresses.
        const std::string name = oracle[row].typeName;
        EXPECT_NE(name, "DECIMAL");
        if (name == "NUMBER" || name == "NUMERIC")
            listedNumbers.push_back(row);
    }
    // Row 20 is the one unaliased row of size 0, rows 35 to 39 are the precision ladder, and row
    // 61 is the last "NUMERIC". The "DECIMAL" rows 50 to 55 all fall inside the alias range 41 to
    // 60.
    EXPECT_EQ(listedNumbers, (std::vector<uint64_t>{20, 35, 36, 37, 38, 39, 61}));
    // Fixed totals that do not depend on the complement computed above: 60 - 6 for Access, 79 - 37
    // for Oracle and 41 - 3 for SQL Server.
    EXPECT_EQ(ListedRows(YVDB_DB_ACCESS, kNoSub).size(), 54u);
    EXPECT_EQ(ListedRows(YVDB_DB_ORA, kNoSub).size(), 42u);
    EXPECT_EQ(ListedRows(YVDB_DB_MSSQL, kNoSub).size(), 38u);
}

// Sizes beyond 2^31 - 1 stay unsigned 64-bit values, and 2^30 - 1 stays itself.
TEST(MajorDbmsParameterTables, LargeSizesKeepTheirValue)
{
    // Giving both entries the type int64_t lets the braced list deduce a single element type.
    for (int64_t dbType : {int64_t{YVDB_DB_MySQL}, int64_t{YVDB_DB_SingleStoreDB}}) {
        const auto& rows = GetDBMSDataTypeParamsList(dbType, kNoSub);
        // at() throws when the name is missing, so the test fails here instead of reading some
        // other row.
        const uint64_t json = GetDBMSDataTypeParamsMapFirst(dbType, kNoSub).at(Yve::U8CString("JSON"));
        EXPECT_EQ(json, 43u);
        EXPECT_EQ(rows[json].columnSize, 4294967295ULL);
        // 4294967295 is 2^32 - 1. Passing through a signed 32-bit value would turn it into -1 and,
        // once widened, into 2^64 - 1; the next check rules out clamping to 2^31 - 1.
        EXPECT_NE(rows[json].columnSize, static_cast<uint64_t>(-1));
        EXPECT_NE(rows[json].columnSize, 2147483647u);
    }
    // No other size of these tables exceeds 2^31 - 1.
    for (const TableShape& shape : kShapes) {
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(shape.dbType, shape.subType)) {
            // The "JSON" rows carry the one larger size, which is checked above.
            if (std::string(row.typeName) == "JSON")
                continue;
            // The bound is inclusive because several rows, such as Oracle's "XMLTYPE", sit exactly
            // on 2147483647.
            EXPECT_LE(row.columnSize, 2147483647u) << shape.label << " " << row.typeName;
        }
    }
}

TEST(MajorDbmsParameterTables, ScaleAppliesExactlyToPrecisionRowsWhereTheTablesSaySo)
{
    // By position these are Access, SQL Server, Sybase, Sybase ASE, MySQL, MariaDB and GBase.
    // Oracle and SQLBase cannot join them, since their interval rows have a valid leading
    // precision. SingleStore and Ingres are covered through MySQL and GBase, whose rows they
    // share.
    const TableShape* tables[] = {&kShapes[0], &kShapes[2],  &kShapes[6], &kShapes[7],
                                  &kShapes[8], &kShapes[10], &kShapes[11]};
    for (const TableShape* shape : tables) {
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(shape->dbType, shape->subType)) {
            SCOPED_TRACE(std::string(shape->label) + " " + row.typeName);
            EXPECT_TRUE(row.columnSizePurpose == 0 || row.columnSizePurpose == 1);
            // The check works in both directions: a row whose size is a precision (purpose 1) must
            // have a valid scale, and a row with purpose 0 must not.
            EXPECT_EQ(row.scaleValid, row.columnSizePurpose == 1);
            EXPECT_FALSE(row.leadingPrecisionValid);
        }
    }
}

TEST(MajorDbmsParameterTables, IntervalRowsCarryTheirLeadingPrecision)
{
    const auto& oracle = GetDBMSDataTypeParamsList(YVDB_DB_ORA, kNoSub);
    for (std::size_t i = 0; i < oracle.size(); ++i) {
        // Rows 68 and 72 are "INTERVAL YEAR() TO MONTH" and "INTERVAL DAY() TO SECOND()". Rows 69
        // to 71 are interval names too, but they have size 0 and no leading precision, so the flag
        // cannot be inferred from the word INTERVAL.
        const bool hasLeading = i == 68 || i == 72;
        EXPECT_EQ(oracle[i].leadingPrecisionValid, hasLeading) << "Oracle row " << i;
    }
    EXPECT_EQ(oracle[68].leadingPrecision, 9);
    EXPECT_STREQ(oracle[68].createParams, "LEADING PRECISION");
    EXPECT_EQ(oracle[72].leadingPrecision, 2);
    EXPECT_EQ(oracle[72].maxScale, 6);
    // The text is compared exactly, including the semicolon between the two parameters; SQLBase's
    // "INTERVAL SECOND()" row uses a comma for its own pair.
    EXPECT_STREQ(oracle[72].createParams, "LEADING PRECISION;SCALE");

    // SQLBase: twelve intervals with leading precision 9; "INTERVAL SECOND()" has none.
    const auto& sqlBase = GetDBMSDataTypeParamsList(YVDB_DB_SQLBase, kNoSub);
    // Entry i is the size of row 41 + i, which covers rows 41 to 52 and leaves row 53, the last of
    // the 54, for the separate checks below.
    const uint64_t sizes[] = {9, 12, 9, 9, 12, 15, 28, 9, 12, 25, 9, 22};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const SDataTypeParams& row = sqlBase[41 + i];
        SCOPED_TRACE(row.typeName);
        EXPECT_TRUE(row.leadingPrecisionValid);
        EXPECT_EQ(row.leadingPrecision, 9);
        EXPECT_EQ(row.columnSize, sizes[i]);
        // Searching for "TO SECOND" rather than "SECOND" singles out the ranges that end in
        // seconds. They must be rows 47, 50 and 52, and only these take a scale, up to 9.
        const bool toSecond = std::string(row.typeName).find("TO SECOND") != std::string::npos;
        EXPECT_EQ(toSecond, i == 6 || i == 9 || i == 11);
        EXPECT_STREQ(row.createParams, toSecond ? "LEADING PRECISION;SCALE" : "LEADING PRECISION");
        EXPECT_EQ(row.maxScale, toSecond ? 9 : 0);
    }
    // This row is built like an ordinary precision and scale type: its leading precision is marked
    // invalid and left at 0, and its scale goes up to 6 where the "TO SECOND" rows reach 9.
    const SDataTypeParams& second = sqlBase[53];
    EXPECT_STREQ(second.typeName, "INTERVAL SECOND()");
    EXPECT_FALSE(second.leadingPrecisionValid);
    EXPECT_EQ(second.leadingPrecision, 0);
    EXPECT_EQ(second.columnSize, 12u);
    EXPECT_EQ(second.maxScale, 6);
    EXPECT_STREQ(second.createParams, "PRECISION,SCALE");
}

// Scales and fixed flags that the tables rely on.
TEST(MajorDbmsParameterTables, ScaleRangesAndFixedFlags)
{
    // Precision is unsigned like the size column it is compared with, while the scales are signed
    // because Oracle's "FLOAT" starts at -84.
    struct Case
    {
        const char* label;
        int64_t dbType;
        int64_t subType;
        const char* name;
        uint64_t precision;
        int64_t minScale;
        int64_t maxScale;
        bool fixed;
    };
    // Equal minimum and maximum scale does not imply the fixed flag: SQL Server's "MONEY" (4 to 4)
    // is fixed, but its "DATETIME" (3 to 3) is not. The flag is a value of its own and cannot be
    // derived from the scales.
    const Case cases[] = {
        {"Access", YVDB_DB_ACCESS, kNoSub, "MONEY", 19, 4, 4, true},
        {"Access", YVDB_DB_ACCESS, kNoSub, "CURRENCY", 15, 2, 2, true},
        {"Oracle", YVDB_DB_ORA, kNoSub, "FLOAT", 38, -84, 127, false},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "DATETIME", 23, 3, 3, false},
        {"SQL Server", YVDB_DB_MSSQL, kNoSub, "MONEY", 19, 4, 4, true},
        {"DB2", YVDB_DB_DB2, kNoSub, "TIMESTAMP", 26, 0, 12, false},
        {"DB2 for iSeries", YVDB_DB_DB2, kDb2ISeries, "TIMESTAMP", 26, 6, 6, false},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "NUMERIC", 1000, 0, 1000, false},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "DECIMAL", 18, 0, 5, false},
        {"SQLBase", YVDB_DB_SQLBase, kNoSub, "MONEY", 8, 2, 2, true},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "BTIMONEY", 11, 2, 2, true},
        {"Sybase", YVDB_DB_SYBASE, kNoSub, "TIMESTAMP WITH TIME ZONE", 14, 0, 6, false},
        {"Sybase ASE", YVDB_DB_SYBASE, kSybaseAse, "BIGDATETIME", 23, 6, 6, false},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "DECIMAL", 65, 0, 65, false},
        {"MySQL", YVDB_DB_MySQL, kNoSub, "DATETIME", 26, 6, 6, false},
        {"MariaDB", YVDB_DB_MySQL, kMariaDb, "TIMESTAMP", 19, 0, 9, false},
        {"Ingres", YVDB_DB_INGRES, kNoSub, "NUMERIC", 65, 0, 65, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.name);
        const auto& rows = GetDBMSDataTypeParamsList(c.dbType, c.subType);
        // The lookup goes through the first-row map, so a name that occurs on several rows would
        // be checked on its lowest row only.
        const auto& first = GetDBMSDataTypeParamsMapFirst(c.dbType, c.subType);
        const auto found = first.find(Yve::U8CString(c.name));
        // Has to be an ASSERT: reading the end iterator two lines down would be undefined. A
        // missing name therefore ends the whole test, and the remaining cases do not run.
        ASSERT_NE(found, first.end());
        const SDataTypeParams& row = rows[found->second];
        // Makes sure the size really is a precision before it is compared as one.
        EXPECT_EQ(row.columnSizePurpose, 1);
        EXPECT_EQ(row.columnSize, c.precision);
        EXPECT_EQ(row.minScale, c.minScale);
        EXPECT_EQ(row.maxScale, c.maxScale);
        EXPECT_EQ(row.precScaleFixed, c.fixed);
    }
    // The only fixed rows of their tables.
    const std::pair<const TableShape*, std::vector<uint64_t>> fixedRows[] = {
        {&kShapes[2], {34, 35}},
        {&kShapes[5], {28}},
        {&kShapes[1], {}},
        {&kShapes[11], {}},
    };
    // Collects every fixed row and compares whole lists, so an extra fixed row fails just as a
    // missing one does. SQL Server must give 34 and 35, SQLBase only 28, and Oracle and GBase
    // none.
    for (const auto& entry : fixedRows) {
        std::vector<uint64_t> fixed;
        const auto& rows = GetDBMSDataTypeParamsList(entry.first->dbType, entry.first->subType);
        for (uint64_t i = 0; i < rows.size(); ++i)
            if (rows[i].precScaleFixed)
                fixed.push_back(i);
        EXPECT_EQ(fixed, entry.second) << entry.first->label;
    }
}

// Names two tables of a family share whose (first) rows differ in any field.
std::set<std::string> NamesWithOtherValues(int64_t dbTypeA, int64_t subTypeA, int64_t dbTypeB, int64_t subTypeB)
{
    std::set<std::string> differing;
    const auto& rowsA = GetDBMSDataTypeParamsList(dbTypeA, subTypeA);
    const auto& rowsB = GetDBMSDataTypeParamsList(dbTypeB, subTypeB);
    const auto& firstB = GetDBMSDataTypeParamsMapFirst(dbTypeB, subTypeB);
    // Names found only in A are skipped here; NamesMissingFrom reports those. Collecting into a
    // set makes the result independent of the order in which the map is walked.
    for (const auto& entry : GetDBMSDataTypeParamsMapFirst(dbTypeA, subTypeA)) {
        const auto inB = firstB.find(entry.first);
        // The end check must come first, since the row comparison reads through the iterator. Row
        // indexes are not compared, so a row that merely moved does not count as different.
        if (inB != firstB.end() && !SameRow(rowsA[entry.second], rowsB[inB->second]))
            differing.insert(entry.first.c_str());
    }
    return differing;
}

using Names = std::vector<std::string>;
using NameSet = std::set<std::string>;

// The name counts in kShapes add up with these lists: DB2's 33 names less 2, plus "ROWID", give
// the 32 of DB2 for iSeries.
TEST(MajorDbmsParameterTables, Db2ForISeriesDiffersFromDb2OnlyWhereItShould)
{
    // The result holds the names of the first key that the second lacks. It is compared as a
    // vector, so the order of the names matters here, unlike in the set comparison further down.
    EXPECT_EQ(NamesMissingFrom(YVDB_DB_DB2, kNoSub, YVDB_DB_DB2, kDb2ISeries),
              (Names{"CHARACTER() FOR BIT DATA", "DECFLOAT"}));
    EXPECT_EQ(NamesMissingFrom(YVDB_DB_DB2, kDb2ISeries, YVDB_DB_DB2, kNoSub), (Names{"ROWID"}));
    EXPECT_EQ(NamesWithOtherValues(YVDB_DB_DB2, kNoSub, YVDB_DB_DB2, kDb2ISeries),
              (NameSet{"BINARY", "CHAR() FOR BIT DATA", "GRAPHIC", "TIMESTAMP", "VARBINARY", "VARCHAR() FOR BIT DATA",
                       "VARGRAPHIC"}));
}

// Here 41 names less 8, plus 6, give the 39 of Sybase ASE. A name added to only one of the two
// tables has to be entered in the matching list below.
TEST(MajorDbmsParameterTables, SybaseAseDiffersFromSybaseOnlyWhereItShould)
{
    EXPECT_EQ(NamesMissingFrom(YVDB_DB_SYBASE, kNoSub, YVDB_DB_SYBASE, kSybaseAse),
              (Names{"LONG VARCHAR", "LONG NVARCHAR", "LONG VARBIT", "VARBIT", "BIT VARYING", "UNSIGNED BIGINT",
                     "TIMESTAMP WITH TIME ZONE", "BTIMONEY"}));
    EXPECT_EQ(NamesMissingFrom(YVDB_DB_SYBASE, kSybaseAse, YVDB_DB_SYBASE, kNoSub),
              (Names{"UNICHAR", "UNIVARCHAR", "UNITEXT", "BIGTIME", "BIGDATETIME", "NUMERIC IDENTITY"}));
    // "FLOAT" is not among them: the ASE table's first "FLOAT" row equals Sybase's.
    EXPECT_EQ(NamesWithOtherValues(YVDB_DB_SYBASE, kNoSub, YVDB_DB_SYBASE, kSybaseAse),
              (NameSet{"BIGINT", "CHAR", "DOUBLE", "DOUBLE PRECISION", "NCHAR", "NVARCHAR", "SMALLDATETIME",
                       "TIMESTAMP", "VARCHAR"}));
}

// MySQL's 44 names less 7 give MariaDB's 37, with nothing added on the MariaDB side.
TEST(MajorDbmsParameterTables, MariaDbDiffersFromMySqlOnlyWhereItShould)
{
    EXPECT_EQ(NamesMissingFrom(YVDB_DB_MySQL, kNoSub, YVDB_DB_MySQL, kMariaDb),
              (Names{"NCHAR", "INTEGER UNSIGNED", "TINYINT UNSIGNED", "SMALLINT UNSIGNED", "MEDIUMINT UNSIGNED",
                     "BIGINT UNSIGNED", "JSON"}));
    EXPECT_TRUE(NamesMissingFrom(YVDB_DB_MySQL, kMariaDb, YVDB_DB_MySQL, kNoSub).empty());
    // "NVARCHAR" has size 65535 in both tables but generic id 9 for MySQL and 5 for MariaDB.
    EXPECT_EQ(NamesWithOtherValues(YVDB_DB_MySQL, kNoSub, YVDB_DB_MySQL, kMariaDb), (NameSet{"NVARCHAR"}));
}

// One row list registered under two keys gives each key a table of its own.
TEST(MajorDbmsParameterTables, SharedRowListsMakeSeparateTablesPerKey)
{
    {
        // Each block limits its trace to one pair, so a failure message names only the pair it
        // came from.
        SCOPED_TRACE("MySQL and SingleStore");
        ExpectSeparateEqualTables(YVDB_DB_MySQL, kNoSub, YVDB_DB_SingleStoreDB, kNoSub);
    }
    {
        SCOPED_TRACE("GBase and Ingres");
        ExpectSeparateEqualTables(YVDB_DB_GBASE, kNoSub, YVDB_DB_INGRES, kNoSub);
    }
}

// A subtype table stands apart from its kind's subtype -1 table; a subtype
// without a table of its own reads the subtype -1 table.
TEST(MajorDbmsParameterTables, SubtypeTablesAndTheFallbackToSubtypeMinusOne)
{
    // The accessors return references to the registry's own lists, so comparing addresses shows
    // whether two keys share one table, where comparing contents could not tell a copy from the
    // original.
    const std::pair<int64_t, int64_t> subtypeKeys[] = {
        {YVDB_DB_DB2, kDb2ISeries}, {YVDB_DB_SYBASE, kSybaseAse}, {YVDB_DB_MySQL, kMariaDb}};
    for (const auto& key : subtypeKeys)
        EXPECT_NE(&GetDBMSDataTypeParamsList(key.first, key.second), &GetDBMSDataTypeParamsList(key.first, kNoSub))
            << key.first;

    const auto& sybase = GetDBMSDataTypeParamsList(YVDB_DB_SYBASE, kNoSub);
    // These subtypes have no table, so the very same list object must come back and not an equal
    // copy. The last-row map is checked as well because indexes from one table would be wrong for
    // the rows of another.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE), &sybase);
    EXPECT_EQ(&GetDBMSDataTypeParamsList(YVDB_DB_SYBASE, YVDB_SYBASE_IQ), &sybase);
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(YVDB_DB_SYBASE, YVDB_SYBASE_IQ),
              &GetDBMSDataTypeParamsMapLast(YVDB_DB_SYBASE, kNoSub));
    EXPECT_EQ(&GetDBMSDataTypeParamsList(YVDB_DB_SQLBase, 3), &GetDBMSDataTypeParamsList(YVDB_DB_SQLBase, kNoSub));
    EXPECT_EQ(&GetDBMSDataTypeParamsList(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390),
              &GetDBMSDataTypeParamsList(YVDB_DB_DB2, kNoSub));
    // The fallback leaves the subtype tables where they were.
    EXPECT_EQ(GetDBMSDataTypeParamsList(YVDB_DB_SYBASE, kSybaseAse).size(), 40u);
}

// The key is the kind and subtype alone; the other ten fields change nothing.
TEST(MajorDbmsParameterTables, VersionFieldsOfTheKeyAreIgnored)
{
    const DB_VERSION_INFO bare = YVDBMakeVersionInfo(YVDB_DB_DB2, kDb2ISeries);
    // Differs from the bare key in its version numbers and, below, in its second database fields.
    // If any of them took part in the lookup, the addresses compared afterwards would no longer
    // match.
    DB_VERSION_INFO versioned = YVDBMakeVersionInfo(YVDB_DB_DB2, kDb2ISeries, 7, 4, 2);
    versioned.secondDbType = YVDB_DB_ORA;
    versioned.secondMajor = 19;
    EXPECT_EQ(&GetDBMSDataTypeParamsList(versioned), &GetDBMSDataTypeParamsList(bare));
    EXPECT_EQ(&GetDBMSDataTypeParamsList(versioned), &GetDBMSDataTypeParamsList(YVDB_DB_DB2, kDb2ISeries));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapFirst(versioned), &GetDBMSDataTypeParamsMapFirst(bare));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(versioned), &GetDBMSDataTypeParamsMapLast(bare));
}

// The registration routine itself, on a kind no table of the system uses.
class ParameterTableRegistration : public ::testing::Test
{
protected:
    // Registered rows stay in the registry after the test, and the first count below expects an
    // empty key, so no other test may register rows under this kind.
    static constexpr int64_t kScratchKind = 128;
};

// "X" stands on rows 0 and 2 with "Y" between them, and row 2 is an alias, which shows that alias
// rows are still indexed by name. The dataType values equal the row indexes, so a misplaced row is
// easy to spot.
constexpr SDataTypeParams kFirstBatch[] = {
    {0, "X", 10, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {1, "Y", 20, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {2, "X", 30, 0, 0, false, 0, 0, false, false, "LENGTH", true},
    {3, "x", 40, 0, 0, false, 0, 0, false, false, "", false},
};
// The numbering goes on at 4, because these rows should land behind the four of the first batch.
// "Y" is a known name and "Z" a new one, which covers both ways of updating the maps.
constexpr SDataTypeParams kSecondBatch[] = {
    {4, "Y", 50, 1, 0, false, 0, 0, true, false, "", false},
    {5, "Z", 60, 1, 0, false, 0, 0, true, false, "", false},
};
// Reuses the name "X" so that a mix-up between the subtype table and the subtype -1 table would
// show in the indexes.
constexpr SDataTypeParams kSubtypeBatch[] = {
    {6, "X", 70, 0, 0, false, 0, 0, false, false, "", false},
};

TEST_F(ParameterTableRegistration, RepeatedRegistrationAppendsAndKeepsFirstIndexes)
{
    // Gives UINT64_MAX for an unknown name, a value no expected index has, so a missing name fails
    // as an ordinary comparison.
    const auto index = [](const DataTypeNameIndex& map, const char* name) {
        const auto found = map.find(Yve::U8CString(name));
        return found == map.end() ? UINT64_MAX : found->second;
    };
    RegisterDataTypeParamsTable(kScratchKind, -1, kFirstBatch);
    // The three references are taken once and read again after both later registrations, so the
    // registry must grow its tables in place and must not move them when another key is added.
    auto& rows = GetDBMSDataTypeParamsList(kScratchKind, -1);
    auto& first = GetDBMSDataTypeParamsMapFirst(kScratchKind, -1);
    auto& last = GetDBMSDataTypeParamsMapLast(kScratchKind, -1);
    // Has to hold before rows are read by index, hence ASSERT.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].dataType, 0);
    EXPECT_EQ(index(first, "X"), 0u);
    EXPECT_EQ(index(last, "X"), 2u);
    // Case makes another key.
    EXPECT_EQ(index(first, "x"), 3u);
    EXPECT_EQ(index(last, "x"), 3u);
    // Four rows but three keys: "X", "Y" and "x".
    EXPECT_EQ(first.size(), 3u);

    RegisterDataTypeParamsTable(kScratchKind, -1, kSecondBatch);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4].dataType, 4);
    // "Y" was at row 1 and comes again as the first row of the second batch, which becomes row 4.
    // Its first index stays at 1 and only the last one moves.
    EXPECT_EQ(index(first, "Y"), 1u);
    EXPECT_EQ(index(last, "Y"), 4u);
    EXPECT_EQ(index(first, "Z"), 5u);
    EXPECT_EQ(index(last, "Z"), 5u);
    // "X" is not in the second batch, so its last index must not change.
    EXPECT_EQ(index(last, "X"), 2u);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(last.size(), 4u);

    // A subtype table is filled on its own; the subtype -1 table is untouched.
    RegisterDataTypeParamsTable(kScratchKind, 3, kSubtypeBatch);
    // Had the subtype row been appended here instead, there would be 7 rows and the last "X" would
    // be row 6.
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(index(last, "X"), 2u);
    const auto& subtypeRows = GetDBMSDataTypeParamsList(kScratchKind, 3);
    ASSERT_EQ(subtypeRows.size(), 1u);
    EXPECT_EQ(subtypeRows[0].dataType, 6);
    // Indexes start again at 0 for each key, although "X" is already known under subtype -1.
    EXPECT_EQ(index(GetDBMSDataTypeParamsMapFirst(kScratchKind, 3), "X"), 0u);
    // The registered rows point at the very texts they were given.
    EXPECT_EQ(rows[0].typeName, kFirstBatch[0].typeName);
    // Row 5 is entry 1 of the second batch. Both checks compare pointers, not characters: the
    // registry does not copy the texts, so whatever is registered must live as long as the
    // registry, as string literals do.
    EXPECT_EQ(rows[5].createParams, kSecondBatch[1].createParams);
}

} // namespace
