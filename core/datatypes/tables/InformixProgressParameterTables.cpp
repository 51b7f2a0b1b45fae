// The parameter tables of Informix, Progress and the 4GL tools.
// Rows are constant data, transcribed as given, oddities included: several
// names stand for a generic type other than the one they resemble, and those
// mappings are what the lookups answer. Kinds that share a list register the
// one array under each key; each key still gets its own copy in the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SDataTypeParams kProgressRows[] = {
    {0, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {16, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {17, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {20, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 7
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 8
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 9
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {27, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 15
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, true, "", false}, // 16
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {49, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {53, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 22
    {54, "TIMESTAMP_TIMEZONE", 26, 1, 0, false, 0, 3, true, false, "", false}, // 23
};

// "DEC" has two rows: a DOUBLE form without parameters, then the DECIMAL form.
constexpr SDataTypeParams kInformixRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {3, "LVARCHAR", 32739, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {7, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {20, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {46, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 13
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {28, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {129, "SERIAL", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {37, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "BIGINT", 19, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {42, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {46, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {59, "MONEY", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 27
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {75, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {76, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {77, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {78, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {79, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {80, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {87, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {85, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {86, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {88, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {89, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {90, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {91, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {81, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {92, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {93, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {94, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {95, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {82, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {83, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {84, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {96, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {97, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {98, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {99, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {100, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {101, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {53, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {61, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {62, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {63, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {64, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {67, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {67, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {69, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {71, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {71, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {72, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {73, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {73, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {74, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {74, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {74, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
    {127, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 75
};

constexpr SDataTypeParams kInformix4glRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {20, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {46, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {47, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {42, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {43, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {60, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {48, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {48, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {48, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {53, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {53, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {53, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {53, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 36
    {48, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {48, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {53, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {53, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {53, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {53, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 42
    {48, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {53, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {53, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {53, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {53, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 47
    {82, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {49, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {49, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {53, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 51
    {49, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {49, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {53, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 54
    {49, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {53, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {53, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 57
    {61, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {62, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {63, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {64, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {67, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 64
    {67, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 65
    {69, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {71, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 68
    {71, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 69
    {72, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {73, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 71
    {73, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 72
    {74, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 73
    {74, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 74
    {74, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 75
    {115, "ARRAY[] OF SMALLINT", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 76
    {141, "RECORD ID SMALLINT END RECORD", 0, 0, 0, false, 0, 0, false, false, "", false}, // 77
};

// 4GL SEA and Gupta SAL.
constexpr SDataTypeParams kSeaGuptaSalRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {20, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {46, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {46, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {42, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {46, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {59, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {48, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {48, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {48, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {53, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {53, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {53, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {48, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {48, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {53, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {53, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {53, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {53, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {48, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {53, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {53, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {53, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {53, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {49, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {49, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {49, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {53, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {49, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {49, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {53, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {49, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {53, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {53, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {61, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {62, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {63, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {64, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {67, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {67, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {69, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {71, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {71, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {72, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {73, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {73, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {74, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {74, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {74, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
};

// Progress 4GL, OpenEdge ABL and 4D. "LONGCHAR1" is spelt with its digit.
constexpr SDataTypeParams kOpenEdgeAblRows[] = {
    {0, "CHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {1, "LONGCHAR1", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {16, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {17, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {20, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 8
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 9
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 10
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 15
    {37, "INT64", 20, 1, 0, false, 0, 0, true, true, "", false}, // 16
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {49, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {53, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 22
    {53, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 23
    {27, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 24
};

// Accell 4GL and its forms. Unlike 4GL SEA, the first "DECIMAL" row is the
// second DOUBLE (47) and "MONEY" the second MONEY (60).
constexpr SDataTypeParams kAccellRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {20, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {46, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {47, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {42, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {46, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {60, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {48, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {48, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {48, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {53, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {53, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {53, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {48, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {48, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {53, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {53, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {53, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {53, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {48, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {53, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {53, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {53, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {53, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {49, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {49, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {49, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {53, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {49, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {49, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {53, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {49, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {53, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {53, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {61, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {62, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {63, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {64, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {67, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {67, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {69, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {71, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {71, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {72, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {73, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {73, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {74, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {74, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {74, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
};

} // namespace

template <> CDataTypeParamsMapInitializer<YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, kProgressRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, kInformixRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, kInformix4glRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaGuptaSalRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaGuptaSalRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN, kAccellRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN, kAccellRows);
}
