// The generic-to-DBMS data-type maps of Informix and the 4GL tools.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(7, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(70, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(118, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(74, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(125, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(126, -1, 0, 0, nullptr, 0);
}
