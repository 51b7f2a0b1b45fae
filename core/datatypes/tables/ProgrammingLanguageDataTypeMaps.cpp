// The generic-to-type maps of the programming languages. Rows are constant
// data in registration order; a table shared by several languages is one
// array registered under each, which gets its own copy of the rows.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kJavaRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "String"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "String"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "String"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "String"}, // 3
    {YVDB_DT_WCHAR, 10485760, 0, 0, 0, "String"}, // 4
    {YVDB_DT_WCHAR, 1073741823, 0, 0, 0, "String"}, // 5
    {YVDB_DT_VARWCHAR, 10485760, 0, 0, 0, "String"}, // 6
    {YVDB_DT_VARWCHAR, 1073741823, 0, 0, 0, "String"}, // 7
    {YVDB_DT_LONG_VARWCHAR, 10485760, 0, 0, 0, "String"}, // 8
    {YVDB_DT_LONG_VARWCHAR, 1073741823, 0, 0, 0, "String"}, // 9
    {YVDB_DT_BINARY, 2147483647, 0, 0, 0, "byte[]"}, // 10
    {YVDB_DT_VARBINARY, 2147483647, 0, 0, 0, "byte[]"}, // 11
    {YVDB_DT_LONG_VARBINARY, 2147483647, 0, 0, 0, "byte[]"}, // 12
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "Byte"}, // 13
    {YVDB_DT_SMALLINT, 5, 0, 0, 0, "Short"}, // 14
    {YVDB_DT_SERIAL, 10, 0, 0, 0, "Integer"}, // 15
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "Integer"}, // 16
    {YVDB_DT_BIGINT, 19, 0, 0, 0, "Long"}, // 17
    {YVDB_DT_BIGINT, 20, 0, 0, 0, "BigDecimal"}, // 18
    {YVDB_DT_UTINYINT, 3, 0, 0, 0, "Byte"}, // 19
    {YVDB_DT_USMALLINT, 5, 0, 0, 0, "Short"}, // 20
    {YVDB_DT_UINTEGER, 10, 0, 0, 0, "Integer"}, // 21
    {YVDB_DT_UBIGINT, 20, 0, 0, 0, "Long"}, // 22
    {YVDB_DT_REAL, 24, 0, 0, 0, "Double"}, // 23
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "Double"}, // 24
    {YVDB_DT_DOUBLE_2, 15, 0, 0, 0, "BigDecimal"}, // 25
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "Float"}, // 26
    {YVDB_DT_BIT, 1, 0, 0, 0, "Boolean"}, // 27
    {YVDB_DT_GUID, 36, 0, 0, 0, "Long"}, // 28
    {YVDB_DT_DECIMAL, 31, 0, 0, 31, "BigDecimal"}, // 29
    {YVDB_DT_NUMERIC, 31, 0, 0, 31, "BigDecimal"}, // 30
    {YVDB_DT_SMALLMONEY, 10, 0, 4, 4, "Long"}, // 31
    {YVDB_DT_MONEY, 19, 0, 4, 4, "Long"}, // 32
    {YVDB_DT_DATE, 10, 0, 0, 0, "Date"}, // 33
    {YVDB_DT_TIME, 8, 0, 0, 0, "Time"}, // 34
    {YVDB_DT_SMALLTIMESTAMP, 16, 0, 0, 0, "Timestamp"}, // 35
    {YVDB_DT_DATE_ORA, 10, 0, 0, 0, "Timestamp"}, // 36
    {YVDB_DT_TIMESTAMP, 26, 0, 6, 6, "Timestamp"}, // 37
    {YVDB_DT_ROWVERSION, 8, 0, 0, 0, "Timestamp"}, // 38
};

constexpr SYVDBToDBMSDataType kAndroidAndJplRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "String"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "String"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "String"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "String"}, // 3
    {YVDB_DT_WCHAR, 10485760, 0, 0, 0, "String"}, // 4
    {YVDB_DT_WCHAR, 1073741823, 0, 0, 0, "String"}, // 5
    {YVDB_DT_VARWCHAR, 10485760, 0, 0, 0, "String"}, // 6
    {YVDB_DT_VARWCHAR, 1073741823, 0, 0, 0, "String"}, // 7
    {YVDB_DT_LONG_VARWCHAR, 10485760, 0, 0, 0, "String"}, // 8
    {YVDB_DT_LONG_VARWCHAR, 1073741823, 0, 0, 0, "String"}, // 9
    {YVDB_DT_BINARY, 2147483647, 0, 0, 0, "byte[]"}, // 10
    {YVDB_DT_VARBINARY, 2147483647, 0, 0, 0, "byte[]"}, // 11
    {YVDB_DT_LONG_VARBINARY, 2147483647, 0, 0, 0, "byte[]"}, // 12
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "Byte"}, // 13
    {YVDB_DT_SMALLINT, 5, 0, 0, 0, "Short"}, // 14
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "Integer"}, // 15
    {YVDB_DT_BIGINT, 20, 0, 0, 0, "Long"}, // 16
    {YVDB_DT_UTINYINT, 3, 0, 0, 0, "Byte"}, // 17
    {YVDB_DT_USMALLINT, 5, 0, 0, 0, "Short"}, // 18
    {YVDB_DT_UINTEGER, 10, 0, 0, 0, "Integer"}, // 19
    {YVDB_DT_UBIGINT, 20, 0, 0, 0, "Long"}, // 20
    {YVDB_DT_REAL, 24, 0, 0, 0, "Double"}, // 21
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "Double"}, // 22
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "Float"}, // 23
    {YVDB_DT_BIT, 1, 0, 0, 0, "Boolean"}, // 24
    {YVDB_DT_GUID, 36, 0, 0, 0, "Long"}, // 25
    {YVDB_DT_DECIMAL, 31, 0, 0, 31, "BigDecimal"}, // 26
    {YVDB_DT_NUMERIC, 31, 0, 0, 31, "BigDecimal"}, // 27
    {YVDB_DT_SMALLMONEY, 10, 0, 4, 4, "Long"}, // 28
    {YVDB_DT_MONEY, 19, 0, 4, 4, "Long"}, // 29
    {YVDB_DT_DATE, 10, 0, 0, 0, "Date"}, // 30
    {YVDB_DT_TIME, 8, 0, 0, 0, "Time"}, // 31
    {YVDB_DT_SMALLTIMESTAMP, 16, 0, 0, 0, "Timestamp"}, // 32
    {YVDB_DT_DATE_ORA, 10, 0, 0, 0, "Timestamp"}, // 33
    {YVDB_DT_TIMESTAMP, 26, 0, 6, 6, "Timestamp"}, // 34
    {YVDB_DT_ROWVERSION, 8, 0, 0, 0, "Timestamp"}, // 35
};

constexpr SYVDBToDBMSDataType kCFamilyRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "char"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "char"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "char"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "char"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "int"}, // 4
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "int"}, // 5
    {YVDB_DT_BIGINT, 20, 0, 0, 0, "LONG"}, // 6
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "double"}, // 7
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "float"}, // 8
    {YVDB_DT_BIT, 1, 0, 0, 0, "bool"}, // 9
};

constexpr SYVDBToDBMSDataType kVisualBasicRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "String"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "String"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "String"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "String"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "INTEGER"}, // 4
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "INTEGER"}, // 5
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "DOUBLE"}, // 6
    {YVDB_DT_DOUBLE_2, 15, 0, 0, 0, "DOUBLE"}, // 7
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "DOUBLE"}, // 8
    {YVDB_DT_BIT, 1, 0, 0, 0, "BOOLEAN"}, // 9
};

constexpr SYVDBToDBMSDataType kVisualBasicForCrystalRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "String"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "String"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "String"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "String"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "INTEGER"}, // 4
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "INTEGER"}, // 5
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "DOUBLE"}, // 6
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "DOUBLE"}, // 7
    {YVDB_DT_BIT, 1, 0, 0, 0, "BOOLEAN"}, // 8
};

constexpr SYVDBToDBMSDataType kVisualBasicNetRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "String"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "String"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "String"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "String"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "INTEGER"}, // 4
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "Integer"}, // 5
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "DOUBLE"}, // 6
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "DOUBLE"}, // 7
    {YVDB_DT_BIT, 1, 0, 0, 0, "BOOLEAN"}, // 8
};

constexpr SYVDBToDBMSDataType kCSharpRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "string"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "string"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "string"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "string"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "int"}, // 4
    {YVDB_DT_NUMBER, 2, 0, 0, 0, "int"}, // 5
    {YVDB_DT_SMALLINT, 5, 0, 0, 0, "int"}, // 6
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "int"}, // 7
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "double"}, // 8
    {YVDB_DT_DOUBLE_2, 15, 0, 0, 0, "double"}, // 9
    {YVDB_DT_DECIMAL, 15, 0, 0, 0, "double"}, // 10
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "float"}, // 11
    {YVDB_DT_MONEY, 32, 0, 0, 32, "decimal"}, // 12
    {YVDB_DT_MONEY_2, 32, 0, 0, 32, "decimal"}, // 13
    {YVDB_DT_BIT, 1, 0, 0, 0, "bool"}, // 14
    {YVDB_DT_DATE, 10, 0, 0, 0, "System.DateTime"}, // 15
    {YVDB_DT_TIME, 8, 0, 0, 0, "System.DateTime"}, // 16
    {YVDB_DT_SMALLTIMESTAMP, 16, 0, 0, 0, "System.DateTime"}, // 17
    {YVDB_DT_DATE_ORA, 10, 0, 0, 0, "System.DateTime"}, // 18
    {YVDB_DT_TIMESTAMP, 26, 0, 6, 6, "System.DateTime"}, // 19
};

constexpr SYVDBToDBMSDataType kJavaScriptRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "string"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "string"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "string"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "string"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "int"}, // 4
    {YVDB_DT_SMALLINT, 5, 0, 0, 0, "int"}, // 5
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "int"}, // 6
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "double"}, // 7
    {YVDB_DT_DOUBLE_2, 15, 0, 0, 0, "double"}, // 8
    {YVDB_DT_DECIMAL, 15, 0, 0, 0, "double"}, // 9
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "float"}, // 10
    {YVDB_DT_MONEY, 32, 0, 0, 32, "decimal"}, // 11
    {YVDB_DT_MONEY_2, 32, 0, 0, 32, "decimal"}, // 12
    {YVDB_DT_BIT, 1, 0, 0, 0, "bool"}, // 13
    {YVDB_DT_DATE, 10, 0, 0, 0, "System.DateTime"}, // 14
    {YVDB_DT_TIME, 8, 0, 0, 0, "System.DateTime"}, // 15
    {YVDB_DT_SMALLTIMESTAMP, 16, 0, 0, 0, "System.DateTime"}, // 16
    {YVDB_DT_DATE_ORA, 10, 0, 0, 0, "System.DateTime"}, // 17
    {YVDB_DT_TIMESTAMP, 26, 0, 6, 6, "System.DateTime"}, // 18
};

constexpr SYVDBToDBMSDataType kPowerShellAndWindowsPhoneRows[] = {
    {YVDB_DT_CHAR, 255, 0, 0, 0, "string"}, // 0
    {YVDB_DT_VARCHAR, 254, 0, 0, 0, "string"}, // 1
    {YVDB_DT_LONG_VARCHAR, 2147483647, 0, 0, 0, "string"}, // 2
    {YVDB_DT_LONG, 2147483647, 0, 0, 0, "string"}, // 3
    {YVDB_DT_TINYINT, 3, 0, 0, 0, "int"}, // 4
    {YVDB_DT_SMALLINT, 5, 0, 0, 0, "int"}, // 5
    {YVDB_DT_INTEGER, 10, 0, 0, 0, "int"}, // 6
    {YVDB_DT_DOUBLE, 15, 0, 0, 0, "double"}, // 7
    {YVDB_DT_DECIMAL, 15, 0, 0, 0, "double"}, // 8
    {YVDB_DT_FLOAT, 15, 0, 0, 0, "float"}, // 9
    {YVDB_DT_MONEY, 32, 0, 0, 32, "decimal"}, // 10
    {YVDB_DT_BIT, 1, 0, 0, 0, "bool"}, // 11
    {YVDB_DT_DATE, 10, 0, 0, 0, "System.DateTime"}, // 12
    {YVDB_DT_TIME, 8, 0, 0, 0, "System.DateTime"}, // 13
    {YVDB_DT_SMALLTIMESTAMP, 16, 0, 0, 0, "System.DateTime"}, // 14
    {YVDB_DT_DATE_ORA, 10, 0, 0, 0, "System.DateTime"}, // 15
    {YVDB_DT_TIMESTAMP, 26, 0, 6, 6, "System.DateTime"}, // 16
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kJavaRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAndroidAndJplRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAndroidAndJplRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCFamilyRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCFamilyRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCFamilyRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCFamilyRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCFamilyRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kVisualBasicRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kVisualBasicForCrystalRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kVisualBasicNetRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCSharpRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kJavaScriptRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kPowerShellAndWindowsPhoneRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kPowerShellAndWindowsPhoneRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kPowerShellAndWindowsPhoneRows);
}
