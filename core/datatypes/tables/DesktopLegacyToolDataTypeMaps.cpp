// The generic-to-DBMS data-type maps of desktop and legacy tools. Rows are
// constant data in registration order.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// Three constant arrays give, for numbered generic types, the type names used by Progress, HP
// NonStop and FoxPro programs, and three constructors pass them to the registration function under
// a database kind, a sub-type and two version numbers. Control is one step deep: building an
// initializer object registers one array, and nothing is computed here. In each row the first
// number is the generic type and the second a length or digit limit. A type may have several rows,
// and these stand together with the smaller limit first: type 0 here gives CHAR at 255, then CLOB
// at 2147483647. The groups themselves are not sorted by type number.
constexpr SYVDBToDBMSDataType kProgressRows[] = {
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
    {54, 34, 0, 0, 0, "TIMESTAMP() WITH TIME ZONE"}, // 33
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
    {103, 36, 0, 0, 0, "CHAR"}, // 49
    {105, 2147483647, 0, 0, 0, "BIT VARYING"}, // 50
    {112, 8, 0, 0, 0, "BIT"}, // 51
};

// Character limits are 32708 here, and the wide-character types 8, 9 and 10 have a second row,
// TEXT, whose limit 1073741823 is 2^30 - 1. Types 0 and 1 have no such second row. Binary types
// have no name of their own: 16 becomes CHAR, and 17 and 20 become VARCHAR. Interval names keep
// their empty parentheses as part of the stored text, so "INTERVAL DAY() TO HOUR" must stay spelt
// that way. The third number is used by interval rows: 9 for type 61, 2 for types 62 to 73, and 0
// for type 74.
constexpr SYVDBToDBMSDataType kHpNonStopRows[] = {
    {0, 32708, 0, 0, 0, "CHAR"}, // 0
    {1, 32708, 0, 0, 0, "VARCHAR"}, // 1
    {4, 32708, 0, 0, 0, "VARCHAR"}, // 2
    {136, 32708, 0, 0, 0, "VARCHAR"}, // 3
    {8, 32708, 0, 0, 0, "NCHAR"}, // 4
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 5
    {9, 32708, 0, 0, 0, "NCHAR VARYING"}, // 6
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {10, 32708, 0, 0, 0, "NCHAR VARYING"}, // 8
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {16, 32708, 0, 0, 0, "CHAR"}, // 10
    {17, 32708, 0, 0, 0, "VARCHAR"}, // 11
    {20, 32708, 0, 0, 0, "VARCHAR"}, // 12
    {25, 128, 0, 0, 31, "NUMERIC"}, // 13
    {26, 128, 0, 0, 31, "NUMERIC"}, // 14
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 15
    {33, 3, 0, 0, 0, "SMALLINT"}, // 16
    {34, 5, 0, 0, 0, "SMALLINT"}, // 17
    {35, 10, 0, 0, 0, "INTEGER"}, // 18
    {37, 20, 0, 0, 0, "LARGEINT"}, // 19
    {38, 3, 0, 0, 0, "SMALLINT"}, // 20
    {39, 5, 0, 0, 0, "SMALLINT"}, // 21
    {40, 10, 0, 0, 0, "INTEGER"}, // 22
    {41, 20, 0, 0, 0, "BIGINT"}, // 23
    {42, 53, 0, 0, 0, "FLOAT"}, // 24
    {43, 53, 0, 0, 0, "FLOAT"}, // 25
    {46, 53, 0, 0, 0, "FLOAT"}, // 26
    {48, 10, 0, 0, 0, "DATE"}, // 27
    {49, 8, 0, 0, 0, "TIME"}, // 28
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 29
    {57, 19, 0, 0, 0, "TIMESTAMP"}, // 30
    {53, 26, 0, 0, 6, "TIMESTAMP"}, // 31
    {58, 10, 0, 4, 4, "MONEY"}, // 32
    {59, 18, 0, 4, 4, "NUMERIC"}, // 33
    {61, 9, 9, 0, 0, "INTERVAL YEAR()"}, // 34
    {62, 12, 2, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 35
    {63, 9, 2, 0, 0, "INTERVAL MONTH()"}, // 36
    {64, 9, 2, 0, 0, "INTERVAL DAY()"}, // 37
    {65, 12, 2, 0, 0, "INTERVAL DAY() TO HOUR"}, // 38
    {66, 15, 2, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 39
    {67, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND"}, // 40
    {69, 9, 2, 0, 0, "INTERVAL HOUR()"}, // 41
    {70, 12, 2, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 42
    {71, 25, 2, 0, 6, "INTERVAL HOUR() TO SECOND"}, // 43
    {72, 9, 2, 0, 0, "INTERVAL MINUTE()"}, // 44
    {73, 22, 2, 0, 6, "INTERVAL MINUTE() TO SECOND"}, // 45
    {74, 12, 0, 0, 6, "INTERVAL SECOND()"}, // 46
    {103, 36, 0, 0, 0, "VARCHAR"}, // 47
};

// The names are SQL Server types, such as VARCHAR(MAX) and DATETIME2. Types 61, 63, 64, 69, 72 and
// 74 pick an integer by digit count, with limits 2, 4, 9 and 18 for TINYINT, SMALLINT, INT and
// BIGINT. Each fits its digits: 99 is within 255, 9999 within 32767, and nine nines within
// 2147483647. Type 74 adds a NUMERIC row with the same limit 18, told apart by its last number, 6.
// The two rows of type 59 also share a limit, 32, and differ in the last pair, 0 and 2 against 5
// and 32.
constexpr SYVDBToDBMSDataType kFoxProPrograms110Rows[] = {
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
    {14, 9, 0, 0, 0, "INT"}, // 32
    {35, 10, 0, 0, 0, "INT"}, // 33
    {37, 19, 0, 0, 0, "BIGINT"}, // 34
    {38, 3, 0, 0, 0, "TINYINT"}, // 35
    {39, 5, 0, 0, 0, "SMALLINT"}, // 36
    {40, 10, 0, 0, 0, "INT"}, // 37
    {41, 19, 0, 0, 0, "BIGINT"}, // 38
    {42, 24, 0, 0, 0, "REAL"}, // 39
    {43, 53, 0, 0, 0, "FLOAT"}, // 40
    {46, 53, 0, 0, 0, "FLOAT"}, // 41
    {47, 38, 0, 0, 38, "DECIMAL"}, // 42
    {48, 10, 0, 0, 0, "DATE"}, // 43
    {49, 8, 0, 0, 0, "TIME"}, // 44
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 45
    {57, 10, 0, 0, 0, "DATETIME2"}, // 46
    {53, 20, 0, 0, 0, "DATETIME2"}, // 47
    {102, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 48
    {54, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 49
    {56, 20, 0, 0, 0, "DATETIMEOFFSET"}, // 50
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 51
    {59, 32, 0, 0, 2, "DECIMAL"}, // 52
    {59, 32, 0, 5, 32, "DECIMAL"}, // 53
    {60, 32, 0, 0, 32, "DECIMAL"}, // 54
    {61, 2, 0, 0, 0, "TINYINT"}, // 55
    {61, 4, 0, 0, 0, "SMALLINT"}, // 56
    {61, 9, 0, 0, 0, "INT"}, // 57
    {61, 18, 0, 0, 0, "BIGINT"}, // 58
    {62, 12, 0, 0, 0, "CHAR"}, // 59
    {63, 2, 0, 0, 0, "TINYINT"}, // 60
    {63, 4, 0, 0, 0, "SMALLINT"}, // 61
    {63, 9, 0, 0, 0, "INT"}, // 62
    {63, 18, 0, 0, 0, "BIGINT"}, // 63
    {64, 2, 0, 0, 0, "TINYINT"}, // 64
    {64, 4, 0, 0, 0, "SMALLINT"}, // 65
    {64, 9, 0, 0, 0, "INT"}, // 66
    {64, 18, 0, 0, 0, "BIGINT"}, // 67
    {65, 12, 0, 0, 0, "CHAR"}, // 68
    {66, 15, 0, 0, 0, "CHAR"}, // 69
    {67, 28, 0, 0, 0, "CHAR"}, // 70
    {69, 2, 0, 0, 0, "TINYINT"}, // 71
    {69, 4, 0, 0, 0, "SMALLINT"}, // 72
    {69, 9, 0, 0, 0, "INT"}, // 73
    {69, 18, 0, 0, 0, "BIGINT"}, // 74
    {70, 12, 0, 0, 0, "CHAR"}, // 75
    {71, 25, 0, 0, 0, "CHAR"}, // 76
    {72, 2, 0, 0, 0, "TINYINT"}, // 77
    {72, 4, 0, 0, 0, "SMALLINT"}, // 78
    {72, 9, 0, 0, 0, "INT"}, // 79
    {72, 18, 0, 0, 0, "BIGINT"}, // 80
    {73, 22, 0, 0, 0, "CHAR"}, // 81
    {74, 2, 0, 0, 0, "TINYINT"}, // 82
    {74, 4, 0, 0, 0, "SMALLINT"}, // 83
    {74, 9, 0, 0, 0, "INT"}, // 84
    {74, 18, 0, 0, 0, "BIGINT"}, // 85
    {74, 18, 0, 0, 6, "NUMERIC"}, // 86
    {77, 10, 0, 0, 0, "DATE"}, // 87
    {79, 16, 0, 0, 0, "DATETIME"}, // 88
    {80, 19, 0, 0, 0, "DATETIME2"}, // 89
    {87, 25, 0, 0, 0, "DATETIME"}, // 90
    {84, 8, 0, 0, 0, "TIME"}, // 91
    {96, 14, 0, 0, 0, "TIME"}, // 92
    {76, 7, 0, 0, 0, "DATETIME"}, // 93
    {100, 2, 0, 0, 0, "DATETIME"}, // 94
    {83, 5, 0, 0, 0, "DATETIME"}, // 95
    {94, 11, 0, 0, 0, "DATETIME"}, // 96
    {75, 4, 0, 0, 0, "DATETIME"}, // 97
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 98
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 99
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 100
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 101
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 102
    {110, 2147483647, 0, 0, 0, "XML"}, // 103
    {106, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 104
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 105
    {124, 4000, 0, 0, 0, "NCHAR"}, // 106
    {124, 16382, 0, 0, 0, "NVARCHAR(MAX)"}, // 107
};

} // namespace

// The whole effect of this constructor is the registration call, so an object of this class has to
// be built before lookups can find the Progress map.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The two zeros match the 00 that ends the class name. The array goes in without a row count,
    // so a row added above needs no second edit here.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kProgressRows);
}

// As with Progress, the key is written twice, once in the class name and once in the call, and the
// compiler does not compare them.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // Both version numbers are zero again, so this map differs from the Progress one by its
    // database kind and its rows.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kHpNonStopRows);
}

// The one initializer here tied to a non-zero version; the 110 that ends its name reappears in the
// array name.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110()
{
    // Passes 11 and 0 as the version pair. These numbers belong to the key and not to the rows, so
    // a list for another version would need its own array and its own registration call.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_FOXPRO_PROGRAMS, YVDB_DB_SUB_TYPE_UNKNOWN, 11, 0, kFoxProPrograms110Rows);
}
