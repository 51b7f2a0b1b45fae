// DBMS kind, subtype, query file and version as the servers really report them.
#include "dbinfo/databaseinfo.h"

#include <gtest/gtest.h>

namespace {

// One reported identity and what must come of it. The description is the driver's own text, not
// its file name.
struct KindCase
{
    const char* dbmsName;
    const char* driverDescription;
    // Written as a number and not as an enumerator, so that a renumbered DATABASE_TYPE fails the
    // test instead of passing along with it.
    int kind;
    const char* queryFile;
};

TEST(Identification, KindAndQueryFileFromReportedNames)
{
    // Several rows come in pairs that show how narrow a match is. " AS " is DB2 once its blanks
    // are ignored, while "ASA" falls to 46, so "AS" is no prefix match. "SQL Server" alone is
    // Sybase; only with "Microsoft" before it is it kind 2. "HDB" stays 46 although its
    // description names SAP HANA. Where a name holds both InterBase and Firebird, Firebird wins.
    // An empty name gives 46 as well, not an error.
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
        // The std::string is needed because two plain character pointers cannot be added.
        SCOPED_TRACE(std::string(c.dbmsName) + " / " + c.driverDescription);
        const DATABASE_TYPE kind =
            DatabaseInfo::getDbmsType(QString::fromUtf8(c.dbmsName), QString::fromUtf8(c.driverDescription));
        // The kind is checked apart from the query file because the file alone would not tell:
        // All.xml serves 46, 71, 28, 42, 40 and 38.
        EXPECT_EQ(int(kind), c.kind);
        EXPECT_EQ(DatabaseInfo::chooseQueryFile(kind).toStdString(), c.queryFile);
    }
}

// Shared by the DB2 and Sybase tests, whose second text differs: a driver file for DB2, a driver
// description for Sybase.
struct SubTypeCase
{
    const char* dbmsName;
    const char* driverOrDescription;
    int subType;
    const char* name;
};

TEST(Identification, Db2SubTypeFromTheServerNameWhateverTheDriverFile)
{
    // The driver file counts only where the name gives no platform. "DB2/LINUXX8664" stays 0 even
    // with DB2CLI.DLL, and "DB2/MVS" stays 1 even with libdb2o.so. A bare "DB2" leaves it to the
    // file: DB2CLI.DLL gives 1, libdb2o.so gives 0.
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
        const int subType =
            DatabaseInfo::db2SubType(QString::fromUtf8(c.dbmsName), QString::fromUtf8(c.driverOrDescription));
        EXPECT_EQ(subType, c.subType);
        // The kind must go with the number, since each kind has its own names: 1 is z/OS under DB2
        // but Adaptive Server Enterprise under Sybase.
        EXPECT_EQ(DatabaseInfo::subTypeName(DBT_DB2, subType).toStdString(), c.name);
    }
}

TEST(Identification, SybaseSubTypeFromNameAndDescription)
{
    // A name that says which product it is needs no description. "SQL Server" does not say, so
    // there the description decides: "Sybase ASE ODBC Driver" gives 1, while "FreeTDS" names no
    // product and leaves -1.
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
        const int subType =
            DatabaseInfo::sybaseSubType(QString::fromUtf8(c.dbmsName), QString::fromUtf8(c.driverOrDescription));
        EXPECT_EQ(subType, c.subType);
        EXPECT_EQ(DatabaseInfo::subTypeName(DBT_SYBASE, subType).toStdString(), c.name);
    }
}

TEST(Identification, SubTypeNamesOnlyForDb2AndSybase)
{
    EXPECT_TRUE(DatabaseInfo::subTypeName(DBT_ORACLE, -1).isEmpty());
    // 3 lies past DB2's last number and gives an empty name, although it is a valid number for
    // Sybase. Being out of range is not the same as -1, which has a name of its own for both
    // kinds.
    EXPECT_TRUE(DatabaseInfo::subTypeName(DBT_DB2, 3).isEmpty());
    EXPECT_EQ(DatabaseInfo::subTypeName(DBT_DB2, -1).toStdString(), "YVDB_DB2_UDB_UNKNOWN");
    // 0 has a name too, though the sybaseSubType rows above give only 1, 2, 3 or -1.
    EXPECT_EQ(DatabaseInfo::subTypeName(DBT_SYBASE, 0).toStdString(), "YVDB_SYBASE_SQL_ANYWHERE");
}

struct VersionCase
{
    const char* text;
    int major;
    int minor;
    // The second character of the minor part as written, not the last digit of its value: "05"
    // gives 5 and "10" gives 0, but the one-character "1" in "99999999999.1" gives 0 although the
    // minor version is 1.
    int secondMinorDigit;
    int release;
};

TEST(Identification, VersionSplit)
{
    // Each part is converted by itself, and one that is not wholly a number or does not fit
    // becomes 0 without spoiling the others. "11g" gives major 0, not 11; "99999999999.1" loses
    // its major version but keeps minor 1. Leading zeros do not make a part octal: "0800" is 800.
    const VersionCase cases[] = {
        {"15.00.2000", 15, 0, 0, 2000}, // SQL Server 2019
        {"19.00.0000", 19, 0, 0, 0}, // Oracle 19c
        {"11.05.0800", 11, 5, 5, 800}, // DB2 11.5.8
        {"11.02.0000", 11, 2, 2, 0},
        {"13.10", 13, 10, 0, 10}, // PostgreSQL 13.10
        {"16.0.4.3", 16, 0, 0, 3}, // Adaptive Server Enterprise
        {"12", 12, 0, 0, 12},
        {"11g", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"99999999999.1", 0, 1, 0, 1}, // does not fit 32 bits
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
    // The text form keeps what splitVersion cannot convert, so "11g" survives here while its
    // majorVersion is 0.
    EXPECT_EQ(DatabaseInfo::majorVersionText(QStringLiteral("11g")).toStdString(), "11g");
}

// All four texts that identify() takes, followed by the results expected from them, so kind,
// subtype and version are checked together.
struct ServerCase
{
    const char* dbmsName;
    const char* dbmsVersion;
    const char* driverDescription;
    const char* driverFile;
    int kind;
    // -1 in the rows whose kind has no subtypes; subTypeName then gives an empty text.
    int subType;
    int major;
    int minor;
    const char* queryFile;
    const char* subTypeName;
};

// What real servers report through their usual Linux drivers.
TEST(Identification, WholeIdentityOfRealServers)
{
    // The same driver may serve different kinds: libtdsodbc.so appears with Microsoft SQL Server
    // as kind 2 and with Adaptive Server Enterprise as kind 3, so the server's name must decide.
    // Likewise libdbodbc17.so goes with Sybase subtypes 2 and 3. The bare "DB2" row reaches
    // subtype 1 only through its driver file.
    const ServerCase cases[] = {
        {"Microsoft SQL Server", "15.00.2000", "ODBC Driver 17 for SQL Server", "libmsodbcsql-17.10.so.5.1", 2, -1, 15,
         0, "MSSQL.xml", ""},
        {"Microsoft SQL Server", "16.00.1000", "FreeTDS", "libtdsodbc.so", 2, -1, 16, 0, "MSSQL.xml", ""},
        {"Oracle", "19.00.0000", "Oracle 19 ODBC driver", "libsqora.so.19.1", 1, -1, 19, 0, "Oracle.xml", ""},
        {"Oracle", "11.02.0000", "Oracle in instantclient", "libsqora.so.11.1", 1, -1, 11, 2, "Oracle.xml", ""},
        {"DB2/LINUXX8664", "11.05.0800", "IBM DB2 ODBC DRIVER", "libdb2o.so", 0, 0, 11, 5, "DB2.xml",
         "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/NT64", "11.01.0000", "IBM DB2 ODBC DRIVER - DB2COPY1", "DB2CLI.DLL", 0, 0, 11, 1, "DB2.xml",
         "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2/AIX64", "10.05.0000", "", "libdb2.a", 0, 0, 10, 5, "DB2.xml", "YVDB_DB2_UDB_FOR_LUW"},
        {"DB2", "12.01.0005", "", "DB2CLI.DLL", 0, 1, 12, 1, "DB2.xml", "YVDB_DB2_UDB_FOR_zOS_AND_OS390"},
        {"DB2/400 SQL", "07.04.0000", "IBM i Access ODBC Driver", "libcwbodbc.so", 0, 2, 7, 4, "DB2.xml",
         "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES"},
        {"Adaptive Server Enterprise", "16.0.4.3", "FreeTDS", "libtdsodbc.so", 3, 1, 16, 0, "Sybase.xml",
         "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
        {"SQL Anywhere", "17.0.10.6160", "SQL Anywhere 17", "libdbodbc17.so", 3, 2, 17, 0, "Sybase.xml",
         "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE"},
        {"Sybase IQ", "16.1.40.1", "", "libdbodbc17.so", 3, 3, 16, 1, "Sybase.xml", "YVDB_SYBASE_IQ"},
        {"MySQL", "8.0.33", "MySQL ODBC 8.0 Unicode Driver", "libmyodbc8w.so", 4, -1, 8, 0, "MySQL.xml", ""},
        {"MariaDB", "10.11.0004", "MariaDB Unicode", "libmaodbc.so", 39, -1, 10, 11, "MariaDB.xml", ""},
        {"PostgreSQL", "15.05.0000", "PostgreSQL Unicode", "psqlodbcw.so", 7, -1, 15, 5, "PostgreSQL.xml", ""},
        {"Teradata", "17.10.0300", "Teradata Database ODBC Driver 17.10", "tdataodbc_sb64.so", 30, -1, 17, 10,
         "Teradata.xml", ""},
        {"Informix", "14.10.0000", "IBM INFORMIX ODBC DRIVER", "iclit09b.so", 6, -1, 14, 10, "Informix.xml", ""},
        {"Firebird 4.0", "04.00.0002", "Firebird", "libOdbcFb.so", 32, -1, 4, 0, "Firebird.xml", ""},
        {"HDB", "2.00.059", "HDBODBC", "libodbcHDB.so", 46, -1, 2, 0, "All.xml", ""},
        {"SQLite", "3.40.1", "SQLite3", "libsqlite3odbc.so", 46, -1, 3, 40, "All.xml", ""},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(std::string(c.dbmsName) + " " + c.dbmsVersion);
        const DbmsVersionInfo info =
            DatabaseInfo::identify(QString::fromUtf8(c.dbmsName), QString::fromUtf8(c.dbmsVersion),
                                   QString::fromUtf8(c.driverDescription), QString::fromUtf8(c.driverFile));
        EXPECT_EQ(info.dbmsType, c.kind);
        EXPECT_EQ(info.dbmsSubType, c.subType);
        EXPECT_EQ(info.majorVersion, c.major);
        EXPECT_EQ(info.minorVersion, c.minor);
        // The struct holds the kind as a plain integer, which C++ does not turn into an
        // enumeration without a cast.
        EXPECT_EQ(DatabaseInfo::chooseQueryFile(static_cast<DATABASE_TYPE>(info.dbmsType)).toStdString(), c.queryFile);
        EXPECT_EQ(DatabaseInfo::subTypeName(info.dbmsType, info.dbmsSubType).toStdString(), c.subTypeName);
    }
}

} // namespace
