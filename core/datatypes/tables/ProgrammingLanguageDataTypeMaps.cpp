// The generic-to-type maps of the programming languages. Rows are constant
// data in registration order; a table shared by several languages is one
// array registered under each, which gets its own copy of the rows.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kJavaRows[] = {
    {0, 255, 0, 0, 0, "String"}, // 0
    {1, 254, 0, 0, 0, "String"}, // 1
    {4, 2147483647, 0, 0, 0, "String"}, // 2
    {136, 2147483647, 0, 0, 0, "String"}, // 3
    {8, 10485760, 0, 0, 0, "String"}, // 4
    {8, 1073741823, 0, 0, 0, "String"}, // 5
    {9, 10485760, 0, 0, 0, "String"}, // 6
    {9, 1073741823, 0, 0, 0, "String"}, // 7
    {10, 10485760, 0, 0, 0, "String"}, // 8
    {10, 1073741823, 0, 0, 0, "String"}, // 9
    {16, 2147483647, 0, 0, 0, "byte[]"}, // 10
    {17, 2147483647, 0, 0, 0, "byte[]"}, // 11
    {20, 2147483647, 0, 0, 0, "byte[]"}, // 12
    {33, 3, 0, 0, 0, "Byte"}, // 13
    {34, 5, 0, 0, 0, "Short"}, // 14
    {129, 10, 0, 0, 0, "Integer"}, // 15
    {35, 10, 0, 0, 0, "Integer"}, // 16
    {37, 19, 0, 0, 0, "Long"}, // 17
    {37, 20, 0, 0, 0, "BigDecimal"}, // 18
    {38, 3, 0, 0, 0, "Byte"}, // 19
    {39, 5, 0, 0, 0, "Short"}, // 20
    {40, 10, 0, 0, 0, "Integer"}, // 21
    {41, 20, 0, 0, 0, "Long"}, // 22
    {42, 24, 0, 0, 0, "Double"}, // 23
    {46, 15, 0, 0, 0, "Double"}, // 24
    {47, 15, 0, 0, 0, "BigDecimal"}, // 25
    {43, 15, 0, 0, 0, "Float"}, // 26
    {27, 1, 0, 0, 0, "Boolean"}, // 27
    {103, 36, 0, 0, 0, "Long"}, // 28
    {25, 31, 0, 0, 31, "BigDecimal"}, // 29
    {26, 31, 0, 0, 31, "BigDecimal"}, // 30
    {58, 10, 0, 4, 4, "Long"}, // 31
    {59, 19, 0, 4, 4, "Long"}, // 32
    {48, 10, 0, 0, 0, "Date"}, // 33
    {49, 8, 0, 0, 0, "Time"}, // 34
    {52, 16, 0, 0, 0, "Timestamp"}, // 35
    {57, 10, 0, 0, 0, "Timestamp"}, // 36
    {53, 26, 0, 6, 6, "Timestamp"}, // 37
    {112, 8, 0, 0, 0, "Timestamp"}, // 38
};

constexpr SYVDBToDBMSDataType kAndroidAndJplRows[] = {
    {0, 255, 0, 0, 0, "String"}, // 0
    {1, 254, 0, 0, 0, "String"}, // 1
    {4, 2147483647, 0, 0, 0, "String"}, // 2
    {136, 2147483647, 0, 0, 0, "String"}, // 3
    {8, 10485760, 0, 0, 0, "String"}, // 4
    {8, 1073741823, 0, 0, 0, "String"}, // 5
    {9, 10485760, 0, 0, 0, "String"}, // 6
    {9, 1073741823, 0, 0, 0, "String"}, // 7
    {10, 10485760, 0, 0, 0, "String"}, // 8
    {10, 1073741823, 0, 0, 0, "String"}, // 9
    {16, 2147483647, 0, 0, 0, "byte[]"}, // 10
    {17, 2147483647, 0, 0, 0, "byte[]"}, // 11
    {20, 2147483647, 0, 0, 0, "byte[]"}, // 12
    {33, 3, 0, 0, 0, "Byte"}, // 13
    {34, 5, 0, 0, 0, "Short"}, // 14
    {35, 10, 0, 0, 0, "Integer"}, // 15
    {37, 20, 0, 0, 0, "Long"}, // 16
    {38, 3, 0, 0, 0, "Byte"}, // 17
    {39, 5, 0, 0, 0, "Short"}, // 18
    {40, 10, 0, 0, 0, "Integer"}, // 19
    {41, 20, 0, 0, 0, "Long"}, // 20
    {42, 24, 0, 0, 0, "Double"}, // 21
    {46, 15, 0, 0, 0, "Double"}, // 22
    {43, 15, 0, 0, 0, "Float"}, // 23
    {27, 1, 0, 0, 0, "Boolean"}, // 24
    {103, 36, 0, 0, 0, "Long"}, // 25
    {25, 31, 0, 0, 31, "BigDecimal"}, // 26
    {26, 31, 0, 0, 31, "BigDecimal"}, // 27
    {58, 10, 0, 4, 4, "Long"}, // 28
    {59, 19, 0, 4, 4, "Long"}, // 29
    {48, 10, 0, 0, 0, "Date"}, // 30
    {49, 8, 0, 0, 0, "Time"}, // 31
    {52, 16, 0, 0, 0, "Timestamp"}, // 32
    {57, 10, 0, 0, 0, "Timestamp"}, // 33
    {53, 26, 0, 6, 6, "Timestamp"}, // 34
    {112, 8, 0, 0, 0, "Timestamp"}, // 35
};

constexpr SYVDBToDBMSDataType kCFamilyRows[] = {
    {0, 255, 0, 0, 0, "char"}, // 0
    {1, 254, 0, 0, 0, "char"}, // 1
    {4, 2147483647, 0, 0, 0, "char"}, // 2
    {136, 2147483647, 0, 0, 0, "char"}, // 3
    {33, 3, 0, 0, 0, "int"}, // 4
    {35, 10, 0, 0, 0, "int"}, // 5
    {37, 20, 0, 0, 0, "LONG"}, // 6
    {46, 15, 0, 0, 0, "double"}, // 7
    {43, 15, 0, 0, 0, "float"}, // 8
    {27, 1, 0, 0, 0, "bool"}, // 9
};

constexpr SYVDBToDBMSDataType kVisualBasicRows[] = {
    {0, 255, 0, 0, 0, "String"}, // 0
    {1, 254, 0, 0, 0, "String"}, // 1
    {4, 2147483647, 0, 0, 0, "String"}, // 2
    {136, 2147483647, 0, 0, 0, "String"}, // 3
    {33, 3, 0, 0, 0, "INTEGER"}, // 4
    {35, 10, 0, 0, 0, "INTEGER"}, // 5
    {46, 15, 0, 0, 0, "DOUBLE"}, // 6
    {47, 15, 0, 0, 0, "DOUBLE"}, // 7
    {43, 15, 0, 0, 0, "DOUBLE"}, // 8
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 9
};

constexpr SYVDBToDBMSDataType kVisualBasicForCrystalRows[] = {
    {0, 255, 0, 0, 0, "String"}, // 0
    {1, 254, 0, 0, 0, "String"}, // 1
    {4, 2147483647, 0, 0, 0, "String"}, // 2
    {136, 2147483647, 0, 0, 0, "String"}, // 3
    {33, 3, 0, 0, 0, "INTEGER"}, // 4
    {35, 10, 0, 0, 0, "INTEGER"}, // 5
    {46, 15, 0, 0, 0, "DOUBLE"}, // 6
    {43, 15, 0, 0, 0, "DOUBLE"}, // 7
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 8
};

constexpr SYVDBToDBMSDataType kVisualBasicNetRows[] = {
    {0, 255, 0, 0, 0, "String"}, // 0
    {1, 254, 0, 0, 0, "String"}, // 1
    {4, 2147483647, 0, 0, 0, "String"}, // 2
    {136, 2147483647, 0, 0, 0, "String"}, // 3
    {33, 3, 0, 0, 0, "INTEGER"}, // 4
    {35, 10, 0, 0, 0, "Integer"}, // 5
    {46, 15, 0, 0, 0, "DOUBLE"}, // 6
    {43, 15, 0, 0, 0, "DOUBLE"}, // 7
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 8
};

constexpr SYVDBToDBMSDataType kCSharpRows[] = {
    {0, 255, 0, 0, 0, "string"}, // 0
    {1, 254, 0, 0, 0, "string"}, // 1
    {4, 2147483647, 0, 0, 0, "string"}, // 2
    {136, 2147483647, 0, 0, 0, "string"}, // 3
    {33, 3, 0, 0, 0, "int"}, // 4
    {14, 2, 0, 0, 0, "int"}, // 5
    {34, 5, 0, 0, 0, "int"}, // 6
    {35, 10, 0, 0, 0, "int"}, // 7
    {46, 15, 0, 0, 0, "double"}, // 8
    {47, 15, 0, 0, 0, "double"}, // 9
    {25, 15, 0, 0, 0, "double"}, // 10
    {43, 15, 0, 0, 0, "float"}, // 11
    {59, 32, 0, 0, 32, "decimal"}, // 12
    {60, 32, 0, 0, 32, "decimal"}, // 13
    {27, 1, 0, 0, 0, "bool"}, // 14
    {48, 10, 0, 0, 0, "System.DateTime"}, // 15
    {49, 8, 0, 0, 0, "System.DateTime"}, // 16
    {52, 16, 0, 0, 0, "System.DateTime"}, // 17
    {57, 10, 0, 0, 0, "System.DateTime"}, // 18
    {53, 26, 0, 6, 6, "System.DateTime"}, // 19
};

constexpr SYVDBToDBMSDataType kJavaScriptRows[] = {
    {0, 255, 0, 0, 0, "string"}, // 0
    {1, 254, 0, 0, 0, "string"}, // 1
    {4, 2147483647, 0, 0, 0, "string"}, // 2
    {136, 2147483647, 0, 0, 0, "string"}, // 3
    {33, 3, 0, 0, 0, "int"}, // 4
    {34, 5, 0, 0, 0, "int"}, // 5
    {35, 10, 0, 0, 0, "int"}, // 6
    {46, 15, 0, 0, 0, "double"}, // 7
    {47, 15, 0, 0, 0, "double"}, // 8
    {25, 15, 0, 0, 0, "double"}, // 9
    {43, 15, 0, 0, 0, "float"}, // 10
    {59, 32, 0, 0, 32, "decimal"}, // 11
    {60, 32, 0, 0, 32, "decimal"}, // 12
    {27, 1, 0, 0, 0, "bool"}, // 13
    {48, 10, 0, 0, 0, "System.DateTime"}, // 14
    {49, 8, 0, 0, 0, "System.DateTime"}, // 15
    {52, 16, 0, 0, 0, "System.DateTime"}, // 16
    {57, 10, 0, 0, 0, "System.DateTime"}, // 17
    {53, 26, 0, 6, 6, "System.DateTime"}, // 18
};

constexpr SYVDBToDBMSDataType kPowerShellAndWindowsPhoneRows[] = {
    {0, 255, 0, 0, 0, "string"}, // 0
    {1, 254, 0, 0, 0, "string"}, // 1
    {4, 2147483647, 0, 0, 0, "string"}, // 2
    {136, 2147483647, 0, 0, 0, "string"}, // 3
    {33, 3, 0, 0, 0, "int"}, // 4
    {34, 5, 0, 0, 0, "int"}, // 5
    {35, 10, 0, 0, 0, "int"}, // 6
    {46, 15, 0, 0, 0, "double"}, // 7
    {25, 15, 0, 0, 0, "double"}, // 8
    {43, 15, 0, 0, 0, "float"}, // 9
    {59, 32, 0, 0, 32, "decimal"}, // 10
    {27, 1, 0, 0, 0, "bool"}, // 11
    {48, 10, 0, 0, 0, "System.DateTime"}, // 12
    {49, 8, 0, 0, 0, "System.DateTime"}, // 13
    {52, 16, 0, 0, 0, "System.DateTime"}, // 14
    {57, 10, 0, 0, 0, "System.DateTime"}, // 15
    {53, 26, 0, 6, 6, "System.DateTime"}, // 16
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
