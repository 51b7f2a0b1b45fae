// The data-type maps of Pervasive 8.0, HiRDB, Cache and Ingres, read through
// the registry's sheaf getters.

#include "capturing_trace_log.h"
#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Checks which stored row answers a request made of a generic type id, a length and a scale, for
// four database kinds. Each test builds a key with MapKey from one of the numbers below and passes
// it to shared Expect helpers or to the lookup functions. The shape and span tests fix row counts
// and the first and last row of ids; the answer tests then step lengths and scales across the
// bounds between those rows. Expected rows are literal positions, so inserting or moving a row in
// a map shifts the numbers in several tests at once.
constexpr int64_t kPervasive = 6;
constexpr int64_t kHirdb = 11;
constexpr int64_t kCache = 38;
constexpr int64_t kIngres = 42;

TEST(OtherDbmsDataTypeMapsB, EachMapHoldsItsRowsAndIds)
{
    // After the kind come the row count and the count of distinct ids; the difference is made up
    // by ids with several rows. Pervasive's 52 - 47 = 5 comes from ids 0, 1, 8, 9 and 16, which
    // have two rows each in the span test below, so both tests change together.
    const MapShape shapes[] = {
        {kPervasive, 52, 47, 23},
        {kHirdb, 68, 55, 27},
        {kCache, 78, 53, 34},
        {kIngres, 89, 57, 33},
    };
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(OtherDbmsDataTypeMapsB, PervasiveMapIsVersion80AndServesEveryPervasiveKey)
{
    const uint64_t sheaf = GetIndex(MapKey(kPervasive, -1, 8, 0));
    // Subtype and version vary here, down to a key with no version at all, and each key has to
    // reach the same sheaf as 8.0. Comparing type names alone would miss a second map holding
    // equal rows.
    for (const DB_VERSION_INFO& key : {MapKey(kPervasive, -1, 10, 0), MapKey(kPervasive, 1, 10, 0),
                                       MapKey(kPervasive, -1, 0, 0), YVDBMakeVersionInfo(kPervasive, -1)})
        EXPECT_EQ(GetIndex(key), sheaf);
    EXPECT_EQ(MappedTypeName(MapKey(kPervasive, -1, 10, 0), 43, 53, 0), "BFLOAT8");
    EXPECT_EQ(MappedTypeName(MapKey(kPervasive, 1, 10, 0), 43, 53, 0), "BFLOAT8");
}

TEST(OtherDbmsDataTypeMapsB, IdsWithSeveralRowsKeepTheirFirstAndLastRow)
{
    // Each triple is id, first row, last row. Id 25 has a single row, so both of its ends are 15.
    ExpectIndexEnds(MapKey(kPervasive), {{0, 0, 1}, {1, 2, 3}, {8, 6, 7}, {9, 8, 9}, {16, 11, 12}, {25, 15, 15}});
    // The spans of ids 4 (6 to 8) and 136 (7 to 9) overlap because their rows alternate. A span
    // therefore bounds an id's rows but may also contain rows of another id.
    ExpectIndexEnds(
        MapKey(kHirdb),
        {{1, 1, 3}, {2, 4, 5}, {4, 6, 8}, {136, 7, 9}, {8, 10, 13}, {9, 14, 16}, {16, 18, 20}, {17, 21, 22}});
    ExpectIndexEnds(MapKey(kCache), {{0, 0, 1},
                                     {1, 2, 3},
                                     {8, 6, 7},
                                     {9, 8, 9},
                                     {16, 11, 12},
                                     {17, 13, 14},
                                     {61, 39, 42},
                                     {63, 44, 47},
                                     {64, 48, 51},
                                     {69, 55, 58},
                                     {72, 61, 64},
                                     {74, 66, 70}});
    ExpectIndexEnds(MapKey(kIngres), {{0, 0, 3},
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
                                      {35, 49, 50},
                                      {14, 51, 52}});
}

TEST(OtherDbmsDataTypeMapsB, TypesWithoutRowsHaveNoIndexEntry)
{
    // The ids listed in this test still get an answer: Pervasive's id 2 gives VARCHAR at length
    // 100 and LONGVARCHAR at 300 below, although it has no rows of its own.
    ExpectNoEntries(MapKey(kPervasive), {2, 68});
    ExpectNoEntries(MapKey(kHirdb), {7, 28, 36, 68, 111});
    ExpectNoEntries(MapKey(kCache), {7, 68});
    ExpectNoEntries(MapKey(kIngres), {7, 28, 68, 127, 134});
}

TEST(OtherDbmsDataTypeMapsB, PervasiveAnswers)
{
    const int64_t k = kPervasive;
    // A case is kind, id, length, scale and expected name. For id 0, length 255 fits CHAR and 256
    // moves on to LONGVARCHAR. Scale counts too: length 10 with scale 1 passes over CHAR and ends
    // at the last row. A huge length such as 3000000000 also ends there instead of failing.
    const LookupCase cases[] = {
        {k, 0, 255, 0, "CHAR"},           {k, 0, 256, 0, "LONGVARCHAR"},   {k, 16, 255, 0, "BINARY"},
        {k, 16, 256, 0, "LONGVARBINARY"}, {k, 8, 127, 0, "CHAR"},          {k, 8, 128, 0, "LONGVARCHAR"},
        {k, 9, 255, 0, "VARCHAR"},        {k, 9, 256, 0, "LONGVARCHAR"},   {k, 0, 3000000000ULL, 0, "LONGVARCHAR"},
        {k, 0, 10, 1, "LONGVARCHAR"},     {k, 25, 100, 70, "DECIMAL"},     {k, 59, 19, 4, "CURRENCY"},
        {k, 62, 20, 0, "CHAR"},           {k, 17, 10, 0, "LONGVARBINARY"}, {k, 2, 100, 0, "VARCHAR"},
        {k, 2, 300, 0, "LONGVARCHAR"},    {k, 68, 9, 0, "VARCHAR"},        {k, 67, 9, 0, "CHAR"},
        {k, 14, 10, 2, "VARCHAR"},        {k, 43, 53, 0, "BFLOAT8"},       {k, 1, 255, 0, "VARCHAR"},
        {k, 34, 5, 0, "SMALLINT"},
    };
    ExpectLookups(cases);
}

TEST(OtherDbmsDataTypeMapsB, HirdbAnswers)
{
    const int64_t k = kHirdb;
    // Id 1 changes rows after 32672 and 32700, id 8 after 16336 and 16350, half those lengths. Id
    // 7 has no rows but gives the same names as id 1: MVARCHAR at a short length and BINARY at
    // 32701.
    const LookupCase cases[] = {
        {k, 2, 0, 0, "MVARCHAR"},
        {k, 2, 1, 0, "MVARCHAR"},
        {k, 2, 32673, 0, "MVARCHAR"},
        {k, 1, 32672, 0, "MVARCHAR"},
        {k, 1, 32673, 0, "LONG VARCHAR"},
        {k, 1, 32700, 0, "LONG VARCHAR"},
        {k, 1, 32701, 0, "BINARY"},
        {k, 1, 3000000000ULL, 0, "BINARY"},
        {k, 1, 10, 1, "BINARY"},
        {k, 4, 32700, 0, "LONG VARCHAR"},
        {k, 4, 32701, 0, "BINARY"},
        {k, 136, 32701, 0, "BINARY"},
        {k, 136, 2147483648ULL, 0, "BINARY"},
        {k, 8, 127, 0, "MCHAR"},
        {k, 8, 128, 0, "MCHAR"},
        {k, 8, 16336, 0, "MCHAR"},
        {k, 8, 16337, 0, "LONG VARGRAPHIC"},
        {k, 8, 16350, 0, "LONG VARGRAPHIC"},
        {k, 8, 16351, 0, "DBCLOB"},
        {k, 8, 2000000000, 0, "DBCLOB"},
        {k, 9, 16336, 0, "MVARCHAR"},
        {k, 9, 16337, 0, "LONG VARGRAPHIC"},
        {k, 10, 1, 0, "BINARY"},
        {k, 16, 254, 0, "CHAR() FOR BIT DATA"},
        {k, 16, 255, 0, "VARCHAR() FOR BIT DATA"},
        {k, 16, 32672, 0, "VARCHAR() FOR BIT DATA"},
        {k, 16, 32673, 0, "BLOB"},
        {k, 17, 32672, 0, "BINARY"},
        {k, 17, 32673, 0, "BLOB"},
        {k, 14, 20, 2, "INT"},
        {k, 25, 40, 130, "DEC"},
        {k, 53, 26, 3, "TIMESTAMP"},
        {k, 0, 3000000000ULL, 0, "MCHAR"},
        {k, 45, 53, 0, "SMALLFLT"},
        {k, 29, 18, 0, "ROWID"},
        {k, 30, 18, 0, "UROWID"},
        {k, 110, 0, 0, "XML"},
        {k, 62, 9, 0, "INTERVAL YEAR TO DAY"},
        {k, 67, 28, 0, "INTERVAL HOUR TO SECOND"},
        {k, 61, 9, 0, "CHAR"},
        {k, 68, 9, 0, "MVARCHAR"},
        {k, 7, 100, 0, "MVARCHAR"},
        {k, 7, 32701, 0, "BINARY"},
        {k, 28, 1, 0, "MVARCHAR"},
        {k, 36, 10, 0, "MVARCHAR"},
        {k, 35, 10, 0, "DEC"},
        {k, 111, 40000, 0, "BINARY"},
        {k, 1, 255, 0, "MVARCHAR"},
        {k, 34, 5, 0, "INT"},
    };
    ExpectLookups(cases);
    for (const DB_VERSION_INFO& key : {MapKey(k, -1, 9, 0), MapKey(k, 1, 9, 0)})
        EXPECT_EQ(MappedTypeName(key, 0, 10, 0), "MCHAR");
    // VARCHAR2 of length 0 fits its first row (bound 0) exactly; length 1,
    // or scale 1, goes on to the second row.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(k));
    // Rows 4 and 5 are both named MVARCHAR, so the name could not tell which one answered. The
    // test compares addresses, which works because AnsweringRow points into the same stored list
    // as rows.
    EXPECT_EQ(AnsweringRow(MapKey(k), 2, 0, 0), &rows.at(4));
    EXPECT_EQ(AnsweringRow(MapKey(k), 2, 1, 0), &rows.at(5));
    EXPECT_EQ(AnsweringRow(MapKey(k), 2, 0, 1), &rows.at(5));
    EXPECT_EQ(rows.at(4).maxSize, 0u);
    EXPECT_EQ(rows.at(5).maxSize, 32672u);
    // A walk over every row of LONG's span meets a LONG VARCHAR row first at
    // 32701; that row repeats LONG's own, so the lookup's name is the same.
    EXPECT_EQ(ReferenceAnsweringRow(MapKey(k), 136, 32701, 0), &rows.at(8));
    EXPECT_EQ(MappedTypeName(MapKey(k), 136, 32701, 0), rows.at(8).typeName);
    EXPECT_EQ(AnsweringRow(MapKey(k), 136, 2147483648ULL, 0), &rows.at(9));
    // Both rows answer MCHAR, so the row address is what shows the step between 127 and 128.
    EXPECT_EQ(AnsweringRow(MapKey(k), 8, 127, 0), &rows.at(10));
    EXPECT_EQ(AnsweringRow(MapKey(k), 8, 128, 0), &rows.at(11));
}

TEST(OtherDbmsDataTypeMapsB, CacheAnswers)
{
    const int64_t k = kCache;
    // Ids 64 and 74 choose by precision while the scale is 0: for 64, 2 gives TINYINT, 3 SMALLINT,
    // 9 INT and 10 BIGINT. A nonzero scale can skip to the last row, as 64 with length 2 and scale
    // 1 answers BIGINT. Most character and binary cases step at 8000, id 8 at 4000.
    const LookupCase cases[] = {
        {k, 0, 8000, 0, "CHAR"},
        {k, 0, 8001, 0, "TEXT"},
        {k, 16, 8001, 0, "IMAGE"},
        {k, 1, 8001, 0, "VARCHAR(MAX)"},
        {k, 17, 8001, 0, "VARBINARY(MAX)"},
        {k, 8, 4000, 0, "NCHAR"},
        {k, 8, 4001, 0, "NTEXT"},
        {k, 8, 1073741824, 0, "NTEXT"},
        {k, 74, 18, 0, "BIGINT"},
        {k, 74, 18, 6, "NUMERIC"},
        {k, 74, 19, 0, "NUMERIC"},
        {k, 74, 2, 7, "NUMERIC"},
        {k, 64, 2, 0, "TINYINT"},
        {k, 64, 3, 0, "SMALLINT"},
        {k, 64, 9, 0, "INT"},
        {k, 64, 10, 0, "BIGINT"},
        {k, 64, 19, 0, "BIGINT"},
        {k, 64, 2, 1, "BIGINT"},
        {k, 67, 40, 0, "CHAR"},
        {k, 14, 20, 2, "INT"},
        {k, 33, 3, 0, "SMALLINT"},
        {k, 38, 3, 0, "TINYINT"},
        {k, 7, 100, 0, "VARCHAR"},
        {k, 7, 8001, 0, "VARCHAR(MAX)"},
        {k, 68, 10, 3, "VARCHAR"},
        {k, 34, 5, 0, "SMALLINT"},
        {k, 1, 255, 0, "VARCHAR"},
    };
    ExpectLookups(cases);
    EXPECT_EQ(MappedTypeName(MapKey(k, 1, 5, 2), 53, 26, 0), "DATETIME2");
}

TEST(OtherDbmsDataTypeMapsB, IngresAnswers)
{
    const int64_t k = kIngres;
    // Ids 8 and 10 leave TEXT after 32767, while id 0 stays there up to 65535. Id 25 needs both
    // precision and scale within 65: (65, 65) is DECIMAL, but (65, 66), (66, 0) and even a scale
    // of -1 give DOUBLE.
    const LookupCase cases[] = {
        {k, 0, 255, 0, "CHAR"},
        {k, 0, 256, 0, "TEXT"},
        {k, 0, 65535, 0, "TEXT"},
        {k, 0, 65536, 0, "MEDIUMTEXT"},
        {k, 0, 16777216, 0, "LONGTEXT"},
        {k, 0, 2147483648ULL, 0, "LONGTEXT"},
        {k, 0, 10, 1, "LONGTEXT"},
        {k, 8, 255, 0, "NATIONAL CHAR"},
        {k, 8, 32767, 0, "TEXT"},
        {k, 8, 32768, 0, "MEDIUMTEXT"},
        {k, 0, 32768, 0, "TEXT"},
        {k, 8, 8388608, 0, "LONGTEXT"},
        {k, 0, 8388608, 0, "MEDIUMTEXT"},
        {k, 9, 65535, 0, "NATIONAL VARCHAR"},
        {k, 9, 65536, 0, "MEDIUMTEXT"},
        {k, 10, 32767, 0, "TEXT"},
        {k, 10, 32768, 0, "MEDIUMTEXT"},
        {k, 10, 1073741824, 0, "LONGTEXT"},
        {k, 4, 255, 0, "TINYTEXT"},
        {k, 4, 256, 0, "TEXT"},
        {k, 136, 255, 0, "TINYTEXT"},
        {k, 136, 256, 0, "TEXT"},
        {k, 136, 16777216, 0, "LONGTEXT"},
        {k, 136, 2147483648ULL, 0, "LONGTEXT"},
        {k, 27, 0, 0, "BOOLEAN"},
        {k, 27, 1, 0, "BOOLEAN"},
        {k, 27, 2, 0, "BOOL"},
        {k, 27, 1, 1, "BOOL"},
        {k, 25, 65, 65, "DECIMAL"},
        {k, 25, 65, 66, "DOUBLE"},
        {k, 25, 66, 0, "DOUBLE"},
        {k, 25, 10, -1, "DOUBLE"},
        {k, 25, 100, 200, "DOUBLE"},
        {k, 26, 38, 10, "NUMERIC"},
        {k, 26, 66, 0, "DOUBLE"},
        {k, 14, 8, 0, "MEDIUMINT"},
        {k, 14, 9, 0, "INT"},
        {k, 14, 10, 0, "INT"},
        {k, 14, 38, 0, "INT"},
        {k, 14, 5, 2, "INT"},
        {k, 35, 8, 0, "MEDIUMINT"},
        {k, 35, 9, 0, "INT"},
        {k, 35, 11, 0, "INT"},
        {k, 41, 20, 0, "BIGINT UNSIGNED"},
        {k, 134, 20, 0, "VARCHAR"},
        {k, 53, 0, 0, "DATETIME"},
        {k, 59, 19, 2, "DECIMAL"},
        {k, 67, 40, 0, "CHAR"},
        {k, 105, 9000, 0, "BLOB"},
        {k, 111, 10, 0, "LONGTEXT"},
        {k, 28, 1, 0, "VARCHAR"},
        {k, 7, 70000, 0, "MEDIUMTEXT"},
        {k, 127, 4294967295ULL, 0, "LONGTEXT"},
        {k, 68, 10, 3, "VARCHAR"},
        {k, 1, 255, 0, "VARCHAR"},
        {k, 34, 5, 0, "SMALLINT"},
    };
    ExpectLookups(cases);
    for (const DB_VERSION_INFO& key : {MapKey(k, -1, 10, 0), MapKey(k, 1, 10, 0)})
        EXPECT_EQ(MappedTypeName(key, 20, 256, 0), "BLOB");
    // A walk over every row of LONG's span meets rows of LONG VARCHAR, which
    // repeat LONG's own, so the lookup's names are the same; LONG VARCHAR's
    // span never reaches row 16.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(k));
    // The span of id 136 starts at row 10, whose bound of 255 is too small for 256. Row 11 is next
    // and fits, though it belongs to id 4.
    EXPECT_EQ(ReferenceAnsweringRow(MapKey(k), 136, 256, 0), &rows.at(11));
    EXPECT_EQ(ReferenceAnsweringRow(MapKey(k), 136, 16777216, 0), &rows.at(15));
    for (uint64_t length : {256ULL, 16777216ULL})
        EXPECT_EQ(MappedTypeName(MapKey(k), 136, length, 0),
                  ReferenceAnsweringRow(MapKey(k), 136, length, 0)->typeName);
    // For this length each id ends on its own last row, 16 for id 136 and 15 for id 4, so the
    // overlap of the spans must not decide the result.
    EXPECT_EQ(AnsweringRow(MapKey(k), 136, 2147483648ULL, 0), &rows.at(16));
    EXPECT_EQ(AnsweringRow(MapKey(k), 4, 2147483648ULL, 0), &rows.at(15));
    // BIT's second row is reached only as the id's last row.
    EXPECT_EQ(AnsweringRow(MapKey(k), 27, 1, 0), &rows.at(45));
    // Length 1 fits row 45 but scale 1 does not, so the lookup runs on to row 46, the end of the
    // span.
    EXPECT_EQ(AnsweringRow(MapKey(k), 27, 1, 1), &rows.at(46));
}

// VARCHAR2's first row has bound 0: the trace shows which row answered.
TEST(OtherDbmsDataTypeMapsB, HirdbLookupsTraceTheRowTheyTake)
{
    // Has to exist before the first lookup. The whole captured list is compared, so a further
    // lookup in this scope would break the match.
    ScopedTraceCapture capture;
    EXPECT_EQ(MappedTypeName(MapKey(kHirdb), 2, 0, 0), "MVARCHAR");
    EXPECT_EQ(MappedTypeName(MapKey(kHirdb), 2, 1, 0), "MVARCHAR");
    // The first number after the name is the bound of the answering row, not the requested length:
    // the request for length 1 traces 32672.
    const std::vector<std::string> expected = {
        "\nDatatype mapping: MVARCHAR, 0, 0, 0",
        "\nDatatype mapping: MVARCHAR, 32672, 0, 0",
    };
    EXPECT_EQ(capture.traces(), expected);
}

TEST(OtherDbmsDataTypeMapsB, DefaultTypesAndIdentityColumns)
{
    ExpectDefaultType(kPervasive, "VARCHAR");
    ExpectDefaultType(kHirdb, "MVARCHAR");
    ExpectDefaultType(kCache, "VARCHAR");
    ExpectDefaultType(kIngres, "VARCHAR");
    struct IdentityCase
    {
        int64_t kind;
        int64_t id;
        uint64_t length;
        bool identity;
        const char* expected;
    };
    // With the flag set, Pervasive answers SMALLIDENTITY for id 34 and IDENTITY for the other ids
    // tried, even for id 0 at length 3000. The other three kinds keep their ordinary name, such as
    // HiRDB's INT for id 34.
    const IdentityCase cases[] = {
        {kPervasive, 34, 5, true, "SMALLIDENTITY"},
        {kPervasive, 35, 10, true, "IDENTITY"},
        {kPervasive, 37, 19, true, "IDENTITY"},
        {kPervasive, 0, 3000, true, "IDENTITY"},
        {kPervasive, 34, 5, false, "SMALLINT"},
        {kHirdb, 34, 5, true, "INT"},
        {kHirdb, 35, 10, true, "DEC"},
        {kCache, 34, 5, true, "SMALLINT"},
        {kIngres, 34, 5, true, "SMALLINT"},
    };
    for (const IdentityCase& c : cases) {
        EXPECT_STREQ(YVDBToDBMSDataType(MapKey(c.kind), c.id, c.length, 0, 0, c.identity).c_str(), c.expected)
            << "kind " << c.kind << ", id " << c.id;
    }
}

} // namespace
