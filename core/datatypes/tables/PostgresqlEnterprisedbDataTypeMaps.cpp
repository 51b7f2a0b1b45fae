// The generic-to-DBMS data-type maps of PostgreSQL and EnterpriseDB.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82()
{
    RegisterYVDBToDBMSDataTypeSheaf(8, -1, 8, 2, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84()
{
    RegisterYVDBToDBMSDataTypeSheaf(8, -1, 8, 4, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(9, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00()
{
    RegisterYVDBToDBMSDataTypeSheaf(9, 0, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00()
{
    RegisterYVDBToDBMSDataTypeSheaf(9, 1, 0, 0, nullptr, 0);
}
