// What the source reader does differently per DBMS, decided once from the
// identified kind, subtype and version.

#include "dbinfo/dbmstraits.h"

#include <gtest/gtest.h>

namespace {

// Builds the input by hand, so these tests do not depend on how a server's reported names are
// parsed. A subtype left out is 0, not -1; for DB2, 0 is the subtype that subTypeName calls
// YVDB_DB2_UDB_FOR_LUW.
DbmsVersionInfo version(int32_t type, int32_t subType = 0, int32_t major = 0, int32_t minor = 0)
{
    DbmsVersionInfo info;
    info.dbmsType = type;
    info.dbmsSubType = subType;
    info.majorVersion = major;
    info.minorVersion = minor;
    return info;
}

} // namespace

TEST(DbmsTraits, TemporalTablesFromTeradata13Point10On)
{
    struct Case
    {
        int32_t major;
        int32_t minor;
        bool temporal;
    };
    // Major and minor are compared as two whole numbers, major first. Read as decimals, 13.10
    // would come before 13.9; 14.0 has temporal tables although its minor is below 10, and 12.99
    // has none although its minor is above it.
    for (const Case& c : {Case{13, 9, false}, Case{13, 10, true}, Case{14, 0, true}, Case{12, 99, false}})
        EXPECT_EQ(DbmsTraits::forVersion(version(DBT_TERADATA, 0, c.major, c.minor)).temporalTables, c.temporal)
            << c.major << "." << c.minor;
    // 19.0 is later than 13.10, so a check of the version without the kind would fail here.
    EXPECT_FALSE(DbmsTraits::forVersion(version(DBT_ORACLE, 0, 19, 0)).temporalTables);
}

TEST(DbmsTraits, EachDifferenceBelongsToItsKinds)
{
    const DbmsTraits db2 = DbmsTraits::forVersion(version(DBT_DB2));
    EXPECT_TRUE(db2.systemSchemaList);
    EXPECT_TRUE(db2.db2SystemSchemas);
    EXPECT_FALSE(db2.iSeriesObjects);
    // DB2 wants a FROM clause even for a constant, so the probe reads its one-row table.
    EXPECT_EQ(db2.literalProbe, "select 'test' from sysibm.sysdummy1");
    EXPECT_TRUE(DbmsTraits::forVersion(version(DBT_DB2, DBST_DB2_ISERIES)).iSeriesObjects);
    // Subtype numbers mean something only together with their kind: the iSeries number on an
    // Oracle source must switch nothing on.
    EXPECT_FALSE(DbmsTraits::forVersion(version(DBT_ORACLE, DBST_DB2_ISERIES)).iSeriesObjects);

    const DbmsTraits oracle = DbmsTraits::forVersion(version(DBT_ORACLE));
    EXPECT_TRUE(oracle.systemViewPrefix);
    EXPECT_TRUE(oracle.systemSchemaList);
    // Oracle shares systemSchemaList with DB2 but not this flag, so neither can be derived from
    // the other.
    EXPECT_FALSE(oracle.db2SystemSchemas);
    EXPECT_EQ(oracle.literalProbe, "select 'test'");

    EXPECT_TRUE(DbmsTraits::forVersion(version(DBT_MYSQL)).mySqlFamily);
    EXPECT_TRUE(DbmsTraits::forVersion(version(DBT_MARIADB)).mySqlFamily);
    EXPECT_TRUE(DbmsTraits::forVersion(version(DBT_FIREBIRD)).firebirdDialects);

    // A kind with none of the differences.
    const DbmsTraits plain = DbmsTraits::forVersion(version(DBT_POSTGRESQL));
    EXPECT_FALSE(plain.mySqlFamily || plain.systemViewPrefix || plain.firebirdDialects || plain.systemSchemaList ||
                 plain.db2SystemSchemas || plain.iSeriesObjects || plain.temporalTables);
}

// Names are trimmed only where the catalogue may pad them: elsewhere " lead"
// and "lead" are two objects.
TEST(DbmsTraits, NamesTrimmedOnlyWhereTheCataloguePadsThem)
{
    struct Case
    {
        int32_t type;
        bool padded;
    };
    // Subtype and version stay 0 in each row, so the expected value rests on the kind alone.
    for (const Case& c :
         {Case{DBT_POSTGRESQL, false}, Case{DBT_ENTERPRISEDB, false}, Case{DBT_GREENPLUM, false},
          Case{DBT_VPOSTGRES, false}, Case{DBT_REDSHIFT, false}, Case{DBT_MYSQL, false}, Case{DBT_MARIADB, false},
          Case{DBT_AURORA, false}, Case{DBT_FIREBIRD, true}, Case{DBT_INTERBASE, true}, Case{DBT_INGRES, true},
          Case{DBT_DB2, true}, Case{DBT_ORACLE, true}})
        EXPECT_EQ(DbmsTraits::forVersion(version(c.type)).paddedNames, c.padded) << c.type;
}

// Only where the reader appends parts to names are they taken off again;
// DB2 for other platforms, Teradata before 13.10 and the rest keep every
// backslash as part of the name.
TEST(DbmsTraits, NamesCarryReaderPartsOnlyWhereTheReaderAddsThem)
{
    struct Case
    {
        DbmsVersionInfo info;
        bool parts;
    };
    // The Teradata rows sit on both sides of 13.10, the same border as for temporalTables. The
    // Oracle row carries DB2's iSeries subtype, which must count for nothing without the DB2 kind.
    const Case cases[] = {
        {version(DBT_DB2, DBST_DB2_ISERIES, 7, 4), true},   {version(DBT_DB2, DBST_DB2_LUW, 11, 5), false},
        {version(DBT_DB2, DBST_DB2_ZOS, 12, 1), false},     {version(DBT_TERADATA, -1, 13, 10), true},
        {version(DBT_TERADATA, -1, 13, 0), false},          {version(DBT_POSTGRESQL, -1, 16, 0), false},
        {version(DBT_MARIADB, -1, 10, 11), false},          {version(DBT_MYSQL, -1, 8, 0), false},
        {version(DBT_ORACLE, DBST_DB2_ISERIES, 19), false}, {version(DBT_UNKNOWN, -1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DbmsTraits::forVersion(c.info).namesCarryReaderParts(), c.parts)
            << c.info.dbmsType << "/" << c.info.dbmsSubType << " " << c.info.majorVersion << "." << c.info.minorVersion;
}
