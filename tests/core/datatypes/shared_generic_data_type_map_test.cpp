// The generic data-type map shared by 27 target kinds, each with its own
// registered copy, read through the registry's sheaf getters.

#include "capturing_trace_log.h"
#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// ANSI, ADABAS, 4D SQL Server, SQR, 4GL Progress, OpenEdge ABL, 4D,
// PowerBuilder scripts, Oracle CTL, Oracle utility CL, Progress DF, SQLBase,
// HTML, ASP, 4D web, COBOL, Pacbase, RPG, Telon COBOL, Natural, ABAP/4, JCL,
// CL, WSDL, XML, Oracle Forms, Progress WSM.
const int64_t kSharedKinds[] = {12,  40, 41, 102, 72,  73, 105, 84, 85, 86, 87, 88,  89, 80,
                                106, 90, 91, 92,  114, 93, 95,  96, 97, 98, 99, 107, 100};

// Changing a row of this map means changing it for every kind: each copy is held to the same shape
// and index, and then to the rows of kind 12.
TEST(SharedGenericDataTypeMap, EveryKindHasItsOwnCopyOfTheTable)
{
    ASSERT_EQ(std::size(kSharedKinds), 27u);
    // The comparison further down pairs each kind with kind 12 only. Two later kinds sharing one
    // sheaf would pass it, but they would leave fewer than 27 distinct indexes in this set.
    std::set<uint64_t> sheaves;
    for (int64_t kind : kSharedKinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ExpectShape({kind, 51, 47, 19});
        sheaves.insert(GetIndex(MapKey(kind)));
        // Ids 0, 1, 8 and 9 have two rows, a bounded one followed by a large-object one, and the
        // rest have one, so 51 rows come to 51 - 4 = 47 ids. Inserting a row shifts all later
        // positions here and in the collected-row checks.
        ExpectIndexEnds(MapKey(kind), {{0, 0, 1},
                                       {1, 2, 3},
                                       {8, 6, 7},
                                       {9, 8, 9},
                                       {4, 4, 4},
                                       {136, 5, 5},
                                       {57, 31, 31},
                                       {53, 32, 32},
                                       {103, 48, 48},
                                       {112, 50, 50}});
        // These ids have no row of their own. Several of them, such as 2, 14, 23, 28 and 54, come
        // back in the lookup cases to show what is answered instead.
        ExpectNoEntries(MapKey(kind), {2, 3, 5, 7, 14, 23, 28, 36, 47, 54, 60, 68, 75, 102, 127, 141});
        if (kind != kSharedKinds[0])
            ExpectSeparateSheavesWithEqualRows(MapKey(kSharedKinds[0]), MapKey(kind));
    }
    EXPECT_EQ(sheaves.size(), 27u);
}

TEST(SharedGenericDataTypeMap, EndRowsAndTheUnboundedValue)
{
    // One kind is enough here, because the test above holds the other copies equal to that of kind
    // 12.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(12));
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.front().dataType, 0);
    EXPECT_EQ(rows.front().maxSize, 255u);
    EXPECT_STREQ(rows.front().typeName, "CHAR");
    EXPECT_EQ(rows.back().dataType, 112);
    EXPECT_EQ(rows.back().maxSize, 8u);
    EXPECT_STREQ(rows.back().typeName, "BIT");
    // The unbounded rows hold exactly 2147483647, not -1 and not 4294967295.
    EXPECT_EQ(rows.at(1).maxSize, 2147483647u);
    // Rows 1 and 3 are the last rows of ids 0 and 1. A last row is taken even when its limit is
    // exceeded, which is why length 2147483648 still answers CLOB in the cases below.
    EXPECT_EQ(rows.at(3).maxSize, 2147483647u);
}

TEST(SharedGenericDataTypeMap, AnswersAreTheSameForEveryKindSubtypeAndVersion)
{
    for (int64_t kind : kSharedKinds) {
        // For ids 0, 1, 8 and 9 the bounded row is taken only if length and scale both fit: id 0
        // gives CHAR at 255, but CLOB at 256 or with scale 1 or -1. An id with one row skips the
        // test, so DECIMAL answers 38,30 although its row ends at 28 and 27. An id without rows
        // gets VARCHAR up to 255 and CLOB above, and the scale plays no part: id 2 with length 255
        // and scale 3 is still VARCHAR.
        const LookupCase cases[] = {
            {kind, 1, 100, 0, "VARCHAR"},
            {kind, 1, 255, 0, "VARCHAR"},
            {kind, 1, 256, 0, "CLOB"},
            {kind, 1, 0, 0, "VARCHAR"},
            {kind, 0, 255, 0, "CHAR"},
            {kind, 0, 0, 0, "CHAR"},
            {kind, 0, 256, 0, "CLOB"},
            {kind, 0, 10, 1, "CLOB"},
            {kind, 0, 10, 2, "CLOB"},
            {kind, 0, 10, -1, "CLOB"},
            {kind, 8, 10, 0, "NCHAR"},
            {kind, 8, 10, 2, "NCLOB"},
            {kind, 9, 10, 0, "NVARCHAR"},
            {kind, 9, 10, -1, "NCLOB"},
            {kind, 0, UINT64_MAX, 0, "CLOB"},
            {kind, 1, UINT64_MAX, 0, "CLOB"},
            {kind, 8, UINT64_MAX, 0, "NCLOB"},
            {kind, 9, UINT64_MAX, 0, "NCLOB"},
            {kind, 1, 3000000000ULL, 0, "CLOB"},
            {kind, 0, 2147483648ULL, 0, "CLOB"},
            {kind, 25, 38, 30, "DECIMAL"},
            {kind, 25, 28, 27, "DECIMAL"},
            {kind, 25, 40, 0, "DECIMAL"},
            {kind, 25, 10, 28, "DECIMAL"},
            {kind, 26, 50, 40, "NUMERIC"},
            {kind, 53, 26, 3, "TIMESTAMP"},
            {kind, 53, 26, 0, "TIMESTAMP"},
            {kind, 57, 100, 0, "TIMESTAMP"},
            {kind, 48, 100, 0, "DATE"},
            {kind, 37, 100, 0, "DOUBLE PRECISION"},
            {kind, 33, 100, 0, "SMALLINT"},
            {kind, 38, 3, 0, "SMALLINT"},
            {kind, 39, 5, 0, "SMALLINT"},
            {kind, 40, 10, 0, "INTEGER"},
            {kind, 103, 1000, 0, "CHAR"},
            {kind, 112, 1000, 0, "BIT"},
            {kind, 61, 9, 0, "CHAR"},
            {kind, 74, 12, 0, "CHAR"},
            {kind, 14, 38, 0, "VARCHAR"},
            {kind, 14, 1000, 0, "CLOB"},
            {kind, 14, 10, 2, "VARCHAR"},
            {kind, -1, 10, 0, "VARCHAR"},
            {kind, 500, 1000, 0, "CLOB"},
            {kind, 2, 255, 3, "VARCHAR"},
            {kind, 2, 256, 3, "CLOB"},
            {kind, 23, 255, 0, "VARCHAR"},
            {kind, 28, 256, 0, "CLOB"},
            {kind, 54, 10, 0, "VARCHAR"},
            {kind, 35, 10, 0, "INTEGER"},
        };
        ExpectLookups(cases);
        // Keys with a subtype, with a newer version or with no version at all select the kind's
        // one sheaf, so the cases need not be repeated for them.
        for (const DB_VERSION_INFO& key : {MapKey(kind, 2, 5, 1), MapKey(kind, 2, 7, 1), YVDBMakeVersionInfo(kind, -1)})
            EXPECT_EQ(GetIndex(key), GetIndex(MapKey(kind)));
    }
}

TEST(SharedGenericDataTypeMap, CollectedRows)
{
    using Rows = std::vector<uint64_t>;
    // With false, length 100 for id 1 collects both rows 2 and 3, while 300 leaves only row 3.
    // With true, 300 collects row 2, the one it has outgrown, and 255 collects nothing because the
    // limit itself still fits.
    for (int64_t kind : kSharedKinds) {
        const DB_VERSION_INFO key = MapKey(kind);
        EXPECT_EQ(CollectedRows(key, 1, 100, 0, false), Rows({2, 3}));
        EXPECT_EQ(CollectedRows(key, 1, 300, 0, false), Rows({3}));
        EXPECT_EQ(CollectedRows(key, 26, 50, 40, false), Rows({15}));
        EXPECT_EQ(CollectedRows(key, 14, 10, 0, false), Rows());
        EXPECT_EQ(CollectedRows(key, 1, 300, 0, true), Rows({2}));
        EXPECT_EQ(CollectedRows(key, 1, 255, 0, true), Rows());
        EXPECT_EQ(CollectedRows(key, 0, 1000000, 0, true), Rows({0}));
        EXPECT_EQ(CollectedRows(key, 0, 100, 0, true), Rows());
        EXPECT_EQ(CollectedRows(key, 0, 100, 0, false), Rows({0, 1}));
        // Id 25 has one row, so even 1000, far over its limit of 28, does not count as outgrowing
        // it.
        for (uint64_t length : {0ULL, 28ULL, 1000ULL})
            EXPECT_EQ(CollectedRows(key, 25, length, 0, true), Rows());
    }
}

TEST(SharedGenericDataTypeMap, LookupsTraceTheRowTheyTake)
{
    // The capture has to exist before the first lookup, since the comparison at the end expects
    // one trace for each of the four calls, in call order.
    ScopedTraceCapture capture;
    EXPECT_EQ(MappedTypeName(MapKey(12), 1, 100, 0), "VARCHAR");
    EXPECT_EQ(MappedTypeName(MapKey(12), 1, 300, 0), "CLOB");
    EXPECT_EQ(MappedTypeName(MapKey(12), 25, 38, 30), "DECIMAL");
    EXPECT_EQ(MappedTypeName(MapKey(12), 14, 10, 2), "VARCHAR");
    // The traces show the limits of the row taken, not the values asked for: length 300 appears as
    // 2147483647, and 38,30 as 28 and 27. The last one shows that id 14, which has no row, was
    // answered from a VARCHAR row of 255.
    const std::vector<std::string> expected = {
        "\nDatatype mapping: VARCHAR, 255, 0, 0",
        "\nDatatype mapping: CLOB, 2147483647, 0, 0",
        "\nDatatype mapping: DECIMAL, 28, 0, 27",
        "\nDatatype mapping: VARCHAR, 255, 0, 0",
    };
    EXPECT_EQ(capture.traces(), expected);
}

TEST(SharedGenericDataTypeMap, DefaultTypeAndIdentityColumns)
{
    for (int64_t kind : kSharedKinds) {
        ExpectDefaultType(kind, "VARCHAR");
        // The closing true asks for an identity column. The answer is the same INTEGER that the
        // cases above get for id 35.
        EXPECT_STREQ(YVDBToDBMSDataType(MapKey(kind), 35, 10, 0, 0, true).c_str(), "INTEGER");
    }
}

} // namespace
