/*
 * Turns the identified DBMS type, sub-type and version into the flags that the catalogue reading
 * consults; a type that matches no test keeps unpadded names off and the default probe.
 */
#include "dbinfo/dbmstraits.h"

DbmsTraits DbmsTraits::forVersion(const DbmsVersionInfo& info)
{
    DbmsTraits traits;
    const int32_t type = info.dbmsType;
    traits.mySqlFamily = type == DBT_MYSQL || type == DBT_MARIADB;
    traits.systemViewPrefix = type == DBT_ORACLE;
    traits.privilegeDialog = type == DBT_ORACLE;
    traits.firebirdDialects = type == DBT_FIREBIRD;
    traits.systemSchemaList = type == DBT_DB2 || type == DBT_ORACLE;
    traits.db2SystemSchemas = type == DBT_DB2;
    traits.iSeriesObjects = type == DBT_DB2 && info.dbmsSubType == DBST_DB2_ISERIES;
    // Reads mySqlFamily, so that must be set first.
    traits.paddedNames =
        !(traits.mySqlFamily || type == DBT_AURORA || type == DBT_POSTGRESQL || type == DBT_ENTERPRISEDB ||
          type == DBT_GREENPLUM || type == DBT_VPOSTGRES || type == DBT_REDSHIFT);
    // 13.9 gives false, 13.10 and 14.0 give true.
    traits.temporalTables =
        type == DBT_TERADATA && (info.majorVersion > 13 || (info.majorVersion == 13 && info.minorVersion > 9));
    if (type == DBT_DB2)
        traits.literalProbe = "select 'test' from sysibm.sysdummy1";
    return traits;
}
