#include "options/INIOptionTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

// What the holders look like when main starts, before any test writes into them.
struct StartupState : ::testing::Environment
{
    void SetUp() override
    {
        defaultsEmpty = GetDefaultsValues()->IsEmpty();
        initialValuesEmpty = GetInitINIOptionsMap()->IsEmpty();
        defaultRecords = g_INIOptionsDefaultMap.GetCount();
    }
    static bool defaultsEmpty;
    static bool initialValuesEmpty;
    static size_t defaultRecords;
};
bool StartupState::defaultsEmpty = false;
bool StartupState::initialValuesEmpty = false;
size_t StartupState::defaultRecords = 1;
// GoogleTest owns its environments.
::testing::Environment* const startupState = ::testing::AddGlobalTestEnvironment(new StartupState);

TEST(INIOptionTable, HoldsEveryNumberBut207_521And539)
{
    EXPECT_EQ(sectionOptions.size(), 736u);
    EXPECT_EQ(kINIOptionRowCount, 736u);
    std::set<int> missing;
    for (int id = -5; id <= 800; ++id) {
        const bool held = GetOptionName(id) != nullptr;
        EXPECT_EQ(held, GetOptionSection(id) != nullptr) << id;
        if (!held && id >= 0 && id <= 738)
            missing.insert(id);
        if (id < 0 || id > 738) {
            EXPECT_FALSE(held) << id;
        }
    }
    EXPECT_EQ(missing, (std::set<int>{207, 521, 539}));
    EXPECT_EQ(sectionOptions.size(), 736u); // lookups add nothing
}

TEST(INIOptionTable, DistinctSectionsKeysAndPairs)
{
    std::set<std::string> sections;
    std::set<std::string> keys;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& row : sectionOptions) {
        ASSERT_NE(row.second.first, nullptr);
        ASSERT_NE(row.second.second, nullptr);
        sections.insert(row.second.first);
        keys.insert(row.second.second);
        pairs.emplace(row.second.first, row.second.second);
    }
    EXPECT_EQ(sections.size(), 57u);
    EXPECT_EQ(sections.count(""), 1u);
    EXPECT_EQ(keys.size(), 359u);
    EXPECT_EQ(pairs.size(), 736u);
    EXPECT_EQ(keys.count("RUN_IMPORT_REMOTLY"), 1u);
    EXPECT_EQ(keys.count("OPTIMIZATION_BY_PERFOMANCE"), 1u);
}

TEST(INIOptionTable, ParticularRows)
{
    struct Row
    {
        int id;
        const char* section;
        const char* key;
    };
    const Row rows[] = {
        {0, "COMMON", "PATTERNS_LOGS"},
        {11, "_WZD_COMMON", "(null)"},
        {182, "COMMON", "TARGET_VERSION"},
        {183, "ORACLE", "TARGET_VERSION"},
        {205, "HPNonStop", "TARGET_VERSION"},
        {206, "VERTICA_ANALYTIC_DATABASE", "TARGET_VERSION"},
        {208, "_WZD_COMMON", "TARGET_SAVE_PWD"},
        {351, "MSAZURESQL", "MS_QUOTED_IDENTIFIER"},
        {520, "POSTGRE", "HOST"},
        {522, "POSTGRE", "DATABASE"},
        {538, "POSTGRESPRO", "HOST"},
        {540, "POSTGRESPRO", "DATABASE"},
        {588, "GREENPLUM", "DOLLAR_QUOTED_PGSQL_MASK"},
        {621, "HPNONSTOP", "HOST"},
        {639, "HPNONSTOP", "IMPORT_SYSTEM"},
        {668, "SINGLESTOREDB", "HOST"},
        {687, "SINGLESTOREDB", "ENABLE_PARTITIONING"},
        {702, "", "EXPORTTABLES"},
        {716, "_WZD_COMMON", "USE_QUERY_FOR_EXPORT"},
        {732, "", "PROJECTFILE"},
        {738, "OPTIMIZATION", "OPTIMIZATION_BY_PERFOMANCE"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(GetOptionSection(row.id), nullptr) << row.id;
        EXPECT_STREQ(GetOptionSection(row.id), row.section) << row.id;
        EXPECT_STREQ(GetOptionName(row.id), row.key) << row.id;
    }
    EXPECT_EQ(std::strlen(GetOptionName(11)), 6u);
    EXPECT_NE(std::strcmp(GetOptionSection(205), GetOptionSection(621)), 0);
    EXPECT_EQ(Yve::U8CString(GetOptionSection(205)).CollateNoCase(GetOptionSection(621)), 0);
}

TEST(INIOptionTable, TextsAreStaticAndNeverCopied)
{
    EXPECT_EQ(GetOptionName(11), GetOptionName(11));
    const auto found = sectionOptions.find(static_cast<enPLOXAWZDOPTIONS>(702));
    ASSERT_NE(found, sectionOptions.end());
    EXPECT_EQ(GetOptionSection(702), found->second.first);
}

TEST(INIOptionTable, RawValueKeys)
{
    EXPECT_EQ(optionsWithRawValues,
              (std::set<Yve::U8CString>{"BCP_COMMAND_LINE_CUSTOM_PARAMETERS", "IMPORT_CLIENT_OPTIONS"}));
    EXPECT_EQ(optionsWithRawValues.count("import_client_options"), 0u);
    for (const auto& row : sectionOptions)
        EXPECT_EQ(optionsWithRawValues.count(row.second.second), 0u);
}

TEST(INIOptionTable, ProcessWideHolders)
{
    EXPECT_EQ(GetDefaultsValues(), &g_DefaultValues);
    EXPECT_EQ(GetDefaultsValues(), GetDefaultsValues());
    EXPECT_EQ(GetInitINIOptionsMap(), &m_INIOptionInitValue);
    EXPECT_NE(static_cast<void*>(GetInitINIOptionsMap()), static_cast<void*>(GetDefaultsValues()));
    EXPECT_TRUE(StartupState::defaultsEmpty);
    EXPECT_TRUE(StartupState::initialValuesEmpty);
    EXPECT_EQ(StartupState::defaultRecords, 0u);
}

} // namespace
