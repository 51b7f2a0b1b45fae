// Registering a map again, or a newer version before an older one. These
// tests add sheaves to the registry, so they run in a program of their own.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "map_sheaf_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace DataTypeMapTest;

constexpr int64_t kPervasive = 6;
constexpr int64_t kIngres = 42;

// A second object of a map class appends a second sheaf with the same key
// and rows; from then on lookups read the newer one.
TEST(DataTypeMapReregistration, ASecondObjectAddsANewerSheafWithTheSameRows)
{
    const DB_VERSION_INFO key = MapKey(kIngres);
    const uint64_t older = GetIndex(key);
    const std::vector<SYVDBToDBMSDataType> olderRows = GetYVDBToDBMSDataTypeList(key);
    const DataTypeIdIndex olderFirst = GetYVDBToDBMSDataTypeMapFirst(key);

    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00 again;

    const uint64_t newer = GetIndex(key);
    EXPECT_NE(newer, older);
    EXPECT_GT(newer, older);
    const auto& rows = GetYVDBToDBMSDataTypeList(key);
    ASSERT_EQ(rows.size(), olderRows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dataType, olderRows[i].dataType);
        EXPECT_EQ(rows[i].maxSize, olderRows[i].maxSize);
        EXPECT_STREQ(rows[i].typeName, olderRows[i].typeName);
    }
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(key), olderFirst);
    EXPECT_EQ(GetIndex(MapKey(kIngres, 1, 10, 0)), newer);
}

// A map registered after a newer version of its kind fills its own sheaf and
// leaves the newer one as it was.
TEST(DataTypeMapReregistration, AnOlderVersionRegisteredLaterFillsItsOwnSheaf)
{
    const SYVDBToDBMSDataType newerRows[] = {{1, 100, 0, 0, 0, "NEWER VARCHAR"}};
    RegisterYVDBToDBMSDataTypeSheaf(kPervasive, -1, 9, 0, newerRows);
    const DB_VERSION_INFO key90 = MapKey(kPervasive, -1, 9, 0);
    const uint64_t sheaf90 = GetIndex(key90);

    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80 again;

    const DB_VERSION_INFO key80 = MapKey(kPervasive, -1, 8, 0);
    EXPECT_NE(GetIndex(key80), sheaf90);
    EXPECT_EQ(GetIndex(key90), sheaf90);
    EXPECT_EQ(GetYVDBToDBMSDataTypeList(key80).size(), 52u);
    ASSERT_EQ(GetYVDBToDBMSDataTypeList(key90).size(), 1u);
    EXPECT_STREQ(GetYVDBToDBMSDataTypeList(key90).front().typeName, "NEWER VARCHAR");
    EXPECT_EQ(GetYVDBToDBMSDataTypeMapFirst(key90).size(), 1u);
    EXPECT_EQ(MappedTypeName(key80, 43, 53, 0), "BFLOAT8");
}

} // namespace
