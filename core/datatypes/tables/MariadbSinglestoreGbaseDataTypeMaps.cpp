// The generic-to-DBMS data-type maps of MariaDB, SingleStore and GBase.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(130, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70()
{
    RegisterYVDBToDBMSDataTypeSheaf(130, -1, 7, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00()
{
    RegisterYVDBToDBMSDataTypeSheaf(5, 1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(50, -1, 0, 0, nullptr, 0);
}
