// The six generic-to-DBMS maps of Sybase: the choice among them by subtype
// and version, what all six have in common, and the type texts of each.

#include "data_type_map_test_support.h"

#include <cctype>
#include <limits>

namespace {

using namespace datatypemaptest;

// Pins down the type tables that Sybase lookups read, first as tables and then as answers. Each
// key below leads to one sheaf. The shape test fixes where the rows of an id lie, the next one
// what the sheaves share, the third which subtype and version reach which sheaf, and the rest the
// type text on both sides of a length bound. These expectations depend on one another: an id
// listed without rows in the shape test must get VARCHAR or TEXT by length later on. The tests
// share only constant keys.
constexpr int64_t kSybase = 4;
// 18446744073709551615, far above the 2147483647 of a VARCHAR's TEXT row, so a lookup with it
// cannot succeed by length and has to end at the last row of the id.
constexpr uint64_t kAllOnes = std::numeric_limits<uint64_t>::max();

const DB_VERSION_INFO kAsa90 = Key(kSybase, 2, 9, 0);
const DB_VERSION_INFO kAsa120 = Key(kSybase, 2, 12, 0);
const DB_VERSION_INFO kIq = Key(kSybase, 3, 9, 0);
const DB_VERSION_INFO kAse = Key(kSybase, 1, 12, 5);
// Subtype -1 is the case without a subtype; here the version alone separates the two sheaves.
const DB_VERSION_INFO kSyb90 = Key(kSybase, -1, 9, 0);
const DB_VERSION_INFO kSyb125 = Key(kSybase, -1, 12, 5);

const DB_VERSION_INFO kAllSix[] = {kAsa90, kAsa120, kIq, kAse, kSyb90, kSyb125};

TEST(SybaseDataTypeMaps, ShapeOfEachSheaf)
{
    // A triple holds an id, its first row and its last row, counted from 0: {1, 2, 3} puts the
    // VARCHAR row at 2 and the TEXT row at 3. The list after the triples holds ids that have no
    // row of their own, such as 7, which therefore gets VARCHAR at length 100 and TEXT at 40000.
    ExpectShape({"ASA 9.0",
                 kAsa90,
                 53,
                 47,
                 0,
                 {{0, 0, 1}, {1, 2, 3}, {136, 5, 5}, {57, 33, 33}, {53, 34, 34}},
                 {5, 7, 11, 23, 36, 47, 54, 60, 68, 110},
                 true});
    // Id 14 is in the list without rows here, although the ASE and IQ sheaves have rows for it.
    // That is why the lookups below expect VARCHAR for it in this sheaf and a number type in those
    // two.
    ExpectShape({"ASA 12.0",
                 kAsa120,
                 52,
                 47,
                 0,
                 {{0, 0, 1}, {1, 2, 3}},
                 {2, 5, 7, 11, 12, 13, 14, 23, 28, 36, 47, 50, 51, 54, 60, 68, 110, 75, 80, 90, 101},
                 true});
    // Ids 35, 14 and 37 have two rows each, at 21 to 26. The IQ lookups ask for lengths on both
    // sides of the first row's bound: 9 and 10 for ids 35 and 14, 18 and 19 for id 37.
    ExpectShape({"IQ 9.0",
                 kIq,
                 63,
                 54,
                 0,
                 {{0, 0, 1},
                  {1, 2, 3},
                  {8, 6, 7},
                  {9, 8, 9},
                  {16, 11, 12},
                  {17, 13, 14},
                  {35, 21, 22},
                  {14, 23, 24},
                  {37, 25, 26}},
                 {7, 11, 12, 13, 23, 28, 29, 36, 47, 51, 60, 83, 110},
                 true});
    // Id 14 covers rows 25 to 27, so it has a middle row that neither the first nor the last index
    // names. A row inserted further up shifts each triple below it, and the row numbers collected
    // in the ASE test too.
    ExpectShape({"ASE 12.5",
                 kAse,
                 71,
                 61,
                 0,
                 {{0, 0, 1}, {34, 23, 24}, {14, 25, 27}, {127, 69, 69}},
                 {7, 13, 28, 36, 47, 50, 60, 102, 110, 137},
                 true});
    // Both sheaves without a subtype have the same counts and the same first triple. What differs
    // is the last list: 47, 60 and 68 lack rows only in 9.0, and 5 only in 12.5.
    ExpectShape(
        {"Sybase 9.0", kSyb90, 66, 57, 0, {{0, 0, 1}}, {7, 11, 12, 13, 28, 36, 47, 50, 51, 60, 68, 110, 127}, true});
    ExpectShape({"Sybase 12.5", kSyb125, 66, 57, 0, {{0, 0, 1}}, {5, 7, 11, 12, 13, 28, 36, 50, 51, 110, 127}, true});
}

// Every Sybase map has a VARCHAR first row of at least 4000 and a TEXT last
// row of 2147483647; texts are present, upper case and trimmed; no field is
// negative and the leading precision is 0.
TEST(SybaseDataTypeMaps, WhatAllSixHaveInCommon)
{
    for (const DB_VERSION_INFO& key : kAllSix) {
        SCOPED_TRACE("Sybase subtype " + std::to_string(key.subType) + " version " + std::to_string(key.major));
        const auto& rows = GetYVDBToDBMSDataTypeList(key);
        const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
        const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
        // Has to stop the test on failure, because the at(1) calls that follow need the id to be
        // there.
        ASSERT_EQ(first.count(1), 1u);
        EXPECT_STREQ(rows[first.at(1)].typeName, "VARCHAR");
        // Only a lower limit, as the bound differs by sheaf: 4000 in Sybase 12.5, where 4001
        // already gives TEXT, but 32767 in Sybase 9.0.
        EXPECT_GE(rows[first.at(1)].maxSize, 4000u);
        EXPECT_STREQ(rows[last.at(1)].typeName, "TEXT");
        EXPECT_EQ(rows[last.at(1)].maxSize, 2147483647u);
        for (const SYVDBToDBMSDataType& row : rows) {
            // Fatal, since building a std::string from a null pointer is undefined.
            ASSERT_NE(row.typeName, nullptr);
            const std::string name = row.typeName;
            // Fatal as well: front() and back() need at least one character.
            ASSERT_FALSE(name.empty());
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
            // The cast keeps a char with a negative value out of islower, which accepts only
            // unsigned char values and EOF.
            for (char c : name)
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << name;
            EXPECT_GE(row.dataType, 0);
            EXPECT_EQ(row.leadingPrecision, 0);
            EXPECT_GE(row.minScale, 0);
            EXPECT_GE(row.maxScale, 0);
        }
        // Bounds strictly ascend within each generic type.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Compares neighbours only, so the bound starts afresh wherever the id changes. With
            // equal bounds, the length could no longer decide between two rows of an id.
            if (rows[i].dataType == rows[i - 1].dataType) {
                EXPECT_GT(rows[i].maxSize, rows[i - 1].maxSize) << "row " << i;
            }
        }
    }
}

TEST(SybaseDataTypeMaps, ChoiceBySubtypeAndVersion)
{
    // Each entry gives a key, the key whose sheaf it must share, and that sheaf's row count. For
    // subtypes 2 and -1 the cut lies between 9.x and 10.0, and a negative version counts as the
    // newest, not as one below 10. Subtypes 1 and 3 have one sheaf whatever the version. An
    // unlisted subtype such as 0 or 4 gets the 12.5 sheaf even at version 9 or 5, unlike -1.
    ExpectChoices({
        {Key(kSybase, 2, 9, 7), kAsa90, 53},    {Key(kSybase, 2, 0, 0), kAsa90, 53},
        {Key(kSybase, 2, 10, 0), kAsa120, 52},  {Key(kSybase, 2, 12, 0), kAsa120, 52},
        {Key(kSybase, 2, -1, -1), kAsa120, 52}, {Key(kSybase, 2, -5, 0), kAsa120, 52},
        {Key(kSybase, 1, 9, 0), kAse, 71},      {Key(kSybase, 1, 15, 0), kAse, 71},
        {Key(kSybase, 1, -1, -1), kAse, 71},    {Key(kSybase, 3, 16, 0), kIq, 63},
        {Key(kSybase, 3, -1, -1), kIq, 63},     {Key(kSybase, -1, 5, 0), kSyb90, 66},
        {Key(kSybase, -1, 9, 5), kSyb90, 66},   {Key(kSybase, -1, 10, 0), kSyb125, 66},
        {Key(kSybase, -1, 12, 0), kSyb125, 66}, {Key(kSybase, -1, -1, -1), kSyb125, 66},
        {Key(kSybase, 0, 9, 0), kSyb125, 66},   {Key(kSybase, 4, 5, 0), kSyb125, 66},
        {Key(kSybase, -2, 12, 5), kSyb125, 66},
    });
    // Both have 66 rows, so the row counts above could not show that the two keys had fallen
    // together.
    EXPECT_NE(GetIndex(kSyb90), GetIndex(kSyb125));
    // Fields beyond the first four take no part in the choice.
    const DB_VERSION_INFO noisy{4, 2, 9, 0, 7, 7, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(GetIndex(noisy), GetIndex(kAsa90));
    // A length of all ones passes no tier but the last.
    for (const DB_VERSION_INFO& key : kAllSix)
        EXPECT_EQ(MapType(key, 0, kAllOnes, 0), "TEXT");
}

TEST(SybaseDataTypeMaps, AdaptiveServerEnterprise)
{
    // Id 14 shows both conditions at work: length 2 with scale 0 gives NUMERIC, but scale 1 rules
    // that row out and INT answers. Id 13 has no rows, so its change from VARCHAR to TEXT after
    // 16290 is the bound of this sheaf's VARCHAR row.
    ExpectMapCases({
        {kAse, 0, 16290, 0, "CHAR"},
        {kAse, 0, 16291, 0, "TEXT"},
        {kAse, 0, 3000000000ULL, 0, "TEXT"},
        {kAse, 9, 16290, 0, "NVARCHAR"},
        {kAse, 9, 16291, 0, "NTEXT"},
        {kAse, 9, 1073741824, 0, "NTEXT"},
        {kAse, 17, 1960, 0, "VARBINARY"},
        {kAse, 17, 1961, 0, "IMAGE"},
        {kAse, 14, 2, 0, "NUMERIC"},
        {kAse, 14, 3, 0, "INT"},
        {kAse, 14, 12, 0, "INT"},
        {kAse, 14, 2, 1, "INT"},
        {kAse, 35, 5, 0, "SMALLINT"},
        {kAse, 35, 6, 0, "INT"},
        {kAse, 34, 1, 0, "SMALLINT"},
        {kAse, 34, 50, 0, "SMALLINT"},
        {kAse, 59, 19, 2, "MONEY"},
        {kAse, 51, 10, 3, "BIGDATETIME"},
        {kAse, 33, 3, 0, "TINYINT"},
        {kAse, 127, 4294967296ULL, 0, "TEXT"},
        {kAse, 13, 16290, 0, "VARCHAR"},
        {kAse, 13, 16291, 0, "TEXT"},
        {kAse, 25, 60, 0, "DECIMAL"},
        {Key(kSybase, 1, -1, -1), 0, 16291, 0, "TEXT"},
    });
    // Row numbers are 1-based here.
    ExpectCollected({
        {kAse, 34, 3, 0, false, {24, 25}},
        {kAse, 34, 4, 0, false, {25}},
        {kAse, 0, 20000, 0, true, {1}},
        {kAse, 0, 100, 0, true, {}},
    });
}

TEST(SybaseDataTypeMaps, WithoutSubtype125)
{
    // Id 10 gives NTEXT even at length 5, while ids 8 and 9 first have a row up to 4000. The last
    // two keys prove the choice of sheaf through an answer: at 1961, subtype 0 with version 9.0
    // gets TEXT, where the 9.0 sheaf would still say CHAR.
    ExpectMapCases({
        {kSyb125, 0, 1960, 0, "CHAR"},
        {kSyb125, 0, 1961, 0, "TEXT"},
        {kSyb125, 1, 4000, 0, "VARCHAR"},
        {kSyb125, 1, 4001, 0, "TEXT"},
        {kSyb125, 8, 4000, 0, "NCHAR"},
        {kSyb125, 8, 4001, 0, "NTEXT"},
        {kSyb125, 9, 4000, 0, "NVARCHAR"},
        {kSyb125, 9, 4001, 0, "NTEXT"},
        {kSyb125, 10, 5, 0, "NTEXT"},
        {kSyb125, 10, 2000000000, 0, "NTEXT"},
        {kSyb125, 16, 1960, 0, "BINARY"},
        {kSyb125, 16, 1961, 0, "IMAGE"},
        {kSyb125, 17, 1960, 0, "VARBINARY"},
        {kSyb125, 17, 1961, 0, "IMAGE"},
        {kSyb125, 35, 5, 0, "SMALLINT"},
        {kSyb125, 35, 6, 0, "INT"},
        {kSyb125, 34, 3, 0, "SMALLINT"},
        {kSyb125, 34, 4, 0, "SMALLINT"},
        {kSyb125, 14, 12, 0, "INT"},
        {kSyb125, 0, 10, 2, "TEXT"},
        {kSyb125, 25, 38, 38, "DECIMAL"},
        {kSyb125, 25, 40, 0, "DECIMAL"},
        {kSyb125, 58, 10, 2, "SMALLMONEY"},
        {kSyb125, 59, 19, 2, "MONEY"},
        {kSyb125, 11, 100, 0, "VARCHAR"},
        {kSyb125, 11, 5000, 0, "TEXT"},
        {Key(kSybase, -1, 10, 0), 1, 4001, 0, "TEXT"},
        {Key(kSybase, 0, 9, 0), 0, 1961, 0, "TEXT"},
    });
    // Both rows of id 34 are called SMALLINT, so the text cannot tell which one was found; the row
    // numbers can.
    ExpectCollected({{kSyb125, 34, 3, 0, false, {22, 23}}});
}

TEST(SybaseDataTypeMaps, WithoutSubtype90)
{
    // Ids 8 and 9 share the names CHAR and VARCHAR with ids 0 and 1 but stop at 16382 instead of
    // 32767. Ids 7, 11 and 68 have no rows and follow the VARCHAR bound, so 40000 gives TEXT. The
    // 9.5 key at 32767 would get TEXT from the 12.5 sheaf.
    ExpectMapCases({
        {kSyb90, 0, 32767, 0, "CHAR"},
        {kSyb90, 0, 32768, 0, "TEXT"},
        {kSyb90, 1, 32767, 0, "VARCHAR"},
        {kSyb90, 1, 32768, 0, "TEXT"},
        {kSyb90, 0, 10, 2, "TEXT"},
        {kSyb90, 8, 16382, 0, "CHAR"},
        {kSyb90, 8, 16383, 0, "TEXT"},
        {kSyb90, 9, 16382, 0, "VARCHAR"},
        {kSyb90, 9, 16383, 0, "TEXT"},
        {kSyb90, 16, 32767, 0, "BINARY"},
        {kSyb90, 16, 32768, 0, "IMAGE"},
        {kSyb90, 17, 32767, 0, "VARBINARY"},
        {kSyb90, 17, 32768, 0, "IMAGE"},
        {kSyb90, 35, 5, 0, "SMALLINT"},
        {kSyb90, 35, 6, 0, "INT"},
        {kSyb90, 35, 11, 0, "INT"},
        {kSyb90, 14, 5, 0, "INT"},
        {kSyb90, 14, 9, 0, "INT"},
        {kSyb90, 14, 12, 0, "INT"},
        {kSyb90, 34, 50, 0, "SMALLINT"},
        {kSyb90, 25, 10, 2, "DECIMAL"},
        {kSyb90, 58, 10, 2, "SMALLMONEY"},
        {kSyb90, 53, 23, 0, "TIMESTAMP"},
        {kSyb90, 112, 8, 0, "TIMESTAMP"},
        {kSyb90, 7, 100, 0, "VARCHAR"},
        {kSyb90, 7, 40000, 0, "TEXT"},
        {kSyb90, 11, 100, 0, "VARCHAR"},
        {kSyb90, 11, 40000, 0, "TEXT"},
        {kSyb90, 68, 100, 0, "VARCHAR"},
        {kSyb90, 68, 40000, 0, "TEXT"},
        {Key(kSybase, -1, 9, 5), 1, 32767, 0, "VARCHAR"},
    });
}

TEST(SybaseDataTypeMaps, AdaptiveServerAnywhere120)
{
    // Id 9 at 16383 separates the two ASA sheaves: NVARCHAR from version 10.0 on and without a
    // version, TEXT at 9.0. The three closing entries repeat that same question with different
    // keys.
    ExpectMapCases({
        {kAsa120, 0, 32767, 0, "CHAR"},
        {kAsa120, 0, 32768, 0, "TEXT"},
        {kAsa120, 1, 32767, 0, "VARCHAR"},
        {kAsa120, 1, 32768, 0, "TEXT"},
        {kAsa120, 8, 16382, 0, "CHAR"},
        {kAsa120, 8, 16383, 0, "TEXT"},
        {kAsa120, 8, 2147483648ULL, 0, "TEXT"},
        {kAsa120, 9, 1, 0, "NVARCHAR"},
        {kAsa120, 9, 16383, 0, "NVARCHAR"},
        {kAsa120, 16, 32767, 0, "BINARY"},
        {kAsa120, 16, 32768, 0, "IMAGE"},
        {kAsa120, 17, 32767, 0, "VARBINARY"},
        {kAsa120, 17, 32768, 0, "IMAGE"},
        {kAsa120, 20, 5, 0, "IMAGE"},
        {kAsa120, 0, 10, 1, "TEXT"},
        {kAsa120, 25, 38, 10, "DECIMAL"},
        {kAsa120, 59, 19, 2, "MONEY"},
        {kAsa120, 38, 3, 0, "TINYINT"},
        {kAsa120, 57, 10, 0, "DATETIME"},
        {kAsa120, 52, 16, 0, "SMALLDATETIME"},
        {kAsa120, 67, 20, 0, "CHAR"},
        {kAsa120, 7, 100, 0, "VARCHAR"},
        {kAsa120, 23, 40000, 0, "TEXT"},
        {kAsa120, 28, 100, 0, "VARCHAR"},
        {kAsa120, 14, 10, 0, "VARCHAR"},
        {kAsa120, 14, 40000, 0, "TEXT"},
        {Key(kSybase, 2, 10, 0), 9, 16383, 0, "NVARCHAR"},
        {Key(kSybase, 2, -1, -1), 9, 16383, 0, "NVARCHAR"},
        {Key(kSybase, 2, 9, 0), 9, 16383, 0, "TEXT"},
    });
}

TEST(SybaseDataTypeMaps, AdaptiveServerAnywhere90)
{
    // Id 136 has a single row, which is both its first and its last, so even 5000000000, a length
    // beyond 32 bits, gets TEXT.
    ExpectMapCases({
        {kAsa90, 0, 32767, 0, "CHAR"},       {kAsa90, 0, 32768, 0, "TEXT"},
        {kAsa90, 1, 32767, 0, "VARCHAR"},    {kAsa90, 1, 32768, 0, "TEXT"},
        {kAsa90, 16, 32767, 0, "BINARY"},    {kAsa90, 16, 32768, 0, "IMAGE"},
        {kAsa90, 17, 32768, 0, "IMAGE"},     {kAsa90, 8, 16382, 0, "CHAR"},
        {kAsa90, 8, 16383, 0, "TEXT"},       {kAsa90, 8, 2147483647, 0, "TEXT"},
        {kAsa90, 9, 16382, 0, "VARCHAR"},    {kAsa90, 9, 16383, 0, "TEXT"},
        {kAsa90, 0, 10, 1, "TEXT"},          {kAsa90, 58, 10, 2, "SMALLMONEY"},
        {kAsa90, 25, 200, 150, "DECIMAL"},   {kAsa90, 103, 100, 0, "CHAR"},
        {kAsa90, 4, 5, 0, "TEXT"},           {kAsa90, 136, 5000000000ULL, 0, "TEXT"},
        {kAsa90, 10, 5, 0, "TEXT"},          {kAsa90, 7, 100, 0, "VARCHAR"},
        {kAsa90, 7, 40000, 0, "TEXT"},       {kAsa90, 105, 8001, 0, "IMAGE"},
        {kAsa90, 112, 16, 0, "BINARY"},      {kAsa90, 1, 255, 0, "VARCHAR"},
        {kAsa90, 38, 3, 0, "TINYINT"},       {kAsa90, 39, 5, 0, "UNSIGNED SMALLINT"},
        {kAsa90, 40, 10, 0, "UNSIGNED INT"}, {kAsa90, 41, 20, 0, "UNSIGNED BIGINT"},
    });
}

TEST(SybaseDataTypeMaps, Iq90)
{
    // Id 23 has no rows, so 5000 still gives VARCHAR under the 32767 bound and 40000 gives TEXT.
    // The last entry asks with version 16.0, because subtype 3 must reach this sheaf at later
    // versions too.
    ExpectMapCases({
        {kIq, 0, 32767, 0, "CHAR"},
        {kIq, 0, 32768, 0, "TEXT"},
        {kIq, 1, 32767, 0, "VARCHAR"},
        {kIq, 1, 32768, 0, "TEXT"},
        {kIq, 8, 16382, 0, "CHAR"},
        {kIq, 8, 16383, 0, "TEXT"},
        {kIq, 9, 16382, 0, "VARCHAR"},
        {kIq, 9, 16383, 0, "TEXT"},
        {kIq, 16, 32767, 0, "BINARY"},
        {kIq, 16, 32768, 0, "IMAGE"},
        {kIq, 17, 32767, 0, "VARBINARY"},
        {kIq, 17, 32768, 0, "IMAGE"},
        {kIq, 35, 9, 0, "INT"},
        {kIq, 35, 10, 0, "INTEGER"},
        {kIq, 14, 9, 0, "INT"},
        {kIq, 14, 10, 0, "BIGINT"},
        {kIq, 14, 20, 0, "BIGINT"},
        {kIq, 37, 18, 0, "BIGINT"},
        {kIq, 37, 19, 0, "DECIMAL"},
        {kIq, 0, 2147483648ULL, 0, "TEXT"},
        {kIq, 25, 200, 0, "DECIMAL"},
        {kIq, 58, 10, 2, "SMALLMONEY"},
        {kIq, 105, 9000, 0, "IMAGE"},
        {kIq, 0, 10, 1, "TEXT"},
        {kIq, 23, 5000, 0, "VARCHAR"},
        {kIq, 23, 40000, 0, "TEXT"},
        {kIq, 1, 255, 0, "VARCHAR"},
        {kIq, 103, 36, 0, "CHAR"},
        {kIq, 112, 8, 0, "BINARY"},
        {kIq, 57, 10, 0, "DATETIME"},
        {Key(kSybase, 3, 16, 0), 37, 19, 0, "DECIMAL"},
    });
}

} // namespace
