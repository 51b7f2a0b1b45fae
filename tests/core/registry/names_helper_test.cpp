// The DBMS kind names and the kind categories.
#include "registry/YVDBNamesHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using YVDB::NamesHelper;

constexpr uint64_t kAllBits = ~uint64_t{0};

TEST(NamesHelper, NameLookupIsExactAndCaseSensitive)
{
    const struct
    {
        const char* name;
        uint64_t expected;
    } cases[] = {
        {"YVDB_DB_ORA", 1},
        {"YVDB_DB_SingleStoreDB", 130},
        {"YVDB_DB_DB2", 0},
        {"YVDB_DB_PostgresPro", 129},
        {"YVDB_DB_MySQL_AMAZON_AURORA", 46},
        {"YVDB_DB_4GL_ACCELL_FORM", 126},
        {"YVDB_DB_MYSQL", 60}, // other letter case
        {"", 60}, // empty
        {"YVDB_DB_ORA ", 60}, // trailing blank
        {"YVDB_DB_", 60}, // prefix only
        {"YVDB_DB_ORAX", 60},
    };
    const NamesHelper& names = NamesHelper::getInstance();
    for (const auto& c : cases)
        EXPECT_EQ(names.GetDBType(c.name), c.expected) << '"' << c.name << '"';
}

TEST(NamesHelper, EveryValueButTheUnnamedOnesHasExactlyOneName)
{
    const NamesHelper& names = NamesHelper::getInstance();
    ASSERT_EQ(names.m_names.size(), 129u);
    std::set<uint64_t> values;
    for (const auto& entry : names.m_names) {
        EXPECT_TRUE(values.insert(entry.second).second) << "value named twice: " << entry.second;
        EXPECT_EQ(names.GetDBType(std::string(entry.first).c_str()), entry.second);
    }
    for (uint64_t value = 0; value <= 130; ++value) {
        const bool unnamed = value == 60 || value == 128;
        EXPECT_EQ(values.count(value), unnamed ? 0u : 1u) << value;
    }
}

TEST(NamesHelper, Categories)
{
    const NamesHelper& names = NamesHelper::getInstance();
    const struct
    {
        uint64_t value;
        bool database, app, valid, statistics;
    } cases[] = {
        {0, true, false, true, false},
        {1, true, false, true, false},
        {17, true, false, true, true}, // a language counted as a database kind
        {49, true, false, true, false},
        {50, true, false, true, false},
        {59, true, false, true, false},
        {60, false, true, true, false}, // no DBMS counts as an application kind
        {66, false, true, true, true},
        {115, false, true, true, false},
        {125, false, true, true, true},
        {127, false, true, true, false},
        {128, false, false, true, false},
        {129, true, false, true, false},
        {130, true, false, true, false},
        {131, false, false, false, false},
        {kAllBits, false, false, false, false},
        // Values that would narrow to a kind must not be taken for one.
        {(uint64_t{1} << 32) + 17, false, false, false, false},
        {(uint64_t{1} << 32) + 60, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(names.isDatabase(c.value), c.database);
        EXPECT_EQ(names.isApp(c.value), c.app);
        EXPECT_EQ(names.isValid(c.value), c.valid);
        EXPECT_EQ(names.isNeedStatisticsCollection(c.value), c.statistics);
    }
}

TEST(NamesHelper, CategorySizes)
{
    const NamesHelper& names = NamesHelper::getInstance();
    int databases = 0, apps = 0, statistics = 0;
    for (uint64_t value = 0; value <= 140; ++value) {
        databases += names.isDatabase(value);
        apps += names.isApp(value);
        statistics += names.isNeedStatisticsCollection(value);
    }
    EXPECT_EQ(databases, 62);
    EXPECT_EQ(apps, 68);
    EXPECT_EQ(statistics, 49);
}

TEST(NamesHelper, OneInstance)
{
    EXPECT_EQ(&NamesHelper::getInstance(), &NamesHelper::getInstance());
}

} // namespace
