// The parameter tables of the PostgreSQL family.
// Rows are kept exactly as they are (README.md says why), oddities included
// ("BIT" is a CHAR, "TIMESTAMPTZ" a plain TIMESTAMP, "INTERVAL()" has a minimum
// scale above its maximum). vPostgres, Greenplum and EnterpriseDB with both its
// subtypes register one array; each key still gets its own copy in the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SDataTypeParams kRedshiftRows[] = {
    {YVDB_DT_CHAR, "CHAR", 4096, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_LONG_VARCHAR, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {YVDB_DT_VARWCHAR, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {YVDB_DT_XML, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {YVDB_DT_DECIMAL, "DECIMAL", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 8
    {YVDB_DT_NUMERIC, "NUMERIC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 9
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

// "BIT VARYING" has two rows: the VARCHAR form up to 83886080, then LONG VARBIT.
constexpr SDataTypeParams kPostgresqlRows[] = {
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
    {YVDB_DT_LONG_VARBIT, "BIT VARYING", 1073741824, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_SMALLINT, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {YVDB_DT_INTEGER, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_BIGINT, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_INTEGER, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_BIGINT, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_BIGINT, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {YVDB_DT_SMALLSERIAL, "SMALLSERIAL", 5, 1, 0, false, 0, 0, true, true, "", false}, // 27
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {YVDB_DT_REAL, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {YVDB_DT_DOUBLE, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 31
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 32
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP WITH TIME ZONE", 19, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 38
    {YVDB_DT_TIME, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 39
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {YVDB_DT_TIME, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 41
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 42
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 43
    {YVDB_DT_GUID, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 44
    {YVDB_DT_OID, "OID", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 45
    {YVDB_DT_INTEGER_ARRAY, "INTEGER[]", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 46
    {YVDB_DT_CHARACTER_ARRAY, "CHARACTER()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 47
    {YVDB_DT_CHARACTER_VARYING_ARRAY, "CHARACTER VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 48
    {YVDB_DT_NUMERIC_ARRAY, "NUMERIC()[]", 19, 1, 0, false, 0, 19, true, false, "PRECISION,SCALE", false}, // 49
    {YVDB_DT_BIT_ARRAY, "BIT()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 50
    {YVDB_DT_BIT_VARYING_ARRAY, "BIT VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 51
    {YVDB_DT_TIMESTAMP_WITHOUT_TIME_ZONE_ARRAY, "TIMESTAMP() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 52
    {YVDB_DT_TIME_WITHOUT_TIME_ZONE_ARRAY, "TIME() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 53
    {YVDB_DT_GEOMETRY, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 54
    {YVDB_DT_GEOGRAPHY, "GEOGRAPHY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 55
    {YVDB_DT_POINT, "POINT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 56
    {YVDB_DT_POLYGON, "POLYGON", 255, 0, 0, false, 0, 0, false, false, "", false}, // 57
    {YVDB_DT_JSON, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {YVDB_DT_JSONB, "JSONB", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// vPostgres, Greenplum and EnterpriseDB.
constexpr SDataTypeParams kPostgresDerivedRows[] = {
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
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 39
    {YVDB_DT_GUID, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

constexpr SDataTypeParams kNetezzaRows[] = {
    {YVDB_DT_CHAR, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {YVDB_DT_CHAR, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {YVDB_DT_VARCHAR, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {YVDB_DT_VARCHAR, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {YVDB_DT_VARCHAR, "TEXT", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {YVDB_DT_VARWCHAR, "NVARCHAR", 16000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {YVDB_DT_LONG_VARBINARY, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {YVDB_DT_DECIMAL, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 7
    {YVDB_DT_NUMERIC, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 8
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 10
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_SMALLINT, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {YVDB_DT_INTEGER, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {YVDB_DT_BIGINT, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_BIGINT, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {YVDB_DT_INTEGER, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {YVDB_DT_INTEGER, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {YVDB_DT_BIGINT, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_BIGINT, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {YVDB_DT_REAL, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {YVDB_DT_REAL, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {YVDB_DT_DOUBLE, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 29
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 30
    {YVDB_DT_TIMESTAMP, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 31
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {YVDB_DT_TIME, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {YVDB_DT_TIME, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 38
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 39
    {YVDB_DT_GUID, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

} // namespace

template <>
CDataTypeParamsMapInitializer<YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN, kRedshiftRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresqlRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS, kPostgresDerivedRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS, kPostgresDerivedRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN, kNetezzaRows);
}
