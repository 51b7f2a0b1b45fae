// The default schema of a DBMS and the schema names it reserves.
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBSchemaNames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Sets the same locale as the registry tests, since schema names are compared without regard to
// case.
class SchemaNamesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    // Undoes the process-wide setting for the tests that follow.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(SchemaNamesTest, DefaultSchemas)
{
    // An empty string means the DBMS has no default schema here. The default-constructed identity
    // checks that an unset kind gives the same answer.
    const std::pair<DB_VERSION_INFO, const char*> cases[] = {
        {YVDBMakeVersionInfo(YVDB_DB_MSSQL, -1), "dbo"},
        {YVDBMakeVersionInfo(YVDB_DB_SYBASE, YVDB_SYBASE_IQ), "dbo"},
        {YVDBMakeVersionInfo(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE), "dbo"},
        {YVDBMakeVersionInfo(YVDB_DB_INFORMIX, -1), "informix"},
        {YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, 2), "public"},
        {YVDBMakeVersionInfo(YVDB_DB_PostgresPro, -1), "public"},
        {YVDBMakeVersionInfo(YVDB_DB_ENTERPRISEDB, 1), ""},
        {YVDBMakeVersionInfo(YVDB_DB_ORA, -1), ""},
        {DB_VERSION_INFO(), ""},
    };
    for (const auto& [dbms, schema] : cases) {
        // Both sides are compared as text; as two char pointers they would be compared by address.
        EXPECT_EQ(std::string(GetDefaultSchema(dbms).c_str()), schema) << dbms.dbType;
    }
}

TEST_F(SchemaNamesTest, ReservedSchemaNames)
{
    struct Case
    {
        int64_t kind;
        int64_t subtype;
        const char* name;
        // False means the name is reserved for that DBMS.
        bool valid;
    };
    // GUEST is refused for MSSQL and one Sybase subtype, PUBLIC for several PostgreSQL relatives,
    // in any case but as whole names: "guests" passes. This does not follow from the default
    // schema: PostgresPro defaults to public yet accepts the name, and EnterpriseDB has no default
    // yet refuses it.
    const Case cases[] = {
        {YVDB_DB_MSSQL, -1, "GUEST", false},
        {YVDB_DB_MSSQL, -1, "guest", false},
        {YVDB_DB_MSSQL, -1, "guests", true},
        {YVDB_DB_MSSQL, -1, "public", true},
        {YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE, "Guest", false},
        {YVDB_DB_SYBASE, YVDB_SYBASE_IQ, "GUEST", true},
        {YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE, "guest", true},
        {YVDB_DB_POSTGRESQL, -1, "PUBLIC", false},
        {YVDB_DB_ENTERPRISEDB, 0, "public", false},
        {YVDB_DB_GREENPLUM, -1, "Public", false},
        {YVDB_DB_VPOSTGRES, -1, "public", false},
        {YVDB_DB_PostgresPro, -1, "public", true},
        {YVDB_DB_POSTGRESQL, -1, "guest", true},
        {YVDB_DB_ORA, -1, "guest", true},
        {60, -1, "public", true},
        {YVDB_DB_POSTGRESQL, -1, "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YVDBIsValidSchemaName(YVDBMakeVersionInfo(c.kind, c.subtype), c.name), c.valid)
            << c.kind << "/" << c.subtype << " " << c.name;
    }
}

} // namespace
