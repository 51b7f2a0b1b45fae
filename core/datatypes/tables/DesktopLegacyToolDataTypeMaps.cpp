// The generic-to-DBMS data-type maps of desktop and legacy tools.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(71, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(31, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110()
{
    RegisterYVDBToDBMSDataTypeSheaf(124, -1, 11, 0, nullptr, 0);
}
