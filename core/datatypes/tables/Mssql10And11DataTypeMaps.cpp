// The generic-to-DBMS data-type maps of SQL Server 10.0 and 11.0.
// Rows are constant data, transcribed as given; for each generic type its rows
// stand together, and the lookups take the first row whose bound and scale
// range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kMssql100Rows[] = {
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
    {48, 10, 0, 0, 0, "DATE"}, // 45
    {49, 8, 0, 0, 0, "TIME"}, // 46
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 47
    {57, 10, 0, 0, 0, "DATETIME2"}, // 48
    {53, 20, 0, 0, 0, "DATETIME2"}, // 49
    {102, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 50
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 51
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 52
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 53
    {59, 19, 0, 4, 4, "MONEY"}, // 54
    {59, 32, 0, 0, 2, "DECIMAL"}, // 55
    {59, 32, 0, 5, 32, "DECIMAL"}, // 56
    {60, 32, 0, 0, 32, "DECIMAL"}, // 57
    {61, 2, 0, 0, 0, "TINYINT"}, // 58
    {61, 4, 0, 0, 0, "SMALLINT"}, // 59
    {61, 9, 0, 0, 0, "INT"}, // 60
    {61, 18, 0, 0, 0, "BIGINT"}, // 61
    {62, 12, 0, 0, 0, "CHAR"}, // 62
    {63, 2, 0, 0, 0, "TINYINT"}, // 63
    {63, 4, 0, 0, 0, "SMALLINT"}, // 64
    {63, 9, 0, 0, 0, "INT"}, // 65
    {63, 18, 0, 0, 0, "BIGINT"}, // 66
    {64, 2, 0, 0, 0, "TINYINT"}, // 67
    {64, 4, 0, 0, 0, "SMALLINT"}, // 68
    {64, 9, 0, 0, 0, "INT"}, // 69
    {64, 18, 0, 0, 0, "BIGINT"}, // 70
    {65, 12, 0, 0, 0, "CHAR"}, // 71
    {66, 15, 0, 0, 0, "CHAR"}, // 72
    {67, 28, 0, 0, 0, "CHAR"}, // 73
    {69, 2, 0, 0, 0, "TINYINT"}, // 74
    {69, 4, 0, 0, 0, "SMALLINT"}, // 75
    {69, 9, 0, 0, 0, "INT"}, // 76
    {69, 18, 0, 0, 0, "BIGINT"}, // 77
    {70, 12, 0, 0, 0, "CHAR"}, // 78
    {71, 25, 0, 0, 0, "CHAR"}, // 79
    {72, 2, 0, 0, 0, "TINYINT"}, // 80
    {72, 4, 0, 0, 0, "SMALLINT"}, // 81
    {72, 9, 0, 0, 0, "INT"}, // 82
    {72, 18, 0, 0, 0, "BIGINT"}, // 83
    {73, 22, 0, 0, 0, "CHAR"}, // 84
    {74, 2, 0, 0, 0, "TINYINT"}, // 85
    {74, 4, 0, 0, 0, "SMALLINT"}, // 86
    {74, 9, 0, 0, 0, "INT"}, // 87
    {74, 18, 0, 0, 0, "BIGINT"}, // 88
    {74, 18, 0, 0, 6, "NUMERIC"}, // 89
    {77, 10, 0, 0, 0, "DATE"}, // 90
    {78, 13, 0, 0, 0, "DATETIME2"}, // 91
    {79, 16, 0, 0, 0, "DATETIME"}, // 92
    {80, 19, 0, 0, 0, "DATETIME2"}, // 93
    {87, 25, 0, 0, 0, "DATETIME"}, // 94
    {84, 8, 0, 0, 0, "TIME"}, // 95
    {96, 14, 0, 0, 0, "TIME"}, // 96
    {76, 7, 0, 0, 0, "DATETIME"}, // 97
    {100, 2, 0, 0, 0, "DATETIME"}, // 98
    {83, 5, 0, 0, 0, "DATETIME"}, // 99
    {94, 11, 0, 0, 0, "DATETIME"}, // 100
    {75, 4, 0, 0, 0, "DATETIME"}, // 101
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 102
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 103
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 104
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 105
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 106
    {110, 2147483647, 0, 0, 0, "XML"}, // 107
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 108
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 109
    {124, 4000, 0, 0, 0, "NCHAR"}, // 110
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 111
    {29, 40, 0, 0, 0, "VARBINARY"}, // 112
    {135, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 113
};

constexpr SYVDBToDBMSDataType kMssql110Rows[] = {
    {0, 2, 0, 0, 0, "CHAR"}, // 0
    {0, 8000, 0, 0, 0, "CHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 2
    {1, 4000, 0, 0, 0, "VARCHAR"}, // 3
    {1, 8000, 0, 0, 0, "VARCHAR"}, // 4
    {1, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 5
    {2, 8000, 0, 0, 0, "VARCHAR"}, // 6
    {2, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 7
    {4, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 8
    {136, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 9
    {5, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 10
    {8, 4000, 0, 0, 0, "NCHAR"}, // 11
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 12
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 13
    {9, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 14
    {10, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 15
    {16, 8000, 0, 0, 0, "BINARY"}, // 16
    {16, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 17
    {17, 8000, 0, 0, 0, "VARBINARY"}, // 18
    {17, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 19
    {20, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 20
    {23, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 21
    {125, 8000, 0, 0, 0, "BINARY"}, // 22
    {125, 32766, 0, 0, 0, "VARBINARY(MAX)"}, // 23
    {126, 8000, 0, 0, 0, "VARBINARY"}, // 24
    {126, 32740, 0, 0, 0, "VARBINARY(MAX)"}, // 25
    {25, 38, 0, 0, 38, "DECIMAL"}, // 26
    {26, 38, 0, 0, 38, "NUMERIC"}, // 27
    {27, 1, 0, 0, 0, "BIT"}, // 28
    {28, 1, 0, 0, 0, "BIT"}, // 29
    {33, 3, 0, 0, 0, "SMALLINT"}, // 30
    {34, 5, 0, 0, 0, "SMALLINT"}, // 31
    {14, 2, 0, 0, 0, "SMALLINT"}, // 32
    {14, 9, 0, 0, 0, "INT"}, // 33
    {36, 10, 0, 0, 0, "INT"}, // 34
    {35, 10, 0, 0, 0, "INT"}, // 35
    {37, 19, 0, 0, 0, "BIGINT"}, // 36
    {129, 10, 0, 0, 0, "INT"}, // 37
    {38, 3, 0, 0, 0, "TINYINT"}, // 38
    {39, 5, 0, 0, 0, "SMALLINT"}, // 39
    {40, 10, 0, 0, 0, "INT"}, // 40
    {41, 19, 0, 0, 0, "BIGINT"}, // 41
    {42, 24, 0, 0, 0, "REAL"}, // 42
    {43, 53, 0, 0, 0, "FLOAT"}, // 43
    {46, 53, 0, 0, 0, "FLOAT"}, // 44
    {47, 38, 0, 0, 38, "DECIMAL"}, // 45
    {137, 34, 0, 0, 34, "NUMERIC"}, // 46
    {48, 10, 0, 0, 0, "DATE"}, // 47
    {49, 8, 0, 0, 0, "TIME"}, // 48
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 49
    {57, 10, 0, 0, 0, "DATETIME2"}, // 50
    {53, 20, 0, 0, 0, "DATETIME2"}, // 51
    {102, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 52
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 53
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 54
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 55
    {59, 19, 0, 4, 4, "MONEY"}, // 56
    {59, 32, 0, 0, 2, "DECIMAL"}, // 57
    {59, 32, 0, 5, 32, "DECIMAL"}, // 58
    {60, 32, 0, 0, 32, "DECIMAL"}, // 59
    {61, 2, 0, 0, 0, "TINYINT"}, // 60
    {61, 4, 0, 0, 0, "SMALLINT"}, // 61
    {61, 9, 0, 0, 0, "INT"}, // 62
    {61, 18, 0, 0, 0, "BIGINT"}, // 63
    {62, 12, 0, 0, 0, "CHAR"}, // 64
    {63, 2, 0, 0, 0, "TINYINT"}, // 65
    {63, 4, 0, 0, 0, "SMALLINT"}, // 66
    {63, 9, 0, 0, 0, "INT"}, // 67
    {63, 18, 0, 0, 0, "BIGINT"}, // 68
    {64, 2, 0, 0, 0, "TINYINT"}, // 69
    {64, 4, 0, 0, 0, "SMALLINT"}, // 70
    {64, 9, 0, 0, 0, "INT"}, // 71
    {64, 18, 0, 0, 0, "BIGINT"}, // 72
    {65, 12, 0, 0, 0, "CHAR"}, // 73
    {66, 15, 0, 0, 0, "CHAR"}, // 74
    {67, 28, 0, 0, 0, "CHAR"}, // 75
    {69, 2, 0, 0, 0, "TINYINT"}, // 76
    {69, 4, 0, 0, 0, "SMALLINT"}, // 77
    {69, 9, 0, 0, 0, "INT"}, // 78
    {69, 18, 0, 0, 0, "BIGINT"}, // 79
    {70, 12, 0, 0, 0, "CHAR"}, // 80
    {71, 25, 0, 0, 0, "CHAR"}, // 81
    {72, 2, 0, 0, 0, "TINYINT"}, // 82
    {72, 4, 0, 0, 0, "SMALLINT"}, // 83
    {72, 9, 0, 0, 0, "INT"}, // 84
    {72, 18, 0, 0, 0, "BIGINT"}, // 85
    {73, 22, 0, 0, 0, "CHAR"}, // 86
    {74, 2, 0, 0, 0, "TINYINT"}, // 87
    {74, 4, 0, 0, 0, "SMALLINT"}, // 88
    {74, 9, 0, 0, 0, "INT"}, // 89
    {74, 18, 0, 0, 0, "BIGINT"}, // 90
    {74, 18, 0, 0, 6, "NUMERIC"}, // 91
    {77, 10, 0, 0, 0, "DATE"}, // 92
    {78, 13, 0, 0, 0, "DATETIME2"}, // 93
    {79, 16, 0, 0, 0, "DATETIME2"}, // 94
    {80, 19, 0, 0, 0, "DATETIME2"}, // 95
    {87, 25, 0, 0, 0, "DATETIME"}, // 96
    {84, 8, 0, 0, 0, "TIME"}, // 97
    {96, 14, 0, 0, 0, "TIME"}, // 98
    {76, 7, 0, 0, 0, "DATETIME"}, // 99
    {100, 2, 0, 0, 0, "DATETIME"}, // 100
    {83, 5, 0, 0, 0, "DATETIME"}, // 101
    {94, 11, 0, 0, 0, "DATETIME"}, // 102
    {75, 4, 0, 0, 0, "DATETIME"}, // 103
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 104
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 105
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 106
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 107
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 108
    {110, 2147483647, 0, 0, 0, "XML"}, // 109
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 110
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 111
    {124, 4000, 0, 0, 0, "NCHAR"}, // 112
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 113
    {31, 8000, 0, 0, 0, "BINARY"}, // 114
    {31, 64000, 0, 0, 0, "CHAR"}, // 115
    {32, 64000, 0, 0, 0, "VARCHAR"}, // 116
    {29, 40, 0, 0, 0, "VARBINARY"}, // 117
    {135, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 118
    {115, 10485760, 0, 0, 0, "ARRAY[] OF SMALLINT"}, // 119
    {141, 0, 0, 0, 0, "RECORD ID SMALLINT END RECORD"}, // 120
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, 10, 0, kMssql100Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, 11, 0, kMssql110Rows);
}
