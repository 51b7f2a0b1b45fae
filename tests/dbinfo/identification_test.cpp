// DBMS kind, subtype, query file and version as the servers really report them.
#include "dbinfo/databaseinfo.h"

#include <gtest/gtest.h>

namespace {

struct KindCase
{
    const char* dbmsName;
    const char* driverDescription;
    int kind;
    const char* queryFile;
};

TEST(Identification, KindAndQueryFileFromReportedNames)
{
    const KindCase cases[] = {
        {"Microsoft SQL Server", "ODBC Driver 18 for SQL Server", 2, "MSSQL.xml"},
        {"Microsoft SQL Azure", "", 2, "MSSQL.xml"},
        {"Oracle", "Oracle 19 ODBC driver", 1, "Oracle.xml"},
        {"DB2/LINUXX8664", "IBM DB2 ODBC DRIVER", 0, "DB2.xml"},
        {"DB2/NT64", "", 0, "DB2.xml"},
        {"DB2", "", 0, "DB2.xml"},
        {" AS ", "", 0, "DB2.xml"},
        {"ASA", "", 46, "All.xml"},
        {"Adaptive Server Enterprise", "FreeTDS", 3, "Sybase.xml"},
        {"SQL Anywhere", "", 3, "Sybase.xml"},
        {"SAP IQ", "", 3, "Sybase.xml"},
        {"SQL Server", "FreeTDS", 3, "Sybase.xml"},
        {"MySQL", "MySQL ODBC 8.0 Unicode Driver", 4, "MySQL.xml"},
        // A MariaDB server that calls itself MySQL-compatible takes the earlier row.
        {"MySQL MariaDB", "", 4, "MySQL.xml"},
        {"MariaDB", "MariaDB Connector/ODBC", 39, "MariaDB.xml"},
        {"PostgreSQL", "PostgreSQL Unicode", 7, "PostgreSQL.xml"},
        {"vPostgres", "", 35, "vPostgres.xml"},
        {"EnterpriseDB", "", 8, "EnterpriseDb.xml"},
        {"Greenplum", "", 9, "Greenplum.xml"},
        {"Informix", "", 6, "Informix.xml"},
        {"IBM INFORMIX DYNAMIC SERVER", "", 6, "Informix.xml"},
        {"ACCESS", "", 12, "Access.xml"},
        {"Teradata", "", 30, "Teradata.xml"},
        {"HDB", "SAP HANA ODBC", 46, "All.xml"},
        {"SAP HANA", "", 33, "SAPHANA.xml"},
        {"HiRDB", "", 10, "HIRDB.xml"},
        {"Ingres", "", 36, "Ingres.xml"},
        {"Firebird 3.0", "", 32, "Firebird.xml"},
        {"InterBase Firebird", "", 32, "Firebird.xml"},
        {"IB-Server", "InterBase ODBC", 31, "InterBase.xml"},
        {"InterBase", "", 31, "InterBase.xml"},
        {"OpenEdge RDBMS", "", 55, "Progress.xml"},
        {"Progress", "", 55, "Progress.xml"},
        {"SQLBase", "", 70, "SQLBase.xml"},
        {"Netezza", "", 71, "All.xml"},
        {"Vertica Analytic Database", "", 46, "All.xml"},
        {"VerticaAnalyticDatabase", "", 28, "All.xml"},
        {"Redshift", "", 42, "All.xml"},
        {"Aurora", "", 40, "All.xml"},
        {"NuoDB", "", 38, "All.xml"},
        {"SQLite", "SQLite3 ODBC Driver", 46, "All.xml"},
        {"", "", 46, "All.xml"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(c.dbmsName) + " / " + c.driverDescription);
        const DATABASE_TYPE kind = DatabaseInfo::getDbmsType(QString::fromUtf8(c.dbmsName),
                                                             QString::fromUtf8(c.driverDescription));
        EXPECT_EQ(int(kind), c.kind);
        EXPECT_EQ(DatabaseInfo::chooseQueryFile(kind).toStdString(), c.queryFile);
    }
}

struct SubTypeCase
{
    const char* dbmsName;
    const char* driverOrDescription;
    int subType;
    const char* name;
};

TEST(Identification, Db2SubTypeFromTheServerNameWhateverTheDriverFile)
{
    const SubTypeCase cases[] = {
        {"DB2/LINUXX8664", "libdb2o.so", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/LINUXX8664", "DB2CLI.DLL", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/LINUX", "libdb2.so", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/NT64", "", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/AIX64", "libdb2.a", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/6000", "", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/MVS", "libdb2o.so", 1, "YVDB_DB2_UDB_FOR_zOS_AND_OS390"},
        {"DB2", "DB2CLI.DLL", 1, "YVDB_DB2_UDB_FOR_zOS_AND_OS390"},
        {"DB2", "libdb2o.so", 0, "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/400 SQL", "", 2, "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES"},
        {"AS", "", 2, "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES"},
    };
    for (const SubTypeCase& c : cases) {
        SCOPED_TRACE(std::string(c.dbmsName) + " / " + c.driverOrDescription);
        const int subType = DatabaseInfo::db2SubType(QString::fromUtf8(c.dbmsName),
                                                     QString::fromUtf8(c.driverOrDescription));
        EXPECT_EQ(subType, c.subType);
        EXPECT_EQ(DatabaseInfo::subTypeName(DBT_DB2, subType).toStdString(), c.name);
    }
}

TEST(Identification, SybaseSubTypeFromNameAndDescription)
{
    const SubTypeCase cases[] = {
        {"Adaptive Server Enterprise", "FreeTDS", 1, "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
        {"Adaptive Server Enterprise", "", 1, "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
        {"SQL Server", "Adaptive Server Enterprise", 1, "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
        {"SQL Server", "Sybase ASE ODBC Driver", 1, "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
        {"SQL Anywhere", "", 2, "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE"},
        {"Adaptive Server Anywhere", "", 2, "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE"},
        {"Sybase IQ", "", 3, "YVDB_SYBASE_IQ"},
        {"SAP IQ", "", 3, "YVDB_SYBASE_IQ"},
        {"SQL Server", "FreeTDS", -1, "YVDB_SYBASE_UNKNOWN"},
    };
    for (const SubTypeCase& c : cases) {
        SCOPED_TRACE(std::string(c.dbmsName) + " / " + c.driverOrDescription);
        const int subType = DatabaseInfo::sybaseSubType(QString::fromUtf8(c.dbmsName),
                                                        QString::fromUtf8(c.driverOrDescription));
        EXPECT_EQ(subType, c.subType);
        EXPECT_EQ(DatabaseInfo::subTypeName(DBT_SYBASE, subType).toStdString(), c.name);
    }
}

TEST(Identification, SubTypeNamesOnlyForDb2AndSybase)
{
    EXPECT_TRUE(DatabaseInfo::subTypeName(DBT_ORACLE, -1).isEmpty());
    EXPECT_TRUE(DatabaseInfo::subTypeName(DBT_DB2, 3).isEmpty());
    EXPECT_EQ(DatabaseInfo::subTypeName(DBT_DB2, -1).toStdString(), "YVDB_DB2_UDB_UNKNOWN");
    EXPECT_EQ(DatabaseInfo::subTypeName(DBT_SYBASE, 0).toStdString(), "YVDB_SYBASE_SQL_ANYWHERE");
}

struct VersionCase
{
    const char* text;
    int major;
    int minor;
    int secondMinorDigit;
    int release;
};

TEST(Identification, VersionSplit)
{
    const VersionCase cases[] = {
        {"15.00.2000", 15, 0, 0, 2000},      // SQL Server 2019
        {"19.00.0000", 19, 0, 0, 0},         // Oracle 19c
        {"11.05.0800", 11, 5, 5, 800},       // DB2 11.5.8
        {"11.02.0000", 11, 2, 2, 0},
        {"13.10", 13, 10, 0, 10},            // PostgreSQL 13.10
        {"16.0.4.3", 16, 0, 0, 3},           // Adaptive Server Enterprise
        {"12", 12, 0, 0, 12},
        {"11g", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"99999999999.1", 0, 1, 0, 1},      // does not fit 32 bits
        {"8.0.33-0ubuntu0.22.04.2", 8, 0, 0, 2},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.text);
        const DbmsVersionInfo v = DatabaseInfo::splitVersion(QString::fromUtf8(c.text));
        EXPECT_EQ(v.majorVersion, c.major);
        EXPECT_EQ(v.minorVersion, c.minor);
        EXPECT_EQ(v.secondMinorDigit, c.secondMinorDigit);
        EXPECT_EQ(v.releaseNumber, c.release);
    }
    EXPECT_EQ(DatabaseInfo::majorVersionText(QStringLiteral("11.02.0000")).toStdString(), "11");
    EXPECT_EQ(DatabaseInfo::majorVersionText(QStringLiteral("11g")).toStdString(), "11g");
}

} // namespace
