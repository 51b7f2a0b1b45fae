// The generic data-type map shared by the target kinds without a map of their
// own style: one table, registered under each kind, which gets its own copy
// of the rows.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kSharedGenericRows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 5
    {8, 255, 0, 0, 0, "NCHAR"}, // 6
    {8, 2147483647, 0, 0, 0, "NCLOB"}, // 7
    {9, 255, 0, 0, 0, "NVARCHAR"}, // 8
    {9, 2147483647, 0, 0, 0, "NCLOB"}, // 9
    {10, 2147483647, 0, 0, 0, "NCLOB"}, // 10
    {16, 2147483647, 0, 0, 0, "BIT"}, // 11
    {17, 2147483647, 0, 0, 0, "BIT VARYING"}, // 12
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 13
    {25, 28, 0, 0, 27, "DECIMAL"}, // 14
    {26, 28, 0, 0, 27, "NUMERIC"}, // 15
    {27, 1, 0, 0, 0, "BIT"}, // 16
    {33, 3, 0, 0, 0, "SMALLINT"}, // 17
    {34, 5, 0, 0, 0, "SMALLINT"}, // 18
    {35, 10, 0, 0, 0, "INTEGER"}, // 19
    {37, 20, 0, 0, 0, "DOUBLE PRECISION"}, // 20
    {38, 3, 0, 0, 0, "SMALLINT"}, // 21
    {39, 5, 0, 0, 0, "SMALLINT"}, // 22
    {40, 10, 0, 0, 0, "INTEGER"}, // 23
    {41, 20, 0, 0, 0, "DOUBLE PRECISION"}, // 24
    {42, 24, 0, 0, 0, "REAL"}, // 25
    {43, 53, 0, 0, 0, "FLOAT"}, // 26
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 27
    {48, 10, 0, 0, 0, "DATE"}, // 28
    {49, 8, 0, 0, 0, "TIME"}, // 29
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 30
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 31
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 32
    {58, 10, 0, 4, 4, "DECIMAL"}, // 33
    {59, 19, 0, 4, 4, "DECIMAL"}, // 34
    {61, 9, 0, 0, 0, "CHAR"}, // 35
    {62, 12, 0, 0, 0, "CHAR"}, // 36
    {63, 9, 0, 0, 0, "CHAR"}, // 37
    {64, 9, 0, 0, 0, "CHAR"}, // 38
    {65, 12, 0, 0, 0, "CHAR"}, // 39
    {66, 15, 0, 0, 0, "CHAR"}, // 40
    {67, 28, 0, 0, 0, "CHAR"}, // 41
    {69, 9, 0, 0, 0, "CHAR"}, // 42
    {70, 12, 0, 0, 0, "CHAR"}, // 43
    {71, 25, 0, 0, 0, "CHAR"}, // 44
    {72, 9, 0, 0, 0, "CHAR"}, // 45
    {73, 22, 0, 0, 0, "CHAR"}, // 46
    {74, 12, 0, 0, 0, "CHAR"}, // 47
    {103, 36, 0, 0, 0, "CHAR"}, // 48
    {105, 2147483647, 0, 0, 0, "BIT VARYING"}, // 49
    {112, 8, 0, 0, 0, "BIT"}, // 50
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSharedGenericRows);
}
