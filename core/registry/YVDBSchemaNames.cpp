#include "registry/YVDBSchemaNames.h"

#include "registry/YVDBDatabaseType.h"

Yve::U8CString GetDefaultSchema(DB_VERSION_INFO dbms)
{
    switch (dbms.dbType) {
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
        return "dbo";
    case YVDB_DB_INFORMIX:
        return "informix";
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_PostgresPro:
        return "public";
    default:
        return Yve::U8CString();
    }
}

bool YVDBIsValidSchemaName(DB_VERSION_INFO dbms, Yve::U8CString name)
{
    switch (dbms.dbType) {
    case YVDB_DB_MSSQL:
        return name.CollateNoCase("guest") != 0;
    case YVDB_DB_SYBASE:
        return dbms.subType != YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE || name.CollateNoCase("guest") != 0;
    case YVDB_DB_POSTGRESQL:
    case YVDB_DB_ENTERPRISEDB:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_VPOSTGRES:
        return name.CollateNoCase("public") != 0;
    default:
        return true;
    }
}
