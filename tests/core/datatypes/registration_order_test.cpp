// Start-up registration of the data-type tables: every step runs, in its
// order, with the key it belongs to, and each table holds the number of rows
// it is known to have. This program calls nothing but the registry's getters,
// so it also shows that the linker kept every table.

#include "datatypes/DataTypeRegistry.h"
#include "datatypes/GenericDataTypeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace {

struct ExpectedStep
{
    int step;
    bool isMap;
    int64_t dbType;
    int64_t subType;
    int64_t major;
    int64_t minor;
    uint64_t rows;
};

const ExpectedStep kSteps[] = {
#include "registration_steps.inc"
};

TEST(DataTypeRegistration, EveryStepRunsInStartUpOrderWithItsKey)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    ASSERT_EQ(steps.size(), std::size(kSteps));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(kSteps[i].step));
        EXPECT_EQ(steps[i].isMap, kSteps[i].isMap);
        EXPECT_EQ(steps[i].dbType, kSteps[i].dbType);
        EXPECT_EQ(steps[i].subType, kSteps[i].subType);
        EXPECT_EQ(steps[i].major, kSteps[i].major);
        EXPECT_EQ(steps[i].minor, kSteps[i].minor);
    }
}

// Every step has registered all of its rows: the catalogue's 136, and each
// table and map exactly the rows it is known to hold.
TEST(DataTypeRegistration, EveryStepHoldsAllItsRows)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    ASSERT_EQ(steps.size(), std::size(kSteps));
    EXPECT_EQ(GetYVDBDataTypeParamsList().size(), 136u) << "step 1";
    std::ostringstream empty;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].rowCount == 0)
            empty << ' ' << kSteps[i].step;
        EXPECT_EQ(steps[i].rowCount, kSteps[i].rows) << "step " << kSteps[i].step;
    }
    EXPECT_EQ(empty.str(), "") << "steps without rows";
}

// The order the lookups rest on: parameter tables before maps, a kind's
// subtype -1 table before its subtype tables, and the maps of one kind and
// subtype in ascending version.
TEST(DataTypeRegistration, StartUpOrderGivesTheGuaranteesTheLookupsRestOn)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    std::size_t tables = 0, maps = 0;
    std::set<std::pair<int64_t, int64_t>> tableKeys;
    std::map<std::pair<int64_t, int64_t>, std::pair<uint64_t, uint64_t>> newestVersion;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DataTypeRegistrationStep& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 2));
        const std::pair<int64_t, int64_t> kindAndSubtype(step.dbType, step.subType);
        if (!step.isMap) {
            ++tables;
            EXPECT_EQ(maps, 0u) << "a parameter table after a map";
            EXPECT_TRUE(tableKeys.insert(kindAndSubtype).second) << "registered twice";
            if (step.subType != -1) {
                EXPECT_EQ(tableKeys.count({step.dbType, -1}), 1u) << "subtype table before the kind's -1 table";
            }
            continue;
        }
        ++maps;
        const std::pair<uint64_t, uint64_t> version(static_cast<uint64_t>(step.major),
                                                    static_cast<uint64_t>(step.minor));
        const auto previous = newestVersion.find(kindAndSubtype);
        if (previous != newestVersion.end()) {
            EXPECT_LT(previous->second, version) << "maps of one kind and subtype out of version order";
        }
        newestVersion[kindAndSubtype] = version;
    }
    EXPECT_EQ(tables, 95u);
    EXPECT_EQ(maps, 112u);
    EXPECT_EQ(newestVersion.count({64, -1}), 1u) << "no YVDB_DB_COMMON map";
}

// Every map was declared as a sheaf of its own, in step order, holds the rows
// its step registered, and is the sheaf its own key selects.
TEST(DataTypeRegistration, EachMapIsTheSheafItsKeySelects)
{
    const auto& steps = GetDataTypeRegistrationSteps();
    const std::vector<DB_VERSION_INFO>& keys = GetYVDBToDBMSDataTypeSheafKeys();
    std::size_t sheaf = 0;
    for (const DataTypeRegistrationStep& step : steps) {
        if (!step.isMap)
            continue;
        ASSERT_LT(sheaf, keys.size());
        const DB_VERSION_INFO key = YVDBMakeVersionInfo(step.dbType, step.subType, step.major, step.minor);
        SCOPED_TRACE("sheaf " + std::to_string(sheaf));
        EXPECT_EQ(keys[sheaf].dbType, key.dbType);
        EXPECT_EQ(keys[sheaf].subType, key.subType);
        EXPECT_EQ(keys[sheaf].major, key.major);
        EXPECT_EQ(keys[sheaf].minor, key.minor);
        EXPECT_EQ(GetIndex(key), sheaf);
        EXPECT_EQ(GetYVDBToDBMSDataTypeList(key).size(), step.rowCount);
        ++sheaf;
    }
    EXPECT_EQ(sheaf, keys.size());
}

// The figures of the whole registration.
TEST(DataTypeRegistration, AllTablesTogether)
{
    uint64_t tableRows = 0, mapRows = 0, largestTable = 0, largestMap = 0;
    std::size_t mostIds = 0;
    int tables = 0, maps = 0;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        if (!step.isMap) {
            ++tables;
            tableRows += step.rowCount;
            largestTable = std::max(largestTable, step.rowCount);
            continue;
        }
        ++maps;
        mapRows += step.rowCount;
        largestMap = std::max(largestMap, step.rowCount);
        const DB_VERSION_INFO key = YVDBMakeVersionInfo(step.dbType, step.subType, step.major, step.minor);
        mostIds = std::max(mostIds, GetYVDBToDBMSDataTypeMapFirst(key).size());
        EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(key).size(), GetYVDBToDBMSDataTypeMapLast(key).size());
    }
    EXPECT_EQ(tables, 95);
    EXPECT_EQ(maps, 112);
    EXPECT_EQ(tableRows, 3801u);
    EXPECT_EQ(mapRows, 6448u);
    EXPECT_EQ(largestTable, 79u);
    EXPECT_EQ(largestMap, 121u);
    EXPECT_EQ(mostIds, 95u);
}

} // namespace
