// The generic-to-DBMS data-type maps of Informix and the 4GL tools. Rows are
// constant data in registration order; a table shared by two kinds is one
// array registered under each kind, which gets its own copy of the rows.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kInformixRows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 32739, 0, 0, 0, "LVARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {2, 32739, 0, 0, 0, "LVARCHAR"}, // 5
    {3, 32739, 0, 0, 0, "LVARCHAR"}, // 6
    {7, 2147483647, 0, 0, 0, "TEXT"}, // 7
    {4, 32739, 0, 0, 0, "LVARCHAR"}, // 8
    {136, 32739, 0, 0, 0, "LVARCHAR"}, // 9
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 10
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 11
    {8, 32767, 0, 0, 0, "NCHAR"}, // 12
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {9, 255, 0, 0, 0, "NVARCHAR"}, // 14
    {9, 16350, 0, 0, 0, "LVARCHAR"}, // 15
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 16
    {10, 16350, 0, 0, 0, "LVARCHAR"}, // 17
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 18
    {16, 254, 0, 0, 0, "BLOB"}, // 19
    {17, 254, 0, 0, 0, "BLOB"}, // 20
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 21
    {25, 31, 0, 0, 31, "DECIMAL"}, // 22
    {26, 31, 0, 0, 31, "NUMERIC"}, // 23
    {27, 1, 0, 0, 0, "SMALLINT"}, // 24
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 25
    {33, 3, 0, 0, 0, "SMALLINT"}, // 26
    {34, 5, 0, 0, 0, "SMALLINT"}, // 27
    {14, 9, 0, 0, 0, "INTEGER"}, // 28
    {35, 10, 0, 0, 0, "INTEGER"}, // 29
    {37, 20, 0, 0, 0, "INT8"}, // 30
    {38, 3, 0, 0, 0, "SMALLINT"}, // 31
    {39, 5, 0, 0, 0, "SMALLINT"}, // 32
    {40, 10, 0, 0, 0, "INTEGER"}, // 33
    {41, 20, 0, 0, 0, "INT8"}, // 34
    {42, 24, 0, 0, 0, "REAL"}, // 35
    {43, 53, 0, 0, 0, "FLOAT"}, // 36
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 37
    {48, 10, 0, 0, 0, "DATE"}, // 38
    {49, 8, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 39
    {52, 16, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 40
    {57, 10, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 41
    {53, 26, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 42
    {53, 26, 0, 6, 6, "DATETIME YEAR TO FRACTION()"}, // 43
    {58, 10, 0, 4, 4, "DECIMAL"}, // 44
    {59, 19, 0, 4, 4, "MONEY"}, // 45
    {61, 9, 0, 0, 0, "INTERVAL YEAR() TO YEAR"}, // 46
    {62, 12, 0, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 47
    {63, 9, 0, 0, 0, "INTERVAL MONTH() TO MONTH"}, // 48
    {64, 9, 0, 0, 0, "INTERVAL DAY() TO DAY"}, // 49
    {65, 12, 0, 0, 0, "INTERVAL DAY() TO HOUR"}, // 50
    {66, 15, 0, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 51
    {67, 28, 0, 0, 0, "INTERVAL DAY() TO FRACTION()"}, // 52
    {69, 9, 0, 0, 0, "INTERVAL HOUR() TO HOUR"}, // 53
    {70, 12, 0, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 54
    {71, 25, 0, 0, 0, "INTERVAL HOUR() TO SECOND"}, // 55
    {72, 9, 0, 0, 0, "INTERVAL MINUTE() TO MINUTE"}, // 56
    {73, 22, 0, 0, 0, "INTERVAL MINUTE() TO SECOND"}, // 57
    {74, 12, 0, 0, 0, "INTERVAL SECOND() TO SECOND"}, // 58
    {75, 9, 0, 0, 0, "DATETIME YEAR TO YEAR"}, // 59
    {76, 9, 0, 0, 0, "DATETIME YEAR TO MONTH"}, // 60
    {77, 9, 0, 0, 0, "DATETIME YEAR TO DAY"}, // 61
    {78, 9, 0, 0, 0, "DATETIME YEAR TO HOUR"}, // 62
    {79, 9, 0, 0, 0, "DATETIME YEAR TO MINUTE"}, // 63
    {80, 9, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 64
    {81, 9, 0, 0, 0, "DATETIME DAY TO DAY"}, // 65
    {82, 9, 0, 0, 0, "DATETIME HOUR TO HOUR"}, // 66
    {83, 9, 0, 0, 0, "DATETIME HOUR TO MINUTE"}, // 67
    {84, 9, 0, 0, 0, "DATETIME HOUR TO SECOND"}, // 68
    {85, 9, 0, 0, 0, "DATETIME MONTH TO MONTH"}, // 69
    {86, 9, 0, 0, 0, "DATETIME MONTH TO DAY"}, // 70
    {87, 9, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 71
    {88, 9, 0, 0, 0, "DATETIME MONTH TO HOUR"}, // 72
    {89, 9, 0, 0, 0, "DATETIME MONTH TO MINUTE"}, // 73
    {90, 9, 0, 0, 0, "DATETIME MONTH TO SECOND"}, // 74
    {91, 9, 0, 0, 0, "DATETIME MONTH TO FRACTION()"}, // 75
    {92, 9, 0, 0, 0, "DATETIME DAY TO HOUR"}, // 76
    {93, 9, 0, 0, 0, "DATETIME DAY TO MINUTE"}, // 77
    {94, 9, 0, 0, 0, "DATETIME DAY TO SECOND"}, // 78
    {95, 9, 0, 0, 0, "DATETIME DAY TO FRACTION()"}, // 79
    {96, 9, 0, 0, 0, "DATETIME HOUR TO FRACTION()"}, // 80
    {97, 9, 0, 0, 0, "DATETIME MINUTE TO MINUTE"}, // 81
    {98, 9, 0, 0, 0, "DATETIME MINUTE TO SECOND"}, // 82
    {99, 9, 0, 0, 0, "DATETIME MINUTE TO FRACTION()"}, // 83
    {100, 9, 0, 0, 0, "DATETIME SECOND TO SECOND"}, // 84
    {101, 9, 0, 0, 0, "DATETIME SECOND TO FRACTION()"}, // 85
    {103, 36, 0, 0, 0, "CHAR"}, // 86
    {105, 8000, 0, 0, 0, "BYTE"}, // 87
    {112, 8, 0, 0, 0, "BYTE"}, // 88
    {129, 2147483647, 0, 0, 0, "SERIAL"}, // 89
};

constexpr SYVDBToDBMSDataType kInformix4glRows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 32739, 0, 0, 0, "LVARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {4, 32739, 0, 0, 0, "LVARCHAR"}, // 5
    {136, 32739, 0, 0, 0, "LVARCHAR"}, // 6
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 7
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 8
    {8, 32767, 0, 0, 0, "NCHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 10
    {9, 255, 0, 0, 0, "NVARCHAR"}, // 11
    {9, 16350, 0, 0, 0, "LVARCHAR"}, // 12
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {10, 16350, 0, 0, 0, "LVARCHAR"}, // 14
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 15
    {16, 254, 0, 0, 0, "BLOB"}, // 16
    {17, 254, 0, 0, 0, "BLOB"}, // 17
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "SMALLINT"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {14, 9, 0, 0, 0, "INTEGER"}, // 24
    {35, 10, 0, 0, 0, "INTEGER"}, // 25
    {37, 20, 0, 0, 0, "INT8"}, // 26
    {38, 3, 0, 0, 0, "SMALLINT"}, // 27
    {39, 5, 0, 0, 0, "SMALLINT"}, // 28
    {40, 10, 0, 0, 0, "INTEGER"}, // 29
    {41, 20, 0, 0, 0, "INT8"}, // 30
    {42, 24, 0, 0, 0, "REAL"}, // 31
    {43, 53, 0, 0, 0, "FLOAT"}, // 32
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 33
    {48, 10, 0, 0, 0, "DATE"}, // 34
    {49, 8, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 35
    {52, 16, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 36
    {57, 10, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 37
    {53, 26, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 38
    {53, 26, 0, 6, 6, "DATETIME YEAR TO FRACTION()"}, // 39
    {58, 10, 0, 4, 4, "DECIMAL"}, // 40
    {59, 19, 0, 4, 4, "DECIMAL"}, // 41
    {60, 32, 0, 0, 32, "DECIMAL"}, // 42
    {61, 9, 0, 0, 0, "INTERVAL YEAR() TO YEAR"}, // 43
    {62, 12, 0, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 44
    {63, 9, 0, 0, 0, "INTERVAL MONTH() TO MONTH"}, // 45
    {64, 9, 0, 0, 0, "INTERVAL DAY() TO DAY"}, // 46
    {65, 12, 0, 0, 0, "INTERVAL DAY() TO HOUR"}, // 47
    {66, 15, 0, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 48
    {67, 28, 0, 0, 0, "INTERVAL DAY() TO SECOND"}, // 49
    {69, 9, 0, 0, 0, "INTERVAL HOUR() TO HOUR"}, // 50
    {70, 12, 0, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 51
    {71, 25, 0, 0, 0, "INTERVAL HOUR() TO SECOND"}, // 52
    {72, 9, 0, 0, 0, "INTERVAL MINUTE() TO MINUTE"}, // 53
    {73, 22, 0, 0, 0, "INTERVAL MINUTE() TO SECOND"}, // 54
    {74, 12, 0, 0, 0, "INTERVAL SECOND() TO SECOND"}, // 55
    {103, 36, 0, 0, 0, "CHAR"}, // 56
    {105, 8000, 0, 0, 0, "BYTE"}, // 57
    {112, 8, 0, 0, 0, "BYTE"}, // 58
    {115, 10485760, 0, 0, 0, "ARRAY[] OF SMALLINT"}, // 59
    {141, 0, 0, 0, 0, "RECORD ID SMALLINT END RECORD"}, // 60
};

constexpr SYVDBToDBMSDataType kGuptaSalAnd4glSeaRows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 32739, 0, 0, 0, "LVARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {4, 32739, 0, 0, 0, "LVARCHAR"}, // 5
    {136, 32739, 0, 0, 0, "LVARCHAR"}, // 6
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 7
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 8
    {8, 32767, 0, 0, 0, "NCHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 10
    {9, 255, 0, 0, 0, "NVARCHAR"}, // 11
    {9, 16350, 0, 0, 0, "LVARCHAR"}, // 12
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {10, 16350, 0, 0, 0, "LVARCHAR"}, // 14
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 15
    {16, 254, 0, 0, 0, "BLOB"}, // 16
    {17, 254, 0, 0, 0, "BLOB"}, // 17
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "SMALLINT"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {14, 9, 0, 0, 0, "INTEGER"}, // 24
    {35, 10, 0, 0, 0, "INTEGER"}, // 25
    {37, 20, 0, 0, 0, "INT8"}, // 26
    {38, 3, 0, 0, 0, "SMALLINT"}, // 27
    {39, 5, 0, 0, 0, "SMALLINT"}, // 28
    {40, 10, 0, 0, 0, "INTEGER"}, // 29
    {41, 20, 0, 0, 0, "INT8"}, // 30
    {42, 24, 0, 0, 0, "REAL"}, // 31
    {43, 53, 0, 0, 0, "FLOAT"}, // 32
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 33
    {48, 10, 0, 0, 0, "DATE"}, // 34
    {49, 8, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 35
    {52, 16, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 36
    {57, 10, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 37
    {53, 26, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 38
    {53, 26, 0, 6, 6, "DATETIME YEAR TO FRACTION()"}, // 39
    {58, 10, 0, 4, 4, "DECIMAL"}, // 40
    {59, 19, 0, 4, 4, "DECIMAL"}, // 41
    {61, 9, 0, 0, 0, "INTERVAL YEAR() TO YEAR"}, // 42
    {62, 12, 0, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 43
    {63, 9, 0, 0, 0, "INTERVAL MONTH() TO MONTH"}, // 44
    {64, 9, 0, 0, 0, "INTERVAL DAY() TO DAY"}, // 45
    {65, 12, 0, 0, 0, "INTERVAL DAY() TO HOUR"}, // 46
    {66, 15, 0, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 47
    {67, 28, 0, 0, 0, "INTERVAL DAY() TO SECOND"}, // 48
    {69, 9, 0, 0, 0, "INTERVAL HOUR() TO HOUR"}, // 49
    {70, 12, 0, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 50
    {71, 25, 0, 0, 0, "INTERVAL HOUR() TO SECOND"}, // 51
    {72, 9, 0, 0, 0, "INTERVAL MINUTE() TO MINUTE"}, // 52
    {73, 22, 0, 0, 0, "INTERVAL MINUTE() TO SECOND"}, // 53
    {74, 12, 0, 0, 0, "INTERVAL SECOND() TO SECOND"}, // 54
    {103, 36, 0, 0, 0, "CHAR"}, // 55
    {105, 8000, 0, 0, 0, "BYTE"}, // 56
    {112, 8, 0, 0, 0, "BYTE"}, // 57
};

constexpr SYVDBToDBMSDataType kAccellRows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 32739, 0, 0, 0, "LVARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {4, 32739, 0, 0, 0, "LVARCHAR"}, // 5
    {136, 32739, 0, 0, 0, "LVARCHAR"}, // 6
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 7
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 8
    {8, 32767, 0, 0, 0, "NCHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 10
    {9, 255, 0, 0, 0, "NVARCHAR"}, // 11
    {9, 16350, 0, 0, 0, "LVARCHAR"}, // 12
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {10, 16350, 0, 0, 0, "LVARCHAR"}, // 14
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 15
    {16, 254, 0, 0, 0, "BLOB"}, // 16
    {17, 254, 0, 0, 0, "BLOB"}, // 17
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "SMALLINT"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {14, 9, 0, 0, 0, "INTEGER"}, // 24
    {35, 10, 0, 0, 0, "INTEGER"}, // 25
    {37, 20, 0, 0, 0, "INT8"}, // 26
    {38, 3, 0, 0, 0, "SMALLINT"}, // 27
    {39, 5, 0, 0, 0, "SMALLINT"}, // 28
    {40, 10, 0, 0, 0, "INTEGER"}, // 29
    {41, 20, 0, 0, 0, "INT8"}, // 30
    {42, 24, 0, 0, 0, "REAL"}, // 31
    {43, 53, 0, 0, 0, "FLOAT"}, // 32
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 33
    {48, 10, 0, 0, 0, "DATE"}, // 34
    {49, 8, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 35
    {52, 16, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 36
    {57, 10, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 37
    {53, 26, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 38
    {53, 26, 0, 6, 6, "DATETIME YEAR TO FRACTION()"}, // 39
    {58, 10, 0, 4, 4, "DECIMAL"}, // 40
    {59, 19, 0, 4, 4, "DECIMAL"}, // 41
    {60, 32, 0, 0, 32, "DECIMAL"}, // 42
    {61, 9, 0, 0, 0, "INTERVAL YEAR() TO YEAR"}, // 43
    {62, 12, 0, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 44
    {63, 9, 0, 0, 0, "INTERVAL MONTH() TO MONTH"}, // 45
    {64, 9, 0, 0, 0, "INTERVAL DAY() TO DAY"}, // 46
    {65, 12, 0, 0, 0, "INTERVAL DAY() TO HOUR"}, // 47
    {66, 15, 0, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 48
    {67, 28, 0, 0, 0, "INTERVAL DAY() TO SECOND"}, // 49
    {69, 9, 0, 0, 0, "INTERVAL HOUR() TO HOUR"}, // 50
    {70, 12, 0, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 51
    {71, 25, 0, 0, 0, "INTERVAL HOUR() TO SECOND"}, // 52
    {72, 9, 0, 0, 0, "INTERVAL MINUTE() TO MINUTE"}, // 53
    {73, 22, 0, 0, 0, "INTERVAL MINUTE() TO SECOND"}, // 54
    {74, 12, 0, 0, 0, "INTERVAL SECOND() TO SECOND"}, // 55
    {103, 36, 0, 0, 0, "CHAR"}, // 56
    {105, 8000, 0, 0, 0, "BYTE"}, // 57
    {112, 8, 0, 0, 0, "BYTE"}, // 58
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kInformixRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kInformix4glRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kGuptaSalAnd4glSeaRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kGuptaSalAnd4glSeaRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAccellRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAccellRows);
}
