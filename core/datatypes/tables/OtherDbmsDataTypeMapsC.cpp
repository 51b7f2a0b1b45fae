// The generic-to-DBMS data-type maps of other DBMSs (group C). Rows are
// constant data in registration order.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// Registers the type maps of the SPLICE_MACHINE, NEOVIEW, SEABASE and NUODB kinds. Four constexpr
// arrays hold the rows, and each initializer's constructor sends one of them to the registration
// function with its kind, the unknown sub-type and two zeros. A row gives a generic type number,
// four further numbers and a DBMS type name. Where a type number has several rows, the second
// value rises or stays equal down the array, so the first row that is large enough is also the
// tightest. Type numbers are not sorted, so a row's position says nothing about its number.
constexpr SYVDBToDBMSDataType kSpliceMachineRows[] = {
    {0, 10485760, 0, 0, 0, "CHAR"}, // 0
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 1
    {1, 10485760, 0, 0, 0, "VARCHAR"}, // 2
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 3
    {4, 10485760, 0, 0, 0, "VARCHAR"}, // 4
    {136, 10485760, 0, 0, 0, "VARCHAR"}, // 5
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 6
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 7
    {8, 10485760, 0, 0, 0, "CHAR"}, // 8
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {9, 10485760, 0, 0, 0, "VARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "VARCHAR"}, // 11
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 12
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 13
    {110, 1073741823, 0, 0, 0, "XML"}, // 14
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 15
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 16
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 17
    {23, 2147483647, 0, 0, 0, "BYTEA"}, // 18
    {25, 31, 0, 0, 31, "DECIMAL"}, // 19
    {26, 31, 0, 0, 31, "NUMERIC"}, // 20
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 21
    {33, 3, 0, 0, 0, "SMALLINT"}, // 22
    {34, 5, 0, 0, 0, "SMALLINT"}, // 23
    {14, 9, 0, 0, 0, "INTEGER"}, // 24
    {35, 10, 0, 0, 0, "INTEGER"}, // 25
    {37, 20, 0, 0, 0, "BIGINT"}, // 26
    {38, 3, 0, 0, 0, "SMALLINT"}, // 27
    {39, 5, 0, 0, 0, "SMALLINT"}, // 28
    {40, 10, 0, 0, 0, "INTEGER"}, // 29
    {41, 20, 0, 0, 0, "BIGINT"}, // 30
    {42, 24, 0, 0, 0, "REAL"}, // 31
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 32
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 33
    {48, 10, 0, 0, 0, "DATE"}, // 34
    {49, 8, 0, 0, 0, "TIME"}, // 35
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 36
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 37
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 38
    {58, 10, 0, 4, 4, "MONEY"}, // 39
    {59, 19, 0, 4, 4, "NUMERIC"}, // 40
    {61, 9, 0, 0, 0, "INTERVAL()"}, // 41
    {62, 12, 0, 0, 0, "INTERVAL()"}, // 42
    {63, 9, 0, 0, 0, "INTERVAL()"}, // 43
    {64, 9, 0, 0, 0, "INTERVAL()"}, // 44
    {65, 12, 0, 0, 0, "INTERVAL()"}, // 45
    {66, 15, 0, 0, 0, "INTERVAL()"}, // 46
    {67, 28, 0, 0, 0, "INTERVAL()"}, // 47
    {69, 9, 0, 0, 0, "INTERVAL()"}, // 48
    {70, 12, 0, 0, 0, "INTERVAL()"}, // 49
    {71, 25, 0, 0, 0, "INTERVAL()"}, // 50
    {72, 9, 0, 0, 0, "INTERVAL()"}, // 51
    {73, 22, 0, 0, 0, "INTERVAL()"}, // 52
    {74, 12, 0, 0, 0, "INTERVAL()"}, // 53
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 54
    {103, 36, 0, 0, 0, "CHAR"}, // 55
    {105, 8000, 0, 0, 0, "CHAR"}, // 56
    {112, 8, 0, 0, 0, "BYTEA"}, // 57
    {104, 83886080, 0, 0, 0, "OID"}, // 58
    {114, 10485760, 0, 0, 0, "INTEGER[]"}, // 59
    {116, 10485760, 0, 0, 0, "CHARACTER()[]"}, // 60
    {117, 10485760, 0, 0, 0, "CHARACTER VARYING()[]"}, // 61
    {118, 19, 0, 0, 19, "NUMERIC()[]"}, // 62
    {119, 10485760, 0, 0, 0, "BIT()[]"}, // 63
    {120, 10485760, 0, 0, 0, "BIT VARYING()[]"}, // 64
    {121, 10485760, 0, 0, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"}, // 65
    {122, 10485760, 0, 0, 0, "TIME() WITHOUT TIME ZONE[]"}, // 66
};

// Rows 36 to 48 are the interval types, where the third and fifth numbers vary. Names with one
// field, such as INTERVAL DAY(), have 18 as second and third number, except row 48, whose third is
// 0; names that span two fields have 2 as the third. The fifth number is 6 where the name includes
// SECOND and 0 in the other interval rows. Numbers 0, 1, 4 and 136 end at 32708, whereas 8, 9 and
// 10 go on to TEXT: 40000 fits row 5 for number 8 but no row for number 0.
constexpr SYVDBToDBMSDataType kNeoviewRows[] = {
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
    {25, 31, 0, 0, 31, "NUMERIC"}, // 13
    {26, 31, 0, 0, 31, "NUMERIC"}, // 14
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 15
    {33, 3, 0, 0, 0, "SMALLINT"}, // 16
    {34, 5, 0, 0, 0, "SMALLINT"}, // 17
    {14, 9, 0, 0, 0, "INTEGER"}, // 18
    {36, 10, 0, 0, 0, "INTEGER"}, // 19
    {35, 10, 0, 0, 0, "INTEGER"}, // 20
    {37, 20, 0, 0, 0, "LARGEINT"}, // 21
    {38, 3, 0, 0, 0, "SMALLINT"}, // 22
    {39, 5, 0, 0, 0, "SMALLINT"}, // 23
    {40, 10, 0, 0, 0, "INTEGER"}, // 24
    {41, 20, 0, 0, 0, "BIGINT"}, // 25
    {42, 53, 0, 0, 0, "FLOAT"}, // 26
    {43, 53, 0, 0, 0, "FLOAT"}, // 27
    {46, 53, 0, 0, 0, "FLOAT"}, // 28
    {48, 10, 0, 0, 0, "DATE"}, // 29
    {49, 8, 0, 0, 0, "TIME"}, // 30
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 31
    {57, 19, 0, 0, 0, "TIMESTAMP"}, // 32
    {53, 26, 0, 0, 6, "TIMESTAMP"}, // 33
    {58, 10, 0, 4, 4, "MONEY"}, // 34
    {59, 18, 0, 4, 4, "NUMERIC"}, // 35
    {61, 18, 18, 0, 0, "INTERVAL YEAR()"}, // 36
    {62, 12, 2, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 37
    {63, 18, 18, 0, 0, "INTERVAL MONTH()"}, // 38
    {64, 18, 18, 0, 0, "INTERVAL DAY()"}, // 39
    {65, 12, 2, 0, 0, "INTERVAL DAY() TO HOUR"}, // 40
    {66, 15, 2, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 41
    {67, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND"}, // 42
    {69, 18, 18, 0, 0, "INTERVAL HOUR()"}, // 43
    {70, 12, 2, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 44
    {71, 25, 2, 0, 6, "INTERVAL HOUR() TO SECOND"}, // 45
    {72, 18, 18, 0, 0, "INTERVAL MINUTE()"}, // 46
    {73, 22, 2, 0, 6, "INTERVAL MINUTE() TO SECOND"}, // 47
    {74, 18, 0, 0, 6, "INTERVAL SECOND()"}, // 48
    {103, 36, 0, 0, 0, "VARCHAR"}, // 49
    {31, 64000, 0, 0, 0, "CHAR"}, // 50
    {32, 64000, 0, 0, 0, "VARCHAR"}, // 51
};

// Rows 56 to 82 hold every DATETIME range that starts at YEAR through SECOND and ends at the same
// or a finer field, down to FRACTION: 7 + 6 + 5 + 4 + 3 + 2 gives 27 rows, for numbers 75 to 101.
// The numbers do not follow the field order (80 is YEAR TO SECOND, 81 DAY TO DAY, 87 YEAR TO
// FRACTION()), so a name cannot be worked out from its number. Number 53 has two rows with the
// same 26: zeros lead to YEAR TO SECOND in row 39, and 6 and 6 to YEAR TO FRACTION() in row 40.
constexpr SYVDBToDBMSDataType kSeabaseRows[] = {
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
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 22
    {33, 3, 0, 0, 0, "SMALLINT"}, // 23
    {34, 5, 0, 0, 0, "SMALLINT"}, // 24
    {14, 9, 0, 0, 0, "INTEGER"}, // 25
    {35, 10, 0, 0, 0, "INTEGER"}, // 26
    {37, 20, 0, 0, 0, "INT8"}, // 27
    {38, 3, 0, 0, 0, "SMALLINT"}, // 28
    {39, 5, 0, 0, 0, "SMALLINT"}, // 29
    {40, 10, 0, 0, 0, "INTEGER"}, // 30
    {41, 20, 0, 0, 0, "INT8"}, // 31
    {42, 24, 0, 0, 0, "REAL"}, // 32
    {43, 53, 0, 0, 0, "FLOAT"}, // 33
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 34
    {48, 10, 0, 0, 0, "DATE"}, // 35
    {49, 8, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 36
    {52, 16, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 37
    {57, 10, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 38
    {53, 26, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 39
    {53, 26, 0, 6, 6, "DATETIME YEAR TO FRACTION()"}, // 40
    {58, 10, 0, 4, 4, "DECIMAL"}, // 41
    {59, 19, 0, 4, 4, "MONEY"}, // 42
    {61, 9, 0, 0, 0, "INTERVAL YEAR() TO YEAR"}, // 43
    {62, 12, 0, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 44
    {63, 9, 0, 0, 0, "INTERVAL MONTH() TO MONTH"}, // 45
    {64, 9, 0, 0, 0, "INTERVAL DAY() TO DAY"}, // 46
    {65, 12, 0, 0, 0, "INTERVAL DAY() TO HOUR"}, // 47
    {66, 15, 0, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 48
    {67, 28, 0, 0, 0, "INTERVAL DAY() TO FRACTION()"}, // 49
    {69, 9, 0, 0, 0, "INTERVAL HOUR() TO HOUR"}, // 50
    {70, 12, 0, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 51
    {71, 25, 0, 0, 0, "INTERVAL HOUR() TO SECOND"}, // 52
    {72, 9, 0, 0, 0, "INTERVAL MINUTE() TO MINUTE"}, // 53
    {73, 22, 0, 0, 0, "INTERVAL MINUTE() TO SECOND"}, // 54
    {74, 12, 0, 0, 0, "INTERVAL SECOND() TO SECOND"}, // 55
    {75, 9, 0, 0, 0, "DATETIME YEAR TO YEAR"}, // 56
    {76, 9, 0, 0, 0, "DATETIME YEAR TO MONTH"}, // 57
    {77, 9, 0, 0, 0, "DATETIME YEAR TO DAY"}, // 58
    {78, 9, 0, 0, 0, "DATETIME YEAR TO HOUR"}, // 59
    {79, 9, 0, 0, 0, "DATETIME YEAR TO MINUTE"}, // 60
    {80, 9, 0, 0, 0, "DATETIME YEAR TO SECOND"}, // 61
    {81, 9, 0, 0, 0, "DATETIME DAY TO DAY"}, // 62
    {82, 9, 0, 0, 0, "DATETIME HOUR TO HOUR"}, // 63
    {83, 9, 0, 0, 0, "DATETIME HOUR TO MINUTE"}, // 64
    {84, 9, 0, 0, 0, "DATETIME HOUR TO SECOND"}, // 65
    {85, 9, 0, 0, 0, "DATETIME MONTH TO MONTH"}, // 66
    {86, 9, 0, 0, 0, "DATETIME MONTH TO DAY"}, // 67
    {87, 9, 0, 0, 0, "DATETIME YEAR TO FRACTION()"}, // 68
    {88, 9, 0, 0, 0, "DATETIME MONTH TO HOUR"}, // 69
    {89, 9, 0, 0, 0, "DATETIME MONTH TO MINUTE"}, // 70
    {90, 9, 0, 0, 0, "DATETIME MONTH TO SECOND"}, // 71
    {91, 9, 0, 0, 0, "DATETIME MONTH TO FRACTION()"}, // 72
    {92, 9, 0, 0, 0, "DATETIME DAY TO HOUR"}, // 73
    {93, 9, 0, 0, 0, "DATETIME DAY TO MINUTE"}, // 74
    {94, 9, 0, 0, 0, "DATETIME DAY TO SECOND"}, // 75
    {95, 9, 0, 0, 0, "DATETIME DAY TO FRACTION()"}, // 76
    {96, 9, 0, 0, 0, "DATETIME HOUR TO FRACTION()"}, // 77
    {97, 9, 0, 0, 0, "DATETIME MINUTE TO MINUTE"}, // 78
    {98, 9, 0, 0, 0, "DATETIME MINUTE TO SECOND"}, // 79
    {99, 9, 0, 0, 0, "DATETIME MINUTE TO FRACTION()"}, // 80
    {100, 9, 0, 0, 0, "DATETIME SECOND TO SECOND"}, // 81
    {101, 9, 0, 0, 0, "DATETIME SECOND TO FRACTION()"}, // 82
    {103, 36, 0, 0, 0, "CHAR"}, // 83
    {105, 8000, 0, 0, 0, "BYTE"}, // 84
    {112, 8, 0, 0, 0, "BYTE"}, // 85
};

// Number 0 has four steps: CHAR to 254, VARCHAR to 32672, LONG VARCHAR to 32700, then CLOB, so
// 32680 first fits row 2. Number 8 has its steps at half those sizes, 127, 16336, 16350 and
// 1073741823, the last one rounded down; changing one set leaves the other as it was. Some steps
// raise the limit but keep the name, as rows 20 and 21 do with BINARY and rows 23 and 24 with
// VARBINARY. Rows 43 and 44 have 0 as second value, so a plain size comparison would admit nothing
// above zero there.
constexpr SYVDBToDBMSDataType kNuodbRows[] = {
    {0, 254, 0, 0, 0, "CHAR"}, // 0
    {0, 32672, 0, 0, 0, "VARCHAR"}, // 1
    {0, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {1, 32672, 0, 0, 0, "VARCHAR"}, // 4
    {1, 32700, 0, 0, 0, "LONG VARCHAR"}, // 5
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {4, 32700, 0, 0, 0, "TEXT"}, // 7
    {136, 32700, 0, 0, 0, "TEXT"}, // 8
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 9
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 10
    {8, 127, 0, 0, 0, "NCHAR"}, // 11
    {8, 16336, 0, 0, 0, "VARGRAPHIC"}, // 12
    {8, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 13
    {8, 1073741823, 0, 0, 0, "DBCLOB"}, // 14
    {9, 16336, 0, 0, 0, "NVARCHAR"}, // 15
    {9, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 16
    {9, 1073741823, 0, 0, 0, "DBCLOB"}, // 17
    {10, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 18
    {10, 1073741823, 0, 0, 0, "DBCLOB"}, // 19
    {16, 254, 0, 0, 0, "BINARY"}, // 20
    {16, 32672, 0, 0, 0, "BINARY"}, // 21
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 22
    {17, 32672, 0, 0, 0, "VARBINARY"}, // 23
    {17, 2147483647, 0, 0, 0, "VARBINARY"}, // 24
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 25
    {25, 31, 0, 0, 31, "DECIMAL"}, // 26
    {26, 31, 0, 0, 31, "NUMERIC"}, // 27
    {27, 1, 0, 0, 0, "SMALLINT"}, // 28
    {33, 3, 0, 0, 0, "SMALLINT"}, // 29
    {34, 5, 0, 0, 0, "SMALLINT"}, // 30
    {14, 9, 0, 0, 0, "INTEGER"}, // 31
    {35, 10, 0, 0, 0, "INTEGER"}, // 32
    {37, 20, 0, 0, 0, "BIGINT"}, // 33
    {38, 3, 0, 0, 0, "SMALLINT"}, // 34
    {39, 5, 0, 0, 0, "SMALLINT"}, // 35
    {40, 10, 0, 0, 0, "INTEGER"}, // 36
    {41, 20, 0, 0, 0, "BIGINT"}, // 37
    {42, 24, 0, 0, 0, "REAL"}, // 38
    {43, 53, 0, 0, 0, "FLOAT"}, // 39
    {46, 53, 0, 0, 0, "DOUBLE"}, // 40
    {48, 10, 0, 0, 0, "DATE"}, // 41
    {49, 8, 0, 0, 0, "TIME"}, // 42
    {50, 0, 0, 0, 0, "TIMESTAMP"}, // 43
    {51, 0, 0, 0, 0, "TIMESTAMP"}, // 44
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 45
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 46
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 47
    {58, 10, 0, 4, 4, "DECIMAL"}, // 48
    {59, 19, 0, 4, 4, "DECIMAL"}, // 49
    {80, 9, 0, 0, 0, "TIMESTAMP"}, // 50
    {61, 9, 0, 0, 0, "CHAR"}, // 51
    {62, 12, 0, 0, 0, "CHAR"}, // 52
    {63, 9, 0, 0, 0, "CHAR"}, // 53
    {64, 9, 0, 0, 0, "CHAR"}, // 54
    {65, 12, 0, 0, 0, "CHAR"}, // 55
    {66, 15, 0, 0, 0, "CHAR"}, // 56
    {67, 28, 0, 0, 0, "CHAR"}, // 57
    {69, 9, 0, 0, 0, "CHAR"}, // 58
    {70, 12, 0, 0, 0, "CHAR"}, // 59
    {71, 25, 0, 0, 0, "CHAR"}, // 60
    {72, 9, 0, 0, 0, "CHAR"}, // 61
    {73, 22, 0, 0, 0, "CHAR"}, // 62
    {74, 12, 0, 0, 0, "CHAR"}, // 63
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 64
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 65
    {112, 18, 0, 0, 0, "CHAR"}, // 66
    {110, 2147483647, 0, 0, 0, "XML"}, // 67
};

} // namespace

// Constructing the object is what triggers the registration. The body keeps nothing for itself, so
// the rows are reached through the registration and not through this object.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // In kSpliceMachineRows the step at 10485760, which is 10 times 1024 times 1024, separates
    // VARCHAR from TEXT for number 1: 20000000 first fits row 3. Rows 41 to 53 share the name
    // INTERVAL(), so the name does not tell which of the 13 interval numbers it came from. The
    // array types near the end close with brackets, as in CHARACTER VARYING()[], so a length
    // belongs inside the parentheses and not after the name.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSpliceMachineRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The last two rows of kNeoviewRows, numbers 31 and 32, reach 64000, beyond the 32708 of rows
    // 0 to 3, and no other array of this group has these numbers.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kNeoviewRows);
}

// Follows the same pattern as its neighbours; the kind and the array are the two arguments that
// differ, and they have to be changed together.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // Several type numbers in kSeabaseRows lead to one name: 53, 57 and 80 each have a row for
    // DATETIME YEAR TO SECOND. The map therefore cannot be turned round to find a single generic
    // number for a name. Number 1 has three steps, VARCHAR to 255, LVARCHAR to 32739 and then
    // CLOB, so 300 first fits row 3.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kSeabaseRows);
}

// The 00 in the class name again stands for the two zeros in the call, so a map for other numbers
// would need a class of its own.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    // The last four rows of kNuodbRows, for 103, 105, 112 and 110, equal the last four of
    // kHirdbRows. Number 103 has 16 with CHAR() FOR BIT DATA there, while the other arrays of this
    // group have 36 with CHAR or VARCHAR, so its size and name must be changed as a pair.
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kNuodbRows);
}
