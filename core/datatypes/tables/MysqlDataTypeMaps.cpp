// The generic-to-DBMS data-type maps of MySQL.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40()
{
    RegisterYVDBToDBMSDataTypeSheaf(5, -1, 4, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41()
{
    RegisterYVDBToDBMSDataTypeSheaf(5, -1, 4, 1, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50()
{
    RegisterYVDBToDBMSDataTypeSheaf(5, -1, 5, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51()
{
    RegisterYVDBToDBMSDataTypeSheaf(5, -1, 5, 1, nullptr, 0);
}
