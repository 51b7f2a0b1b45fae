// The generic-to-DBMS maps of MariaDB (the MariaDB subtype of MySQL),
// SingleStore (versions 0.0 and 7.0, one row list) and GBase.

#include "data_type_map_test_support.h"

#include <cstdint>
#include <limits>

namespace {

using namespace datatypemaptest;

constexpr int64_t kMysql = 5;
constexpr int64_t kSingleStore = 130;
constexpr int64_t kGbase = 50;
constexpr uint64_t kAllOnes = std::numeric_limits<uint64_t>::max();

const DB_VERSION_INFO kMariadb = Key(kMysql, 1, 0, 0);
const DB_VERSION_INFO kSs00 = Key(kSingleStore, -1, 0, 0);
const DB_VERSION_INFO kSs70 = Key(kSingleStore, -1, 7, 0);
const DB_VERSION_INFO kGb = Key(kGbase, -1, 0, 0);
const DB_VERSION_INFO kCommon = Key(64, -1, 0, 0);

std::vector<MapCase> UnderKeys(std::initializer_list<DB_VERSION_INFO> keys, const std::vector<MapCase>& cases)
{
    std::vector<MapCase> all;
    for (const DB_VERSION_INFO& key : keys)
        for (MapCase c : cases) {
            c.key = key;
            all.push_back(c);
        }
    return all;
}

TEST(MariadbDataTypeMap, Shape)
{
    ExpectShape({"MariaDB",
                 kMariadb,
                 91,
                 58,
                 0,
                 {{4, 9, 15}, {136, 10, 16}, {27, 45, 47}},
                 {2, 7, 13, 36, 54, 107, 110, 127},
                 false});
}

TEST(MariadbDataTypeMap, TypeTextsAtTheBounds)
{
    const DB_VERSION_INFO any{};
    const std::vector<MapCase> cases = {
        {any, 0, 0, 0, "CHAR"},
        {any, 0, 255, 0, "CHAR"},
        {any, 0, 256, 0, "TEXT"},
        {any, 0, 65535, 0, "TEXT"},
        {any, 0, 70000, 0, "MEDIUMTEXT"},
        {any, 0, 16777216, 0, "LONGTEXT"},
        {any, 0, 3000000000ULL, 0, "LONGTEXT"},
        {any, 0, 10, 2, "LONGTEXT"},
        {any, 1, 100, 0, "VARCHAR"},
        {any, 1, 65536, 0, "MEDIUMTEXT"},
        {any, 1, 255, 0, "VARCHAR"},
        {any, 4, 100, 0, "TINYTEXT"},
        {any, 4, 300, 0, "TEXT"},
        {any, 136, 300, 0, "TEXT"},
        {any, 4, 3000000000ULL, 0, "LONGTEXT"},
        {any, 136, 3000000000ULL, 0, "LONGTEXT"},
        {any, 8, 255, 0, "NATIONAL CHAR"},
        {any, 8, 256, 0, "TEXT"},
        {any, 8, 32768, 0, "MEDIUMTEXT"},
        {any, 8, 8388608, 0, "LONGTEXT"},
        {any, 9, 65535, 0, "NATIONAL VARCHAR"},
        {any, 9, 65536, 0, "MEDIUMTEXT"},
        {any, 25, 65, 2, "DECIMAL"},
        {any, 25, 66, 0, "DOUBLE"},
        {any, 25, 67, 0, "DOUBLE"},
        {any, 25, 10, 66, "DOUBLE"},
        {any, 25, 10, -1, "DOUBLE"},
        {any, 26, 65, 2, "NUMERIC"},
        {any, 26, 66, 0, "DOUBLE"},
        {any, 26, 10, -1, "DOUBLE"},
        {any, 27, 1, 0, "BOOLEAN"},
        {any, 27, 2, 0, "BIT"},
        {any, 27, 64, 0, "BIT"},
        {any, 27, 65, 0, "BIT"},
        {any, 27, 1, 1, "BIT"},
        {any, 14, 8, 0, "MEDIUMINT"},
        {any, 14, 9, 0, "INT"},
        {any, 14, 20, 0, "INT"},
        {any, 35, 8, 0, "MEDIUMINT"},
        {any, 35, 9, 0, "INT"},
        {any, 35, 10, 0, "INT"},
        {any, 35, 11, 0, "INT"},
        {any, 59, 40, 9, "DECIMAL"},
        {any, 62, 100, 0, "VARCHAR"},
        {any, 67, 1, 0, "VARCHAR"},
        {any, 2, 100, 0, "VARCHAR"},
        {any, 2, 70000, 0, "MEDIUMTEXT"},
        {any, 127, 4294967295ULL, 0, "LONGTEXT"},
        {any, 23, 1, 0, "LONGBLOB"},
        {any, 111, 1, 0, "LONGTEXT"},
        {any, 103, 1000, 0, "CHAR"},
        {any, 105, 1, 0, "BLOB"},
        {any, 112, 100, 0, "BINARY"},
    };
    ExpectMapCases(UnderKeys({kMariadb, Key(kMysql, 1, 10, 5)}, cases));

    // BOOL shares its bound and scale range with the BOOLEAN row before it and
    // is not BIT's last row, so no request reaches it.
    for (uint64_t size = 0; size <= 70; ++size)
        for (int64_t scale = -2; scale <= 2; ++scale)
            EXPECT_NE(MapType(kMariadb, 27, size, scale), "BOOL") << size << ',' << scale;

    ExpectCollected({
        {kMariadb, 4, 300, 0, false, {12, 13, 14, 15, 16}},
        {kMariadb, 4, 300, 0, true, {10, 11}},
        {kMariadb, 27, 2, 0, false, {48}},
        {kMariadb, 27, 2, 0, true, {46, 47}},
    });
}

TEST(MariadbDataTypeMap, WhichKeysReachIt)
{
    ExpectChoices({
        {Key(kMysql, 1, -1, -1), kMariadb, 91},
        {Key(kMysql, 1, 10, 5), kMariadb, 91},
        {Key(kMysql, 3, 5, 1), kMariadb, 91},
    });
    // A MySQL key without subtype never reaches it.
    EXPECT_NE(GetIndex(Key(kMysql, -1, 0, 0)), GetIndex(kMariadb));
    EXPECT_NE(GetIndex(Key(kMysql, -1, -1, -1)), GetIndex(kMariadb));
    // The MariaDB kind of its own (45) has no map and gets the common one.
    EXPECT_EQ(GetIndex(Key(45, -1, -1, -1)), GetIndex(kCommon));
    EXPECT_EQ(GetIndex(Key(45, 1, 10, 5)), GetIndex(kCommon));
}

TEST(SingleStoreDataTypeMaps, TwoEqualSheaves)
{
    const std::vector<IdSpan> spans = {{4, 9, 15}, {136, 10, 16}, {27, 45, 46}, {14, 52, 54}, {127, 98, 98}};
    const std::vector<int64_t> absent = {2, 7, 13, 36, 47, 60, 68, 102, 107, 110, 128};
    ExpectShape({"SingleStore 0.0", kSs00, 99, 66, 0, spans, absent, false});
    ExpectShape({"SingleStore 7.0", kSs70, 99, 66, 0, spans, absent, false});
    EXPECT_NE(GetIndex(kSs00), GetIndex(kSs70));
    ExpectSameSheaf(kSs00, kSs70);
}

TEST(SingleStoreDataTypeMaps, VersionChoice)
{
    ExpectChoices({
        {Key(kSingleStore, -1, 0, 0), kSs00, 99},
        {Key(kSingleStore, -1, 0, 5), kSs00, 99},
        {Key(kSingleStore, -1, -1, -1), kSs70, 99},
        {Key(kSingleStore, -1, 5, 6), kSs70, 99},
        {Key(kSingleStore, -1, 7, 0), kSs70, 99},
        {Key(kSingleStore, -1, 8, 0), kSs70, 99},
        {Key(kSingleStore, 1, 0, 0), kSs70, 99},
    });
}

TEST(SingleStoreDataTypeMaps, TypeTextsAtTheBounds)
{
    const DB_VERSION_INFO any{};
    const std::vector<MapCase> cases = {
        {any, 0, 0, 0, "CHAR"},
        {any, 0, 255, 0, "CHAR"},
        {any, 0, 256, 0, "TEXT"},
        {any, 0, 65535, 0, "TEXT"},
        {any, 0, 65536, 0, "MEDIUMTEXT"},
        {any, 0, 16777216, 0, "LONGTEXT"},
        {any, 0, 3000000000ULL, 0, "LONGTEXT"},
        {any, 0, kAllOnes, 0, "LONGTEXT"},
        {any, 0, 10, 2, "LONGTEXT"},
        {any, 14, 0, 0, "TINYINT"},
        {any, 14, 2, 0, "TINYINT"},
        {any, 14, 3, 0, "MEDIUMINT"},
        {any, 14, 6, 0, "MEDIUMINT"},
        {any, 14, 7, 0, "INT"},
        {any, 14, 9, 0, "INT"},
        {any, 14, 10, 0, "INT"},
        {any, 14, 5, 2, "INT"},
        {any, 35, 8, 0, "MEDIUMINT"},
        {any, 35, 9, 0, "INT"},
        {any, 35, 10, 0, "INT"},
        {any, 35, 11, 0, "INT"},
        {any, 127, 100, 0, "JSON"},
        {any, 127, 4294967295ULL, 0, "JSON"},
        {any, 127, 4294967296ULL, 0, "JSON"},
        {any, 54, 26, 6, "DATETIME"},
        {any, 54, 26, 3, "DATETIME"},
        {any, 53, 26, 3, "DATETIME"},
        {any, 25, 65, 30, "DECIMAL"},
        {any, 25, 66, 2, "DOUBLE"},
        {any, 25, 10, 66, "DOUBLE"},
        {any, 25, 10, -1, "DOUBLE"},
        {any, 26, 65, 30, "NUMERIC"},
        {any, 26, 66, 2, "DOUBLE"},
        {any, 26, 10, -1, "DOUBLE"},
        {any, 27, 0, 0, "BOOLEAN"},
        {any, 27, 1, 0, "BOOLEAN"},
        {any, 27, 2, 0, "BOOL"},
        {any, 27, 64, 0, "BOOL"},
        {any, 27, 1, 1, "BOOL"},
        {any, 28, 50, 0, "BOOLEAN"},
        {any, 8, 255, 0, "NCHAR"},
        {any, 8, 256, 0, "TEXT"},
        {any, 8, 32768, 0, "MEDIUMTEXT"},
        {any, 8, 8388608, 0, "LONGTEXT"},
        {any, 9, 65535, 0, "NVARCHAR"},
        {any, 9, 65536, 0, "MEDIUMTEXT"},
        {any, 10, 32767, 0, "TEXT"},
        {any, 10, 32768, 0, "MEDIUMTEXT"},
        {any, 11, 1000, 0, "NATIONAL CHAR"},
        {any, 4, 100, 0, "TINYTEXT"},
        {any, 4, 300, 0, "TEXT"},
        {any, 136, 300, 0, "TEXT"},
        {any, 4, 3000000000ULL, 0, "LONGTEXT"},
        {any, 136, 3000000000ULL, 0, "LONGTEXT"},
        {any, 40, 10, 0, "INT UNSIGNED"},
        {any, 130, 10, 0, "INTEGER UNSIGNED"},
        {any, 134, 30, 0, "BIGINT UNSIGNED"},
        {any, 36, 10, 0, "VARCHAR"},
        {any, 110, 100000, 0, "MEDIUMTEXT"},
        {any, 7, 3000000000ULL, 0, "LONGTEXT"},
        {any, 1, 255, 0, "VARCHAR"},
    };
    ExpectMapCases(UnderKeys({kSs00, kSs70, Key(kSingleStore, -1, -1, -1)}, cases));
    for (const DB_VERSION_INFO& key : {kSs00, kSs70}) {
        ExpectCollected({
            {key, 27, 2, 0, false, {47}},
            {key, 27, 2, 0, true, {46}},
            {key, 14, 7, 0, false, {55}},
            {key, 14, 7, 0, true, {53, 54}},
            {key, 54, 26, 0, false, {70}},
            {key, 54, 26, 0, true, {}},
            {key, 4, 300, 0, false, {12, 13, 14, 15, 16}},
            {key, 4, 300, 0, true, {10, 11}},
        });
    }
}

TEST(GbaseDataTypeMap, Shape)
{
    ExpectShape({"GBase",
                 kGb,
                 90,
                 58,
                 33,
                 {{0, 0, 3},
                  {1, 6, 8},
                  {4, 9, 15},
                  {136, 10, 16},
                  {8, 18, 21},
                  {9, 22, 24},
                  {10, 25, 27},
                  {16, 28, 31},
                  {17, 32, 35},
                  {20, 36, 39},
                  {25, 41, 42},
                  {26, 43, 44},
                  {27, 45, 46},
                  {35, 50, 51},
                  {14, 52, 53},
                  {28, 47, 47}},
                 {2, 7, 36, 54, 68, 110, 127, 130, 131, 132, 133, 134},
                 false});
    // Every GBase key reaches the one map.
    ExpectChoices({
        {Key(kGbase, -1, -1, -1), kGb, 90},
        {Key(kGbase, -1, 8, 6), kGb, 90},
        {Key(kGbase, 3, 1, 1), kGb, 90},
    });
}

TEST(GbaseDataTypeMap, TypeTextsAtTheBounds)
{
    const DB_VERSION_INFO any{};
    const std::vector<MapCase> cases = {
        {any, 0, 0, 0, "CHAR"},
        {any, 0, 255, 0, "CHAR"},
        {any, 0, 256, 0, "TEXT"},
        {any, 0, 65535, 0, "TEXT"},
        {any, 0, 65536, 0, "MEDIUMTEXT"},
        {any, 0, 70000, 0, "MEDIUMTEXT"},
        {any, 0, 16777216, 0, "LONGTEXT"},
        {any, 0, 3000000000ULL, 0, "LONGTEXT"},
        {any, 0, kAllOnes, 0, "LONGTEXT"},
        {any, 0, 10, 2, "LONGTEXT"},
        {any, 1, 100, 0, "VARCHAR"},
        {any, 1, 65536, 0, "MEDIUMTEXT"},
        {any, 1, 16777216, 0, "LONGTEXT"},
        {any, 1, 255, 0, "VARCHAR"},
        {any, 4, 100, 0, "TINYTEXT"},
        {any, 4, 300, 0, "TEXT"},
        {any, 4, 3000000000ULL, 0, "LONGTEXT"},
        {any, 136, 100, 0, "TINYTEXT"},
        {any, 136, 300, 0, "TEXT"},
        {any, 136, 3000000000ULL, 0, "LONGTEXT"},
        {any, 8, 255, 0, "NATIONAL CHAR"},
        {any, 8, 256, 0, "TEXT"},
        {any, 8, 32768, 0, "MEDIUMTEXT"},
        {any, 8, 8388608, 0, "LONGTEXT"},
        {any, 8, 1073741824, 0, "LONGTEXT"},
        {any, 9, 65535, 0, "NATIONAL VARCHAR"},
        {any, 9, 65536, 0, "MEDIUMTEXT"},
        {any, 10, 32767, 0, "TEXT"},
        {any, 10, 32768, 0, "MEDIUMTEXT"},
        {any, 12, 1000, 0, "NATIONAL VARCHAR"},
        {any, 16, 255, 0, "BINARY"},
        {any, 17, 256, 0, "BLOB"},
        {any, 20, 100, 0, "TINYBLOB"},
        {any, 23, 5000000000ULL, 3, "LONGBLOB"},
        {any, 25, 65, 2, "DECIMAL"},
        {any, 25, 66, 0, "DOUBLE"},
        {any, 25, 67, 0, "DOUBLE"},
        {any, 25, 10, 66, "DOUBLE"},
        {any, 25, 10, -1, "DOUBLE"},
        {any, 26, 65, 2, "NUMERIC"},
        {any, 26, 67, 0, "DOUBLE"},
        {any, 26, 10, -1, "DOUBLE"},
        {any, 27, 0, 0, "BOOLEAN"},
        {any, 27, 1, 0, "BOOLEAN"},
        {any, 27, 2, 0, "BOOL"},
        {any, 27, 1, 1, "BOOL"},
        {any, 28, 100, 5, "BOOLEAN"},
        {any, 35, 8, 0, "MEDIUMINT"},
        {any, 35, 9, 0, "INT"},
        {any, 35, 10, 0, "INT"},
        {any, 35, 11, 0, "INT"},
        {any, 14, 8, 0, "MEDIUMINT"},
        {any, 14, 9, 0, "INT"},
        {any, 14, 20, 0, "INT"},
        {any, 14, 5, 2, "INT"},
        {any, 53, 26, 6, "DATETIME"},
        {any, 53, 19, 3, "DATETIME"},
        {any, 58, 1, 1, "DECIMAL"},
        {any, 59, 100, 9, "DECIMAL"},
        {any, 62, 10, 0, "CHAR"},
        {any, 62, 20, 0, "CHAR"},
        {any, 67, 29, 0, "CHAR"},
        {any, 67, 40, 0, "CHAR"},
        {any, 2, 100, 0, "VARCHAR"},
        {any, 2, 70000, 0, "MEDIUMTEXT"},
        {any, 36, 10, 0, "VARCHAR"},
        {any, 130, 10, 0, "VARCHAR"},
        {any, 68, 10, 0, "VARCHAR"},
        {any, 127, 4294967295ULL, 0, "LONGTEXT"},
    };
    ExpectMapCases(UnderKeys({kGb, Key(kGbase, -1, -1, -1), Key(kGbase, -1, 8, 6)}, cases));
    ExpectCollected({
        {kGb, 4, 300, 0, false, {12, 13, 14, 15, 16}},
        {kGb, 4, 300, 0, true, {10, 11}},
        {kGb, 136, 300, 0, false, {12, 13, 14, 15, 16, 17}},
        {kGb, 136, 300, 0, true, {11}},
        {kGb, 27, 2, 0, false, {47}},
        {kGb, 27, 2, 0, true, {46}},
        {kGb, 25, 67, 0, false, {43}},
        {kGb, 25, 67, 0, true, {42}},
    });
}

} // namespace
