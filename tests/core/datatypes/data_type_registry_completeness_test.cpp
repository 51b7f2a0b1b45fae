// The data-type registry as a whole: how many tables and rows the start-up
// registered, and a walk of every generic type id through every registered
// map and of every name through every registered parameter table, under the
// sanitizers. The full totals hold once every table has landed; until then
// the tests check what has landed and name the steps still without rows.

#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace DataTypeMapTest;

constexpr std::size_t kParameterTableSteps = 95;
constexpr std::size_t kMapSteps = 112;
constexpr uint64_t kParameterTableRows = 3801;
constexpr uint64_t kMapRows = 6448;

// The kinds whose maps live in the Informix and 4GL tools, analytic, other
// DBMS, programming, scripting, desktop and legacy, and shared generic files.
const std::set<int64_t> kMapKindsOfTheseFiles = {
    7,  70, 74,  118, 125, 126,                                           // Informix and 4GL tools
    37, 34, 32,  127,                                                     // analytic DBMSs
    15, 16, 75,  64,  108, 35, 36,                                        // other DBMSs, group A
    11, 38, 42,  6,                                                       // group B
    13, 21, 43,  44,                                                      // group C
    66, 111, 101, 68, 27, 69, 109, 110, 17, 103, 18, 19, 67, 28, 112, 113, // programming languages
    22, 23, 24,  25,  26,  29, 33,                                        // scripting languages
    71, 31, 124,                                                          // desktop and legacy tools
    12, 40, 41,  102, 72,  73, 105, 84, 85, 86, 87, 88, 89, 80, 106, 90, 91, 92, 114, 93, 95, 96, 97,
    98, 99, 107, 100,                                                     // the shared generic map
};

std::string PendingSteps()
{
    std::ostringstream pending;
    const auto& steps = GetDataTypeRegistrationSteps();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].rowCount == 0)
            pending << ' ' << i + 2; // the catalogue is step 1 and not listed
    return pending.str();
}

DB_VERSION_INFO StepKey(const DataTypeRegistrationStep& step)
{
    return YVDBMakeVersionInfo(step.dbType, step.subType, step.major, step.minor);
}

TEST(DataTypeRegistryCompleteness, EveryMapOfTheseFilesHasItsRows)
{
    std::size_t maps = 0;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        if (!step.isMap || kMapKindsOfTheseFiles.count(step.dbType) == 0)
            continue;
        ++maps;
        EXPECT_GT(step.rowCount, 0u) << "map of kind " << step.dbType;
    }
    EXPECT_EQ(maps, kMapKindsOfTheseFiles.size());
}

TEST(DataTypeRegistryCompleteness, StepCountsAndRowTotals)
{
    std::size_t tables = 0, maps = 0;
    uint64_t tableRows = 0, mapRows = 0;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        (step.isMap ? maps : tables) += 1;
        (step.isMap ? mapRows : tableRows) += step.rowCount;
    }
    EXPECT_EQ(tables, kParameterTableSteps);
    EXPECT_EQ(maps, kMapSteps);
    EXPECT_LE(tableRows, kParameterTableRows);
    EXPECT_LE(mapRows, kMapRows);

    const std::string pending = PendingSteps();
    if (!pending.empty())
        GTEST_SKIP() << "the full totals wait for the steps still without rows:" << pending;
    EXPECT_EQ(tableRows, kParameterTableRows);
    EXPECT_EQ(mapRows, kMapRows);
}

// Every generic type id, registered or not, through every registered map:
// the answer is a row of the map that the key chooses, one of the id's own
// span when the id has rows, else the map's answer for VARCHAR.
TEST(DataTypeRegistryCompleteness, EveryGenericIdWalksThroughEveryMap)
{
    std::vector<int64_t> ids = {-1, 500, INT64_MIN, INT64_MAX};
    for (int64_t id = 0; id <= 142; ++id)
        ids.push_back(id);
    const uint64_t lengths[] = {0, 1, 255, 256, 32768, 2147483647, 2147483648ULL, UINT64_MAX};
    const int64_t scales[] = {-1, 0, 2, 6, 200, INT64_MIN};

    std::size_t walked = 0;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        if (!step.isMap || step.rowCount == 0)
            continue;
        const DB_VERSION_INFO key = StepKey(step);
        SCOPED_TRACE("map of kind " + std::to_string(step.dbType) + ", subtype " + std::to_string(step.subType) +
                     ", version " + std::to_string(step.major) + "." + std::to_string(step.minor));
        const auto& rows = GetYVDBToDBMSDataTypeList(key);
        const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
        const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
        ASSERT_FALSE(rows.empty());
        // Every map answers VARCHAR, so the retry of an unmapped id ends.
        ASSERT_EQ(first.count(1), 1u);
        for (int64_t id : ids) {
            const bool mapped = first.count(id) != 0;
            for (uint64_t length : lengths) {
                for (int64_t scale : scales) {
                    const SYVDBToDBMSDataType* row = AnsweringRow(rows, first, last, id, length, scale);
                    if (!mapped) {
                        ASSERT_EQ(row, nullptr);
                        row = AnsweringRow(rows, first, last, 1, length, 0);
                        ASSERT_NE(row, nullptr);
                    }
                    ASSERT_NE(row, nullptr);
                    ASSERT_GE(row, rows.data());
                    ASSERT_LT(row, rows.data() + rows.size());
                    const auto index = static_cast<uint64_t>(row - rows.data());
                    const int64_t answeredId = mapped ? id : 1;
                    ASSERT_GE(index, first.at(answeredId));
                    ASSERT_LE(index, last.at(answeredId));
                    ASSERT_NE(row->typeName, nullptr);
                    ASSERT_NE(row->typeName[0], '\0');
                    ++walked;
                }
            }
            // The registry's own getters, asked with the key each time, agree.
            EXPECT_EQ(MappedTypeName(key, id, 256, 0),
                      (mapped ? AnsweringRow(rows, first, last, id, 256, 0)
                              : AnsweringRow(rows, first, last, 1, 256, 0))
                          ->typeName);
        }
    }
    EXPECT_GT(walked, 0u);
}

// Every name of every registered parameter table: its first and last row
// carry that name, and both lie within the table.
TEST(DataTypeRegistryCompleteness, EveryParameterTableNameWalksToItsRows)
{
    std::map<std::pair<int64_t, int64_t>, uint64_t> registeredRows;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps())
        if (!step.isMap && step.rowCount != 0)
            registeredRows[{step.dbType, step.subType}] += step.rowCount;

    for (const auto& entry : registeredRows) {
        const int64_t kind = entry.first.first;
        const int64_t subType = entry.first.second;
        SCOPED_TRACE("parameter table of kind " + std::to_string(kind) + ", subtype " + std::to_string(subType));
        const auto& rows = GetDBMSDataTypeParamsList(kind, subType);
        const auto& first = GetDBMSDataTypeParamsMapFirst(kind, subType);
        const auto& last = GetDBMSDataTypeParamsMapLast(kind, subType);
        ASSERT_EQ(rows.size(), entry.second);
        std::set<std::string> names;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_NE(rows[i].typeName, nullptr);
            const Yve::U8CString name(rows[i].typeName);
            names.insert(rows[i].typeName);
            ASSERT_EQ(first.count(name), 1u) << rows[i].typeName;
            ASSERT_EQ(last.count(name), 1u) << rows[i].typeName;
            const uint64_t firstIndex = first.at(name);
            const uint64_t lastIndex = last.at(name);
            ASSERT_LE(firstIndex, i);
            ASSERT_GE(lastIndex, i);
            ASSERT_LT(lastIndex, rows.size());
            EXPECT_STREQ(rows[firstIndex].typeName, rows[i].typeName);
            EXPECT_STREQ(rows[lastIndex].typeName, rows[i].typeName);
        }
        EXPECT_EQ(first.size(), names.size());
        EXPECT_EQ(last.size(), names.size());
    }
}

} // namespace
