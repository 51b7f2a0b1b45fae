// The data-type maps of the programming languages, read through the
// registry's sheaf getters.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Catalogue numbers of the kinds, from which MapKey builds the lookup key. The tests below rely on
// the number alone to find the map.
constexpr int64_t kVb = 17;
constexpr int64_t kVbNet = 18;
constexpr int64_t kCSharp = 19;
constexpr int64_t kCppRc = 27;
constexpr int64_t kPowerShell = 28;
constexpr int64_t kJava = 66;
constexpr int64_t kJavaScript = 67;
constexpr int64_t kCpp = 68;
constexpr int64_t kC = 69;
constexpr int64_t kJpl = 101;
constexpr int64_t kVbForCrystal = 103;
constexpr int64_t kObjectiveC = 109;
constexpr int64_t kIphone = 110;
constexpr int64_t kAndroid = 111;
constexpr int64_t kWindowsPhoneXna = 112;
constexpr int64_t kWindowsPhoneSilverlight = 113;

// These five kinds are expected to have equal rows, so the tests loop over them with one set of
// expectations. A kind whose rows come to differ has to leave the list.
const int64_t kCFamily[] = {kCpp, kCppRc, kC, kObjectiveC, kIphone};
// JavaScript is kept out although many of its answers are the same: it has 19 rows against 17
// here.
const int64_t kPowerShellAndWindowsPhone[] = {kPowerShell, kWindowsPhoneXna, kWindowsPhoneSilverlight};

TEST(ProgrammingLanguageDataTypeMaps, EachMapHoldsItsRowsIdsAndNames)
{
    // A shape gives the kind, then its rows, distinct ids and distinct type names. Java has 39
    // rows for 35 ids because 8, 9, 10 and 37 have two rows each; Android and JPL have two for 8,
    // 9 and 10 only, so 36 rows for 33 ids. The fifth name of kVbNet fits its two spellings,
    // INTEGER for id 33 and Integer for id 35.
    std::vector<MapShape> shapes = {
        {kVb, 10, 10, 4},     {kVbForCrystal, 9, 9, 4}, {kVbNet, 9, 9, 5},      {kJavaScript, 19, 19, 7},
        {kCSharp, 20, 20, 7}, {kJava, 39, 35, 13},      {kAndroid, 36, 33, 13}, {kJpl, 36, 33, 13},
    };
    for (int64_t kind : kCFamily)
        shapes.push_back({kind, 10, 10, 6});
    for (int64_t kind : kPowerShellAndWindowsPhone)
        shapes.push_back({kind, 17, 17, 7});
    for (const MapShape& shape : shapes)
        ExpectShape(shape);
}

TEST(ProgrammingLanguageDataTypeMaps, SharedTablesAreSeparateSheavesWithEqualRows)
{
    // The C++ map is the reference for the other four, and it is skipped because a sheaf cannot be
    // separate from itself.
    for (int64_t kind : kCFamily)
        if (kind != kCpp)
            ExpectSeparateSheavesWithEqualRows(MapKey(kCpp), MapKey(kind));
    ExpectSeparateSheavesWithEqualRows(MapKey(kPowerShell), MapKey(kWindowsPhoneXna));
    ExpectSeparateSheavesWithEqualRows(MapKey(kPowerShell), MapKey(kWindowsPhoneSilverlight));
    ExpectSeparateSheavesWithEqualRows(MapKey(kAndroid), MapKey(kJpl));
}

TEST(ProgrammingLanguageDataTypeMaps, RowPositionsOfEachId)
{
    // An entry holds an id and its first and last row, counted from 0; equal ends mean a single
    // row.
    ExpectIndexEnds(MapKey(kVb), {{0, 0, 0},
                                  {1, 1, 1},
                                  {4, 2, 2},
                                  {136, 3, 3},
                                  {33, 4, 4},
                                  {35, 5, 5},
                                  {46, 6, 6},
                                  {47, 7, 7},
                                  {43, 8, 8},
                                  {27, 9, 9}});
    // Without a row for id 47, the rows of 43 and 27 move up from 8 and 9 to 7 and 8.
    for (int64_t kind : {kVbForCrystal, kVbNet})
        ExpectIndexEnds(
            MapKey(kind),
            {{0, 0, 0}, {1, 1, 1}, {4, 2, 2}, {136, 3, 3}, {33, 4, 4}, {35, 5, 5}, {46, 6, 6}, {43, 7, 7}, {27, 8, 8}});
    for (int64_t kind : kCFamily)
        ExpectIndexEnds(MapKey(kind), {{0, 0, 0},
                                       {1, 1, 1},
                                       {4, 2, 2},
                                       {136, 3, 3},
                                       {33, 4, 4},
                                       {35, 5, 5},
                                       {37, 6, 6},
                                       {46, 7, 7},
                                       {43, 8, 8},
                                       {27, 9, 9}});
    // Only seven of the 17 ids are pinned here, enough to notice a row added or removed between
    // them.
    for (int64_t kind : kPowerShellAndWindowsPhone)
        ExpectIndexEnds(MapKey(kind),
                        {{0, 0, 0}, {1, 1, 1}, {136, 3, 3}, {25, 8, 8}, {27, 11, 11}, {57, 15, 15}, {53, 16, 16}});
    // The two rows more than PowerShell show as shifts: id 25 moves from 8 to 9, so one lies
    // before it, and id 27 moves from 11 to 13, so the other lies between the two.
    ExpectIndexEnds(MapKey(kJavaScript),
                    {{0, 0, 0}, {1, 1, 1}, {136, 3, 3}, {25, 9, 9}, {27, 13, 13}, {57, 17, 17}, {53, 18, 18}});
    ExpectIndexEnds(MapKey(kCSharp),
                    {{0, 0, 0},    {1, 1, 1},    {4, 2, 2},    {136, 3, 3},  {33, 4, 4},   {14, 5, 5},   {34, 6, 6},
                     {35, 7, 7},   {46, 8, 8},   {47, 9, 9},   {25, 10, 10}, {43, 11, 11}, {59, 12, 12}, {60, 13, 13},
                     {27, 14, 14}, {48, 15, 15}, {49, 16, 16}, {52, 17, 17}, {57, 18, 18}, {53, 19, 19}});
    // Ids with two rows keep them next to each other, and the order within a pair decides the
    // answer: for 37, row 17 is tried before row 18.
    ExpectIndexEnds(MapKey(kJava), {{0, 0, 0},     {1, 1, 1},    {4, 2, 2},    {136, 3, 3},  {8, 4, 5},    {9, 6, 7},
                                    {10, 8, 9},    {16, 10, 10}, {17, 11, 11}, {20, 12, 12}, {33, 13, 13}, {34, 14, 14},
                                    {129, 15, 15}, {35, 16, 16}, {37, 17, 18}, {38, 19, 19}, {39, 20, 20}, {40, 21, 21},
                                    {41, 22, 22},  {42, 23, 23}, {46, 24, 24}, {47, 25, 25}, {43, 26, 26}, {27, 27, 27},
                                    {103, 28, 28}, {25, 29, 29}, {26, 30, 30}, {58, 31, 31}, {59, 32, 32}, {48, 33, 33},
                                    {49, 34, 34},  {52, 35, 35}, {57, 36, 36}, {53, 37, 37}, {112, 38, 38}});
    // Against Java, three rows are gone, and each moves what follows up by one. Without 129, id 35
    // is at 15 instead of 16; with a single row for 37, id 38 is at 17 instead of 19; without 47,
    // id 43 is at 23 instead of 26.
    for (int64_t kind : {kAndroid, kJpl})
        ExpectIndexEnds(MapKey(kind),
                        {{0, 0, 0},    {1, 1, 1},    {4, 2, 2},    {136, 3, 3},  {8, 4, 5},     {9, 6, 7},
                         {10, 8, 9},   {16, 10, 10}, {17, 11, 11}, {20, 12, 12}, {33, 13, 13},  {34, 14, 14},
                         {35, 15, 15}, {37, 16, 16}, {38, 17, 17}, {39, 18, 18}, {40, 19, 19},  {41, 20, 20},
                         {42, 21, 21}, {46, 22, 22}, {43, 23, 23}, {27, 24, 24}, {103, 25, 25}, {25, 26, 26},
                         {26, 27, 27}, {58, 28, 28}, {59, 29, 29}, {48, 30, 30}, {49, 31, 31},  {52, 32, 32},
                         {57, 33, 33}, {53, 34, 34}, {112, 35, 35}});
}

TEST(ProgrammingLanguageDataTypeMaps, TypesWithoutRowsHaveNoIndexEntry)
{
    // The lookups below cannot show that a row is missing, since the default text often equals the
    // text of a real row. These checks of the index can.
    for (int64_t kind : {kVbForCrystal, kVbNet})
        ExpectNoEntries(MapKey(kind), {47, 28});
    for (int64_t kind : kCFamily)
        ExpectNoEntries(MapKey(kind), {34, 36, 47, 28, 25, 48});
    for (int64_t kind : kPowerShellAndWindowsPhone)
        ExpectNoEntries(MapKey(kind), {47, 60, 14, 26, 28, 37, 42});
    ExpectNoEntries(MapKey(kJavaScript), {14, 26, 28, 37, 42});
    ExpectNoEntries(MapKey(kCSharp), {37, 28, 23, 7, 54});
    for (int64_t kind : {kJava, kAndroid, kJpl})
        ExpectNoEntries(MapKey(kind), {14, 28, 36, 60, 54});
    for (int64_t kind : {kAndroid, kJpl})
        ExpectNoEntries(MapKey(kind), {129, 47});
}

TEST(ProgrammingLanguageDataTypeMaps, VisualBasicAnswers)
{
    // Id 28 has no row in any of the three maps, so its String is the default type of the map.
    for (int64_t kind : {kVb, kVbForCrystal, kVbNet}) {
        const LookupCase cases[] = {
            {kind, 1, 300, 0, "String"}, {kind, 46, 15, 0, "DOUBLE"}, {kind, 28, 1, 0, "String"},
            {kind, 27, 1, 0, "BOOLEAN"}, {kind, 33, 3, 0, "INTEGER"},
        };
        ExpectLookups(cases);
    }
    // The cases where the three differ. Id 47 has a row in kVb alone, so the other two fall back
    // to String, and kVbNet spells the type of id 35 in its own way.
    const LookupCase cases[] = {
        {kVb, 47, 15, 0, "DOUBLE"},  {kVbForCrystal, 47, 15, 0, "String"},  {kVbNet, 47, 15, 0, "String"},
        {kVb, 35, 10, 0, "INTEGER"}, {kVbForCrystal, 35, 10, 0, "INTEGER"}, {kVbNet, 35, 10, 0, "Integer"},
    };
    ExpectLookups(cases);
}

TEST(ProgrammingLanguageDataTypeMaps, CFamilyAnswers)
{
    for (int64_t kind : kCFamily) {
        // Ids 34, 36, 47, 28, 25 and 48 have no row and get the default, char, which is also the
        // text of the row for id 0.
        const LookupCase cases[] = {
            {kind, 0, 1000, 0, "char"}, {kind, 37, 30, 0, "LONG"}, {kind, 34, 5, 0, "char"},
            {kind, 36, 10, 0, "char"},  {kind, 47, 15, 0, "char"}, {kind, 28, 1, 0, "char"},
            {kind, 25, 10, 2, "char"},  {kind, 48, 10, 0, "char"}, {kind, 46, 15, 0, "double"},
            {kind, 27, 1, 0, "bool"},   {kind, 35, 10, 0, "int"},  {kind, 43, 15, 0, "float"},
        };
        ExpectLookups(cases);
    }
}

TEST(ProgrammingLanguageDataTypeMaps, PowerShellWindowsPhoneAndJavaScriptAnswers)
{
    for (int64_t kind : {kPowerShell, kWindowsPhoneXna, kWindowsPhoneSilverlight, kJavaScript}) {
        // Ids 14, 26, 28, 37 and 42 are without rows in all four maps, so they show the default,
        // string.
        const LookupCase cases[] = {
            {kind, 1, 300, 0, "string"}, {kind, 33, 10, 0, "int"},     {kind, 53, 26, 0, "System.DateTime"},
            {kind, 25, 15, 0, "double"}, {kind, 59, 19, 4, "decimal"}, {kind, 43, 15, 0, "float"},
            {kind, 14, 10, 0, "string"}, {kind, 26, 10, 0, "string"},  {kind, 28, 1, 0, "string"},
            {kind, 37, 19, 0, "string"}, {kind, 42, 24, 0, "string"},
        };
        ExpectLookups(cases);
    }
    for (int64_t kind : kPowerShellAndWindowsPhone) {
        const LookupCase cases[] = {{kind, 47, 15, 0, "string"}, {kind, 60, 19, 0, "string"}};
        ExpectLookups(cases);
    }
    // JavaScript has rows for these two ids, so it gives number types where the loop above got the
    // default.
    const LookupCase cases[] = {{kJavaScript, 47, 15, 0, "double"}, {kJavaScript, 60, 19, 0, "decimal"}};
    ExpectLookups(cases);
    // PowerShell and the two Windows Phone kinds each find their own sheaf.
    EXPECT_NE(GetIndex(MapKey(kPowerShell)), GetIndex(MapKey(kWindowsPhoneXna)));
    EXPECT_NE(GetIndex(MapKey(kWindowsPhoneXna)), GetIndex(MapKey(kWindowsPhoneSilverlight)));
}

TEST(ProgrammingLanguageDataTypeMaps, CSharpAnswers)
{
    const int64_t k = kCSharp;
    // Each id has a single row, so id 14 gives int even for length 38 and scale 4. The last five
    // cases have no row and get the default.
    const LookupCase cases[] = {
        {k, 0, 1000, 0, "string"}, {k, 14, 38, 4, "int"},     {k, 25, 10, 0, "double"},
        {k, 59, 19, 4, "decimal"}, {k, 60, 32, 0, "decimal"}, {k, 53, 26, 3, "System.DateTime"},
        {k, 37, 19, 0, "string"},  {k, 28, 1, 0, "string"},   {k, 23, 10, 0, "string"},
        {k, 7, 10, 0, "string"},   {k, 54, 26, 0, "string"},
    };
    ExpectLookups(cases);
    // Neither the further arguments of MapKey nor a key made by YVDBMakeVersionInfo changes the
    // map found: the kind alone decides.
    for (const DB_VERSION_INFO& key : {MapKey(k, 2, 11, 5), YVDBMakeVersionInfo(k, -1)})
        EXPECT_EQ(GetIndex(key), GetIndex(MapKey(k)));
}

TEST(ProgrammingLanguageDataTypeMaps, JavaAndroidAndJplAnswers)
{
    // For Java, id 37 gives Long up to length 19 and only with scale 0. Length 20 gives
    // BigDecimal, and so do scales 2 and -1 at length 19. A Java long reaches 9223372036854775807,
    // which has 19 digits. Ids 129 and 47 have rows in Java alone, so Android and JPL answer with
    // the default.
    const LookupCase cases[] = {
        {kJava, 37, 0, 0, "Long"},
        {kJava, 37, 19, 0, "Long"},
        {kJava, 37, 20, 0, "BigDecimal"},
        {kJava, 37, 21, 0, "BigDecimal"},
        {kJava, 37, UINT64_MAX, 0, "BigDecimal"},
        {kJava, 37, 19, 2, "BigDecimal"},
        {kJava, 37, 19, -1, "BigDecimal"},
        {kJava, 129, 10, 0, "Integer"},
        {kJava, 47, 15, 0, "BigDecimal"},
        {kAndroid, 129, 10, 0, "String"},
        {kAndroid, 47, 15, 0, "String"},
        {kJpl, 129, 10, 0, "String"},
        {kJpl, 47, 15, 0, "String"},
    };
    ExpectLookups(cases);
    // Android and JPL have one row for id 37, so neither the length nor the scale turns Long into
    // BigDecimal.
    for (int64_t kind : {kAndroid, kJpl})
        for (uint64_t length : {19ULL, 20ULL, 21ULL})
            for (int64_t scale : {0, 2})
                EXPECT_EQ(MappedTypeName(MapKey(kind), 37, length, scale), "Long");
    for (int64_t kind : {kJava, kAndroid, kJpl}) {
        // Ids 14, 28, 36, 60 and 54 have no row and show the default, String. For id 8 both rows
        // say String, so the text does not tell which one answered.
        const LookupCase common[] = {
            {kind, 0, 300, 0, "String"},      {kind, 1, 255, 0, "String"},        {kind, 8, 10, 0, "String"},
            {kind, 8, 10485761, 0, "String"}, {kind, 8, 2000000000, 0, "String"}, {kind, 103, 36, 0, "Long"},
            {kind, 58, 10, 0, "Long"},        {kind, 59, 19, 2, "Long"},          {kind, 59, 19, 4, "Long"},
            {kind, 25, 40, 35, "BigDecimal"}, {kind, 53, 26, 3, "Timestamp"},     {kind, 14, 10, 0, "String"},
            {kind, 28, 1, 0, "String"},       {kind, 36, 10, 0, "String"},        {kind, 60, 19, 0, "String"},
            {kind, 54, 26, 0, "String"},
        };
        ExpectLookups(common);
        EXPECT_EQ(GetIndex(MapKey(kind, 2, 11, 5)), GetIndex(MapKey(kind)));
    }
    // WCHAR's two rows: which one answers shows in its bound.
    const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(kJava));
    // Comparing addresses identifies the row itself, which equal texts cannot do. It needs rows to
    // refer to the registry's own list and not to a copy.
    EXPECT_EQ(AnsweringRow(MapKey(kJava), 8, 10, 0), &rows.at(4));
    EXPECT_EQ(AnsweringRow(MapKey(kJava), 8, 10485761, 0), &rows.at(5));
    EXPECT_EQ(AnsweringRow(MapKey(kJava), 37, 19, 0), &rows.at(17));
    EXPECT_EQ(AnsweringRow(MapKey(kJava), 37, 20, 0), &rows.at(18));
}

TEST(ProgrammingLanguageDataTypeMaps, DefaultTypesAndIdentityColumns)
{
    // The default type is the text given for an id without a row, as the lookups above show for id
    // 28.
    for (int64_t kind : {kVb, kVbForCrystal, kVbNet, kJava, kAndroid, kJpl})
        ExpectDefaultType(kind, "String");
    for (int64_t kind : kCFamily)
        ExpectDefaultType(kind, "char");
    for (int64_t kind : {kPowerShell, kWindowsPhoneXna, kWindowsPhoneSilverlight, kJavaScript, kCSharp})
        ExpectDefaultType(kind, "string");
    // The closing true asks for an identity column. For these three kinds it must not change the
    // text, so the result is compared with the plain lookup.
    for (int64_t kind : {kJava, kAndroid, kJpl})
        EXPECT_STREQ(YVDBToDBMSDataType(MapKey(kind), 37, 20, 0, 0, true).c_str(),
                     YVDBToDBMSDataType2(MapKey(kind), 37, 20, 0, 0).c_str());
}

TEST(ProgrammingLanguageDataTypeMaps, CollectedRows)
{
    using Rows = std::vector<uint64_t>;
    // Without the flag, the rows of the id that admit the length and scale are collected; with it,
    // the rows that do not. Length 19 fits both rows, 17 and 18, and the lookup takes the first.
    // Length 20 fits only 18, which leaves 17 for the flag.
    EXPECT_EQ(CollectedRows(MapKey(kJava), 37, 19, 0, false), Rows({17, 18}));
    EXPECT_EQ(CollectedRows(MapKey(kJava), 37, 20, 0, false), Rows({18}));
    EXPECT_EQ(CollectedRows(MapKey(kJava), 37, 20, 0, true), Rows({17}));
    EXPECT_EQ(CollectedRows(MapKey(kJava), 37, 19, 0, true), Rows());
    EXPECT_EQ(CollectedRows(MapKey(kJava), 8, 10, 0, false), Rows({4, 5}));
    EXPECT_EQ(CollectedRows(MapKey(kJava), 8, 10485761, 0, false), Rows({5}));
    EXPECT_EQ(CollectedRows(MapKey(kJava), 28, 10, 0, false), Rows());
    for (int64_t kind : {kAndroid, kJpl}) {
        // The element type is spelled out because a bare braced list mixing int and UINT64_MAX has
        // no common type to deduce.
        for (uint64_t length : std::vector<uint64_t>{0, 19, 20, UINT64_MAX}) {
            EXPECT_EQ(CollectedRows(MapKey(kind), 37, length, 0, false), Rows({16}));
            EXPECT_EQ(CollectedRows(MapKey(kind), 37, length, 0, true), Rows());
        }
    }
    // Each C# id has one row: collected alone without the flag, never with it.
    for (const auto& entry : GetYVDBToDBMSDataTypeMapFirst(MapKey(kCSharp))) {
        // The index maps an id to its first row, so entry.second is the row expected. Length 1000
        // with scale 3 must fit all of them.
        EXPECT_EQ(CollectedRows(MapKey(kCSharp), entry.first, 1000, 3, false), Rows({entry.second}));
        EXPECT_EQ(CollectedRows(MapKey(kCSharp), entry.first, 1000, 3, true), Rows());
    }
    // An id without a row collects nothing, although the lookup answers string for it: the default
    // does not come from a row.
    EXPECT_EQ(CollectedRows(MapKey(kCSharp), 37, 10, 0, false), Rows());
}

} // namespace
