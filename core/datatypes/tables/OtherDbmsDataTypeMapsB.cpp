// The generic-to-DBMS data-type maps of other DBMSs (group B). Rows are
// constant data in registration order.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// Registers the type maps of the HIRDB, CACHE, INGRES and PERVASIVE kinds, with one constexpr
// array and one initializer class for each. Constructing an initializer runs its single
// registration call, which sends the kind, the unknown sub-type, two numbers and the rows; the
// numbers are 8 and 0 for PERVASIVE and zeros for the rest. A generic type number may have several
// rows, whose second value never falls from one to the next. Ties are told apart by a later number
// or by the name alone. Rows of one number may be separated by rows of another, so check the whole
// array before changing a type.
constexpr SYVDBToDBMSDataType kHirdbRows[] = {
    {0, 2147483647, 0, 0, 0, "MCHAR"}, // 0
    {1, 32672, 0, 0, 0, "MVARCHAR"}, // 1
    {1, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "BINARY"}, // 3
    {2, 0, 0, 0, 0, "MVARCHAR"}, // 4
    {2, 32672, 0, 0, 0, "MVARCHAR"}, // 5
    {4, 32700, 0, 0, 0, "LONG VARCHAR"}, // 6
    {136, 32700, 0, 0, 0, "LONG VARCHAR"}, // 7
    {4, 2147483647, 0, 0, 0, "BINARY"}, // 8
    {136, 2147483647, 0, 0, 0, "BINARY"}, // 9
    {8, 127, 0, 0, 0, "MCHAR"}, // 10
    {8, 16336, 0, 0, 0, "MCHAR"}, // 11
    {8, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 12
    {8, 1073741823, 0, 0, 0, "DBCLOB"}, // 13
    {9, 16336, 0, 0, 0, "MVARCHAR"}, // 14
    {9, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 15
    {9, 1073741823, 0, 0, 0, "DBCLOB"}, // 16
    {10, 2147483647, 0, 0, 0, "BINARY"}, // 17
    {16, 254, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 18
    {16, 32672, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 19
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 20
    {17, 32672, 0, 0, 0, "BINARY"}, // 21
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 22
    {20, 2147483647, 0, 0, 0, "BINARY"}, // 23
    {23, 2147483647, 0, 0, 0, "BLOB"}, // 24
    {24, 2147483647, 0, 0, 0, "BINARY"}, // 25
    {25, 38, 0, -84, 127, "DEC"}, // 26
    {26, 31, 0, 0, 31, "NUMERIC"}, // 27
    {27, 1, 0, 0, 0, "SMALLINT"}, // 28
    {33, 9, 0, 0, 0, "INT"}, // 29
    {34, 9, 0, 0, 0, "INT"}, // 30
    {35, 36, 0, 0, 0, "DEC"}, // 31
    {37, 31, 0, 0, 0, "DEC"}, // 32
    {38, 3, 0, 0, 0, "SMALLINT"}, // 33
    {39, 5, 0, 0, 0, "SMALLINT"}, // 34
    {14, 9, 0, 0, 0, "INT"}, // 35
    {40, 10, 0, 0, 0, "INTEGER"}, // 36
    {41, 20, 0, 0, 0, "DEC"}, // 37
    {42, 24, 0, 0, 0, "REAL"}, // 38
    {45, 53, 0, 0, 0, "SMALLFLT"}, // 39
    {43, 53, 0, 0, 0, "FLOAT"}, // 40
    {46, 53, 0, 0, 0, "FLOAT"}, // 41
    {48, 10, 0, 0, 0, "DATE"}, // 42
    {49, 8, 0, 0, 0, "TIME"}, // 43
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 44
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 45
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 46
    {58, 10, 0, 4, 4, "DECIMAL"}, // 47
    {59, 19, 0, 4, 4, "DECIMAL"}, // 48
    {61, 9, 0, 0, 0, "CHAR"}, // 49
    {62, 0, 0, 0, 0, "INTERVAL YEAR TO DAY"}, // 50
    {63, 9, 0, 0, 0, "CHAR"}, // 51
    {64, 9, 0, 0, 0, "CHAR"}, // 52
    {65, 12, 0, 0, 0, "CHAR"}, // 53
    {66, 15, 0, 0, 0, "CHAR"}, // 54
    {67, 0, 0, 0, 0, "INTERVAL HOUR TO SECOND"}, // 55
    {69, 9, 0, 0, 0, "CHAR"}, // 56
    {70, 12, 0, 0, 0, "CHAR"}, // 57
    {71, 25, 0, 0, 0, "CHAR"}, // 58
    {72, 9, 0, 0, 0, "CHAR"}, // 59
    {73, 22, 0, 0, 0, "CHAR"}, // 60
    {74, 12, 0, 0, 0, "CHAR"}, // 61
    {29, 18, 0, 0, 0, "ROWID"}, // 62
    {30, 18, 0, 0, 0, "UROWID"}, // 63
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 64
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 65
    {112, 18, 0, 0, 0, "CHAR"}, // 66
    {110, 2147483647, 0, 0, 0, "XML"}, // 67
};

// Numbers 61, 63, 64, 69 and 72 choose an integer type by size, with steps at 2, 4, 9 and 18: for
// 61, a value of 7 passes rows 39 and 40 and first fits row 41, INT. Number 74 has the same four
// steps and then row 70, which repeats 18 but raises the fifth number from 0 to 6 and names
// NUMERIC, so the second value alone does not settle that type. In VARCHAR(MAX) and its relatives
// the suffix is part of the stored name, so no length belongs after it.
constexpr SYVDBToDBMSDataType kCacheRows[] = {
    {0, 8000, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 8000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 3
    {4, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 4
    {136, 2147483647, 0, 0, 0, "VARCHAR(MAX)"}, // 5
    {8, 4000, 0, 0, 0, "NCHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 7
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 9
    {10, 1073741823, 0, 0, 0, "NVARCHAR(MAX)"}, // 10
    {16, 8000, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 12
    {17, 8000, 0, 0, 0, "VARBINARY"}, // 13
    {17, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 14
    {20, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 15
    {23, 2147483647, 0, 0, 0, "VARBINARY(MAX)"}, // 16
    {25, 38, 0, 0, 38, "DECIMAL"}, // 17
    {26, 38, 0, 0, 38, "NUMERIC"}, // 18
    {27, 1, 0, 0, 0, "BIT"}, // 19
    {33, 3, 0, 0, 0, "SMALLINT"}, // 20
    {34, 5, 0, 0, 0, "SMALLINT"}, // 21
    {14, 9, 0, 0, 0, "INT"}, // 22
    {35, 10, 0, 0, 0, "INT"}, // 23
    {37, 19, 0, 0, 0, "BIGINT"}, // 24
    {38, 3, 0, 0, 0, "TINYINT"}, // 25
    {39, 5, 0, 0, 0, "SMALLINT"}, // 26
    {40, 10, 0, 0, 0, "INT"}, // 27
    {41, 19, 0, 0, 0, "BIGINT"}, // 28
    {42, 24, 0, 0, 0, "REAL"}, // 29
    {43, 53, 0, 0, 0, "FLOAT"}, // 30
    {46, 53, 0, 0, 0, "FLOAT"}, // 31
    {48, 10, 0, 0, 0, "DATE"}, // 32
    {49, 8, 0, 0, 0, "TIME"}, // 33
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 34
    {57, 10, 0, 0, 0, "DATETIME"}, // 35
    {53, 20, 0, 0, 0, "DATETIME2"}, // 36
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 37
    {59, 19, 0, 4, 4, "MONEY"}, // 38
    {61, 2, 0, 0, 0, "TINYINT"}, // 39
    {61, 4, 0, 0, 0, "SMALLINT"}, // 40
    {61, 9, 0, 0, 0, "INT"}, // 41
    {61, 18, 0, 0, 0, "BIGINT"}, // 42
    {62, 12, 0, 0, 0, "CHAR"}, // 43
    {63, 2, 0, 0, 0, "TINYINT"}, // 44
    {63, 4, 0, 0, 0, "SMALLINT"}, // 45
    {63, 9, 0, 0, 0, "INT"}, // 46
    {63, 18, 0, 0, 0, "BIGINT"}, // 47
    {64, 2, 0, 0, 0, "TINYINT"}, // 48
    {64, 4, 0, 0, 0, "SMALLINT"}, // 49
    {64, 9, 0, 0, 0, "INT"}, // 50
    {64, 18, 0, 0, 0, "BIGINT"}, // 51
    {65, 12, 0, 0, 0, "CHAR"}, // 52
    {66, 15, 0, 0, 0, "CHAR"}, // 53
    {67, 28, 0, 0, 0, "CHAR"}, // 54
    {69, 2, 0, 0, 0, "TINYINT"}, // 55
    {69, 4, 0, 0, 0, "SMALLINT"}, // 56
    {69, 9, 0, 0, 0, "INT"}, // 57
    {69, 18, 0, 0, 0, "BIGINT"}, // 58
    {70, 12, 0, 0, 0, "CHAR"}, // 59
    {71, 25, 0, 0, 0, "CHAR"}, // 60
    {72, 2, 0, 0, 0, "TINYINT"}, // 61
    {72, 4, 0, 0, 0, "SMALLINT"}, // 62
    {72, 9, 0, 0, 0, "INT"}, // 63
    {72, 18, 0, 0, 0, "BIGINT"}, // 64
    {73, 22, 0, 0, 0, "CHAR"}, // 65
    {74, 2, 0, 0, 0, "TINYINT"}, // 66
    {74, 4, 0, 0, 0, "SMALLINT"}, // 67
    {74, 9, 0, 0, 0, "INT"}, // 68
    {74, 18, 0, 0, 0, "BIGINT"}, // 69
    {74, 18, 0, 0, 6, "NUMERIC"}, // 70
    {87, 12, 0, 0, 0, "DATETIME"}, // 71
    {103, 36, 0, 0, 0, "UNIQUEIDENTIFIER"}, // 72
    {105, 8000, 0, 0, 0, "SQL_VARIANT"}, // 73
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 74
    {108, 4000, 0, 0, 0, "GEOGRAPHY"}, // 75
    {109, 892, 0, 0, 0, "HIERARCHYID"}, // 76
    {110, 2147483647, 0, 0, 0, "XML"}, // 77
};

// Text and binary numbers climb in up to four steps, many of them at 255, 65535 and 16777215, the
// largest 8-, 16- and 24-bit values, with 2147483647 last. For number 0, 70000 passes rows 0 and 1
// and first fits row 2, MEDIUMTEXT. Numbers 8 and 10 have steps at 32767 and 8388607, half of the
// larger two rounded down. Numbers 4 and 136 alternate through rows 9 to 16, so a new step must be
// added twice to keep them alike. Rows 45 and 46 differ just in the name, so their order is all
// that ranks BOOLEAN before BOOL.
constexpr SYVDBToDBMSDataType kIngresRows[] = {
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
    {33, 3, 0, 0, 0, "TINYINT"}, // 47
    {34, 5, 0, 0, 0, "SMALLINT"}, // 48
    {35, 8, 0, 0, 0, "MEDIUMINT"}, // 49
    {35, 10, 0, 0, 0, "INT"}, // 50
    {14, 8, 0, 0, 0, "MEDIUMINT"}, // 51
    {14, 9, 0, 0, 0, "INT"}, // 52
    {37, 20, 0, 0, 0, "BIGINT"}, // 53
    {38, 3, 0, 0, 0, "TINYINT UNSIGNED"}, // 54
    {39, 5, 0, 0, 0, "SMALLINT UNSIGNED"}, // 55
    {40, 10, 0, 0, 0, "INT UNSIGNED"}, // 56
    {41, 20, 0, 0, 0, "BIGINT UNSIGNED"}, // 57
    {42, 24, 0, 0, 0, "REAL"}, // 58
    {43, 53, 0, 0, 0, "FLOAT"}, // 59
    {45, 53, 0, 0, 0, "FLOAT"}, // 60
    {46, 53, 0, 0, 0, "DOUBLE"}, // 61
    {48, 10, 0, 0, 0, "DATE"}, // 62
    {49, 8, 0, 0, 0, "TIME"}, // 63
    {52, 16, 0, 0, 0, "DATETIME"}, // 64
    {57, 10, 0, 0, 0, "DATETIME"}, // 65
    {53, 26, 0, 6, 6, "DATETIME"}, // 66
    {58, 10, 0, 4, 4, "DECIMAL"}, // 67
    {59, 19, 0, 4, 4, "DECIMAL"}, // 68
    {80, 16, 0, 0, 0, "DATETIME"}, // 69
    {79, 16, 0, 0, 0, "DATETIME"}, // 70
    {77, 16, 0, 0, 0, "DATE"}, // 71
    {61, 9, 0, 0, 0, "CHAR"}, // 72
    {62, 12, 0, 0, 0, "CHAR"}, // 73
    {63, 9, 0, 0, 0, "CHAR"}, // 74
    {64, 9, 0, 0, 0, "CHAR"}, // 75
    {65, 12, 0, 0, 0, "CHAR"}, // 76
    {66, 15, 0, 0, 0, "CHAR"}, // 77
    {67, 28, 0, 0, 0, "CHAR"}, // 78
    {69, 9, 0, 0, 0, "CHAR"}, // 79
    {70, 12, 0, 0, 0, "CHAR"}, // 80
    {71, 25, 0, 0, 0, "CHAR"}, // 81
    {72, 9, 0, 0, 0, "CHAR"}, // 82
    {73, 22, 0, 0, 0, "CHAR"}, // 83
    {74, 12, 0, 0, 0, "CHAR"}, // 84
    {87, 12, 0, 0, 0, "DATETIME"}, // 85
    {103, 36, 0, 0, 0, "CHAR"}, // 86
    {105, 8000, 0, 0, 0, "BLOB"}, // 87
    {112, 8, 0, 0, 0, "BINARY"}, // 88
};

// Text and binary numbers have at most two steps: number 0 is CHAR to 255 and LONGVARCHAR beyond,
// so 256 first fits row 1. Number 8 turns at 127 and number 9 at 255, yet both end at the full
// 2147483647, not at the halved limit that kCacheRows and kIngresRows use. Numbers 42, 43 and 46
// carry 7, 15 and 15 where the other arrays of this group carry 24, 53 and 53, so rows cannot be
// copied between the tables unchanged.
constexpr SYVDBToDBMSDataType kPervasive80Rows[] = {
    {0, 255, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 1
    {1, 255, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 3
    {4, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 4
    {136, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 5
    {8, 127, 0, 0, 0, "CHAR"}, // 6
    {8, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 7
    {9, 255, 0, 0, 0, "VARCHAR"}, // 8
    {9, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 9
    {10, 2147483647, 0, 0, 0, "LONGVARCHAR"}, // 10
    {16, 255, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "LONGVARBINARY"}, // 12
    {17, 2147483647, 0, 0, 0, "LONGVARBINARY"}, // 13
    {20, 2147483647, 0, 0, 0, "LONGVARBINARY"}, // 14
    {25, 64, 0, 0, 64, "DECIMAL"}, // 15
    {26, 15, 0, 0, 15, "DECIMAL"}, // 16
    {27, 1, 0, 0, 0, "BIT"}, // 17
    {33, 3, 0, 0, 0, "TINYINT"}, // 18
    {34, 5, 0, 0, 0, "SMALLINT"}, // 19
    {35, 10, 0, 0, 0, "INTEGER"}, // 20
    {37, 20, 0, 0, 0, "BIGINT"}, // 21
    {38, 3, 0, 0, 0, "UTINYINT"}, // 22
    {39, 5, 0, 0, 0, "USMALLINT"}, // 23
    {40, 10, 0, 0, 0, "UINTEGER"}, // 24
    {41, 20, 0, 0, 0, "UBIGINT"}, // 25
    {42, 7, 0, 0, 0, "REAL"}, // 26
    {43, 15, 0, 0, 0, "BFLOAT8"}, // 27
    {46, 15, 0, 0, 0, "DOUBLE"}, // 28
    {48, 10, 0, 0, 0, "DATE"}, // 29
    {49, 8, 0, 0, 0, "TIME"}, // 30
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 31
    {57, 10, 0, 0, 0, "DATETIME"}, // 32
    {53, 19, 0, 0, 0, "TIMESTAMP"}, // 33
    {58, 19, 0, 0, 2, "CURRENCY"}, // 34
    {59, 19, 0, 0, 2, "CURRENCY"}, // 35
    {61, 9, 0, 0, 0, "CHAR"}, // 36
    {62, 9, 0, 0, 0, "CHAR"}, // 37
    {63, 9, 0, 0, 0, "CHAR"}, // 38
    {64, 9, 0, 0, 0, "CHAR"}, // 39
    {65, 9, 0, 0, 0, "CHAR"}, // 40
    {66, 9, 0, 0, 0, "CHAR"}, // 41
    {67, 9, 0, 0, 0, "CHAR"}, // 42
    {69, 9, 0, 0, 0, "CHAR"}, // 43
    {70, 9, 0, 0, 0, "CHAR"}, // 44
    {71, 9, 0, 0, 0, "CHAR"}, // 45
    {72, 9, 0, 0, 0, "CHAR"}, // 46
    {73, 9, 0, 0, 0, "CHAR"}, // 47
    {74, 9, 0, 0, 0, "CHAR"}, // 48
    {103, 36, 0, 0, 0, "CHAR"}, // 49
    {105, 8000, 0, 0, 0, "LONGVARBINARY"}, // 50
    {112, 8, 0, 0, 0, "BINARY"}, // 51
};

} // namespace

// The array is a compile-time constant, so it is complete before any constructor runs and needs no
// set-up of its own.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // Some names in kHirdbRows have empty parentheses in the middle, as in CHAR() FOR BIT DATA.
    // SQL writes the length at that spot, so it cannot simply be appended to the name. Number 16
    // uses this name up to 254, VARCHAR() FOR BIT DATA up to 32672 and then BLOB, so 300 first
    // fits row 19. The limits 16336 and 16350 of numbers 8 and 9 are half of 32672 and 32700, the
    // limits of number 1.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kHirdbRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // No count is given, so the five size rows of number 74 and any rows added later go along
    // without an edit here.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCacheRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // In kIngresRows numbers 25 and 26 each end in a DOUBLE row at 66, just past the 65 of the
    // DECIMAL or NUMERIC row before it. That last row also widens the fourth and fifth numbers
    // from 0 and 65 to -84 and 127: a value of -2 lies within the second pair but not the first.
    // Swapping the rows would put the wider one in front of the exact types.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kIngresRows);
}

// The 80 that ends the class name pairs with the 8 and 0 passed below, as 102 pairs with 10 and 2
// in the Oracle classes. Keep the name and the arguments in step when adding a map for other
// numbers.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80()
{
    // The 8 and 0 are part of what these rows are registered under. This call makes no entry under
    // two zeros for the kind, unlike the other three initializers of this group.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN, 8, 0, kPervasive80Rows);
}
