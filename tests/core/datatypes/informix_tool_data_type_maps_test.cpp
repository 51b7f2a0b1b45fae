// The data-type maps of Informix, Informix 4GL, Accell, Gupta SAL and 4GL SEA,
// read through the registry's sheaf getters.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// These ids choose the map. In the cases below the number after the kind is a generic data-type
// id, which comes from a separate numbering: 7 is a kind here and also a type that Informix
// answers with TEXT.
constexpr int64_t kInformix = 7;
constexpr int64_t kInformix4gl = 70;
constexpr int64_t kGuptaSal = 74;
constexpr int64_t k4glSea = 118;
constexpr int64_t kAccell = 125;
constexpr int64_t kAccellForm = 126;
// As the largest unsigned value it exceeds every bounded row, so a type with several rows ends at
// its unbounded one: CHAR becomes CLOB.
constexpr uint64_t kAnyLength = UINT64_MAX; // a length of -1

TEST(InformixToolDataTypeMaps, EachMapHoldsItsRowsIdsAndNames)
{
    // The numbers are rows, distinct ids and names. Each map has ten rows more than ids, and the
    // next test shows where they come from: ids 1 and 9 have two extra rows each, and 0, 4, 136,
    // 8, 10 and 53 have one each. Informix4gl exceeds Accell by two in all three numbers, which
    // are its array and record rows.
    const MapShape shapes[] = {
        {kInformix, 90, 80, 0},    {kInformix4gl, 61, 51, 34}, {kAccell, 59, 49, 32},
        {kAccellForm, 59, 49, 32}, {kGuptaSal, 58, 48, 32},    {k4glSea, 58, 48, 32},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(InformixToolDataTypeMaps, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // Each entry is an id with its first and last row. The rows of an id need not be adjacent: 4
    // has rows 8 and 10 while 136 has 9 and 11, so code that walks from first to last must check
    // the id of each row it meets. Id 129 has one row, 89, the last of the 90.
    ExpectIndexEnds(MapKey(kInformix), {{0, 0, 1},
                                        {1, 2, 4},
                                        {4, 8, 10},
                                        {136, 9, 11},
                                        {8, 12, 13},
                                        {9, 14, 16},
                                        {10, 17, 18},
                                        {53, 42, 43},
                                        {129, 89, 89}});
    // Informix 4GL, Accell and Gupta SAL / 4GL SEA share the head of the table.
    for (int64_t kind : {kInformix4gl, kAccell, kAccellForm, kGuptaSal, k4glSea}) {
        // Names the kind in a failure message, since the five kinds run through the same
        // expectation.
        SCOPED_TRACE("kind " + std::to_string(kind));
        // The order is that of Informix, but from id 4 on the rows start three earlier, at 5
        // instead of 8. The ranges of 4 and 136 overlap here as well.
        ExpectIndexEnds(
            MapKey(kind),
            {{0, 0, 1}, {1, 2, 4}, {4, 5, 7}, {136, 6, 8}, {8, 9, 10}, {9, 11, 13}, {10, 14, 15}, {53, 38, 39}});
    }
    // The two types that Informix4gl has beyond the other tools stand at the end of its 61 rows,
    // so they do not shift the shared rows.
    ExpectIndexEnds(MapKey(kInformix4gl), {{115, 59, 59}, {141, 60, 60}});
}

TEST(InformixToolDataTypeMaps, TypesWithoutRowsHaveNoIndexEntry)
{
    // A type without a row is still answered, by way of VARCHAR: in InformixAnswers, type 23 gives
    // VARCHAR for length 100 and CLOB for length 40000. The index itself must stay without an
    // entry, because the entry is what tells a mapped type from one that falls back.
    ExpectNoEntries(MapKey(kInformix), {5, 23, 60, 115, 127, 141});
    ExpectNoEntries(MapKey(kInformix4gl), {2, 7, 28, 80, 127, 129});
    for (int64_t kind : {kAccell, kAccellForm})
        ExpectNoEntries(MapKey(kind), {2, 7, 23, 28, 54, 80, 127, 129});
    // The two money ids part the tools here: 60 has no row in these two maps, while Accell does
    // answer it with a row of its own.
    for (int64_t kind : {kGuptaSal, k4glSea})
        ExpectNoEntries(MapKey(kind), {2, 23, 28, 54, 60, 80, 127});
}

TEST(InformixToolDataTypeMaps, SharedTablesAreSeparateSheavesWithEqualRows)
{
    // Each kind must have a sheaf of its own even where the rows are equal, so the test asks for
    // both separateness and equality. Once the rows of one kind change, its pair has to be dropped
    // here and its answers tested apart.
    ExpectSeparateSheavesWithEqualRows(MapKey(kAccell), MapKey(kAccellForm));
    ExpectSeparateSheavesWithEqualRows(MapKey(kGuptaSal), MapKey(k4glSea));
}

TEST(InformixToolDataTypeMaps, InformixAnswers)
{
    // A case is kind, type, length, scale and the expected name. Lengths come in pairs around a
    // limit: VARCHAR holds 255, 256 moves on to LVARCHAR, and 32740 is past the 32739 of LVARCHAR
    // and ends at CLOB. A scale counts as well: type 1 with length 10 and scale 2 fits neither
    // bounded row and also ends at CLOB. A type with one row keeps it beyond its limit, as DECIMAL
    // does with length 40.
    const LookupCase cases[] = {
        {kInformix, 0, 32767, 0, "CHAR"},
        {kInformix, 0, 32768, 0, "CLOB"},
        {kInformix, 1, 255, 0, "VARCHAR"},
        {kInformix, 1, 256, 0, "LVARCHAR"},
        {kInformix, 1, 32739, 0, "LVARCHAR"},
        {kInformix, 1, 32740, 0, "CLOB"},
        {kInformix, 2, 1, 0, "LVARCHAR"},
        {kInformix, 2, 100000, 0, "LVARCHAR"},
        {kInformix, 3, 100000, 0, "LVARCHAR"},
        {kInformix, 8, 32767, 0, "NCHAR"},
        {kInformix, 8, 32768, 0, "CLOB"},
        {kInformix, 9, 255, 0, "NVARCHAR"},
        {kInformix, 9, 256, 0, "LVARCHAR"},
        {kInformix, 9, 16350, 0, "LVARCHAR"},
        {kInformix, 9, 16351, 0, "CLOB"},
        {kInformix, 10, 16350, 0, "LVARCHAR"},
        {kInformix, 10, 16351, 0, "CLOB"},
        {kInformix, 4, 32739, 0, "LVARCHAR"},
        {kInformix, 4, 32740, 0, "CLOB"},
        {kInformix, 136, 32739, 0, "LVARCHAR"},
        {kInformix, 136, 32740, 0, "CLOB"},
        {kInformix, 53, 26, 0, "DATETIME YEAR TO SECOND"},
        {kInformix, 53, 26, 6, "DATETIME YEAR TO FRACTION()"},
        {kInformix, 53, 26, 3, "DATETIME YEAR TO FRACTION()"},
        {kInformix, 53, 27, 0, "DATETIME YEAR TO FRACTION()"},
        {kInformix, 1, 10, 2, "CLOB"},
        {kInformix, 0, kAnyLength, 0, "CLOB"},
        {kInformix, 1, kAnyLength, 0, "CLOB"},
        {kInformix, 8, kAnyLength, 0, "CLOB"},
        {kInformix, 9, kAnyLength, 0, "CLOB"},
        {kInformix, 20, kAnyLength, 0, "BLOB"},
        {kInformix, 7, kAnyLength, 0, "TEXT"},
        {kInformix, 16, 1000, 0, "BLOB"},
        {kInformix, 17, 1000, 0, "BLOB"},
        {kInformix, 14, 38, 0, "INTEGER"},
        {kInformix, 25, 40, 0, "DECIMAL"},
        {kInformix, 25, 10, 35, "DECIMAL"},
        {kInformix, 59, 19, 2, "MONEY"},
        {kInformix, 58, 10, 4, "DECIMAL"},
        {kInformix, 27, 8, 0, "SMALLINT"},
        {kInformix, 49, 8, 0, "DATETIME YEAR TO FRACTION()"},
        {kInformix, 103, 36, 0, "CHAR"},
        {kInformix, 67, 28, 0, "INTERVAL DAY() TO FRACTION()"},
        {kInformix, 1, 255, 0, "VARCHAR"}, // the default type: VARCHAR(255)
        {kInformix, 23, 100, 0, "VARCHAR"},
        {kInformix, 23, 40000, 0, "CLOB"},
        {kInformix, 127, 10, 0, "VARCHAR"},
        {kInformix, 60, 32, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

TEST(InformixToolDataTypeMaps, Informix4glAnswers)
{
    // Most limits repeat those of Informix; the cases to watch are the ones that differ. Type 67
    // gives "INTERVAL DAY() TO SECOND" where Informix gives the form to FRACTION(), and type 7 has
    // no row, so length 40000 ends at CLOB instead of TEXT. The array and record types ignore the
    // length: 115 gives the same name for 0 and for kAnyLength.
    const LookupCase cases[] = {
        {kInformix4gl, 1, 255, 0, "VARCHAR"},
        {kInformix4gl, 1, 256, 0, "LVARCHAR"},
        {kInformix4gl, 1, 32739, 0, "LVARCHAR"},
        {kInformix4gl, 1, 32740, 0, "CLOB"},
        {kInformix4gl, 0, 32767, 0, "CHAR"},
        {kInformix4gl, 0, 32768, 0, "CLOB"},
        {kInformix4gl, 8, 32767, 0, "NCHAR"},
        {kInformix4gl, 8, 32768, 0, "CLOB"},
        {kInformix4gl, 9, 255, 0, "NVARCHAR"},
        {kInformix4gl, 9, 256, 0, "LVARCHAR"},
        {kInformix4gl, 9, 16350, 0, "LVARCHAR"},
        {kInformix4gl, 9, 16351, 0, "CLOB"},
        {kInformix4gl, 10, 16350, 0, "LVARCHAR"},
        {kInformix4gl, 10, 16351, 0, "CLOB"},
        {kInformix4gl, 4, 32739, 0, "LVARCHAR"},
        {kInformix4gl, 4, 32740, 0, "CLOB"},
        {kInformix4gl, 136, 32739, 0, "LVARCHAR"},
        {kInformix4gl, 136, 32740, 0, "CLOB"},
        {kInformix4gl, 136, 40000, 0, "CLOB"},
        {kInformix4gl, 53, 26, 0, "DATETIME YEAR TO SECOND"},
        {kInformix4gl, 53, 26, 6, "DATETIME YEAR TO FRACTION()"},
        {kInformix4gl, 53, 26, 3, "DATETIME YEAR TO FRACTION()"},
        {kInformix4gl, 53, 27, 0, "DATETIME YEAR TO FRACTION()"},
        {kInformix4gl, 1, 10, 2, "CLOB"},
        {kInformix4gl, 8, 2000000000, 0, "CLOB"},
        {kInformix4gl, 0, kAnyLength, 0, "CLOB"},
        {kInformix4gl, 1, kAnyLength, 0, "CLOB"},
        {kInformix4gl, 20, kAnyLength, 0, "BLOB"},
        {kInformix4gl, 16, 1000, 0, "BLOB"},
        {kInformix4gl, 17, 1000, 0, "BLOB"},
        {kInformix4gl, 25, 40, 0, "DECIMAL"},
        {kInformix4gl, 25, 10, 35, "DECIMAL"},
        {kInformix4gl, 60, 38, 0, "DECIMAL"},
        {kInformix4gl, 49, 8, 0, "DATETIME YEAR TO FRACTION()"},
        {kInformix4gl, 67, 28, 0, "INTERVAL DAY() TO SECOND"},
        {kInformix4gl, 46, 53, 0, "DOUBLE PRECISION"},
        {kInformix4gl, 115, 0, 0, "ARRAY[] OF SMALLINT"},
        {kInformix4gl, 115, kAnyLength, 0, "ARRAY[] OF SMALLINT"},
        {kInformix4gl, 141, 0, 0, "RECORD ID SMALLINT END RECORD"},
        {kInformix4gl, 141, 1, 0, "RECORD ID SMALLINT END RECORD"},
        {kInformix4gl, 141, 2147483647, 0, "RECORD ID SMALLINT END RECORD"},
        {kInformix4gl, 28, 1, 0, "VARCHAR"},
        {kInformix4gl, 7, 40000, 0, "CLOB"},
    };
    ExpectLookups(cases);
}

TEST(InformixToolDataTypeMaps, AccellAnswersAlikeForBothKinds)
{
    // Both kinds run through the same cases, so a difference between their answers fails for one
    // of them.
    for (int64_t kind : {kAccell, kAccellForm}) {
        // The array is built inside the loop because each case carries the kind. Length 3000000000
        // is above the largest signed 32-bit value, 2147483647; stored in such a type it would
        // turn negative and could seem to fit a bounded row, whereas the answer must be CLOB.
        const LookupCase cases[] = {
            {kind, 0, 32767, 0, "CHAR"},
            {kind, 0, 32768, 0, "CLOB"},
            {kind, 1, 255, 0, "VARCHAR"},
            {kind, 1, 256, 0, "LVARCHAR"},
            {kind, 1, 32739, 0, "LVARCHAR"},
            {kind, 1, 32740, 0, "CLOB"},
            {kind, 4, 32739, 0, "LVARCHAR"},
            {kind, 4, 32740, 0, "CLOB"},
            {kind, 136, 32739, 0, "LVARCHAR"},
            {kind, 136, 32740, 0, "CLOB"},
            {kind, 8, 32767, 0, "NCHAR"},
            {kind, 8, 32768, 0, "CLOB"},
            {kind, 9, 255, 0, "NVARCHAR"},
            {kind, 9, 256, 0, "LVARCHAR"},
            {kind, 9, 16350, 0, "LVARCHAR"},
            {kind, 9, 16351, 0, "CLOB"},
            {kind, 10, 16350, 0, "LVARCHAR"},
            {kind, 10, 16351, 0, "CLOB"},
            {kind, 1, 3000000000ULL, 0, "CLOB"},
            {kind, 8, 2000000000, 0, "CLOB"},
            {kind, 1, 10, 2, "CLOB"},
            {kind, 53, 26, 0, "DATETIME YEAR TO SECOND"},
            {kind, 53, 26, 6, "DATETIME YEAR TO FRACTION()"},
            {kind, 53, 26, 3, "DATETIME YEAR TO FRACTION()"},
            {kind, 53, 27, 0, "DATETIME YEAR TO FRACTION()"},
            {kind, 16, 1000, 0, "BLOB"},
            {kind, 17, 1000, 0, "BLOB"},
            {kind, 25, 40, 0, "DECIMAL"},
            {kind, 25, 10, 35, "DECIMAL"},
            {kind, 14, 38, 0, "INTEGER"},
            {kind, 60, 38, 0, "DECIMAL"},
            {kind, 49, 8, 0, "DATETIME YEAR TO FRACTION()"},
            {kind, 105, 9000, 0, "BYTE"},
            {kind, 28, 1, 0, "VARCHAR"},
            {kind, 7, 40000, 0, "CLOB"},
        };
        ExpectLookups(cases);
    }
}

TEST(InformixToolDataTypeMaps, GuptaSalAnd4glSeaAnswerAlike)
{
    for (int64_t kind : {kGuptaSal, k4glSea}) {
        // Money is where these two differ from Accell. Type 59 has a row and gives DECIMAL, not
        // the MONEY that Informix answers, and type 60 has none and falls back to VARCHAR. Type 53
        // changes rows on either value: length 26 with scale 0 stays at SECOND, while scale 3 or
        // length 27 goes on to FRACTION().
        const LookupCase cases[] = {
            {kind, 1, 255, 0, "VARCHAR"},
            {kind, 1, 256, 0, "LVARCHAR"},
            {kind, 1, 32739, 0, "LVARCHAR"},
            {kind, 1, 32740, 0, "CLOB"},
            {kind, 0, 32767, 0, "CHAR"},
            {kind, 0, 32768, 0, "CLOB"},
            {kind, 8, 32767, 0, "NCHAR"},
            {kind, 8, 32768, 0, "CLOB"},
            {kind, 9, 255, 0, "NVARCHAR"},
            {kind, 9, 256, 0, "LVARCHAR"},
            {kind, 9, 16350, 0, "LVARCHAR"},
            {kind, 9, 16351, 0, "CLOB"},
            {kind, 10, 16350, 0, "LVARCHAR"},
            {kind, 10, 16351, 0, "CLOB"},
            {kind, 4, 32739, 0, "LVARCHAR"},
            {kind, 4, 32740, 0, "CLOB"},
            {kind, 136, 32739, 0, "LVARCHAR"},
            {kind, 136, 32740, 0, "CLOB"},
            {kind, 53, 26, 0, "DATETIME YEAR TO SECOND"},
            {kind, 53, 26, 6, "DATETIME YEAR TO FRACTION()"},
            {kind, 53, 26, 3, "DATETIME YEAR TO FRACTION()"},
            {kind, 53, 27, 0, "DATETIME YEAR TO FRACTION()"},
            {kind, 1, 10, 2, "CLOB"},
            {kind, 0, kAnyLength, 0, "CLOB"},
            {kind, 1, kAnyLength, 0, "CLOB"},
            {kind, 8, kAnyLength, 0, "CLOB"},
            {kind, 20, kAnyLength, 0, "BLOB"},
            {kind, 16, 1000, 0, "BLOB"},
            {kind, 17, 1000, 0, "BLOB"},
            {kind, 14, 38, 0, "INTEGER"},
            {kind, 25, 40, 0, "DECIMAL"},
            {kind, 25, 10, 35, "DECIMAL"},
            {kind, 59, 19, 2, "DECIMAL"},
            {kind, 49, 8, 0, "DATETIME YEAR TO FRACTION()"},
            {kind, 28, 1, 0, "VARCHAR"},
            {kind, 60, 32, 0, "VARCHAR"},
        };
        ExpectLookups(cases);
    }
}

TEST(InformixToolDataTypeMaps, DefaultTypes)
{
    // All six kinds agree on the default, which is also the name a short value gets when its type
    // has no row, as type 28 with length 1 does in the 4GL map.
    for (int64_t kind : {kInformix, kInformix4gl, kAccell, kAccellForm, kGuptaSal, k4glSea})
        ExpectDefaultType(kind, "VARCHAR");
}

} // namespace
