// The generic-to-DBMS maps of PostgreSQL 8.2 and 8.4 and of EnterpriseDB (one
// row list under three subtypes): their places, shape, type texts and the
// choice of a map by version and subtype.

#include "data_type_map_test_support.h"

#include <string>

namespace {

using namespace datatypemaptest;

// Catalogue numbers of the two DBMS kinds, passed as the first argument of Key; the subtype, the
// major version and the minor version follow in that order.
constexpr int64_t kPostgresql = 8;
constexpr int64_t kEnterprisedb = 9;

// Both PostgreSQL keys carry subtype -1. ChoiceOfTheMap shows that this matters: version 8.2 asked
// with subtype 0 gets the 8.4 map.
const DB_VERSION_INFO kPg82 = Key(kPostgresql, -1, 8, 2);
const DB_VERSION_INFO kPg84 = Key(kPostgresql, -1, 8, 4);
// The EnterpriseDB keys differ in the subtype alone. Their version stays 0.0 because it plays no
// part in the choice: 9.6 with subtype -1 still finds kEdb.
const DB_VERSION_INFO kEdb = Key(kEnterprisedb, -1, 0, 0);
const DB_VERSION_INFO kEdbPpss = Key(kEnterprisedb, 0, 0, 0);
const DB_VERSION_INFO kEdbPpas = Key(kEnterprisedb, 1, 0, 0);
// Serves only as the yardstick for kinds without a map: their index must equal the index of this
// key.
const DB_VERSION_INFO kCommon = Key(64, -1, 0, 0);

// Catalogue ids that neither PostgreSQL map has rows for.
const std::vector<int64_t> kNoPostgresqlRow = {
    3,  5,  11, 12, 13, 24, 29, 30, 31, 32, 36, 44, 45, 47,  50,  56,  60,  75,  76,  77,  79,  81,  82,  83,  84, 85,
    86, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 106, 109, 111, 113, 115, 123, 124, 135, 137, 141};

// The indexes are absolute positions among all sheaves, so a sheaf added or moved ahead of these
// shifts the literals. PostgreSQL and EnterpriseDB are not adjacent: 46 and 47 lie between them.
TEST(PostgresqlEnterprisedbDataTypeMaps, PlacesAmongAllSheaves)
{
    EXPECT_EQ(GetIndex(kPg82), 44u);
    EXPECT_EQ(GetIndex(kPg84), 45u);
    EXPECT_EQ(GetIndex(kEdb), 48u);
    EXPECT_EQ(GetIndex(kEdbPpss), 49u);
    EXPECT_EQ(GetIndex(kEdbPpas), 50u);
}

TEST(PostgresqlDataTypeMaps, ShapeOfEachSheaf)
{
    // Guards the list itself: an id dropped from it by mistake would otherwise just narrow the
    // check for missing rows without failing anything.
    ASSERT_EQ(kNoPostgresqlRow.size(), 51u);
    // A triple holds an id and its first and last row, counted from 0. The spans of 4 (6 to 8) and
    // 136 (7 to 9) overlap because their rows alternate: 4 owns rows 6 and 8, 136 owns 7 and 9.
    // Nine ids with two rows (0, 1, 4, 136, 8, 9, 10, 27 and 14) make up the difference between 93
    // rows and 84 ids.
    ExpectShape({"PostgreSQL 8.2",
                 kPg82,
                 93,
                 84,
                 36,
                 {{28, 0, 0},
                  {0, 1, 2},
                  {1, 3, 4},
                  {4, 6, 8},
                  {136, 7, 9},
                  {8, 11, 12},
                  {9, 13, 14},
                  {10, 15, 16},
                  {27, 27, 28},
                  {14, 31, 32},
                  {35, 33, 33}},
                 kNoPostgresqlRow,
                 false});
    // The reordering shows in the spans: id 14 moves from rows 31 and 32 to 36 and 37, and id 35
    // from 33 to 31. The first spans stay as in 8.2.
    ExpectShape({"PostgreSQL 8.4",
                 kPg84,
                 93,
                 84,
                 0,
                 {{28, 0, 0},
                  {0, 1, 2},
                  {4, 6, 8},
                  {136, 7, 9},
                  {35, 31, 31},
                  {37, 32, 32},
                  {129, 33, 33},
                  {38, 34, 34},
                  {39, 35, 35},
                  {14, 36, 37}},
                 kNoPostgresqlRow,
                 false});
    // The comparison of the two versions below leaves leadingPrecision out, so this loop is what
    // pins it for both maps.
    for (const DB_VERSION_INFO& key : {kPg82, kPg84})
        for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
            EXPECT_EQ(row.leadingPrecision, 0);
}

// 8.4 reorders rows 32 to 38 and renames the interval and UUID rows; every
// other row equals the 8.2 row at the same place, and no 8.4 text keeps "()".
TEST(PostgresqlDataTypeMaps, Version84AgainstVersion82)
{
    const auto& rows82 = GetYVDBToDBMSDataTypeList(kPg82);
    const auto& rows84 = GetYVDBToDBMSDataTypeList(kPg84);
    // Both sizes must hold before the loop, which indexes 93 entries in each list; hence ASSERT
    // and not EXPECT.
    ASSERT_EQ(rows82.size(), 93u);
    ASSERT_EQ(rows84.size(), 93u);
    for (std::size_t row = 1; row <= 93; ++row) {
        // Rows count from 1 here, while the spans in ShapeOfEachSheaf count from 0: rows 32 to 38
        // are positions 31 to 37 there. The interval rows are 52 to 65, and the UUID row is 69.
        const bool differs = (row >= 32 && row <= 38) || (row >= 52 && row <= 65) || row == 69;
        const SYVDBToDBMSDataType& a = rows82[row - 1];
        const SYVDBToDBMSDataType& b = rows84[row - 1];
        // Making one side a std::string compares the texts by content, even where typeName is a
        // plain character pointer.
        const bool equal = a.dataType == b.dataType && a.maxSize == b.maxSize && a.minScale == b.minScale &&
                           a.maxScale == b.maxScale && std::string(a.typeName) == b.typeName;
        // Works in both directions: a row outside the ranges that changed fails, and so does a row
        // inside them that has become equal.
        EXPECT_EQ(equal, !differs) << "row " << row;
    }
    for (const SYVDBToDBMSDataType& row : rows84) {
        const std::string name = row.typeName;
        // The size test must come first: for a name shorter than two characters, size() - 2 would
        // wrap round and compare would throw.
        EXPECT_FALSE(name.size() >= 2 && name.compare(name.size() - 2, 2, "()") == 0) << name;
    }
}

TEST(PostgresqlDataTypeMaps, TypeTextsAtTheBounds)
{
    std::vector<MapCase> cases;
    for (const DB_VERSION_INFO& key : {kPg82, kPg84}) {
        // A case gives key, id, length, scale and expected text. The bound is inclusive: 10485760
        // still gives CHAR or VARCHAR, one more gives TEXT. For id 14, length 2 gives SMALLINT
        // only with scale 0; with scale 1 the second row answers INTEGER. Id 3 has no row, yet it
        // answers by length as id 4 does.
        const std::vector<MapCase> both = {
            {key, 0, 10485760, 0, "CHAR"},
            {key, 0, 10485761, 0, "TEXT"},
            {key, 0, 2147483648ULL, 0, "TEXT"},
            {key, 8, 10485761, 0, "TEXT"},
            {key, 8, 1073741824, 0, "TEXT"},
            {key, 14, 2, 0, "SMALLINT"},
            {key, 14, 3, 0, "INTEGER"},
            {key, 14, 9, 0, "INTEGER"},
            {key, 14, 10, 0, "INTEGER"},
            {key, 14, 2, 1, "INTEGER"},
            {key, 27, 1, 0, "BOOLEAN"},
            {key, 27, 2, 0, "BIT"},
            {key, 27, 64, 0, "BIT"},
            {key, 27, 65, 0, "BIT"},
            {key, 28, 100, 0, "BOOLEAN"},
            {key, 25, 40, 35, "DECIMAL"},
            {key, 4, 10485760, 0, "VARCHAR"},
            {key, 4, 10485761, 0, "TEXT"},
            {key, 136, 10485760, 0, "VARCHAR"},
            {key, 136, 10485761, 0, "TEXT"},
            {key, 3, 10485760, 0, "VARCHAR"},
            {key, 3, 10485761, 0, "TEXT"},
            {key, 1, 255, 0, "VARCHAR"},
            {key, 127, 4294967295ULL, 0, "JSON"},
            {key, 128, 5, 0, "JSONB"},
            {key, 35, 10, 0, "INTEGER"},
        };
        cases.insert(cases.end(), both.begin(), both.end());
    }
    // From here on the versions disagree, so each case names its own map instead of joining the
    // shared list.
    cases.push_back({kPg82, 103, 36, 0, "CHAR"});
    cases.push_back({kPg84, 103, 36, 0, "UUID"});
    cases.push_back({kPg82, 61, 9, 0, "INTERVAL()"});
    cases.push_back({kPg84, 61, 9, 0, "INTERVAL YEAR"});
    cases.push_back({kPg84, 62, 12, 0, "INTERVAL MONTH"});
    cases.push_back({kPg84, 63, 9, 0, "INTERVAL MONTH"});
    // In 8.4 these eleven ids share the bare INTERVAL, while 61 to 63 name a unit.
    for (int64_t id = 64; id <= 74; ++id) {
        cases.push_back({kPg82, id, 10, 0, "INTERVAL()"});
        cases.push_back({kPg84, id, 10, 0, "INTERVAL"});
    }
    cases.push_back({kPg84, 105, 8000, 0, "CHAR"});
    ExpectMapCases(cases);
}

// PostgreSQL: exactly 8.2 and majors up to 7 get 8.2, everything else 8.4.
// EnterpriseDB: the subtype alone decides; an unknown subtype gets PPAS.
TEST(PostgresqlEnterprisedbDataTypeMaps, ChoiceOfTheMap)
{
    // An entry gives the key asked for, the key whose map must be found and its row count. Version
    // 8.0 gets the 8.4 map although it is older than 8.2, because only majors up to 7 count as
    // old. Major 0 falls under that rule, but -1 does not. The 8.2 map also needs subtype -1: 7.4
    // with subtype 1 gets 8.4.
    ExpectChoices({
        {Key(kPostgresql, -1, 7, 4), kPg82, 93},       {Key(kPostgresql, -1, 8, 0), kPg84, 93},
        {Key(kPostgresql, -1, 8, 2), kPg82, 93},       {Key(kPostgresql, -1, 8, 3), kPg84, 93},
        {Key(kPostgresql, -1, 8, 4), kPg84, 93},       {Key(kPostgresql, -1, 9, 0), kPg84, 93},
        {Key(kPostgresql, -1, 9, 6), kPg84, 93},       {Key(kPostgresql, -1, 15, 0), kPg84, 93},
        {Key(kPostgresql, -1, -1, -1), kPg84, 93},     {Key(kPostgresql, -1, -1, 2), kPg84, 93},
        {Key(kPostgresql, -1, 0, 0), kPg82, 93},       {Key(kPostgresql, 0, 8, 2), kPg84, 93},
        {Key(kPostgresql, 1, 7, 4), kPg84, 93},        {Key(kPostgresql, 2, -1, -1), kPg84, 93},
        {Key(kEnterprisedb, -1, 9, 6), kEdb, 57},      {Key(kEnterprisedb, -1, -1, -1), kEdb, 57},
        {Key(kEnterprisedb, 0, 12, 0), kEdbPpss, 57},  {Key(kEnterprisedb, 1, 0, 0), kEdbPpas, 57},
        {Key(kEnterprisedb, 1, -1, -1), kEdbPpas, 57}, {Key(kEnterprisedb, 2, 0, 0), kEdbPpas, 57},
        {Key(kEnterprisedb, 3, 8, 4), kEdbPpas, 57},
    });
    // Aurora, Cloud SQL and Postgres Pro have no map and get the common one.
    for (int64_t kind : {48, 49, 129})
        EXPECT_EQ(GetIndex(Key(kind, -1, 9, 6)), GetIndex(kCommon)) << "kind " << kind;
    // The 8.2 map changes the answer for 7.4 against 9.6.
    ExpectMapCases({
        {Key(kPostgresql, -1, 7, 4), 103, 36, 0, "CHAR"},
        {Key(kPostgresql, -1, 9, 6), 103, 36, 0, "UUID"},
    });
}

TEST(EnterprisedbDataTypeMaps, ThreeEqualSheaves)
{
    // None of these 34 ids is in kNoPostgresqlRow, so that list and this one do not overlap.
    const std::vector<int64_t> absent = {2,   7,   22,  28,  51,  54,  68,  78,  80,  102, 104, 107,
                                         108, 110, 114, 116, 117, 118, 119, 120, 121, 122, 125, 126,
                                         127, 128, 129, 130, 131, 132, 133, 134, 138, 139};
    // Seven ids have two rows, which explains 57 rows for 50 ids. As in PostgreSQL, 4 and 136
    // alternate: 4 owns rows 4 and 6, 136 owns 5 and 7.
    const std::vector<IdSpan> spans = {{0, 0, 1}, {1, 2, 3},   {4, 4, 6},   {136, 5, 7},
                                       {8, 8, 9}, {9, 10, 11}, {10, 12, 13}};
    ExpectShape({"EnterpriseDB", kEdb, 57, 50, 17, spans, absent, false});
    ExpectShape({"EnterpriseDB PPSS", kEdbPpss, 57, 50, 17, spans, absent, false});
    ExpectShape({"EnterpriseDB PPAS", kEdbPpas, 57, 50, 17, spans, absent, false});
    // Equal rows do not mean one shared place: the three keys keep the indexes 48, 49 and 50.
    ExpectSameSheaf(kEdb, kEdbPpss);
    ExpectSameSheaf(kEdb, kEdbPpas);
}

TEST(EnterprisedbDataTypeMaps, TypeTextsAtTheBounds)
{
    std::vector<MapCase> cases;
    for (const DB_VERSION_INFO& key : {kEdb, kEdbPpss, kEdbPpas}) {
        // A scale can rule out the first row as well as a length can: id 0 with length 10 and
        // scale 1 gives TEXT, far below the length bound. Ids 2 and 28 have no row here and still
        // get an answer, TEXT for 10485761 and VARCHAR for 100. Id 27 stays BOOLEAN at length 5,
        // where PostgreSQL gives BIT.
        const std::vector<MapCase> each = {
            {key, 0, 10485760, 0, "CHAR"},
            {key, 0, 10485761, 0, "TEXT"},
            {key, 0, 2147483648ULL, 0, "TEXT"},
            {key, 1, 10485760, 0, "VARCHAR"},
            {key, 1, 10485761, 0, "TEXT"},
            {key, 4, 10485760, 0, "VARCHAR"},
            {key, 4, 10485761, 0, "TEXT"},
            {key, 136, 10485760, 0, "VARCHAR"},
            {key, 136, 10485761, 0, "TEXT"},
            {key, 8, 10485760, 0, "CHAR"},
            {key, 8, 10485761, 0, "TEXT"},
            {key, 8, 1073741824, 0, "TEXT"},
            {key, 0, 10, 1, "TEXT"},
            {key, 9, 10, 2, "TEXT"},
            {key, 25, 31, 31, "DECIMAL"},
            {key, 25, 38, 0, "DECIMAL"},
            {key, 27, 5, 0, "BOOLEAN"},
            {key, 105, 1, 0, "CHAR"},
            {key, 28, 100, 0, "VARCHAR"},
            {key, 2, 10485761, 3, "TEXT"},
            {key, 1, 255, 0, "VARCHAR"},
            {key, 58, 10, 4, "MONEY"},
            {key, 59, 19, 4, "NUMERIC"},
            {key, 43, 53, 0, "DOUBLE PRECISION"},
        };
        cases.insert(cases.end(), each.begin(), each.end());
    }
    ExpectMapCases(cases);
}

} // namespace
