// The generic-to-DBMS data-type maps of the programming languages.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(66, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(111, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(101, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(68, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(27, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(69, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(109, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(110, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(17, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(103, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(18, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(19, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(67, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(28, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(112, -1, 0, 0, nullptr, 0);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(113, -1, 0, 0, nullptr, 0);
}
