// The generic-to-DBMS data-type maps of DB2.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081()
{
    RegisterYVDBToDBMSDataTypeSheaf(0, 1, 8, 1, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81()
{
    RegisterYVDBToDBMSDataTypeSheaf(0, 2, 8, 1, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81()
{
    RegisterYVDBToDBMSDataTypeSheaf(0, -1, 8, 1, nullptr, 0);
}
