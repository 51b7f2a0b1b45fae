// The generic-to-DBMS data-type maps of SQL Server 8 and 9 and Access.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(14, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80()
{
    RegisterYVDBToDBMSDataTypeSheaf(2, -1, 8, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90()
{
    RegisterYVDBToDBMSDataTypeSheaf(2, -1, 9, 0, nullptr, 0);
}
