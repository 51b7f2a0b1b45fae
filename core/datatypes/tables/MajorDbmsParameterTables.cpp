// The parameter tables of major DBMSs.
// Rows are constant data, transcribed as given, oddities included: several
// of them are relied on exactly as they stand.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// {generic id, type name, column size, size purpose, leading precision, leading
//  precision valid, min scale, max scale, scale valid, precision/scale fixed,
//  create params, alias}

// Access.
constexpr SDataTypeParams kAccessRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {0, "String", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {0, "ALPHANUMERIC", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 5
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {4, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {4, "LONGCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {4, "MEMO", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {4, "NOTE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {8, "NCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {8, "NATIONAL CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {8, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {9, "NATIONAL CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {9, "NATIONAL CHAR VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 15
    {10, "NTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {16, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {17, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {17, "BINARY VARYING", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 19
    {17, "BIT VARYING", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {20, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {20, "LONGBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {20, "GENERAL", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {20, "OLEOBJECT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 24
    {25, "NUMBER", 28, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {26, "NUMBER", 28, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {27, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {27, "LOGICAL1", 1, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {27, "YESNO", 1, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 32
    {33, "INTEGER1", 3, 1, 0, false, 0, 0, true, true, "", false}, // 33
    {34, "BYTE", 5, 1, 0, false, 0, 0, true, true, "", false}, // 34
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 35
    {34, "INTEGER2", 5, 1, 0, false, 0, 0, true, true, "", false}, // 36
    {34, "SHORT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 37
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 38
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 39
    {35, "INTEGER4", 10, 1, 0, false, 0, 0, true, true, "", false}, // 40
    {35, "LONG", 10, 1, 0, false, 0, 0, true, true, "", false}, // 41
    {35, "COUNTER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 42
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {42, "SINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {42, "FLOAT4", 24, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {42, "IEESINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {43, "FLOAT8", 53, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {46, "IEEEDOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {46, "NUMBER", 53, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 52
    {49, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {53, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 55
    {59, "CURRENCY", 15, 1, 0, false, 2, 2, true, true, "", false}, // 56
    {59, "DECIMAL", 19, 1, 0, false, 4, 4, true, true, "", false}, // 57
    {103, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {103, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// Oracle.
constexpr SDataTypeParams kOracleRows[] = {
    {0, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {2, "VARCHAR2", 0, 0, 0, false, 0, 0, false, false, "", false}, // 1
    {1, "VARCHAR2", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "VARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {136, "LONG", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {34, "SMALLINT", 38, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 1000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR2", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {10, "NCLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {17, "RAW", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {20, "LONG RAW", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {24, "BFILE", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {46, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 14
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {45, "BINARY_FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {43, "FLOAT", 38, 1, 0, false, -84, 127, true, false, "", false}, // 17
    {43, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {46, "BINARY_DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {46, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {43, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 21
    {42, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 22
    {61, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 23
    {63, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 24
    {64, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 25
    {65, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 26
    {66, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 27
    {69, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 28
    {70, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 29
    {71, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 30
    {72, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 31
    {73, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 32
    {74, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 33
    {67, "NUMBER", 0, 0, 0, false, 0, 0, false, false, "", true}, // 34
    {14, "NUMBER", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 35
    {34, "NUMBER", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 36
    {14, "NUMBER", 9, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 37
    {37, "NUMBER", 18, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 38
    {25, "NUMBER", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 39
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 40
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 41
    {35, "PLS_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 42
    {35, "SIMPLE_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 43
    {35, "BINARY_INTEGER", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 44
    {35, "NATURAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 45
    {35, "NATURALN", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 46
    {35, "POSITIVE", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 47
    {35, "POSITIVEN", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 48
    {35, "SIGNTYPE", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 49
    {33, "DECIMAL", 1, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 50
    {33, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 51
    {34, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 52
    {35, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 53
    {37, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 54
    {25, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 55
    {33, "NUMERIC", 1, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 56
    {33, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 57
    {34, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 58
    {35, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 59
    {37, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 60
    {26, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 61
    {57, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 62
    {53, "TIMESTAMP", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 63
    {53, "TIMESTAMP() WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 64
    {53, "TIMESTAMP() WITH LOCAL TIME Z", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 65
    {54, "TIMESTAMP() WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 66
    {54, "TIMESTAMP WITH TIME ZONE", 9, 1, 0, false, 0, 9, false, false, "SCALE", false}, // 67
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 68
    {62, "INTERVAL YEAR TO MONTH", 0, 0, 0, false, 0, 0, false, false, "", false}, // 69
    {67, "INTERVAL DAY TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 70
    {67, "INTERVAL DAY() TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 71
    {68, "INTERVAL DAY() TO SECOND()", 28, 1, 2, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 72
    {29, "ROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 73
    {30, "UROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 74
    {106, "SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 75
    {106, "MDSYS.SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 76
    {103, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 77
    {110, "XMLTYPE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 78
};

// SQL Server.
constexpr SDataTypeParams kSqlServerRows[] = {
    {0, "CHAR", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {109, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {108, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NVARCHAR", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {10, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {112, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {16, "BINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {17, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {20, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {23, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {25, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {25, "DEC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 15
    {26, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 16
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {38, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {34, "SMALLINT IDENTITY", 5, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {14, "INT", 9, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {52, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {53, "DATETIME", 23, 1, 0, false, 3, 3, true, false, "", false}, // 29
    {102, "DATETIMEOFFSET", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 30
    {53, "DATETIME2", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 31
    {49, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 32
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {58, "SMALLMONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 34
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 35
    {103, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {105, "SQL_VARIANT", 8000, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {9, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {17, "ROWVERSION", 8, 0, 0, false, 0, 0, false, false, "", false}, // 39
    {107, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

// DB2.
constexpr SDataTypeParams kDb2Rows[] = {
    {0, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {1, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {8, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {10, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {10, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {16, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {16, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {16, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {17, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {17, "VARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {25, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 18
    {25, "DEC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 19
    {26, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 20
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 21
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 22
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 23
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 24
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {137, "DECFLOAT", 34, 1, 0, false, 0, 0, true, true, "", false}, // 28
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 12, true, false, "SCALE", false}, // 31
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {28, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 33
};

// DB2 for iSeries.
constexpr SDataTypeParams kDb2ISeriesRows[] = {
    {0, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {1, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {124, "GRAPHIC", 16382, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "VARGRAPHIC", 16370, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {10, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {10, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {16, "BINARY", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {17, "VARBINARY", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {125, "CHAR() FOR BIT DATA", 32766, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {126, "VARCHAR() FOR BIT DATA", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {25, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 17
    {25, "DEC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 18
    {26, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 19
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 20
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 21
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 22
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 23
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 27
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {53, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 29
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 30
    {29, "ROWID", 40, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {28, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 32
};

// SQLBase.
constexpr SDataTypeParams kSqlBaseRows[] = {
    {0, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {4, "LONG VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "LONG", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 5
    {4, "LONGVAR", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 6
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {8, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {8, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {8, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {9, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {9, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {9, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {25, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 14
    {25, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 15
    {26, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 16
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 21
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {35, "NUMBER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {37, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 28
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {53, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {53, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {53, "TIMESTAMPTZ", 26, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {53, "TIMESTAMP WITH TIME ZONE", 26, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {53, "TIMESTAMP() WITH TIME ZONE", 26, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {49, "TIME()", 8, 0, 0, false, 0, 0, false, false, "", false}, // 37
    {49, "TIME() WITH TIME ZONE", 8, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {49, "TIME", 8, 0, 0, false, 0, 0, false, false, "", false}, // 39
    {49, "TIMETZ", 8, 0, 0, false, 0, 0, false, false, "", false}, // 40
    {61, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {63, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 43
    {64, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 47
    {69, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 49
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 50
    {72, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 51
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 52
    {74, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 53
};

// Sybase.
constexpr SDataTypeParams kSybaseRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "LONG VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {5, "LONG NVARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {8, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {9, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {10, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {16, "BINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {17, "VARBINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {20, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {20, "LONG BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {22, "LONG VARBIT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {25, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 13
    {26, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {1, "VARBIT", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {1, "BIT VARYING", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {38, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {38, "UNSIGNED TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {39, "UNSIGNED SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {40, "UNSIGNED INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {40, "UNSIGNED INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {41, "UNSIGNED BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {43, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {53, "DATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {53, "TIMESTAMP", 23, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {54, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {25, "BTIMONEY", 11, 1, 0, false, 2, 2, true, true, "", false}, // 38
    {58, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 39
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 40
};

// Sybase Adaptive Server Enterprise.
constexpr SDataTypeParams kSybaseAseRows[] = {
    {0, "CHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {11, "UNICHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {12, "UNIVARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {13, "UNITEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NVARCHAR", 16290, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {10, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {112, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {16, "BINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {17, "VARBINARY", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {20, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {20, "LONG BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {25, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 14
    {26, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 15
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {38, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {38, "UNSIGNED TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {39, "UNSIGNED SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {40, "UNSIGNED INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {40, "UNSIGNED INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {43, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 28
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 29
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 30
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {50, "BIGTIME", 0, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {51, "BIGDATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {52, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {53, "DATETIME", 23, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {58, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 37
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 38
    {123, "NUMERIC IDENTITY", 20, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

// MySQL, also registered for SingleStore.
constexpr SDataTypeParams kMySqlRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {4, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {4, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {8, "NCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {9, "NVARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {16, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {16, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {17, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {17, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {20, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {20, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {20, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {20, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {20, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {25, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 19
    {26, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 20
    {27, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 21
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {35, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {53, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 37
    {130, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {132, "TINYINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {131, "SMALLINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {133, "MEDIUMINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {134, "BIGINT UNSIGNED", 20, 1, 0, false, 0, 0, true, false, "", false}, // 42
    {127, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 43
};

// MariaDB.
constexpr SDataTypeParams kMariaDbRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {5, "NVARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {4, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {4, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {16, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {16, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {17, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {17, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {20, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {20, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {20, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {20, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {20, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {25, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 18
    {26, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 19
    {27, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 20
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {35, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {53, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 36
};

// GBase, also registered for Ingres.
constexpr SDataTypeParams kGbaseIngresRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TINYTEXT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {4, "TEXT", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {4, "MEDIUMTEXT", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {4, "LONGTEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NATIONAL CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NATIONAL VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {16, "CHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {16, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {17, "VARBINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {17, "VARCHAR() BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {20, "LONG VARBINARY", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {20, "TINYBLOB", 255, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {20, "BLOB", 65535, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {20, "MEDIUMBLOB", 16777215, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {20, "LONGBLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {25, "DECIMAL", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 17
    {26, "NUMERIC", 65, 1, 0, false, 0, 65, true, false, "PRECISION,SCALE", false}, // 18
    {27, "BIT", 64, 1, 0, false, 0, 0, true, false, "PRECISION", false}, // 19
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {35, "MEDIUMINT", 8, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "DATETIME", 26, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 35
};

} // namespace

template <> CDataTypeParamsMapInitializer<YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN, kAccessRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN, kDb2Rows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES, kDb2ISeriesRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN, kOracleRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN, kSqlServerRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSybaseRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE, kSybaseAseRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN, kMySqlRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN, kMySqlRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB, kMariaDbRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kGbaseIngresRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN, kGbaseIngresRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN, kSqlBaseRows);
}
