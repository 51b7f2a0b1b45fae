// The generic-to-DBMS data-type maps of SQL Server 10 and 11.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100()
{
    RegisterYVDBToDBMSDataTypeSheaf(2, -1, 10, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110()
{
    RegisterYVDBToDBMSDataTypeSheaf(2, -1, 11, 0, nullptr, 0);
}
