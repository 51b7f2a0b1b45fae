// The generic-to-DBMS data-type maps of the analytic DBMSs. Rows are constant
// data in registration order.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kSapHanaRows[] = {
    {0, 254, 0, 0, 0, "CHAR"}, // 0
    {0, 32672, 0, 0, 0, "VARCHAR"}, // 1
    {0, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {1, 5000, 0, 0, 0, "VARCHAR"}, // 4
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 5
    {4, 32700, 0, 0, 0, "LONG VARCHAR"}, // 6
    {136, 32700, 0, 0, 0, "LONG VARCHAR"}, // 7
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 8
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 9
    {23, 2147483647, 0, 0, 0, "BLOB"}, // 10
    {8, 127, 0, 0, 0, "NCHAR"}, // 11
    {8, 16336, 0, 0, 0, "NVARCHAR"}, // 12
    {8, 16350, 0, 0, 0, "NCLOB"}, // 13
    {8, 1073741823, 0, 0, 0, "NCLOB"}, // 14
    {9, 16336, 0, 0, 0, "NVARCHAR"}, // 15
    {9, 16350, 0, 0, 0, "NCLOB"}, // 16
    {9, 1073741823, 0, 0, 0, "NCLOB"}, // 17
    {11, 1960, 0, 0, 0, "NCHAR"}, // 18
    {12, 1960, 0, 0, 0, "NVARCHAR"}, // 19
    {13, 1073741823, 0, 0, 0, "NCLOB"}, // 20
    {10, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 21
    {10, 1073741823, 0, 0, 0, "NCLOB"}, // 22
    {16, 5000, 0, 0, 0, "VARBINARY"}, // 23
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 24
    {17, 5000, 0, 0, 0, "VARBINARY"}, // 25
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 26
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 27
    {25, 31, 0, 0, 31, "DECIMAL"}, // 28
    {26, 31, 0, 0, 31, "DECIMAL"}, // 29
    {27, 1, 0, 0, 0, "TINYINT"}, // 30
    {33, 2, 0, 0, 0, "SMALLINT"}, // 31
    {33, 3, 0, 0, 0, "TINYINT"}, // 32
    {34, 5, 0, 0, 0, "SMALLINT"}, // 33
    {14, 2, 0, 0, 0, "SMALLINT"}, // 34
    {14, 9, 0, 0, 0, "INTEGER"}, // 35
    {35, 10, 0, 0, 0, "INTEGER"}, // 36
    {37, 20, 0, 0, 0, "BIGINT"}, // 37
    {38, 3, 0, 0, 0, "TINYINT"}, // 38
    {39, 5, 0, 0, 0, "SMALLINT"}, // 39
    {40, 10, 0, 0, 0, "INTEGER"}, // 40
    {41, 20, 0, 0, 0, "BIGINT"}, // 41
    {42, 24, 0, 0, 0, "REAL"}, // 42
    {43, 53, 0, 0, 0, "FLOAT"}, // 43
    {46, 53, 0, 0, 0, "DOUBLE"}, // 44
    {48, 10, 0, 0, 0, "DATE"}, // 45
    {49, 8, 0, 0, 0, "TIME"}, // 46
    {50, 0, 0, 0, 0, "TIMESTAMP"}, // 47
    {51, 0, 0, 0, 0, "TIMESTAMP"}, // 48
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 49
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 50
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 51
    {58, 10, 0, 4, 4, "DECIMAL"}, // 52
    {59, 19, 0, 4, 4, "DECIMAL"}, // 53
    {80, 9, 0, 0, 0, "TIMESTAMP"}, // 54
    {61, 9, 0, 0, 0, "CHAR"}, // 55
    {62, 12, 0, 0, 0, "CHAR"}, // 56
    {63, 9, 0, 0, 0, "CHAR"}, // 57
    {64, 9, 0, 0, 0, "CHAR"}, // 58
    {65, 12, 0, 0, 0, "CHAR"}, // 59
    {66, 15, 0, 0, 0, "CHAR"}, // 60
    {67, 28, 0, 0, 0, "CHAR"}, // 61
    {69, 9, 0, 0, 0, "CHAR"}, // 62
    {70, 12, 0, 0, 0, "CHAR"}, // 63
    {71, 25, 0, 0, 0, "CHAR"}, // 64
    {72, 9, 0, 0, 0, "CHAR"}, // 65
    {73, 22, 0, 0, 0, "CHAR"}, // 66
    {74, 12, 0, 0, 0, "CHAR"}, // 67
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 68
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 69
    {112, 18, 0, 0, 0, "CHAR"}, // 70
    {110, 2147483647, 0, 0, 0, "XML"}, // 71
};

constexpr SYVDBToDBMSDataType kTeradataRows[] = {
    {0, 65344, 0, 0, 0, "CHAR"}, // 0
    {1, 65344, 0, 0, 0, "VARCHAR"}, // 1
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 2
    {4, 65344, 0, 0, 0, "CLOB"}, // 3
    {136, 65344, 0, 0, 0, "CLOB"}, // 4
    {8, 64000, 0, 0, 0, "CHAR() CHARACTER SET UNICODE"}, // 5
    {9, 64000, 0, 0, 0, "VARCHAR() CHARACTER SET UNICODE"}, // 6
    {9, 2147483647, 0, 0, 0, "CLOB CHARACTER SET UNICODE"}, // 7
    {10, 64000, 0, 0, 0, "VARCHAR() CHARACTER SET UNICODE"}, // 8
    {10, 2147483647, 0, 0, 0, "CLOB CHARACTER SET UNICODE"}, // 9
    {110, 2147483647, 0, 0, 0, "XML"}, // 10
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 11
    {127, 16776192, 0, 0, 0, "JSON"}, // 12
    {105, 2147483647, 0, 0, 0, "CLOB"}, // 13
    {23, 2147483647, 0, 0, 0, "BLOB"}, // 14
    {25, 16, 0, 0, 38, "DECIMAL"}, // 15
    {26, 16, 0, 0, 38, "NUMERIC"}, // 16
    {33, 3, 0, 0, 0, "BYTEINT"}, // 17
    {34, 5, 0, 0, 0, "SMALLINT"}, // 18
    {14, 2, 0, 0, 0, "BYTEINT"}, // 19
    {14, 10, 0, 0, 38, "NUMBER"}, // 20
    {35, 10, 0, 0, 0, "INTEGER"}, // 21
    {37, 20, 0, 0, 0, "BIGINT"}, // 22
    {38, 3, 0, 0, 0, "BYTEINT"}, // 23
    {39, 5, 0, 0, 0, "SMALLINT"}, // 24
    {40, 10, 0, 0, 0, "INTEGER"}, // 25
    {41, 20, 0, 0, 0, "BIGINT"}, // 26
    {42, 6, 0, 0, 0, "REAL"}, // 27
    {43, 15, 0, 0, 0, "FLOAT"}, // 28
    {46, 19, 0, 0, 0, "DOUBLE PRECISION"}, // 29
    {48, 10, 0, 0, 0, "DATE"}, // 30
    {49, 8, 0, 0, 0, "TIME"}, // 31
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 32
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 33
    {53, 26, 0, 0, 6, "TIMESTAMP"}, // 34
    {51, 26, 0, 0, 6, "TIMESTAMP"}, // 35
    {54, 26, 0, 0, 0, "TIMESTAMP() WITH TIME ZONE"}, // 36
    {56, 8, 0, 0, 0, "TIME() WITH TIME ZONE"}, // 37
    {61, 9, 9, 0, 0, "INTERVAL YEAR()"}, // 38
    {62, 12, 2, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 39
    {63, 9, 2, 0, 0, "INTERVAL MONTH()"}, // 40
    {64, 9, 2, 0, 0, "INTERVAL DAY()"}, // 41
    {65, 12, 2, 0, 0, "INTERVAL DAY() TO HOUR"}, // 42
    {66, 15, 2, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 43
    {67, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND"}, // 44
    {69, 9, 2, 0, 0, "INTERVAL HOUR()"}, // 45
    {70, 12, 2, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 46
    {71, 25, 2, 0, 6, "INTERVAL HOUR() TO SECOND"}, // 47
    {72, 9, 2, 0, 0, "INTERVAL MINUTE()"}, // 48
    {73, 22, 2, 0, 6, "INTERVAL MINUTE() TO SECOND"}, // 49
    {74, 12, 0, 0, 6, "INTERVAL SECOND()"}, // 50
    {31, 32000, 0, 0, 0, "BYTE"}, // 51
    {32, 32000, 0, 0, 0, "VARBYTE"}, // 52
    {27, 1, 0, 0, 0, "BYTEINT"}, // 53
    {58, 10, 0, 4, 4, "DECIMAL"}, // 54
    {16, 64000, 0, 0, 0, "BYTE"}, // 55
    {17, 64000, 0, 0, 0, "VARBYTE"}, // 56
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 57
    {102, 26, 0, 6, 6, "TIMESTAMP() WITH TIME ZONE"}, // 58
    {102, 26, 0, 7, 7, "TIMESTAMP WITH TIME ZONE"}, // 59
    {59, 19, 0, 4, 4, "DECIMAL"}, // 60
};

constexpr SYVDBToDBMSDataType kVerticaRows[] = {
    {0, 32708, 0, 0, 0, "CHAR"}, // 0
    {1, 32708, 0, 0, 0, "VARCHAR"}, // 1
    {2, 32708, 0, 0, 0, "VARCHAR"}, // 2
    {4, 32000000, 0, 0, 0, "LONG VARCHAR"}, // 3
    {136, 32000000, 0, 0, 0, "LONG VARCHAR"}, // 4
    {8, 32708, 0, 0, 0, "CHAR"}, // 5
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 6
    {9, 32708, 0, 0, 0, "VARCHAR"}, // 7
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 8
    {10, 32708, 0, 0, 0, "NCHAR VARYING"}, // 9
    {10, 1073741823, 0, 0, 0, "LONG VARCHAR"}, // 10
    {16, 32708, 0, 0, 0, "CHAR"}, // 11
    {17, 32708, 0, 0, 0, "VARBINARY"}, // 12
    {20, 32000000, 0, 0, 0, "LONG VARBINARY"}, // 13
    {23, 2147483647, 0, 0, 0, "LONG VARBINARY"}, // 14
    {25, 31, 0, 0, 31, "NUMERIC"}, // 15
    {26, 31, 0, 0, 31, "NUMERIC"}, // 16
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 17
    {33, 0, 0, 0, 0, "FLOAT"}, // 18
    {33, 3, 0, 0, 0, "INT"}, // 19
    {34, 5, 0, 0, 0, "INT"}, // 20
    {14, 9, 0, 0, 0, "INT"}, // 21
    {35, 10, 0, 0, 0, "INT"}, // 22
    {37, 18, 0, 0, 0, "INT"}, // 23
    {37, 20, 0, 0, 0, "NUMERIC"}, // 24
    {38, 3, 0, 0, 0, "SMALLINT"}, // 25
    {39, 5, 0, 0, 0, "SMALLINT"}, // 26
    {40, 10, 0, 0, 0, "INTEGER"}, // 27
    {41, 20, 0, 0, 0, "BIGINT"}, // 28
    {42, 53, 0, 0, 0, "FLOAT"}, // 29
    {43, 53, 0, 0, 0, "FLOAT"}, // 30
    {46, 53, 0, 0, 0, "FLOAT"}, // 31
    {45, 53, 0, 0, 0, "FLOAT"}, // 32
    {48, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIME"}, // 34
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 35
    {57, 19, 0, 0, 0, "TIMESTAMP"}, // 36
    {53, 26, 0, 0, 6, "TIMESTAMP"}, // 37
    {54, 6, 0, 0, 6, "TIMESTAMP() WITH TIME ZONE"}, // 38
    {58, 10, 0, 4, 4, "MONEY"}, // 39
    {59, 18, 0, 4, 4, "NUMERIC"}, // 40
    {61, 0, 0, 0, 0, "INTERVAL YEAR"}, // 41
    {61, 9, 9, 0, 0, "INTERVAL YEAR()"}, // 42
    {62, 12, 2, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 43
    {63, 0, 0, 0, 0, "INTERVAL MONTH"}, // 44
    {63, 9, 2, 0, 0, "INTERVAL MONTH()"}, // 45
    {64, 0, 0, 0, 0, "INTERVAL DAY"}, // 46
    {64, 9, 2, 0, 0, "INTERVAL DAY()"}, // 47
    {65, 12, 2, 0, 0, "INTERVAL DAY() TO HOUR"}, // 48
    {66, 15, 2, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 49
    {67, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND"}, // 50
    {68, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND()"}, // 51
    {69, 0, 0, 0, 0, "INTERVAL HOUR"}, // 52
    {69, 9, 2, 0, 0, "INTERVAL HOUR()"}, // 53
    {70, 12, 2, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 54
    {71, 25, 2, 0, 6, "INTERVAL HOUR() TO SECOND"}, // 55
    {72, 0, 0, 0, 0, "INTERVAL MINUTE"}, // 56
    {72, 9, 2, 0, 0, "INTERVAL MINUTE()"}, // 57
    {73, 22, 2, 0, 6, "INTERVAL MINUTE() TO SECOND"}, // 58
    {74, 0, 0, 0, 0, "INTERVAL SECOND"}, // 59
    {74, 12, 0, 0, 6, "INTERVAL SECOND()"}, // 60
    {103, 36, 0, 0, 0, "VARCHAR"}, // 61
};

constexpr SYVDBToDBMSDataType kSnowflakeRows[] = {
    {0, 1, 0, 0, 0, "CHAR"}, // 0
    {0, 16777216, 0, 0, 0, "VARCHAR"}, // 1
    {1, 16777216, 0, 0, 0, "VARCHAR"}, // 2
    {2, 8000, 0, 0, 0, "VARCHAR"}, // 3
    {2, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 4
    {4, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 5
    {136, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 6
    {5, 2147483647, 0, 0, 0, "NVARCHAR(MAX)"}, // 7
    {31, 1, 0, 0, 0, "BINARY"}, // 8
    {31, 8388608, 0, 0, 0, "BINARY"}, // 9
    {32, 1, 0, 0, 0, "VARBINARY"}, // 10
    {32, 8388608, 0, 0, 0, "VARBINARY"}, // 11
    {8, 4000, 0, 0, 0, "NCHAR"}, // 12
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 13
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 14
    {9, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 15
    {10, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 16
    {16, 8000, 0, 0, 0, "BINARY"}, // 17
    {16, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 18
    {17, 8000, 0, 0, 0, "VARBINARY"}, // 19
    {17, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 20
    {20, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 21
    {23, 2147483647, 0, 0, 0, "VARIANT"}, // 22
    {125, 8000, 0, 0, 0, "BINARY"}, // 23
    {125, 32766, 0, 0, 0, "VARBINARY(MAX)"}, // 24
    {126, 8000, 0, 0, 0, "VARBINARY"}, // 25
    {126, 32740, 0, 0, 0, "VARBINARY(MAX)"}, // 26
    {25, 38, 0, 0, 38, "DECIMAL"}, // 27
    {26, 38, 0, 0, 38, "NUMERIC"}, // 28
    {27, 1, 0, 0, 0, "BIT"}, // 29
    {28, 1, 0, 0, 0, "BIT"}, // 30
    {33, 38, 0, 0, 0, "BYTEINT"}, // 31
    {34, 38, 0, 0, 0, "SMALLINT"}, // 32
    {14, 38, 0, 0, 37, "NUMBER"}, // 33
    {35, 38, 0, 0, 0, "INTEGER"}, // 34
    {36, 38, 0, 0, 0, "INT"}, // 35
    {37, 38, 0, 0, 0, "BIGINT"}, // 36
    {38, 3, 0, 0, 0, "TINYINT"}, // 37
    {39, 5, 0, 0, 0, "SMALLINT"}, // 38
    {40, 10, 0, 0, 0, "INT"}, // 39
    {41, 19, 0, 0, 0, "BIGINT"}, // 40
    {42, 24, 0, 0, 0, "REAL"}, // 41
    {43, 53, 0, 0, 0, "FLOAT"}, // 42
    {44, 53, 0, 0, 0, "FLOAT"}, // 43
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 44
    {47, 38, 0, 0, 38, "DECIMAL"}, // 45
    {48, 10, 0, 0, 0, "DATE"}, // 46
    {49, 8, 0, 0, 0, "TIME"}, // 47
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 48
    {57, 10, 0, 0, 0, "DATETIME2"}, // 49
    {53, 20, 0, 0, 0, "TIMESTAMP_NTZ"}, // 50
    {102, 20, 0, 0, 0, "TIMESTAMP_TZ"}, // 51
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 52
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 53
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 54
    {59, 32, 0, 0, 2, "DECIMAL"}, // 55
    {59, 32, 0, 5, 32, "DECIMAL"}, // 56
    {60, 32, 0, 0, 32, "DECIMAL"}, // 57
    {61, 4, 0, 0, 0, "VARCHAR"}, // 58
    {62, 12, 0, 0, 0, "VARCHAR"}, // 59
    {63, 18, 0, 0, 0, "VARCHAR"}, // 60
    {64, 18, 0, 0, 0, "VARCHAR"}, // 61
    {65, 12, 0, 0, 0, "VARCHAR"}, // 62
    {66, 15, 0, 0, 0, "VARCHAR"}, // 63
    {67, 28, 0, 0, 0, "VARCHAR"}, // 64
    {69, 18, 0, 0, 0, "VARCHAR"}, // 65
    {70, 12, 0, 0, 0, "VARCHAR"}, // 66
    {71, 25, 0, 0, 0, "VARCHAR"}, // 67
    {72, 18, 0, 0, 0, "VARCHAR"}, // 68
    {73, 22, 0, 0, 0, "VARCHAR"}, // 69
    {74, 18, 0, 0, 0, "VARCHAR"}, // 70
    {77, 10, 0, 0, 0, "DATE"}, // 71
    {79, 16, 0, 0, 0, "DATETIME"}, // 72
    {80, 19, 0, 0, 0, "DATETIME2"}, // 73
    {87, 25, 0, 0, 0, "DATETIME"}, // 74
    {84, 8, 0, 0, 0, "TIME"}, // 75
    {96, 14, 0, 0, 0, "TIME"}, // 76
    {76, 7, 0, 0, 0, "DATETIME"}, // 77
    {100, 2, 0, 0, 0, "DATETIME"}, // 78
    {83, 5, 0, 0, 0, "DATETIME"}, // 79
    {94, 11, 0, 0, 0, "DATETIME"}, // 80
    {75, 4, 0, 0, 0, "DATETIME"}, // 81
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 82
    {105, 2147483647, 0, 0, 0, "VARIANT"}, // 83
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 84
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 85
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 86
    {110, 2147483647, 0, 0, 0, "XML"}, // 87
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 88
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 89
    {124, 4000, 0, 0, 0, "NCHAR"}, // 90
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 91
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSapHanaRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kTeradataRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kVerticaRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSnowflakeRows);
}
