// The data-type maps of Teradata, Vertica, SAP HANA and Snowflake, read
// through the registry's sheaf getters.

#include "capturing_trace_log.h"
#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Pins four data-type maps, which turn a numeric type id, a length and a scale into a DBMS type
// name. The first tests check the tables themselves: their shape, the first and last row kept for
// an id, and ids without rows. The later ones run lookups, in which the last row of an id answers
// when no row fits, so the position of a row is part of the behaviour and reordering a table can
// change answers.
constexpr int64_t kVertica = 32;
constexpr int64_t kTeradata = 34;
constexpr int64_t kSapHana = 37;
constexpr int64_t kSnowflake = 127;

TEST(AnalyticDbmsDataTypeMaps, EachMapHoldsItsRowsIdsAndNames)
{
    const MapShape shapes[] = {
        {kTeradata, 61, 55, 40},
        {kVertica, 62, 51, 0},
        {kSapHana, 72, 56, 24},
        {kSnowflake, 92, 80, 39},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(AnalyticDbmsDataTypeMaps, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // An entry is an id, its first row and its last row, counted from zero: id 1 spans rows 1 to
    // 2, while id 4 has row 3 alone and so two equal ends.
    ExpectIndexEnds(
        MapKey(kTeradata),
        {{1, 1, 2}, {9, 6, 7}, {10, 8, 9}, {14, 19, 20}, {17, 56, 57}, {102, 58, 59}, {4, 3, 3}, {136, 4, 4}});
    ExpectIndexEnds(MapKey(kVertica), {{8, 5, 6},
                                       {9, 7, 8},
                                       {10, 9, 10},
                                       {33, 18, 19},
                                       {37, 23, 24},
                                       {61, 41, 42},
                                       {63, 44, 45},
                                       {64, 46, 47},
                                       {69, 52, 53},
                                       {72, 56, 57},
                                       {74, 59, 60},
                                       {4, 3, 3},
                                       {136, 4, 4}});
    // Rows of different ids may interleave. Id 4 spans rows 6 to 8 and id 136 spans 7 to 9, so row
    // 7 lies inside the span of 4 but belongs to 136, and a span alone does not tell whose row it
    // is.
    ExpectIndexEnds(MapKey(kSapHana), {{0, 0, 3},
                                       {1, 4, 5},
                                       {4, 6, 8},
                                       {136, 7, 9},
                                       {8, 11, 14},
                                       {9, 15, 17},
                                       {10, 21, 22},
                                       {16, 23, 24},
                                       {17, 25, 26},
                                       {33, 31, 32},
                                       {14, 34, 35}});
    ExpectIndexEnds(MapKey(kSnowflake), {{0, 0, 1},
                                         {2, 3, 4},
                                         {31, 8, 9},
                                         {32, 10, 11},
                                         {8, 12, 13},
                                         {9, 14, 15},
                                         {16, 17, 18},
                                         {17, 19, 20},
                                         {125, 23, 24},
                                         {126, 25, 26},
                                         {59, 55, 56},
                                         {124, 90, 91}});
}

// A missing entry does not make a lookup fail. Teradata has no rows for 28, yet TeradataAnswers
// expects VARCHAR at length 65344 and CLOB at 65345, the same answers and limit as for id 1.
TEST(AnalyticDbmsDataTypeMaps, TypesWithoutRowsHaveNoIndexEntry)
{
    ExpectNoEntries(MapKey(kTeradata), {2, 28, 47, 60, 68, 75, 101, 103, 112});
    ExpectNoEntries(MapKey(kVertica), {7, 28, 47, 60, 102, 127, 135});
    ExpectNoEntries(MapKey(kSapHana), {28, 68, 125, 2, 54, 60, 127});
    ExpectNoEntries(MapKey(kSnowflake), {3, 7, 68, 127, 137, 141});
}

TEST(AnalyticDbmsDataTypeMaps, SnowflakeEndRows)
{
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(kSnowflake));
    // Ends the test if the count is off, since front() and back() need a non-empty table.
    ASSERT_EQ(rows.size(), 92u);
    EXPECT_EQ(rows.front().dataType, 0);
    EXPECT_EQ(rows.front().maxSize, 1u);
    EXPECT_STREQ(rows.front().typeName, "CHAR");
    EXPECT_EQ(rows.back().dataType, 124);
    EXPECT_EQ(rows.back().maxSize, 16382u);
    EXPECT_STREQ(rows.back().typeName, "NVARCHAR(MAX)");
}

TEST(AnalyticDbmsDataTypeMaps, TeradataAnswers)
{
    // The fields are kind, type id, length, scale and expected name. Id 102 has two rows: the one
    // with parentheses answers for scale 6 and a length up to 26, so scales 5 and 7, or length 27,
    // fall to the last row.
    const LookupCase cases[] = {
        {kTeradata, 1, 65344, 0, "VARCHAR"},
        {kTeradata, 1, 65345, 0, "CLOB"},
        {kTeradata, 28, 65344, 0, "VARCHAR"},
        {kTeradata, 28, 65345, 0, "CLOB"},
        {kTeradata, 47, 10, 0, "VARCHAR"},
        {kTeradata, 60, 70000, 2, "CLOB"},
        {kTeradata, 14, 2, 0, "BYTEINT"},
        {kTeradata, 14, 2, 1, "NUMBER"},
        {kTeradata, 14, 3, 0, "NUMBER"},
        {kTeradata, 14, 40, 0, "NUMBER"},
        {kTeradata, 102, 26, 6, "TIMESTAMP() WITH TIME ZONE"},
        {kTeradata, 102, 1, 6, "TIMESTAMP() WITH TIME ZONE"},
        {kTeradata, 102, 26, 7, "TIMESTAMP WITH TIME ZONE"},
        {kTeradata, 102, 26, 0, "TIMESTAMP WITH TIME ZONE"},
        {kTeradata, 102, 26, 5, "TIMESTAMP WITH TIME ZONE"},
        {kTeradata, 102, 26, 8, "TIMESTAMP WITH TIME ZONE"},
        {kTeradata, 102, 27, 6, "TIMESTAMP WITH TIME ZONE"},
        {kTeradata, 54, 26, 6, "TIMESTAMP() WITH TIME ZONE"},
        {kTeradata, 25, 38, 10, "DECIMAL"},
        {kTeradata, 0, 100000, 0, "CHAR"},
        {kTeradata, 61, 1, 0, "INTERVAL YEAR()"},
        {kTeradata, 61, UINT64_MAX, 0, "INTERVAL YEAR()"},
    };
    ExpectLookups(cases);
}

TEST(AnalyticDbmsDataTypeMaps, VerticaAnswers)
{
    // Several cases sit on either side of a limit. For id 37, length 18 gives INT and 19 gives
    // NUMERIC, and a scale of 2 gives NUMERIC even at length 10, so length and scale both have to
    // fit.
    const LookupCase cases[] = {
        {kVertica, 28, 10, 0, "VARCHAR"},
        {kVertica, 7, 100000, 0, "VARCHAR"},
        {kVertica, 127, UINT64_MAX, 3, "VARCHAR"},
        {kVertica, 8, 32708, 0, "CHAR"},
        {kVertica, 8, 32709, 0, "TEXT"},
        {kVertica, 8, 2000000000, 0, "TEXT"},
        {kVertica, 33, 0, 0, "FLOAT"},
        {kVertica, 33, 1, 0, "INT"},
        {kVertica, 33, 100, 0, "INT"},
        {kVertica, 37, 18, 0, "INT"},
        {kVertica, 37, 19, 0, "NUMERIC"},
        {kVertica, 37, 100, 0, "NUMERIC"},
        {kVertica, 37, 10, 2, "NUMERIC"},
        {kVertica, 74, 0, 0, "INTERVAL SECOND"},
        {kVertica, 74, 0, 3, "INTERVAL SECOND()"},
        {kVertica, 1, 40000, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

TEST(AnalyticDbmsDataTypeMaps, SapHanaAnswers)
{
    // Id 0 moves through its four rows as the length grows: CHAR at 254, VARCHAR at 255, LONG
    // VARCHAR at 32673 and CLOB at 32701.
    const LookupCase cases[] = {
        {kSapHana, 0, 254, 0, "CHAR"},    {kSapHana, 0, 255, 0, "VARCHAR"}, {kSapHana, 0, 32673, 0, "LONG VARCHAR"},
        {kSapHana, 0, 32701, 0, "CLOB"},  {kSapHana, 4, 32701, 0, "CLOB"},  {kSapHana, 14, 2, 0, "SMALLINT"},
        {kSapHana, 14, 2, 1, "INTEGER"},  {kSapHana, 14, 38, 0, "INTEGER"}, {kSapHana, 25, 38, 40, "DECIMAL"},
        {kSapHana, 28, 10, 0, "VARCHAR"}, {kSapHana, 28, 5001, 0, "CLOB"},
    };
    ExpectLookups(cases);
}

TEST(AnalyticDbmsDataTypeMaps, SnowflakeAnswers)
{
    // Scale counts for text types too: id 0 with length 1 gives CHAR at scale 0 but VARCHAR at
    // scale 1.
    const LookupCase cases[] = {
        {kSnowflake, 0, 0, 0, "CHAR"},
        {kSnowflake, 0, 1, 0, "CHAR"},
        {kSnowflake, 0, 2, 0, "VARCHAR"},
        {kSnowflake, 0, 20000000, 0, "VARCHAR"},
        {kSnowflake, 0, 1, 1, "VARCHAR"},
        {kSnowflake, 8, 4000, 0, "NCHAR"},
        {kSnowflake, 8, 4001, 0, "NTEXT"},
        {kSnowflake, 2, 8000, 0, "VARCHAR"},
        {kSnowflake, 2, 8001, 0, "VARCHAR(MAX)"},
        {kSnowflake, 125, 8001, 0, "VARBINARY(MAX)"},
        {kSnowflake, 125, 40000, 0, "VARBINARY(MAX)"},
        {kSnowflake, 58, 10, 2, "SMALLMONEY"},
        {kSnowflake, 103, 100, 0, "UNIQUEIDENTIFIER"},
        {kSnowflake, 127, 10, 0, "VARCHAR"},
        {kSnowflake, 137, 10, 0, "VARCHAR"},
        {kSnowflake, 1, UINT64_MAX, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
}

// MONEY (59) has two rows of bound 32 that differ by scale; which one
// answers shows in its scale range.
TEST(AnalyticDbmsDataTypeMaps, SnowflakeMoneyRowIsChosenByScale)
{
    struct MoneyCase
    {
        uint64_t length;
        int64_t scale;
        // Tells the two rows apart, as both are named DECIMAL with size 32: 0 means row 55 and 5
        // means row 56.
        int64_t answeringMinScale;
    };
    // Row 55 covers scales 0 to 2 and row 56 scales 5 to 32. Scales 3, 4 and -1 fit neither, and
    // length 33 is above both bounds, so there the last row answers by default and not by fit.
    const MoneyCase cases[] = {
        {19, 2, 0},  {32, 0, 0}, {32, 1, 0}, {0, 2, 0}, // row 55
        {19, 3, 5},  {19, 4, 5}, {19, 5, 5}, {19, 32, 5}, // row 56, the last
        {19, -1, 5}, {33, 0, 5}, {33, 2, 5},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", scale " + std::to_string(c.scale));
        const SYVDBToDBMSDataType* row = AnsweringRow(MapKey(kSnowflake), 59, c.length, c.scale);
        // Has to stop on null, because the checks below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->typeName, "DECIMAL");
        EXPECT_EQ(row->maxSize, 32u);
        EXPECT_EQ(row->minScale, c.answeringMinScale);
    }
}

TEST(AnalyticDbmsDataTypeMaps, MoneyLookupsTraceTheRowTheyTake)
{
    // Must exist before the lookups, since its constructor installs the log that records them. Its
    // destructor removes that log again when the test ends.
    ScopedTraceCapture capture;
    EXPECT_EQ(MappedTypeName(MapKey(kSnowflake), 59, 19, 2), "DECIMAL");
    EXPECT_EQ(MappedTypeName(MapKey(kSnowflake), 59, 19, 3), "DECIMAL");
    // A trace gives the name, size, minimum scale and maximum scale of the row taken. The lookup
    // with scale 3 reports 5 to 32, which shows the fallback row.
    const std::vector<std::string> expected = {
        "\nDatatype mapping: DECIMAL, 32, 0, 2",
        "\nDatatype mapping: DECIMAL, 32, 5, 32",
    };
    EXPECT_EQ(capture.traces(), expected);
}

TEST(AnalyticDbmsDataTypeMaps, DefaultTypes)
{
    for (int64_t kind : {kTeradata, kVertica, kSapHana, kSnowflake})
        ExpectDefaultType(kind, "VARCHAR");
}

} // namespace
