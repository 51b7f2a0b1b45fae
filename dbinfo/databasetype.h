#pragma once
// The source-DBMS kinds the wizard tells apart. The numbers are written into
// the project file as `DbmsType`; they are not the core library's
// enYVDB_DATABASE_TYPE numbers (only DB2 = 0 and Oracle = 1 coincide).

#include <cstdint>

enum DATABASE_TYPE : int32_t
{
    DBT_DB2 = 0,
    DBT_ORACLE = 1,
    DBT_MSSQL = 2,
    DBT_SYBASE = 3,
    DBT_MYSQL = 4,
    DBT_PERVASIVE = 5,
    DBT_INFORMIX = 6,
    DBT_POSTGRESQL = 7,
    DBT_ENTERPRISEDB = 8,
    DBT_GREENPLUM = 9,
    DBT_HIRDB = 10,
    DBT_ACCESS = 12,
    DBT_PERL = 20,
    DBT_PYTHON = 21,
    DBT_AUTOLISP = 22,
    DBT_KSH = 25,
    DBT_HPNONSTOP = 27,
    DBT_VERTICA = 28,
    DBT_PHP = 29,
    DBT_TERADATA = 30,
    DBT_INTERBASE = 31,
    DBT_FIREBIRD = 32,
    DBT_SAPHANA = 33,
    DBT_CACHE = 34,
    DBT_VPOSTGRES = 35,
    DBT_INGRES = 36,
    DBT_SEABASE = 37,
    DBT_NUODB = 38,
    DBT_MARIADB = 39,
    DBT_AURORA = 40,
    DBT_GBASE = 41,
    DBT_REDSHIFT = 42,
    DBT_SPLICEMACHINE = 43,
    DBT_ADABAS = 44,
    DBT_4DSQLSERVER = 45,
    DBT_UNKNOWN = 46,
    DBT_ADVANTAGE = 47,
    DBT_EXCEL = 48,
    DBT_FOXPRO = 49,
    DBT_LOTUSNOTES = 51,
    DBT_PROGRESS = 55,
    DBT_SAS = 63,
    DBT_PASCAL = 64,
    DBT_PBSCRIPTS = 66,
    DBT_SQLBASE = 70,
    DBT_HTML = 71, // also what a Netezza server is taken for
    DBT_COBOL = 72,
    DBT_PACBASE = 73,
    DBT_WSDL = 74,
    DBT_XML = 75,
    DBT_ASP = 76,
    DBT_SQR = 79,
    DBT_CRYSTAL = 81,
};

// Subtypes of DB2 and of the Sybase family; -1 for every other kind.
enum DbmsSubType : int32_t
{
    DBST_NONE = -1,
    DBST_DB2_LUW = 0,
    DBST_DB2_ZOS = 1,
    DBST_DB2_ISERIES = 2,
    DBST_SYBASE_UNKNOWN = -1,
    DBST_SYBASE_SQL_ANYWHERE = 0,
    DBST_SYBASE_ASE = 1,
    DBST_SYBASE_ASA = 2,
    DBST_SYBASE_IQ = 3,
};

// What the wizard knows of the connected DBMS.
struct DbmsVersionInfo
{
    int32_t dbmsType = 0;
    int32_t dbmsSubType = 0;
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    int32_t secondMinorDigit = 0;
    int32_t releaseNumber = 0;
};
