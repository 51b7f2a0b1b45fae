// The generic-to-DBMS maps of Oracle 8.3, 9.2 and 10.2: their shape after
// start-up, the type texts at the bounds that matter, and which map a version
// gets.

#include "data_type_map_test_support.h"

#include <algorithm>

namespace {

using namespace datatypemaptest;

constexpr int64_t kOra = 1;

const DB_VERSION_INFO kOra83 = Key(kOra, -1, 8, 3);
const DB_VERSION_INFO kOra92 = Key(kOra, -1, 9, 2);
const DB_VERSION_INFO kOra102 = Key(kOra, -1, 10, 2);

uint64_t LargestBound(DB_VERSION_INFO key)
{
    uint64_t largest = 0;
    for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
        largest = std::max(largest, row.maxSize);
    return largest;
}

TEST(OracleDataTypeMaps, ShapeOfEachSheaf)
{
    ExpectShape({"Oracle 8.3",
                 kOra83,
                 98,
                 88,
                 0,
                 {{0, 0, 2},
                  {1, 3, 4},
                  {3, 5, 6},
                  {4, 7, 7},
                  {136, 8, 9},
                  {8, 10, 12},
                  {9, 13, 14},
                  {16, 17, 18},
                  {17, 19, 20},
                  {127, 97, 97}},
                 {2,   5,   7,   11,  12,  13,  22,  28,  31,  32,  44,  45,  50,  51,  56,  60,
                  68,  107, 108, 109, 110, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                  123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    ExpectShape({"Oracle 9.2",
                 kOra92,
                 99,
                 89,
                 20,
                 {{0, 0, 2},
                  {1, 3, 4},
                  {3, 5, 6},
                  {4, 7, 7},
                  {136, 8, 9},
                  {8, 10, 12},
                  {9, 13, 14},
                  {16, 17, 18},
                  {17, 19, 20},
                  {127, 98, 98}},
                 {2,   5,   7,   11,  12,  13,  22,  28,  31,  32,  44,  45,  50,  51,  56,  60,
                  68,  107, 108, 109, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
                  124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    ExpectShape({"Oracle 10.2",
                 kOra102,
                 107,
                 95,
                 24,
                 {{0, 0, 2},
                  {1, 3, 4},
                  {3, 5, 6},
                  {4, 7, 7},
                  {136, 8, 9},
                  {8, 10, 12},
                  {9, 13, 14},
                  {16, 18, 19},
                  {17, 20, 21},
                  {43, 40, 41},
                  {46, 42, 43},
                  {128, 106, 106}},
                 {2,   5,   11,  12,  13,  22,  28,  31,  32,  44,  50,  51,  56,  60,  107, 108, 109, 111, 114, 115,
                  116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    // 4294967295 stays a 64-bit bound: neither clipped nor sign-extended.
    for (const DB_VERSION_INFO& key : {kOra83, kOra92, kOra102})
        EXPECT_EQ(LargestBound(key), 4294967295ULL);
}

TEST(OracleDataTypeMaps, TypeTextsAtTheBounds)
{
    ExpectMapCases({
        // 8.3
        {kOra83, 0, 2000, 0, "CHAR"},
        {kOra83, 0, 2001, 0, "VARCHAR2"},
        {kOra83, 0, 4000, 0, "VARCHAR2"},
        {kOra83, 0, 4001, 0, "CLOB"},
        {kOra83, 0, 3000000000ULL, 0, "CLOB"},
        {kOra83, 0, 10, 1, "CLOB"},
        {kOra83, 136, 2147483647, 0, "CLOB"},
        {kOra83, 136, 2147483648ULL, 0, "LONG"},
        {kOra83, 136, 10, 1, "LONG"},
        {kOra83, 8, 1000, 0, "NCHAR"},
        {kOra83, 8, 1001, 0, "NVARCHAR2"},
        {kOra83, 8, 2001, 0, "NCLOB"},
        {kOra83, 49, 100000, 0, "DATE"},
        {kOra83, 52, 1, 0, "DATE"},
        {kOra83, 53, 50, 3, "DATE"},
        {kOra83, 25, 38, -84, "NUMBER"},
        {kOra83, 25, 100, 200, "NUMBER"},
        {kOra83, 110, 4000, 0, "VARCHAR2"},
        {kOra83, 110, 4001, 0, "CLOB"},
        {kOra83, 1, 255, 0, "VARCHAR2"},
        {kOra83, 54, 34, 0, "TIMESTAMP() WITH TIME ZONE"},
        // 9.2: the time types become TIMESTAMP, XML gets XMLTYPE
        {kOra92, 0, 2000, 0, "CHAR"},
        {kOra92, 0, 2001, 0, "VARCHAR2"},
        {kOra92, 0, 4001, 0, "CLOB"},
        {kOra92, 0, 10, 1, "CLOB"},
        {kOra92, 136, 2147483647, 0, "CLOB"},
        {kOra92, 136, 2147483648ULL, 0, "LONG"},
        {kOra92, 136, 1, 2, "LONG"},
        {kOra92, 8, 1000, 0, "NCHAR"},
        {kOra92, 8, 1001, 0, "NVARCHAR2"},
        {kOra92, 49, 8, 0, "TIMESTAMP"},
        {kOra92, 52, 16, 0, "TIMESTAMP"},
        {kOra92, 53, 19, 0, "TIMESTAMP"},
        {kOra92, 54, 19, 0, "TIMESTAMP() WITH TIME ZONE"},
        {kOra92, 102, 34, 0, "TIMESTAMP() WITH TIME ZONE"},
        {kOra92, 110, 100, 0, "XMLTYPE"},
        {kOra92, 25, 1000, -100, "NUMBER"},
        {kOra92, 28, 4000, 0, "VARCHAR2"},
        {kOra92, 28, 4001, 0, "CLOB"},
        {kOra92, 1, 255, 0, "VARCHAR2"},
        // 10.2
        {kOra102, 0, 2000, 0, "CHAR"},
        {kOra102, 0, 2001, 0, "VARCHAR2"},
        {kOra102, 0, 4000, 0, "VARCHAR2"},
        {kOra102, 0, 4001, 0, "CLOB"},
        {kOra102, 136, 2147483647, 0, "CLOB"},
        {kOra102, 136, 2147483648ULL, 0, "LONG"},
        {kOra102, 136, 100, 1, "LONG"},
        {kOra102, 46, 0, 0, "NUMBER"},
        {kOra102, 46, 1, 0, "BINARY_DOUBLE"},
        {kOra102, 46, 0, 1, "BINARY_DOUBLE"},
        {kOra102, 46, 100, 0, "BINARY_DOUBLE"},
        {kOra102, 25, 1000, 500, "NUMBER"},
        {kOra102, 28, 4000, 0, "VARCHAR2"},
        {kOra102, 28, 4001, 0, "CLOB"},
        {kOra102, 1, 255, 0, "VARCHAR2"},
        {kOra102, 110, 10, 0, "XMLTYPE"},
        {kOra102, 128, 4294967296ULL, 0, "JSONB"},
    });
}

// Oracle 7.x/8.x get 8.3, 9.x gets 9.2, 10 and later, an unknown version and
// every other subtype get 10.2.
TEST(OracleDataTypeMaps, VersionChoiceOnTheRealSheaves)
{
    ExpectChoices({
        {Key(kOra, -1, 7, 3), kOra83, 98},
        {Key(kOra, -1, 7, -1), kOra83, 98},
        {Key(kOra, -1, 8, 0), kOra83, 98},
        {Key(kOra, -1, 8, 1), kOra83, 98},
        {Key(kOra, -1, 8, 3), kOra83, 98},
        {Key(kOra, -1, 0, 0), kOra83, 98},
        {Key(kOra, -1, 9, 0), kOra92, 99},
        {Key(kOra, -1, 9, 2), kOra92, 99},
        {Key(kOra, -1, 9, -1), kOra92, 99},
        {Key(kOra, -1, 10, 1), kOra102, 107},
        {Key(kOra, -1, 10, 2), kOra102, 107},
        {Key(kOra, -1, 11, 2), kOra102, 107},
        {Key(kOra, -1, 19, 0), kOra102, 107},
        {Key(kOra, -1, -1, -1), kOra102, 107},
        {Key(kOra, -1, -1, 2), kOra102, 107},
        {Key(kOra, 0, 8, 3), kOra102, 107},
        {Key(kOra, 3, 9, 2), kOra102, 107},
        {Key(kOra, -2, -1, -1), kOra102, 107},
    });
}

} // namespace
