/*
 * Gives the default schema name of a DBMS type and tells which schema names a DBMS refuses,
 * deciding both from the version alone.
 */
#include "naming/SchemaNameRules.h"

#include "registry/YVDBDatabaseType.h"

Yve::U8CString GetDefaultSchema(DB_VERSION_INFO version)
{
    switch (version.dbType) {
    case YVDB_DB_MSSQL:
    case YVDB_DB_MSSQL_GOOGLE_CLOUD_SQL:
    case YVDB_DB_SYBASE: return "dbo";
    case YVDB_DB_INFORMIX: return "informix";
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
    case YVDB_DB_REDSHIFT:
    case YVDB_DB_PostgreSQL_AMAZON_AURORA:
    case YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL: return "public";
    default: return "";
    }
}

bool YVDBIsValidSchemaName(DB_VERSION_INFO version, const Yve::U8CString& schema)
{
    // MSSQL refuses "guest" at any subType, Sybase only at subType 1, so Sybase with subType 2
    // accepts it.
    const bool guestless = version.dbType == YVDB_DB_MSSQL || (version.dbType == YVDB_DB_SYBASE && version.subType == 1);
    if (guestless && schema.CollateNoCase("guest") == 0) return false;
    // Not every type that defaults to "public" refuses it: YVDB_DB_REDSHIFT is not tested here, so
    // the name passes.
    const bool postgresFamily = version.dbType == YVDB_DB_POSTGRESQL || version.dbType == YVDB_DB_ENTERPRISEDB ||
                                version.dbType == YVDB_DB_GREENPLUM || version.dbType == YVDB_DB_VPOSTGRES;
    if (postgresFamily && schema.CollateNoCase("public") == 0) return false;
    return true;
}
