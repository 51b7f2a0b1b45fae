// The generic-to-DBMS maps of Access and of SQL Server 8.0 and 9.0: their
// shape, the type texts at the bounds, and which SQL Server map a version gets.

#include "data_type_map_test_support.h"

namespace {

using namespace datatypemaptest;

constexpr int64_t kAccess = 14;
const DB_VERSION_INFO kAcc = Key(kAccess, -1, 0, 0);

constexpr int64_t kMssql = 2;

const DB_VERSION_INFO kMs80 = Key(kMssql, -1, 8, 0);
const DB_VERSION_INFO kMs90 = Key(kMssql, -1, 9, 0);
const DB_VERSION_INFO kMs100 = Key(kMssql, -1, 10, 0);
const DB_VERSION_INFO kMs110 = Key(kMssql, -1, 11, 0);

TEST(AccessDataTypeMap, ShapeAndTypeTexts)
{
    ExpectShape({"Access",
                 kAcc,
                 52,
                 48,
                 17,
                 {{0, 0, 1}, {1, 2, 3}, {8, 6, 7}, {9, 8, 9}, {14, 19, 19}},
                 Joined(Joined(Joined(kNoSqlServerRow, kOnlyInSqlServer110), kInSqlServerFrom90),
                        {2,  5,  23, 28, 29, 36,  47,  54,  56,  60,  75,  76,  77,  78,  79, 80,
                         83, 84, 87, 94, 96, 100, 102, 106, 107, 124, 125, 126, 129, 135, 137}),
                 true});
    ExpectMapCases({
        {kAcc, 0, 255, 0, "CHAR"},     {kAcc, 0, 256, 0, "TEXT"},           {kAcc, 1, 255, 0, "VARCHAR"},
        {kAcc, 1, 256, 0, "TEXT"},     {kAcc, 8, 255, 0, "CHAR"},           {kAcc, 8, 256, 0, "TEXT"},
        {kAcc, 9, 255, 0, "VARCHAR"},  {kAcc, 9, 256, 0, "TEXT"},           {kAcc, 0, 0, 0, "CHAR"},
        {kAcc, 9, 0, 0, "VARCHAR"},    {kAcc, 0, 2147483648ULL, 0, "TEXT"}, {kAcc, 9, 5000000000ULL, 0, "TEXT"},
        {kAcc, 0, 10, 2, "TEXT"},      {kAcc, 25, 38, 30, "NUMBER"},        {kAcc, 14, 20, 0, "INTEGER"},
        {kAcc, 37, 30, 0, "FLOAT"},    {kAcc, 53, 26, 3, "TIMESTAMP"},      {kAcc, 59, 19, 2, "DECIMAL"},
        {kAcc, 23, 255, 0, "VARCHAR"}, {kAcc, 28, 256, 0, "TEXT"},          {kAcc, 102, 10, 5, "VARCHAR"},
    });
    // Every Access key, whatever its subtype or version, reads the one map.
    ExpectChoices({
        {Key(kAccess, -1, 12, 0), kAcc, 52},
        {Key(kAccess, -1, -1, -1), kAcc, 52},
        {Key(kAccess, 4, 2, 7), kAcc, 52},
    });
    ExpectMapCases({{Key(kAccess, -1, 12, 0), 0, 256, 0, "TEXT"}});
}

TEST(SqlServerDataTypeMaps, ShapeOfVersions80And90)
{
    ExpectShape({"SQL Server 8.0",
                 kMs80,
                 92,
                 79,
                 0,
                 {},
                 Joined(Joined(kNoSqlServerRow, kOnlyInSqlServer110), kInSqlServerFrom90),
                 true});
    ExpectShape({"SQL Server 9.0",
                 kMs90,
                 95,
                 82,
                 0,
                 {{0, 0, 1}, {14, 36, 37}, {59, 54, 56}, {135, 94, 94}},
                 Joined(kNoSqlServerRow, kOnlyInSqlServer110),
                 true});
}

TEST(SqlServerDataTypeMaps, TypeTextsOfVersion80)
{
    ExpectMapCases({
        {kMs80, 0, 8000, 0, "CHAR"},        {kMs80, 0, 8001, 0, "TEXT"},
        {kMs80, 1, 8000, 0, "VARCHAR"},     {kMs80, 1, 8001, 0, "TEXT"},
        {kMs80, 2, 8000, 0, "VARCHAR"},     {kMs80, 2, 8001, 0, "TEXT"},
        {kMs80, 8, 4000, 0, "NCHAR"},       {kMs80, 8, 4001, 0, "NTEXT"},
        {kMs80, 9, 4000, 0, "NVARCHAR"},    {kMs80, 9, 4001, 0, "NTEXT"},
        {kMs80, 124, 4000, 0, "NCHAR"},     {kMs80, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs80, 16, 8000, 0, "BINARY"},     {kMs80, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 17, 8000, 0, "VARBINARY"},  {kMs80, 17, 8001, 0, "IMAGE"},
        {kMs80, 125, 8000, 0, "BINARY"},    {kMs80, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 126, 8000, 0, "VARBINARY"}, {kMs80, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 8, 1073741824, 0, "NTEXT"}, {kMs80, 124, 20000, 0, "NVARCHAR(MAX)"},
        {kMs80, 14, 0, 0, "SMALLINT"},      {kMs80, 0, 0, 0, "CHAR"},
        {kMs80, 59, 0, 0, "DECIMAL"},       {kMs80, 14, 2, 0, "SMALLINT"},
        {kMs80, 14, 3, 0, "INT"},           {kMs80, 14, 9, 0, "INT"},
        {kMs80, 14, 10, 0, "INT"},          {kMs80, 14, 2, 1, "INT"},
        {kMs80, 59, 19, 4, "MONEY"},        {kMs80, 59, 19, 2, "DECIMAL"},
        {kMs80, 59, 20, 4, "DECIMAL"},      {kMs80, 59, 10, 3, "DECIMAL"},
        {kMs80, 53, 23, 6, "DATETIME"},     {kMs80, 25, 50, 0, "DECIMAL"},
        {kMs80, 58, 10, 0, "SMALLMONEY"},   {kMs80, 0, 10, 1, "TEXT"},
        {kMs80, 7, 8000, 0, "VARCHAR"},     {kMs80, 7, 8001, 0, "TEXT"},
        {kMs80, 108, 8000, 0, "VARCHAR"},   {kMs80, 110, 8001, 3, "TEXT"},
        {kMs80, 112, 8, 0, "TIMESTAMP"},    {kMs80, 106, 10, 0, "GEOGRAPHY"},
        {kMs80, 47, 10, 0, "DECIMAL"},      {kMs80, 5, 5000, 0, "NVARCHAR(MAX)"},
        {kMs80, 10, 1, 0, "NTEXT"},
    });
}

TEST(SqlServerDataTypeMaps, TypeTextsOfVersion90)
{
    ExpectMapCases({
        {kMs90, 1, 255, 0, "VARCHAR"},
        {kMs90, 0, 8000, 0, "CHAR"},
        {kMs90, 0, 8001, 0, "TEXT"},
        {kMs90, 0, 2147483648ULL, 0, "TEXT"},
        {kMs90, 1, 8000, 0, "VARCHAR"},
        {kMs90, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 2, 8000, 0, "VARCHAR"},
        {kMs90, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 8, 4000, 0, "NCHAR"},
        {kMs90, 8, 4001, 0, "NTEXT"},
        {kMs90, 9, 4000, 0, "NVARCHAR"},
        {kMs90, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs90, 124, 4000, 0, "NCHAR"},
        {kMs90, 124, 16383, 0, "NVARCHAR(MAX)"},
        {kMs90, 16, 8000, 0, "BINARY"},
        {kMs90, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs90, 125, 8000, 0, "BINARY"},
        {kMs90, 125, 40000, 0, "VARBINARY(MAX)"},
        {kMs90, 17, 8000, 0, "VARBINARY"},
        {kMs90, 17, 8001, 0, "VARBINARY(MAX)"},
        {kMs90, 126, 8000, 0, "VARBINARY"},
        {kMs90, 126, 40000, 0, "VARBINARY(MAX)"},
        {kMs90, 14, 2, 0, "SMALLINT"},
        {kMs90, 14, 3, 0, "INT"},
        {kMs90, 14, 20, 0, "INT"},
        {kMs90, 14, 2, 1, "INT"},
        {kMs90, 0, 0, 0, "CHAR"},
        {kMs90, 14, 0, 0, "SMALLINT"},
        {kMs90, 59, 0, 0, "DECIMAL"},
        {kMs90, 0, 10, 1, "TEXT"},
        {kMs90, 1, 10, 1, "VARCHAR(MAX)"},
        {kMs90, 59, 19, 4, "MONEY"},
        {kMs90, 59, 10, 3, "DECIMAL"},
        {kMs90, 59, 20, 4, "DECIMAL"},
        {kMs90, 59, 10, 1, "DECIMAL"},
        {kMs90, 59, 10, 6, "DECIMAL"},
        {kMs90, 25, 50, 0, "DECIMAL"},
        {kMs90, 53, 23, 6, "DATETIME"},
        {kMs90, 58, 10, 2, "SMALLMONEY"},
        {kMs90, 108, 10000, 0, "GEOGRAPHY"},
        {kMs90, 77, 10, 0, "DATE"},
        {kMs90, 7, 8000, 0, "VARCHAR"},
        {kMs90, 127, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 130, 10, 0, "VARCHAR"},
    });
}

// SQL Server 7.0 gets 8.0, 10.50 gets 10.0, 12.0 and later, an unknown
// version and every other subtype get 11.0.
TEST(SqlServerDataTypeMaps, VersionChoiceOnTheRealSheaves)
{
    ExpectChoices({
        {Key(kMssql, -1, 7, 0), kMs80, 92},
        {Key(kMssql, -1, 0, 0), kMs80, 92},
        {Key(kMssql, -1, 8, 0), kMs80, 92},
        {Key(kMssql, -1, 8, 5), kMs80, 92},
        {Key(kMssql, -1, 9, 0), kMs90, 95},
        {Key(kMssql, -1, 9, 5), kMs90, 95},
        {Key(kMssql, -1, 10, 0), kMs100, 114},
        {Key(kMssql, -1, 10, 50), kMs100, 114},
        {Key(kMssql, -1, 11, 0), kMs110, 121},
        {Key(kMssql, -1, 11, 7), kMs110, 121},
        {Key(kMssql, -1, 12, 0), kMs110, 121},
        {Key(kMssql, -1, 16, 0), kMs110, 121},
        {Key(kMssql, -1, -1, -1), kMs110, 121},
        {Key(kMssql, -1, -5, 0), kMs110, 121},
        {Key(kMssql, 1, 8, 0), kMs110, 121},
        {Key(kMssql, 0, 9, 0), kMs110, 121},
    });
    // The same request reads differently by version.
    ExpectMapCases({
        {Key(kMssql, -1, 7, 0), 1, 8001, 0, "TEXT"},
        {Key(kMssql, -1, 9, 0), 1, 8001, 0, "VARCHAR(MAX)"},
        {Key(kMssql, -1, 10, 50), 48, 10, 0, "DATE"},
        {Key(kMssql, -1, 12, 0), 0, 8001, 0, "VARCHAR(MAX)"},
    });
}

} // namespace
