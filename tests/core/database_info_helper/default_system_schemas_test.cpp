// The built-in system-schema lists.
#include "DatabaseInfoHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using Names = CDatabaseInfoHelper::SchemaList;

// Pins the schema names that GetDefaultSystemSchemas returns for a database kind, a subtype and a
// flag that asks for the short list. The tests build the version record through identity, which
// sets kind, subtype and major version and holds the other fields constant, so a changed result
// comes from those three or from the flag. The last test goes through DatabaseInfoHelper, which
// takes plain numbers in place of the record.
DB_VERSION_INFO identity(int64_t kind, int64_t subtype, int64_t major = -1)
{
    return DB_VERSION_INFO{kind, subtype, major, -1, -1, -1, 60, -1, -1, -1, -1, -1};
}

TEST(DefaultSystemSchemas, OracleLists)
{
    EXPECT_EQ(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(1, -1, 19), true), Names{"SYS"});
    EXPECT_EQ(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(1, 7), true), Names{"SYS"});

    const Names full = CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(1, -1, 12), false);
    // Stops the test on a wrong count, so front() and back() below are not called on an empty
    // list.
    ASSERT_EQ(full.size(), 57u);
    // Orders by raw bytes, as strcmp does: 'S' is 0x53 and '_' is 0x5F, so WKSYS comes before
    // WK_PROXY, which a locale-aware sort could reverse.
    const auto byteOrder = [](const Yve::U8CString& a, const Yve::U8CString& b) {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    };
    EXPECT_TRUE(std::is_sorted(full.begin(), full.end(), byteOrder));
    // Equal names are neighbours in a sorted list, so this finds a duplicate anywhere in it.
    EXPECT_EQ(std::adjacent_find(full.begin(), full.end()), full.end());
    EXPECT_EQ(full.front(), "ANONYMOUS");
    EXPECT_EQ(full.back(), "XS$NULL");
    const auto sys = std::find(full.begin(), full.end(), Yve::U8CString("SYS"));
    ASSERT_NE(sys, full.end());
    EXPECT_EQ(*(sys - 1), "SPATIAL_WFS_ADMIN_USR");
    EXPECT_EQ(*(sys + 1), "SYS$UMF");
    EXPECT_LT(std::find(full.begin(), full.end(), Yve::U8CString("WKSYS")),
              std::find(full.begin(), full.end(), Yve::U8CString("WK_PROXY")));
}

struct Db2Case
{
    int64_t subtype;
    bool minimal;
    Names expected;
};

TEST(DefaultSystemSchemas, Db2ListsBySubtype)
{
    // Expected with the flag set, and for subtype -1 with the flag clear as well. Subtypes -2 and
    // 3 get an empty list with the flag clear, so -1 is a case of its own.
    const Names shortList{"SYSIBM", "SYSCAT", "SYSSTAT"};
    const Db2Case cases[] = {
        {-1, false, shortList},
        {-1, true, shortList},
        {0, true, shortList},
        {2, true, shortList},
        {0,
         false,
         {"SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSIBMINTERNAL", "SYSIBMTS", "SYSPROC", "SYSPUBLIC", "SYSSTAT",
          "SYSTOOLS"}},
        {1,
         false,
         {"SYSADM", "SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSPROC", "SYSPUBLIC", "SYSSTAT", "SYSTOOLS"}},
        {2,
         false,
         {"QSYS", "QSYS2", "SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSPROC", "SYSPUBLIC", "SYSSTAT", "SYSTEM",
          "SYSTOOLS"}},
        {3, false, {}},
        {-2, false, {}},
    };
    for (const Db2Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subtype " << c.subtype << " minimal " << c.minimal);
        EXPECT_EQ(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(0, c.subtype), c.minimal), c.expected);
    }
}

TEST(DefaultSystemSchemas, OtherKindsHaveNone)
{
    for (int64_t kind : {2, 7, 46, 60, 130, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(kind, -1), false).empty());
        EXPECT_TRUE(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(kind, 0), true).empty());
    }
}

TEST(DefaultSystemSchemas, MajorVersionDoesNotMatter)
{
    EXPECT_EQ(CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(0, 0, 9), false),
              CDatabaseInfoHelper::GetDefaultSystemSchemas(identity(0, 0, 11), false));
}

TEST(DefaultSystemSchemas, WizardEntryWidensSignedNumbers)
{
    // Widening through int64_t keeps the sign, so the 64-bit value still reads back as -1. Going
    // through uint32_t would give 4294967295, a different subtype.
    const int32_t unknownSubtype = -1;
    const Names oracle = DatabaseInfoHelper::GetDefaultSystemSchemas(
        1, static_cast<uint64_t>(static_cast<int64_t>(unknownSubtype)), 12, false);
    EXPECT_EQ(oracle.size(), 57u);
    EXPECT_EQ(DatabaseInfoHelper::GetDefaultSystemSchemas(0, static_cast<uint64_t>(int64_t(-1)), 11, false),
              (Names{"SYSIBM", "SYSCAT", "SYSSTAT"}));
    EXPECT_EQ(DatabaseInfoHelper::GetDefaultSystemSchemas(0, 2, 7, false).size(), 11u);
}

} // namespace
