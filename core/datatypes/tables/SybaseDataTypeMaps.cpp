// The generic-to-DBMS data-type maps of Sybase.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, 2, 9, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, 2, 12, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, 3, 9, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, 1, 12, 5, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, -1, 9, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125()
{
    RegisterYVDBToDBMSDataTypeSheaf(4, -1, 12, 5, nullptr, 0);
}
