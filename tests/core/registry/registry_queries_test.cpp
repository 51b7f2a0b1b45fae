// Questions about a DBMS answered from the registry, and the DBMS XML.
#include "registry/DbInfoQueries.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

constexpr uint64_t kUnknown = ~uint64_t{0}; // -1

DB_VERSION_INFO identity(int64_t kind, int64_t subtype, int64_t major = -1, int64_t minor = -1)
{
    return YVDBMakeVersionInfo(kind, subtype, major, minor);
}

class RegistryQueries : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(RegistryQueries, TypedNames)
{
    EXPECT_EQ(GetDbTypedName(2, kUnknown, 15, 0, DB_NAME_SHORT), "MSSQL");
    EXPECT_EQ(GetDbTypedName(2, kUnknown, 15, 0, DB_NAME_FULL), "MSSQLServer");
    EXPECT_EQ(GetDbTypedName(2, kUnknown, kUnknown, kUnknown, DB_NAME_WIZARD), "MSSQL");
    EXPECT_EQ(GetDbTypedName(2, kUnknown, 8, 0, DB_NAME_VISIBLE), "Microsoft SQL Server");
    EXPECT_EQ(GetDbTypedName(2, kUnknown, 15, 0, static_cast<DbNameType>(0)), "");
    EXPECT_EQ(GetDbTypedName(2, kUnknown, 15, 0, static_cast<DbNameType>(5)), "");
    EXPECT_EQ(GetDbTypedName(999, kUnknown, 1, 0, DB_NAME_FULL), "UNKNOWN_DB");
}

TEST_F(RegistryQueries, NamesAndExtensions)
{
    EXPECT_EQ(GetDbShortName(identity(4, 2)), "SYBASE_ASA");
    EXPECT_EQ(GetDbShortName(identity(4, -1)), "SYBASE");
    EXPECT_EQ(GetDbShortName(identity(115, -1)), "UNKDB");
    EXPECT_EQ(GetDbShortName(identity(-1, -1)), "UNKDB");
    EXPECT_EQ(GetDbFullName(identity(9, 1)), "EnterpriseDB PPAS");
    EXPECT_EQ(GetDbWzdName(identity(9, 1)), "EnterpriseDB");
    EXPECT_EQ(GetDbVisibleName(identity(39, -1)), "vFabric Postgres (vPostgres)");
    EXPECT_EQ(GetDbVisibleName(identity(128, -1)), "");

    EXPECT_EQ(GetDbDefaultExtension(70, 1, kUnknown, kUnknown), "per");
    EXPECT_EQ(GetDbDefaultExtension(70, kUnknown, kUnknown, kUnknown), "");
    EXPECT_EQ(GetDbDefaultExtension(99, kUnknown, kUnknown, kUnknown), "XML");
    EXPECT_EQ(GetDbDefaultExtension(identity(118, 0)), "v");
    // The rest of the identity never changes the row.
    DB_VERSION_INFO full = identity(70, 1, 7, 3);
    full.version3 = 2;
    full.secondDbType = 1;
    EXPECT_EQ(GetDbDefaultExtension(full), "per");
}

TEST_F(RegistryQueries, RowsAndIndexes)
{
    EXPECT_EQ(GetDbResourceIdx(0, 1), 58);
    EXPECT_EQ(GetDbResourceIdx(0, 5), -1);
    EXPECT_EQ(GetDbInfo(identity(0, 5)).shortName, "DB2");
    EXPECT_EQ(GetDbIndexCount(), 142u);

    EXPECT_EQ(GetDbIndexByName("Oracle"), 1);
    EXPECT_EQ(GetDbIndexByName("oRACLE"), 1);
    EXPECT_EQ(GetDbIndexByName("Postgre"), -1); // a wizard name only
    EXPECT_EQ(GetDbIndexByName("Unknown"), -1);
    EXPECT_EQ(GetDbIndexByName("DB2"), 0);
    EXPECT_EQ(GetDbIndexByName("Microsoft SQL Server"), 2);
    EXPECT_EQ(GetDbIndexByName(""), -1);

    EXPECT_EQ(GetDbIndexInfo(8).shortName, "UNKNOWN");
    EXPECT_EQ(GetDbIndexInfo(136).shortName, "UNKDB");
    EXPECT_EQ(GetDbIndexInfo(142).shortName, "SingleStoreDB");
    EXPECT_EQ(GetDbIndexInfo(kUnknown).shortName, "UNKDB");

    EXPECT_EQ(GetFullNameDbInfo("adaptive server anywhere", false).shortName, "SYBASE_ASA");
    EXPECT_EQ(GetFullNameDbInfo("adaptive server anywhere", true).shortName, "SYBASE_ASA");
    EXPECT_EQ(GetFullNameDbInfo("SYBASE_ASA", false).shortName, "UNKDB"); // a short name only
}

TEST_F(RegistryQueries, IniSectionNames)
{
    const struct
    {
        int64_t kind, subtype;
        const char* section;
    } cases[] = {
        {0, 1, "DB2"},
        {0, -1, "DB2"},
        {1, 7, "ORACLE"},
        {2, 0, "MSAZURESQL"},
        {2, 1, "MSAZURESQLWAREHOUSE"},
        {2, -1, "MSSQL"},
        {2, 5, "MSSQL"},
        {4, 3, "SYBASE"},
        {5, 1, "MARIADB"},
        {5, 0, "MySQL"},
        {5, -1, "MySQL"},
        {8, 2, "POSTGRESPRO"},
        {8, -1, "POSTGRE"},
        {8, 1, "POSTGRE"},
        {9, 0, "ENTERPRISEDB"},
        {13, -1, "SPLICE_MACHINE"},
        {32, -1, "VERTICA_ANALYTIC_DATABASE"},
        {41, -1, "4DSQLSERVER"},
        {72, -1, "PROGRESS4GL"},
        {83, -1, "PASCAL"},
        {122, -1, "MSAZURESQL"},
        {123, -1, "MSAZURESQLWAREHOUSE"},
        {60, -1, "UNKNOWN"},
        {70, 0, "4GL_INFORMIX"},
        {115, -1, "UNKDB"},
        {-1, -1, "UNKDB"},
        {1LL << 40, -1, "UNKDB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIniSectionName(identity(c.kind, c.subtype)), c.section) << c.kind << "/" << c.subtype;
}

TEST_F(RegistryQueries, DbInfoXml)
{
    EXPECT_EQ(GetDbInfoXml(identity(1, -1), identity(8, -1)),
              "<DB><SourceDataBase value='ORA'/><SourceDataBaseFull value='Oracle'/>"
              "<SourceDataBase2 value='UNKNOWN'/><SourceDataBaseFull2 value='Unknown'/>"
              "<TargetDataBase value='POSTGRESQL'/><TargetDataBaseFull value='PostgreSQL'/>"
              "<TargetDataBase2 value='UNKNOWN'/><TargetDataBaseFull2 value='Unknown'/></DB>");

    const DB_VERSION_INFO unset;
    EXPECT_EQ(GetDbInfoXml(unset, unset),
              "<DB><SourceDataBase value='UNKNOWN'/><SourceDataBaseFull value='Unknown'/>"
              "<SourceDataBase2 value='UNKNOWN'/><SourceDataBaseFull2 value='Unknown'/>"
              "<TargetDataBase value='UNKNOWN'/><TargetDataBaseFull value='Unknown'/>"
              "<TargetDataBase2 value='UNKNOWN'/><TargetDataBaseFull2 value='Unknown'/></DB>");
}

TEST_F(RegistryQueries, DbInfoXmlOfBothHalves)
{
    const DB_VERSION_INFO direction{4, 2, 12, 0, -1, -1, 0, 1, 11, 1, -1, -1};
    EXPECT_EQ(GetDbInfoXmlBase(direction, "X"), "<X value='SYBASE_ASA'/><XFull value='Adaptive Server Anywhere'/>"
                                                "<X2 value='DB2 OS390'/><XFull2 value='DB2 OS390'/>");
    const DB_VERSION_INFO noRow{128, -1, -1, -1, -1, -1, 999, -1, -1, -1, -1, -1};
    EXPECT_EQ(GetDbInfoXmlBase(noRow, "E"),
              "<E value='UNKDB'/><EFull value='UNKNOWN_DB'/><E2 value='UNKDB'/><EFull2 value='UNKNOWN_DB'/>");
}

} // namespace
