// The generic-to-DBMS data-type maps of other DBMSs (group A).
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(15, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(16, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(75, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(64, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(108, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(35, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(36, -1, 0, 0, nullptr, 0);
}
