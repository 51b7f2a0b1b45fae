// The registry's own rules: which sheaf serves a DBMS version, which parameter
// table serves a kind and subtype, and that no kind or missing sheaf ever
// reaches outside the containers.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Kinds that have neither a parameter table nor a sheaf at start-up; each test
// that registers a fixture takes one of its own.
constexpr int64_t kFixtureNameKeysKind = 120;
constexpr int64_t kFixtureDuplicateSheafKind = 121;
constexpr int64_t kFixtureNoTableKind = 122;
constexpr int64_t kNoDbms = 60;
constexpr int64_t kCommon = 64;

std::string keyText(const DB_VERSION_INFO& key)
{
    return std::to_string(key.dbType) + "/" + std::to_string(key.subType) + " " + std::to_string(key.major) + "." +
           std::to_string(key.minor);
}

struct SheafChoice
{
    int64_t dbType, subType, major, minor; // asked
    int64_t chosenDbType, chosenSubType, chosenMajor, chosenMinor;
};

// The sheaves declared at start-up, asked for versions they do and do not have.
const SheafChoice kSheafChoices[] = {
    // Oracle: 8.3, 9.2, 10.2.
    {1, -1, 9, 0, 1, -1, 9, 2},
    {1, -1, 9, 2, 1, -1, 9, 2},
    {1, -1, 8, 0, 1, -1, 8, 3},
    {1, -1, 7, 3, 1, -1, 8, 3},
    {1, -1, 11, 0, 1, -1, 10, 2},
    {1, -1, -1, -1, 1, -1, 10, 2},
    // SQL Server: 8.0, 9.0, 10.0, 11.0.
    {2, -1, 10, 50, 2, -1, 10, 0},
    {2, -1, 12, 0, 2, -1, 11, 0},
    {2, -1, 7, 0, 2, -1, 8, 0},
    // PostgreSQL: 8.2, 8.4.
    {8, -1, 8, 3, 8, -1, 8, 4},
    {8, -1, 8, 2, 8, -1, 8, 2},
    {8, -1, 7, 4, 8, -1, 8, 2},
    {8, -1, 9, 0, 8, -1, 8, 4},
    // MySQL: 4.0, 4.1, 5.0, 5.1, then MariaDB (subtype 1) 0.0.
    {5, -1, 5, 5, 5, -1, 5, 1},
    {5, -1, 5, 0, 5, -1, 5, 0},
    {5, -1, 4, 5, 5, -1, 4, 1},
    {5, -1, 3, 23, 5, -1, 4, 0},
    {5, -1, 8, 0, 5, -1, 5, 1},
    {5, 1, 10, 4, 5, 1, 0, 0},
    {5, 1, -1, -1, 5, 1, 0, 0},
    {5, 2, 5, 0, 5, 1, 0, 0},
    // Sybase: subtype 2 9.0 and 12.0, subtype 3 9.0, subtype 1 12.5, subtype -1 9.0 and 12.5.
    {4, 2, 11, 0, 4, 2, 12, 0},
    {4, 2, 9, 0, 4, 2, 9, 0},
    {4, 3, 15, 0, 4, 3, 9, 0},
    {4, 1, 15, 0, 4, 1, 12, 5},
    {4, -1, 10, 0, 4, -1, 12, 5},
    {4, -1, 9, 0, 4, -1, 9, 0},
    {4, 7, 9, 0, 4, -1, 12, 5},
    // SingleStore: 0.0, 7.0.
    {130, -1, 5, 0, 130, -1, 7, 0},
    {130, -1, 0, 9, 130, -1, 0, 0},
    // No DBMS, and SAS (a parameter table but no sheaf): the common sheaf.
    {kNoDbms, -1, -1, -1, kCommon, -1, 0, 0},
    {81, -1, 9, 4, kCommon, -1, 0, 0},
};

TEST(DataTypeSheafChoice, StartUpSheavesServeEveryVersion)
{
    const std::vector<DB_VERSION_INFO>& keys = GetYVDBToDBMSDataTypeSheafKeys();
    for (const SheafChoice& c : kSheafChoices) {
        const DB_VERSION_INFO asked = YVDBMakeVersionInfo(c.dbType, c.subType, c.major, c.minor);
        SCOPED_TRACE("asked " + keyText(asked));
        const uint64_t index = GetIndex(asked);
        ASSERT_LT(index, keys.size());
        const DB_VERSION_INFO& chosen = keys[index];
        EXPECT_EQ(keyText(chosen),
                  keyText(YVDBMakeVersionInfo(c.chosenDbType, c.chosenSubType, c.chosenMajor, c.chosenMinor)));
        // The getters read the same sheaf.
        EXPECT_EQ(&GetYVDBToDBMSDataTypeList(asked), &GetYVDBToDBMSDataTypeList(chosen));
        EXPECT_EQ(&GetYVDBToDBMSDataTypeMapFirst(asked), &GetYVDBToDBMSDataTypeMapFirst(chosen));
        EXPECT_EQ(&GetYVDBToDBMSDataTypeMapLast(asked), &GetYVDBToDBMSDataTypeMapLast(chosen));
    }
}

// The rule on its own, on key lists the start-up order would never produce.
TEST(DataTypeSheafChoice, RuleOnFixtureKeys)
{
    const std::vector<DB_VERSION_INFO> keys = {
        YVDBMakeVersionInfo(7, -1, 9, 0), // 0
        YVDBMakeVersionInfo(7, -1, 9, 4), // 1
        YVDBMakeVersionInfo(7, 2, 1, 0), // 2
        YVDBMakeVersionInfo(7, -1, 9, 4), // 3: the same key again
        YVDBMakeVersionInfo(7, -1, 11, 0), // 4
    };
    struct Case
    {
        int64_t dbType, subType, major, minor;
        bool found;
        uint64_t index;
    } const cases[] = {
        {7, -1, 9, 4, true, 3}, // a repeated key: the later one
        {7, -1, 9, 0, true, 0},  {7, -1, 9, 7, true, 3}, // major 9 without minor 7: the last declared of major 9
        {7, -1, 10, 0, true, 4}, // lowest above
        {7, -1, 12, 0, true, 4}, // every major below: the newest
        {7, 2, 12, 0, true, 2},  {7, 5, 9, 0, true, 4}, // no sheaf of subtype 5: the newest of the kind
        {8, -1, 9, 0, false, 0}, // no sheaf of the kind and no fall-back here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("asked " + keyText(YVDBMakeVersionInfo(c.dbType, c.subType, c.major, c.minor)));
        uint64_t index = 99;
        EXPECT_EQ(FindDataTypeSheaf(keys, c.dbType, c.subType, c.major, c.minor, index), c.found);
        if (c.found) {
            EXPECT_EQ(index, c.index);
        }
    }
    uint64_t index = 0;
    EXPECT_FALSE(FindDataTypeSheaf({}, kCommon, -1, -1, -1, index));
}

TEST(DataTypeSheafChoice, RepeatedDeclarationLeavesTwoSheavesAndTheLaterServes)
{
    const DB_VERSION_INFO key = YVDBMakeVersionInfo(kFixtureDuplicateSheafKind, -1, 3, 0);
    const SYVDBToDBMSDataType firstRows[] = {{1, 10, 0, 0, 0, "FIRST"}};
    const SYVDBToDBMSDataType secondRows[] = {{1, 10, 0, 0, 0, "SECOND"}};
    const std::size_t before = GetYVDBToDBMSDataTypeSheafKeys().size();
    RegisterYVDBToDBMSDataTypeSheaf(key.dbType, key.subType, key.major, key.minor, firstRows);
    RegisterYVDBToDBMSDataTypeSheaf(key.dbType, key.subType, key.major, key.minor, secondRows);
    ASSERT_EQ(GetYVDBToDBMSDataTypeSheafKeys().size(), before + 2);
    EXPECT_EQ(GetIndex(key), before + 1);
    ASSERT_EQ(GetYVDBToDBMSDataTypeList(key).size(), 1u);
    EXPECT_STREQ(GetYVDBToDBMSDataTypeList(key)[0].typeName, "SECOND");
}

TEST(DataTypeParamsLookup, SubtypeWithoutTableGetsItsKindsSubtypeMinusOneTable)
{
    // Access has only a subtype -1 table; DB2 has -1 and 2.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(14, 5), &GetDBMSDataTypeParamsList(14, -1));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapFirst(14, 5), &GetDBMSDataTypeParamsMapFirst(14, -1));
    EXPECT_EQ(&GetDBMSDataTypeParamsMapLast(14, 5), &GetDBMSDataTypeParamsMapLast(14, -1));
    EXPECT_NE(&GetDBMSDataTypeParamsList(0, 2), &GetDBMSDataTypeParamsList(0, -1));
    EXPECT_EQ(&GetDBMSDataTypeParamsList(0, 1), &GetDBMSDataTypeParamsList(0, -1));
    // Both forms of the key reach the same table.
    EXPECT_EQ(&GetDBMSDataTypeParamsList(YVDBMakeVersionInfo(0, 2, 9, 7)), &GetDBMSDataTypeParamsList(0, 2));
}

TEST(DataTypeParamsLookup, KindWithoutTablesGetsOneEmptyTableThatLaterRegistrationKeeps)
{
    std::vector<SDataTypeParams>& first = GetDBMSDataTypeParamsList(kFixtureNoTableKind, 3);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kFixtureNoTableKind, 3), &first);
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kFixtureNoTableKind, -1), &first);
    SetDBMSDataTypeParamsList(kFixtureNoTableKind, -1);
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kFixtureNoTableKind, -1), &first);
    // A table of its own for subtype 3 replaces the fall-back for that subtype only.
    SetDBMSDataTypeParamsList(kFixtureNoTableKind, 3);
    EXPECT_NE(&GetDBMSDataTypeParamsList(kFixtureNoTableKind, 3), &first);
    EXPECT_EQ(&GetDBMSDataTypeParamsList(kFixtureNoTableKind, 4), &first);
    // The unset identity is a kind like any other.
    EXPECT_TRUE(GetDBMSDataTypeParamsList(DB_VERSION_INFO{}).empty());
}

TEST(DataTypeParamsLookup, KindsOutsideTheSlotsShareOneEmptyTable)
{
    const int64_t kinds[] = {-1, -2, 131, 1000, INT64_MAX, INT64_MIN};
    for (int64_t kind : kinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        SetDBMSDataTypeParamsList(kind, -1);
        std::vector<SDataTypeParams>& rows = GetDBMSDataTypeParamsList(kind, -1);
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(GetDBMSDataTypeParamsMapFirst(kind, 0).empty());
        EXPECT_TRUE(GetDBMSDataTypeParamsMapLast(kind, 7).empty());
        // Registering rows for such a kind lands nowhere.
        const SDataTypeParams row[] = {{1, "X", 10, 0, 0, false, 0, 0, false, false, "LENGTH", false}};
        RegisterDataTypeParamsTable(kind, -1, row);
        EXPECT_TRUE(GetDBMSDataTypeParamsList(kind, -1).empty());
        EXPECT_TRUE(GetDBMSDataTypeParamsMapFirst(kind, -1).empty());
        // And its sheaf is the common one.
        EXPECT_EQ(GetIndex(YVDBMakeVersionInfo(kind, -1, 1, 0)), GetIndex(YVDBMakeVersionInfo(kCommon, -1)));
    }
}

TEST(DataTypeParamsRegistration, NamesKeepTheirFirstAndLastRowWhateverLiesBetween)
{
    const SDataTypeParams rows[] = {
        {1, "A", 10, 0, 0, false, 0, 0, false, false, "LENGTH", false},
        {2, "B", 10, 0, 0, false, 0, 0, false, false, "LENGTH", false},
        {3, "A", 20, 0, 0, false, 0, 0, false, false, "LENGTH", false},
        {4, "String", 20, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    };
    RegisterDataTypeParamsTable(kFixtureNameKeysKind, -1, rows);
    const DataTypeNameIndex& first = GetDBMSDataTypeParamsMapFirst(kFixtureNameKeysKind, -1);
    const DataTypeNameIndex& last = GetDBMSDataTypeParamsMapLast(kFixtureNameKeysKind, -1);
    EXPECT_EQ(first.at("A"), 0u);
    EXPECT_EQ(last.at("A"), 2u);
    EXPECT_EQ(first.at("B"), 1u);
    EXPECT_EQ(last.at("B"), 1u);
    // Keys are exact texts.
    EXPECT_EQ(first.count("STRING"), 0u);
    EXPECT_EQ(first.count("String"), 1u);
    // A second registration for the same key appends to the same table.
    const SDataTypeParams more[] = {{5, "A", 30, 0, 0, false, 0, 0, false, false, "LENGTH", false}};
    RegisterDataTypeParamsTable(kFixtureNameKeysKind, -1, more);
    EXPECT_EQ(GetDBMSDataTypeParamsList(kFixtureNameKeysKind, -1).size(), 5u);
    EXPECT_EQ(first.at("A"), 0u);
    EXPECT_EQ(last.at("A"), 4u);
}

} // namespace
