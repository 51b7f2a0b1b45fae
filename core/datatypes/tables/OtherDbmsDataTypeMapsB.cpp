// The generic-to-DBMS data-type maps of other DBMSs (group B).
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(11, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(38, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(42, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80()
{
    RegisterYVDBToDBMSDataTypeSheaf(6, -1, 8, 0, nullptr, 0);
}
