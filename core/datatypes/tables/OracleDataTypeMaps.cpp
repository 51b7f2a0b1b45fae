// The generic-to-DBMS data-type maps of Oracle.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83()
{
    RegisterYVDBToDBMSDataTypeSheaf(1, -1, 8, 3, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92()
{
    RegisterYVDBToDBMSDataTypeSheaf(1, -1, 9, 2, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102()
{
    RegisterYVDBToDBMSDataTypeSheaf(1, -1, 10, 2, nullptr, 0);
}
