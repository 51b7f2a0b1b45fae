// The registry of DBMS kinds: its rows and every lookup.
#include "registry/DbinfoHelper.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <set>

namespace {

using YVDB::CDbInfo;
using YVDB::DbinfoHelper;

// Parts left at -1 stay unset. RowsAndResourceIndexes compares the result byte for byte with the
// keys in the table, so whatever YVDBMakeVersionInfo puts into the remaining fields must agree
// with what the table stores there.
DB_VERSION_INFO identity(int64_t kind, int64_t subtype, int64_t major = -1, int64_t minor = -1)
{
    return YVDBMakeVersionInfo(kind, subtype, major, minor);
}

// Name comparisons go through the locale's collation.
class Registry : public ::testing::Test
{
protected:
    // setlocale returns null when the locale is not installed. The fatal assertion in SetUp then
    // keeps the test body from running, so a missing locale shows up as itself and not as a
    // puzzling name mismatch.
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    // The locale belongs to the whole process, so it is put back for whichever test runs next.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // A reference to the shared instance, not a copy: the tests compare row addresses, which mean
    // something only within one table.
    const CDbInfo& registry = DbinfoHelper::getInstance();

    // Position of a row in the table, or -1 for the unknown row.
    int positionOf(const DB_INFO_ROW& row) const
    {
        // The unknown row lives outside m_rows, so it has to be sorted out first; subtracting
        // pointers into different objects is undefined.
        if (&row == &registry.m_unknown)
            return -1;
        // The distance from the start of the vector is the position. This holds only for a
        // reference into m_rows itself, so the lookups must return the stored row and not a copy.
        return static_cast<int>(&row - registry.m_rows.data());
    }
};

TEST_F(Registry, RowsAndResourceIndexes)
{
    // Fatal, because the later checks rest on this size: the indexes run from 0 to 142, which is
    // 143 values, and one of them is left out.
    ASSERT_EQ(registry.m_rows.size(), 142u);
    std::set<uint64_t> indexes;
    for (const DB_INFO_ROW& row : registry.m_rows) {
        // insert reports false in second when the index is already there, so a duplicate is caught
        // at the row that repeats it.
        EXPECT_TRUE(indexes.insert(row.resourceIndex).second) << row.resourceIndex;
        for (const Yve::U8CString* text :
             {&row.shortName, &row.fullName, &row.wizardName, &row.visibleName, &row.defaultExtension}) {
            EXPECT_FALSE(text->IsEmpty()) << row.resourceIndex;
            EXPECT_EQ(std::strpbrk(text->c_str(), "'\"&<>"), nullptr) << *text; // safe inside XML values
        }
        // The key is an unset record but for kind and subtype.
        const DB_VERSION_INFO expected = identity(row.key.dbType, row.key.subType);
        // The byte comparison also covers the version and second-kind fields. A row whose key
        // carried, say, a major version would fail here even though its kind and subtype were
        // right.
        EXPECT_EQ(std::memcmp(&row.key, &expected, sizeof expected), 0) << row.resourceIndex;
    }
    // Together with the size check this fixes the set exactly: 0 to 142 without 136. When a row is
    // added or an index reused, this bound, the gap and the size have to change together.
    for (uint64_t index = 0; index <= 142; ++index)
        EXPECT_EQ(indexes.count(index), index == 136 ? 0u : 1u) << index;
}

TEST_F(Registry, SampleRowsColumnByColumn)
{
    const struct
    {
        // Position is the place in m_rows, index is the number stored in the row, and the two
        // drift apart: position 4 holds index 2, and position 136 holds index 137 because index
        // 136 is skipped.
        int position;
        uint64_t index;
        int64_t kind, subtype;
        const char *shortName, *fullName, *wizardName, *visibleName, *extension;
    } samples[] = {
        {0, 58, 0, 1, "DB2 OS390", "DB2 OS390", "DB2", "DB2 OS390", "sql"},
        {4, 2, 2, -1, "MSSQL", "MSSQLServer", "MSSQL", "Microsoft SQL Server", "sql"},
        {11, 8, 60, -1, "UNKNOWN", "Unknown", "Unknown", "Unknown", "sql"},
        {28, 25, 70, 1, "4GL_INFORMIX_FORM", "Informix 4GL Form", "Informix 4GL Form", "Informix 4GL Form", "per"},
        {48, 45, 131, -1, "SYBASE_API", "Sybase API", "Sybase API", "Sybase API", "cpp"},
        {65, 65, 99, -1, "XML", "XML", "XML", "XML", "XML"},
        {78, 78, 39, -1, "VPOSTGRES", "vPostgres", "vPostgres", "vFabric Postgres (vPostgres)", "sql"},
        {89, 89, 108, -1, "ORACLE_SQL_FORMS", "ORACLE SQL FORMS", "ORACLESQLFORMS", "ORACLE SQL FORMS", "sql"},
        {119, 119, 46, -1, "AmazonAuroraMySQL", "Amazon Aurora (compatibility with MySQL)",
         "Amazon Aurora (compatibility with MySQL)", "Amazon Aurora (compatibility with MySQL)", "sql"},
        {133, 133, 125, -1, "ACCELL_4GL", "ACCELL 4GL", "Accell 4GL", "Accell 4GL", "fs"},
        {136, 137, 49, -1, "GoogleCloudSQLforPostgreSQL", "Google Cloud SQL for PostgreSQL",
         "Google Cloud SQL for PostgreSQL", "Google Cloud SQL for PostgreSQL", "sql"},
        {141, 142, 130, -1, "SingleStoreDB", "SingleStoreDB", "SingleStoreDB", "SingleStoreDB", "sql"},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.position);
        // at() throws on a position beyond the table, so a shortened table gives a test failure
        // and not a stray read.
        const DB_INFO_ROW& row = registry.m_rows.at(static_cast<size_t>(s.position));
        EXPECT_EQ(row.resourceIndex, s.index);
        EXPECT_EQ(row.key.dbType, s.kind);
        EXPECT_EQ(row.key.subType, s.subtype);
        EXPECT_EQ(row.shortName, s.shortName);
        EXPECT_EQ(row.fullName, s.fullName);
        EXPECT_EQ(row.wizardName, s.wizardName);
        EXPECT_EQ(row.visibleName, s.visibleName);
        EXPECT_EQ(row.defaultExtension, s.extension);
        EXPECT_EQ(row.condition.m_Type, static_cast<uint64_t>(s.kind));
        // The key and the condition write a missing subtype differently. A key holds -1, while the
        // condition holds kAnySubType, which is what lets a generic row accept subtypes that have
        // no row of their own.
        EXPECT_EQ(row.condition.m_SubType, s.subtype == -1 ? Ver::kAnySubType : static_cast<uint64_t>(s.subtype));
        // Both ends are open, so the version never rules out one of these rows; kind and subtype
        // decide alone.
        EXPECT_TRUE(row.condition.m_From.m_Any && row.condition.m_To.m_Any);
        EXPECT_FALSE(row.condition.m_Negate || row.condition.m_UnknownMatches);
    }
}

TEST_F(Registry, UnknownRow)
{
    const DB_INFO_ROW& unknown = registry.m_unknown;
    // Index 8 and kind 60 are shared with the table row at position 11. They are still two objects
    // with different names: this one is UNKDB, the table row is UNKNOWN.
    EXPECT_EQ(unknown.resourceIndex, 8u);
    EXPECT_EQ(unknown.shortName, "UNKDB");
    EXPECT_EQ(unknown.fullName, "UNKNOWN_DB");
    EXPECT_EQ(unknown.wizardName, "UNKNOWN_DB");
    EXPECT_EQ(unknown.visibleName, "");
    EXPECT_EQ(unknown.defaultExtension, "");
    EXPECT_EQ(unknown.key.dbType, 60);
    EXPECT_EQ(unknown.key.secondDbType, 60);
    // The condition accepts any kind although the key names kind 60, so key and condition do not
    // mirror each other here as they do in the sampled table rows.
    EXPECT_EQ(unknown.condition.m_Type, Ver::kAnyType);
    EXPECT_EQ(unknown.condition.m_SubType, Ver::kAnySubType);
    EXPECT_TRUE(registry.isUnknownDbInfo(unknown));
}

TEST_F(Registry, EveryRowIsFoundByItsOwnKeyAndIndex)
{
    // Subtype rows stand before their generic row, so no row hides another.
    for (const DB_INFO_ROW& row : registry.m_rows) {
        // Comparing addresses proves that the search stops at this very row. If a generic row came
        // before its subtype rows, it would accept their keys first and this line would fail for
        // them.
        EXPECT_EQ(&registry.findDbInfo(row.key), &row) << row.shortName;
        // The cast selects the overload that searches by resource index; the call above uses the
        // one that takes an identity.
        EXPECT_EQ(&registry.findDbInfo(static_cast<int32_t>(row.resourceIndex)), &row) << row.shortName;
        // A generic row's subtype of -1 becomes the largest uint64_t here, and the lookup has to
        // match it in that form.
        EXPECT_EQ(
            registry.findResourceIndex(static_cast<uint64_t>(row.key.dbType), static_cast<uint64_t>(row.key.subType)),
            static_cast<int32_t>(row.resourceIndex));
    }
}

TEST_F(Registry, LookupByIdentity)
{
    const struct
    {
        int64_t kind, subtype, major, minor;
        // Expected place in m_rows, with -1 for the unknown row. Kind 4 shows the fallback:
        // subtype 2 has its own row at 7, while subtype 9 has none and lands on the generic row at
        // 8. Kind 70 has no generic row, so an unset subtype finds nothing.
        int position;
    } cases[] = {
        {4, -1, -1, -1, 8},
        {4, 2, -1, -1, 7},
        {4, 3, 16, 0, 5},
        {4, 9, -1, -1, 8},
        {9, 0, -1, -1, 67},
        {9, 5, -1, -1, 69},
        {0, 1, -1, -1, 0},
        {0, 2, 7, 1, 1},
        {0, -1, -1, -1, 2},
        {0, 7, -1, -1, 2},
        {70, -1, -1, -1, -1},
        {70, 1, -1, -1, 28},
        {70, 0, 1, 0, 27},
        {118, 5, -1, -1, -1},
        {60, -1, -1, -1, 11},
        {60, 4, -1, -1, 11},
        {1, -1, 12, 2, 3},
        {1, -1, 0, 0, 3},
        {1, -1, -1, 5, 3},
        // Kinds without a row: 115, 128, anything above 134, and negative kinds.
        {115, -1, -1, -1, -1},
        {128, -1, -1, -1, -1},
        {135, -1, -1, -1, -1},
        {1000, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1},
        {-2, -2, -1, -1, -1},
        {INT64_MIN, -1, -1, -1, -1},
        {INT64_MAX, -1, -1, -1, -1},
        // The API kinds only the registry knows.
        {131, -1, -1, -1, 48},
        {134, 3, -1, -1, 51},
    };
    for (const auto& c : cases) {
        // Some cases carry a version to show that it changes nothing: kind 1 gives position 3 with
        // 12.2, with 0.0 and with only the minor part set.
        EXPECT_EQ(positionOf(registry.findDbInfo(identity(c.kind, c.subtype, c.major, c.minor))), c.position)
            << c.kind << "/" << c.subtype << " " << c.major << "." << c.minor;
    }
    // Only the first four fields count.
    DB_VERSION_INFO key = identity(2, -1);
    key.version3 = 5;
    // Kind 1 has a row of its own at position 3, so a lookup that took the second kind into
    // account could be drawn there instead of to 4.
    key.secondDbType = 1;
    key.secondSubType = 3;
    EXPECT_EQ(positionOf(registry.findDbInfo(key)), 4);
}

TEST_F(Registry, ResourceIndexes)
{
    EXPECT_EQ(registry.findResourceIndex(4, 2), 4);
    EXPECT_EQ(registry.findResourceIndex(0, static_cast<uint64_t>(-1)), 0);
    EXPECT_EQ(registry.findResourceIndex(70, static_cast<uint64_t>(-1)), -1);
    // The same kind with an unmatched subtype does find the generic row through findDbInfo, as 0/7
    // does in LookupByIdentity. Here the stored subtype has to be equal, and -1 reports a miss.
    EXPECT_EQ(registry.findResourceIndex(0, 5), -1); // no wildcards here
    EXPECT_EQ(registry.findResourceIndex(60, static_cast<uint64_t>(-1)), 8);

    // 136 is the gap inside the range, -5 and 143 lie outside it; all three end at the unknown
    // row.
    EXPECT_EQ(positionOf(registry.findDbInfo(136)), -1);
    EXPECT_EQ(positionOf(registry.findDbInfo(-5)), -1);
    EXPECT_EQ(positionOf(registry.findDbInfo(143)), -1);
    // Two rows carry index 8, and the search by index returns the one in the table, not m_unknown.
    const DB_INFO_ROW& eight = registry.findDbInfo(8);
    EXPECT_EQ(positionOf(eight), 11);
    EXPECT_EQ(eight.shortName, "UNKNOWN");
    // This row is not m_unknown, yet it counts as unknown. The result of isUnknownDbInfo therefore
    // cannot be replaced by an address comparison.
    EXPECT_TRUE(registry.isUnknownDbInfo(eight));
    EXPECT_TRUE(registry.isUnknownDbInfo(registry.findDbInfo(136)));
    EXPECT_FALSE(registry.isUnknownDbInfo(registry.findDbInfo(1)));
}

TEST_F(Registry, LookupByName)
{
    using C = CDbInfo;
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_SHORT_NAME, "ORA")), 3);
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_SHORT_NAME, "ora")), -1);
    EXPECT_EQ(positionOf(registry.findDbInfoIgnoreCase(C::DBINFO_SHORT_NAME, "ora")), 3);
    // Category values outside the enumeration, above and below, find nothing instead of falling
    // back to one of the names.
    EXPECT_EQ(positionOf(registry.findDbInfo(static_cast<C::DbInfoNameCategory>(4), "ORA")), -1);
    EXPECT_EQ(positionOf(registry.findDbInfoIgnoreCase(static_cast<C::DbInfoNameCategory>(-1), "ORA")), -1);
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_FULL_NAME, "Oracle")), 3);
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_WIZARD_NAME, "Sybase")), 5);
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_VISIBLE_NAME, "Pervasive.SQL")), 10);
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_FULL_NAME, nullptr)), -1);
    // The unknown row is the answer for an empty name as well as for a null pointer, so callers
    // need not check either beforehand.
    EXPECT_EQ(positionOf(registry.findDbInfo(C::DBINFO_FULL_NAME, "")), -1);
    EXPECT_TRUE(registry.containsName(C::DBINFO_FULL_NAME, "Oracle"));
    EXPECT_FALSE(registry.containsName(C::DBINFO_FULL_NAME, "ORACLE"));
    EXPECT_TRUE(registry.containsNameIgnoreCase(C::DBINFO_FULL_NAME, "ORACLE"));
    // The row at position 11 does have this full name, but a hit on an unknown row is reported as
    // not contained.
    EXPECT_FALSE(registry.containsNameIgnoreCase(C::DBINFO_FULL_NAME, "Unknown")); // the row of index 8
}

TEST_F(Registry, LookupByAnyName)
{
    const struct
    {
        const char* name;
        // With true, a row no longer matches by its wizard name. Postgre is known only as a wizard
        // name, so it goes from position 21 to none; DB2 moves on from row 0, which has it as
        // wizard name, to row 2.
        bool skipWizardName;
        int position;
    } cases[] = {
        {"microsoft sql server", false, 4},
        {"microsoft sql server", true, 4},
        {"mssql", false, 4},
        {"mssql", true, 4},
        {"Postgre", false, 21},
        {"Postgre", true, -1},
        {"Sybase", false, 5},
        {"Sybase", true, 8},
        {"DB2", false, 0},
        {"DB2", true, 2},
        {"SPLICE MACHINE", true, 109},
        {"", false, -1},
        {nullptr, false, -1},
        {"Oracle ", false, -1},
    };
    for (const auto& c : cases) {
        // The trailing blank in "Oracle " counts as part of the name and prevents a match. The
        // message replaces a null name because streaming a null char pointer is undefined.
        EXPECT_EQ(positionOf(registry.findDbInfoAnyNameIgnoreCase(c.name, c.skipWizardName)), c.position)
            << (c.name ? c.name : "(null)") << " " << c.skipWizardName;
    }
    // Unknown is a name of the table row with index 8, but the result is -1 and not 8, in line
    // with containsAnyNameIgnoreCase below.
    EXPECT_EQ(registry.findResourceIndexAnyNameIgnoreCase("Unknown", false), -1);
    EXPECT_EQ(registry.findResourceIndexAnyNameIgnoreCase("ora", true), 1);
    EXPECT_EQ(registry.findResourceIndexAnyNameIgnoreCase("nothing", false), -1);
    EXPECT_TRUE(registry.containsAnyNameIgnoreCase("postgre"));
    EXPECT_FALSE(registry.containsAnyNameIgnoreCase("unknown"));
}

TEST_F(Registry, Directions)
{
    for (const char* name : {"SYBASE", "EnterpriseDB", "unknown", "Unknown"}) {
        EXPECT_TRUE(CDbInfo::IsNonExistentDirection(name)) << name;
    }
    // Whole names are compared: SYBASE above is refused, while SybaseIQ, which starts with the
    // same letters, is not. The unknown row's short name and the empty string are not on the list
    // either.
    for (const char* name : {"SybaseIQ", "Oracle", "UNKDB", ""})
        EXPECT_FALSE(CDbInfo::IsNonExistentDirection(name)) << name;

    const std::map<int32_t, std::string> directions = registry.getIndexesFullnames();
    // The table's 142 rows less those with indexes 3, 8 and 69 leave 139. Index 136 is checked
    // below too, but it has no row to leave out.
    EXPECT_EQ(directions.size(), 139u);
    for (int32_t index : {3, 8, 69, 136})
        EXPECT_EQ(directions.count(index), 0u) << index;
    // at() throws for a missing index, so a lost entry fails the test; operator[] could not be
    // used on this const map.
    EXPECT_EQ(directions.at(1), "Oracle");
    EXPECT_EQ(directions.at(57), "SybaseIQ");
    EXPECT_EQ(directions.at(142), "SingleStoreDB");
}

TEST_F(Registry, SupportedDbmsByView)
{
    const DbinfoHelper& helper = DbinfoHelper::getInstance();
    const char text[] = "Oracle Database 19c";
    // The view ends after "Oracle" while the buffer goes on. Code that read to the terminating
    // zero would see the whole text and answer false.
    EXPECT_TRUE(helper.isSupportedDbms(std::string_view(text, 6)));
    // Five characters give "Oracl", and a mere beginning of a name is not enough.
    EXPECT_FALSE(helper.isSupportedDbms(std::string_view(text, 5)));
    EXPECT_FALSE(helper.isSupportedDbms(std::string_view(text)));
    EXPECT_TRUE(helper.isSupportedDbms("sybase"));
    EXPECT_FALSE(helper.isSupportedDbms(""));
    // getInstance must hand out the same object on each call, since rows are compared by address.
    EXPECT_EQ(&DbinfoHelper::getInstance(), &helper);
}

} // namespace
