// The common data-type map (the answer for every kind without a map of its
// own) and the maps of Oracle SQL Forms, Solid, InterBase, ANTs, Paradox and
// Firebird, read through the registry's sheaf getters.

#include "capturing_trace_log.h"
#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// These numbers select the map. The common map is itself reached by a kind, 64, which lets the
// tests compare it directly with what kinds lacking a map receive.
constexpr int64_t kAnts = 15;
constexpr int64_t kSolid = 16;
constexpr int64_t kInterbase = 35;
constexpr int64_t kFirebird = 36;
constexpr int64_t kCommon = 64;
constexpr int64_t kParadox = 75;
constexpr int64_t kOracleSqlForms = 108;

TEST(OtherDbmsDataTypeMapsA, EachMapHoldsItsRowsIdsAndNames)
{
    // Each shape gives the kind, the rows, the ids and the distinct names. Where rows and ids are
    // equal, as in Solid's 47 and 47, no id has a second row to choose from. InterBase has 56 - 48
    // = 8 surplus rows, so some of its answers depend on length and scale.
    const MapShape shapes[] = {
        {kCommon, 1, 1, 1},  {kOracleSqlForms, 1, 1, 1}, {kSolid, 47, 47, 21},    {kInterbase, 56, 48, 13},
        {kAnts, 56, 47, 20}, {kParadox, 56, 47, 20},     {kFirebird, 57, 49, 15},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(OtherDbmsDataTypeMapsA, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // Each entry is a generic id with the index of its first and last row, the range a lookup
    // walks.
    ExpectIndexEnds(MapKey(kCommon), {{1, 0, 0}});
    ExpectIndexEnds(MapKey(kOracleSqlForms), {{1, 0, 0}});
    ExpectIndexEnds(MapKey(kSolid), {{0, 0, 0}, {136, 3, 3}, {57, 27, 27}, {53, 28, 28}, {112, 46, 46}});
    ExpectIndexEnds(MapKey(kInterbase), {{0, 0, 2}, {1, 3, 4}, {8, 7, 9}, {9, 10, 11}, {16, 13, 14}, {17, 15, 16}});
    // The rows of ids 4 and 136 alternate: 4 and 6 belong to the first, 5 and 7 to the second.
    // Their ranges overlap, so a walk over 5 to 7 also passes a row of id 4. Changing only one of
    // the two ids can therefore affect the other's answers.
    ExpectIndexEnds(MapKey(kAnts), {{0, 0, 1},
                                    {1, 2, 3},
                                    {4, 4, 6},
                                    {136, 5, 7},
                                    {8, 8, 9},
                                    {9, 10, 11},
                                    {10, 12, 13},
                                    {16, 14, 15},
                                    {17, 16, 17}});
    ExpectIndexEnds(MapKey(kParadox), {{4, 4, 6}, {136, 5, 7}});
}

TEST(OtherDbmsDataTypeMapsA, TypesWithoutRowsHaveNoIndexEntry)
{
    // An id without an entry is what triggers the retry as VARCHAR. An entry added by mistake
    // would silently replace that answer with a row of its own.
    ExpectNoEntries(MapKey(kCommon), {0, 2, 25, 53, 127});
    ExpectNoEntries(MapKey(kOracleSqlForms), {0, 2, 25, 53, 127});
    ExpectNoEntries(MapKey(kSolid), {36, 47, 54, 60, 68});
    ExpectNoEntries(MapKey(kInterbase), {23, 28, 135, 68});
    ExpectNoEntries(MapKey(kAnts), {23, 28, 106, 68});
    ExpectNoEntries(MapKey(kParadox), {2, 14, 28, 36, 60, 68, 135, 141});
    ExpectNoEntries(MapKey(kFirebird), {2, 14, 23, 28, 68, 124, 141});
}

TEST(OtherDbmsDataTypeMapsA, CommonAndOracleSqlFormsAreSeparateSheavesWithEqualRows)
{
    // Both maps answer VARCHAR to every request, so type names can't show whether Oracle SQL Forms
    // has a sheaf of its own. The sheaves themselves have to be compared.
    ExpectSeparateSheavesWithEqualRows(MapKey(kCommon), MapKey(kOracleSqlForms));
}

// A kind without a map of its own is served by the common map; Oracle SQL
// Forms has its own, whatever subtype and version are asked.
TEST(OtherDbmsDataTypeMapsA, KindsWithoutAMapFallBackToTheCommonMap)
{
    // Without the check that follows, a missing common map would make every comparison in the loop
    // hold, because each lookup would return the same kNoDataTypeSheaf.
    const uint64_t common = GetIndex(MapKey(kCommon));
    ASSERT_NE(common, kNoDataTypeSheaf);
    for (int64_t kind : {45, 81, 122, 60}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(GetIndex(YVDBMakeVersionInfo(kind, -1)), common);
        EXPECT_EQ(GetIndex(MapKey(kind, 3, 9, 1)), common);
        EXPECT_EQ(MappedTypeName(MapKey(kind), 1, 255, 0), "VARCHAR");
        EXPECT_EQ(MappedTypeName(MapKey(kind), 53, 26, 6), "VARCHAR");
        EXPECT_EQ(MappedTypeName(MapKey(kind), 25, 38, 2), "VARCHAR");
        // The largest possible length with a negative scale fits no bound, and the single row
        // still answers.
        EXPECT_EQ(MappedTypeName(MapKey(kind), 0, UINT64_MAX, -5), "VARCHAR");
    }
    // The type names are equal in both maps, so only the sheaf index can prove that these keys
    // don't fall back.
    for (const DB_VERSION_INFO& key :
         {MapKey(kOracleSqlForms), MapKey(kOracleSqlForms, 1, 12, 2), YVDBMakeVersionInfo(kOracleSqlForms, -1)})
        EXPECT_NE(GetIndex(key), common);
}

TEST(OtherDbmsDataTypeMapsA, CommonAndOracleSqlFormsAnswerVarcharForEverything)
{
    // Id 1 reaches its only row directly, while ids 53 and 25 have no rows and arrive there
    // through the retry.
    for (int64_t kind : {kCommon, kOracleSqlForms}) {
        const LookupCase cases[] = {
            {kind, 1, 100, 0, "VARCHAR"}, {kind, 1, 256, 0, "VARCHAR"}, {kind, 1, 100000, 0, "VARCHAR"},
            {kind, 53, 0, 0, "VARCHAR"},  {kind, 53, 26, 6, "VARCHAR"}, {kind, 25, 10, 2, "VARCHAR"},
            {kind, 1, 10, 3, "VARCHAR"},
        };
        ExpectLookups(cases);
        // Either way the answer is the one row of generic VARCHAR.
        const SYVDBToDBMSDataType* row = AnsweringRow(MapKey(kind), 1, 100000, 7);
        // Stops the test here on a null row, before the lines below read through it.
        ASSERT_NE(row, nullptr);
        // The request was for length 100000 and scale 7, yet the row allows 255 and scale 0 only.
        // It answers as the last row of its id, and its bounds are not widened to the request.
        EXPECT_EQ(row->maxSize, 255u);
        EXPECT_EQ(row->minScale, 0);
        EXPECT_EQ(row->maxScale, 0);
    }
}

TEST(OtherDbmsDataTypeMapsA, SolidAnswers)
{
    // Ids 36, 47, 54, 60 and 68 have no rows and give VARCHAR, while their neighbours 46, 59, 67
    // and 69 are answered by rows of their own.
    const LookupCase cases[] = {
        {kSolid, 25, 31, 2, "DECIMAL"}, {kSolid, 25, 32, 40, "DECIMAL"}, {kSolid, 53, 26, 0, "TIMESTAMP"},
        {kSolid, 105, 8001, 0, "CHAR"}, {kSolid, 68, 10, 0, "VARCHAR"},  {kSolid, 67, 10, 0, "CHAR"},
        {kSolid, 69, 10, 0, "CHAR"},    {kSolid, 47, 53, 0, "VARCHAR"},  {kSolid, 46, 53, 0, "DOUBLE PRECISION"},
        {kSolid, 60, 19, 4, "VARCHAR"}, {kSolid, 59, 19, 4, "NUMERIC"},  {kSolid, 54, 26, 0, "VARCHAR"},
        {kSolid, 36, 10, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
    // Every row of Solid is its id's last row: any request of a held id gets it.
    const SYVDBToDBMSDataType* row = AnsweringRow(MapKey(kSolid), 25, 32, 40);
    // Length 32 and scale 40 both lie outside this row's limits of 31, which shows that it was
    // taken as the last row and not as a match.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->maxSize, 31u);
    EXPECT_EQ(row->minScale, 0);
    EXPECT_EQ(row->maxScale, 31);
}

TEST(OtherDbmsDataTypeMapsA, InterbaseAnswers)
{
    // Id 0 moves from CHAR to VARCHAR at 2001 and to CLOB at 4001; scale 2 skips straight to CLOB
    // even at length 10. Id 28 has no rows and takes the bounds of id 1, so it changes at 4001.
    const LookupCase cases[] = {
        {kInterbase, 0, 2000, 0, "CHAR"},     {kInterbase, 0, 2001, 0, "VARCHAR"},
        {kInterbase, 0, 4001, 0, "CLOB"},     {kInterbase, 0, 10, 2, "CLOB"},
        {kInterbase, 25, 50, 200, "DECIMAL"}, {kInterbase, 25, 10, -84, "DECIMAL"},
        {kInterbase, 28, 4000, 0, "VARCHAR"}, {kInterbase, 28, 4001, 0, "CLOB"},
    };
    ExpectLookups(cases);
}

TEST(OtherDbmsDataTypeMapsA, AntsAnswers)
{
    // Ids 4 and 136 share a stretch of interleaved rows and must give the same names on both sides
    // of the bound, VARCHAR at 100 and CLOB at 70000.
    const LookupCase cases[] = {
        {kAnts, 0, 60000, 0, "CHAR"},    {kAnts, 0, 60001, 0, "CLOB"},    {kAnts, 8, 30000, 0, "NCHAR"},
        {kAnts, 8, 30001, 0, "CLOB"},    {kAnts, 4, 100, 0, "VARCHAR"},   {kAnts, 4, 70000, 0, "CLOB"},
        {kAnts, 136, 100, 0, "VARCHAR"}, {kAnts, 136, 70000, 0, "CLOB"},  {kAnts, 0, 10, 2, "CLOB"},
        {kAnts, 25, 50, 40, "DECIMAL"},  {kAnts, 53, 26, 0, "TIMESTAMP"}, {kAnts, 28, 60000, 0, "VARCHAR"},
        {kAnts, 28, 60001, 0, "CLOB"},
    };
    ExpectLookups(cases);
}

TEST(OtherDbmsDataTypeMapsA, ParadoxAnswers)
{
    // Ids 28 and 36 have no rows, so length decides through id 1: 1 gives VARCHAR and 70000 gives
    // CLOB. National types switch at 30000, half the 60000 of the others.
    const LookupCase cases[] = {
        {kParadox, 0, 60000, 0, "CHAR"},         {kParadox, 0, 60001, 0, "CLOB"},
        {kParadox, 1, 2147483648ULL, 0, "CLOB"}, {kParadox, 8, 30000, 0, "NCHAR"},
        {kParadox, 8, 30001, 0, "CLOB"},         {kParadox, 10, 30000, 0, "NVARCHAR"},
        {kParadox, 9, 2000000000, 0, "CLOB"},    {kParadox, 136, 60000, 0, "VARCHAR"},
        {kParadox, 136, 60001, 0, "CLOB"},       {kParadox, 4, 60001, 0, "CLOB"},
        {kParadox, 1, 100, 2, "CLOB"},           {kParadox, 53, 26, 3, "TIMESTAMP"},
        {kParadox, 25, 40, 35, "DECIMAL"},       {kParadox, 27, 1, 0, "BOOLEAN"},
        {kParadox, 28, 1, 0, "VARCHAR"},         {kParadox, 36, 70000, 0, "CLOB"},
        {kParadox, 38, 3, 0, "SMALLINT"},        {kParadox, 41, 20, 0, "BIGINT"},
        {kParadox, 1, 255, 0, "VARCHAR"},        {kParadox, 34, 5, 0, "SMALLINT"},
    };
    ExpectLookups(cases);
    // A walk over every row of LONG's span meets a LONG VARCHAR row first at
    // 60001; that row repeats LONG's own, so the lookup's name is the same.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(kParadox));
    // Row 5 is too short for 60001, so the walk continues to row 6, which carries id 4 although
    // 136 was asked for. The checks below pin this down by row address and by id.
    const SYVDBToDBMSDataType* row = ReferenceAnsweringRow(MapKey(kParadox), 136, 60001, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, &rows.at(6));
    EXPECT_EQ(row->dataType, 4);
    EXPECT_EQ(MappedTypeName(MapKey(kParadox), 136, 60001, 0), row->typeName);
}

TEST(OtherDbmsDataTypeMapsA, FirebirdAnswers)
{
    // Ids 1 and 2 with length 100 and scale 3 show the retry at work. Id 1 has rows, none allows
    // the scale, and its last row gives CLOB. Id 2 has none, is retried as VARCHAR without the
    // scale, and gives VARCHAR. Id 1 also reaches much further than id 0: 32765 against 4000
    // before CLOB.
    const LookupCase cases[] = {
        {kFirebird, 0, 2000, 0, "CHAR"},
        {kFirebird, 0, 2001, 0, "VARCHAR"},
        {kFirebird, 0, 4000, 0, "VARCHAR"},
        {kFirebird, 0, 4001, 0, "CLOB"},
        {kFirebird, 0, 3000000000ULL, 0, "CLOB"},
        {kFirebird, 1, 32765, 0, "VARCHAR"},
        {kFirebird, 1, 32766, 0, "CLOB"},
        {kFirebird, 8, 1000, 0, "CHAR"},
        {kFirebird, 8, 1001, 0, "VARCHAR"},
        {kFirebird, 8, 2001, 0, "NCLOB"},
        {kFirebird, 9, 2001, 0, "CLOB"},
        {kFirebird, 10, 1, 0, "CLOB"},
        {kFirebird, 16, 1, 0, "BLOB"},
        {kFirebird, 16, 2001, 0, "BLOB"},
        {kFirebird, 17, 2147483648ULL, 0, "BLOB"},
        {kFirebird, 25, 39, 128, "DECIMAL"},
        {kFirebird, 26, 10, -85, "NUMERIC"},
        {kFirebird, 27, 8, 0, "BOOLEAN"},
        {kFirebird, 67, 40, 12, "CHAR"},
        {kFirebird, 42, 24, 0, "FLOAT"},
        {kFirebird, 43, 53, 0, "FLOAT"},
        {kFirebird, 46, 53, 0, "NUMERIC"},
        {kFirebird, 41, 20, 0, "NUMERIC"},
        {kFirebird, 37, 19, 0, "BIGINT"},
        {kFirebird, 49, 8, 0, "TIMESTAMP"},
        {kFirebird, 28, 1, 0, "VARCHAR"},
        {kFirebird, 23, 40000, 0, "CLOB"},
        {kFirebird, 68, 28, 9, "VARCHAR"},
        {kFirebird, 2, 100, 3, "VARCHAR"},
        {kFirebird, 1, 100, 3, "CLOB"},
        {kFirebird, 135, 1, 0, "BLOB SUB_TYPE TEXT"},
        {kFirebird, 135, 2147483648ULL, 0, "BLOB SUB_TYPE TEXT"},
        {kFirebird, 1, 255, 0, "VARCHAR"},
        {kFirebird, 35, 10, 0, "INTEGER"},
    };
    ExpectLookups(cases);
    // BINARY's two rows are both "BLOB": the bound tells which one answered.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(kFirebird));
    // Comparing addresses works because the getter hands out a reference to the stored rows; with
    // a copy, equal rows would still differ here. Length 1 takes the first row of id 16 and 2001
    // the second.
    EXPECT_EQ(AnsweringRow(MapKey(kFirebird), 16, 1, 0), &rows.at(13));
    EXPECT_EQ(AnsweringRow(MapKey(kFirebird), 16, 2001, 0), &rows.at(14));
}

// The traced row of a lookup: for an id without rows, only the retry as
// VARCHAR is traced.
TEST(OtherDbmsDataTypeMapsA, LookupsTraceTheRowTheyTake)
{
    // Must be in place before the lookups, or their lines would be missing from the capture.
    ScopedTraceCapture capture;
    EXPECT_EQ(MappedTypeName(MapKey(kCommon), 53, 26, 6), "VARCHAR");
    EXPECT_EQ(MappedTypeName(MapKey(kSolid), 25, 31, 2), "DECIMAL");
    EXPECT_EQ(MappedTypeName(MapKey(kSolid), 25, 32, 40), "DECIMAL");
    // The text shows the row's own values (name, size bound, lowest and highest scale) and not the
    // request, so lengths 31 and 32 produce the same line. The whole list is compared in order, so
    // an extra line, such as one for the failed first try of id 53, would also fail the test.
    const std::vector<std::string> expected = {
        "\nDatatype mapping: VARCHAR, 255, 0, 0",
        "\nDatatype mapping: DECIMAL, 31, 0, 31",
        "\nDatatype mapping: DECIMAL, 31, 0, 31",
    };
    EXPECT_EQ(capture.traces(), expected);
}

TEST(OtherDbmsDataTypeMapsA, DefaultTypesAndIdentityColumns)
{
    // The plain numbers are written as int64_t because the list mixes them with int64_t constants,
    // and a braced list in a range-for needs one element type.
    for (int64_t kind : {int64_t{45}, int64_t{81}, int64_t{122}, int64_t{60}, kCommon, kOracleSqlForms, kParadox,
                         kFirebird, kSolid, kAnts, kInterbase})
        ExpectDefaultType(kind, "VARCHAR");
    // Identity columns change nothing for these kinds.
    EXPECT_STREQ(YVDBToDBMSDataType(MapKey(kParadox), 34, 5, 0, 0, true).c_str(), "SMALLINT");
    EXPECT_STREQ(YVDBToDBMSDataType(MapKey(kFirebird), 35, 10, 0, 0, true).c_str(), "INTEGER");
    // Id 35 has no row in the common map, so the retry as VARCHAR also holds with the identity
    // argument set.
    EXPECT_STREQ(YVDBToDBMSDataType(MapKey(kCommon), 35, 10, 0, 0, true).c_str(), "VARCHAR");
}

TEST(OtherDbmsDataTypeMapsA, CollectedRows)
{
    using Rows = std::vector<uint64_t>;
    for (int64_t kind : {kCommon, kOracleSqlForms}) {
        // CollectedRows gives row indexes. Row 0 is returned although 100000 exceeds its bound of
        // 255, since the last row of an id counts for any request. With the flag set, that last
        // row is left out and nothing remains.
        EXPECT_EQ(CollectedRows(MapKey(kind), 1, 100000, 0, false), Rows({0}));
        EXPECT_EQ(CollectedRows(MapKey(kind), 1, 100000, 0, true), Rows());
        // Unlike the name lookup, collecting does not retry as VARCHAR: an id without rows yields
        // an empty list with or without the flag.
        EXPECT_EQ(CollectedRows(MapKey(kind), 53, 10, 0, false), Rows());
        EXPECT_EQ(CollectedRows(MapKey(kind), 53, 10, 0, true), Rows());
    }
    // Every Solid row is its id's last row: one row without the flag, none with it.
    const auto& first = GetYVDBToDBMSDataTypeMapFirst(MapKey(kSolid));
    // Walking the index covers all 47 ids. The index of the first row can serve as the expected
    // result only because each id here has exactly one row.
    for (const auto& entry : first) {
        for (uint64_t length : {0ULL, 31ULL, 100000ULL}) {
            // The lengths run from 0 to far beyond any fit, with a scale of 40, so the row has to
            // come back whether or not it matches.
            EXPECT_EQ(CollectedRows(MapKey(kSolid), entry.first, length, 40, false), Rows({entry.second}));
            // Even length 0 with scale 0 yields nothing: the flag drops the last row because of
            // its position, not because it fails to fit.
            EXPECT_EQ(CollectedRows(MapKey(kSolid), entry.first, length, 0, true), Rows());
        }
    }
    EXPECT_EQ(CollectedRows(MapKey(kSolid), 68, 10, 0, false), Rows());
    EXPECT_EQ(CollectedRows(MapKey(kSolid), 68, 10, 0, true), Rows());
}

} // namespace
