// DatabaseInfo: which DBMS, subtype and version a data source is, from the
// names and version texts its driver reports, and the query file for it.

#include "dbinfo/databaseinfo.h"
#include "dbinfo/dbinfologging.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace {

// Reads a whole decimal number. Text that is empty, holds other characters ("35-log") or overflows
// an int gives 0, so a caller cannot tell a failed reading from a real zero.
int32_t toInt32(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// One step of the search in getDbmsType: a text to look for and the type it proves.
struct IdentificationRow
{
    // Must be in upper case, because it is compared with upper-cased names.
    const char* text;
    DATABASE_TYPE type;
    // True searches the driver description instead of the DBMS name. The second INTERBASE row uses
    // this, so that server is also found when only its driver names it.
    bool inDescription;
};

// First match wins; the order settles names that hold two of the texts.
constexpr std::array<IdentificationRow, 61> kIdentificationRows{{
    {"DB2", DBT_DB2, false},
    {"SAP HANA", DBT_SAPHANA, false},
    {"SAPHANA", DBT_SAPHANA, false},
    {"HIRDB", DBT_HIRDB, false},
    {"ORACLE", DBT_ORACLE, false},
    {"MICROSOFT SQL SERVER", DBT_MSSQL, false},
    {"AZURE", DBT_MSSQL, false},
    {"SQL SERVER", DBT_SYBASE, false},
    {"SYBASE", DBT_SYBASE, false},
    {"ADAPTIVE SERVER", DBT_SYBASE, false},
    {"SQL ANYWHERE", DBT_SYBASE, false},
    {"SAP IQ", DBT_SYBASE, false},
    {"MYSQL", DBT_MYSQL, false},
    {"INFORMIX", DBT_INFORMIX, false},
    {"ACCESS", DBT_ACCESS, false},
    {"ADVANTAGE", DBT_ADVANTAGE, false},
    {"PERVASIVE", DBT_PERVASIVE, false},
    {"INGRES", DBT_INGRES, false},
    {"CACHE", DBT_CACHE, false},
    {"VPOSTGRES", DBT_VPOSTGRES, false},
    {"EXCEL", DBT_EXCEL, false},
    {"FOXPRO", DBT_FOXPRO, false},
    {"LOTUS NOTES", DBT_LOTUSNOTES, false},
    {"FIREBIRD", DBT_FIREBIRD, false},
    {"INTERBASE", DBT_INTERBASE, false},
    {"INTERBASE", DBT_INTERBASE, true},
    {"POSTGRESQL", DBT_POSTGRESQL, false},
    {"GREENPLUM", DBT_GREENPLUM, false},
    {"ENTERPRISEDB", DBT_ENTERPRISEDB, false},
    {"PROGRESS", DBT_PROGRESS, false},
    {"SQR", DBT_SQR, false},
    {"OPENEDGE", DBT_PROGRESS, false},
    {"TERADATA", DBT_TERADATA, false},
    {"SEABASE", DBT_SEABASE, false},
    {"ADABAS", DBT_ADABAS, false},
    {"4DSQLSERVER", DBT_4DSQLSERVER, false},
    {"PYTHON", DBT_PYTHON, false},
    {"AUTOLISP", DBT_AUTOLISP, false},
    {"KSH", DBT_KSH, false},
    {"PERL", DBT_PERL, false},
    {"SAS", DBT_SAS, false},
    {"PASCAL", DBT_PASCAL, false},
    {"CRYSTAL", DBT_CRYSTAL, false},
    {"PBSCRIPTS", DBT_PBSCRIPTS, false},
    {"SQLBASE", DBT_SQLBASE, false},
    {"HTML", DBT_HTML, false},
    {"NETEZZA", DBT_HTML, false},
    {"COBOL", DBT_COBOL, false},
    {"PACBASE", DBT_PACBASE, false},
    {"HPNONSTOP", DBT_HPNONSTOP, false},
    {"VERTICAANALYTICDATABASE", DBT_VERTICA, false},
    {"WSDL", DBT_WSDL, false},
    {"PHP", DBT_PHP, false},
    {"XML", DBT_XML, false},
    {"ASP", DBT_ASP, false},
    {"NUODB", DBT_NUODB, false},
    {"MARIADB", DBT_MARIADB, false},
    {"AURORA", DBT_AURORA, false},
    {"GBASE", DBT_GBASE, false},
    {"REDSHIFT", DBT_REDSHIFT, false},
    {"SPLICE MACHINE", DBT_SPLICEMACHINE, false},
}};

// Ties a type to its query file; chooseQueryFile covers the types that have no row.
struct QueryFileRow
{
    DATABASE_TYPE type;
    const char* file;
};

constexpr std::array<QueryFileRow, 20> kQueryFiles{{
    {DBT_DB2, "DB2.xml"},
    {DBT_SAPHANA, "SAPHANA.xml"},
    {DBT_HIRDB, "HIRDB.xml"},
    {DBT_ORACLE, "Oracle.xml"},
    {DBT_MSSQL, "MSSQL.xml"},
    {DBT_SYBASE, "Sybase.xml"},
    {DBT_MYSQL, "MySQL.xml"},
    {DBT_INFORMIX, "Informix.xml"},
    {DBT_ACCESS, "Access.xml"},
    {DBT_INGRES, "Ingres.xml"},
    {DBT_VPOSTGRES, "vPostgres.xml"},
    {DBT_FIREBIRD, "Firebird.xml"},
    {DBT_INTERBASE, "InterBase.xml"},
    {DBT_POSTGRESQL, "PostgreSQL.xml"},
    {DBT_GREENPLUM, "Greenplum.xml"},
    {DBT_ENTERPRISEDB, "EnterpriseDb.xml"},
    {DBT_PROGRESS, "Progress.xml"},
    {DBT_TERADATA, "Teradata.xml"},
    {DBT_SQLBASE, "SQLBase.xml"},
    {DBT_MARIADB, "MariaDB.xml"},
}};

// The key is the pair, because subtype numbers repeat between the families: 0 is LUW for DB2 but
// SQL Anywhere for Sybase, and -1 stands in both.
struct SubTypeNameRow
{
    int type;
    int subType;
    const char* name;
};

constexpr std::array<SubTypeNameRow, 9> kSubTypeNames{{
    {DBT_DB2, DBST_DB2_LUW, "YVDB_DB2_UDB_FOR_LUW"},
    {DBT_DB2, DBST_DB2_ZOS, "YVDB_DB2_UDB_FOR_zOS_AND_OS390"},
    {DBT_DB2, DBST_DB2_ISERIES, "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES"},
    {DBT_DB2, DBST_NONE, "YVDB_DB2_UDB_UNKNOWN"},
    {DBT_SYBASE, DBST_SYBASE_SQL_ANYWHERE, "YVDB_SYBASE_SQL_ANYWHERE"},
    {DBT_SYBASE, DBST_SYBASE_ASE, "YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE"},
    {DBT_SYBASE, DBST_SYBASE_ASA, "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE"},
    {DBT_SYBASE, DBST_SYBASE_IQ, "YVDB_SYBASE_IQ"},
    {DBT_SYBASE, DBST_SYBASE_UNKNOWN, "YVDB_SYBASE_UNKNOWN"},
}};

// DB2 for Linux, UNIX and Windows names itself after its platform.
constexpr std::array<const char*, 7> kDb2LuwPlatforms{{
    "DB2/NT",
    "DB2/6000",
    "DB2/AIX",
    "DB2/LINUX",
    "DB2/HPUX",
    "DB2/SUN",
    "DB2/DARWIN",
}};

} // namespace

// Identifies the connected server from the name and version texts held in this object, so those
// must be filled first. getSubType and fillDbInfoHeader work from versionInfo and read no name to
// find the type.
void DatabaseInfo::makeDbmsVersion()
{
    qCDebug(lcDbInfo).noquote() << "DBMS name: " + dbmsName << "| driver description: " + driverDescription;
    setVersionInfo(identify(dbmsName, dbmsVersion, driverDescription, driverName));
}

// Works from its arguments, which hide the fields of the same names. The type is settled first
// because it decides which subtype rule applies.
DbmsVersionInfo DatabaseInfo::identify(const QString& dbmsName, const QString& dbmsVersion,
                                       const QString& driverDescription, const QString& driverFileName)
{
    // splitVersion leaves type and subtype at 0, which would read as DB2 for LUW, so both are set
    // below on every path.
    DbmsVersionInfo info = splitVersion(dbmsVersion);
    info.dbmsType = getDbmsType(dbmsName, driverDescription);
    switch (info.dbmsType) {
    case DBT_DB2:
        info.dbmsSubType = db2SubType(dbmsName, driverFileName);
        break;
    case DBT_SYBASE:
        info.dbmsSubType = sybaseSubType(dbmsName, driverDescription);
        break;
    default:
        info.dbmsSubType = DBST_NONE;
        break;
    }
    return info;
}

// Gives the type alone and leaves versionInfo untouched.
DATABASE_TYPE DatabaseInfo::identifyDbmsType()
{
    qCDebug(lcDbInfo).noquote() << "DBMS name: " + dbmsName << "| driver description: " + driverDescription;
    return getDbmsType(dbmsName, driverDescription);
}

// Looks for each row's text anywhere in the name, ignoring case. "Microsoft SQL Server" meets its
// own row before the shorter "SQL SERVER" one, which would make it Sybase; a new row must
// therefore stand before any row whose text its names also contain.
DATABASE_TYPE DatabaseInfo::getDbmsType(const QString& name, const QString& description)
{
    const QString upperName = name.toUpper();
    const QString upperDescription = description.toUpper();
    for (const IdentificationRow& row : kIdentificationRows) {
        const QString& text = row.inDescription ? upperDescription : upperName;
        if (text.contains(QLatin1String(row.text)))
            return row.type;
    }
    // Compared as the whole trimmed name and only after the table, since these two letters can
    // occur inside many names. db2SubType then takes such a name for iSeries.
    if (upperName.trimmed() == QLatin1String("AS"))
        return DBT_DB2;
    return DBT_UNKNOWN;
}

// Uses only the type from `info`; its version numbers and stored subtype play no part.
int DatabaseInfo::identifyDbmsSubType(const DbmsVersionInfo& info, const QString& name, const QString& description)
{
    switch (info.dbmsType) {
    case DBT_DB2:
        return identifyDB2DbmsSubType(name, description);
    case DBT_SYBASE:
        return identifySybaseDbmsSubType(name, description);
    default:
        return DBST_NONE;
    }
}

// The DB2 rule looks at the driver's file name, not its description, so this object's driverName
// is passed instead.
int DatabaseInfo::identifyDB2DbmsSubType(const QString& name, const QString& /*description*/)
{
    return db2SubType(name, driverName);
}

int DatabaseInfo::identifySybaseDbmsSubType(const QString& name, const QString& description)
{
    return sybaseSubType(name, description);
}

// The tests run from the most specific to the loosest, and the first hit decides.
int DatabaseInfo::db2SubType(const QString& name, const QString& driverFileName)
{
    const QString n = name.toUpper();
    const QString driver = driverFileName.toUpper();
    if (n.contains(QLatin1String("DB2/MVS")))
        return DBST_DB2_ZOS;
    // The name must be exactly DB2 here. With any other driver a bare "DB2" falls through to LUW
    // at the end.
    if (n == QLatin1String("DB2") && driver.contains(QLatin1String("DB2CLI.DLL")))
        return DBST_DB2_ZOS;
    // The platform in the name decides, whichever driver reports it.
    for (const char* platform : kDb2LuwPlatforms) {
        if (n.contains(QLatin1String(platform)))
            return DBST_DB2_LUW;
    }
    // The loose "AS" test has to follow the platform loop, so that a name holding one of the
    // platforms stays LUW.
    if (n.contains(QLatin1String("DB2/400")) || n.contains(QLatin1String("AS")))
        return DBST_DB2_ISERIES;
    // An unrecognised DB2 name counts as LUW, not as DBST_NONE.
    return DBST_DB2_LUW;
}

// Only the ASE tests consult the driver description; Anywhere and IQ must show in the server's
// name.
int DatabaseInfo::sybaseSubType(const QString& name, const QString& description)
{
    const QString n = name.toUpper();
    const QString e = description.toUpper();
    if (n.contains(QLatin1String("SQL ANYWHERE")) || n.contains(QLatin1String("ADAPTIVE SERVER ANYWHERE")))
        return DBST_SYBASE_ASA;
    // Must come before the ASE test: "SYBASE" itself contains the letters ASE, so "Sybase IQ"
    // would otherwise be taken for Adaptive Server Enterprise.
    if (n.contains(QLatin1String("SYBASE IQ")) || n.contains(QLatin1String("SAP IQ")))
        return DBST_SYBASE_IQ;
    if (n.contains(QLatin1String("ASE")) || e.contains(QLatin1String("ASE")))
        return DBST_SYBASE_ASE;
    // The server's own name is as good a witness as the driver's description.
    if (n.contains(QLatin1String("ADAPTIVE SERVER ENTERPRISE")) ||
        e.contains(QLatin1String("ADAPTIVE SERVER ENTERPRISE")))
        return DBST_SYBASE_ASE;
    return DBST_SYBASE_UNKNOWN;
}

// A type without a row, DBT_UNKNOWN among them, gets the general All.xml, so the result is never
// empty.
QString DatabaseInfo::chooseQueryFile(DATABASE_TYPE type)
{
    for (const QueryFileRow& row : kQueryFiles) {
        if (row.type == type)
            return QString::fromLatin1(row.file);
    }
    return QStringLiteral("All.xml");
}

// Returns a null string when the pair has no row, as for every type other than DB2 and Sybase.
QString DatabaseInfo::subTypeName(int type, int subType)
{
    for (const SubTypeNameRow& row : kSubTypeNames) {
        if (row.type == type && row.subType == subType)
            return QString::fromLatin1(row.name);
    }
    return QString();
}

QString DatabaseInfo::getSubType() const
{
    return subTypeName(versionInfo.dbmsType, versionInfo.dbmsSubType);
}

// Keeps the text as the driver wrote it: "09.07" gives "09", leading zero included, and a version
// without a dot comes back whole.
QString DatabaseInfo::majorVersionText(const QString& version)
{
    const qsizetype firstDot = version.indexOf(QLatin1Char('.'));
    return firstDot < 0 ? version : version.left(firstDot);
}

QString DatabaseInfo::getMajorDbmsVersion() const
{
    return majorVersionText(dbmsVersion);
}

// Traced for "11.02.0010": major 11, minor 2, second minor digit 2, release 10. Type and subtype
// are left for the caller to set.
DbmsVersionInfo DatabaseInfo::splitVersion(const QString& version)
{
    DbmsVersionInfo parts;
    const qsizetype firstDot = version.indexOf(QLatin1Char('.'));
    const qsizetype lastDot = version.lastIndexOf(QLatin1Char('.'));
    parts.majorVersion = toInt32(majorVersionText(version));
    if (firstDot >= 0) {
        // The minor version is the whole number up to the next dot: 13.10 is 10, 11.02 is 2.
        const qsizetype nextDot = version.indexOf(QLatin1Char('.'), firstDot + 1);
        // A length of -1 takes the rest of the text, for versions with a single dot.
        parts.minorVersion = toInt32(version.mid(firstDot + 1, nextDot < 0 ? -1 : nextDot - firstDot - 1));
        // Takes the second character after the first dot: 0 in "13.10". In "8.0.35" that character
        // is the next dot, which is no number and gives 0.
        parts.secondMinorDigit = toInt32(version.mid(firstDot + 2, 1));
    }
    // The release is what follows the last dot, so short versions repeat a part: "13.10" has minor
    // and release 10, and "9" has major and release 9.
    parts.releaseNumber = toInt32(lastDot < 0 ? version : version.mid(lastDot + 1));
    return parts;
}

// Copies the connection's texts and the parsed numbers into the header, so versionInfo must be set
// before. DbmsVersion keeps the driver's text, while the major and minor versions are written from
// the numbers: "09.07" is stored with "9" and "7".
void DatabaseInfo::fillDbInfoHeader()
{
    dbInfoHeader.DatabaseName = databaseName;
    dbInfoHeader.DbmsType = QString::number(versionInfo.dbmsType);
    dbInfoHeader.DbmsName = dbmsName;
    dbInfoHeader.DbmsVersion = dbmsVersion;
    dbInfoHeader.MajorDbmsVersion = QString::number(versionInfo.majorVersion);
    dbInfoHeader.MinorDbmsVersion = QString::number(versionInfo.minorVersion);
    dbInfoHeader.DataDriverName = driverName;
    dbInfoHeader.DataDriverVersion = driverVersion;
    dbInfoHeader.ODBCVersion = odbcVersion;
    dbInfoHeader.active = QStringLiteral("true");
}
