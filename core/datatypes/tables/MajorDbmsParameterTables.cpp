// The parameter tables of major DBMSs.
// Rows are kept exactly as they are, oddities included (README.md says why).

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// {generic id, type name, column size, size purpose, leading precision, leading
//  precision valid, min scale, max scale, scale valid, precision/scale fixed,
//  create params, alias}

// Access.
constexpr SDataTypeParams kAccessRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_CHAR, "String", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_CHAR, "ALPHANUMERIC", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 5
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_LONG_VARCHAR, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_LONG_VARCHAR, "LONGCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_LONG_VARCHAR, "MEMO", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARCHAR, "NOTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_WCHAR, "NCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 15
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {YVDB_DT_BINARY, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {YVDB_DT_VARBINARY, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {YVDB_DT_VARBINARY, "BINARY VARYING", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 19
    {YVDB_DT_VARBINARY, "BIT VARYING", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_LONG_VARBINARY, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {YVDB_DT_LONG_VARBINARY, "LONGBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {YVDB_DT_LONG_VARBINARY, "GENERAL", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {YVDB_DT_LONG_VARBINARY, "OLEOBJECT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 24
    {YVDB_DT_DECIMAL, "NUMBER", 28, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_NUMERIC, "NUMBER", 28, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_BIT, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_BIT, "LOGICAL1", 1, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_BIT, "YESNO", 1, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 32
    {YVDB_DT_TINYINT, "INTEGER1", 3, 1, 0, false, 0, 0, true, true, "", false}, // 33
    {YVDB_DT_SMALLINT, "BYTE", 5, 1, 0, false, 0, 0, true, true, "", false}, // 34
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 35
    {YVDB_DT_SMALLINT, "INTEGER2", 5, 1, 0, false, 0, 0, true, true, "", false}, // 36
    {YVDB_DT_SMALLINT, "SHORT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 37
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 38
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 39
    {YVDB_DT_INTEGER, "INTEGER4", 10, 1, 0, false, 0, 0, true, true, "", false}, // 40
    {YVDB_DT_INTEGER, "LONG", 10, 1, 0, false, 0, 0, true, true, "", false}, // 41
    {YVDB_DT_INTEGER, "COUNTER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 42
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_REAL, "SINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_REAL, "FLOAT4", 24, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_REAL, "IEESINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_FLOAT, "FLOAT8", 53, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_DOUBLE, "IEEEDOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {YVDB_DT_DOUBLE, "NUMBER", 53, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 52
    {YVDB_DT_TIME, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {YVDB_DT_TIMESTAMP, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 55
    {YVDB_DT_MONEY, "CURRENCY", 15, 1, 0, false, 2, 2, true, true, "", false}, // 56
    {YVDB_DT_MONEY, "DECIMAL", 19, 1, 0, false, 4, 4, true, true, "", false}, // 57
    {YVDB_DT_GUID, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {YVDB_DT_GUID, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// Oracle.
constexpr SDataTypeParams kOracleRows[] = {
    {YVDB_DT_CHAR, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR2, "VARCHAR2", 0, 0, 0, false, 0, 0, false, false, "", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR2", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "VARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG, "LONG", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_SMALLINT, "SMALLINT", 38, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 1000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR2", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARWCHAR, "NCLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_VARBINARY, "RAW", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_LONG_VARBINARY, "LONG RAW", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_BFILE, "BFILE", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 14
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_SMALLFLT, "BINARY_FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_FLOAT, "FLOAT", 38, 1, 0, false, -84, 127, true, false, "", false}, // 17
    {YVDB_DT_FLOAT, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_DOUBLE, "BINARY_DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DOUBLE, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_FLOAT, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 21
    {YVDB_DT_REAL, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 22
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 23
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 24
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 25
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 26
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 27
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 28
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 29
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 30
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 31
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 32
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 33
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 34
    {YVDB_DT_NUMBER, "NUMBER", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 35
    {YVDB_DT_SMALLINT, "NUMBER", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 36
    {YVDB_DT_NUMBER, "NUMBER", 9, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 37
    {YVDB_DT_BIGINT, "NUMBER", 18, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 38
    {YVDB_DT_DECIMAL, "NUMBER", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 39
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 40
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 41
    {YVDB_DT_INTEGER, "PLS_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 42
    {YVDB_DT_INTEGER, "SIMPLE_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 43
    {YVDB_DT_INTEGER, "BINARY_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 44
    {YVDB_DT_INTEGER, "NATURAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 45
    {YVDB_DT_INTEGER, "NATURALN", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 46
    {YVDB_DT_INTEGER, "POSITIVE", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 47
    {YVDB_DT_INTEGER, "POSITIVEN", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 48
    {YVDB_DT_INTEGER, "SIGNTYPE", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 49
    {YVDB_DT_TINYINT, "DECIMAL", 1, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 50
    {YVDB_DT_TINYINT, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 51
    {YVDB_DT_SMALLINT, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 52
    {YVDB_DT_INTEGER, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 53
    {YVDB_DT_BIGINT, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 54
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 55
    {YVDB_DT_TINYINT, "NUMERIC", 1, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 56
    {YVDB_DT_TINYINT, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 57
    {YVDB_DT_SMALLINT, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 58
    {YVDB_DT_INTEGER, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 59
    {YVDB_DT_BIGINT, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 60
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 61
    {YVDB_DT_DATE_ORA, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 62
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 63
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 64
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH LOCAL TIME Z", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 65
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP() WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 66
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 67
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 68
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR TO MONTH", 0, 0, 0, false, 0, 0, false, false, "", false}, // 69
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 70
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 71
    {YVDB_DT_INTERVAL_DAY_TO_SECOND_WITH_SCALE, "INTERVAL DAY() TO SECOND()", 28, 1, 2, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 72
    {YVDB_DT_ROWID, "ROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 73
    {YVDB_DT_UROWID, "UROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 74
    {YVDB_DT_SDO_GEOMETRY, "SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 75
    {YVDB_DT_SDO_GEOMETRY, "MDSYS.SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 76
    {YVDB_DT_GUID, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 77
    {YVDB_DT_XML, "XMLTYPE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 78
};

// SQL Server.
constexpr SDataTypeParams kSqlServerRows[] = {
    {YVDB_DT_CHAR, "CHAR", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_HIERARCHYID, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_GEOGRAPHY, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NVARCHAR", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_ROWVERSION, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_BINARY, "BINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARBINARY, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_LONG_VARBINARY, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_BLOB, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_DECIMAL, "DEC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 15
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 16
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_UTINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_SMALLINT, "SMALLINT IDENTITY", 5, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {YVDB_DT_NUMBER, "INT", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_SMALLTIMESTAMP, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_TIMESTAMP, "DATETIME", 23, 1, 0, false, 3, 3, true, false, "", false}, // 29
    {YVDB_DT_DATETIMEOFFSET, "DATETIMEOFFSET", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 30
    {YVDB_DT_TIMESTAMP, "DATETIME2", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 31
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 32
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 34
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 35
    {YVDB_DT_GUID, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {YVDB_DT_VARIANT, "SQL_VARIANT", 8000, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_VARWCHAR, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {YVDB_DT_VARBINARY, "ROWVERSION", 8, 0, 0, false, 0, 0, false, false, "", false}, // 39
    {YVDB_DT_GEOMETRY, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

// DB2.
constexpr SDataTypeParams kDb2Rows[] = {
    {YVDB_DT_CHAR, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_VARCHAR, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_WCHAR, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARWCHAR, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_BINARY, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_BINARY, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_BINARY, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_VARBINARY, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_VARBINARY, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_DECIMAL, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 18
    {YVDB_DT_DECIMAL, "DEC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 19
    {YVDB_DT_NUMERIC, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 20
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 21
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 22
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 23
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 24
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_DECFLOAT, "DECFLOAT", 34, 1, 0, false, 0, 0, true, true, "", false}, // 28
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 12, true, false, "SCALE", false}, // 31
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {YVDB_DT_BOOLEAN, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 33
};

// DB2 for iSeries.
constexpr SDataTypeParams kDb2ISeriesRows[] = {
    {YVDB_DT_CHAR, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_VARCHAR, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_GRAPHIC, "GRAPHIC", 16382, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 16370, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_LONG_VARWCHAR, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_BINARY, "BINARY", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARBINARY, "VARBINARY", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_CHAR_FOR_BIT_DATA, "CHAR() FOR BIT DATA", 32766, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_VARCHAR_FOR_BIT_DATA, "VARCHAR() FOR BIT DATA", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_DECIMAL, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 17
    {YVDB_DT_DECIMAL, "DEC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 18
    {YVDB_DT_NUMERIC, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 19
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 20
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 21
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 22
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 23
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 27
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 29
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 30
    {YVDB_DT_ROWID, "ROWID", 40, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {YVDB_DT_BOOLEAN, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 32
};

// SQLBase.
constexpr SDataTypeParams kSqlBaseRows[] = {
    {YVDB_DT_CHAR, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 5
    {YVDB_DT_LONG_VARCHAR, "LONGVAR", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 6
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_DECIMAL, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 15
    {YVDB_DT_NUMERIC, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 16
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 21
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_INTEGER, "NUMBER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {YVDB_DT_BIGINT, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 28
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 26, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 26, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 26, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {YVDB_DT_TIME, "TIME()", 8, 0, 0, false, 0, 0, false, false, "", false}, // 37
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {YVDB_DT_TIME, "TIME", 8, 0, 0, false, 0, 0, false, false, "", false}, // 39
    {YVDB_DT_TIME, "TIMETZ", 8, 0, 0, false, 0, 0, false, false, "", false}, // 40
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 43
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 47
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 49
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 50
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 51
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 52
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 53
};

// Sybase.
constexpr SDataTypeParams kSybaseRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_LONG_NVARCHAR, "LONG NVARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_WCHAR, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_VARWCHAR, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_BINARY, "BINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARBINARY, "VARBINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_LONG_VARBINARY, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_LONG_VARBINARY, "LONG BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {YVDB_DT_LONG_VARBIT, "LONG VARBIT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 13
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_VARCHAR, "VARBIT", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_VARCHAR, "BIT VARYING", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_UTINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_UTINYINT, "UNSIGNED TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_USMALLINT, "UNSIGNED SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_UINTEGER, "UNSIGNED INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_UINTEGER, "UNSIGNED INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_UBIGINT, "UNSIGNED BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_FLOAT, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "DATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 23, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {YVDB_DT_DECIMAL, "BTIMONEY", 11, 1, 0, false, 2, 2, true, true, "", false}, // 38
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 39
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 40
};

// Sybase Adaptive Server Enterprise.
constexpr SDataTypeParams kSybaseAseRows[] = {
    {YVDB_DT_CHAR, "CHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_UNICHAR, "UNICHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_UNIVARCHAR, "UNIVARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_UNITEXT, "UNITEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NVARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_ROWVERSION, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_BINARY, "BINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARBINARY, "VARBINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_LONG_VARBINARY, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_LONG_VARBINARY, "LONG BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 15
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_UTINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_UTINYINT, "UNSIGNED TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_USMALLINT, "UNSIGNED SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_UINTEGER, "UNSIGNED INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {YVDB_DT_UINTEGER, "UNSIGNED INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_FLOAT, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 28
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 29
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 30
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_BIGTIME, "BIGTIME", 0, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {YVDB_DT_BIGDATETIME, "BIGDATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {YVDB_DT_SMALLTIMESTAMP, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "DATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 37
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 38
    {YVDB_DT_NUMERIC_IDENTITY, "NUMERIC IDENTITY", 20, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

// MySQL, also registered for SingleStore.
constexpr SDataTypeParams kMySqlRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_LONG_VARCHAR, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_LONG_VARCHAR, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_WCHAR, "NCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARWCHAR, "NVARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_BINARY, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_BINARY, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {YVDB_DT_VARBINARY, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_VARBINARY, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {YVDB_DT_LONG_VARBINARY, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {YVDB_DT_LONG_VARBINARY, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {YVDB_DT_LONG_VARBINARY, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {YVDB_DT_LONG_VARBINARY, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {YVDB_DT_LONG_VARBINARY, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {YVDB_DT_DECIMAL, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 19
    {YVDB_DT_NUMERIC, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 20
    {YVDB_DT_BIT, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 21
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_INTEGER, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 37
    {YVDB_DT_INTEGER_UNSIGNED, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_TINYINT_UNSIGNED, "TINYINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_SMALLINT_UNSIGNED, "SMALLINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_MEDIUMINT_UNSIGNED, "MEDIUMINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {YVDB_DT_BIGINT_UNSIGNED, "BIGINT UNSIGNED", 20, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {YVDB_DT_JSON, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 43
};

// MariaDB.
constexpr SDataTypeParams kMariaDbRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_NVARCHAR, "NVARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_LONG_VARCHAR, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_LONG_VARCHAR, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_BINARY, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_BINARY, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {YVDB_DT_VARBINARY, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARBINARY, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_LONG_VARBINARY, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_LONG_VARBINARY, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {YVDB_DT_LONG_VARBINARY, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {YVDB_DT_LONG_VARBINARY, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {YVDB_DT_LONG_VARBINARY, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {YVDB_DT_DECIMAL, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 18
    {YVDB_DT_NUMERIC, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 19
    {YVDB_DT_BIT, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 20
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_INTEGER, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 36
};

// GBase, also registered for Ingres.
constexpr SDataTypeParams kGbaseIngresRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_LONG_VARCHAR, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_LONG_VARCHAR, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_BINARY, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_BINARY, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_VARBINARY, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARBINARY, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {YVDB_DT_LONG_VARBINARY, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_LONG_VARBINARY, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_LONG_VARBINARY, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {YVDB_DT_LONG_VARBINARY, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {YVDB_DT_LONG_VARBINARY, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {YVDB_DT_DECIMAL, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 17
    {YVDB_DT_NUMERIC, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 18
    {YVDB_DT_BIT, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 19
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_INTEGER, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 35
};

} // namespace

// Registers 60 rows when an object of this specialization is constructed. The arrays are constexpr
// with static storage, so they are complete before any dynamic initialization and can be read even
// by a constructor that runs before main. They sit in the unnamed namespace and are private to
// this source file, while the specialization stands outside it, because it must be defined in a
// namespace that encloses its template. As a full specialization the constructor is an ordinary
// function: it has one definition in the program and must be declared before any use that would
// instantiate it.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // A name doesn't identify a row in this table. NUMBER occurs three times: in row 25 under
    // YVDB_DT_DECIMAL and row 26 under YVDB_DT_NUMERIC, both with size 28, and in row 51 under
    // YVDB_DT_DOUBLE with size 53. The name DECIMAL is in row 57 under YVDB_DT_MONEY, with size 19
    // and the scale fixed at 4. Going from YVDB_DT_DECIMAL to a name therefore gives NUMBER, while
    // going from the name DECIMAL to an id gives YVDB_DT_MONEY. Merging rows by name would lose
    // these pairs.
    RegisterDataTypeParamsTable(YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN, kAccessRows);
}

// Registers the list for the main type with no particular subtype; the iSeries subtype has its own
// array below. Graphic types hold double-byte characters, and their sizes are half those of the
// matching character types: GRAPHIC 127 against CHAR 254, VARGRAPHIC 16336 against VARCHAR 32672,
// LONG VARGRAPHIC 16350 against LONG VARCHAR 32700, and DBCLOB 1073741823 against CLOB 2147483647,
// rounded down. If one size of such a pair is changed, check the other. The halving is not
// computed anywhere, so nothing reports a mismatch.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The first YVDB_DT_VARCHAR row is DATALINK (row 2, size 254, no parameters), ahead of VARCHAR
    // in row 3, so code that takes the first row of an id would get DATALINK. NUMERIC in row 20 is
    // an alias although it is the sole row of YVDB_DT_NUMERIC; skipping aliases leaves that id
    // with no name. BLOB is listed twice with equal values, under YVDB_DT_LONG_VARBINARY and
    // YVDB_DT_BLOB, so that either id finds it. "CHAR() FOR BIT DATA" must be matched with its
    // empty parentheses.
    RegisterDataTypeParamsTable(YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN, kDb2Rows);
}

// Same main type as the block above, but a different subtype, so the two registrations have
// different keys. kDb2ISeriesRows is a whole list of 33 rows and not a set of differences: rows 0
// to 6 repeat kDb2Rows word for word. A correction to a row both lists contain has to be made in
// each. The lists do differ in content. This one has a ROWID row and no DECFLOAT row, and its
// BINARY is limited to 32672 where the other allows 2147483647.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES>::CDataTypeParamsMapInitializer()
{
    // Some names change their id between the two DB2 lists. GRAPHIC is under YVDB_DT_GRAPHIC here,
    // which leaves no YVDB_DT_WCHAR row at all, while kDb2Rows has it under YVDB_DT_WCHAR. The two
    // FOR BIT DATA names have ids of their own here instead of sharing YVDB_DT_BINARY and
    // YVDB_DT_VARBINARY. TIMESTAMP has minimum and maximum scale 6 and no parameters, where the
    // other list gives 0 to 12 with SCALE. An id taken from one list therefore can't be assumed to
    // exist in the other.
    RegisterDataTypeParamsTable(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES, kDb2ISeriesRows);
}

// Registers 79 rows, 20 of them named NUMBER (rows 20 to 39) under many ids. Rows 21 to 34 are
// aliases of size 0 that give YVDB_DT_FLOAT, YVDB_DT_REAL and twelve interval ids a NUMBER row.
// Rows 35 to 39 are told apart by size: 2, 4, 9, 18 and 38. Going by size, a precision of 7 passes
// rows 35 and 36 and fits row 37 (9), and a precision of 12 fits row 38 (18), which is
// YVDB_DT_BIGINT. The ascending order matters to any search that stops at the first fit.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // DECIMAL in rows 50 to 55 and NUMERIC in rows 56 to 61 each climb through the sizes 1, 2, 4,
    // 10, 20 and 38, from YVDB_DT_TINYINT up to the id of the same name. All twelve are aliases
    // except row 61, NUMERIC at 38. The size 38 rows have scales from -84 to 127, so the scale
    // fields have to be signed. A negative scale rounds to the left of the decimal point: at scale
    // -2 the value 12345 becomes 12300. DATE is under YVDB_DT_DATE_ORA; there is no YVDB_DT_DATE
    // row.
    RegisterDataTypeParamsTable(YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN, kOracleRows);
}

// Registers 41 rows. The name TIMESTAMP is not a date type in this database: it is a binary row
// version, and row 9 has it under YVDB_DT_ROWVERSION with size 16. The date and time names for
// YVDB_DT_TIMESTAMP are DATETIME (row 29, scale 3 only) and DATETIME2 (row 31, scale 0 to 7). The
// name ROWVERSION itself is in row 39 under YVDB_DT_VARBINARY with size 8. Code that maps by a
// matching name instead of by the id column would mix these up.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // National types have half the size of their single-byte partners: NCHAR 4000 against CHAR
    // 8000, and NVARCHAR 1073741823 against VARCHAR 2147483647, rounded down. INT stands under
    // YVDB_DT_NUMBER with size 9 and then under YVDB_DT_INTEGER with size 10, so the name alone
    // leaves the id open. IMAGE likewise serves both YVDB_DT_LONG_VARBINARY and YVDB_DT_BLOB.
    // TINYINT holds 0 to 255 in this database and is filed under YVDB_DT_UTINYINT; there is no
    // YVDB_DT_TINYINT row. The aliases are DEC, SMALLINT IDENTITY and INTEGER.
    RegisterDataTypeParamsTable(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, kSqlServerRows);
}

// Registers 41 rows for the main type with no particular subtype. Unsigned integers have ids of
// their own: UNSIGNED SMALLINT, UNSIGNED INTEGER and UNSIGNED BIGINT don't share a row with the
// signed forms. TINYINT and UNSIGNED TINYINT are both under YVDB_DT_UTINYINT with size 3, so that
// id has two unflagged names and YVDB_DT_TINYINT has none. The two aliases are INT and UNSIGNED
// INT, which leaves the long spellings as the unflagged ones. kSqlServerRows does the reverse and
// flags INTEGER, so the flag can't be carried from one table to another.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Here TIMESTAMP is a real date and time type: row 36 has it under YVDB_DT_TIMESTAMP with size
    // 23, next to SMALLDATETIME (16) and DATETIME (23). The Adaptive Server Enterprise list below
    // gives the same name another meaning. BTIMONEY in row 38 shares YVDB_DT_DECIMAL with DECIMAL
    // in row 13, but its scale is fixed at 2, so a search by that id has to tell a free precision
    // from a fixed one. VARBIT and BIT VARYING are filed as YVDB_DT_VARCHAR, whereas LONG VARBIT
    // has its own id.
    RegisterDataTypeParamsTable(YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSybaseRows);
}

// Shares the main type YVDB_DB_SYBASE with the block above and differs in the subtype, so both
// lists can be registered side by side. The 40 rows are complete in themselves. CHAR and VARCHAR
// stop at 16290 here and at 32767 in kSybaseRows, and there are no rows for LONG VARCHAR, LONG
// VARBIT, the VARBIT names, UNSIGNED BIGINT, BTIMONEY or a timestamp with time zone. A column
// description checked against the wrong subtype can thus accept a length of 20000 that this list
// doesn't allow.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE>::CDataTypeParamsMapInitializer()
{
    // TIMESTAMP is under YVDB_DT_ROWVERSION with size 16 in this list, as in kSqlServerRows, so
    // the date and time name for YVDB_DT_TIMESTAMP is DATETIME in row 36. SMALLDATETIME has its
    // own id, YVDB_DT_SMALLTIMESTAMP, instead of sharing one as in kSybaseRows. FLOAT occurs twice
    // under one id: row 27 has size 15 and no parameters, and row 28 has size 53 and takes
    // PRECISION. Neither is an alias, so name and id together still leave two rows, and only the
    // size or the parameter text separates them.
    RegisterDataTypeParamsTable(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE, kSybaseAseRows);
}

// Registers 44 rows. The four text types share YVDB_DT_LONG_VARCHAR and differ in size, in
// ascending order: TINYTEXT 255, TEXT 65535, MEDIUMTEXT 16777215 and LONGTEXT 2147483647. A text
// of 70000 characters passes the first two and fits MEDIUMTEXT. With only the id to go by, a
// search that takes the first row gets TINYTEXT, so the size has to take part in the choice. The
// order helps a search that stops at the first row large enough; keep it when a row is added.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The binary types are not in size order. YVDB_DT_LONG_VARBINARY starts with LONG VARBINARY at
    // 65535 in row 14, and TINYBLOB at 255 comes after it, so a first-fit search by size would
    // pick LONG VARBINARY even for 100 bytes and reach neither TINYBLOB nor BLOB. The unsigned
    // integers in rows 38 to 42 have ids of their own and carry the keyword after the type name,
    // as in "INTEGER UNSIGNED", where the Sybase tables put it in front. A name built for one
    // database doesn't match in the other.
    RegisterDataTypeParamsTable(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, kMySqlRows);
}

// A separate main type that takes the same 44 rows as MySQL. The constructor is still needed,
// because each pair of template arguments is a type of its own and the one for YVDB_DB_MySQL
// doesn't cover this key. The array is const and is read by both constructors, so the order in
// which they run makes no difference to the rows. If a type has to differ for this key, give it
// its own array: an edit to kMySqlRows changes both keys, and the compiler has no reason to
// complain.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // JSON in row 43 has size 4294967295, the largest unsigned 32-bit value and the one size here
    // above 2147483647. The rows use braced initialization, which forbids narrowing, so making the
    // size field a signed 32-bit integer would stop the build rather than silently turn the value
    // negative. Code that copies the size into a plain int gets no such protection. BIT in row 21
    // has size 64 and takes a PRECISION, while its aliases BOOLEAN and BOOL have size 1 and take
    // none, so an alias doesn't always repeat the values of the unflagged row.
    RegisterDataTypeParamsTable(YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN, kMySqlRows);
}

// MariaDB is a subtype of YVDB_DB_MySQL here, not a main type, so the second template argument is
// what separates this list from the one above. Its 37 rows follow from the 44 of kMySqlRows: the
// NCHAR and NVARCHAR rows under the wide ids, the five unsigned integers and JSON are left out,
// which makes 36, and one NVARCHAR row under another id is added. The remaining rows have equal
// values but are separate text, so a change meant for both databases has to be made twice.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB>::CDataTypeParamsMapInitializer()
{
    // NVARCHAR in row 2 is under YVDB_DT_LONG_NVARCHAR, whereas kMySqlRows has it under
    // YVDB_DT_VARWCHAR. Here YVDB_DT_VARWCHAR leads to NATIONAL VARCHAR alone, and YVDB_DT_WCHAR
    // to NATIONAL CHAR alone. A type written as NVARCHAR and read back through its id thus differs
    // between the two lists, although the size is 65535 in both. Row numbers differ as well: the
    // extra row moves TINYTEXT from 2 to 3, while the missing NCHAR pair moves DECIMAL from 19 to
    // 18. Don't use an index from one table in the other.
    RegisterDataTypeParamsTable(YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB, kMariaDbRows);
}

// Registers 36 rows. They are kMySqlRows without NCHAR, NVARCHAR, the five unsigned integers and
// JSON: 44 - 2 - 5 - 1 = 36. They also equal kMariaDbRows without its NVARCHAR row, 37 - 1 = 36.
// The array is written out in full and not derived from either, so nothing keeps the three in
// step. To derive one from another, as CopyOfRows and its callers do for the language tables,
// would tie the lists together, and a change to one would then reach the others.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Aliases here mark a second spelling of a type with the same id: BINARY beside "CHAR()
    // BINARY", "VARCHAR() BINARY" beside VARBINARY, BOOLEAN and BOOL beside BIT, and INTEGER
    // beside INT. Each aliased id keeps at least one unflagged row, so leaving the aliases out
    // still finds a name for it. MEDIUMINT in row 24 is not an alias: it shares YVDB_DT_INTEGER
    // with INT but has size 8 against 10, and it comes first, so a search by id that stops at the
    // first row gets the smaller type.
    RegisterDataTypeParamsTable(YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kGbaseIngresRows);
}

// Gives a second main type the rows of the block above. The shared name kGbaseIngresRows says that
// both keys depend on it: a row added for one appears under the other as well. Both date and time
// names are under YVDB_DT_TIMESTAMP but differ in their parameters. DATETIME in row 34 has scale 6
// as minimum and maximum and takes none, while TIMESTAMP in row 35 has scale 0 to 9 and takes
// SCALE. Whoever builds a declaration should go by the parameter column and not by the id.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The array is passed by name, so its 36 rows are counted from its type, and a row added to
    // kGbaseIngresRows needs no change in either constructor. The key here must agree with the
    // template arguments two lines up; leaving YVDB_DB_GBASE in a copied block would still
    // compile, but would register the rows a second time under that key and none under this one.
    // The same holds for each constructor in this file, and most of all for the pairs that share
    // an array, where the rows themselves give no hint of the mistake.
    RegisterDataTypeParamsTable(YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN, kGbaseIngresRows);
}

// Registers 54 rows. Rows 41 to 53 cover the intervals, with sizes built on a leading precision of
// 9: every further field adds 3, and a maximum scale of 9 adds another 10. HOUR TO SECOND is 9 + 3
// + 3 + 10 = 25 and MINUTE TO SECOND is 9 + 3 + 10 = 22. Row 53, INTERVAL SECOND(), is apart: its
// leading precision is flagged as not valid and its parameters are PRECISION,SCALE. Keep the size,
// the leading precision and the scale in step when one of them is changed.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Several names lead to an id other than the one they suggest. BIT is under YVDB_DT_CHAR,
    // while YVDB_DT_BIT belongs to BOOLEAN and its alias BOOL; VARBIT and BIT VARYING are under
    // YVDB_DT_VARCHAR; NUMBER is an alias under YVDB_DT_INTEGER with size 10, not a decimal type
    // as in kOracleRows. For YVDB_DT_TIMESTAMP the first row is DATETIME, ahead of TIMESTAMP, and
    // for YVDB_DT_TIME it is "TIME()" with its parentheses, ahead of the plain TIME. Code that
    // takes the first row of an id gets those spellings, so reordering the rows would change its
    // result.
    RegisterDataTypeParamsTable(YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN, kSqlBaseRows);
}
