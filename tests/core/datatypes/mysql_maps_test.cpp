// The generic-to-DBMS maps of MySQL 4.0, 4.1, 5.0 and 5.1: their shape, the
// type texts at the bounds, and which map a MySQL version gets.

#include "data_type_map_test_support.h"

namespace {

using namespace datatypemaptest;

constexpr int64_t kMysql = 5;

const DB_VERSION_INFO kMy40 = Key(kMysql, -1, 4, 0);
const DB_VERSION_INFO kMy41 = Key(kMysql, -1, 4, 1);
const DB_VERSION_INFO kMy50 = Key(kMysql, -1, 5, 0);
const DB_VERSION_INFO kMy51 = Key(kMysql, -1, 5, 1);
const DB_VERSION_INFO kMariadb = Key(kMysql, 1, 0, 0);

// Index spans of the 4.x maps (the 4.1 map changes two texts, no positions).
const std::vector<IdSpan> kSpans4x = {{0, 0, 3},     {1, 6, 9},    {4, 10, 16},  {136, 11, 17}, {8, 18, 21},
                                      {9, 22, 25},   {10, 26, 28}, {16, 29, 32}, {17, 33, 36},  {20, 39, 42},
                                      {27, 45, 46},  {35, 50, 51}, {14, 52, 54}, {11, 4, 4},    {25, 43, 43},
                                      {103, 91, 91}, {127, 99, 99}};

TEST(MysqlDataTypeMaps, ShapeOfEachSheaf)
{
    // The rows of LONG VARCHAR (4) and LONG (136) interleave, so rows of one id
    // are not all adjacent.
    ExpectShape({"MySQL 4.0", kMy40, 100, 67, 0, kSpans4x, {2, 111}, false});
    ExpectShape({"MySQL 4.1", kMy41, 100, 67, 0, kSpans4x, {2, 111}, false});
    ExpectShape({"MySQL 5.0",
                 kMy50,
                 101,
                 68,
                 0,
                 {{0, 0, 3},
                  {1, 6, 8},
                  {4, 9, 15},
                  {136, 10, 16},
                  {8, 18, 21},
                  {9, 22, 24},
                  {10, 25, 27},
                  {16, 28, 31},
                  {17, 32, 35},
                  {20, 38, 41},
                  {23, 36, 36},
                  {24, 37, 37},
                  {25, 42, 43},
                  {26, 44, 45},
                  {27, 46, 47},
                  {35, 51, 52},
                  {14, 53, 55},
                  {111, 17, 17},
                  {127, 100, 100}},
                 {2},
                 false});
    ExpectShape({"MySQL 5.1",
                 kMy51,
                 101,
                 68,
                 0,
                 {{20, 36, 39}, {23, 40, 40}, {24, 41, 41}, {25, 42, 43}, {26, 44, 45}},
                 {2},
                 false});

    // The leading precision is 0 in every row of the four maps.
    for (const DB_VERSION_INFO& key : {kMy40, kMy41, kMy50, kMy51})
        for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
            EXPECT_EQ(row.leadingPrecision, 0);
}

// 4.1 is 4.0 with two texts changed; 5.1 moves the LONGBLOB rows of BLOB and
// BFILE and keeps every other index entry of 5.0.
TEST(MysqlDataTypeMaps, NeighbouringVersionsDifferOnlyWhereTheyShould)
{
    const auto& rows40 = GetYVDBToDBMSDataTypeList(kMy40);
    const auto& rows41 = GetYVDBToDBMSDataTypeList(kMy41);
    ASSERT_EQ(rows40.size(), rows41.size());
    for (std::size_t i = 0; i < rows40.size(); ++i) {
        const bool changed = i == 29 || i == 33;
        EXPECT_EQ(std::string(rows40[i].typeName) != rows41[i].typeName, changed) << "row index " << i;
        EXPECT_EQ(rows40[i].dataType, rows41[i].dataType);
        EXPECT_EQ(rows40[i].maxSize, rows41[i].maxSize);
    }
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(kMy40), GetYVDBToDBMSDataTypeMapFirst(kMy41));
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapLast(kMy40), GetYVDBToDBMSDataTypeMapLast(kMy41));

    const auto& first50 = GetYVDBToDBMSDataTypeMapFirst(kMy50);
    const auto& first51 = GetYVDBToDBMSDataTypeMapFirst(kMy51);
    const auto& last50 = GetYVDBToDBMSDataTypeMapLast(kMy50);
    const auto& last51 = GetYVDBToDBMSDataTypeMapLast(kMy51);
    for (const auto& [id, index] : first50) {
        if (id == 20 || id == 23 || id == 24)
            continue;
        EXPECT_EQ(first51.at(id), index) << "generic id " << id;
        EXPECT_EQ(last51.at(id), last50.at(id)) << "generic id " << id;
    }
}

TEST(MysqlDataTypeMaps, TypeTextsAtTheBounds)
{
    ExpectMapCases({
        {kMy40, 1, 255, 0, "VARCHAR"},
        {kMy40, 1, 256, 0, "TEXT"},
        {kMy40, 1, 300, 0, "TEXT"},
        {kMy40, 1, 300, 2, "LONGTEXT"},
        {kMy40, 4, 70000, 0, "MEDIUMTEXT"},
        {kMy40, 136, 70000, 0, "MEDIUMTEXT"},
        {kMy40, 16, 1, 0, "CHAR() BINARY"},
        {kMy40, 17, 255, 0, "VARCHAR() BINARY"},
        {kMy40, 17, 256, 0, "BLOB"},
        {kMy40, 25, 20, 2, "DECIMAL"},
        {kMy40, 2, 300, 0, "TEXT"},
        {kMy40, 111, 300, 0, "TEXT"},
        {kMy41, 16, 1, 0, "BINARY"},
        {kMy41, 17, 255, 0, "VARBINARY"},
        {kMy41, 17, 256, 0, "BLOB"},
        {kMy50, 25, 20, 2, "DECIMAL"},
        {kMy50, 25, 35, 2, "DOUBLE"},
        {kMy50, 25, 40, 2, "DOUBLE"},
        {kMy50, 1, 300, 0, "VARCHAR"},
        {kMy50, 1, 65535, 0, "VARCHAR"},
        {kMy50, 111, 10, 0, "LONGTEXT"},
        {kMy50, 38, 3, 0, "TINYINT UNSIGNED"},
        {kMy51, 25, 40, 2, "DECIMAL"},
        {kMy51, 25, 65, 65, "DECIMAL"},
        {kMy51, 25, 66, 2, "DOUBLE"},
        {kMy51, 26, 65, 66, "DOUBLE"},
        {kMy51, 26, 65, 65, "NUMERIC"},
        {kMy50, 20, 300, 0, "BLOB"},
        {kMy51, 20, 300, 0, "BLOB"},
        {kMy50, 23, 5, 3, "LONGBLOB"},
        {kMy51, 23, 5, 3, "LONGBLOB"},
        {kMy50, 24, 4294967296ULL, 0, "LONGBLOB"},
        {kMy51, 24, 4294967296ULL, 0, "LONGBLOB"},
    });
    // The walk from the first to the last row of an id tests the rows of the
    // other interleaved id too.
    ExpectCollected({
        {kMy40, 1, 300, 0, false, {8, 9, 10}},
        {kMy40, 1, 300, 2, false, {10}},
        {kMy40, 4, 300, 0, false, {13, 14, 15, 16, 17}},
        {kMy40, 136, 300, 0, false, {13, 14, 15, 16, 17, 18}},
    });
}

// MySQL 3.x and 4.0 get 4.0; 4.1 and any other 4.x get 4.1; 5.0 gets 5.0; 5.1,
// any other 5.x, later versions and no version get 5.1; any subtype other
// than -1 gets the MariaDB map, the last MySQL sheaf.
TEST(MysqlDataTypeMaps, VersionChoiceOnTheRealSheaves)
{
    ExpectChoices({
        {Key(kMysql, -1, 3, 23), kMy40, 100},
        {Key(kMysql, -1, 0, 0), kMy40, 100},
        {Key(kMysql, -1, 4, 0), kMy40, 100},
        {Key(kMysql, -1, 4, 1), kMy41, 100},
        {Key(kMysql, -1, 4, 2), kMy41, 100},
        {Key(kMysql, -1, 4, 5), kMy41, 100},
        {Key(kMysql, -1, 4, -1), kMy41, 100},
        {Key(kMysql, -1, 5, 0), kMy50, 101},
        {Key(kMysql, -1, 5, 1), kMy51, 101},
        {Key(kMysql, -1, 5, 5), kMy51, 101},
        {Key(kMysql, -1, 8, 0), kMy51, 101},
        {Key(kMysql, -1, -1, -1), kMy51, 101},
        {Key(kMysql, 1, 5, 1), kMariadb, 91},
        {Key(kMysql, 0, 4, 0), kMariadb, 91},
        {Key(kMysql, 2, -1, -1), kMariadb, 91},
    });
    ExpectMapCases({
        {Key(kMysql, -1, 4, 5), 17, 255, 0, "VARBINARY"},
        {Key(kMysql, -1, 3, 23), 17, 255, 0, "VARCHAR() BINARY"},
        {Key(kMysql, -1, 8, 0), 25, 40, 2, "DECIMAL"},
    });
}

} // namespace
