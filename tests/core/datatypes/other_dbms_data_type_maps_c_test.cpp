// The data-type maps of Neoview, Splice Machine, NuoDB and SeaBase, read
// through the registry's sheaf getters.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Checks the stored rows and lookup answers of four more database kinds, each addressed by one of
// the numbers below through MapKey. Row counts and index spans are fixed first, then the ids that
// have no rows, then the type names returned for chosen ids, lengths and scales. The three groups
// depend on each other: a row added to a map changes its count, moves later spans and may change
// an answer. The checking itself is done by shared Expect helpers.
constexpr int64_t kSpliceMachine = 13;
constexpr int64_t kNeoview = 21;
constexpr int64_t kSeabase = 43;
constexpr int64_t kNuodb = 44;

TEST(OtherDbmsDataTypeMapsC, EachMapHoldsItsRowsAndIds)
{
    // Row count and id count differ by the extra rows of repeated ids. Neoview's 52 - 49 = 3 comes
    // from ids 8, 9 and 10 with two rows each, which leaves its other ids with one row.
    const MapShape shapes[] = {
        {kNeoview, 52, 49, 0},
        {kSpliceMachine, 67, 60, 0},
        {kNuodb, 68, 52, 0},
        {kSeabase, 86, 76, 0},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(OtherDbmsDataTypeMapsC, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // Single-row ids are listed as well, to fix the row order where it departs from the id order:
    // 14, 36 and 35 stand at rows 18, 19 and 20.
    ExpectIndexEnds(MapKey(kNeoview), {{8, 4, 5},
                                       {9, 6, 7},
                                       {10, 8, 9},
                                       {14, 18, 18},
                                       {36, 19, 19},
                                       {35, 20, 20},
                                       {57, 32, 32},
                                       {53, 33, 33},
                                       {103, 49, 49},
                                       {31, 50, 50},
                                       {32, 51, 51}});
    // Ids 4 and 136 share rows 4 to 7, so their spans cross; the answer test below checks that
    // this does not change the names returned.
    ExpectIndexEnds(MapKey(kSpliceMachine),
                    {{0, 0, 1}, {1, 2, 3}, {4, 4, 6}, {136, 5, 7}, {8, 8, 9}, {9, 10, 11}, {10, 12, 13}});
    ExpectIndexEnds(MapKey(kNuodb), {{0, 0, 3},
                                     {1, 4, 6},
                                     {4, 7, 9},
                                     {136, 8, 10},
                                     {8, 11, 14},
                                     {9, 15, 17},
                                     {10, 18, 19},
                                     {16, 20, 22},
                                     {17, 23, 24},
                                     {14, 31, 31},
                                     {57, 46, 46},
                                     {53, 47, 47},
                                     {80, 50, 50},
                                     {112, 66, 66},
                                     {110, 67, 67}});
    ExpectIndexEnds(
        MapKey(kSeabase),
        {{0, 0, 1}, {1, 2, 4}, {4, 5, 7}, {136, 6, 8}, {8, 9, 10}, {9, 11, 13}, {10, 14, 15}, {53, 39, 40}});
}

TEST(OtherDbmsDataTypeMapsC, TypesWithoutRowsHaveNoIndexEntry)
{
    // Neoview's six ids here are looked up again in its answer test, where each one gives VARCHAR
    // at length 10.
    ExpectNoEntries(MapKey(kNeoview), {7, 23, 28, 47, 60, 68});
    ExpectNoEntries(MapKey(kSpliceMachine), {2, 3, 7, 28, 60, 68, 75, 86, 88, 102, 115, 141});
    ExpectNoEntries(MapKey(kNuodb), {2, 7, 23, 28, 47, 54, 60, 68, 125});
    ExpectNoEntries(MapKey(kSeabase), {3, 23, 31, 36, 47, 60, 68});
}

TEST(OtherDbmsDataTypeMapsC, NeoviewAnswers)
{
    const int64_t k = kNeoview;
    // Id 9 changes rows between 32708 and 32709. Id 0 has a single row, so length 40000 still
    // answers CHAR.
    const LookupCase cases[] = {
        {k, 9, 32708, 0, "NCHAR VARYING"}, {k, 9, 32709, 0, "TEXT"},  {k, 0, 40000, 0, "CHAR"},
        {k, 37, 19, 0, "LARGEINT"},        {k, 41, 20, 0, "BIGINT"},  {k, 58, 10, 4, "MONEY"},
        {k, 59, 19, 4, "NUMERIC"},         {k, 27, 1, 0, "BOOLEAN"},  {k, 7, 10, 0, "VARCHAR"},
        {k, 23, 10, 0, "VARCHAR"},         {k, 28, 10, 0, "VARCHAR"}, {k, 47, 10, 0, "VARCHAR"},
        {k, 60, 10, 0, "VARCHAR"},         {k, 68, 10, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

TEST(OtherDbmsDataTypeMapsC, SpliceMachineAnswers)
{
    const int64_t k = kSpliceMachine;
    // Length 10485760 is the last that answers VARCHAR for ids 4 and 136. Id 9 keeps the name
    // VARCHAR one past it, while ids 8 and 10 give TEXT. A scale of 3 takes id 136 to TEXT even at
    // length 10.
    const LookupCase cases[] = {
        {k, 4, 10485760, 0, "VARCHAR"},   {k, 4, 10485761, 0, "TEXT"},
        {k, 136, 10485760, 0, "VARCHAR"}, {k, 136, 10485761, 0, "TEXT"},
        {k, 136, 10, 3, "TEXT"},          {k, 9, 10485761, 0, "VARCHAR"},
        {k, 8, 10485761, 0, "TEXT"},      {k, 10, 10485761, 0, "TEXT"},
        {k, 53, 26, 0, "TIMESTAMP"},      {k, 58, 10, 4, "MONEY"},
        {k, 59, 19, 4, "NUMERIC"},        {k, 61, 9, 0, "INTERVAL()"},
        {k, 74, 12, 0, "INTERVAL()"},     {k, 43, 15, 0, "DOUBLE PRECISION"},
        {k, 114, 10, 0, "INTEGER[]"},     {k, 121, 10, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"},
        {k, 27, 1, 0, "BOOLEAN"},         {k, 87, 12, 0, "TIMESTAMP"},
        {k, 112, 8, 0, "BYTEA"},
    };
    ExpectLookups(cases);
    // Rows of the other id inside a span answer like the id's own rows.
    for (int64_t id : {4, 136})
        for (uint64_t length : {1ULL, 10485760ULL, 10485761ULL, 2147483648ULL})
            EXPECT_STREQ(AnsweringRow(MapKey(k), id, length, 0)->typeName, length <= 10485760 ? "VARCHAR" : "TEXT");
}

TEST(OtherDbmsDataTypeMapsC, NuodbAnswers)
{
    const int64_t k = kNuodb;
    // Id 0 steps after 254, 32672 and 32700, and id 8 after half of each: 127, 16336 and 16350.
    // With a nonzero scale both go to their last row, CLOB and DBCLOB. Id 4 answers TEXT even for
    // the largest 64-bit length.
    const LookupCase cases[] = {
        {k, 0, 254, 0, "CHAR"},
        {k, 0, 255, 0, "VARCHAR"},
        {k, 0, 32672, 0, "VARCHAR"},
        {k, 0, 32673, 0, "LONG VARCHAR"},
        {k, 0, 32700, 0, "LONG VARCHAR"},
        {k, 0, 32701, 0, "CLOB"},
        {k, 0, 10, 1, "CLOB"},
        {k, 8, 127, 0, "NCHAR"},
        {k, 8, 128, 0, "VARGRAPHIC"},
        {k, 8, 16336, 0, "VARGRAPHIC"},
        {k, 8, 16337, 0, "LONG VARGRAPHIC"},
        {k, 8, 16350, 0, "LONG VARGRAPHIC"},
        {k, 8, 16351, 0, "DBCLOB"},
        {k, 8, 10, 2, "DBCLOB"},
        {k, 4, 1, 0, "TEXT"},
        {k, 4, UINT64_MAX, 5, "TEXT"},
        {k, 136, 40000, 0, "TEXT"},
        {k, 50, 100, 0, "TIMESTAMP"},
        {k, 51, 0, 3, "TIMESTAMP"},
        {k, 103, 16, 0, "CHAR() FOR BIT DATA"},
        {k, 105, 8000, 0, "VARCHAR() FOR BIT DATA"},
        {k, 7, 10, 0, "VARCHAR"},
        {k, 125, 10, 0, "VARCHAR"},
        {k, 46, 53, 0, "DOUBLE"},
    };
    ExpectLookups(cases);
}

TEST(OtherDbmsDataTypeMapsC, SeabaseAnswers)
{
    const int64_t k = kSeabase;
    // Id 53 has two rows and the scale decides between them: with length 26, scale 0 ends the name
    // in SECOND and scale 6 in FRACTION(). Ids 3 and 31 have no rows and answer VARCHAR.
    const LookupCase cases[] = {
        {k, 53, 26, 0, "DATETIME YEAR TO SECOND"},
        {k, 53, 26, 6, "DATETIME YEAR TO FRACTION()"},
        {k, 4, 32739, 0, "LVARCHAR"},
        {k, 4, 32740, 0, "CLOB"},
        {k, 136, 32739, 0, "LVARCHAR"},
        {k, 136, 32740, 0, "CLOB"},
        {k, 9, 16350, 0, "LVARCHAR"},
        {k, 8, 32767, 0, "NCHAR"},
        {k, 16, 254, 0, "BLOB"},
        {k, 37, 19, 0, "INT8"},
        {k, 41, 20, 0, "INT8"},
        {k, 67, 28, 0, "INTERVAL DAY() TO FRACTION()"},
        {k, 49, 8, 0, "DATETIME YEAR TO FRACTION()"},
        {k, 57, 10, 0, "DATETIME YEAR TO SECOND"},
        {k, 14, 9, 0, "INTEGER"},
        {k, 27, 1, 0, "SMALLINT"},
        {k, 103, 36, 0, "CHAR"},
        {k, 105, 8000, 0, "BYTE"},
        {k, 3, 10, 0, "VARCHAR"},
        {k, 31, 10, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

} // namespace
