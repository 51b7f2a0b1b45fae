// The generic-to-DBMS maps of vPostgres, Greenplum, Netezza and Redshift:
// their shape, the type texts at the bounds, and that every key of each kind
// reaches its one map.

#include "data_type_map_test_support.h"

#include <limits>
#include <tuple>
#include <utility>

namespace {

using namespace datatypemaptest;

// These ids go first in each key, and EveryKeyOfAKindReachesItsMap builds its keys from the same
// four, so a new kind needs an id here, a key below and an entry in that test.
constexpr int64_t kVpostgres = 39;
constexpr int64_t kGreenplum = 10;
constexpr int64_t kNetezza = 30;
constexpr int64_t kRedshift = 58;
// The largest precision a case can hold, 2^64-1. It has the same bits as a signed -1, so the
// Netezza cases that use it show that a huge precision is not taken for a small or negative one.
constexpr uint64_t kAllOnes = std::numeric_limits<uint64_t>::max();

// One key stands for each kind, with subtype -1 and zeros after it. The other subtypes and
// versions are compared with these keys further down, so the type text tests need only these four.
const DB_VERSION_INFO kVp = Key(kVpostgres, -1, 0, 0);
const DB_VERSION_INFO kGp = Key(kGreenplum, -1, 0, 0);
const DB_VERSION_INFO kNz = Key(kNetezza, -1, 0, 0);
const DB_VERSION_INFO kRs = Key(kRedshift, -1, 0, 0);

// The character ladders that vPostgres, Greenplum and Netezza share, with the
// interleaved rows of LONG VARCHAR (4) and LONG (136).
const std::vector<IdSpan> kLadderSpans = {{0, 0, 1}, {1, 2, 3},   {4, 4, 6},   {136, 5, 7},
                                          {8, 8, 9}, {9, 10, 11}, {10, 12, 13}};

// The spans come in by value, so the shared ladder is copied and stays as it is for the next
// sheaf. The extra spans go behind the ladder in the order given.
std::vector<IdSpan> With(std::vector<IdSpan> spans, const std::vector<IdSpan>& more)
{
    spans.insert(spans.end(), more.begin(), more.end());
    return spans;
}

// A wrong row is reported by its type name and the loop goes on, so one run lists them all. An
// empty list would pass here, which is why the row counts are checked separately.
void ExpectEveryRowLeadZero(DB_VERSION_INFO key)
{
    for (const SYVDBToDBMSDataType& row : GetYVDBToDBMSDataTypeList(key))
        EXPECT_EQ(row.leadingPrecision, 0) << row.typeName;
}

TEST(PostgresDerivedDataTypeMaps, ShapeOfEachSheaf)
{
    // A span gives a generic id with its first and last row. Ids 4 and 136 alternate, rows 4 and 6
    // against 5 and 7, so their spans overlap and the rows between the two bounds are not all of
    // one id. The ids in the last list still get an answer in the type text tests: here 28 gives
    // VARCHAR at 10485760 and 110 gives TEXT at 10485761.
    ExpectShape({"vPostgres", kVp, 58, 51, 0, kLadderSpans, {2, 7, 28, 47, 54, 110, 127, 128}, false});
    // Id 46 has two rows on top of the ladder, which GreenplumTypeTexts reaches with size 0
    // (NUMERIC) and size 1 (DOUBLE PRECISION).
    ExpectShape({"Greenplum", kGp, 58, 50, 0, With(kLadderSpans, {{46, 32, 33}}), {7, 28, 47, 68}, false});
    // Ids 25 and 26 have five rows each, 17 to 21 and 22 to 26: one for each of the four integer
    // types and one for the decimal name, as NetezzaTypeTexts walks through them.
    ExpectShape({"Netezza", kNz, 62, 47, 0, With(kLadderSpans, {{25, 17, 21}, {26, 22, 26}}), {14, 23, 68, 87}, false});
    // Redshift cannot take the shared ladder. Its id 0 has three rows (CHAR, VARCHAR, TEXT)
    // instead of two, which moves every later span of the ladder down by one row.
    ExpectShape({"Redshift",
                 kRs,
                 73,
                 65,
                 0,
                 {{0, 0, 2}, {1, 3, 4}, {4, 5, 7}, {136, 6, 8}, {8, 9, 10}, {9, 11, 12}, {10, 13, 14}},
                 {7, 28, 47, 68, 115, 128, 137},
                 false});
    for (const DB_VERSION_INFO& key : {kVp, kGp, kNz, kRs})
        ExpectEveryRowLeadZero(key);
}

// Each of the four kinds has one map, which answers every subtype and version.
TEST(PostgresDerivedDataTypeMaps, EveryKeyOfAKindReachesItsMap)
{
    std::vector<ChoiceCase> cases;
    // The row count travels as an int in the tuple, so it needs the cast below: a braced
    // initializer does not accept a narrowing conversion from a variable. vPostgres and Greenplum
    // both have 58 rows, so the count alone could not tell their maps apart and the expected key
    // goes with it.
    for (const auto& [kind, key, rows] : {std::tuple{kVpostgres, kVp, 58}, std::tuple{kGreenplum, kGp, 58},
                                          std::tuple{kNetezza, kNz, 62}, std::tuple{kRedshift, kRs, 73}}) {
        // Each kind is asked three ways: with nothing but the kind set, with a version 9 and 6,
        // and with a subtype of its own.
        cases.push_back({Key(kind, -1, -1, -1), key, static_cast<std::size_t>(rows)});
        cases.push_back({Key(kind, -1, 9, 6), key, static_cast<std::size_t>(rows)});
        cases.push_back({Key(kind, 3, 0, 0), key, static_cast<std::size_t>(rows)});
    }
    ExpectChoices(cases);
}

TEST(PostgresDerivedDataTypeMaps, VpostgresTypeTexts)
{
    // A case holds key, generic id, size, scale and the expected name. The sizes come in pairs
    // around the last one that a bounded type takes: 10485760 still gives CHAR or VARCHAR, and one
    // more gives TEXT. The answer is the bare name of the type, so size 40 does not show up in
    // "DECIMAL" and "INTERVAL()" keeps its parentheses empty.
    ExpectMapCases({
        {kVp, 0, 10485760, 0, "CHAR"},
        {kVp, 0, 10485761, 0, "TEXT"},
        {kVp, 1, 10485760, 0, "VARCHAR"},
        {kVp, 1, 10485761, 0, "TEXT"},
        {kVp, 4, 10485760, 0, "VARCHAR"},
        {kVp, 4, 10485761, 0, "TEXT"},
        {kVp, 136, 10485760, 0, "VARCHAR"},
        {kVp, 136, 10485761, 0, "TEXT"},
        {kVp, 8, 10485760, 0, "CHAR"},
        {kVp, 8, 10485761, 0, "TEXT"},
        {kVp, 9, 10485760, 0, "VARCHAR"},
        {kVp, 10, 10485761, 0, "TEXT"},
        {kVp, 8, 1073741824, 0, "TEXT"},
        {kVp, 25, 40, 0, "DECIMAL"},
        {kVp, 26, 40, 0, "NUMERIC"},
        {kVp, 53, 26, 3, "TIMESTAMP"},
        {kVp, 58, 10, 4, "MONEY"},
        {kVp, 59, 19, 4, "NUMERIC"},
        {kVp, 61, 9, 0, "INTERVAL()"},
        {kVp, 68, 28, 0, "INTERVAL()"},
        {kVp, 103, 36, 0, "UUID"},
        {kVp, 105, 8000, 0, "CHAR"},
        {kVp, 112, 8, 0, "BYTEA"},
        {kVp, 27, 1, 0, "BOOLEAN"},
        {kVp, 52, 16, 0, "TIMESTAMP"},
        {kVp, 57, 10, 0, "TIMESTAMP"},
        {kVp, 87, 12, 0, "TIMESTAMP"},
        {kVp, 48, 10, 0, "DATE"},
        {kVp, 49, 8, 0, "TIME"},
        {kVp, 14, 9, 0, "INTEGER"},
        {kVp, 33, 3, 0, "SMALLINT"},
        {kVp, 38, 3, 0, "SMALLINT"},
        {kVp, 37, 20, 0, "BIGINT"},
        {kVp, 42, 24, 0, "REAL"},
        {kVp, 43, 53, 0, "DOUBLE PRECISION"},
        {kVp, 46, 0, 0, "DOUBLE PRECISION"},
        {kVp, 28, 10485760, 0, "VARCHAR"},
        {kVp, 110, 10485761, 0, "TEXT"},
    });
}

TEST(PostgresDerivedDataTypeMaps, GreenplumTypeTexts)
{
    // For id 46 the size 0 is a case of its own and gives NUMERIC, while id 43 gives DOUBLE
    // PRECISION at 0 as well. The sizes 2147483648 and 5000000000 lie beyond a signed and an
    // unsigned 32-bit integer, so a size must keep its 64 bits on the way to the map.
    ExpectMapCases({
        {kGp, 0, 10485760, 0, "CHAR"},
        {kGp, 0, 10485761, 0, "TEXT"},
        {kGp, 4, 10485761, 0, "TEXT"},
        {kGp, 136, 10485760, 0, "VARCHAR"},
        {kGp, 9, 10485760, 0, "VARCHAR"},
        {kGp, 10, 2147483648ULL, 0, "TEXT"},
        {kGp, 46, 0, 0, "NUMERIC"},
        {kGp, 46, 1, 0, "DOUBLE PRECISION"},
        {kGp, 46, 53, 0, "DOUBLE PRECISION"},
        {kGp, 43, 0, 0, "DOUBLE PRECISION"},
        {kGp, 25, 31, 31, "NUMERIC"},
        {kGp, 26, 31, 0, "NUMERIC"},
        {kGp, 103, 36, 0, "CHAR"},
        {kGp, 14, 9, 0, "INTEGER"},
        {kGp, 68, 10, 0, "VARCHAR"},
        {kGp, 53, 26, 6, "TIMESTAMP"},
        {kGp, 58, 10, 4, "MONEY"},
        {kGp, 59, 19, 4, "NUMERIC"},
        {kGp, 16, 5000000000ULL, 0, "BYTEA"},
    });
}

TEST(PostgresDerivedDataTypeMaps, NetezzaTypeTexts)
{
    // The list is not const because the loop below adds the cases of ids 25 and 26. Unlike
    // vPostgres and Greenplum, id 9 keeps a national type here, NVARCHAR, until TEXT takes over.
    std::vector<MapCase> cases = {
        {kNz, 0, 10485760, 0, "CHAR"},     {kNz, 0, 10485761, 0, "TEXT"},        {kNz, 0, 2147483648ULL, 0, "TEXT"},
        {kNz, 1, 10485760, 0, "VARCHAR"},  {kNz, 4, 10485761, 0, "TEXT"},        {kNz, 136, 10485761, 0, "TEXT"},
        {kNz, 8, 10485760, 0, "CHAR"},     {kNz, 9, 10485760, 0, "NVARCHAR"},    {kNz, 10, 10485760, 0, "VARCHAR"},
        {kNz, 8, 10485761, 0, "TEXT"},     {kNz, 9, 1073741824, 0, "TEXT"},      {kNz, 27, 1, 0, "BOOLEAN"},
        {kNz, 38, 3, 0, "SMALLINT"},       {kNz, 39, 5, 0, "SMALLINT"},          {kNz, 40, 10, 0, "INTEGER"},
        {kNz, 41, 20, 0, "BIGINT"},        {kNz, 46, 53, 0, "DOUBLE PRECISION"}, {kNz, 52, 16, 0, "TIMESTAMP"},
        {kNz, 58, 10, 4, "MONEY"},         {kNz, 59, 19, 4, "NUMERIC"},          {kNz, 61, 9, 0, "INTERVAL()"},
        {kNz, 103, 36, 0, "UUID"},         {kNz, 105, 8000, 0, "CHAR"},          {kNz, 20, 100, 0, "BYTEA"},
        {kNz, 23, 10485760, 0, "VARCHAR"}, {kNz, 14, 10485761, 0, "TEXT"},       {kNz, 68, 100, 0, "VARCHAR"},
        {kNz, 87, 100, 0, "VARCHAR"},
    };
    // The exact numerics pick an integer type by precision at scale 0.
    for (const auto& [id, decimalName] : {std::pair<int64_t, const char*>{25, "DECIMAL"}, {26, "NUMERIC"}}) {
        // Each step ends at the largest number of digits that the integer type can hold in full:
        // 99 fits one signed byte, 9999 two bytes, 999999999 four, and 18 nines eight. The pairs 2
        // and 3, 4 and 5, 9 and 10, 18 and 19 test both sides of each step. Precision 0 counts to
        // the lowest step, and from 19 upwards the decimal name stays.
        const std::vector<std::pair<uint64_t, const char*>> byPrecision = {
            {0, "BYTEINT"},    {2, "BYTEINT"},    {3, "SMALLINT"},   {4, "SMALLINT"},
            {5, "INTEGER"},    {9, "INTEGER"},    {10, "BIGINT"},    {18, "BIGINT"},
            {19, decimalName}, {31, decimalName}, {40, decimalName}, {kAllOnes, decimalName}};
        for (const auto& [precision, name] : byPrecision)
            cases.push_back({kNz, id, precision, 0, name});
        // The integer types are for scale 0 alone. Precision 18 would give BIGINT, but a scale of
        // 2 keeps the decimal name; precision 5 does the same with the scales -1 and 32, where
        // scale 0 would give INTEGER.
        cases.push_back({kNz, id, 18, 2, decimalName});
        cases.push_back({kNz, id, 5, -1, decimalName});
        cases.push_back({kNz, id, 5, 32, decimalName});
    }
    ExpectMapCases(cases);
}

TEST(PostgresDerivedDataTypeMaps, RedshiftTypeTexts)
{
    // Id 0 climbs in three steps: CHAR to 4096, VARCHAR to 65535, then TEXT. Id 1 stays VARCHAR up
    // to 10485760, so size 65536 gives TEXT for one and VARCHAR for the other. Id 9 is still
    // VARCHAR at 2000000000, where the other character ids have long moved to TEXT. The array
    // names keep their empty "()" in front of the brackets.
    ExpectMapCases({
        {kRs, 0, 4096, 0, "CHAR"},
        {kRs, 0, 4097, 0, "VARCHAR"},
        {kRs, 0, 65535, 0, "VARCHAR"},
        {kRs, 0, 65536, 0, "TEXT"},
        {kRs, 0, 2147483648ULL, 0, "TEXT"},
        {kRs, 1, 65536, 0, "VARCHAR"},
        {kRs, 1, 10485760, 0, "VARCHAR"},
        {kRs, 1, 10485761, 0, "TEXT"},
        {kRs, 4, 10485760, 0, "VARCHAR"},
        {kRs, 4, 10485761, 0, "TEXT"},
        {kRs, 136, 10485760, 0, "VARCHAR"},
        {kRs, 136, 10485761, 0, "TEXT"},
        {kRs, 8, 10485760, 0, "CHAR"},
        {kRs, 8, 10485761, 0, "TEXT"},
        {kRs, 10, 10485760, 0, "VARCHAR"},
        {kRs, 10, 10485761, 0, "TEXT"},
        {kRs, 9, 1, 0, "VARCHAR"},
        {kRs, 9, 2000000000, 0, "VARCHAR"},
        {kRs, 110, 5, 0, "VARCHAR"},
        {kRs, 127, 20000000, 0, "VARCHAR"},
        {kRs, 16, 10, 0, "BYTEA"},
        {kRs, 23, 10, 0, "VARCHAR"},
        {kRs, 112, 8, 0, "BYTEA"},
        {kRs, 25, 16, 38, "DECIMAL"},
        {kRs, 25, 17, 0, "DECIMAL"},
        {kRs, 25, 5, -1, "DECIMAL"},
        {kRs, 26, 17, 39, "NUMERIC"},
        {kRs, 14, 5, 2, "NUMERIC"},
        {kRs, 36, 4, 0, "INT"},
        {kRs, 35, 10, 0, "INTEGER"},
        {kRs, 33, 3, 0, "SMALLINT"},
        {kRs, 27, 1, 0, "BOOLEAN"},
        {kRs, 49, 8, 0, "TIMESTAMP"},
        {kRs, 53, 8, 6, "TIMESTAMP"},
        {kRs, 102, 8, 0, "TIMESTAMPTZ"},
        {kRs, 56, 8, 0, "TIMESTAMPTZ"},
        {kRs, 54, 8, 0, "TIMESTAMPTZ"},
        {kRs, 61, 9, 0, "VARCHAR"},
        {kRs, 67, 28, 0, "VARCHAR"},
        {kRs, 58, 10, 4, "MONEY"},
        {kRs, 59, 19, 4, "NUMERIC"},
        {kRs, 103, 36, 0, "CHAR"},
        {kRs, 105, 8000, 0, "VARCHAR"},
        {kRs, 104, 83886080, 0, "OID"},
        {kRs, 114, 10, 0, "INTEGER[]"},
        {kRs, 116, 10, 0, "CHARACTER()[]"},
        {kRs, 117, 10, 0, "CHARACTER VARYING()[]"},
        {kRs, 118, 19, 19, "NUMERIC()[]"},
        {kRs, 119, 10, 0, "BIT()[]"},
        {kRs, 120, 10, 0, "BIT VARYING()[]"},
        {kRs, 121, 10, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"},
        {kRs, 122, 10, 0, "TIME() WITHOUT TIME ZONE[]"},
        {kRs, 7, 10485760, 0, "VARCHAR"},
        {kRs, 137, 10485761, 0, "TEXT"},
    });
}

} // namespace
