// The generic-to-DBMS maps of Oracle (8.3, 9.2, 10.2), SQL Server (8.0, 9.0,
// 10.0, 11.0) and Access: their shape after start-up, the type texts they give
// at the bounds that matter, and which map a version gets.

#include "data_type_map_test_support.h"

#include <algorithm>

namespace {

using namespace datatypemaptest;

// The kind is the first argument of Key. A changed number would ask for another database's map, or
// for the common map if that kind has none of its own, so the counts and texts below would no
// longer match.
constexpr int64_t kOra = 1;
constexpr int64_t kMssql = 2;
constexpr int64_t kAccess = 14;

// Key takes kind, subtype, version and release, in that order. The -1 stands for the plain subtype
// and must stay: with another subtype an Oracle or SQL Server key gets the newest map, and the
// older sheaves would no longer be reached through these constants.
const DB_VERSION_INFO kOra83 = Key(kOra, -1, 8, 3);
const DB_VERSION_INFO kOra92 = Key(kOra, -1, 9, 2);
const DB_VERSION_INFO kOra102 = Key(kOra, -1, 10, 2);
const DB_VERSION_INFO kMs80 = Key(kMssql, -1, 8, 0);
const DB_VERSION_INFO kMs90 = Key(kMssql, -1, 9, 0);
const DB_VERSION_INFO kMs100 = Key(kMssql, -1, 10, 0);
const DB_VERSION_INFO kMs110 = Key(kMssql, -1, 11, 0);
// Access has a single map, so the version and release given here don't affect the choice; zeros
// serve as well as any other numbers.
const DB_VERSION_INFO kAcc = Key(kAccess, -1, 0, 0);

// Generic ids that none of the SQL Server maps (nor Access) has a row for.
const std::vector<int64_t> kNoSqlServerRow = {3,   7,   11,  12,  13,  22,  24,  30,  44,  45,  50,  51,  68,
                                              81,  82,  85,  86,  88,  89,  90,  91,  92,  93,  95,  97,  98,
                                              99,  101, 104, 111, 113, 114, 116, 117, 118, 119, 120, 121, 122,
                                              123, 127, 128, 130, 131, 132, 133, 134, 138, 139};
// Ids only the SQL Server 11.0 map has rows for.
const std::vector<int64_t> kOnlyIn110 = {31, 32, 115, 141};
// Ids the SQL Server maps have from 9.0 on.
const std::vector<int64_t> kFrom90 = {108, 109, 110};

// The first list is taken by value, so the shared constant lists are not changed and calls can be
// nested. Order is kept and duplicates are not removed, so lists that overlap would name an id
// twice.
std::vector<int64_t> Joined(std::vector<int64_t> ids, const std::vector<int64_t>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// Gives the highest size bound over all rows of the sheaf the key resolves to, whatever id a row
// belongs to.
uint64_t LargestBound(DB_VERSION_INFO key)
{
    // Starting from 0 means an empty sheaf yields 0, which fails the comparison below instead of
    // passing unnoticed. The variable is 64 bits wide to match maxSize, since std::max needs both
    // arguments to have one type. A bound that had been sign-extended would show up here as
    // 18446744073709551615.
    uint64_t largest = 0;
    for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
        largest = std::max(largest, row.maxSize);
    return largest;
}

// Each shape gives the row count, the id count, the first and last row index of chosen ids, and
// the ids that must have no rows. The numbers depend on each other: held ids and absent ids add up
// to 135 in each sheaf here, as in 88 + 47, 89 + 46 and 95 + 40. Whoever adds an id to a map has
// to raise the counts, drop it from the absent list and shift the later indexes.
TEST(OracleDataTypeMaps, ShapeOfEachSheaf)
{
    // The spans account for every surplus row: 98 rows for 88 ids leaves 10, and the listed ids
    // have 2 + 1 + 1 + 1 + 2 + 1 + 1 + 1 rows beyond their first. Id 127 sits at index 97, the
    // last of the 98 rows.
    ExpectShape({"Oracle 8.3", kOra83, 98, 88, 0,
                 {{0, 0, 2}, {1, 3, 4}, {3, 5, 6}, {4, 7, 7}, {136, 8, 9}, {8, 10, 12}, {9, 13, 14},
                  {16, 17, 18}, {17, 19, 20}, {127, 97, 97}},
                 {2,   5,   7,   11,  12,  13,  22,  28,  31,  32,  44,  45,  50,  51,  56,  60,
                  68,  107, 108, 109, 110, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                  123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    // Id 110 is the one addition over 8.3: it leaves the absent list, which takes the ids from 88
    // to 89 and the rows from 98 to 99, and moves id 127 from index 97 to 98.
    ExpectShape({"Oracle 9.2", kOra92, 99, 89, 20,
                 {{0, 0, 2}, {1, 3, 4}, {3, 5, 6}, {4, 7, 7}, {136, 8, 9}, {8, 10, 12}, {9, 13, 14},
                  {16, 17, 18}, {17, 19, 20}, {127, 98, 98}},
                 {2,   5,   7,   11,  12,  13,  22,  28,  31,  32,  44,  45,  50,  51,  56,  60,
                  68,  107, 108, 109, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
                  124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    // Six more ids have rows here than in 9.2 (7, 45, 68, 113, 128 and 129), and ids 43 and 46
    // have two rows each. That makes 89 + 6 = 95 ids and 99 + 6 + 2 = 107 rows.
    ExpectShape({"Oracle 10.2", kOra102, 107, 95, 24,
                 {{0, 0, 2}, {1, 3, 4}, {3, 5, 6}, {4, 7, 7}, {136, 8, 9}, {8, 10, 12}, {9, 13, 14},
                  {16, 18, 19}, {17, 20, 21}, {43, 40, 41}, {46, 42, 43}, {128, 106, 106}},
                 {2,   5,   11,  12,  13,  22,  28,  31,  32,  44,  50,  51,  56,  60,  107, 108, 109, 111, 114, 115,
                  116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 130, 131, 132, 133, 134, 137, 138, 139, 141},
                 true});
    // 4294967295 stays a 64-bit bound: neither clipped nor sign-extended.
    for (const DB_VERSION_INFO& key : {kOra83, kOra92, kOra102})
        EXPECT_EQ(LargestBound(key), 4294967295ULL);
}

// A lookup walks the rows of an id in order and takes the first one whose size bound covers the
// length and whose scale range covers the scale. If none fits, the id's last row answers. Rows of
// one id must therefore stand in rising order of bound, with the catch-all type at the end. An id
// without rows is looked up again as VARCHAR, id 1.
TEST(OracleDataTypeMaps, TypeTextsAtTheBounds)
{
    // Each case gives key, generic id, length, scale and expected text. For id 0 in 8.3, length
    // 2001 passes over the CHAR row and stops at VARCHAR2, and 4001 passes over both and ends at
    // CLOB. Length 10 with scale 1 also ends at CLOB, because the scale rules out the earlier rows
    // although the length fits. Id 110 has no rows in 8.3 and reads as VARCHAR2 or CLOB through id
    // 1, while 9.2 has its own XMLTYPE row. In 10.2, id 46 is NUMBER only when length and scale
    // are both 0.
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
    // Each entry pairs a requested key with the key whose sheaf must answer and that sheaf's row
    // count; 98, 99 and 107 differ, so the count alone tells the three apart. The version decides
    // and the release doesn't matter, even when it is -1. Version 0 is not the unknown version: it
    // counts as older than 8 and gets the 8.3 map, while -1 gets the newest.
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

// Access has its own short map with lower bounds than the server databases: character types switch
// to TEXT above 255. The same first-fit walk and the same retry as VARCHAR apply.
TEST(AccessDataTypeMap, ShapeAndTypeTexts)
{
    // The absent ids are those missing from SQL Server 8.0 plus 31 more, which agrees with the
    // counts: 79 ids there less 31 leaves 48 here. The four surplus rows, 52 - 48, belong to ids
    // 0, 1, 8 and 9, with two rows each.
    ExpectShape({"Access", kAcc, 52, 48, 17,
                 {{0, 0, 1}, {1, 2, 3}, {8, 6, 7}, {9, 8, 9}, {14, 19, 19}},
                 Joined(Joined(Joined(kNoSqlServerRow, kOnlyIn110), kFrom90),
                        {2, 5, 23, 28, 29, 36, 47, 54, 56, 60, 75, 76, 77, 78, 79, 80, 83, 84, 87, 94, 96, 100, 102,
                         106, 107, 124, 125, 126, 129, 135, 137}),
                 true});
    // Length 0 fits the first row, so it reads as CHAR or VARCHAR and not as TEXT. Id 28 has no
    // rows, so length 256 goes through id 1 and ends at TEXT. Id 102 shows that the retry drops
    // the scale: with scale 5 carried over, no VARCHAR row would fit and the answer would be TEXT,
    // yet it is VARCHAR.
    ExpectMapCases({
        {kAcc, 0, 255, 0, "CHAR"},
        {kAcc, 0, 256, 0, "TEXT"},
        {kAcc, 1, 255, 0, "VARCHAR"},
        {kAcc, 1, 256, 0, "TEXT"},
        {kAcc, 8, 255, 0, "CHAR"},
        {kAcc, 8, 256, 0, "TEXT"},
        {kAcc, 9, 255, 0, "VARCHAR"},
        {kAcc, 9, 256, 0, "TEXT"},
        {kAcc, 0, 0, 0, "CHAR"},
        {kAcc, 9, 0, 0, "VARCHAR"},
        {kAcc, 0, 2147483648ULL, 0, "TEXT"},
        {kAcc, 9, 5000000000ULL, 0, "TEXT"},
        {kAcc, 0, 10, 2, "TEXT"},
        {kAcc, 25, 38, 30, "NUMBER"},
        {kAcc, 14, 20, 0, "INTEGER"},
        {kAcc, 37, 30, 0, "FLOAT"},
        {kAcc, 53, 26, 3, "TIMESTAMP"},
        {kAcc, 59, 19, 2, "DECIMAL"},
        {kAcc, 23, 255, 0, "VARCHAR"},
        {kAcc, 28, 256, 0, "TEXT"},
        {kAcc, 102, 10, 5, "VARCHAR"},
    });
    // Every Access key, whatever its subtype or version, reads the one map.
    ExpectChoices({
        {Key(kAccess, -1, 12, 0), kAcc, 52},
        {Key(kAccess, -1, -1, -1), kAcc, 52},
        {Key(kAccess, 4, 2, 7), kAcc, 52},
    });
    // A real lookup through a key other than kAcc shows that the shared map also answers requests,
    // beyond having the right row count.
    ExpectMapCases({{Key(kAccess, -1, 12, 0), 0, 256, 0, "TEXT"}});
}

TEST(SqlServerDataTypeMaps, ShapeOfEachSheaf)
{
    // No spans are listed for 8.0, so the order of its rows is covered only through the type texts
    // tested further down.
    ExpectShape({"SQL Server 8.0", kMs80, 92, 79, 0, {},
                 Joined(Joined(kNoSqlServerRow, kOnlyIn110), kFrom90), true});
    // Three ids more than 8.0 with one row each take the rows from 92 to 95. Id 59 needs three
    // rows, 54 to 56, because its answer depends on the scale as well as on the length.
    ExpectShape({"SQL Server 9.0", kMs90, 95, 82, 0,
                 {{0, 0, 1}, {14, 36, 37}, {59, 54, 56}, {135, 94, 94}},
                 Joined(kNoSqlServerRow, kOnlyIn110), true});
    // The ids are the same as in 9.0, but there are 19 more rows (114 against 95), so ids already
    // present are split more finely by length or scale.
    ExpectShape({"SQL Server 10.0", kMs100, 114, 82, 0, {}, Joined(kNoSqlServerRow, kOnlyIn110), true});
    // The four new ids bring the count to 86. Id 74 spans five rows, 87 to 91, and id 141 closes
    // the sheaf at index 120 of 121 rows.
    ExpectShape({"SQL Server 11.0", kMs110, 121, 86, 0,
                 {{0, 0, 2}, {1, 3, 5}, {136, 9, 9}, {59, 56, 58}, {74, 87, 91}, {141, 120, 120}},
                 kNoSqlServerRow, true});
}

// In 8.0 the long forms are uneven, so each id needs its own pair of cases around the bound: above
// 8000, id 17 becomes IMAGE while ids 16, 125 and 126 become VARBINARY(MAX), and above 4000, id 8
// becomes NTEXT while id 124 becomes NVARCHAR(MAX).
TEST(SqlServerDataTypeMaps, TypeTextsOfVersion80)
{
    // The national types change at 4000 and the others at 8000, since SQL Server stores the former
    // in two-byte units within the same 8000 bytes. For id 59, length 19 with scale 4 is MONEY,
    // but scale 2 or length 20 gives DECIMAL, so both values have to match. Ids 108 and 110 have
    // no rows before 9.0 and follow VARCHAR, which turns to TEXT at 8001.
    ExpectMapCases({
        {kMs80, 0, 8000, 0, "CHAR"},
        {kMs80, 0, 8001, 0, "TEXT"},
        {kMs80, 1, 8000, 0, "VARCHAR"},
        {kMs80, 1, 8001, 0, "TEXT"},
        {kMs80, 2, 8000, 0, "VARCHAR"},
        {kMs80, 2, 8001, 0, "TEXT"},
        {kMs80, 8, 4000, 0, "NCHAR"},
        {kMs80, 8, 4001, 0, "NTEXT"},
        {kMs80, 9, 4000, 0, "NVARCHAR"},
        {kMs80, 9, 4001, 0, "NTEXT"},
        {kMs80, 124, 4000, 0, "NCHAR"},
        {kMs80, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs80, 16, 8000, 0, "BINARY"},
        {kMs80, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 17, 8000, 0, "VARBINARY"},
        {kMs80, 17, 8001, 0, "IMAGE"},
        {kMs80, 125, 8000, 0, "BINARY"},
        {kMs80, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 126, 8000, 0, "VARBINARY"},
        {kMs80, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs80, 8, 1073741824, 0, "NTEXT"},
        {kMs80, 124, 20000, 0, "NVARCHAR(MAX)"},
        {kMs80, 14, 0, 0, "SMALLINT"},
        {kMs80, 0, 0, 0, "CHAR"},
        {kMs80, 59, 0, 0, "DECIMAL"},
        {kMs80, 14, 2, 0, "SMALLINT"},
        {kMs80, 14, 3, 0, "INT"},
        {kMs80, 14, 9, 0, "INT"},
        {kMs80, 14, 10, 0, "INT"},
        {kMs80, 14, 2, 1, "INT"},
        {kMs80, 59, 19, 4, "MONEY"},
        {kMs80, 59, 19, 2, "DECIMAL"},
        {kMs80, 59, 20, 4, "DECIMAL"},
        {kMs80, 59, 10, 3, "DECIMAL"},
        {kMs80, 53, 23, 6, "DATETIME"},
        {kMs80, 25, 50, 0, "DECIMAL"},
        {kMs80, 58, 10, 0, "SMALLMONEY"},
        {kMs80, 0, 10, 1, "TEXT"},
        {kMs80, 7, 8000, 0, "VARCHAR"},
        {kMs80, 7, 8001, 0, "TEXT"},
        {kMs80, 108, 8000, 0, "VARCHAR"},
        {kMs80, 110, 8001, 3, "TEXT"},
        {kMs80, 112, 8, 0, "TIMESTAMP"},
        {kMs80, 106, 10, 0, "GEOGRAPHY"},
        {kMs80, 47, 10, 0, "DECIMAL"},
        {kMs80, 5, 5000, 0, "NVARCHAR(MAX)"},
        {kMs80, 10, 1, 0, "NTEXT"},
    });
}

// The main change from 8.0 is that ids 1, 2, 9 and 17 now end in a (MAX) type, while ids 0 and 8
// still end in TEXT and NTEXT.
TEST(SqlServerDataTypeMaps, TypeTextsOfVersion90)
{
    // A scale that no row allows leads to the last row here too: length 10 with scale 1 gives TEXT
    // for id 0 and VARCHAR(MAX) for id 1. Id 108 now has its own row and reads as GEOGRAPHY at
    // length 10000, where 8.0 would go through VARCHAR. Id 127 still has none, so its 8001 follows
    // id 1 to VARCHAR(MAX).
    ExpectMapCases({
        {kMs90, 1, 255, 0, "VARCHAR"},
        {kMs90, 0, 8000, 0, "CHAR"},
        {kMs90, 0, 8001, 0, "TEXT"},
        {kMs90, 0, 2147483648ULL, 0, "TEXT"},
        {kMs90, 1, 8000, 0, "VARCHAR"},
        {kMs90, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 2, 8000, 0, "VARCHAR"},
        {kMs90, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 8, 4000, 0, "NCHAR"},
        {kMs90, 8, 4001, 0, "NTEXT"},
        {kMs90, 9, 4000, 0, "NVARCHAR"},
        {kMs90, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs90, 124, 4000, 0, "NCHAR"},
        {kMs90, 124, 16383, 0, "NVARCHAR(MAX)"},
        {kMs90, 16, 8000, 0, "BINARY"},
        {kMs90, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs90, 125, 8000, 0, "BINARY"},
        {kMs90, 125, 40000, 0, "VARBINARY(MAX)"},
        {kMs90, 17, 8000, 0, "VARBINARY"},
        {kMs90, 17, 8001, 0, "VARBINARY(MAX)"},
        {kMs90, 126, 8000, 0, "VARBINARY"},
        {kMs90, 126, 40000, 0, "VARBINARY(MAX)"},
        {kMs90, 14, 2, 0, "SMALLINT"},
        {kMs90, 14, 3, 0, "INT"},
        {kMs90, 14, 20, 0, "INT"},
        {kMs90, 14, 2, 1, "INT"},
        {kMs90, 0, 0, 0, "CHAR"},
        {kMs90, 14, 0, 0, "SMALLINT"},
        {kMs90, 59, 0, 0, "DECIMAL"},
        {kMs90, 0, 10, 1, "TEXT"},
        {kMs90, 1, 10, 1, "VARCHAR(MAX)"},
        {kMs90, 59, 19, 4, "MONEY"},
        {kMs90, 59, 10, 3, "DECIMAL"},
        {kMs90, 59, 20, 4, "DECIMAL"},
        {kMs90, 59, 10, 1, "DECIMAL"},
        {kMs90, 59, 10, 6, "DECIMAL"},
        {kMs90, 25, 50, 0, "DECIMAL"},
        {kMs90, 53, 23, 6, "DATETIME"},
        {kMs90, 58, 10, 2, "SMALLMONEY"},
        {kMs90, 108, 10000, 0, "GEOGRAPHY"},
        {kMs90, 77, 10, 0, "DATE"},
        {kMs90, 7, 8000, 0, "VARCHAR"},
        {kMs90, 127, 8001, 0, "VARCHAR(MAX)"},
        {kMs90, 130, 10, 0, "VARCHAR"},
    });
}

// Version 10.0 adds separate date and time types: id 53 becomes DATETIME2, id 48 DATE and id 49
// TIME.
TEST(SqlServerDataTypeMaps, TypeTextsOfVersion100)
{
    // The vector isn't const because the loop below appends to it. Id 74 is BIGINT up to 18 digits
    // without a scale; 19 digits, or a scale such as 3 with only 2 digits, moves it to NUMERIC. Id
    // 31 has no rows before 11.0 and so reads as VARCHAR.
    std::vector<MapCase> cases = {
        {kMs100, 0, 8000, 0, "CHAR"},
        {kMs100, 0, 8001, 0, "TEXT"},
        {kMs100, 0, 2147483648ULL, 0, "TEXT"},
        {kMs100, 1, 8000, 0, "VARCHAR"},
        {kMs100, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs100, 2, 8000, 0, "VARCHAR"},
        {kMs100, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs100, 8, 4000, 0, "NCHAR"},
        {kMs100, 8, 4001, 0, "NTEXT"},
        {kMs100, 9, 4000, 0, "NVARCHAR"},
        {kMs100, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs100, 8, 1073741824, 0, "NTEXT"},
        {kMs100, 9, 1073741824, 0, "NVARCHAR(MAX)"},
        {kMs100, 125, 8000, 0, "BINARY"},
        {kMs100, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs100, 126, 8000, 0, "VARBINARY"},
        {kMs100, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs100, 124, 4000, 0, "NCHAR"},
        {kMs100, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs100, 0, 0, 0, "CHAR"},
        {kMs100, 25, 39, 0, "DECIMAL"},
        {kMs100, 25, 10, -1, "DECIMAL"},
        {kMs100, 53, 21, 0, "DATETIME2"},
        {kMs100, 58, 10, 0, "SMALLMONEY"},
        {kMs100, 48, 10, 0, "DATE"},
        {kMs100, 49, 8, 0, "TIME"},
        {kMs100, 14, 2, 0, "SMALLINT"},
        {kMs100, 14, 3, 0, "INT"},
        {kMs100, 14, 9, 0, "INT"},
        {kMs100, 14, 10, 0, "INT"},
        {kMs100, 14, 5, 1, "INT"},
        {kMs100, 74, 18, 0, "BIGINT"},
        {kMs100, 74, 2, 3, "NUMERIC"},
        {kMs100, 74, 19, 0, "NUMERIC"},
        {kMs100, 74, 5, 7, "NUMERIC"},
        {kMs100, 59, 19, 4, "MONEY"},
        {kMs100, 59, 20, 4, "DECIMAL"},
        {kMs100, 59, 32, 2, "DECIMAL"},
        {kMs100, 59, 10, 3, "DECIMAL"},
        {kMs100, 59, 32, 5, "DECIMAL"},
        {kMs100, 0, 10, 1, "TEXT"},
        {kMs100, 7, 100, 0, "VARCHAR"},
        {kMs100, 127, 9000, 0, "VARCHAR(MAX)"},
        {kMs100, 31, 10, 0, "VARCHAR"},
    };
    // The single-field intervals go by digit count.
    for (int64_t id : {61, 63, 64, 69, 72}) {
        // Two digits is the most that fits TINYINT in full, as 99 is within its limit of 255 but
        // 999 is not. In the same way SMALLINT (32767) covers four digits and INT (2147483647)
        // covers nine.
        cases.push_back({kMs100, id, 2, 0, "TINYINT"});
        cases.push_back({kMs100, id, 3, 0, "SMALLINT"});
        cases.push_back({kMs100, id, 4, 0, "SMALLINT"});
        cases.push_back({kMs100, id, 5, 0, "INT"});
        cases.push_back({kMs100, id, 9, 0, "INT"});
        // Ten digits can exceed 2147483647, so the answer has to move on from INT.
        cases.push_back({kMs100, id, 10, 0, "BIGINT"});
        cases.push_back({kMs100, id, 18, 0, "BIGINT"});
        // No bound covers 100 digits; BIGINT answers because its row is the last one of the id.
        cases.push_back({kMs100, id, 100, 0, "BIGINT"});
    }
    ExpectMapCases(cases);
}

// Ids 0 and 2 both end in VARCHAR(MAX) here, but id 8 still ends in NTEXT, so the character types
// can't be treated as one group.
TEST(SqlServerDataTypeMaps, TypeTextsOfVersion110)
{
    // Id 31 turns from BINARY to CHAR above 8000, and id 32 stays VARCHAR at any length tried. Ids
    // 115 and 141 have rows only in this version and return whole type phrases, which must match
    // character for character. Id 139 has no rows in any of the four maps and reads as VARCHAR.
    // For id 1, lengths 4000 and 4001 give the same text, and the change comes only above 8000.
    std::vector<MapCase> cases = {
        {kMs110, 0, 1, 0, "CHAR"},
        {kMs110, 0, 2, 0, "CHAR"},
        {kMs110, 0, 3, 0, "CHAR"},
        {kMs110, 0, 8000, 0, "CHAR"},
        {kMs110, 0, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 0, 2147483648ULL, 0, "VARCHAR(MAX)"},
        {kMs110, 1, 4000, 0, "VARCHAR"},
        {kMs110, 1, 4001, 0, "VARCHAR"},
        {kMs110, 1, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 2, 8000, 0, "VARCHAR"},
        {kMs110, 2, 8001, 0, "VARCHAR(MAX)"},
        {kMs110, 8, 4000, 0, "NCHAR"},
        {kMs110, 8, 4001, 0, "NTEXT"},
        {kMs110, 8, 1073741824, 0, "NTEXT"},
        {kMs110, 9, 4001, 0, "NVARCHAR(MAX)"},
        {kMs110, 5, 1073741824, 0, "NVARCHAR(MAX)"},
        {kMs110, 16, 8000, 0, "BINARY"},
        {kMs110, 16, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 125, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 125, 32767, 0, "VARBINARY(MAX)"},
        {kMs110, 126, 8001, 0, "VARBINARY(MAX)"},
        {kMs110, 124, 4001, 0, "NVARCHAR(MAX)"},
        {kMs110, 124, 16383, 0, "NVARCHAR(MAX)"},
        {kMs110, 31, 8000, 0, "BINARY"},
        {kMs110, 31, 8001, 0, "CHAR"},
        {kMs110, 31, 70000, 0, "CHAR"},
        {kMs110, 32, 1, 0, "VARCHAR"},
        {kMs110, 32, 70000, 0, "VARCHAR"},
        {kMs110, 25, 39, 0, "DECIMAL"},
        {kMs110, 25, 10, 39, "DECIMAL"},
        {kMs110, 26, 39, 0, "NUMERIC"},
        {kMs110, 58, 10, 0, "SMALLMONEY"},
        {kMs110, 108, 4001, 0, "GEOGRAPHY"},
        {kMs110, 141, 5, 0, "RECORD ID SMALLINT END RECORD"},
        {kMs110, 115, 10485761, 0, "ARRAY[] OF SMALLINT"},
        {kMs110, 59, 19, 4, "MONEY"},
        {kMs110, 59, 19, 2, "DECIMAL"},
        {kMs110, 59, 32, 5, "DECIMAL"},
        {kMs110, 59, 10, 3, "DECIMAL"},
        {kMs110, 59, 20, 4, "DECIMAL"},
        {kMs110, 60, 32, 32, "DECIMAL"},
        {kMs110, 14, 2, 0, "SMALLINT"},
        {kMs110, 14, 3, 0, "INT"},
        {kMs110, 14, 10, 0, "INT"},
        {kMs110, 14, 5, 1, "INT"},
        {kMs110, 33, 3, 0, "SMALLINT"},
        {kMs110, 38, 3, 0, "TINYINT"},
        {kMs110, 74, 18, 0, "BIGINT"},
        {kMs110, 74, 2, 3, "NUMERIC"},
        {kMs110, 74, 19, 0, "NUMERIC"},
        {kMs110, 74, 2, 7, "NUMERIC"},
        {kMs110, 79, 16, 0, "DATETIME2"},
        {kMs110, 77, 10, 0, "DATE"},
        {kMs110, 84, 8, 0, "TIME"},
        {kMs110, 106, 99999, 0, "GEOGRAPHY"},
        {kMs110, 7, 10, 0, "VARCHAR"},
        {kMs110, 139, 1, 0, "VARCHAR"},
        {kMs110, 127, 9000, 0, "VARCHAR(MAX)"},
    };
    // Only the highest digit count of each type and the first one of BIGINT are repeated here; the
    // bounds are the same as in 10.0.
    for (int64_t id : {61, 63, 64, 69, 72}) {
        cases.push_back({kMs110, id, 2, 0, "TINYINT"});
        cases.push_back({kMs110, id, 4, 0, "SMALLINT"});
        cases.push_back({kMs110, id, 9, 0, "INT"});
        cases.push_back({kMs110, id, 10, 0, "BIGINT"});
    }
    ExpectMapCases(cases);
}

// SQL Server 7.0 gets 8.0, 10.50 gets 10.0, 12.0 and later, an unknown
// version and every other subtype get 11.0.
TEST(SqlServerDataTypeMaps, VersionChoiceOnTheRealSheaves)
{
    // The row counts 92, 95, 114 and 121 identify the sheaf. A negative version, -5 as well as -1,
    // counts as unknown and gets 11.0, whereas 0 counts as old and gets 8.0. With another subtype
    // the version no longer matters: subtype 1 with version 8 still gets 11.0.
    ExpectChoices({
        {Key(kMssql, -1, 7, 0), kMs80, 92},
        {Key(kMssql, -1, 0, 0), kMs80, 92},
        {Key(kMssql, -1, 8, 0), kMs80, 92},
        {Key(kMssql, -1, 8, 5), kMs80, 92},
        {Key(kMssql, -1, 9, 0), kMs90, 95},
        {Key(kMssql, -1, 9, 5), kMs90, 95},
        {Key(kMssql, -1, 10, 0), kMs100, 114},
        {Key(kMssql, -1, 10, 50), kMs100, 114},
        {Key(kMssql, -1, 11, 0), kMs110, 121},
        {Key(kMssql, -1, 11, 7), kMs110, 121},
        {Key(kMssql, -1, 12, 0), kMs110, 121},
        {Key(kMssql, -1, 16, 0), kMs110, 121},
        {Key(kMssql, -1, -1, -1), kMs110, 121},
        {Key(kMssql, -1, -5, 0), kMs110, 121},
        {Key(kMssql, 1, 8, 0), kMs110, 121},
        {Key(kMssql, 0, 9, 0), kMs110, 121},
    });
    // The same request reads differently by version.
    ExpectMapCases({
        {Key(kMssql, -1, 7, 0), 1, 8001, 0, "TEXT"},
        {Key(kMssql, -1, 9, 0), 1, 8001, 0, "VARCHAR(MAX)"},
        {Key(kMssql, -1, 10, 50), 48, 10, 0, "DATE"},
        {Key(kMssql, -1, 12, 0), 0, 8001, 0, "VARCHAR(MAX)"},
    });
}

} // namespace
