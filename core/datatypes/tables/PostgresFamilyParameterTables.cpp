// The parameter tables of the PostgreSQL family.
// Rows are constant data, transcribed as given, oddities included ("BIT" is a
// CHAR, "TIMESTAMPTZ" a plain TIMESTAMP, "INTERVAL()" has a minimum scale above
// its maximum). vPostgres, Greenplum and EnterpriseDB with both its subtypes
// register one array; each key still gets its own copy in the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SDataTypeParams kRedshiftRows[] = {
    {0, "CHAR", 4096, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 65535, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {4, "TEXT", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {9, "NVARCHAR", 32767, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {110, "XML", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 7
    {25, "DECIMAL", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 8
    {26, "NUMERIC", 38, 1, 0, false, 0, 37, true, false, "PRECISION,SCALE", false}, // 9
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

// "BIT VARYING" has two rows: the VARCHAR form up to 83886080, then LONG VARBIT.
constexpr SDataTypeParams kPostgresqlRows[] = {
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
    {22, "BIT VARYING", 1073741824, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 15
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {34, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 19
    {35, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {37, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {35, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {37, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {37, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {113, "SMALLSERIAL", 5, 1, 0, false, 0, 0, true, true, "", false}, // 27
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 28
    {42, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 29
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 30
    {46, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 31
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 32
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 33
    {53, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {53, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 35
    {53, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 36
    {54, "TIMESTAMP WITH TIME ZONE", 19, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {53, "TIMESTAMP() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 38
    {49, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 39
    {49, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 40
    {49, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 41
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 42
    {61, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 43
    {103, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 44
    {104, "OID", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 45
    {114, "INTEGER[]", 10485760, 0, 0, false, 0, 0, false, false, "", false}, // 46
    {116, "CHARACTER()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 47
    {117, "CHARACTER VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 48
    {118, "NUMERIC()[]", 19, 1, 0, false, 0, 19, true, false, "PRECISION,SCALE", false}, // 49
    {119, "BIT()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 50
    {120, "BIT VARYING()[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 51
    {121, "TIMESTAMP() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 52
    {122, "TIME() WITHOUT TIME ZONE[]", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 53
    {107, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 54
    {108, "GEOGRAPHY", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 55
    {138, "POINT", 255, 0, 0, false, 0, 0, false, false, "", false}, // 56
    {139, "POLYGON", 255, 0, 0, false, 0, 0, false, false, "", false}, // 57
    {127, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 58
    {128, "JSONB", 4294967295ULL, 0, 0, false, 0, 0, false, false, "", false}, // 59
};

// vPostgres, Greenplum and EnterpriseDB.
constexpr SDataTypeParams kPostgresDerivedRows[] = {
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
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "", false}, // 38
    {61, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 39
    {103, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

constexpr SDataTypeParams kNetezzaRows[] = {
    {0, "CHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 10485760, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {1, "TEXT", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 4
    {9, "NVARCHAR", 16000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {20, "BYTEA", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 6
    {25, "DECIMAL", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 7
    {26, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 8
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 10
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 11
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 12
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 13
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {34, "INT2", 5, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {35, "INT4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 18
    {37, "BIGINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {37, "INT8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 20
    {35, "SERIAL", 10, 1, 0, false, 0, 0, true, false, "", false}, // 21
    {35, "SERIAL4", 10, 1, 0, false, 0, 0, true, false, "", true}, // 22
    {37, "BIGSERIAL", 19, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {37, "SERIAL8", 19, 1, 0, false, 0, 0, true, false, "", true}, // 24
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 25
    {42, "FLOAT4", 6, 1, 0, false, 0, 0, true, false, "", true}, // 26
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 27
    {46, "FLOAT8", 15, 1, 0, false, 0, 0, true, false, "", true}, // 28
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 29
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 30
    {53, "TIMESTAMP()", 14, 1, 0, false, 0, 6, true, false, "", false}, // 31
    {53, "TIMESTAMPTZ", 14, 1, 0, false, 6, 6, true, false, "", false}, // 32
    {53, "TIMESTAMP", 14, 1, 0, false, 6, 6, true, false, "", false}, // 33
    {53, "TIMESTAMP WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 34
    {53, "TIMESTAMP() WITH TIME ZONE", 14, 1, 0, false, 0, 6, true, false, "", false}, // 35
    {49, "TIME()", 6, 1, 0, false, 0, 6, true, false, "", false}, // 36
    {49, "TIME() WITH TIME ZONE", 6, 1, 0, false, 0, 6, true, false, "", false}, // 37
    {49, "TIMETZ", 6, 1, 0, false, 6, 6, true, false, "", false}, // 38
    {61, "INTERVAL()", 9, 1, 0, true, 6, 0, true, false, "", false}, // 39
    {103, "UUID", 36, 0, 0, false, 0, 0, false, false, "", false}, // 40
};

} // namespace

template <> CDataTypeParamsMapInitializer<YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN, kRedshiftRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresqlRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN, kPostgresDerivedRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS, kPostgresDerivedRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS, kPostgresDerivedRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN, kNetezzaRows);
}
