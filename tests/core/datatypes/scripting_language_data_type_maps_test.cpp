// The data-type map of the scripting languages, registered once per
// language, read through the registry's sheaf getters.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace DataTypeMapTest;

// Perl, Python, AutoLISP, FoxPro reports, Visual FoxPro, KSH, PHP.
const int64_t kScriptingKinds[] = {22, 23, 24, 25, 26, 29, 33};

// The first language in the list is the model for the others: each later one must hold equal rows
// in a sheaf of its own. That is what lets the tests below expect a single set of answers for all
// seven.
TEST(ScriptingLanguageDataTypeMaps, EveryLanguageHasItsOwnCopyOfTheTable)
{
    for (int64_t kind : kScriptingKinds) {
        ExpectShape({kind, 47, 44, 0});
        // Each triple is a generic id with its first and last row. Ids 8, 9 and 10 span two rows
        // each, so 47 rows come to 47 - 3 = 44 ids.
        ExpectIndexEnds(MapKey(kind), {{8, 4, 5}, {9, 6, 7}, {10, 8, 9}, {136, 3, 3}, {57, 30, 30}, {53, 31, 31}});
        ExpectNoEntries(MapKey(kind), {28, 36, 47, 60, 68, 103, -1});
        if (kind != kScriptingKinds[0])
            ExpectSeparateSheavesWithEqualRows(MapKey(kScriptingKinds[0]), MapKey(kind));
    }
}

TEST(ScriptingLanguageDataTypeMaps, AnswersAreTheSameForEveryLanguage)
{
    for (int64_t kind : kScriptingKinds) {
        // Length 32708 still fits NCHAR, 32709 falls to TEXT, and so does length 10 with scale 1.
        // An id with one row answers from it at any size, as CHAR does for 40000. Ids without
        // entries, such as 28 and -1, get VARCHAR.
        const LookupCase cases[] = {
            {kind, 0, 40000, 0, "CHAR"},
            {kind, 25, 40, 35, "DECIMAL"},
            {kind, 53, 26, 9, "TIMESTAMP"},
            {kind, 8, 32708, 0, "NCHAR"},
            {kind, 8, 32709, 0, "TEXT"},
            {kind, 8, 40000, 0, "TEXT"},
            {kind, 8, 10, 1, "TEXT"},
            {kind, 8, UINT64_MAX, 0, "TEXT"},
            {kind, 9, 32708, 0, "NCHAR VARYING"},
            {kind, 9, 32709, 0, "TEXT"},
            {kind, 10, 32708, 0, "NCHAR VARYING"},
            {kind, 10, 32709, 0, "TEXT"},
            {kind, 1, 40000, 0, "VARCHAR"},
            {kind, 4, 40000, 0, "VARCHAR"},
            {kind, 136, 40000, 0, "VARCHAR"},
            {kind, 37, 19, 0, "LARGEINT"},
            {kind, 41, 20, 0, "BIGINT"},
            {kind, 27, 1, 0, "BOOLEAN"},
            {kind, 58, 10, 4, "MONEY"},
            {kind, 59, 19, 4, "NUMERIC"},
            {kind, 28, 1, 0, "VARCHAR"},
            {kind, 36, 10, 0, "VARCHAR"},
            {kind, 47, 15, 0, "VARCHAR"},
            {kind, 60, 19, 0, "VARCHAR"},
            {kind, 68, 28, 0, "VARCHAR"},
            {kind, 103, 36, 0, "VARCHAR"},
            {kind, -1, 10, 0, "VARCHAR"},
            {kind, 61, 9, 0, "INTERVAL YEAR()"},
        };
        ExpectLookups(cases);
        // A key with another subtype and version reaches the same sheaf, so the answers above hold
        // for it too.
        EXPECT_EQ(GetIndex(MapKey(kind, 3, 7, 1)), GetIndex(MapKey(kind)));
        // A length of -1 fits no row before WCHAR's last.
        const auto& rows = GetYVDBToDBMSDataTypeList(MapKey(kind));
        // The addresses are compared, so the lookup has to hand out the table's own element and
        // not an equal row from elsewhere.
        EXPECT_EQ(AnsweringRow(MapKey(kind), 8, UINT64_MAX, 0), &rows.at(5));
        EXPECT_EQ(AnsweringRow(MapKey(kind), 8, 100, 0), &rows.at(4));
    }
}

TEST(ScriptingLanguageDataTypeMaps, CollectedRowsAndDefaultType)
{
    using Rows = std::vector<uint64_t>;
    // With true as the last argument the result is the rows the value has outgrown, with false the
    // rows that can take it. A single row is never reported as outgrown: CHAR at 40000 gives an
    // empty list.
    for (int64_t kind : kScriptingKinds) {
        EXPECT_EQ(CollectedRows(MapKey(kind), 8, 40000, 0, true), Rows({4}));
        EXPECT_EQ(CollectedRows(MapKey(kind), 8, 100, 0, true), Rows());
        EXPECT_EQ(CollectedRows(MapKey(kind), 8, UINT64_MAX, 0, false), Rows({5}));
        EXPECT_EQ(CollectedRows(MapKey(kind), 0, 40000, 0, true), Rows());
        EXPECT_EQ(CollectedRows(MapKey(kind), 28, 10, 0, false), Rows());
        ExpectDefaultType(kind, "VARCHAR");
    }
}

} // namespace
