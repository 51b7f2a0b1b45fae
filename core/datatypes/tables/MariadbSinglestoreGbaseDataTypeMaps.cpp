// The generic-to-DBMS data-type maps of SingleStore (one row list under the
// versions 0.0 and 7.0), MariaDB (the MariaDB subtype of MySQL) and GBase.
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kSingleStoreRows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "TEXT"}, // 1
    {0, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 2
    {0, 2147483647, 0, 0, 0, "LONGTEXT"}, // 3
    {11, 255, 0, 0, 0, "NATIONAL CHAR"}, // 4
    {12, 255, 0, 0, 0, "NATIONAL VARCHAR"}, // 5
    {1, 65535, 0, 0, 0, "VARCHAR"}, // 6
    {1, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 7
    {1, 2147483647, 0, 0, 0, "LONGTEXT"}, // 8
    {4, 255, 0, 0, 0, "TINYTEXT"}, // 9
    {136, 255, 0, 0, 0, "TINYTEXT"}, // 10
    {4, 65535, 0, 0, 0, "TEXT"}, // 11
    {136, 65535, 0, 0, 0, "TEXT"}, // 12
    {4, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 13
    {136, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 14
    {4, 2147483647, 0, 0, 0, "LONGTEXT"}, // 15
    {136, 2147483647, 0, 0, 0, "LONGTEXT"}, // 16
    {111, 2147483647, 0, 0, 0, "LONGTEXT"}, // 17
    {8, 255, 0, 0, 0, "NCHAR"}, // 18
    {8, 32767, 0, 0, 0, "TEXT"}, // 19
    {8, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 20
    {8, 1073741823, 0, 0, 0, "LONGTEXT"}, // 21
    {9, 65535, 0, 0, 0, "NVARCHAR"}, // 22
    {9, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 23
    {9, 1073741823, 0, 0, 0, "LONGTEXT"}, // 24
    {10, 32767, 0, 0, 0, "TEXT"}, // 25
    {10, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 26
    {10, 1073741823, 0, 0, 0, "LONGTEXT"}, // 27
    {16, 255, 0, 0, 0, "BINARY"}, // 28
    {16, 65535, 0, 0, 0, "BLOB"}, // 29
    {16, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 30
    {16, 2147483647, 0, 0, 0, "LONGBLOB"}, // 31
    {17, 255, 0, 0, 0, "VARBINARY"}, // 32
    {17, 65535, 0, 0, 0, "BLOB"}, // 33
    {17, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 34
    {17, 2147483647, 0, 0, 0, "LONGBLOB"}, // 35
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 36
    {20, 65535, 0, 0, 0, "BLOB"}, // 37
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 38
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 39
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 40
    {25, 65, 0, 0, 65, "DECIMAL"}, // 41
    {25, 66, 0, -84, 127, "DOUBLE"}, // 42
    {26, 65, 0, 0, 65, "NUMERIC"}, // 43
    {26, 66, 0, -84, 127, "DOUBLE"}, // 44
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 45
    {27, 1, 0, 0, 0, "BOOL"}, // 46
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 47
    {33, 3, 0, 0, 0, "TINYINT"}, // 48
    {34, 5, 0, 0, 0, "SMALLINT"}, // 49
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 50
    {35, 10, 0, 0, 0, "INT"}, // 51
    {14, 2, 0, 0, 0, "TINYINT"}, // 52
    {14, 6, 0, 0, 0, "MEDIUMINT"}, // 53
    {14, 9, 0, 0, 0, "INT"}, // 54
    {37, 20, 0, 0, 0, "BIGINT"}, // 55
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 56
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 57
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 58
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 59
    {42, 24, 0, 0, 0, "REAL"}, // 60
    {43, 53, 0, 0, 0, "FLOAT"}, // 61
    {45, 53, 0, 0, 0, "FLOAT"}, // 62
    {46, 53, 0, 0, 0, "DOUBLE"}, // 63
    {48, 10, 0, 0, 0, "DATE"}, // 64
    {49, 8, 0, 0, 0, "TIME"}, // 65
    {52, 16, 0, 0, 0, "DATETIME"}, // 66
    {57, 10, 0, 0, 0, "DATETIME"}, // 67
    {53, 26, 0, 6, 6, "DATETIME"}, // 68
    {54, 26, 0, 6, 6, "DATETIME"}, // 69
    {58, 10, 0, 4, 4, "DECIMAL"}, // 70
    {59, 19, 0, 4, 4, "DECIMAL"}, // 71
    {80, 16, 0, 0, 0, "DATETIME"}, // 72
    {79, 16, 0, 0, 0, "DATETIME"}, // 73
    {77, 16, 0, 0, 0, "DATE"}, // 74
    {84, 16, 0, 0, 0, "TIME"}, // 75
    {61, 9, 0, 0, 0, "CHAR"}, // 76
    {62, 15, 0, 0, 0, "VARCHAR"}, // 77
    {63, 9, 0, 0, 0, "CHAR"}, // 78
    {64, 9, 0, 0, 0, "CHAR"}, // 79
    {65, 12, 0, 0, 0, "CHAR"}, // 80
    {66, 15, 0, 0, 0, "CHAR"}, // 81
    {67, 30, 0, 0, 0, "VARCHAR"}, // 82
    {69, 9, 0, 0, 0, "CHAR"}, // 83
    {70, 12, 0, 0, 0, "CHAR"}, // 84
    {71, 25, 0, 0, 0, "CHAR"}, // 85
    {72, 9, 0, 0, 0, "CHAR"}, // 86
    {73, 22, 0, 0, 0, "CHAR"}, // 87
    {74, 12, 0, 0, 0, "CHAR"}, // 88
    {87, 12, 0, 0, 0, "DATETIME"}, // 89
    {103, 36, 0, 0, 0, "CHAR"}, // 90
    {105, 8000, 0, 0, 0, "BLOB"}, // 91
    {112, 8, 0, 0, 0, "BINARY"}, // 92
    {130, 10, 0, 0, 0, "INTEGER UNSIGNED"}, // 93
    {132, 10, 0, 0, 0, "TINYINT UNSIGNED"}, // 94
    {131, 10, 0, 0, 0, "SMALLINT UNSIGNED"}, // 95
    {133, 10, 0, 0, 0, "MEDIUMINT UNSIGNED"}, // 96
    {134, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 97
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 98
};

constexpr SYVDBToDBMSDataType kMariadbRows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "TEXT"}, // 1
    {0, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 2
    {0, 2147483647, 0, 0, 0, "LONGTEXT"}, // 3
    {11, 255, 0, 0, 0, "NATIONAL CHAR"}, // 4
    {12, 255, 0, 0, 0, "NATIONAL VARCHAR"}, // 5
    {1, 65535, 0, 0, 0, "VARCHAR"}, // 6
    {1, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 7
    {1, 2147483647, 0, 0, 0, "LONGTEXT"}, // 8
    {4, 255, 0, 0, 0, "TINYTEXT"}, // 9
    {136, 255, 0, 0, 0, "TINYTEXT"}, // 10
    {4, 65535, 0, 0, 0, "TEXT"}, // 11
    {136, 65535, 0, 0, 0, "TEXT"}, // 12
    {4, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 13
    {136, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 14
    {4, 2147483647, 0, 0, 0, "LONGTEXT"}, // 15
    {136, 2147483647, 0, 0, 0, "LONGTEXT"}, // 16
    {111, 2147483647, 0, 0, 0, "LONGTEXT"}, // 17
    {8, 255, 0, 0, 0, "NATIONAL CHAR"}, // 18
    {8, 32767, 0, 0, 0, "TEXT"}, // 19
    {8, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 20
    {8, 1073741823, 0, 0, 0, "LONGTEXT"}, // 21
    {9, 65535, 0, 0, 0, "NATIONAL VARCHAR"}, // 22
    {9, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 23
    {9, 1073741823, 0, 0, 0, "LONGTEXT"}, // 24
    {10, 32767, 0, 0, 0, "TEXT"}, // 25
    {10, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 26
    {10, 1073741823, 0, 0, 0, "LONGTEXT"}, // 27
    {16, 255, 0, 0, 0, "BINARY"}, // 28
    {16, 65535, 0, 0, 0, "BLOB"}, // 29
    {16, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 30
    {16, 2147483647, 0, 0, 0, "LONGBLOB"}, // 31
    {17, 255, 0, 0, 0, "VARBINARY"}, // 32
    {17, 65535, 0, 0, 0, "BLOB"}, // 33
    {17, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 34
    {17, 2147483647, 0, 0, 0, "LONGBLOB"}, // 35
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 36
    {20, 65535, 0, 0, 0, "BLOB"}, // 37
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 38
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 39
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 40
    {25, 65, 0, 0, 65, "DECIMAL"}, // 41
    {25, 66, 0, -84, 127, "DOUBLE"}, // 42
    {26, 65, 0, 0, 65, "NUMERIC"}, // 43
    {26, 66, 0, -84, 127, "DOUBLE"}, // 44
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 45
    {27, 1, 0, 0, 0, "BOOL"}, // 46
    {27, 64, 0, 0, 0, "BIT"}, // 47
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 48
    {33, 3, 0, 0, 0, "TINYINT"}, // 49
    {34, 5, 0, 0, 0, "SMALLINT"}, // 50
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 51
    {35, 10, 0, 0, 0, "INT"}, // 52
    {14, 8, 0, 0, 0, "MEDIUMINT"}, // 53
    {14, 9, 0, 0, 0, "INT"}, // 54
    {37, 20, 0, 0, 0, "BIGINT"}, // 55
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 56
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 57
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 58
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 59
    {42, 24, 0, 0, 0, "REAL"}, // 60
    {43, 53, 0, 0, 0, "FLOAT"}, // 61
    {45, 53, 0, 0, 0, "FLOAT"}, // 62
    {46, 53, 0, 0, 0, "DOUBLE"}, // 63
    {48, 10, 0, 0, 0, "DATE"}, // 64
    {49, 8, 0, 0, 0, "TIME"}, // 65
    {52, 16, 0, 0, 0, "DATETIME"}, // 66
    {57, 10, 0, 0, 0, "DATETIME"}, // 67
    {53, 26, 0, 6, 6, "DATETIME"}, // 68
    {58, 10, 0, 4, 4, "DECIMAL"}, // 69
    {59, 19, 0, 4, 4, "DECIMAL"}, // 70
    {80, 16, 0, 0, 0, "DATETIME"}, // 71
    {79, 16, 0, 0, 0, "DATETIME"}, // 72
    {77, 16, 0, 0, 0, "DATE"}, // 73
    {61, 9, 0, 0, 0, "CHAR"}, // 74
    {62, 15, 0, 0, 0, "VARCHAR"}, // 75
    {63, 9, 0, 0, 0, "CHAR"}, // 76
    {64, 9, 0, 0, 0, "CHAR"}, // 77
    {65, 12, 0, 0, 0, "CHAR"}, // 78
    {66, 15, 0, 0, 0, "CHAR"}, // 79
    {67, 30, 0, 0, 0, "VARCHAR"}, // 80
    {69, 9, 0, 0, 0, "CHAR"}, // 81
    {70, 12, 0, 0, 0, "CHAR"}, // 82
    {71, 25, 0, 0, 0, "CHAR"}, // 83
    {72, 9, 0, 0, 0, "CHAR"}, // 84
    {73, 22, 0, 0, 0, "CHAR"}, // 85
    {74, 12, 0, 0, 0, "CHAR"}, // 86
    {87, 12, 0, 0, 0, "DATETIME"}, // 87
    {103, 36, 0, 0, 0, "CHAR"}, // 88
    {105, 8000, 0, 0, 0, "BLOB"}, // 89
    {112, 8, 0, 0, 0, "BINARY"}, // 90
};

constexpr SYVDBToDBMSDataType kGbaseRows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "TEXT"}, // 1
    {0, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 2
    {0, 2147483647, 0, 0, 0, "LONGTEXT"}, // 3
    {11, 255, 0, 0, 0, "NATIONAL CHAR"}, // 4
    {12, 255, 0, 0, 0, "NATIONAL VARCHAR"}, // 5
    {1, 65535, 0, 0, 0, "VARCHAR"}, // 6
    {1, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 7
    {1, 2147483647, 0, 0, 0, "LONGTEXT"}, // 8
    {4, 255, 0, 0, 0, "TINYTEXT"}, // 9
    {136, 255, 0, 0, 0, "TINYTEXT"}, // 10
    {4, 65535, 0, 0, 0, "TEXT"}, // 11
    {136, 65535, 0, 0, 0, "TEXT"}, // 12
    {4, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 13
    {136, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 14
    {4, 2147483647, 0, 0, 0, "LONGTEXT"}, // 15
    {136, 2147483647, 0, 0, 0, "LONGTEXT"}, // 16
    {111, 2147483647, 0, 0, 0, "LONGTEXT"}, // 17
    {8, 255, 0, 0, 0, "NATIONAL CHAR"}, // 18
    {8, 32767, 0, 0, 0, "TEXT"}, // 19
    {8, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 20
    {8, 1073741823, 0, 0, 0, "LONGTEXT"}, // 21
    {9, 65535, 0, 0, 0, "NATIONAL VARCHAR"}, // 22
    {9, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 23
    {9, 1073741823, 0, 0, 0, "LONGTEXT"}, // 24
    {10, 32767, 0, 0, 0, "TEXT"}, // 25
    {10, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 26
    {10, 1073741823, 0, 0, 0, "LONGTEXT"}, // 27
    {16, 255, 0, 0, 0, "BINARY"}, // 28
    {16, 65535, 0, 0, 0, "BLOB"}, // 29
    {16, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 30
    {16, 2147483647, 0, 0, 0, "LONGBLOB"}, // 31
    {17, 255, 0, 0, 0, "VARBINARY"}, // 32
    {17, 65535, 0, 0, 0, "BLOB"}, // 33
    {17, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 34
    {17, 2147483647, 0, 0, 0, "LONGBLOB"}, // 35
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 36
    {20, 65535, 0, 0, 0, "BLOB"}, // 37
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 38
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 39
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 40
    {25, 65, 0, 0, 65, "DECIMAL"}, // 41
    {25, 66, 0, -84, 127, "DOUBLE"}, // 42
    {26, 65, 0, 0, 65, "NUMERIC"}, // 43
    {26, 66, 0, -84, 127, "DOUBLE"}, // 44
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 45
    {27, 1, 0, 0, 0, "BOOL"}, // 46
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 47
    {33, 3, 0, 0, 0, "TINYINT"}, // 48
    {34, 5, 0, 0, 0, "SMALLINT"}, // 49
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 50
    {35, 10, 0, 0, 0, "INT"}, // 51
    {14, 8, 0, 0, 0, "MEDIUMINT"}, // 52
    {14, 9, 0, 0, 0, "INT"}, // 53
    {37, 20, 0, 0, 0, "BIGINT"}, // 54
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 55
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 56
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 57
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 58
    {42, 24, 0, 0, 0, "REAL"}, // 59
    {43, 53, 0, 0, 0, "FLOAT"}, // 60
    {45, 53, 0, 0, 0, "FLOAT"}, // 61
    {46, 53, 0, 0, 0, "DOUBLE"}, // 62
    {48, 10, 0, 0, 0, "DATE"}, // 63
    {49, 8, 0, 0, 0, "TIME"}, // 64
    {52, 16, 0, 0, 0, "DATETIME"}, // 65
    {57, 10, 0, 0, 0, "DATETIME"}, // 66
    {53, 26, 0, 6, 6, "DATETIME"}, // 67
    {58, 10, 0, 4, 4, "DECIMAL"}, // 68
    {59, 19, 0, 4, 4, "DECIMAL"}, // 69
    {80, 16, 0, 0, 0, "DATETIME"}, // 70
    {79, 16, 0, 0, 0, "DATETIME"}, // 71
    {77, 16, 0, 0, 0, "DATE"}, // 72
    {61, 9, 0, 0, 0, "CHAR"}, // 73
    {62, 12, 0, 0, 0, "CHAR"}, // 74
    {63, 9, 0, 0, 0, "CHAR"}, // 75
    {64, 9, 0, 0, 0, "CHAR"}, // 76
    {65, 12, 0, 0, 0, "CHAR"}, // 77
    {66, 15, 0, 0, 0, "CHAR"}, // 78
    {67, 28, 0, 0, 0, "CHAR"}, // 79
    {69, 9, 0, 0, 0, "CHAR"}, // 80
    {70, 12, 0, 0, 0, "CHAR"}, // 81
    {71, 25, 0, 0, 0, "CHAR"}, // 82
    {72, 9, 0, 0, 0, "CHAR"}, // 83
    {73, 22, 0, 0, 0, "CHAR"}, // 84
    {74, 12, 0, 0, 0, "CHAR"}, // 85
    {87, 12, 0, 0, 0, "DATETIME"}, // 86
    {103, 36, 0, 0, 0, "CHAR"}, // 87
    {105, 8000, 0, 0, 0, "BLOB"}, // 88
    {112, 8, 0, 0, 0, "BINARY"}, // 89
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSingleStoreRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN, 7, 0, kSingleStoreRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB, 0, 0, kMariadbRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kGbaseRows);
}
