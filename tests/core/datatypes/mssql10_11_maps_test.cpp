// The generic-to-DBMS maps of SQL Server 10.0 and 11.0: their shape and the
// type texts at the bounds.

#include "data_type_map_test_support.h"

namespace {

using namespace datatypemaptest;

constexpr int64_t kMssql = 2;

const DB_VERSION_INFO kMs80 = Key(kMssql, -1, 8, 0);
const DB_VERSION_INFO kMs90 = Key(kMssql, -1, 9, 0);
const DB_VERSION_INFO kMs100 = Key(kMssql, -1, 10, 0);
const DB_VERSION_INFO kMs110 = Key(kMssql, -1, 11, 0);

TEST(SqlServerDataTypeMaps, ShapeOfVersions100And110)
{
    ExpectShape({"SQL Server 10.0", kMs100, 114, 82, 0, {}, Joined(kNoSqlServerRow, kOnlyInSqlServer110), true});
    ExpectShape({"SQL Server 11.0",
                 kMs110,
                 121,
                 86,
                 0,
                 {{0, 0, 2}, {1, 3, 5}, {136, 9, 9}, {59, 56, 58}, {74, 87, 91}, {141, 120, 120}},
                 kNoSqlServerRow,
                 true});
}

TEST(SqlServerDataTypeMaps, TypeTextsOfVersion100)
{
    std::vector<MapCase> cases = {
        {kMs100, 0, 8000, 0, "CHAR"},
        {kMs100, 0, 8001, 0, "TEXT"},
        {kMs100, 0, 2147483648ULL, 0, "TEXT"},
        {kMs100, 1, 8000, 0, "VARCHAR"},
        {kMs100, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs100, 2, 8000, 0, "VARCHAR"},
        {kMs100, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs100, 8, 4000, 0, "NCHAR"},
        {kMs100, 8, 4001, 0, "NTEXT"},
        {kMs100, 9, 4000, 0, "NVARCHAR"},
        {kMs100, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs100, 8, 1073741824, 0, "NTEXT"},
        {kMs100, 9, 1073741824, 0, "NVARCHAR(MAX)"},
        {kMs100, 125, 8000, 0, "BINARY"},
        {kMs100, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs100, 126, 8000, 0, "VARBINARY"},
        {kMs100, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs100, 124, 4000, 0, "NCHAR"},
        {kMs100, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs100, 0, 0, 0, "CHAR"},
        {kMs100, 25, 39, 0, "DECIMAL"},
        {kMs100, 25, 10, -1, "DECIMAL"},
        {kMs100, 53, 21, 0, "DATETIME2"},
        {kMs100, 58, 10, 0, "SMALLMONEY"},
        {kMs100, 48, 10, 0, "DATE"},
        {kMs100, 49, 8, 0, "TIME"},
        {kMs100, 14, 2, 0, "SMALLINT"},
        {kMs100, 14, 3, 0, "INT"},
        {kMs100, 14, 9, 0, "INT"},
        {kMs100, 14, 10, 0, "INT"},
        {kMs100, 14, 5, 1, "INT"},
        {kMs100, 74, 18, 0, "BIGINT"},
        {kMs100, 74, 2, 3, "NUMERIC"},
        {kMs100, 74, 19, 0, "NUMERIC"},
        {kMs100, 74, 5, 7, "NUMERIC"},
        {kMs100, 59, 19, 4, "MONEY"},
        {kMs100, 59, 20, 4, "DECIMAL"},
        {kMs100, 59, 32, 2, "DECIMAL"},
        {kMs100, 59, 10, 3, "DECIMAL"},
        {kMs100, 59, 32, 5, "DECIMAL"},
        {kMs100, 0, 10, 1, "TEXT"},
        {kMs100, 7, 100, 0, "VARCHAR"},
        {kMs100, 127, 9000, 0, "VARCHAR(MAX)"},
        {kMs100, 31, 10, 0, "VARCHAR"},
    };
    // The single-field intervals go by digit count.
    for (int64_t id : {61, 63, 64, 69, 72}) {
        cases.push_back({kMs100, id, 2, 0, "TINYINT"});
        cases.push_back({kMs100, id, 3, 0, "SMALLINT"});
        cases.push_back({kMs100, id, 4, 0, "SMALLINT"});
        cases.push_back({kMs100, id, 5, 0, "INT"});
        cases.push_back({kMs100, id, 9, 0, "INT"});
        cases.push_back({kMs100, id, 10, 0, "BIGINT"});
        cases.push_back({kMs100, id, 18, 0, "BIGINT"});
        cases.push_back({kMs100, id, 100, 0, "BIGINT"});
    }
    ExpectMapCases(cases);
}

TEST(SqlServerDataTypeMaps, TypeTextsOfVersion110)
{
    std::vector<MapCase> cases = {
        {kMs110, 0, 1, 0, "CHAR"},
        {kMs110, 0, 2, 0, "CHAR"},
        {kMs110, 0, 3, 0, "CHAR"},
        {kMs110, 0, 8000, 0, "CHAR"},
        {kMs110, 0, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 0, 2147483648ULL, 0, "VARCHAR(MAX)"},
        {kMs110, 1, 4000, 0, "VARCHAR"},
        {kMs110, 1, 4001, 0, "VARCHAR"},
        {kMs110, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 2, 8000, 0, "VARCHAR"},
        {kMs110, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 8, 4000, 0, "NCHAR"},
        {kMs110, 8, 4001, 0, "NTEXT"},
        {kMs110, 8, 1073741824, 0, "NTEXT"},
        {kMs110, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs110, 5, 1073741824, 0, "NVARCHAR(MAX)"},
        {kMs110, 16, 8000, 0, "BINARY"},
        {kMs110, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 125, 32767, 0, "VARBINARY(MAX)"},
        {kMs110, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs110, 124, 16383, 0, "NVARCHAR(MAX)"},
        {kMs110, 31, 8000, 0, "BINARY"},
        {kMs110, 31, 8001, 0, "CHAR"},
        {kMs110, 31, 70000, 0, "CHAR"},
        {kMs110, 32, 1, 0, "VARCHAR"},
        {kMs110, 32, 70000, 0, "VARCHAR"},
        {kMs110, 25, 39, 0, "DECIMAL"},
        {kMs110, 25, 10, 39, "DECIMAL"},
        {kMs110, 26, 39, 0, "NUMERIC"},
        {kMs110, 58, 10, 0, "SMALLMONEY"},
        {kMs110, 108, 4001, 0, "GEOGRAPHY"},
        {kMs110, 141, 5, 0, "RECORD ID SMALLINT END RECORD"},
        {kMs110, 115, 10485761, 0, "ARRAY[] OF SMALLINT"},
        {kMs110, 59, 19, 4, "MONEY"},
        {kMs110, 59, 19, 2, "DECIMAL"},
        {kMs110, 59, 32, 5, "DECIMAL"},
        {kMs110, 59, 10, 3, "DECIMAL"},
        {kMs110, 59, 20, 4, "DECIMAL"},
        {kMs110, 60, 32, 32, "DECIMAL"},
        {kMs110, 14, 2, 0, "SMALLINT"},
        {kMs110, 14, 3, 0, "INT"},
        {kMs110, 14, 10, 0, "INT"},
        {kMs110, 14, 5, 1, "INT"},
        {kMs110, 33, 3, 0, "SMALLINT"},
        {kMs110, 38, 3, 0, "TINYINT"},
        {kMs110, 74, 18, 0, "BIGINT"},
        {kMs110, 74, 2, 3, "NUMERIC"},
        {kMs110, 74, 19, 0, "NUMERIC"},
        {kMs110, 74, 2, 7, "NUMERIC"},
        {kMs110, 79, 16, 0, "DATETIME2"},
        {kMs110, 77, 10, 0, "DATE"},
        {kMs110, 84, 8, 0, "TIME"},
        {kMs110, 106, 99999, 0, "GEOGRAPHY"},
        {kMs110, 7, 10, 0, "VARCHAR"},
        {kMs110, 139, 1, 0, "VARCHAR"},
        {kMs110, 127, 9000, 0, "VARCHAR(MAX)"},
    };
    for (int64_t id : {61, 63, 64, 69, 72}) {
        cases.push_back({kMs110, id, 2, 0, "TINYINT"});
        cases.push_back({kMs110, id, 4, 0, "SMALLINT"});
        cases.push_back({kMs110, id, 9, 0, "INT"});
        cases.push_back({kMs110, id, 10, 0, "BIGINT"});
    }
    ExpectMapCases(cases);
}

} // namespace
