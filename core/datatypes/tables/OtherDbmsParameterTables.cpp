// The parameter tables of other DBMSs.
// Rows are kept exactly as they are, oddities included (README.md says why).

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// {generic id, type name, column size, size purpose, leading precision, leading
//  precision valid, min scale, max scale, scale valid, precision/scale fixed,
//  create params, alias}

// ANSI.
constexpr SDataTypeParams kAnsiRows[] = {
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
    {YVDB_DT_DECIMAL, "DECIMAL", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 25
    {YVDB_DT_DECIMAL, "DEC", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 26
    {YVDB_DT_NUMERIC, "NUMERIC", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 27
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_BIT, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_BIT, "LOGICAL1", 1, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_BIT, "YESNO", 1, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 33
    {YVDB_DT_TINYINT, "INTEGER1", 3, 1, 0, false, 0, 0, true, true, "", false}, // 34
    {YVDB_DT_TINYINT, "BYTE", 3, 1, 0, false, 0, 0, true, true, "", false}, // 35
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 36
    {YVDB_DT_SMALLINT, "INTEGER2", 5, 1, 0, false, 0, 0, true, true, "", false}, // 37
    {YVDB_DT_SMALLINT, "SHORT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 38
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 39
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 40
    {YVDB_DT_INTEGER, "INTEGER4", 10, 1, 0, false, 0, 0, true, true, "", false}, // 41
    {YVDB_DT_INTEGER, "LONG", 10, 1, 0, false, 0, 0, true, true, "", false}, // 42
    {YVDB_DT_INTEGER, "COUNTER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 43
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_REAL, "SINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_REAL, "FLOAT4", 24, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {YVDB_DT_REAL, "IEESINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_FLOAT, "FLOAT8", 53, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {YVDB_DT_DOUBLE, "IEEEDOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_DOUBLE, "NUMBER", 53, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 53
    {YVDB_DT_TIME, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {YVDB_DT_TIMESTAMP, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 56
    {YVDB_DT_MONEY, "CURRENCY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 57
    {YVDB_DT_GUID, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {YVDB_DT_GUID, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// HiRDB.
constexpr SDataTypeParams kHiRdbRows[] = {
    {YVDB_DT_CHAR, "MCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_VARCHAR2, "MVARCHAR", 0, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_VARCHAR2, "MVARCHAR", 32672, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_VARCHAR, "MVARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_LONG_VARCHAR, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_BFILE, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_WCHAR, "GRAPHIC", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_LONG_VARWCHAR, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_BINARY, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_BINARY, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 14
    {YVDB_DT_VARBINARY, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_VARBINARY, "BINARY", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_LONG_VARBINARY, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_NUMERIC, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 18
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 19
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 20
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 21
    {YVDB_DT_TINYINT, "INT", 9, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {YVDB_DT_SMALLINT, "INT", 9, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {YVDB_DT_INTEGER, "DEC", 36, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 24
    {YVDB_DT_DECIMAL, "DEC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 25
    {YVDB_DT_BIGINT, "DEC", 36, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 26
    {YVDB_DT_ROWID, "ROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 27
    {YVDB_DT_UROWID, "UROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_SMALLFLT, "SMALLFLT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DATE_ORA, "TIMESTAMP", 0, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR TO DAY", 0, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL HOUR TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "SCALE", false}, // 38
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

// SAP HANA.
constexpr SDataTypeParams kSapHanaRows[] = {
    {YVDB_DT_CHAR, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_VARCHAR, "VARCHAR", 5000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_UNICHAR, "UNICHAR", 1960, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_UNIVARCHAR, "UNIVARCHAR", 1960, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_UNITEXT, "UNITEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_WCHAR, "NCHAR", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARWCHAR, "NVARCHAR", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_WCHAR, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {YVDB_DT_LONG_VARWCHAR, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_BINARY, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_BINARY, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 17
    {YVDB_DT_VARBINARY, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {YVDB_DT_LONG_VARBINARY, "VARBINARY", 5000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {YVDB_DT_DECIMAL, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 22
    {YVDB_DT_NUMERIC, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 23
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 24
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 25
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 26
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 27
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 28
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 35
};

// Cache.
constexpr SDataTypeParams kCacheRows[] = {
    {YVDB_DT_CHAR, "CHAR", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_HIERARCHYID, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_GEOGRAPHY, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NVARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_ROWVERSION, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_BINARY, "BINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARBINARY, "VARBINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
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
    {YVDB_DT_TIMESTAMP, "DATETIME2", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 30
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 31
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 33
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 34
    {YVDB_DT_GUID, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {YVDB_DT_VARIANT, "SQL_VARIANT", 8000, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {YVDB_DT_VARWCHAR, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 37
};

// Splice Machine.
constexpr SDataTypeParams kSpliceMachineRows[] = {
    {YVDB_DT_CHAR, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_VARWCHAR, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_DECIMAL, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 8
    {YVDB_DT_NUMERIC, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 9
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_SMALLINT, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {YVDB_DT_INTEGER, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_INTEGER, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {YVDB_DT_BIGINT, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_BIGINT, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_REAL, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_DOUBLE, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 30
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {YVDB_DT_TIME, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {YVDB_DT_TIME, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 39
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 41
    {YVDB_DT_GUID, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 42
    {YVDB_DT_OID, "OID", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 43
    {YVDB_DT_INTEGER_ARRAY, "INTEGER[]", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 44
    {YVDB_DT_CHARACTER_ARRAY, "CHARACTER()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 45
    {YVDB_DT_CHARACTER_VARYING_ARRAY, "CHARACTER VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 46
    {YVDB_DT_NUMERIC_ARRAY, "NUMERIC()[]", 19, 1, 0, false, 0, 19, true, false, "PRECISION,SCALE", false}, // 47
    {YVDB_DT_BIT_ARRAY, "BIT()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 48
    {YVDB_DT_BIT_VARYING_ARRAY, "BIT VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 49
    {YVDB_DT_TIMESTAMP_WITHOUT_TIME_ZONE_ARRAY, "TIMESTAMP() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 50
    {YVDB_DT_TIME_WITHOUT_TIME_ZONE_ARRAY, "TIME() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 51
};

// Pervasive.
constexpr SDataTypeParams kPervasiveRows[] = {
    {YVDB_DT_CHAR, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "LONGVARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_BINARY, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_LONG_VARBINARY, "LONGVARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_UBIGINT, "UBIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {YVDB_DT_TINYINT, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {YVDB_DT_UTINYINT, "UTINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {YVDB_DT_USMALLINT, "USMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_INTEGER, "INTEGER", 11, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {YVDB_DT_UINTEGER, "UINTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {YVDB_DT_SMALLINT, "SMALLIDENTITY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_INTEGER, "IDENTITY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_REAL, "BFLOAT4", 7, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_DOUBLE, "BFLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {YVDB_DT_DOUBLE, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_FLOAT, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DECIMAL, "DECIMAL", 127, 1, 0, false, 0, 127, true, false, "PRECISION,SCALE", false}, // 20
    {YVDB_DT_NUMERIC, "NUMERIC", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", false}, // 21
    {YVDB_DT_NUMERIC, "NUMERICSA", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", true}, // 22
    {YVDB_DT_NUMERIC, "NUMERICSTS", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", true}, // 23
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 25
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, false, false, "", false}, // 26
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_MONEY, "MONEY", 15, 1, 0, false, 0, 2, true, false, "", false}, // 28
    {YVDB_DT_MONEY, "CURRENCY", 15, 1, 0, false, 0, 2, true, false, "", false}, // 29
};

// ANTs, also registered for Solid and Paradox.
constexpr SDataTypeParams kAntsSolidParadoxRows[] = {
    {YVDB_DT_CHAR, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_DECIMAL, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 6
    {YVDB_DT_NUMERIC, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 7
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 9
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_SMALLINT, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 14
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {YVDB_DT_INTEGER, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_BIGINT, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_INTEGER, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_BIGINT, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_BIGINT, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_REAL, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DOUBLE, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 28
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {YVDB_DT_TIMESTAMP, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 30
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {YVDB_DT_TIME, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {YVDB_DT_TIME, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 37
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 38
};

// InterBase.
constexpr SDataTypeParams kInterBaseRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 5
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 6
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 8
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 13
    {YVDB_DT_FLOAT, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {YVDB_DT_TINYINT, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 16
    {YVDB_DT_SMALLINT, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 17
    {YVDB_DT_INTEGER, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 18
    {YVDB_DT_BIGINT, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 19
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 20
    {YVDB_DT_TINYINT, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 21
    {YVDB_DT_SMALLINT, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 22
    {YVDB_DT_INTEGER, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 23
    {YVDB_DT_BIGINT, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 24
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 25
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 26
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 27
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 28
};

// Firebird.
constexpr SDataTypeParams kFirebirdRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "CLOB", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_LONG_NVARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_BLOB_SUB_TYPE_TEXT, "BLOB SUB_TYPE TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_VARBINARY, "BLOB", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 8
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {YVDB_DT_BIGINT, "INT64", 19, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, true, "", false}, // 18
    {YVDB_DT_FLOAT, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {YVDB_DT_TINYINT, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 21
    {YVDB_DT_SMALLINT, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 22
    {YVDB_DT_INTEGER, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 23
    {YVDB_DT_BIGINT, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 24
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 25
    {YVDB_DT_TINYINT, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 26
    {YVDB_DT_SMALLINT, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 27
    {YVDB_DT_INTEGER, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 28
    {YVDB_DT_BIGINT, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 29
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 30
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 32
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 4, 4, true, false, "", false}, // 33
};

// Neoview.
constexpr SDataTypeParams kNeoviewRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 6
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 7
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {YVDB_DT_DECIMAL, "DECIMAL", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", false}, // 11
    {YVDB_DT_DECIMAL, "DEC", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_DECIMAL, "DECIMAL() SIGNED", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", true}, // 13
    {YVDB_DT_NUMERIC, "NUMERIC", 32, 1, 0, false, 0, 64, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_USMALLINT, "SMALLINT UNSIGNED", 5, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_SMALLINT, "SMALLINT SIGNED", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_NUMBER, "INTEGER", 9, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {YVDB_DT_UINTEGER, "INT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_INTEGER, "INT SIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_UINTEGER, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {YVDB_DT_INTEGER, "INTEGER SIGNED", 10, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {YVDB_DT_BIGINT, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_REAL, "REAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_FLOAT, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 64, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 34
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 37
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 39
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 41
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 42
    {YVDB_DT_TIME, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 43
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 47
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 49
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 50
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 51
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 52
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 53
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 54
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 55
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 56
};

// Teradata.
constexpr SDataTypeParams kTeradataRows[] = {
    {YVDB_DT_CHAR, "CHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_VARCHAR, "CHAR VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_VARBYTE, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_BYTE, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_WCHAR, "CHAR() CHARACTER SET UNICODE", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_VARWCHAR, "VARCHAR() CHARACTER SET UNICODE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_LONG_VARWCHAR, "CLOB CHARACTER SET UNICODE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {YVDB_DT_VARIANT, "CLOB", 2097088000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_BLOB, "BLOB", 2097088000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_WCHAR, "GRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {YVDB_DT_JSON, "JSON", 16776192, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 18
    {YVDB_DT_DECIMAL, "DEC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 19
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 20
    {YVDB_DT_NUMBER, "NUMBER", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 21
    {YVDB_DT_TINYINT, "BYTEINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {YVDB_DT_INT, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_FLOAT, "FLOAT", 54, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_FLOAT_BETWEEN, "FLOAT BETWEEN", 54, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 19, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 33
    {YVDB_DT_DATETIMEOFFSET, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 34
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 35
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {YVDB_DT_TIME_WITH_TIME_ZONE, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 37
    {YVDB_DT_DATETIMEOFFSET, "TIME WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 39
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 40
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR", 9, 1, 5, true, 0, 0, true, false, "", false}, // 41
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR TO MONTH", 12, 1, 8, true, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH", 9, 1, 5, true, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY", 9, 1, 5, true, 0, 0, true, false, "", false}, // 47
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY TO HOUR", 12, 1, 8, true, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 10, true, 0, 0, true, false, "LEADING PRECISION", false}, // 50
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY TO MINUTE", 15, 1, 10, true, 0, 0, true, false, "", false}, // 51
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 21, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 52
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY TO SECOND", 28, 1, 21, true, 0, 0, true, false, "", false}, // 53
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 54
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR", 9, 1, 5, true, 0, 0, true, false, "", false}, // 55
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 56
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR TO MINUTE", 12, 1, 8, true, 0, 0, true, false, "", false}, // 57
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 18, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 58
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR TO SECOND", 25, 1, 18, true, 0, 0, true, false, "", false}, // 59
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE", 9, 1, 5, true, 0, 0, true, false, "", false}, // 61
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 15, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 62
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE TO SECOND", 22, 1, 15, true, 0, 0, true, false, "", false}, // 63
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 12, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND", 12, 1, 12, true, 0, 0, true, false, "", false}, // 65
};

// SeaBase.
constexpr SDataTypeParams kSeaBaseRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "LVARCHAR", 32739, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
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
    {YVDB_DT_BOOLEAN, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_BIGINT, "BIGINT", 19, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {YVDB_DT_REAL, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_REAL, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_MONEY, "MONEY", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 28
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {YVDB_DT_DATETIME_YEAR_TO_YEAR, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DATETIME_YEAR_TO_MONTH, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {YVDB_DT_DATETIME_YEAR_TO_DAY, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {YVDB_DT_DATETIME_YEAR_TO_HOUR, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {YVDB_DT_DATETIME_YEAR_TO_MINUTE, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {YVDB_DT_DATETIME_YEAR_TO_SECOND, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {YVDB_DT_DATETIME_YEAR_TO_FRACTION, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 36
    {YVDB_DT_DATETIME_MONTH_TO_MONTH, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {YVDB_DT_DATETIME_MONTH_TO_DAY, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {YVDB_DT_DATETIME_MONTH_TO_HOUR, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {YVDB_DT_DATETIME_MONTH_TO_MINUTE, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {YVDB_DT_DATETIME_MONTH_TO_SECOND, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {YVDB_DT_DATETIME_MONTH_TO_FRACTION, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 42
    {YVDB_DT_DATETIME_DAY_TO_DAY, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {YVDB_DT_DATETIME_DAY_TO_HOUR, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {YVDB_DT_DATETIME_DAY_TO_MINUTE, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {YVDB_DT_DATETIME_DAY_TO_SECOND, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {YVDB_DT_DATETIME_DAY_TO_FRACTION, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 47
    {YVDB_DT_DATETIME_HOUR_TO_HOUR, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {YVDB_DT_DATETIME_HOUR_TO_MINUTE, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {YVDB_DT_DATETIME_HOUR_TO_SECOND, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {YVDB_DT_DATETIME_HOUR_TO_FRACTION, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 51
    {YVDB_DT_DATETIME_MINUTE_TO_MINUTE, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {YVDB_DT_DATETIME_MINUTE_TO_SECOND, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {YVDB_DT_DATETIME_MINUTE_TO_FRACTION, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 54
    {YVDB_DT_DATETIME_SECOND_TO_SECOND, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {YVDB_DT_DATETIME_SECOND_TO_FRACTION, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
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
};

// NuoDB.
constexpr SDataTypeParams kNuoDbRows[] = {
    {YVDB_DT_CHAR, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_VARCHAR, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_LONG_VARCHAR, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_WCHAR, "NCHAR", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_VARWCHAR, "NVARCHAR", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_BINARY, "BINARY", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {YVDB_DT_VARBINARY, "VARBINARY", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_WCHAR, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARWCHAR, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {YVDB_DT_LONG_VARWCHAR, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_LONG_VARWCHAR, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {YVDB_DT_BINARY, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_BINARY, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 16
    {YVDB_DT_VARBINARY, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {YVDB_DT_LONG_VARBINARY, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {YVDB_DT_BLOB, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_DECIMAL, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 20
    {YVDB_DT_NUMERIC, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 21
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 22
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 23
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 24
    {YVDB_DT_BIGINT, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 25
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_DOUBLE, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 31
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 32
};

// Vertica.
constexpr SDataTypeParams kVerticaRows[] = {
    {YVDB_DT_CHAR, "CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 32000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {YVDB_DT_VARBINARY, "VARBINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_LONG_VARBINARY, "LONG VARBINARY", 32000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_WCHAR, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {YVDB_DT_WCHAR, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {YVDB_DT_WCHAR, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {YVDB_DT_VARWCHAR, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARWCHAR, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {YVDB_DT_VARWCHAR, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 18, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_DECIMAL, "DEC", 18, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 15
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 127, true, false, "PRECISION,SCALE", false}, // 16
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 21
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_BIGINT, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 27
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 29
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 30
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 31
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 32
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 34
    {YVDB_DT_TIME, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 37
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 39
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 40
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 42
    {YVDB_DT_INTERVAL_DAY_TO_SECOND_WITH_SCALE, "INTERVAL DAY() TO SECOND()", 28, 1, 2, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 43
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 46
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 47
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 48
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 49
};

// Snowflake.
constexpr SDataTypeParams kSnowflakeRows[] = {
    {YVDB_DT_CHAR, "CHAR", 16777216, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_VARCHAR, "VARCHAR", 16777216, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {YVDB_DT_HIERARCHYID, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_GEOGRAPHY, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_WCHAR, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_VARWCHAR, "NVARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {YVDB_DT_LONG_VARWCHAR, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {YVDB_DT_ROWVERSION, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {YVDB_DT_BINARY, "BINARY", 8388608, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {YVDB_DT_VARBINARY, "VARBINARY", 8388608, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_LONG_VARBINARY, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_BLOB, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 14
    {YVDB_DT_DECIMAL, "DEC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", true}, // 15
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 16
    {YVDB_DT_NUMBER, "NUMBER", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 17
    {YVDB_DT_BIT, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INT, "INT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_INTEGER, "INTEGER", 38, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_BIGINT, "BIGINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_SMALLINT, "SMALLINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_UTINYINT, "TINYINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_REAL, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {YVDB_DT_FLOAT, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {YVDB_DT_SMALLTIMESTAMP, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 28
    {YVDB_DT_DATE, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {YVDB_DT_DATETIMEOFFSET, "TIMESTAMP_TZ", 20, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 30
    {YVDB_DT_TIMESTAMP, "TIMESTAMP_NTZ", 20, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 31
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 32
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 33
    {YVDB_DT_GUID, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {YVDB_DT_VARIANT, "SQL_VARIANT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {YVDB_DT_VARIANT, "VARIANT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {YVDB_DT_VARWCHAR, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 37
    {YVDB_DT_VARBINARY, "ROWVERSION", 8, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {YVDB_DT_GEOMETRY, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

} // namespace

// Defines the constructor of CDataTypeParamsMapInitializer for this one pair of template
// arguments, so creating an object of that type is what registers the ANSI rows. The pair appears
// twice, as template arguments and again in the call, and the compiler does not compare the two.
// Changing one without the other still builds, but files the rows under a key that differs from
// the type being constructed. As a full specialization the constructor is not implicitly inline,
// so the program may hold only one definition of it, which is why it belongs in a source file and
// not in a header.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // A generic id may own several rows: YVDB_DT_LONG_VARCHAR has TEXT, LONGTEXT, LONGCHAR, MEMO
    // and NOTE in rows 6 to 10, none of them marked as an alias, while CHARACTER in row 1 is
    // marked as one beside CHAR in row 0. The id alone therefore does not pick a single name. The
    // create params text tells which arguments a type takes: LENGTH for CHAR, PRECISION,SCALE for
    // DECIMAL (row 25, column size 28), and an empty text for INTEGER. In this table the leading
    // precision is 0 and flagged as not valid throughout.
    RegisterDataTypeParamsTable(YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN, kAnsiRows);
}

// The row arrays are constexpr, so they are filled in at compile time and exist before any dynamic
// initialization starts. That lets this constructor run from an object with static storage in
// another source file and still find its rows complete. Turning an array into one that is built at
// run time would lose this guarantee, because C++ does not fix the order of dynamic initialization
// between source files.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Several sizes come in pairs, with the double-byte type holding half the count of its
    // single-byte partner: CHAR 254 and GRAPHIC 127, VARCHAR() FOR BIT DATA 32672 and VARGRAPHIC
    // 16336, LONG VARCHAR 32700 and LONG VARGRAPHIC 16350, CLOB 2147483647 and DBCLOB 1073741823
    // (half, rounded down). When one of a pair changes, check the other. Rows of one generic id
    // need not be neighbours: YVDB_DT_WCHAR has NCHAR in row 10 and GRAPHIC in row 12, with the
    // YVDB_DT_VARWCHAR row for NVARCHAR between them.
    RegisterDataTypeParamsTable(YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN, kSapHanaRows);
}

// This constructor comes after the SAP HANA one although the HiRDB array is defined first. The
// order of these definitions has no effect, since a constructor body runs when an object of its
// own specialization is created and not according to its place in the source. What does matter is
// that an array is defined above the constructor that names it, and that the specialization is
// declared before code that would otherwise instantiate the general constructor for the same
// arguments.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // A type name is not a unique key here. BINARY stands in rows 8, 10, 12, 16 and 17 under five
    // generic ids, DEC serves YVDB_DT_INTEGER, YVDB_DT_DECIMAL and YVDB_DT_BIGINT, and INT appears
    // for YVDB_DT_INTEGER, YVDB_DT_TINYINT and YVDB_DT_SMALLINT. The other fields change with the
    // id: DEC takes LENGTH with size 36 in row 24, but PRECISION,SCALE with size 38 and scales -84
    // to 127 in row 25. To edit a row, find it by generic id and name together, and do not merge
    // rows because their names match.
    RegisterDataTypeParamsTable(YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN, kHiRdbRows);
}

// The specialization is chosen by database type and sub type together. This one covers only
// YVDB_DB_SUB_TYPE_UNKNOWN, so a Cache variant with a sub type of its own would be a different C++
// type and would need its own constructor and its own registration call. It could still pass the
// same array, as a table may be registered under more than one key.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The SQL name and the generic id can point in different directions. TIMESTAMP in row 9
    // belongs to YVDB_DT_ROWVERSION, while the id YVDB_DT_TIMESTAMP is served by DATETIME (size
    // 23, scale fixed at 3) and DATETIME2 (size 20, scale 0 to 7). TINYINT is filed under
    // YVDB_DT_UTINYINT, and the table has no row for YVDB_DT_TINYINT. INT has two rows: size 9
    // under YVDB_DT_NUMBER and size 10 under YVDB_DT_INTEGER. IMAGE likewise serves both
    // YVDB_DT_LONG_VARBINARY and YVDB_DT_BLOB with equal sizes.
    RegisterDataTypeParamsTable(YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN, kCacheRows);
}

// The rows sit in an unnamed namespace, which gives the arrays internal linkage: other source
// files cannot name them, and the registration call is the way their contents get out. An array
// whose registration is removed or forgotten therefore has no other route to the rest of the
// program. To add a database, add an array, a constructor specialization and a call that names the
// same database type, sub type and array.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // This table holds the same rows as the ANTs array plus some more: NVARCHAR and XML in rows 6
    // and 7, a plain TIME in row 40, and UUID, OID and the array types from row 42 on. The two
    // arrays are separate copies, so a change to a common row, such as DECIMAL with size 1000,
    // must be made in both if both databases are to follow it. Array types have generic ids of
    // their own, as INTEGER[] has YVDB_DT_INTEGER_ARRAY, and do not reuse the id of their element
    // type.
    RegisterDataTypeParamsTable(YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN, kSpliceMachineRows);
}

// The call passes no row count. The size of the array is part of its type and comes from the
// initializer, so a row added to kPervasiveRows is counted without another edit. This works only
// while the array itself is passed: a plain pointer to the first row would no longer carry the
// number of rows. The numbers in the comments at the row ends are for readers alone and have to be
// renumbered by hand after an insertion.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // An alias can come before the row it belongs with: BFLOAT4 (row 15, alias) precedes REAL (row
    // 16), and BFLOAT8 (row 17, alias) precedes DOUBLE (row 18). The first row of a generic id is
    // therefore not necessarily its main name, and the alias flag has to be read. Unsigned
    // integers have their own ids, such as YVDB_DT_UINTEGER for UINTEGER, while the identity types
    // share the signed ones: SMALLIDENTITY is under YVDB_DT_SMALLINT and IDENTITY under
    // YVDB_DT_INTEGER.
    RegisterDataTypeParamsTable(YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN, kPervasiveRows);
}

// First of three constructors that pass the same array. A change to a row in kAntsSolidParadoxRows
// reaches ANTs, Solid and Paradox at once. If one of them needs a different value, give it a copy
// of the array and change the name in its own call, leaving the other two as they are.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The generic bit type and the SQL type called BIT are different things in this table.
    // YVDB_DT_BIT maps to BOOLEAN (row 8) with BOOL as its alias (row 9), whereas the name BIT in
    // row 10 is filed under YVDB_DT_CHAR with a LENGTH argument, and VARBIT and BIT VARYING are
    // under YVDB_DT_VARCHAR. The bit string size is 83886080, eight times the 10485760 given for
    // CHAR, so the two limits should be looked at together.
    RegisterDataTypeParamsTable(YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

// Solid needs its own specialization even though its rows are shared, because the database type is
// part of the C++ type. Constructing the ANTs initializer registers the rows for ANTs alone, and
// Solid gets them only when an object of this specialization is constructed. Neither constructor
// relies on the other having run first, as both read the constant array and change nothing in it.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The alias flag is a plain yes or no and does not say which row is meant. YVDB_DT_INTEGER
    // shows why that matters: INT (row 15) is followed by its aliases INTEGER and INT4, and later
    // SERIAL (row 20) is followed by the alias SERIAL4. All five have the same id and size 10, so
    // only the position after SERIAL suggests that SERIAL4 goes with it and not with INT. Keep an
    // alias next to its main row when inserting or sorting.
    RegisterDataTypeParamsTable(YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

// Paradox is the last of the three users of the shared rows. Only the first argument of the call,
// together with the matching template argument, sets this constructor apart from the ANTs and
// Solid ones. When copying one of them as a pattern, change both places, since a leftover database
// type would register the rows a second time under the old key and leave the new database without
// them.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Minimum and maximum scale form a range, and equal values mean a single choice. TIMESTAMP and
    // TIMESTAMPTZ have 6 and 6, so the scale is 6, while TIMESTAMP() has 0 and 6 and accepts seven
    // values. MONEY is held to 2 in the same way and also has the fixed flag set. The parentheses
    // are part of the stored name, so TIMESTAMP and TIMESTAMP() are two rows. For times there is
    // TIME() but no plain TIME, and an exact search for the plain name finds nothing in this
    // table.
    RegisterDataTypeParamsTable(YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

// Inside a row the values are matched to fields by position alone. Neighbouring numbers such as
// minimum and maximum scale, or the neighbouring flags for valid scale and fixed precision, can be
// swapped without a compiler error. Copy an existing row of the same kind and compare it column by
// column with the legend above the arrays when adding one.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // DECIMAL and NUMERIC are listed once for each of several generic ids, so that small integers
    // can be stored in them: size 2 for YVDB_DT_TINYINT, 4 for YVDB_DT_SMALLINT, 10 for
    // YVDB_DT_INTEGER and 20 for YVDB_DT_BIGINT, each with scale 0, then 38 with scales -84 to 127
    // for the true decimal ids. YVDB_DT_TINYINT, YVDB_DT_BIGINT, YVDB_DT_DECIMAL and
    // YVDB_DT_DOUBLE have nothing but alias rows here, so code that leaves out aliases would find
    // no type for them.
    RegisterDataTypeParamsTable(YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kInterBaseRows);
}

// Firebird has an array of its own although many rows equal those of InterBase, such as CHAR and
// VARCHAR at 32765 and the national character types at 32708. Nothing links the two arrays, so a
// correction to a common row has to be made twice. The large object rows differ, as do the 64-bit
// integers and TIME, whose scale is fixed at 4 here and at 0 for InterBase, so one array cannot
// simply replace the other.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The same SQL name is used for a bounded and an unbounded type. BLOB in row 5 is
    // YVDB_DT_VARBINARY with size 8000 and a LENGTH argument, and in row 6 it is
    // YVDB_DT_LONG_VARBINARY with size 2147483647 and no argument. CLOB is split in the same way
    // between YVDB_DT_VARCHAR and YVDB_DT_LONG_NVARCHAR. YVDB_DT_BIGINT has four rows: INT64 and
    // BIGINT with size 19, then the aliases DECIMAL and NUMERIC with size 20, so the size depends
    // on which of the rows is used.
    RegisterDataTypeParamsTable(YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN, kFirebirdRows);
}

// The type name is a string literal, which lives as long as the program, as does the array that
// refers to it. Names are stored in the spelling of the database, including spaces and empty
// parentheses, as in INTERVAL DAY() TO SECOND. In SQL the precision goes inside such parentheses
// in the middle of the name, so the arguments cannot simply be appended at the end, and removing
// the parentheses from the text would lose the place where they belong.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Most interval sizes add up from their parts. DAY() TO HOUR has leading precision 9 and size
    // 12, that is 9 digits plus a separator and two digits. DAY() TO MINUTE adds 3 more for 15,
    // and DAY() TO SECOND adds 3 for the seconds and 10 for a point with 9 decimals, giving 28. By
    // the same sum HOUR() TO SECOND is 25 and MINUTE() TO SECOND is 22. A new leading precision or
    // maximum scale therefore calls for a new size. Single-field rows such as YEAR() use 18 for
    // both values.
    RegisterDataTypeParamsTable(YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN, kNeoviewRows);
}

// Registers the rows for Teradata, where several generic ids are close in meaning but are kept
// apart. Look up the exact id before adding a type: YVDB_DT_INTEGER has INTEGER and INT,
// YVDB_DT_INT has a row of its own with the name INT, and both INT rows are marked as aliases.
// Skipping aliases would thus leave YVDB_DT_INT without a type, and YVDB_DT_NUMERIC too, since
// NUMERIC is its only row and is also an alias.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Interval types come in pairs from row 40 on. The name with parentheses lists its arguments,
    // and the name without them has an empty create params text but the same size and leading
    // precision: INTERVAL DAY() and INTERVAL DAY both have 9 and 5. When seconds are involved the
    // scale differs as well, with 0 to 9 for DAY() TO SECOND and 0 to 0 for DAY TO SECOND. Zoned
    // times are spread over ids: TIMESTAMP WITH TIME ZONE uses YVDB_DT_DATETIMEOFFSET, the form
    // with parentheses YVDB_DT_TIMESTAMP_WITH_TIME_ZONE.
    RegisterDataTypeParamsTable(YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN, kTeradataRows);
}

// SeaBase gives almost every DATETIME field range a generic id of its own, for example
// YVDB_DT_DATETIME_YEAR_TO_MONTH. The exception is DATETIME FRACTION TO FRACTION(), which is the
// table's only YVDB_DT_TIMESTAMP row, with size 5. A plain timestamp request by id therefore leads
// to a type that holds just the fraction, while DATETIME YEAR TO SECOND and DATETIME YEAR TO
// FRACTION() are reached through their own ids.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // DATETIME sizes count the characters of the text form. YEAR TO YEAR is 4, and each further
    // field adds a separator and two digits: 7, 10, 13, 16 and 19 up to YEAR TO SECOND. FRACTION()
    // then adds a point and at most 5 digits, so 19 + 1 + 5 gives 25. Ranges that start later
    // begin at 2, as in HOUR TO HOUR 2, HOUR TO MINUTE 5 and HOUR TO SECOND 8. Intervals from DAY
    // down start from 9 leading digits instead: DAY() TO SECOND is 9 + 3 + 3 + 3 = 18, and DAY()
    // TO FRACTION() is 24.
    RegisterDataTypeParamsTable(YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaBaseRows);
}

// The NuoDB rows overlap with those of SAP HANA, for example CHAR 254, LONG VARCHAR 32700 and
// DECIMAL 31 with scales 0 to 31, but the arrays are independent and differ in detail. VARCHAR is
// 32672 here and 5000 there, NCHAR and NVARCHAR are 127 here and 1960 there, and this table has no
// TINYINT row. Compare row by row before carrying a change from one to the other.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Large objects take a LENGTH argument in this table: CLOB, DBCLOB and both BLOB rows list it,
    // while LONG VARCHAR and LONG VARGRAPHIC have an empty create params text. BLOB is entered
    // twice with equal values, under YVDB_DT_LONG_VARBINARY in row 18 and YVDB_DT_BLOB in row 19,
    // so that either id finds it. Keep the two in step, because a change to one row does not reach
    // the other. TIMESTAMP has size 26, which is 19 characters to the second, a point and 6
    // decimals.
    RegisterDataTypeParamsTable(YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN, kNuoDbRows);
}

// The database type is called YVDB_DB_VERTICA_ANALYTIC_DATABASE while the array is simply
// kVerticaRows, so a search for one name does not turn up the other. The compiler would accept
// another array of the same row type here without complaint, which makes this call the place to
// check first if Vertica shows the types of a different database.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // Zoned timestamps are split between ids: TIMESTAMPTZ shares YVDB_DT_TIMESTAMP with TIMESTAMP,
    // but TIMESTAMP() WITH TIME ZONE has YVDB_DT_TIMESTAMP_WITH_TIME_ZONE. INTERVAL DAY() TO
    // SECOND also has two forms. Row 42 has leading precision 9 and scales 0 to 9, and row 43,
    // whose name ends in SECOND(), has leading precision 2, scales 0 to 6 and its own id. Interval
    // rows separate their arguments with a semicolon, as in LEADING PRECISION;SCALE, while
    // PRECISION,SCALE has a comma, so code that splits this text must handle both.
    RegisterDataTypeParamsTable(YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN, kVerticaRows);
}

// Much of this array has the same layout as the Cache one, including HIERARCHYID, SYSNAME and the
// money types, but the limits are set separately. CHAR and VARCHAR hold 16777216, which is 2 to
// the power of 24, and BINARY and VARBINARY hold half of that, 8388608. DECIMAL, DEC, NUMERIC and
// NUMBER have precision 38 with a largest scale of 37, one less than the precision, where the
// Cache rows allow 38. Copying a numeric row from there would raise the limit.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    // The integer types INT, INTEGER, BIGINT, SMALLINT and TINYINT all have size 38, because
    // Snowflake stores them as NUMBER with precision 38 and scale 0. The size therefore says
    // nothing about the range that the generic id suggests. Dates with time are reached by zone:
    // TIMESTAMP_TZ is YVDB_DT_DATETIMEOFFSET and TIMESTAMP_NTZ is YVDB_DT_TIMESTAMP, both with
    // scales 0 to 9, while the bare name TIMESTAMP is filed under YVDB_DT_ROWVERSION.
    // YVDB_DT_VARIANT has two names, SQL_VARIANT and then VARIANT, neither marked as an alias.
    RegisterDataTypeParamsTable(YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN, kSnowflakeRows);
}
