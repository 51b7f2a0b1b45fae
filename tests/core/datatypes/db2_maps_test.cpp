// The three generic-to-DBMS maps of DB2 8.1 (without subtype, z/OS, iSeries):
// their shape, the type texts at the bounds, and the choice by subtype.

#include "data_type_map_test_support.h"

namespace {

using namespace datatypemaptest;

// Kind 0 is an ordinary kind in the registry, not a marker for "no DBMS".
constexpr int64_t kDb2 = 0;

// The three keys share version 8.1 and differ only in subtype, so subtype is what tells these maps
// apart in the tests below.
const DB_VERSION_INFO kDb2Plain = Key(kDb2, -1, 8, 1);
const DB_VERSION_INFO kZos = Key(kDb2, 1, 8, 1);
const DB_VERSION_INFO kIseries = Key(kDb2, 2, 8, 1);

TEST(Db2DataTypeMaps, ShapeOfEachSheaf)
{
    // The triples agree with an id and the first and last row of its span, counted from 0. Id 0
    // spans rows 0 to 3, which matches its ladder of four answers: CHAR, VARCHAR, LONG VARCHAR,
    // CLOB. Id 28 sits on row 69, the last of 70. Id 23, in the short list, has no type of its own
    // here and comes out as VARCHAR further down.
    ExpectShape({"DB2 8.1",
                 kDb2Plain,
                 70,
                 54,
                 0,
                 {{0, 0, 3}, {4, 7, 9}, {136, 8, 10}, {8, 11, 14}, {14, 30, 31}, {28, 69, 69}},
                 {2, 23, 36, 54, 68},
                 false});
    // Id 17 spans just rows 23 and 24, in line with its two answers below: VARCHAR() FOR BIT DATA
    // up to 32672 and BLOB from 32673.
    ExpectShape({"DB2 for z/OS 8.1",
                 kZos,
                 70,
                 54,
                 0,
                 {{0, 0, 3},
                  {1, 4, 6},
                  {4, 7, 9},
                  {136, 8, 10},
                  {8, 11, 14},
                  {9, 15, 17},
                  {10, 18, 19},
                  {16, 20, 22},
                  {17, 23, 24}},
                 {68, 137},
                 false});
    // Id 124 runs from row 11 to row 68, so its span encloses rows of other ids, such as 12 to 14
    // of id 8. A span gives the outer bounds of an id and does not promise that the rows between
    // belong to it.
    ExpectShape({"DB2 for iSeries 8.1",
                 kIseries,
                 71,
                 57,
                 0,
                 {{0, 0, 3},
                  {1, 4, 6},
                  {4, 7, 9},
                  {136, 8, 10},
                  {124, 11, 68},
                  {8, 12, 14},
                  {9, 15, 17},
                  {10, 18, 19},
                  {17, 21, 22}},
                 {137},
                 false});
    for (const DB_VERSION_INFO& key : {kDb2Plain, kZos, kIseries})
        for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
            EXPECT_EQ(row.leadingPrecision, 0) << row.typeName;
}

// z/OS answers subtype 1, iSeries subtype 2; the map without subtype, declared
// last, answers every other subtype; the version asked makes no difference.
TEST(Db2DataTypeMaps, ChoiceBySubtype)
{
    // Four versions times five subtypes give 20 cases. Version 9.7 lies above the declared 8.1,
    // 0.0 lies below it, and -1.-1 names no version. The last number of each case equals the row
    // count of the map expected.
    std::vector<ChoiceCase> cases;
    for (const auto& version : {std::pair<int64_t, int64_t>{8, 1}, {9, 7}, {0, 0}, {-1, -1}}) {
        cases.push_back({Key(kDb2, 1, version.first, version.second), kZos, 70});
        cases.push_back({Key(kDb2, 2, version.first, version.second), kIseries, 71});
        // Subtype -1 has a map of its own, while 0 and 3 have none and fall to the newest map of
        // the kind. Declaring another DB2 map after this one would change the answer for 0 and 3.
        for (int64_t subType : {-1, 0, 3})
            cases.push_back({Key(kDb2, subType, version.first, version.second), kDb2Plain, 70});
    }
    ExpectChoices(cases);
    // Both maps have 70 rows, so a count alone could not show that z/OS and the plain map are
    // separate sheaves.
    EXPECT_NE(GetIndex(kZos), GetIndex(kDb2Plain));
}

// Lengths come in pairs around a bound: for id 0, 254 still gives CHAR and 255 moves on to
// VARCHAR. Past the widest bound the last row answers, so 3000000000 is still CLOB. Scale counts
// too: id 4 with length 10 and scale 1 skips the shorter types and ends at CLOB.
TEST(Db2DataTypeMaps, CharacterLaddersOfAllThree)
{
    std::vector<MapCase> cases;
    // The table is rebuilt for each key, so a case belongs here only if all three maps give the
    // same answer; otherwise it goes in the next test.
    for (const DB_VERSION_INFO& key : {kDb2Plain, kZos, kIseries}) {
        const std::vector<MapCase> each = {
            {key, 0, 254, 0, "CHAR"},
            {key, 0, 255, 0, "VARCHAR"},
            {key, 0, 32672, 0, "VARCHAR"},
            {key, 0, 32673, 0, "LONG VARCHAR"},
            {key, 0, 32700, 0, "LONG VARCHAR"},
            {key, 0, 32701, 0, "CLOB"},
            {key, 0, 2147483647, 0, "CLOB"},
            {key, 0, 3000000000ULL, 0, "CLOB"},
            {key, 1, 32672, 0, "VARCHAR"},
            {key, 1, 32700, 0, "LONG VARCHAR"},
            {key, 1, 32701, 0, "CLOB"},
            {key, 4, 32700, 0, "LONG VARCHAR"},
            {key, 4, 32701, 0, "CLOB"},
            {key, 136, 32700, 0, "LONG VARCHAR"},
            {key, 136, 32701, 0, "CLOB"},
            {key, 4, 10, 1, "CLOB"},
            {key, 136, 10, 1, "CLOB"},
            {key, 8, 16336, 0, "VARGRAPHIC"},
            {key, 8, 16337, 0, "LONG VARGRAPHIC"},
            {key, 8, 16350, 0, "LONG VARGRAPHIC"},
            {key, 8, 16351, 0, "DBCLOB"},
            {key, 8, 1073741824, 0, "DBCLOB"},
            {key, 50, 0, 0, "TIMESTAMP"},
            {key, 51, 100, 0, "TIMESTAMP"},
            {key, 25, 31, 31, "DECIMAL"},
            {key, 26, 40, 0, "NUMERIC"},
            {key, 53, 26, 6, "TIMESTAMP"},
            {key, 58, 10, 4, "DECIMAL"},
            {key, 59, 19, 4, "DECIMAL"},
            {key, 103, 16, 0, "CHAR() FOR BIT DATA"},
            {key, 105, 8000, 0, "VARCHAR() FOR BIT DATA"},
            {key, 61, 9, 0, "CHAR"},
            {key, 67, 28, 0, "CHAR"},
            {key, 112, 18, 0, "CHAR"},
            {key, 110, 5, 0, "XML"},
            {key, 41, 20, 0, "BIGINT"},
            {key, 27, 1, 0, "SMALLINT"},
            {key, 68, 100, 0, "VARCHAR"},
        };
        cases.insert(cases.end(), each.begin(), each.end());
    }
    ExpectMapCases(cases);
}

// The same id and length can give different types. Id 8 at 127 is GRAPHIC in two maps but
// VARGRAPHIC on iSeries, where id 124 gives GRAPHIC. Id 137 is DECFLOAT only without subtype; the
// other two have no row for it and retry as id 1 with the same length, 34, which gives VARCHAR.
TEST(Db2DataTypeMaps, WhereTheThreeDiffer)
{
    ExpectMapCases({
        // without subtype
        {kDb2Plain, 8, 127, 0, "GRAPHIC"},
        {kDb2Plain, 8, 128, 0, "VARGRAPHIC"},
        {kDb2Plain, 14, 2, 0, "SMALLINT"},
        {kDb2Plain, 14, 3, 0, "INTEGER"},
        {kDb2Plain, 14, 10, 0, "INTEGER"},
        {kDb2Plain, 37, 20, 0, "BIGINT"},
        {kDb2Plain, 17, 32673, 0, "VARBINARY"},
        {kDb2Plain, 137, 34, 0, "DECFLOAT"},
        {kDb2Plain, 16, 254, 0, "CHAR() FOR BIT DATA"},
        {kDb2Plain, 16, 255, 0, "VARCHAR() FOR BIT DATA"},
        {kDb2Plain, 16, 32673, 0, "BLOB"},
        {kDb2Plain, 23, 10, 0, "VARCHAR"},
        // z/OS
        {kZos, 8, 127, 0, "GRAPHIC"},
        {kZos, 8, 128, 0, "VARGRAPHIC"},
        {kZos, 9, 1, 0, "VARGRAPHIC"},
        {kZos, 14, 2, 0, "INTEGER"},
        {kZos, 37, 20, 0, "NUMERIC"},
        {kZos, 17, 32672, 0, "VARCHAR() FOR BIT DATA"},
        {kZos, 17, 32673, 0, "BLOB"},
        {kZos, 23, 10, 0, "BLOB"},
        {kZos, 137, 34, 0, "VARCHAR"},
        // iSeries
        {kIseries, 8, 127, 0, "VARGRAPHIC"},
        {kIseries, 9, 16350, 0, "VARGRAPHIC"},
        {kIseries, 9, 16370, 0, "VARGRAPHIC"},
        {kIseries, 9, 16371, 0, "DBCLOB"},
        {kIseries, 124, 100, 0, "GRAPHIC"},
        {kIseries, 124, 16328, 0, "GRAPHIC"},
        {kIseries, 16, 40000, 0, "BINARY"},
        {kIseries, 17, 32740, 0, "VARBINARY"},
        {kIseries, 17, 32741, 0, "BLOB"},
        {kIseries, 125, 5, 0, "CHAR() FOR BIT DATA"},
        {kIseries, 126, 5, 0, "VARCHAR() FOR BIT DATA"},
        {kIseries, 29, 40, 0, "ROWID"},
        {kIseries, 14, 2, 0, "INTEGER"},
        {kIseries, 80, 9, 0, "TIMESTAMP"},
        {kIseries, 137, 34, 0, "VARCHAR"},
    });
    // VARWCHAR's LONG VARGRAPHIC row on iSeries comes after a wider row, so
    // it is never the first that fits.
    for (uint64_t length : {0ULL, 1ULL, 16350ULL, 16370ULL, 16371ULL, 2000000000ULL})
        EXPECT_NE(MapType(kIseries, 9, length, 0), "LONG VARGRAPHIC") << length;
}

} // namespace
