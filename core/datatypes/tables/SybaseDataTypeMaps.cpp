// The generic-to-DBMS data-type maps of Sybase: Adaptive Server Anywhere 9.0
// and 12.0, IQ 9.0, Adaptive Server Enterprise 12.5, and 9.0 and 12.5 for a
// server whose product is not known. The maps of one subtype are declared in
// ascending version, on which the choice of a map by version rests.
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// A row holds the generic type number, the upper bound on size, a field that is 0 throughout this
// table, the lowest and highest scale, and the DBMS type name. Rows of one type must stay adjacent
// and rise in bound, since the first fit wins. Type 0 at size 100 fits row 0 and becomes CHAR; at
// 40000 it exceeds 32767 and goes on to row 1, TEXT. With those two swapped, TEXT would catch the
// 100 as well. Types 8 and 9 have about half the bounds of types 0 and 1, so size 20000 leaves
// type 0 a CHAR but makes type 8 a TEXT.
constexpr SYVDBToDBMSDataType kAsa90Rows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 32767, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 16382, 0, 0, 0, "CHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {9, 16382, 0, 0, 0, "VARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 10
    {16, 32767, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 12
    {17, 32767, 0, 0, 0, "VARBINARY"}, // 13
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 15
    {25, 127, 0, 0, 127, "DECIMAL"}, // 16
    {26, 127, 0, 0, 127, "NUMERIC"}, // 17
    {27, 1, 0, 0, 0, "BIT"}, // 18
    {33, 3, 0, 0, 0, "TINYINT"}, // 19
    {34, 5, 0, 0, 0, "SMALLINT"}, // 20
    {35, 10, 0, 0, 0, "INTEGER"}, // 21
    {37, 20, 0, 0, 0, "BIGINT"}, // 22
    {38, 3, 0, 0, 0, "TINYINT"}, // 23
    {39, 5, 0, 0, 0, "UNSIGNED SMALLINT"}, // 24
    {40, 10, 0, 0, 0, "UNSIGNED INT"}, // 25
    {41, 20, 0, 0, 0, "UNSIGNED BIGINT"}, // 26
    {42, 7, 0, 0, 0, "REAL"}, // 27
    {43, 15, 0, 0, 0, "FLOAT"}, // 28
    {46, 15, 0, 0, 0, "DOUBLE"}, // 29
    {48, 10, 0, 0, 0, "DATE"}, // 30
    {49, 8, 0, 0, 0, "TIME"}, // 31
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 32
    {57, 10, 0, 0, 0, "DATETIME"}, // 33
    {53, 23, 0, 0, 0, "TIMESTAMP"}, // 34
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 35
    {59, 19, 0, 4, 4, "MONEY"}, // 36
    {61, 9, 0, 0, 0, "CHAR"}, // 37
    {62, 12, 0, 0, 0, "CHAR"}, // 38
    {63, 9, 0, 0, 0, "CHAR"}, // 39
    {64, 9, 0, 0, 0, "CHAR"}, // 40
    {65, 12, 0, 0, 0, "CHAR"}, // 41
    {66, 15, 0, 0, 0, "CHAR"}, // 42
    {67, 28, 0, 0, 0, "CHAR"}, // 43
    {69, 9, 0, 0, 0, "CHAR"}, // 44
    {70, 12, 0, 0, 0, "CHAR"}, // 45
    {71, 25, 0, 0, 0, "CHAR"}, // 46
    {72, 9, 0, 0, 0, "CHAR"}, // 47
    {73, 22, 0, 0, 0, "CHAR"}, // 48
    {74, 12, 0, 0, 0, "CHAR"}, // 49
    {103, 36, 0, 0, 0, "CHAR"}, // 50
    {105, 8000, 0, 0, 0, "IMAGE"}, // 51
    {112, 8, 0, 0, 0, "BINARY"}, // 52
};

// Equals kAsa90Rows except for type 9, which is NVARCHAR here and has one row in place of two. A
// type with a single row gets that row whatever the size: type 9 at 20000 exceeds 16382, yet row 8
// is also the type's last row and is taken. Type 8 differs, as its row 7 turns the same size into
// TEXT. With one row fewer, the index in the trailing comments is one lower than in kAsa90Rows
// from type 10 on, so a row index from one table does not carry over to another.
constexpr SYVDBToDBMSDataType kAsa120Rows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 32767, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 16382, 0, 0, 0, "CHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {9, 16382, 0, 0, 0, "NVARCHAR"}, // 8
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {16, 32767, 0, 0, 0, "BINARY"}, // 10
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 11
    {17, 32767, 0, 0, 0, "VARBINARY"}, // 12
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 13
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {25, 127, 0, 0, 127, "DECIMAL"}, // 15
    {26, 127, 0, 0, 127, "NUMERIC"}, // 16
    {27, 1, 0, 0, 0, "BIT"}, // 17
    {33, 3, 0, 0, 0, "TINYINT"}, // 18
    {34, 5, 0, 0, 0, "SMALLINT"}, // 19
    {35, 10, 0, 0, 0, "INTEGER"}, // 20
    {37, 20, 0, 0, 0, "BIGINT"}, // 21
    {38, 3, 0, 0, 0, "TINYINT"}, // 22
    {39, 5, 0, 0, 0, "UNSIGNED SMALLINT"}, // 23
    {40, 10, 0, 0, 0, "UNSIGNED INT"}, // 24
    {41, 20, 0, 0, 0, "UNSIGNED BIGINT"}, // 25
    {42, 7, 0, 0, 0, "REAL"}, // 26
    {43, 15, 0, 0, 0, "FLOAT"}, // 27
    {46, 15, 0, 0, 0, "DOUBLE"}, // 28
    {48, 10, 0, 0, 0, "DATE"}, // 29
    {49, 8, 0, 0, 0, "TIME"}, // 30
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 31
    {57, 10, 0, 0, 0, "DATETIME"}, // 32
    {53, 23, 0, 0, 0, "TIMESTAMP"}, // 33
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 34
    {59, 19, 0, 4, 4, "MONEY"}, // 35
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
    {105, 8000, 0, 0, 0, "IMAGE"}, // 50
    {112, 8, 0, 0, 0, "BINARY"}, // 51
};

// Agrees with kAsa90Rows through row 20, then splits some whole-number types by size. Type 37 at
// 17 takes row 25, BIGINT; at 19 it exceeds 18 and takes row 26, DECIMAL. Type 14 at 8 becomes
// INT; at 12 it fits neither of its rows and gets the last one, row 24, BIGINT. Type 14 stands
// between 35 and 37, so the table is not sorted by type number; what counts is that the rows of a
// type stay together. Types 39, 40 and 41 map to SMALLINT, INT and BIGINT, where kAsa90Rows gives
// UNSIGNED names.
constexpr SYVDBToDBMSDataType kIqRows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 32767, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 16382, 0, 0, 0, "CHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {9, 16382, 0, 0, 0, "VARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 10
    {16, 32767, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 12
    {17, 32767, 0, 0, 0, "VARBINARY"}, // 13
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 15
    {25, 127, 0, 0, 127, "DECIMAL"}, // 16
    {26, 127, 0, 0, 127, "NUMERIC"}, // 17
    {27, 1, 0, 0, 0, "BIT"}, // 18
    {33, 3, 0, 0, 0, "TINYINT"}, // 19
    {34, 5, 0, 0, 0, "SMALLINT"}, // 20
    {35, 9, 0, 0, 0, "INT"}, // 21
    {35, 10, 0, 0, 0, "INTEGER"}, // 22
    {14, 9, 0, 0, 0, "INT"}, // 23
    {14, 10, 0, 0, 0, "BIGINT"}, // 24
    {37, 18, 0, 0, 0, "BIGINT"}, // 25
    {37, 38, 0, 0, 0, "DECIMAL"}, // 26
    {38, 3, 0, 0, 0, "TINYINT"}, // 27
    {39, 5, 0, 0, 0, "SMALLINT"}, // 28
    {40, 10, 0, 0, 0, "INT"}, // 29
    {41, 20, 0, 0, 0, "BIGINT"}, // 30
    {42, 7, 0, 0, 0, "REAL"}, // 31
    {43, 15, 0, 0, 0, "FLOAT"}, // 32
    {46, 15, 0, 0, 0, "DOUBLE"}, // 33
    {48, 10, 0, 0, 0, "DATE"}, // 34
    {49, 8, 0, 0, 0, "TIME"}, // 35
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 36
    {57, 10, 0, 0, 0, "DATETIME"}, // 37
    {53, 23, 0, 0, 0, "TIMESTAMP"}, // 38
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 39
    {59, 19, 0, 4, 4, "MONEY"}, // 40
    {61, 9, 0, 0, 0, "CHAR"}, // 41
    {62, 12, 0, 0, 0, "CHAR"}, // 42
    {63, 9, 0, 0, 0, "CHAR"}, // 43
    {64, 9, 0, 0, 0, "CHAR"}, // 44
    {65, 12, 0, 0, 0, "CHAR"}, // 45
    {66, 15, 0, 0, 0, "CHAR"}, // 46
    {67, 28, 0, 0, 0, "CHAR"}, // 47
    {69, 9, 0, 0, 0, "CHAR"}, // 48
    {70, 12, 0, 0, 0, "CHAR"}, // 49
    {71, 25, 0, 0, 0, "CHAR"}, // 50
    {72, 9, 0, 0, 0, "CHAR"}, // 51
    {73, 22, 0, 0, 0, "CHAR"}, // 52
    {74, 12, 0, 0, 0, "CHAR"}, // 53
    {87, 9, 0, 0, 0, "DATETIME"}, // 54
    {91, 9, 0, 0, 0, "DATETIME"}, // 55
    {95, 9, 0, 0, 0, "DATETIME"}, // 56
    {96, 9, 0, 0, 0, "DATETIME"}, // 57
    {99, 9, 0, 0, 0, "DATETIME"}, // 58
    {101, 9, 0, 0, 0, "DATETIME"}, // 59
    {103, 36, 0, 0, 0, "CHAR"}, // 60
    {105, 8000, 0, 0, 0, "IMAGE"}, // 61
    {112, 8, 0, 0, 0, "BINARY"}, // 62
};

// Uses the row layout of kAsa90Rows with other bounds and names: type 0 turns to TEXT above 16290,
// and types 48, 49 and 53 become DATETIME. Type 14 has three rows: size 1 gives NUMERIC, 4 gives
// INT through row 26, and 12 fits none, so the last, row 27, gives INT again. Rows 23 and 24
// repeat a name and differ only in bound. Row 69 needs a bound field that can hold 4294967295:
// braces forbid narrowing, so a signed 32-bit field would not compile. Row 70 is the one row of
// type 51, so BIGDATETIME also answers for scales other than 6.
constexpr SYVDBToDBMSDataType kAseRows[] = {
    {0, 16290, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 16290, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 16290, 0, 0, 0, "NCHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 7
    {9, 16290, 0, 0, 0, "NVARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "NTEXT"}, // 9
    {10, 1073741823, 0, 0, 0, "NTEXT"}, // 10
    {11, 16290, 0, 0, 0, "UNICHAR"}, // 11
    {12, 16290, 0, 0, 0, "UNIVARCHAR"}, // 12
    {16, 1960, 0, 0, 0, "BINARY"}, // 13
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {17, 1960, 0, 0, 0, "VARBINARY"}, // 15
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 16
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 17
    {23, 2147483647, 0, 0, 0, "IMAGE"}, // 18
    {25, 38, 0, 0, 38, "DECIMAL"}, // 19
    {26, 38, 0, 0, 38, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "BIT"}, // 21
    {33, 2, 0, 0, 0, "TINYINT"}, // 22
    {34, 3, 0, 0, 0, "SMALLINT"}, // 23
    {34, 5, 0, 0, 0, "SMALLINT"}, // 24
    {14, 2, 0, 0, 0, "NUMERIC"}, // 25
    {14, 5, 0, 0, 0, "INT"}, // 26
    {14, 9, 0, 0, 0, "INT"}, // 27
    {35, 5, 0, 0, 0, "SMALLINT"}, // 28
    {35, 10, 0, 0, 0, "INT"}, // 29
    {37, 20, 0, 0, 0, "BIGINT"}, // 30
    {38, 3, 0, 0, 0, "TINYINT"}, // 31
    {39, 5, 0, 0, 0, "SMALLINT"}, // 32
    {40, 10, 0, 0, 0, "INT"}, // 33
    {41, 20, 0, 0, 0, "NUMERIC"}, // 34
    {42, 7, 0, 0, 0, "REAL"}, // 35
    {43, 15, 0, 0, 0, "FLOAT"}, // 36
    {46, 53, 0, 0, 0, "FLOAT"}, // 37
    {48, 10, 0, 0, 0, "DATETIME"}, // 38
    {49, 8, 0, 0, 0, "DATETIME"}, // 39
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 40
    {57, 10, 0, 0, 0, "DATETIME"}, // 41
    {53, 23, 0, 0, 0, "DATETIME"}, // 42
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 43
    {59, 19, 0, 4, 4, "MONEY"}, // 44
    {83, 10, 0, 0, 0, "DATETIME"}, // 45
    {61, 9, 0, 0, 0, "CHAR"}, // 46
    {62, 12, 0, 0, 0, "CHAR"}, // 47
    {63, 9, 0, 0, 0, "CHAR"}, // 48
    {64, 9, 0, 0, 0, "CHAR"}, // 49
    {65, 12, 0, 0, 0, "CHAR"}, // 50
    {66, 15, 0, 0, 0, "CHAR"}, // 51
    {67, 28, 0, 0, 0, "CHAR"}, // 52
    {69, 9, 0, 0, 0, "CHAR"}, // 53
    {70, 12, 0, 0, 0, "CHAR"}, // 54
    {71, 25, 0, 0, 0, "CHAR"}, // 55
    {72, 9, 0, 0, 0, "CHAR"}, // 56
    {73, 22, 0, 0, 0, "CHAR"}, // 57
    {74, 12, 0, 0, 0, "CHAR"}, // 58
    {87, 9, 0, 0, 0, "DATETIME"}, // 59
    {91, 9, 0, 0, 0, "DATETIME"}, // 60
    {95, 9, 0, 0, 0, "DATETIME"}, // 61
    {96, 9, 0, 0, 0, "DATETIME"}, // 62
    {99, 9, 0, 0, 0, "DATETIME"}, // 63
    {101, 9, 0, 0, 0, "DATETIME"}, // 64
    {103, 36, 0, 0, 0, "CHAR"}, // 65
    {105, 8000, 0, 0, 0, "IMAGE"}, // 66
    {29, 20, 0, 0, 0, "NUMERIC IDENTITY"}, // 67
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 68
    {127, 4294967295ULL, 0, 0, 0, "TEXT"}, // 69
    {51, 23, 0, 6, 6, "BIGDATETIME"}, // 70
};

// Mixes the two product families. Character, binary and decimal bounds equal those of kAsa90Rows,
// so type 0 stays CHAR at 20000, while types 33 to 40 have the same rows as in kAseRows. Type 14
// lacks the NUMERIC row of kAseRows, so size 1 gives INT here. Types 53 and 112 both carry the
// name TIMESTAMP, so that name alone does not tell which generic type it came from. The arrays
// share no rows: a change meant for this table and a product's own table has to be made in both.
constexpr SYVDBToDBMSDataType kSybase90Rows[] = {
    {0, 32767, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 32767, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 16382, 0, 0, 0, "CHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {9, 16382, 0, 0, 0, "VARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 10
    {16, 32767, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 12
    {17, 32767, 0, 0, 0, "VARBINARY"}, // 13
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 15
    {23, 2147483647, 0, 0, 0, "IMAGE"}, // 16
    {25, 127, 0, 0, 127, "DECIMAL"}, // 17
    {26, 127, 0, 0, 127, "NUMERIC"}, // 18
    {27, 1, 0, 0, 0, "BIT"}, // 19
    {33, 2, 0, 0, 0, "TINYINT"}, // 20
    {34, 3, 0, 0, 0, "SMALLINT"}, // 21
    {34, 5, 0, 0, 0, "SMALLINT"}, // 22
    {14, 5, 0, 0, 0, "INT"}, // 23
    {14, 9, 0, 0, 0, "INT"}, // 24
    {35, 5, 0, 0, 0, "SMALLINT"}, // 25
    {35, 10, 0, 0, 0, "INT"}, // 26
    {37, 20, 0, 0, 0, "BIGINT"}, // 27
    {38, 3, 0, 0, 0, "TINYINT"}, // 28
    {39, 5, 0, 0, 0, "SMALLINT"}, // 29
    {40, 10, 0, 0, 0, "INT"}, // 30
    {41, 20, 0, 0, 0, "BIGINT"}, // 31
    {42, 7, 0, 0, 0, "REAL"}, // 32
    {43, 15, 0, 0, 0, "FLOAT"}, // 33
    {46, 53, 0, 0, 0, "DOUBLE"}, // 34
    {48, 10, 0, 0, 0, "DATE"}, // 35
    {49, 8, 0, 0, 0, "TIME"}, // 36
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 37
    {57, 10, 0, 0, 0, "DATETIME"}, // 38
    {53, 23, 0, 0, 0, "TIMESTAMP"}, // 39
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 40
    {59, 19, 0, 4, 4, "MONEY"}, // 41
    {83, 10, 0, 0, 0, "DATETIME"}, // 42
    {61, 9, 0, 0, 0, "CHAR"}, // 43
    {62, 12, 0, 0, 0, "CHAR"}, // 44
    {63, 9, 0, 0, 0, "CHAR"}, // 45
    {64, 9, 0, 0, 0, "CHAR"}, // 46
    {65, 12, 0, 0, 0, "CHAR"}, // 47
    {66, 15, 0, 0, 0, "CHAR"}, // 48
    {67, 28, 0, 0, 0, "CHAR"}, // 49
    {69, 9, 0, 0, 0, "CHAR"}, // 50
    {70, 12, 0, 0, 0, "CHAR"}, // 51
    {71, 25, 0, 0, 0, "CHAR"}, // 52
    {72, 9, 0, 0, 0, "CHAR"}, // 53
    {73, 22, 0, 0, 0, "CHAR"}, // 54
    {74, 12, 0, 0, 0, "CHAR"}, // 55
    {87, 9, 0, 0, 0, "DATETIME"}, // 56
    {91, 9, 0, 0, 0, "DATETIME"}, // 57
    {95, 9, 0, 0, 0, "DATETIME"}, // 58
    {96, 9, 0, 0, 0, "DATETIME"}, // 59
    {99, 9, 0, 0, 0, "DATETIME"}, // 60
    {101, 9, 0, 0, 0, "DATETIME"}, // 61
    {103, 36, 0, 0, 0, "CHAR"}, // 62
    {105, 8000, 0, 0, 0, "IMAGE"}, // 63
    {29, 20, 0, 0, 0, "NUMERIC IDENTITY"}, // 64
    {112, 8, 0, 0, 0, "TIMESTAMP"}, // 65
};

// Follows kAseRows in most names but has tighter character bounds and fewer types. Type 0 at 3000
// exceeds 1960 and becomes TEXT, where kAseRows still gives CHAR; type 1 at 3000 is within 4000
// and stays VARCHAR. Types 0 and 1 thus switch to TEXT at different sizes, so their bounds must
// not be taken as a pair. Type 112 is BINARY here and TIMESTAMP in kAseRows. Types 11, 12, 51 and
// 127 have no row in this table, so there is no last row of theirs to fall back on.
constexpr SYVDBToDBMSDataType kSybase125Rows[] = {
    {0, 1960, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 4000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 5
    {8, 4000, 0, 0, 0, "NCHAR"}, // 6
    {8, 1073741823, 0, 0, 0, "NTEXT"}, // 7
    {9, 4000, 0, 0, 0, "NVARCHAR"}, // 8
    {9, 1073741823, 0, 0, 0, "NTEXT"}, // 9
    {10, 1073741823, 0, 0, 0, "NTEXT"}, // 10
    {16, 1960, 0, 0, 0, "BINARY"}, // 11
    {16, 2147483647, 0, 0, 0, "IMAGE"}, // 12
    {17, 1960, 0, 0, 0, "VARBINARY"}, // 13
    {17, 2147483647, 0, 0, 0, "IMAGE"}, // 14
    {20, 2147483647, 0, 0, 0, "IMAGE"}, // 15
    {23, 2147483647, 0, 0, 0, "IMAGE"}, // 16
    {25, 38, 0, 0, 38, "DECIMAL"}, // 17
    {26, 38, 0, 0, 38, "NUMERIC"}, // 18
    {27, 1, 0, 0, 0, "BIT"}, // 19
    {33, 2, 0, 0, 0, "TINYINT"}, // 20
    {34, 3, 0, 0, 0, "SMALLINT"}, // 21
    {34, 5, 0, 0, 0, "SMALLINT"}, // 22
    {14, 5, 0, 0, 0, "INT"}, // 23
    {14, 9, 0, 0, 0, "INT"}, // 24
    {35, 5, 0, 0, 0, "SMALLINT"}, // 25
    {35, 10, 0, 0, 0, "INT"}, // 26
    {37, 20, 0, 0, 0, "BIGINT"}, // 27
    {38, 3, 0, 0, 0, "TINYINT"}, // 28
    {39, 5, 0, 0, 0, "SMALLINT"}, // 29
    {40, 10, 0, 0, 0, "INT"}, // 30
    {41, 20, 0, 0, 0, "NUMERIC"}, // 31
    {42, 7, 0, 0, 0, "REAL"}, // 32
    {43, 15, 0, 0, 0, "FLOAT"}, // 33
    {46, 53, 0, 0, 0, "FLOAT"}, // 34
    {48, 10, 0, 0, 0, "DATETIME"}, // 35
    {49, 8, 0, 0, 0, "DATETIME"}, // 36
    {52, 16, 0, 0, 0, "SMALLDATETIME"}, // 37
    {57, 10, 0, 0, 0, "DATETIME"}, // 38
    {53, 23, 0, 0, 0, "DATETIME"}, // 39
    {58, 10, 0, 4, 4, "SMALLMONEY"}, // 40
    {59, 19, 0, 4, 4, "MONEY"}, // 41
    {83, 10, 0, 0, 0, "DATETIME"}, // 42
    {61, 9, 0, 0, 0, "CHAR"}, // 43
    {62, 12, 0, 0, 0, "CHAR"}, // 44
    {63, 9, 0, 0, 0, "CHAR"}, // 45
    {64, 9, 0, 0, 0, "CHAR"}, // 46
    {65, 12, 0, 0, 0, "CHAR"}, // 47
    {66, 15, 0, 0, 0, "CHAR"}, // 48
    {67, 28, 0, 0, 0, "CHAR"}, // 49
    {69, 9, 0, 0, 0, "CHAR"}, // 50
    {70, 12, 0, 0, 0, "CHAR"}, // 51
    {71, 25, 0, 0, 0, "CHAR"}, // 52
    {72, 9, 0, 0, 0, "CHAR"}, // 53
    {73, 22, 0, 0, 0, "CHAR"}, // 54
    {74, 12, 0, 0, 0, "CHAR"}, // 55
    {87, 9, 0, 0, 0, "DATETIME"}, // 56
    {91, 9, 0, 0, 0, "DATETIME"}, // 57
    {95, 9, 0, 0, 0, "DATETIME"}, // 58
    {96, 9, 0, 0, 0, "DATETIME"}, // 59
    {99, 9, 0, 0, 0, "DATETIME"}, // 60
    {101, 9, 0, 0, 0, "DATETIME"}, // 61
    {103, 36, 0, 0, 0, "CHAR"}, // 62
    {105, 8000, 0, 0, 0, "IMAGE"}, // 63
    {29, 20, 0, 0, 0, "NUMERIC IDENTITY"}, // 64
    {112, 8, 0, 0, 0, "BINARY"}, // 65
};

} // namespace

// Constructing an object of this class is what registers the map. That has to happen before the
// 12.0 object of the same subtype is constructed. The order comes from where the objects are
// created; moving these constructor bodies around changes nothing.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90()
{
    // The rows are constexpr at namespace scope, so they are ready before any constructor runs at
    // start-up and last as long as the program. A pointer kept to them stays valid, and the order
    // in which source files are initialized does not matter to them.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE, 9, 0, kAsa90Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120()
{
    // Major and minor are passed as two integers. As numbers 9 comes before 12, which is the
    // ascending order the maps need; compared as text, "12" would sort before "9".
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE, 12, 0, kAsa120Rows);
}

// This is the one IQ map here, so its place among the other registrations does not touch the
// ascending order within a subtype.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90()
{
    // The version stands only in this call, as the array's name does not carry it. A map for a
    // later IQ version needs its own array and must be registered after this one.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_SYBASE_IQ, 9, 0, kIqRows);
}

// Registers the single Enterprise map. It has the same version numbers as the second map of the
// unknown subtype, and the subtype constant keeps them apart.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125()
{
    // The minor number matters here: 12.5 is passed as 12 and 5, not as one decimal value. The
    // array must match the subtype, because kSybase125Rows would also compile here but would turn
    // type 0 into TEXT from 1961 on.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE, 12, 5, kAseRows);
}

// Covers a Sybase server of which only the version is known. The unknown subtype has its own
// ascending pair, this map and then the one for 12.5.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90()
{
    // The unknown subtype is passed as an ordinary key next to the product subtypes, so its rows
    // are registered separately and do not replace a product's map.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN, 9, 0, kSybase90Rows);
}

// Has to run after the 9.0 constructor of the unknown subtype, for the same reason of ascending
// version as with the Anywhere maps.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125()
{
    // Versions 9.0 and 12.5 differ in more than bounds: type 48 is DATE in the earlier table and
    // DATETIME in this one, so swapping the two arrays would change type names too.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN, 12, 5, kSybase125Rows);
}
