// The generic-to-DBMS data-type maps of MySQL 4.0, 4.1, 5.0 and 5.1.
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kMysql40Rows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "TEXT"}, // 1
    {0, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 2
    {0, 2147483647, 0, 0, 0, "LONGTEXT"}, // 3
    {11, 255, 0, 0, 0, "NATIONAL CHAR"}, // 4
    {12, 255, 0, 0, 0, "NATIONAL VARCHAR"}, // 5
    {1, 255, 0, 0, 0, "VARCHAR"}, // 6
    {1, 65535, 0, 0, 0, "TEXT"}, // 7
    {1, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 8
    {1, 2147483647, 0, 0, 0, "LONGTEXT"}, // 9
    {4, 255, 0, 0, 0, "TINYTEXT"}, // 10
    {136, 255, 0, 0, 0, "TINYTEXT"}, // 11
    {4, 65535, 0, 0, 0, "TEXT"}, // 12
    {136, 65535, 0, 0, 0, "TEXT"}, // 13
    {4, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 14
    {136, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 15
    {4, 2147483647, 0, 0, 0, "LONGTEXT"}, // 16
    {136, 2147483647, 0, 0, 0, "LONGTEXT"}, // 17
    {8, 127, 0, 0, 0, "NCHAR"}, // 18
    {8, 32767, 0, 0, 0, "TEXT"}, // 19
    {8, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 20
    {8, 1073741823, 0, 0, 0, "LONGTEXT"}, // 21
    {9, 127, 0, 0, 0, "NVARCHAR"}, // 22
    {9, 32767, 0, 0, 0, "TEXT"}, // 23
    {9, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 24
    {9, 1073741823, 0, 0, 0, "LONGTEXT"}, // 25
    {10, 32767, 0, 0, 0, "TEXT"}, // 26
    {10, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 27
    {10, 1073741823, 0, 0, 0, "LONGTEXT"}, // 28
    {16, 255, 0, 0, 0, "CHAR() BINARY"}, // 29
    {16, 65535, 0, 0, 0, "BLOB"}, // 30
    {16, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 31
    {16, 2147483647, 0, 0, 0, "LONGBLOB"}, // 32
    {17, 255, 0, 0, 0, "VARCHAR() BINARY"}, // 33
    {17, 65535, 0, 0, 0, "BLOB"}, // 34
    {17, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 35
    {17, 2147483647, 0, 0, 0, "LONGBLOB"}, // 36
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 37
    {24, 2147483647, 0, 0, 0, "LONGBLOB"}, // 38
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 39
    {20, 65535, 0, 0, 0, "BLOB"}, // 40
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 41
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 42
    {25, 31, 0, 0, 31, "DECIMAL"}, // 43
    {26, 31, 0, 0, 31, "NUMERIC"}, // 44
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 45
    {27, 64, 0, 0, 0, "BIT"}, // 46
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 47
    {33, 3, 0, 0, 0, "TINYINT"}, // 48
    {34, 5, 0, 0, 0, "SMALLINT"}, // 49
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 50
    {35, 10, 0, 0, 0, "INT"}, // 51
    {14, 2, 0, 0, 0, "TINYINT"}, // 52
    {14, 6, 0, 0, 0, "MEDIUMINT"}, // 53
    {14, 9, 0, 0, 0, "INT"}, // 54
    {37, 20, 0, 0, 0, "BIGINT"}, // 55
    {38, 3, 0, 0, 0, "TINYINT"}, // 56
    {39, 5, 0, 0, 0, "SMALLINT"}, // 57
    {40, 10, 0, 0, 0, "INT"}, // 58
    {41, 20, 0, 0, 0, "BIGINT"}, // 59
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
    {102, 6, 0, 0, 6, "DATETIME"}, // 70
    {58, 10, 0, 4, 4, "DECIMAL"}, // 71
    {59, 19, 0, 4, 4, "DECIMAL"}, // 72
    {80, 16, 0, 0, 0, "DATETIME"}, // 73
    {79, 16, 0, 0, 0, "DATETIME"}, // 74
    {77, 16, 0, 0, 0, "DATE"}, // 75
    {84, 16, 0, 0, 0, "TIME"}, // 76
    {61, 9, 0, 0, 0, "CHAR"}, // 77
    {62, 15, 0, 0, 0, "VARCHAR"}, // 78
    {63, 9, 0, 0, 0, "CHAR"}, // 79
    {64, 9, 0, 0, 0, "CHAR"}, // 80
    {65, 12, 0, 0, 0, "CHAR"}, // 81
    {66, 15, 0, 0, 0, "CHAR"}, // 82
    {67, 30, 0, 0, 0, "VARCHAR"}, // 83
    {69, 9, 0, 0, 0, "CHAR"}, // 84
    {70, 12, 0, 0, 0, "CHAR"}, // 85
    {71, 25, 0, 0, 0, "CHAR"}, // 86
    {72, 9, 0, 0, 0, "CHAR"}, // 87
    {73, 22, 0, 0, 0, "CHAR"}, // 88
    {74, 12, 0, 0, 0, "CHAR"}, // 89
    {87, 12, 0, 0, 0, "DATETIME"}, // 90
    {103, 36, 0, 0, 0, "CHAR"}, // 91
    {105, 8000, 0, 0, 0, "BLOB"}, // 92
    {112, 8, 0, 0, 0, "BINARY"}, // 93
    {130, 10, 0, 0, 0, "INTEGER UNSIGNED"}, // 94
    {132, 10, 0, 0, 0, "TINYINT UNSIGNED"}, // 95
    {131, 10, 0, 0, 0, "SMALLINT UNSIGNED"}, // 96
    {133, 10, 0, 0, 0, "MEDIUMINT UNSIGNED"}, // 97
    {134, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 98
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 99
};

constexpr SYVDBToDBMSDataType kMysql41Rows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "TEXT"}, // 1
    {0, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 2
    {0, 2147483647, 0, 0, 0, "LONGTEXT"}, // 3
    {11, 255, 0, 0, 0, "NATIONAL CHAR"}, // 4
    {12, 255, 0, 0, 0, "NATIONAL VARCHAR"}, // 5
    {1, 255, 0, 0, 0, "VARCHAR"}, // 6
    {1, 65535, 0, 0, 0, "TEXT"}, // 7
    {1, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 8
    {1, 2147483647, 0, 0, 0, "LONGTEXT"}, // 9
    {4, 255, 0, 0, 0, "TINYTEXT"}, // 10
    {136, 255, 0, 0, 0, "TINYTEXT"}, // 11
    {4, 65535, 0, 0, 0, "TEXT"}, // 12
    {136, 65535, 0, 0, 0, "TEXT"}, // 13
    {4, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 14
    {136, 16777215, 0, 0, 0, "MEDIUMTEXT"}, // 15
    {4, 2147483647, 0, 0, 0, "LONGTEXT"}, // 16
    {136, 2147483647, 0, 0, 0, "LONGTEXT"}, // 17
    {8, 127, 0, 0, 0, "NCHAR"}, // 18
    {8, 32767, 0, 0, 0, "TEXT"}, // 19
    {8, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 20
    {8, 1073741823, 0, 0, 0, "LONGTEXT"}, // 21
    {9, 127, 0, 0, 0, "NVARCHAR"}, // 22
    {9, 32767, 0, 0, 0, "TEXT"}, // 23
    {9, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 24
    {9, 1073741823, 0, 0, 0, "LONGTEXT"}, // 25
    {10, 32767, 0, 0, 0, "TEXT"}, // 26
    {10, 8388607, 0, 0, 0, "MEDIUMTEXT"}, // 27
    {10, 1073741823, 0, 0, 0, "LONGTEXT"}, // 28
    {16, 255, 0, 0, 0, "BINARY"}, // 29
    {16, 65535, 0, 0, 0, "BLOB"}, // 30
    {16, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 31
    {16, 2147483647, 0, 0, 0, "LONGBLOB"}, // 32
    {17, 255, 0, 0, 0, "VARBINARY"}, // 33
    {17, 65535, 0, 0, 0, "BLOB"}, // 34
    {17, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 35
    {17, 2147483647, 0, 0, 0, "LONGBLOB"}, // 36
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 37
    {24, 2147483647, 0, 0, 0, "LONGBLOB"}, // 38
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 39
    {20, 65535, 0, 0, 0, "BLOB"}, // 40
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 41
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 42
    {25, 31, 0, 0, 31, "DECIMAL"}, // 43
    {26, 31, 0, 0, 31, "NUMERIC"}, // 44
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 45
    {27, 64, 0, 0, 0, "BIT"}, // 46
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 47
    {33, 3, 0, 0, 0, "TINYINT"}, // 48
    {34, 5, 0, 0, 0, "SMALLINT"}, // 49
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 50
    {35, 10, 0, 0, 0, "INT"}, // 51
    {14, 2, 0, 0, 0, "TINYINT"}, // 52
    {14, 6, 0, 0, 0, "MEDIUMINT"}, // 53
    {14, 9, 0, 0, 0, "INT"}, // 54
    {37, 20, 0, 0, 0, "BIGINT"}, // 55
    {38, 3, 0, 0, 0, "TINYINT"}, // 56
    {39, 5, 0, 0, 0, "SMALLINT"}, // 57
    {40, 10, 0, 0, 0, "INT"}, // 58
    {41, 20, 0, 0, 0, "BIGINT"}, // 59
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
    {102, 6, 0, 0, 6, "DATETIME"}, // 70
    {58, 10, 0, 4, 4, "DECIMAL"}, // 71
    {59, 19, 0, 4, 4, "DECIMAL"}, // 72
    {80, 16, 0, 0, 0, "DATETIME"}, // 73
    {79, 16, 0, 0, 0, "DATETIME"}, // 74
    {77, 16, 0, 0, 0, "DATE"}, // 75
    {84, 16, 0, 0, 0, "TIME"}, // 76
    {61, 9, 0, 0, 0, "CHAR"}, // 77
    {62, 15, 0, 0, 0, "VARCHAR"}, // 78
    {63, 9, 0, 0, 0, "CHAR"}, // 79
    {64, 9, 0, 0, 0, "CHAR"}, // 80
    {65, 12, 0, 0, 0, "CHAR"}, // 81
    {66, 15, 0, 0, 0, "CHAR"}, // 82
    {67, 30, 0, 0, 0, "VARCHAR"}, // 83
    {69, 9, 0, 0, 0, "CHAR"}, // 84
    {70, 12, 0, 0, 0, "CHAR"}, // 85
    {71, 25, 0, 0, 0, "CHAR"}, // 86
    {72, 9, 0, 0, 0, "CHAR"}, // 87
    {73, 22, 0, 0, 0, "CHAR"}, // 88
    {74, 12, 0, 0, 0, "CHAR"}, // 89
    {87, 12, 0, 0, 0, "DATETIME"}, // 90
    {103, 36, 0, 0, 0, "CHAR"}, // 91
    {105, 8000, 0, 0, 0, "BLOB"}, // 92
    {112, 8, 0, 0, 0, "BINARY"}, // 93
    {130, 10, 0, 0, 0, "INTEGER UNSIGNED"}, // 94
    {132, 10, 0, 0, 0, "TINYINT UNSIGNED"}, // 95
    {131, 10, 0, 0, 0, "SMALLINT UNSIGNED"}, // 96
    {133, 10, 0, 0, 0, "MEDIUMINT UNSIGNED"}, // 97
    {134, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 98
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 99
};

constexpr SYVDBToDBMSDataType kMysql50Rows[] = {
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
    {23, 2147483647, 0, 0, 0, "LONGBLOB"}, // 36
    {24, 2147483647, 0, 0, 0, "LONGBLOB"}, // 37
    {20, 255, 0, 0, 0, "TINYBLOB"}, // 38
    {20, 65535, 0, 0, 0, "BLOB"}, // 39
    {20, 16777215, 0, 0, 0, "MEDIUMBLOB"}, // 40
    {20, 2147483647, 0, 0, 0, "LONGBLOB"}, // 41
    {25, 31, 0, 0, 31, "DECIMAL"}, // 42
    {25, 38, 0, -84, 127, "DOUBLE"}, // 43
    {26, 31, 0, 0, 31, "NUMERIC"}, // 44
    {26, 38, 0, -84, 127, "DOUBLE"}, // 45
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 46
    {27, 64, 0, 0, 0, "BIT"}, // 47
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 48
    {33, 3, 0, 0, 0, "TINYINT"}, // 49
    {34, 5, 0, 0, 0, "SMALLINT"}, // 50
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 51
    {35, 10, 0, 0, 0, "INT"}, // 52
    {14, 2, 0, 0, 0, "TINYINT"}, // 53
    {14, 6, 0, 0, 0, "MEDIUMINT"}, // 54
    {14, 9, 0, 0, 0, "INT"}, // 55
    {37, 20, 0, 0, 0, "BIGINT"}, // 56
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 57
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 58
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 59
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 60
    {42, 24, 0, 0, 0, "REAL"}, // 61
    {43, 53, 0, 0, 0, "FLOAT"}, // 62
    {45, 53, 0, 0, 0, "FLOAT"}, // 63
    {46, 53, 0, 0, 0, "DOUBLE"}, // 64
    {48, 10, 0, 0, 0, "DATE"}, // 65
    {49, 8, 0, 0, 0, "TIME"}, // 66
    {52, 16, 0, 0, 0, "DATETIME"}, // 67
    {57, 10, 0, 0, 0, "DATETIME"}, // 68
    {53, 26, 0, 6, 6, "DATETIME"}, // 69
    {54, 26, 0, 6, 6, "DATETIME"}, // 70
    {102, 6, 0, 0, 6, "DATETIME"}, // 71
    {58, 10, 0, 4, 4, "DECIMAL"}, // 72
    {59, 19, 0, 4, 4, "DECIMAL"}, // 73
    {80, 16, 0, 0, 0, "DATETIME"}, // 74
    {79, 16, 0, 0, 0, "DATETIME"}, // 75
    {77, 16, 0, 0, 0, "DATE"}, // 76
    {84, 16, 0, 0, 0, "TIME"}, // 77
    {61, 9, 0, 0, 0, "CHAR"}, // 78
    {62, 15, 0, 0, 0, "VARCHAR"}, // 79
    {63, 9, 0, 0, 0, "CHAR"}, // 80
    {64, 9, 0, 0, 0, "CHAR"}, // 81
    {65, 12, 0, 0, 0, "CHAR"}, // 82
    {66, 15, 0, 0, 0, "CHAR"}, // 83
    {67, 30, 0, 0, 0, "VARCHAR"}, // 84
    {69, 9, 0, 0, 0, "CHAR"}, // 85
    {70, 12, 0, 0, 0, "CHAR"}, // 86
    {71, 25, 0, 0, 0, "CHAR"}, // 87
    {72, 9, 0, 0, 0, "CHAR"}, // 88
    {73, 22, 0, 0, 0, "CHAR"}, // 89
    {74, 12, 0, 0, 0, "CHAR"}, // 90
    {87, 12, 0, 0, 0, "DATETIME"}, // 91
    {103, 36, 0, 0, 0, "CHAR"}, // 92
    {105, 8000, 0, 0, 0, "BLOB"}, // 93
    {112, 8, 0, 0, 0, "BINARY"}, // 94
    {130, 10, 0, 0, 0, "INTEGER UNSIGNED"}, // 95
    {132, 10, 0, 0, 0, "TINYINT UNSIGNED"}, // 96
    {131, 10, 0, 0, 0, "SMALLINT UNSIGNED"}, // 97
    {133, 10, 0, 0, 0, "MEDIUMINT UNSIGNED"}, // 98
    {134, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 99
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 100
};

constexpr SYVDBToDBMSDataType kMysql51Rows[] = {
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
    {24, 2147483647, 0, 0, 0, "LONGBLOB"}, // 41
    {25, 65, 0, 0, 65, "DECIMAL"}, // 42
    {25, 66, 0, -84, 127, "DOUBLE"}, // 43
    {26, 65, 0, 0, 65, "NUMERIC"}, // 44
    {26, 66, 0, -84, 127, "DOUBLE"}, // 45
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 46
    {27, 64, 0, 0, 0, "BIT"}, // 47
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 48
    {33, 3, 0, 0, 0, "TINYINT"}, // 49
    {34, 5, 0, 0, 0, "SMALLINT"}, // 50
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 51
    {35, 10, 0, 0, 0, "INT"}, // 52
    {14, 2, 0, 0, 0, "TINYINT"}, // 53
    {14, 6, 0, 0, 0, "MEDIUMINT"}, // 54
    {14, 9, 0, 0, 0, "INT"}, // 55
    {37, 20, 0, 0, 0, "BIGINT"}, // 56
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 57
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 58
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 59
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 60
    {42, 24, 0, 0, 0, "REAL"}, // 61
    {43, 53, 0, 0, 0, "FLOAT"}, // 62
    {45, 53, 0, 0, 0, "FLOAT"}, // 63
    {46, 53, 0, 0, 0, "DOUBLE"}, // 64
    {48, 10, 0, 0, 0, "DATE"}, // 65
    {49, 8, 0, 0, 0, "TIME"}, // 66
    {52, 16, 0, 0, 0, "DATETIME"}, // 67
    {57, 10, 0, 0, 0, "DATETIME"}, // 68
    {53, 26, 0, 6, 6, "DATETIME"}, // 69
    {54, 26, 0, 6, 6, "DATETIME"}, // 70
    {102, 6, 0, 0, 6, "DATETIME"}, // 71
    {58, 10, 0, 4, 4, "DECIMAL"}, // 72
    {59, 19, 0, 4, 4, "DECIMAL"}, // 73
    {80, 16, 0, 0, 0, "DATETIME"}, // 74
    {79, 16, 0, 0, 0, "DATETIME"}, // 75
    {77, 16, 0, 0, 0, "DATE"}, // 76
    {84, 16, 0, 0, 0, "TIME"}, // 77
    {61, 9, 0, 0, 0, "CHAR"}, // 78
    {62, 15, 0, 0, 0, "VARCHAR"}, // 79
    {63, 9, 0, 0, 0, "CHAR"}, // 80
    {64, 9, 0, 0, 0, "CHAR"}, // 81
    {65, 12, 0, 0, 0, "CHAR"}, // 82
    {66, 15, 0, 0, 0, "CHAR"}, // 83
    {67, 30, 0, 0, 0, "VARCHAR"}, // 84
    {69, 9, 0, 0, 0, "CHAR"}, // 85
    {70, 12, 0, 0, 0, "CHAR"}, // 86
    {71, 25, 0, 0, 0, "CHAR"}, // 87
    {72, 9, 0, 0, 0, "CHAR"}, // 88
    {73, 22, 0, 0, 0, "CHAR"}, // 89
    {74, 12, 0, 0, 0, "CHAR"}, // 90
    {87, 12, 0, 0, 0, "DATETIME"}, // 91
    {103, 36, 0, 0, 0, "CHAR"}, // 92
    {105, 8000, 0, 0, 0, "BLOB"}, // 93
    {112, 8, 0, 0, 0, "BINARY"}, // 94
    {130, 10, 0, 0, 0, "INTEGER UNSIGNED"}, // 95
    {132, 10, 0, 0, 0, "TINYINT UNSIGNED"}, // 96
    {131, 10, 0, 0, 0, "SMALLINT UNSIGNED"}, // 97
    {133, 10, 0, 0, 0, "MEDIUMINT UNSIGNED"}, // 98
    {134, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 99
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 100
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, 4, 0, kMysql40Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, 4, 1, kMysql41Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, 5, 0, kMysql50Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, 5, 1, kMysql51Rows);
}
