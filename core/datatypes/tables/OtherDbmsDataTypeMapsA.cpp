// The generic-to-DBMS data-type maps of other DBMSs (group A), and the common
// map that answers for every kind without a map of its own. Rows are constant
// data in registration order.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// Registers the type maps of ANTS, Solid, Paradox, Interbase and Firebird, plus a one-row common
// map that Oracle SQL Forms shares. Each row ties a generic type number and four further numbers
// to a DBMS type name; where a type number has several rows, the second value rises from one to
// the next. Constructing an initializer object makes one registration call with the kind, the
// unknown sub-type, two zeros and an array. The arrays are read-only with static storage, so they
// outlive the constructors that pass them.
constexpr SYVDBToDBMSDataType kAntsRows[] = {
    {0, 60000, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 60000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {4, 60000, 0, 0, 0, "VARCHAR"}, // 4
    {136, 60000, 0, 0, 0, "VARCHAR"}, // 5
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 7
    {8, 30000, 0, 0, 0, "NCHAR"}, // 8
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 9
    {9, 30000, 0, 0, 0, "NVARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 11
    {10, 30000, 0, 0, 0, "NVARCHAR"}, // 12
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {16, 60000, 0, 0, 0, "BINARY"}, // 14
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 15
    {17, 60000, 0, 0, 0, "VARBINARY"}, // 16
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 17
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {35, 10, 0, 0, 0, "INTEGER"}, // 24
    {37, 20, 0, 0, 0, "BIGINT"}, // 25
    {38, 3, 0, 0, 0, "SMALLINT"}, // 26
    {39, 5, 0, 0, 0, "SMALLINT"}, // 27
    {40, 10, 0, 0, 0, "INTEGER"}, // 28
    {41, 20, 0, 0, 0, "BIGINT"}, // 29
    {42, 24, 0, 0, 0, "REAL"}, // 30
    {43, 53, 0, 0, 0, "DOUBLE"}, // 31
    {46, 53, 0, 0, 0, "DOUBLE"}, // 32
    {48, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIME"}, // 34
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 35
    {57, 10, 0, 0, 0, "DATE"}, // 36
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 37
    {58, 10, 0, 4, 4, "MONEY"}, // 38
    {59, 19, 0, 4, 4, "MONEY"}, // 39
    {61, 9, 0, 0, 0, "CHAR"}, // 40
    {62, 9, 0, 0, 0, "CHAR"}, // 41
    {63, 9, 0, 0, 0, "CHAR"}, // 42
    {64, 9, 0, 0, 0, "CHAR"}, // 43
    {65, 9, 0, 0, 0, "CHAR"}, // 44
    {66, 9, 0, 0, 0, "CHAR"}, // 45
    {67, 9, 0, 0, 0, "CHAR"}, // 46
    {69, 9, 0, 0, 0, "CHAR"}, // 47
    {70, 9, 0, 0, 0, "CHAR"}, // 48
    {71, 9, 0, 0, 0, "CHAR"}, // 49
    {72, 9, 0, 0, 0, "CHAR"}, // 50
    {73, 9, 0, 0, 0, "CHAR"}, // 51
    {74, 9, 0, 0, 0, "CHAR"}, // 52
    {103, 36, 0, 0, 0, "CHAR"}, // 53
    {105, 8000, 0, 0, 0, "CHAR"}, // 54
    {112, 8, 0, 0, 0, "BLOB"}, // 55
};

// Each generic type number has a single row, so size does not change the type name here: number 0
// is CHAR up to 2147483647, where kAntsRows moves from CHAR to CLOB above 60000. Numbers 8, 9 and
// 10 also carry the full 2147483647, not the halved 1073741823 of kAntsRows. These 47 rows cover
// the same type numbers that kAntsRows spreads over 56.
constexpr SYVDBToDBMSDataType kSolidRows[] = {
    {0, 2147483647, 0, 0, 0, "CHAR"}, // 0
    {1, 2147483647, 0, 0, 0, "VARCHAR"}, // 1
    {4, 2147483647, 0, 0, 0, "LONG VARCHAR"}, // 2
    {136, 2147483647, 0, 0, 0, "LONG VARCHAR"}, // 3
    {8, 2147483647, 0, 0, 0, "WCHAR"}, // 4
    {9, 2147483647, 0, 0, 0, "WVARCHAR"}, // 5
    {10, 2147483647, 0, 0, 0, "LONG WVARCHAR"}, // 6
    {16, 2147483647, 0, 0, 0, "BINARY"}, // 7
    {17, 2147483647, 0, 0, 0, "VARBINARY"}, // 8
    {20, 2147483647, 0, 0, 0, "LONG VARBINARY"}, // 9
    {25, 31, 0, 0, 31, "DECIMAL"}, // 10
    {26, 31, 0, 0, 31, "NUMERIC"}, // 11
    {27, 1, 0, 0, 0, "TINYINT"}, // 12
    {33, 3, 0, 0, 0, "TINYINT"}, // 13
    {34, 5, 0, 0, 0, "SMALLINT"}, // 14
    {35, 10, 0, 0, 0, "INTEGER"}, // 15
    {37, 20, 0, 0, 0, "BIGINT"}, // 16
    {38, 3, 0, 0, 0, "TINYINT"}, // 17
    {39, 5, 0, 0, 0, "SMALLINT"}, // 18
    {40, 10, 0, 0, 0, "INTEGER"}, // 19
    {41, 20, 0, 0, 0, "BIGINT"}, // 20
    {42, 24, 0, 0, 0, "REAL"}, // 21
    {43, 53, 0, 0, 0, "FLOAT"}, // 22
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 23
    {48, 10, 0, 0, 0, "DATE"}, // 24
    {49, 8, 0, 0, 0, "TIME"}, // 25
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 26
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 27
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 28
    {58, 10, 0, 4, 4, "NUMERIC"}, // 29
    {59, 19, 0, 4, 4, "NUMERIC"}, // 30
    {61, 9, 0, 0, 0, "CHAR"}, // 31
    {62, 9, 0, 0, 0, "CHAR"}, // 32
    {63, 9, 0, 0, 0, "CHAR"}, // 33
    {64, 9, 0, 0, 0, "CHAR"}, // 34
    {65, 9, 0, 0, 0, "CHAR"}, // 35
    {66, 9, 0, 0, 0, "CHAR"}, // 36
    {67, 9, 0, 0, 0, "CHAR"}, // 37
    {69, 9, 0, 0, 0, "CHAR"}, // 38
    {70, 9, 0, 0, 0, "CHAR"}, // 39
    {71, 9, 0, 0, 0, "CHAR"}, // 40
    {72, 9, 0, 0, 0, "CHAR"}, // 41
    {73, 9, 0, 0, 0, "CHAR"}, // 42
    {74, 9, 0, 0, 0, "CHAR"}, // 43
    {103, 36, 0, 0, 0, "CHAR"}, // 44
    {105, 8000, 0, 0, 0, "CHAR"}, // 45
    {112, 8, 0, 0, 0, "BINARY"}, // 46
};

// Equal to kAntsRows row for row, yet a separate array, so an edit to one does not reach the
// other. Limits for numbers 8, 9 and 10 are half of those for 0, 1 and 4: 30000 against 60000, and
// 1073741823 against 2147483647, rounded down. Numbers 4 and 136 alternate in rows 4 to 7, so rows
// of one number need not be neighbours. For number 1, 70000 exceeds row 2 and first fits row 3,
// CLOB.
constexpr SYVDBToDBMSDataType kParadoxRows[] = {
    {0, 60000, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 1
    {1, 60000, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {4, 60000, 0, 0, 0, "VARCHAR"}, // 4
    {136, 60000, 0, 0, 0, "VARCHAR"}, // 5
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 7
    {8, 30000, 0, 0, 0, "NCHAR"}, // 8
    {8, 1073741823, 0, 0, 0, "CLOB"}, // 9
    {9, 30000, 0, 0, 0, "NVARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 11
    {10, 30000, 0, 0, 0, "NVARCHAR"}, // 12
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 13
    {16, 60000, 0, 0, 0, "BINARY"}, // 14
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 15
    {17, 60000, 0, 0, 0, "VARBINARY"}, // 16
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 17
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {35, 10, 0, 0, 0, "INTEGER"}, // 24
    {37, 20, 0, 0, 0, "BIGINT"}, // 25
    {38, 3, 0, 0, 0, "SMALLINT"}, // 26
    {39, 5, 0, 0, 0, "SMALLINT"}, // 27
    {40, 10, 0, 0, 0, "INTEGER"}, // 28
    {41, 20, 0, 0, 0, "BIGINT"}, // 29
    {42, 24, 0, 0, 0, "REAL"}, // 30
    {43, 53, 0, 0, 0, "DOUBLE"}, // 31
    {46, 53, 0, 0, 0, "DOUBLE"}, // 32
    {48, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIME"}, // 34
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 35
    {57, 10, 0, 0, 0, "DATE"}, // 36
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 37
    {58, 10, 0, 4, 4, "MONEY"}, // 38
    {59, 19, 0, 4, 4, "MONEY"}, // 39
    {61, 9, 0, 0, 0, "CHAR"}, // 40
    {62, 9, 0, 0, 0, "CHAR"}, // 41
    {63, 9, 0, 0, 0, "CHAR"}, // 42
    {64, 9, 0, 0, 0, "CHAR"}, // 43
    {65, 9, 0, 0, 0, "CHAR"}, // 44
    {66, 9, 0, 0, 0, "CHAR"}, // 45
    {67, 9, 0, 0, 0, "CHAR"}, // 46
    {69, 9, 0, 0, 0, "CHAR"}, // 47
    {70, 9, 0, 0, 0, "CHAR"}, // 48
    {71, 9, 0, 0, 0, "CHAR"}, // 49
    {72, 9, 0, 0, 0, "CHAR"}, // 50
    {73, 9, 0, 0, 0, "CHAR"}, // 51
    {74, 9, 0, 0, 0, "CHAR"}, // 52
    {103, 36, 0, 0, 0, "CHAR"}, // 53
    {105, 8000, 0, 0, 0, "CHAR"}, // 54
    {112, 8, 0, 0, 0, "BLOB"}, // 55
};

// Two constructors below pass this array, one for the common kind and one for Oracle SQL Forms, so
// a row added here changes both maps. Generic type number 1 is the one number it answers for. To
// let the two maps differ, give one of them its own array first.
constexpr SYVDBToDBMSDataType kCommonRows[] = {
    {1, 255, 0, 0, 0, "VARCHAR"}, // 0
};

// Number 0 climbs through three types, CHAR to 2000, VARCHAR to 4000, then CLOB, so 3000 first
// fits row 1. Number 8 turns at 1000 and 2000 and ends in NCLOB, while 9 and 10 end in CLOB. The
// third number is zero except in rows 40 and 45, where it is 9. Rows 18 and 19 hold -84 as the
// fourth number, so that field needs a signed type: brace initialization rejects a negative
// constant for an unsigned one.
constexpr SYVDBToDBMSDataType kInterbaseRows[] = {
    {0, 2000, 0, 0, 0, "CHAR"}, // 0
    {0, 4000, 0, 0, 0, "VARCHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 2
    {1, 4000, 0, 0, 0, "VARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 5
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {8, 1000, 0, 0, 0, "CHAR"}, // 7
    {8, 2000, 0, 0, 0, "VARCHAR"}, // 8
    {8, 1073741823, 0, 0, 0, "NCLOB"}, // 9
    {9, 2000, 0, 0, 0, "VARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 11
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 12
    {16, 2000, 0, 0, 0, "BLOB"}, // 13
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 14
    {17, 2000, 0, 0, 0, "BLOB"}, // 15
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 16
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 17
    {25, 38, 0, -84, 127, "DECIMAL"}, // 18
    {26, 38, 0, -84, 127, "NUMERIC"}, // 19
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 20
    {33, 3, 0, 0, 0, "SMALLINT"}, // 21
    {34, 5, 0, 0, 0, "SMALLINT"}, // 22
    {35, 10, 0, 0, 0, "INTEGER"}, // 23
    {37, 20, 0, 0, 0, "NUMERIC"}, // 24
    {38, 3, 0, 0, 0, "SMALLINT"}, // 25
    {39, 5, 0, 0, 0, "SMALLINT"}, // 26
    {40, 10, 0, 0, 0, "INTEGER"}, // 27
    {41, 20, 0, 0, 0, "NUMERIC"}, // 28
    {42, 24, 0, 0, 0, "FLOAT"}, // 29
    {43, 53, 0, 0, 0, "FLOAT"}, // 30
    {46, 53, 0, 0, 0, "NUMERIC"}, // 31
    {48, 10, 0, 0, 0, "DATE"}, // 32
    {57, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIMESTAMP"}, // 34
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 35
    {53, 19, 0, 0, 0, "TIMESTAMP"}, // 36
    {58, 10, 0, 4, 4, "NUMERIC"}, // 37
    {59, 19, 0, 4, 4, "NUMERIC"}, // 38
    {61, 9, 0, 0, 0, "CHAR"}, // 39
    {62, 12, 9, 0, 0, "CHAR"}, // 40
    {63, 9, 0, 0, 0, "CHAR"}, // 41
    {64, 9, 0, 0, 0, "CHAR"}, // 42
    {65, 12, 0, 0, 0, "CHAR"}, // 43
    {66, 15, 0, 0, 0, "CHAR"}, // 44
    {67, 28, 9, 0, 9, "CHAR"}, // 45
    {69, 9, 0, 0, 0, "CHAR"}, // 46
    {70, 12, 0, 0, 0, "CHAR"}, // 47
    {71, 25, 0, 0, 0, "CHAR"}, // 48
    {72, 9, 0, 0, 0, "CHAR"}, // 49
    {73, 22, 0, 0, 0, "CHAR"}, // 50
    {74, 12, 0, 0, 0, "CHAR"}, // 51
    {103, 36, 0, 0, 0, "CHAR"}, // 52
    {105, 8000, 0, 0, 0, "BLOB"}, // 53
    {106, 2147483647, 0, 0, 0, "BLOB"}, // 54
    {112, 8, 0, 0, 0, "BLOB"}, // 55
};

// Differs from kInterbaseRows in three places: row 3 lets number 1 stay VARCHAR up to 32765
// instead of 4000, row 24 maps 37 to BIGINT with 19 instead of NUMERIC with 20, and row 56 adds
// number 135. The other rows agree index by index, so a change meant for both must be made twice.
// The longer VARCHAR does not extend to number 0: 5000 first fits row 2, CLOB, for 0, but row 3,
// VARCHAR, for 1.
constexpr SYVDBToDBMSDataType kFirebirdRows[] = {
    {0, 2000, 0, 0, 0, "CHAR"}, // 0
    {0, 4000, 0, 0, 0, "VARCHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 2
    {1, 32765, 0, 0, 0, "VARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 4
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 5
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {8, 1000, 0, 0, 0, "CHAR"}, // 7
    {8, 2000, 0, 0, 0, "VARCHAR"}, // 8
    {8, 1073741823, 0, 0, 0, "NCLOB"}, // 9
    {9, 2000, 0, 0, 0, "VARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "CLOB"}, // 11
    {10, 1073741823, 0, 0, 0, "CLOB"}, // 12
    {16, 2000, 0, 0, 0, "BLOB"}, // 13
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 14
    {17, 2000, 0, 0, 0, "BLOB"}, // 15
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 16
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 17
    {25, 38, 0, -84, 127, "DECIMAL"}, // 18
    {26, 38, 0, -84, 127, "NUMERIC"}, // 19
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 20
    {33, 3, 0, 0, 0, "SMALLINT"}, // 21
    {34, 5, 0, 0, 0, "SMALLINT"}, // 22
    {35, 10, 0, 0, 0, "INTEGER"}, // 23
    {37, 19, 0, 0, 0, "BIGINT"}, // 24
    {38, 3, 0, 0, 0, "SMALLINT"}, // 25
    {39, 5, 0, 0, 0, "SMALLINT"}, // 26
    {40, 10, 0, 0, 0, "INTEGER"}, // 27
    {41, 20, 0, 0, 0, "NUMERIC"}, // 28
    {42, 24, 0, 0, 0, "FLOAT"}, // 29
    {43, 53, 0, 0, 0, "FLOAT"}, // 30
    {46, 53, 0, 0, 0, "NUMERIC"}, // 31
    {48, 10, 0, 0, 0, "DATE"}, // 32
    {57, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIMESTAMP"}, // 34
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 35
    {53, 19, 0, 0, 0, "TIMESTAMP"}, // 36
    {58, 10, 0, 4, 4, "NUMERIC"}, // 37
    {59, 19, 0, 4, 4, "NUMERIC"}, // 38
    {61, 9, 0, 0, 0, "CHAR"}, // 39
    {62, 12, 9, 0, 0, "CHAR"}, // 40
    {63, 9, 0, 0, 0, "CHAR"}, // 41
    {64, 9, 0, 0, 0, "CHAR"}, // 42
    {65, 12, 0, 0, 0, "CHAR"}, // 43
    {66, 15, 0, 0, 0, "CHAR"}, // 44
    {67, 28, 9, 0, 9, "CHAR"}, // 45
    {69, 9, 0, 0, 0, "CHAR"}, // 46
    {70, 12, 0, 0, 0, "CHAR"}, // 47
    {71, 25, 0, 0, 0, "CHAR"}, // 48
    {72, 9, 0, 0, 0, "CHAR"}, // 49
    {73, 22, 0, 0, 0, "CHAR"}, // 50
    {74, 12, 0, 0, 0, "CHAR"}, // 51
    {103, 36, 0, 0, 0, "CHAR"}, // 52
    {105, 8000, 0, 0, 0, "BLOB"}, // 53
    {106, 2147483647, 0, 0, 0, "BLOB"}, // 54
    {112, 8, 0, 0, 0, "BLOB"}, // 55
    {135, 2147483647, 0, 0, 0, "BLOB SUB_TYPE TEXT"}, // 56
};

} // namespace

// The rows are handed over when an object of this class is constructed, not at the point where the
// array is defined. The 00 that ends the class name matches the two zeros passed below.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The array goes in without a row count, unlike the Oracle maps, which pass a null pointer and
    // a count of 0. Adding or removing rows therefore needs no change to this call.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kAntsRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The argument list alone ties kSolidRows to the Solid kind. All arrays here have the same
    // element type, so passing the wrong one would still compile.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSolidRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kParadoxRows);
}

// The common rows are registered through this constructor, so a lookup that falls back to them
// depends on it having run.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_COMMON, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCommonRows);
}

// Gives this kind an entry of its own, with the same single row as the common map.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The first argument is what keeps this registration apart from the common one, since the
    // remaining arguments are identical.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ORACLE_SQL_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kCommonRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // A mix-up with kFirebirdRows would be hard to spot, as it shows mainly in number 1 stopping
    // at 32765 instead of 4000 and in number 37 naming BIGINT instead of NUMERIC.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kInterbaseRows);
}

// Passes all 57 rows, not just the differences from Interbase, so this map does not build on the
// Interbase initializer.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kFirebirdRows);
}
