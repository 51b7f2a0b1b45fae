// The generic-to-DBMS data-type maps of Access and of SQL Server 8.0 and 9.0.
// Rows are constant data, transcribed as given; for each generic type its rows
// stand together, and the lookups take the first row whose bound and scale
// range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kAccessRows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 255, 0, 0, 0, "CHAR"}, // 6
    {8, 2147483647, 0, 0, 0, "TEXT"}, // 7
    {9, 255, 0, 0, 0, "VARCHAR"}, // 8
    {9, 2147483647, 0, 0, 0, "TEXT"}, // 9
    {10, 2147483647, 0, 0, 0, "TEXT"}, // 10
    {16, 2147483647, 0, 0, 0, "BINARY"}, // 11
    {17, 2147483647, 0, 0, 0, "BIT VARYING"}, // 12
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 13
    {25, 28, 0, 0, 27, "NUMBER"}, // 14
    {26, 28, 0, 0, 27, "NUMBER"}, // 15
    {27, 1, 0, 0, 0, "BIT"}, // 16
    {33, 3, 0, 0, 0, "SMALLINT"}, // 17
    {34, 5, 0, 0, 0, "SMALLINT"}, // 18
    {14, 9, 0, 0, 0, "INTEGER"}, // 19
    {35, 10, 0, 0, 0, "INTEGER"}, // 20
    {37, 20, 0, 0, 0, "FLOAT"}, // 21
    {38, 3, 0, 0, 0, "SMALLINT"}, // 22
    {39, 5, 0, 0, 0, "SMALLINT"}, // 23
    {40, 10, 0, 0, 0, "INTEGER"}, // 24
    {41, 20, 0, 0, 0, "FLOAT"}, // 25
    {42, 24, 0, 0, 0, "REAL"}, // 26
    {43, 53, 0, 0, 0, "FLOAT"}, // 27
    {46, 53, 0, 0, 0, "FLOAT"}, // 28
    {48, 10, 0, 0, 0, "DATE"}, // 29
    {49, 8, 0, 0, 0, "TIME"}, // 30
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 31
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 32
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 33
    {58, 10, 0, 4, 4, "DECIMAL"}, // 34
    {59, 19, 0, 4, 4, "DECIMAL"}, // 35
    {61, 9, 0, 0, 0, "CHAR"}, // 36
    {62, 12, 0, 0, 0, "CHAR"}, // 37
    {63, 9, 0, 0, 0, "CHAR"}, // 38
    {64, 9, 0, 0, 0, "CHAR"}, // 39
    {65, 12, 0, 0, 0, "CHAR"}, // 40
    {66, 15, 0, 0, 0, "CHAR"}, // 41
    {67, 28, 0, 0, 0, "CHAR"}, // 42
    {69, 9, 0, 0, 0, "CHAR"}, // 43
    {70, 12, 0, 0, 0, "CHAR"}, // 44
    {71, 25, 0, 0, 0, "CHAR"}, // 45
    {72, 9, 0, 0, 0, "CHAR"}, // 46
    {73, 22, 0, 0, 0, "CHAR"}, // 47
    {74, 12, 0, 0, 0, "CHAR"}, // 48
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 49
    {105, 2147483647, 0, 0, 0, "BINARY"}, // 50
    {112, 8, 0, 0, 0, "BINARY"}, // 51
};

constexpr SYVDBToDBMSDataType kMssql80Rows[] = {
    {0, 8000, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 8000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {2, 8000, 0, 0, 0, "VARCHAR"}, // 4
    {2, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 6
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 7
    {5, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 8
    {8, 4000, 0, 0, 0, "NCHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 10
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 11
    {9, 1073741823, 0, 0, 0, "NTEXT"}, // 12
    {10, 1073741823, 0, 0, 0, "NTEXT"}, // 13
    {16, 8000, 0, 0, 0, "BINARY"}, // 14
    {16, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 15
    {17, 8000, 0, 0, 0, "VARBINARY"}, // 16
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 17
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 18
    {23, 2147483647, 0, 0, 0, "IMAGE"}, // 19
    {125, 8000, 0, 0, 0, "BINARY"}, // 20
    {125, 32766, 0, 0, 0, "VARBINARY(MAX)"}, // 21
    {126, 8000, 0, 0, 0, "VARBINARY"}, // 22
    {126, 32740, 0, 0, 0, "VARBINARY(MAX)"}, // 23
    {25, 38, 0, 0, 38, "DECIMAL"}, // 24
    {26, 38, 0, 0, 38, "NUMERIC"}, // 25
    {27, 1, 0, 0, 0, "BIT"}, // 26
    {28, 1, 0, 0, 0, "BIT"}, // 27
    {33, 3, 0, 0, 0, "SMALLINT"}, // 28
    {34, 5, 0, 0, 0, "SMALLINT"}, // 29
    {14, 2, 0, 0, 0, "SMALLINT"}, // 30
    {14, 9, 0, 0, 0, "INT"}, // 31
    {36, 10, 0, 0, 0, "INT"}, // 32
    {35, 10, 0, 0, 0, "INT"}, // 33
    {37, 19, 0, 0, 0, "BIGINT"}, // 34
    {129, 10, 0, 0, 0, "INT"}, // 35
    {38, 3, 0, 0, 0, "TINYINT"}, // 36
    {39, 5, 0, 0, 0, "SMALLINT"}, // 37
    {40, 10, 0, 0, 0, "INT"}, // 38
    {41, 19, 0, 0, 0, "BIGINT"}, // 39
    {42, 24, 0, 0, 0, "REAL"}, // 40
    {43, 53, 0, 0, 0, "FLOAT"}, // 41
    {46, 53, 0, 0, 0, "FLOAT"}, // 42
    {47, 38, 0, 0, 38, "DECIMAL"}, // 43
    {137, 34, 0, 0, 34, "NUMERIC"}, // 44
    {48, 10, 0, 0, 0, "DATETIME"}, // 45
    {49, 8, 0, 0, 0, "DATETIME"}, // 46
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 47
    {57, 10, 0, 0, 0, "DATETIME2"}, // 48
    {53, 23, 0, 3, 3, "DATETIME"}, // 49
    {102, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 50
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 51
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 52
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 53
    {59, 19, 0, 4, 4, "MONEY"}, // 54
    {59, 32, 0, 0, 2, "DECIMAL"}, // 55
    {59, 32, 0, 5, 32, "DECIMAL"}, // 56
    {60, 32, 0, 0, 32, "DECIMAL"}, // 57
    {61, 9, 0, 0, 0, "INT"}, // 58
    {62, 12, 0, 0, 0, "CHAR"}, // 59
    {63, 9, 0, 0, 0, "INT"}, // 60
    {64, 9, 0, 0, 0, "INT"}, // 61
    {65, 12, 0, 0, 0, "CHAR"}, // 62
    {66, 15, 0, 0, 0, "CHAR"}, // 63
    {67, 28, 0, 0, 0, "CHAR"}, // 64
    {69, 9, 0, 0, 0, "INT"}, // 65
    {70, 12, 0, 0, 0, "CHAR"}, // 66
    {71, 25, 0, 0, 0, "CHAR"}, // 67
    {72, 9, 0, 0, 0, "INT"}, // 68
    {73, 22, 0, 0, 0, "CHAR"}, // 69
    {74, 12, 0, 0, 0, "INT"}, // 70
    {77, 10, 0, 0, 0, "DATETIME"}, // 71
    {78, 13, 0, 0, 0, "DATETIME2"}, // 72
    {79, 16, 0, 0, 0, "DATETIME"}, // 73
    {80, 19, 0, 0, 0, "DATETIME2"}, // 74
    {87, 25, 0, 0, 0, "DATETIME"}, // 75
    {84, 8, 0, 0, 0, "TIME"}, // 76
    {96, 14, 0, 0, 0, "TIME"}, // 77
    {76, 7, 0, 0, 0, "DATETIME"}, // 78
    {100, 2, 0, 0, 0, "DATETIME"}, // 79
    {83, 5, 0, 0, 0, "DATETIME"}, // 80
    {94, 11, 0, 0, 0, "DATETIME"}, // 81
    {75, 4, 0, 0, 0, "DATETIME"}, // 82
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 83
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 84
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 85
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 86
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 87
    {124, 4000, 0, 0, 0, "NCHAR"}, // 88
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 89
    {29, 40, 0, 0, 0, "VARBINARY"}, // 90
    {135, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 91
};

constexpr SYVDBToDBMSDataType kMssql90Rows[] = {
    {0, 8000, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 8000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 3
    {2, 8000, 0, 0, 0, "VARCHAR"}, // 4
    {2, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 5
    {4, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 6
    {136, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 7
    {5, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 8
    {8, 4000, 0, 0, 0, "NCHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 10
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 11
    {9, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 12
    {10, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 13
    {16, 8000, 0, 0, 0, "BINARY"}, // 14
    {16, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 15
    {17, 8000, 0, 0, 0, "VARBINARY"}, // 16
    {17, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 17
    {20, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 18
    {23, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 19
    {125, 8000, 0, 0, 0, "BINARY"}, // 20
    {125, 32766, 0, 0, 0, "VARBINARY(MAX)"}, // 21
    {126, 8000, 0, 0, 0, "VARBINARY"}, // 22
    {126, 32740, 0, 0, 0, "VARBINARY(MAX)"}, // 23
    {25, 38, 0, 0, 38, "DECIMAL"}, // 24
    {26, 38, 0, 0, 38, "NUMERIC"}, // 25
    {27, 1, 0, 0, 0, "BIT"}, // 26
    {28, 1, 0, 0, 0, "BIT"}, // 27
    {33, 3, 0, 0, 0, "SMALLINT"}, // 28
    {34, 5, 0, 0, 0, "SMALLINT"}, // 29
    {36, 10, 0, 0, 0, "INT"}, // 30
    {35, 10, 0, 0, 0, "INT"}, // 31
    {37, 19, 0, 0, 0, "BIGINT"}, // 32
    {129, 10, 0, 0, 0, "INT"}, // 33
    {38, 3, 0, 0, 0, "TINYINT"}, // 34
    {39, 5, 0, 0, 0, "SMALLINT"}, // 35
    {14, 2, 0, 0, 0, "SMALLINT"}, // 36
    {14, 9, 0, 0, 0, "INT"}, // 37
    {40, 10, 0, 0, 0, "INT"}, // 38
    {41, 19, 0, 0, 0, "BIGINT"}, // 39
    {42, 24, 0, 0, 0, "REAL"}, // 40
    {43, 53, 0, 0, 0, "FLOAT"}, // 41
    {46, 53, 0, 0, 0, "FLOAT"}, // 42
    {47, 38, 0, 0, 38, "DECIMAL"}, // 43
    {137, 34, 0, 0, 34, "NUMERIC"}, // 44
    {48, 10, 0, 0, 0, "DATETIME"}, // 45
    {49, 8, 0, 0, 0, "DATETIME"}, // 46
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 47
    {57, 10, 0, 0, 0, "DATETIME2"}, // 48
    {53, 23, 0, 3, 3, "DATETIME"}, // 49
    {102, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 50
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 51
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 52
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 53
    {59, 19, 0, 4, 4, "MONEY"}, // 54
    {59, 32, 0, 0, 2, "DECIMAL"}, // 55
    {59, 32, 0, 5, 32, "DECIMAL"}, // 56
    {60, 32, 0, 0, 32, "DECIMAL"}, // 57
    {61, 9, 0, 0, 0, "INT"}, // 58
    {62, 12, 0, 0, 0, "CHAR"}, // 59
    {63, 9, 0, 0, 0, "INT"}, // 60
    {64, 9, 0, 0, 0, "INT"}, // 61
    {65, 12, 0, 0, 0, "CHAR"}, // 62
    {66, 15, 0, 0, 0, "CHAR"}, // 63
    {67, 28, 0, 0, 0, "CHAR"}, // 64
    {69, 9, 0, 0, 0, "INT"}, // 65
    {70, 12, 0, 0, 0, "CHAR"}, // 66
    {71, 25, 0, 0, 0, "CHAR"}, // 67
    {72, 9, 0, 0, 0, "INT"}, // 68
    {73, 22, 0, 0, 0, "CHAR"}, // 69
    {74, 12, 0, 0, 0, "INT"}, // 70
    {77, 10, 0, 0, 0, "DATE"}, // 71
    {78, 13, 0, 0, 0, "DATETIME2"}, // 72
    {79, 16, 0, 0, 0, "DATETIME"}, // 73
    {80, 19, 0, 0, 0, "DATETIME2"}, // 74
    {87, 25, 0, 0, 0, "DATETIME"}, // 75
    {84, 8, 0, 0, 0, "TIME"}, // 76
    {96, 14, 0, 0, 0, "TIME"}, // 77
    {76, 7, 0, 0, 0, "DATETIME"}, // 78
    {100, 2, 0, 0, 0, "DATETIME"}, // 79
    {83, 5, 0, 0, 0, "DATETIME"}, // 80
    {94, 11, 0, 0, 0, "DATETIME"}, // 81
    {75, 4, 0, 0, 0, "DATETIME"}, // 82
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 83
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 84
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 85
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 86
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 87
    {110, 2147483647, 0, 0, 0, "XML"}, // 88
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 89
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 90
    {124, 4000, 0, 0, 0, "NCHAR"}, // 91
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 92
    {29, 40, 0, 0, 0, "VARBINARY"}, // 93
    {135, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 94
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAccessRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, 8, 0, kMssql80Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, 9, 0, kMssql90Rows);
}
