// The data-type maps of HP NonStop, Progress and FoxPro programs 11.0, read
// through the registry's sheaf getters.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Checks three registered maps by their size, by the span of rows kept for each generic id, and by
// the type name a lookup returns. The row numbers used throughout are positions in the list that
// the registry hands out, so inserting or moving a map row shifts the expected indexes here. A
// lookup walks the rows of an id in order and ends at the last one if none fits; an id without
// rows is answered with VARCHAR.
constexpr int64_t kHpNonStop = 31;
constexpr int64_t kProgress = 71;
constexpr int64_t kFoxProPrograms = 124;

TEST(DesktopLegacyToolDataTypeMaps, EachMapHoldsItsRowsIdsAndNames)
{
    // After the kind come the counts of rows, ids and names. For HP NonStop 48 rows less 45 ids
    // leaves 3 extra rows, which are the second rows of ids 8, 9 and 10 in the index test below.
    const MapShape shapes[] = {
        {kHpNonStop, 48, 45, 29},
        {kProgress, 52, 48, 20},
        {kFoxProPrograms, 108, 76, 33},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(DesktopLegacyToolDataTypeMaps, FoxProMapIsVersion110AndServesEveryFoxProKey)
{
    // The index found for 11.0 is the reference value. Older, newer and unspecified versions must
    // all lead to it, as must a key whose second field is 2.
    const uint64_t sheaf = GetIndex(MapKey(kFoxProPrograms, -1, 11, 0));
    EXPECT_EQ(GetIndex(MapKey(kFoxProPrograms, -1, 9, 0)), sheaf);
    EXPECT_EQ(GetIndex(MapKey(kFoxProPrograms, 2, 12, 1)), sheaf);
    EXPECT_EQ(GetIndex(YVDBMakeVersionInfo(kFoxProPrograms, -1)), sheaf);
}

TEST(DesktopLegacyToolDataTypeMaps, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // Each entry is an id followed by the positions of its first and last row. Equal positions
    // mean that the id has a single row, as with 0 here.
    ExpectIndexEnds(MapKey(kHpNonStop),
                    {{8, 4, 5}, {9, 6, 7}, {10, 8, 9}, {0, 0, 0}, {136, 3, 3}, {57, 30, 30}, {103, 47, 47}});
    ExpectIndexEnds(MapKey(kProgress),
                    {{0, 0, 1}, {1, 2, 3}, {8, 6, 7}, {9, 8, 9}, {136, 5, 5}, {54, 33, 33}, {112, 51, 51}});
    ExpectIndexEnds(MapKey(kFoxProPrograms),
                    {{0, 0, 2},    {1, 3, 5},     {2, 6, 7},      {8, 11, 12},  {9, 13, 14},     {16, 16, 17},
                     {17, 18, 19}, {125, 22, 23}, {126, 24, 25},  {59, 52, 53}, {61, 55, 58},    {63, 60, 63},
                     {64, 64, 67}, {69, 71, 74},  {72, 77, 80},   {74, 82, 86}, {124, 106, 107}, {136, 9, 9},
                     {14, 32, 32}, {103, 98, 98}, {106, 104, 104}});
}

// These ids must be absent from the index altogether, which is what sends ids 28, 7 and 127 to
// VARCHAR in the lookup tests.
TEST(DesktopLegacyToolDataTypeMaps, TypesWithoutRowsHaveNoIndexEntry)
{
    ExpectNoEntries(MapKey(kHpNonStop), {2, 28, 36, 47, 60, 68});
    ExpectNoEntries(MapKey(kProgress), {23, 47, 60, 68, 2});
    ExpectNoEntries(MapKey(kFoxProPrograms), {3, 7, 36, 68, 104, 127});
}

TEST(DesktopLegacyToolDataTypeMaps, EndRowsAndNotableRows)
{
    const auto& nonStop = GetYVDBToDBMSDataTypeList(MapKey(kHpNonStop));
    // Stops the test on a wrong size, before rows are read by position.
    ASSERT_EQ(nonStop.size(), 48u);
    EXPECT_EQ(nonStop.front().maxSize, 32708u);
    EXPECT_STREQ(nonStop.front().typeName, "CHAR");
    EXPECT_EQ(nonStop.back().dataType, 103);
    EXPECT_EQ(nonStop.back().maxSize, 36u);
    EXPECT_STREQ(nonStop.back().typeName, "VARCHAR");

    const auto& progress = GetYVDBToDBMSDataTypeList(MapKey(kProgress));
    ASSERT_EQ(progress.size(), 52u);
    EXPECT_EQ(progress.at(33).maxSize, 34u);
    EXPECT_STREQ(progress.at(33).typeName, "TIMESTAMP() WITH TIME ZONE");
    // Id 57 comes before id 53, so the rows do not follow ascending ids and must not be searched
    // as if they did.
    EXPECT_EQ(progress.at(31).dataType, 57);
    EXPECT_EQ(progress.at(32).dataType, 53);

    const auto& foxPro = GetYVDBToDBMSDataTypeList(MapKey(kFoxProPrograms));
    ASSERT_EQ(foxPro.size(), 108u);
    EXPECT_EQ(foxPro.front().maxSize, 2u);
    EXPECT_STREQ(foxPro.front().typeName, "CHAR");
    EXPECT_EQ(foxPro.back().dataType, 124);
    EXPECT_EQ(foxPro.back().maxSize, 16382u);
    EXPECT_STREQ(foxPro.back().typeName, "NVARCHAR(MAX)");
}

TEST(DesktopLegacyToolDataTypeMaps, HpNonStopAnswers)
{
    // Each case gives kind, id, length, scale and expected name. Id 0 has one row with a bound of
    // 32708, yet 40000 still gets CHAR, because the last row of an id takes whatever is left over.
    const int64_t k = kHpNonStop;
    const LookupCase cases[] = {
        {k, 0, 40000, 0, "CHAR"},         {k, 8, 1, 0, "NCHAR"},    {k, 8, 1073741824, 0, "TEXT"},
        {k, 37, 19, 0, "LARGEINT"},       {k, 41, 20, 0, "BIGINT"}, {k, 103, 36, 0, "VARCHAR"},
        {k, 61, 9, 0, "INTERVAL YEAR()"}, {k, 16, 10, 0, "CHAR"},   {k, 17, 10, 0, "VARCHAR"},
        {k, 20, 10, 0, "VARCHAR"},        {k, 28, 1, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

TEST(DesktopLegacyToolDataTypeMaps, ProgressAnswers)
{
    // Ids 0 and 8 have two rows each, and the largest possible length reaches the second, giving
    // CLOB and NCLOB.
    const int64_t k = kProgress;
    const LookupCase cases[] = {
        {k, 20, 10, 0, "BLOB"},
        {k, 16, 10, 0, "BIT"},
        {k, 27, 1, 0, "BIT"},
        {k, 54, 34, 0, "TIMESTAMP() WITH TIME ZONE"},
        {k, 37, 19, 0, "DOUBLE PRECISION"},
        {k, 53, 26, 6, "TIMESTAMP"},
        {k, 53, 26, 0, "TIMESTAMP"},
        {k, 0, UINT64_MAX, 0, "CLOB"},
        {k, 8, UINT64_MAX, 0, "NCLOB"},
    };
    ExpectLookups(cases);
}

TEST(DesktopLegacyToolDataTypeMaps, FoxProProgramsAnswers)
{
    // Id 124 shows the exact boundary: 4000 still fits the NCHAR row, and 4001 moves on to the
    // next one, NVARCHAR(MAX).
    const int64_t k = kFoxProPrograms;
    const LookupCase cases[] = {
        {k, 0, 2, 0, "CHAR"},           {k, 124, 4000, 0, "NCHAR"},   {k, 124, 4001, 0, "NVARCHAR(MAX)"},
        {k, 108, 4000, 0, "GEOGRAPHY"}, {k, 106, 10, 0, "GEOGRAPHY"}, {k, 7, 10, 0, "VARCHAR"},
        {k, 127, 10, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
    // MONEY's two rows share bound 32 and differ by scale; no row covers 3 or 4.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(k));
    // Rows are compared by address, since two rows of one id could share a name and hide a wrong
    // choice.
    EXPECT_EQ(AnsweringRow(MapKey(k), 59, 19, 2), &rows.at(52));
    EXPECT_EQ(AnsweringRow(MapKey(k), 59, 19, 3), &rows.at(53));
    EXPECT_EQ(AnsweringRow(MapKey(k), 59, 19, 5), &rows.at(53));
    // INTERVAL SECOND() TO SECOND walks five rows, the last taking the rest.
    EXPECT_EQ(AnsweringRow(MapKey(k), 74, UINT64_MAX, 0), &rows.at(86));
    EXPECT_STREQ(rows.at(86).typeName, "NUMERIC");
    // The bound is only 18, although this row has just answered for the largest length, so the
    // bound does not limit the last row.
    EXPECT_EQ(rows.at(86).maxSize, 18u);
    EXPECT_EQ(rows.at(86).maxScale, 6);
}

} // namespace
