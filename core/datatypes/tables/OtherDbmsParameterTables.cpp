// The parameter tables of other DBMSs.
// Rows are constant data, transcribed as given, oddities included: several
// of them are relied on exactly as they stand.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

// {generic id, type name, column size, size purpose, leading precision, leading
//  precision valid, min scale, max scale, scale valid, precision/scale fixed,
//  create params, alias}

// ANSI.
constexpr SDataTypeParams kAnsiRows[] = {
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
    {25, "DECIMAL", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 25
    {25, "DEC", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 26
    {26, "NUMERIC", 28, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false}, // 27
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {27, "LOGICAL", 1, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {27, "LOGICAL1", 1, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {27, "YESNO", 1, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 33
    {33, "INTEGER1", 3, 1, 0, false, 0, 0, true, true, "", false}, // 34
    {33, "BYTE", 3, 1, 0, false, 0, 0, true, true, "", false}, // 35
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 36
    {34, "INTEGER2", 5, 1, 0, false, 0, 0, true, true, "", false}, // 37
    {34, "SHORT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 38
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 39
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 40
    {35, "INTEGER4", 10, 1, 0, false, 0, 0, true, true, "", false}, // 41
    {35, "LONG", 10, 1, 0, false, 0, 0, true, true, "", false}, // 42
    {35, "COUNTER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 43
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {42, "SINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {42, "FLOAT4", 24, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {42, "IEESINGLE", 24, 1, 0, false, 0, 0, true, false, "", false}, // 47
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {43, "FLOAT8", 53, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {46, "IEEEDOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 51
    {46, "NUMBER", 53, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 53
    {49, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 54
    {53, "DATETIME", 20, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 56
    {59, "CURRENCY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 57
    {103, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {103, "GUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// HiRDB.
constexpr SDataTypeParams kHiRdbRows[] = {
    {0, "MCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {1, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {2, "MVARCHAR", 0, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {2, "MVARCHAR", 32672, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {1, "MVARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {4, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {4, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {24, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {8, "GRAPHIC", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {10, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {16, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {16, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 14
    {17, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {17, "BINARY", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {20, "BINARY", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {26, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 18
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 19
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 20
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 21
    {33, "INT", 9, 0, 0, false, 0, 0, false, false, "", false}, // 22
    {34, "INT", 9, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {35, "DEC", 36, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 24
    {25, "DEC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 25
    {37, "DEC", 36, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 26
    {29, "ROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 27
    {30, "UROWID", 18, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {45, "SMALLFLT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {57, "TIMESTAMP", 0, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {62, "INTERVAL YEAR TO DAY", 0, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {67, "INTERVAL HOUR TO SECOND", 0, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {53, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "SCALE", false}, // 38
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

// SAP HANA.
constexpr SDataTypeParams kSapHanaRows[] = {
    {0, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {1, "VARCHAR", 5000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {11, "UNICHAR", 1960, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {12, "UNIVARCHAR", 1960, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {13, "UNITEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {8, "NCHAR", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {9, "NVARCHAR", 1960, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {8, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {9, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {10, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {10, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {16, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {16, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 17
    {17, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {20, "VARBINARY", 5000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {25, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 22
    {26, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 23
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 24
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 25
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 26
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 27
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 28
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {53, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 35
};

// Cache.
constexpr SDataTypeParams kCacheRows[] = {
    {0, "CHAR", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {109, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {108, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NVARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {10, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {112, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {16, "BINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {17, "VARBINARY", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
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
    {53, "DATETIME2", 20, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 30
    {49, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 31
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {58, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 33
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 34
    {103, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {105, "SQL_VARIANT", 8000, 1, 0, false, 0, 0, true, false, "", false}, // 36
    {9, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 37
};

// Splice Machine.
constexpr SDataTypeParams kSpliceMachineRows[] = {
    {0, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {9, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {25, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 8
    {26, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 9
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 11
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {34, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {35, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {35, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {37, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {37, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {42, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {46, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 30
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {53, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 32
    {53, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {53, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 34
    {53, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {53, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {49, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {49, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {49, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 39
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {61, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 41
    {103, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 42
    {104, "OID", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 43
    {114, "INTEGER[]", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 44
    {116, "CHARACTER()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 45
    {117, "CHARACTER VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 46
    {118, "NUMERIC()[]", 19, 1, 0, false, 0, 19, true, false, "PRECISION,SCALE", false}, // 47
    {119, "BIT()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 48
    {120, "BIT VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 49
    {121, "TIMESTAMP() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 50
    {122, "TIME() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 51
};

// Pervasive.
constexpr SDataTypeParams kPervasiveRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "LONGVARCHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {16, "BINARY", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {20, "LONGVARBINARY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {41, "UBIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {38, "UTINYINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {39, "USMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {35, "INTEGER", 11, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {40, "UINTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {34, "SMALLIDENTITY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {35, "IDENTITY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {42, "BFLOAT4", 7, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {46, "BFLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {46, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {43, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {25, "DECIMAL", 127, 1, 0, false, 0, 127, true, false, "PRECISION,SCALE", false}, // 20
    {26, "NUMERIC", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", false}, // 21
    {26, "NUMERICSA", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", true}, // 22
    {26, "NUMERICSTS", 29, 1, 0, false, 0, 29, true, false, "PRECISION,SCALE", true}, // 23
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 25
    {49, "TIME", 8, 1, 0, false, 0, 0, false, false, "", false}, // 26
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {59, "MONEY", 15, 1, 0, false, 0, 2, true, false, "", false}, // 28
    {59, "CURRENCY", 15, 1, 0, false, 0, 2, true, false, "", false}, // 29
};

// ANTs, also registered for Solid and Paradox.
constexpr SDataTypeParams kAntsSolidParadoxRows[] = {
    {0, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {25, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 6
    {26, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 7
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 9
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 11
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {34, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 14
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {35, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {37, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {35, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {37, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {37, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 23
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {42, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {46, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 27
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 28
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {53, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 30
    {53, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 31
    {53, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {53, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {53, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {49, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {49, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {49, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 37
    {61, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 38
};

// InterBase.
constexpr SDataTypeParams kInterBaseRows[] = {
    {0, "CHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {8, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {8, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 5
    {8, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 6
    {9, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 8
    {9, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 13
    {43, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {46, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {33, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 16
    {34, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 17
    {35, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 18
    {37, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 19
    {25, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 20
    {33, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 21
    {34, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 22
    {35, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 23
    {37, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 24
    {26, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 25
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 26
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 27
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 28
};

// Firebird.
constexpr SDataTypeParams kFirebirdRows[] = {
    {0, "CHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 32765, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "CLOB", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {5, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {135, "BLOB SUB_TYPE TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {17, "BLOB", 8000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {8, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {8, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 8
    {8, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {9, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {9, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 11
    {9, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 13
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {37, "INT64", 19, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, true, "", false}, // 18
    {43, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {46, "DOUBLE PRECISION", 38, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {33, "DECIMAL", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 21
    {34, "DECIMAL", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 22
    {35, "DECIMAL", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 23
    {37, "DECIMAL", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 24
    {25, "DECIMAL", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", true}, // 25
    {33, "NUMERIC", 2, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 26
    {34, "NUMERIC", 4, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 27
    {35, "NUMERIC", 10, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 28
    {37, "NUMERIC", 20, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", true}, // 29
    {26, "NUMERIC", 38, 1, 0, false, -84, 127, true, false, "PRECISION,SCALE", false}, // 30
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 31
    {53, "TIMESTAMP", 19, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 32
    {49, "TIME", 8, 1, 0, false, 4, 4, true, false, "", false}, // 33
};

// Neoview.
constexpr SDataTypeParams kNeoviewRows[] = {
    {0, "CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {8, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {8, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 6
    {8, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 7
    {9, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {9, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {9, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {25, "DECIMAL", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", false}, // 11
    {25, "DEC", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", true}, // 12
    {25, "DECIMAL() SIGNED", 18, 1, 0, false, 0, 9, true, false, "PRECISION,SCALE", true}, // 13
    {26, "NUMERIC", 32, 1, 0, false, 0, 64, true, false, "PRECISION,SCALE", false}, // 14
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 16
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {39, "SMALLINT UNSIGNED", 5, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {34, "SMALLINT SIGNED", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {14, "INTEGER", 9, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {40, "INT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {35, "INT SIGNED", 10, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {40, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {35, "INTEGER SIGNED", 10, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {37, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {42, "REAL", 32, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {43, "FLOAT", 52, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {46, "DOUBLE PRECISION", 64, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 34
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {53, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 37
    {53, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {53, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 39
    {49, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {49, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 41
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 42
    {49, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 43
    {61, "INTERVAL YEAR()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {63, "INTERVAL MONTH()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {64, "INTERVAL DAY()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 47
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 49
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 50
    {69, "INTERVAL HOUR()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 51
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 52
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 53
    {72, "INTERVAL MINUTE()", 18, 1, 18, true, 0, 0, true, false, "LEADING PRECISION", false}, // 54
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 55
    {74, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 56
};

// Teradata.
constexpr SDataTypeParams kTeradataRows[] = {
    {0, "CHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {1, "CHAR VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {32, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {31, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {8, "CHAR() CHARACTER SET UNICODE", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {9, "VARCHAR() CHARACTER SET UNICODE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {10, "CLOB CHARACTER SET UNICODE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {105, "CLOB", 2097088000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {23, "BLOB", 2097088000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {8, "GRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {9, "VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {10, "LONG VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 15
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 16
    {127, "JSON", 16776192, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {25, "DECIMAL", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 18
    {25, "DEC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 19
    {26, "NUMERIC", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", true}, // 20
    {14, "NUMBER", 38, 1, 0, false, 0, 38, true, false, "PRECISION,SCALE", false}, // 21
    {33, "BYTEINT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 25
    {36, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {43, "FLOAT", 54, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {44, "FLOAT BETWEEN", 54, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "DOUBLE PRECISION", 19, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 32
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 33
    {102, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 34
    {54, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 35
    {49, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {56, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 37
    {102, "TIME WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 39
    {61, "INTERVAL YEAR()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 40
    {61, "INTERVAL YEAR", 9, 1, 5, true, 0, 0, true, false, "", false}, // 41
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {62, "INTERVAL YEAR TO MONTH", 12, 1, 8, true, 0, 0, true, false, "", false}, // 43
    {63, "INTERVAL MONTH()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {63, "INTERVAL MONTH", 9, 1, 5, true, 0, 0, true, false, "", false}, // 45
    {64, "INTERVAL DAY()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 46
    {64, "INTERVAL DAY", 9, 1, 5, true, 0, 0, true, false, "", false}, // 47
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 48
    {65, "INTERVAL DAY TO HOUR", 12, 1, 8, true, 0, 0, true, false, "", false}, // 49
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 10, true, 0, 0, true, false, "LEADING PRECISION", false}, // 50
    {66, "INTERVAL DAY TO MINUTE", 15, 1, 10, true, 0, 0, true, false, "", false}, // 51
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 21, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 52
    {67, "INTERVAL DAY TO SECOND", 28, 1, 21, true, 0, 0, true, false, "", false}, // 53
    {69, "INTERVAL HOUR()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 54
    {69, "INTERVAL HOUR", 9, 1, 5, true, 0, 0, true, false, "", false}, // 55
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 8, true, 0, 0, true, false, "LEADING PRECISION", false}, // 56
    {70, "INTERVAL HOUR TO MINUTE", 12, 1, 8, true, 0, 0, true, false, "", false}, // 57
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 18, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 58
    {71, "INTERVAL HOUR TO SECOND", 25, 1, 18, true, 0, 0, true, false, "", false}, // 59
    {72, "INTERVAL MINUTE()", 9, 1, 5, true, 0, 0, true, false, "LEADING PRECISION", false}, // 60
    {72, "INTERVAL MINUTE", 9, 1, 5, true, 0, 0, true, false, "", false}, // 61
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 15, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 62
    {73, "INTERVAL MINUTE TO SECOND", 22, 1, 15, true, 0, 0, true, false, "", false}, // 63
    {74, "INTERVAL SECOND()", 12, 1, 12, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 64
    {74, "INTERVAL SECOND", 12, 1, 12, true, 0, 0, true, false, "", false}, // 65
};

// SeaBase.
constexpr SDataTypeParams kSeaBaseRows[] = {
    {0, "CHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "LVARCHAR", 32739, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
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
    {28, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "INT8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "SERIAL8", 20, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {37, "BIGINT", 19, 0, 0, false, 0, 0, false, false, "", false}, // 23
    {42, "REAL", 7, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {42, "SMALLFLOAT", 7, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "FLOAT", 14, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {46, "DOUBLE PRECISION", 14, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {59, "MONEY", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 28
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {75, "DATETIME YEAR TO YEAR", 4, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {76, "DATETIME YEAR TO MONTH", 7, 1, 0, false, 0, 0, true, false, "", false}, // 31
    {77, "DATETIME YEAR TO DAY", 10, 1, 0, false, 0, 0, true, false, "", false}, // 32
    {78, "DATETIME YEAR TO HOUR", 13, 1, 0, false, 0, 0, true, false, "", false}, // 33
    {79, "DATETIME YEAR TO MINUTE", 16, 1, 0, false, 0, 0, true, false, "", false}, // 34
    {80, "DATETIME YEAR TO SECOND", 19, 1, 0, false, 0, 0, true, false, "", false}, // 35
    {87, "DATETIME YEAR TO FRACTION()", 25, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 36
    {85, "DATETIME MONTH TO MONTH", 2, 1, 0, false, 0, 0, true, false, "", false}, // 37
    {86, "DATETIME MONTH TO DAY", 5, 1, 0, false, 0, 0, true, false, "", false}, // 38
    {88, "DATETIME MONTH TO HOUR", 8, 1, 0, false, 0, 0, true, false, "", false}, // 39
    {89, "DATETIME MONTH TO MINUTE", 11, 1, 0, false, 0, 0, true, false, "", false}, // 40
    {90, "DATETIME MONTH TO SECOND", 14, 1, 0, false, 0, 0, true, false, "", false}, // 41
    {91, "DATETIME MONTH TO FRACTION()", 20, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 42
    {81, "DATETIME DAY TO DAY", 2, 1, 0, false, 0, 0, true, false, "", false}, // 43
    {92, "DATETIME DAY TO HOUR", 5, 1, 0, false, 0, 0, true, false, "", false}, // 44
    {93, "DATETIME DAY TO MINUTE", 8, 1, 0, false, 0, 0, true, false, "", false}, // 45
    {94, "DATETIME DAY TO SECOND", 11, 1, 0, false, 0, 0, true, false, "", false}, // 46
    {95, "DATETIME DAY TO FRACTION()", 17, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 47
    {82, "DATETIME HOUR TO HOUR", 2, 1, 0, false, 0, 0, true, false, "", false}, // 48
    {83, "DATETIME HOUR TO MINUTE", 5, 1, 0, false, 0, 0, true, false, "", false}, // 49
    {84, "DATETIME HOUR TO SECOND", 8, 1, 0, false, 0, 0, true, false, "", false}, // 50
    {96, "DATETIME HOUR TO FRACTION()", 14, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 51
    {97, "DATETIME MINUTE TO MINUTE", 2, 1, 0, false, 0, 0, true, false, "", false}, // 52
    {98, "DATETIME MINUTE TO SECOND", 5, 1, 0, false, 0, 0, true, false, "", false}, // 53
    {99, "DATETIME MINUTE TO FRACTION()", 11, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 54
    {100, "DATETIME SECOND TO SECOND", 2, 1, 0, false, 0, 0, true, false, "", false}, // 55
    {101, "DATETIME SECOND TO FRACTION()", 8, 1, 0, false, 1, 5, true, false, "SCALE", false}, // 56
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
};

// NuoDB.
constexpr SDataTypeParams kNuoDbRows[] = {
    {0, "CHAR", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "DATALINK", 254, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {1, "VARCHAR", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 3
    {1, "CHARACTER VARYING", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 32700, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {4, "CLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {8, "NCHAR", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {9, "NVARCHAR", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {16, "BINARY", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {17, "VARBINARY", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {8, "GRAPHIC", 127, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {9, "VARGRAPHIC", 16336, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 12
    {10, "LONG VARGRAPHIC", 16350, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {10, "DBCLOB", 1073741823, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 14
    {16, "CHAR() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {16, "CHARACTER() FOR BIT DATA", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 16
    {17, "VARCHAR() FOR BIT DATA", 32672, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 17
    {20, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {23, "BLOB", 2147483647, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {25, "DECIMAL", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 20
    {26, "NUMERIC", 31, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 21
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 22
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 23
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", true}, // 24
    {37, "BIGINT", 20, 1, 0, false, 0, 0, true, true, "", false}, // 25
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 29
    {49, "TIME", 8, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {53, "TIMESTAMP", 26, 1, 0, false, 6, 6, true, false, "", false}, // 31
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 32
};

// Vertica.
constexpr SDataTypeParams kVerticaRows[] = {
    {0, "CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {4, "LONG VARCHAR", 32000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {17, "VARBINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {20, "LONG VARBINARY", 32000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {8, "NCHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {8, "NATIONAL CHARACTER", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 9
    {8, "NATIONAL CHAR", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 10
    {9, "NCHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {9, "NATIONAL CHARACTER VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 12
    {9, "NATIONAL CHAR VARYING", 32708, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 13
    {25, "DECIMAL", 18, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", false}, // 14
    {25, "DEC", 18, 1, 0, false, 0, 31, true, false, "PRECISION,SCALE", true}, // 15
    {26, "NUMERIC", 38, 1, 0, false, 0, 127, true, false, "PRECISION,SCALE", false}, // 16
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 19
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 20
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 21
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {37, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 27
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 28
    {53, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 29
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 30
    {54, "TIMESTAMP() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 31
    {49, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 32
    {49, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 34
    {49, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {61, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 37
    {63, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {64, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 39
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 40
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 42
    {68, "INTERVAL DAY() TO SECOND()", 28, 1, 2, true, 0, 6, true, false, "LEADING PRECISION;SCALE", false}, // 43
    {69, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 45
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 46
    {72, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 47
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 48
    {74, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 49
};

// Snowflake.
constexpr SDataTypeParams kSnowflakeRows[] = {
    {0, "CHAR", 16777216, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "VARCHAR", 16777216, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {109, "HIERARCHYID", 892, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {108, "GEOGRAPHY", 4000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {8, "NCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {9, "NVARCHAR", 4000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {10, "NTEXT", 1073741823, 0, 0, false, 0, 0, false, false, "", false}, // 8
    {112, "TIMESTAMP", 16, 0, 0, false, 0, 0, false, false, "", false}, // 9
    {16, "BINARY", 8388608, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 10
    {17, "VARBINARY", 8388608, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {20, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {23, "IMAGE", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {25, "DECIMAL", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 14
    {25, "DEC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", true}, // 15
    {26, "NUMERIC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 16
    {14, "NUMBER", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 17
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {36, "INT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {35, "INTEGER", 38, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {37, "BIGINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {34, "SMALLINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {38, "TINYINT", 38, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 24
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {46, "DOUBLE PRECISION", 53, 1, 0, false, 0, 0, true, false, "", false}, // 26
    {52, "SMALLDATETIME", 16, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {49, "TIME", 8, 1, 0, false, 0, 7, true, false, "SCALE", false}, // 28
    {48, "DATE", 10, 1, 0, false, 0, 0, true, false, "", false}, // 29
    {102, "TIMESTAMP_TZ", 20, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 30
    {53, "TIMESTAMP_NTZ", 20, 1, 0, false, 0, 9, true, false, "SCALE", false}, // 31
    {58, "SMALLMONEY", 10, 1, 0, false, 4, 4, true, true, "", false}, // 32
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false}, // 33
    {103, "UNIQUEIDENTIFIER", 36, 0, 0, false, 0, 0, false, false, "", false}, // 34
    {105, "SQL_VARIANT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 35
    {105, "VARIANT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 36
    {9, "SYSNAME", 128, 0, 0, false, 0, 0, false, false, "", false}, // 37
    {17, "ROWVERSION", 8, 0, 0, false, 0, 0, false, false, "", false}, // 38
    {107, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 39
};

} // namespace

template <> CDataTypeParamsMapInitializer<YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN, kAnsiRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN, kSapHanaRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN, kHiRdbRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN, kCacheRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN, kSpliceMachineRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN, kPervasiveRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN, kAntsSolidParadoxRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kInterBaseRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN, kFirebirdRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN, kNeoviewRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN, kTeradataRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSeaBaseRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN, kNuoDbRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN, kVerticaRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN, kSnowflakeRows);
}
