// The data-type registry as a whole: every map of these files has its rows,
// and every generic type id of the catalogue walks through every registered
// map, and every name of every registered parameter table through the name
// lookup, under the sanitizers: nothing reads outside a table, and every
// answer is a registered row or the documented fall-back. A map or table
// without rows fails the walk rather than passing it unread.

#include "map_sheaf_test_support.h"

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/GenericDataTypeCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace DataTypeMapTest;

// The kinds whose maps live in the Informix and 4GL tools, analytic, other
// DBMS, programming, scripting, desktop and legacy, and shared generic files.
const std::set<int64_t> kMapKindsOfTheseFiles = {
    7,  70,  74,  118, 125, 126, // Informix and 4GL tools
    37, 34,  32,  127, // analytic DBMSs
    15, 16,  75,  64,  108, 35,  36, // other DBMSs, group A
    11, 38,  42,  6, // group B
    13, 21,  43,  44, // group C
    66, 111, 101, 68,  27,  69,  109, 110, 17, 103, 18,  19, 67, 28, 112, 113, // programming languages
    22, 23,  24,  25,  26,  29,  33, // scripting languages
    71, 31,  124, // desktop and legacy tools
    12, 40,  41,  102, 72,  73,  105, 84,  85, 86,  87,  88, 89, 80, 106, 90,
    91, 92,  114, 93,  95,  96,  97,  98,  99, 107, 100, // the shared generic map
};

DB_VERSION_INFO StepKey(const DataTypeRegistrationStep& step)
{
    return YVDBMakeVersionInfo(step.dbType, step.subType, step.major, step.minor);
}

bool PointsInto(const SYVDBToDBMSDataType* row, const std::vector<SYVDBToDBMSDataType>& rows)
{
    return row >= rows.data() && row < rows.data() + rows.size();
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

// Every generic type id of the catalogue, and ids outside it, through every
// registered map. The name answered is that of the first row the range
// lookup collects, a row of the id's own span; an id without rows gets the
// map's answer for VARCHAR of the same length. In the maps of these files,
// rows of another id inside a span (LONG VARCHAR and LONG alternate in
// several) repeat the id's own rows, so a walk that tries them too gives the
// same names.
TEST(DataTypeRegistryCompleteness, EveryGenericIdWalksThroughEveryMap)
{
    std::set<int64_t> ids = {-1, 500, INT64_MIN, INT64_MAX};
    for (const auto& entry : GetYVDBDataTypeParamsMap())
        ids.insert(entry.first);
    ASSERT_GE(ids.size(), 4u + 135u);
    const uint64_t lengths[] = {0, 1, 255, 256, 2147483648ULL, UINT64_MAX};
    const int64_t scales[] = {-1, 0, 6, INT64_MIN};

    std::size_t walked = 0;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps()) {
        if (!step.isMap)
            continue;
        const DB_VERSION_INFO key = StepKey(step);
        SCOPED_TRACE("map of kind " + std::to_string(step.dbType) + ", subtype " + std::to_string(step.subType) +
                     ", version " + std::to_string(step.major) + "." + std::to_string(step.minor));
        ASSERT_GT(step.rowCount, 0u) << "a map without rows";
        const auto& rows = GetYVDBToDBMSDataTypeList(key);
        const auto& first = GetYVDBToDBMSDataTypeMapFirst(key);
        const auto& last = GetYVDBToDBMSDataTypeMapLast(key);
        ASSERT_EQ(rows.size(), step.rowCount);
        // Every map answers VARCHAR, so the retry of an unmapped id ends.
        ASSERT_EQ(first.count(1), 1u);
        for (int64_t id : ids) {
            const bool mapped = first.count(id) != 0;
            for (uint64_t length : lengths) {
                for (int64_t scale : scales) {
                    YVDB::CArray<const SYVDBToDBMSDataType*> fitting;
                    YVDBToDBMSDataTypesRange(key, id, length, 0, scale, fitting, false);
                    YVDB::CArray<const SYVDBToDBMSDataType*> tooShort;
                    YVDBToDBMSDataTypesRange(key, id, length, 0, scale, tooShort, true);
                    const std::string name = MappedTypeName(key, id, length, scale);
                    if (!mapped) {
                        ASSERT_TRUE(fitting.empty());
                        ASSERT_TRUE(tooShort.empty());
                        ASSERT_EQ(name, MappedTypeName(key, 1, length, 0));
                        continue;
                    }
                    ASSERT_FALSE(fitting.empty());
                    for (const SYVDBToDBMSDataType* row : fitting)
                        ASSERT_TRUE(PointsInto(row, rows));
                    for (const SYVDBToDBMSDataType* row : tooShort) {
                        ASSERT_TRUE(PointsInto(row, rows));
                        ASSERT_NE(row, &rows[last.at(id)]);
                    }
                    ASSERT_EQ(fitting.back(), &rows[last.at(id)]);
                    const auto index = static_cast<uint64_t>(fitting.front() - rows.data());
                    ASSERT_GE(index, first.at(id));
                    ASSERT_LE(index, last.at(id));
                    ASSERT_NE(fitting.front()->typeName, nullptr);
                    ASSERT_EQ(name, fitting.front()->typeName);
                    if (kMapKindsOfTheseFiles.count(step.dbType) != 0) {
                        ASSERT_EQ(name, ReferenceAnsweringRow(rows, first, last, id, length, scale)->typeName);
                    }
                    ++walked;
                }
            }
        }
    }
    EXPECT_GT(walked, 0u);
}

// Every name of every registered parameter table: its first and last row
// carry that name and lie within the table, and the name lookup answers a
// generic type of one of the table's rows, or -1 for a spelling it never
// reaches (a lower-case name, say).
TEST(DataTypeRegistryCompleteness, EveryParameterTableNameWalksToItsRows)
{
    std::map<std::pair<int64_t, int64_t>, uint64_t> registeredRows;
    for (const DataTypeRegistrationStep& step : GetDataTypeRegistrationSteps())
        if (!step.isMap)
            registeredRows[{step.dbType, step.subType}] += step.rowCount;

    for (const auto& entry : registeredRows) {
        const int64_t kind = entry.first.first;
        const int64_t subType = entry.first.second;
        SCOPED_TRACE("parameter table of kind " + std::to_string(kind) + ", subtype " + std::to_string(subType));
        ASSERT_GT(entry.second, 0u) << "a parameter table without rows";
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

        const DB_VERSION_INFO key = YVDBMakeVersionInfo(kind, subType);
        std::set<int64_t> tableIds;
        for (const SDataTypeParams& row : rows)
            tableIds.insert(row.dataType);
        for (const std::string& name : names) {
            SCOPED_TRACE("name " + name);
            for (const int64_t answer :
                 {DBMSToYVDBDataType(key, name.c_str()), DBMSToYVDBDataType(key, name.c_str(), 0, 0, 0),
                  DBMSToYVDBDataType(key, name.c_str(), UINT64_MAX, 0, INT64_MIN),
                  DBMSToYVDBDataType(key, name.c_str(), 255, 0, 6)}) {
                if (answer != -1) {
                    EXPECT_EQ(tableIds.count(answer), 1u) << "answer " << answer;
                }
            }
            YVDB::CArray<const SDataTypeParams*> found;
            DBMSToYVDBDataTypeRange(key, name.c_str(), found);
            for (const SDataTypeParams* row : found) {
                ASSERT_GE(row, rows.data());
                ASSERT_LT(row, rows.data() + rows.size());
            }
        }
    }
}

} // namespace
