// The parameter tables of Informix, Progress and the 4GL tools.
// Rows are kept exactly as they are (README.md says why), oddities included:
// several names stand for a generic type other than the one they resemble,
// and those mappings are what the lookups answer. Kinds that share a list
// register the one array under each key; each key still gets its own copy in
// the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// Six constant arrays describe how each database or 4GL kind spells its data types, and ten
// constructor specialisations register them, one call each, under a database kind and an unknown
// sub-type. A row ties a generic type to a spelling, a length or digit limit, scale bounds and the
// text naming the parameters the type takes. In all six arrays the fourth value is 1 exactly where
// the ninth is true, and the fifth is non-zero exactly where the sixth is true. The rows are
// compile-time constants, ready before any constructor runs. Some spellings occur twice with
// different types, so row order carries meaning.
constexpr SDataTypeParams kProgressRows[] = {
    {YVDB_DT_CHAR, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_BINARY, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_VARBINARY, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_LONG_VARBINARY, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 7
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 8
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 9
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_BIT, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 15
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, true, "", false}, // 16
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_TIME, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 22
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP_TIMEZONE", 26, 1, 0, false, 0, 3, true, false, "", false}, // 23
};

// "DEC" has two rows: a DOUBLE form without parameters, then the DECIMAL form.
constexpr SDataTypeParams kInformixRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_LVARCHAR, "LVARCHAR", 32739, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_TEXT, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARBINARY, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_DOUBLE, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 13
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_BOOLEAN, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {YVDB_DT_SERIAL, "SERIAL", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_BIGINT, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "BIGINT", 19, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_REAL, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_DOUBLE, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_MONEY, "MONEY", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 27
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_DATETIME_YEAR_TO_YEAR, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DATETIME_YEAR_TO_MONTH, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATETIME_YEAR_TO_DAY, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATETIME_YEAR_TO_HOUR, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DATETIME_YEAR_TO_MINUTE, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_DATETIME_YEAR_TO_SECOND, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_DATETIME_YEAR_TO_FRACTION, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {YVDB_DT_DATETIME_MONTH_TO_MONTH, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {YVDB_DT_DATETIME_MONTH_TO_DAY, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_DATETIME_MONTH_TO_HOUR, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_DATETIME_MONTH_TO_MINUTE, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_DATETIME_MONTH_TO_SECOND, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_DATETIME_MONTH_TO_FRACTION, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {YVDB_DT_DATETIME_DAY_TO_DAY, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {YVDB_DT_DATETIME_DAY_TO_HOUR, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_DATETIME_DAY_TO_MINUTE, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_DATETIME_DAY_TO_SECOND, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_DATETIME_DAY_TO_FRACTION, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {YVDB_DT_DATETIME_HOUR_TO_HOUR, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_DATETIME_HOUR_TO_MINUTE, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_DATETIME_HOUR_TO_SECOND, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_DATETIME_HOUR_TO_FRACTION, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {YVDB_DT_DATETIME_MINUTE_TO_MINUTE, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_DATETIME_MINUTE_TO_SECOND, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_DATETIME_MINUTE_TO_FRACTION, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {YVDB_DT_DATETIME_SECOND_TO_SECOND, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {YVDB_DT_DATETIME_SECOND_TO_FRACTION, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {YVDB_DT_TIMESTAMP, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
    {YVDB_DT_JSON, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 75
};

// Starts from the same spellings as the Informix list but folds many of them into broader generic
// types: LVARCHAR becomes VARCHAR with a limit of 2048, TEXT becomes LONG_VARCHAR, BOOLEAN becomes
// BIT and SERIAL becomes INTEGER. It also has rows that the other 4GL lists lack: a bare
// "DATETIME" at index 32, and the ARRAY and RECORD spellings at the end. Because of that extra
// DATETIME row, the same spelling sits one index later here than in the SEA and Accell lists from
// "DATETIME YEAR TO HOUR" onwards, so index comments can't be compared between them.
constexpr SDataTypeParams kInformix4glRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARBINARY, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_DOUBLE, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DOUBLE_2, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_REAL, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_FLOAT, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_MONEY_2, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_DATE, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DATE, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATE, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 36
    {YVDB_DT_DATE, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_DATE, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 42
    {YVDB_DT_DATE, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 47
    {YVDB_DT_DATETIME_HOUR_TO_HOUR, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_TIME, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_TIME, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {YVDB_DT_TIMESTAMP, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 51
    {YVDB_DT_TIME, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_TIME, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {YVDB_DT_TIMESTAMP, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 54
    {YVDB_DT_TIME, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {YVDB_DT_TIMESTAMP, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {YVDB_DT_TIMESTAMP, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 57
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 64
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 65
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 68
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 69
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 71
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 72
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 73
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 74
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 75
    {YVDB_DT_ARRAY_OF_SMALLINT, "ARRAY[] OF SMALLINT", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 76
    {YVDB_DT_RECORD_ID_SMALLINT_END_RECORD, "RECORD ID SMALLINT END RECORD", 0, 0, 0, false, 0, 0, false, false, "", false}, // 77
};

// 4GL SEA and Gupta SAL.
constexpr SDataTypeParams kSeaGuptaSalRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARBINARY, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_DOUBLE, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DOUBLE, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_REAL, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_DOUBLE, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_MONEY, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_DATE, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DATE, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATE, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {YVDB_DT_DATE, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {YVDB_DT_DATE, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {YVDB_DT_DATE, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {YVDB_DT_TIME, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_TIME, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_TIME, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_TIMESTAMP, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {YVDB_DT_TIME, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_TIME, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_TIMESTAMP, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {YVDB_DT_TIME, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {YVDB_DT_TIMESTAMP, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {YVDB_DT_TIMESTAMP, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
};

// Progress 4GL, OpenEdge ABL and 4D. "LONGCHAR1" is spelt with its digit.
constexpr SDataTypeParams kOpenEdgeAblRows[] = {
    {YVDB_DT_CHAR, "CHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_VARCHAR, "LONGCHAR1", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_BINARY, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_VARBINARY, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_LONG_VARBINARY, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 8
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 9
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 10
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 15
    {YVDB_DT_BIGINT, "INT64", 20, 1, 0, false, 0, 0, true, true, "", false}, // 16
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_TIME, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 22
    {YVDB_DT_TIMESTAMP, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 23
    {YVDB_DT_BIT, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 24
};

// Accell 4GL and its forms. Unlike 4GL SEA, the first "DECIMAL" row is the
// second DOUBLE (47) and "MONEY" the second MONEY (60).
constexpr SDataTypeParams kAccellRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "LVARCHAR", 2048, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARBINARY, "BYTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_DOUBLE, "DEC", 32, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {YVDB_DT_DECIMAL, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DOUBLE_2, "DECIMAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 15
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_REAL, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_DOUBLE, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_MONEY_2, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false}, // 27
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_DATE, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DATE, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATE, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 35
    {YVDB_DT_DATE, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {YVDB_DT_DATE, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_TIMESTAMP, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 41
    {YVDB_DT_DATE, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_TIMESTAMP, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 46
    {YVDB_DT_TIME, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_TIME, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_TIME, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_TIMESTAMP, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 50
    {YVDB_DT_TIME, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_TIME, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_TIMESTAMP, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 53
    {YVDB_DT_TIME, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {YVDB_DT_TIMESTAMP, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 55
    {YVDB_DT_TIMESTAMP, "DATETIME FRACTION TO FRACTION()", 5, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR() TO YEAR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 57
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 58
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH() TO MONTH", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 59
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY() TO DAY", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 61
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 62
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 18, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 63
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO FRACTION()", 24, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR() TO HOUR", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 65
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 66
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 67
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO FRACTION()", 21, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 68
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE() TO MINUTE", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 69
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 70
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO FRACTION()", 18, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 71
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO SECOND", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 72
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO FRACTION()", 15, 1, 9, true, 1, 5, true, false, "LEADING PRECISION;SCALE", false}, // 73
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL FRACTION() TO FRACTION()", 6, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 74
};

} // namespace

// Each of these definitions is an explicit specialisation of the constructor for one pair of
// template arguments. Such a specialisation is an ordinary function and not a template, so the
// program may contain just one definition of it, which is why it sits in a source file and not in
// a header. It also has to be declared before anything uses the constructor for that pair;
// otherwise the compiler may instantiate the general template instead, and the two would conflict.
// A new database kind therefore needs its own block of this form.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // This kProgressRows is separate from the array of the same name in the data-type maps source,
    // which has another element type. Both sit in unnamed namespaces, so each is private to its
    // own source file; compiling the two sources as one unit would make the names clash. In these
    // rows the integer types, TINYINT to BIGINT, have the tenth value true. The last value is true
    // for "CHARACTER VARYING" and "DEC", and each of those has a sibling row of the same generic
    // type where it is false, "VARCHAR" and "DECIMAL".
    RegisterDataTypeParamsTable(YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, kProgressRows);
}

// The database kind is written twice in each block, first as a template argument and then as an
// argument of the call. Nothing makes the compiler check that the two agree: a block copied for a
// new kind and changed in the first place alone would still compile, and would register its rows
// under the old key. Change both together. The body reads just a compile-time array, so it does
// not depend on the order in which other objects of the program are constructed before it.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The Informix rows keep nearly every DATETIME range as a generic type of its own, where the
    // 4GL lists fold them together. The limit is the width of the written value: "DATETIME YEAR TO
    // SECOND" is 4 year digits, five two-digit fields and 5 separators, so 4 + 10 + 5 = 19. The
    // FRACTION form adds a point and up to 5 digits, giving 25. The JSON limit, 4294967295, is
    // 2^32 - 1 and doesn't fit a signed 32-bit integer, hence the ULL suffix. A limit too large
    // for its field would be rejected, because braces forbid narrowing.
    RegisterDataTypeParamsTable(YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, kInformixRows);
}

// Plain Informix and Informix 4GL are distinct database kinds with distinct arrays, so a change to
// one list has no effect on the other. A type that should be known in both needs a row in each.
// Take care when copying a row across, since the same spelling can carry another generic type:
// "BOOLEAN" is YVDB_DT_BOOLEAN in the database list and YVDB_DT_BIT in this one, and "SERIAL" goes
// from YVDB_DT_SERIAL with limit 2147483647 to YVDB_DT_INTEGER with limit 10.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // In this list both "DEC" and "DECIMAL" occur twice. The first row of each pair is a floating
    // type with scale bounds 0 and 0, and the second is DECIMAL with PRECISION,SCALE and a scale
    // up to 32. The spelling alone therefore does not identify a row, and swapping the two would
    // change which comes first. "FLOAT" is YVDB_DT_FLOAT here, while the SEA and Accell lists give
    // it YVDB_DT_DOUBLE. "DATETIME HOUR TO HOUR" also keeps its own generic type here, where those
    // two lists use YVDB_DT_TIME.
    RegisterDataTypeParamsTable(YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN, kInformix4glRows);
}

// The SEA list folds DATETIME ranges by their end points. A range that stops at YEAR, MONTH or DAY
// is a DATE. One that starts at HOUR or later and stops at SECOND or before is a TIME. The rest,
// including each range that ends in FRACTION, are TIMESTAMP. So "DATETIME MONTH TO DAY" is a DATE,
// "DATETIME MINUTE TO SECOND" a TIME and "DATETIME DAY TO HOUR" a TIMESTAMP, because it mixes a
// day with an hour. "DATETIME HOUR TO FRACTION()" is also a TIMESTAMP, although it holds no date
// field.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Interval limits in this array start from a leading field of up to 9 digits, the fifth value
    // of those rows. From DAY downwards, each later field adds a separator and two digits: DAY TO
    // HOUR is 9 + 3 = 12, DAY TO MINUTE 15 and DAY TO SECOND 18. A FRACTION end adds a point and 5
    // digits, so DAY TO FRACTION is 18 + 6 = 24. When adding an interval row, set the fifth and
    // sixth values together, 9 and true, as the other rows with a leading precision do.
    RegisterDataTypeParamsTable(YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaGuptaSalRows);
}

// Gupta SAL has a key of its own but no rows of its own: it uses the list written for 4GL SEA. Any
// edit to that array, whether a limit, a generic type or the row order, reaches both kinds at
// once. If one of the two ever has to differ, give it a separate array and point its registration
// call there, and leave the shared rows alone. The specialisation is still needed, as a
// constructor specialised for one kind does not serve another.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The same array object is passed as for SEA, so the two registrations start out with
    // identical rows. In this list CHAR and NCHAR allow 32767 and VARCHAR and NVARCHAR 255, and
    // these rows name LENGTH as their parameter. "MONEY" is the one row whose tenth value is true,
    // and it keeps a scale bound of 32. "INTEGER" has its last value true and "INT" has it false,
    // though both stand for YVDB_DT_INTEGER with limit 10; here the short spelling is the unmarked
    // one.
    RegisterDataTypeParamsTable(YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaGuptaSalRows);
}

// Progress 4GL does not use the Progress database rows at the top but the list it shares with
// OpenEdge ABL and 4D. The two lists look alike and are easy to confuse when editing. CHAR allows
// 4000 here against 2000 there, the 64-bit integer is spelt "INT64" here and "BIGINT" there, and
// "TIMESTAMP_TIMEZONE" exists just in the database list. A correction meant for both the database
// and its language has to be made in two arrays.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Rows in this list that have no counterpart in the Progress database list are "LONGCHAR1",
    // "INT64" and "DATETIME". "LOGICAL" is in both, but here it is the last row, well away from
    // "BIT", with which it shares the generic type YVDB_DT_BIT and limit 1. The last value is true
    // for "CHARACTER", "CHARACTER VARYING" and "DEC"; in the database list it is false for
    // "CHARACTER". "LONGCHAR1" is a VARCHAR with limit 2000000000, so this list has two VARCHAR
    // rows with very different limits besides the long spelling.
    RegisterDataTypeParamsTable(YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

// One of three kinds that register the same array, next to Progress 4GL and 4D. The
// specialisations differ in their key alone, and none of them calls or relies on another, so the
// order in which the three objects are built makes no difference to the rows each one passes.
// Removing this block would leave the other two registrations as they are, and OpenEdge ABL
// without an entry from this source.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Several spellings here lead to one generic type, so going back from type to spelling is not
    // a one-to-one step. YVDB_DT_TIMESTAMP is both "TIMESTAMP", with scale bounds 3 and 3, and
    // "DATETIME", with 6 and 6; equal bounds leave a single scale value for each. Both have limit
    // 26. In the same way, YVDB_DT_INTEGER is both "INTEGER" and "INT" with limit 10. When adding
    // a spelling for a type already present, think about which row should come first.
    RegisterDataTypeParamsTable(YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

// 4D takes the OpenEdge ABL list unchanged, so it also answers with spellings such as "LONGCHAR1"
// and "LVARBINARY". A row added to the array for the sake of Progress 4GL or OpenEdge will show up
// for 4D as well. As with the other shared lists, a spelling that belongs to 4D alone calls for a
// separate array, passed from this constructor, and not for a row in the common one.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The limits in this array are not all in the same unit. For the integer types they count
    // decimal digits: 5 for SMALLINT, since 32767 has five, and 10 for INTEGER, since 2147483647
    // has ten. For REAL and FLOAT they are 24 and 53, the significand bits of IEEE single and
    // double precision. The Informix family uses 7 and 14 for its REAL and FLOAT spellings, which
    // are far too small to be bit counts of the same kind. Don't copy or compare such limits
    // between the families without converting them.
    RegisterDataTypeParamsTable(YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN, kOpenEdgeAblRows);
}

// Accell 4GL has the same 75 spellings in the same order as 4GL SEA, with the two differences
// noted above its array. Since the two lists are separate arrays, a change that should hold for
// both has to be made twice, at the same index. Compared with Informix 4GL, this list has no bare
// "DATETIME" row and no ARRAY or RECORD rows, and it gives "FLOAT" the type YVDB_DT_DOUBLE where
// that list has YVDB_DT_FLOAT.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The second DOUBLE and second MONEY matter where a generic type is translated further. Among
    // the three maps in the desktop and legacy source, the FoxPro one has rows for 47 and 60, both
    // giving DECIMAL with limits 38 and 32, while the Progress and HP NonStop maps have rows for
    // neither number. Changing YVDB_DT_DOUBLE_2 or YVDB_DT_MONEY_2 to the plain type in this array
    // would therefore move those spellings to other map rows: FoxPro's type 46, for one, gives
    // FLOAT and not DECIMAL.
    RegisterDataTypeParamsTable(YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN, kAccellRows);
}

// Accell forms are a database kind apart from Accell 4GL, so they need their own specialisation
// even though the rows are the same. The pair works like SEA with Gupta SAL: one array, two keys,
// and no call between the two constructors. An edit made with forms in mind also changes what is
// registered for the language itself, so check both uses before touching a row.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The parameter text in these rows follows the shape of the spelling. A comma, as in
    // "PRECISION,SCALE", joins two values of one list, as in DECIMAL(10,2). A semicolon, as in
    // "LEADING PRECISION;SCALE", appears where the spelling has two pairs of parentheses, as in
    // "INTERVAL DAY() TO FRACTION()", one value for each. "INTERVAL FRACTION() TO FRACTION()" has
    // two pairs as well but names SCALE alone, with a fifth value of 0. Keep the separator and the
    // parentheses in step when adding a row.
    RegisterDataTypeParamsTable(YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN, kAccellRows);
}
