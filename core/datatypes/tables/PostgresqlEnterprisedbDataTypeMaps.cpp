// The generic-to-DBMS data-type maps of PostgreSQL 8.2 and 8.4, and of
// EnterpriseDB (one row list under no subtype, PPSS and PPAS).
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kPostgresql82Rows[] = {
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 0
    {0, 10485760, 0, 0, 0, "CHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 2
    {1, 10485760, 0, 0, 0, "VARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {2, 2147483647, 0, 0, 0, "VARCHAR"}, // 5
    {4, 10485760, 0, 0, 0, "VARCHAR"}, // 6
    {136, 10485760, 0, 0, 0, "VARCHAR"}, // 7
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 8
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 9
    {7, 2147483647, 0, 0, 0, "TEXT"}, // 10
    {8, 10485760, 0, 0, 0, "CHAR"}, // 11
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 12
    {9, 10485760, 0, 0, 0, "VARCHAR"}, // 13
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 14
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 15
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 16
    {110, 1073741823, 0, 0, 0, "XML"}, // 17
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 18
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 19
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 20
    {23, 2147483647, 0, 0, 0, "BYTEA"}, // 21
    {125, 2147483647, 0, 0, 0, "BYTEA"}, // 22
    {126, 2147483647, 0, 0, 0, "BYTEA"}, // 23
    {22, 1073741824, 0, 0, 0, "BIT VARYING"}, // 24
    {25, 31, 0, 0, 31, "DECIMAL"}, // 25
    {26, 31, 0, 0, 31, "NUMERIC"}, // 26
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 27
    {27, 64, 0, 0, 0, "BIT"}, // 28
    {33, 3, 0, 0, 0, "SMALLINT"}, // 29
    {34, 5, 0, 0, 0, "SMALLINT"}, // 30
    {14, 2, 0, 0, 0, "SMALLINT"}, // 31
    {14, 9, 0, 0, 0, "INTEGER"}, // 32
    {35, 10, 0, 0, 0, "INTEGER"}, // 33
    {37, 20, 0, 0, 0, "BIGINT"}, // 34
    {129, 10, 0, 0, 0, "INTEGER"}, // 35
    {38, 3, 0, 0, 0, "SMALLINT"}, // 36
    {39, 5, 0, 0, 0, "SMALLINT"}, // 37
    {40, 10, 0, 0, 0, "INTEGER"}, // 38
    {41, 20, 0, 0, 0, "BIGINT"}, // 39
    {42, 24, 0, 0, 0, "REAL"}, // 40
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 41
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 42
    {48, 10, 0, 0, 0, "DATE"}, // 43
    {49, 8, 0, 0, 0, "TIME"}, // 44
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 45
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 46
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 47
    {54, 14, 0, 0, 6, "TIMESTAMP WITH TIME ZONE"}, // 48
    {58, 19, 0, 4, 4, "NUMERIC"}, // 49
    {59, 19, 0, 4, 4, "NUMERIC"}, // 50
    {61, 9, 0, 0, 0, "INTERVAL()"}, // 51
    {62, 12, 0, 0, 0, "INTERVAL()"}, // 52
    {63, 9, 0, 0, 0, "INTERVAL()"}, // 53
    {64, 9, 0, 0, 0, "INTERVAL()"}, // 54
    {65, 12, 0, 0, 0, "INTERVAL()"}, // 55
    {66, 15, 0, 0, 0, "INTERVAL()"}, // 56
    {67, 28, 0, 0, 0, "INTERVAL()"}, // 57
    {68, 28, 0, 0, 0, "INTERVAL()"}, // 58
    {69, 9, 0, 0, 0, "INTERVAL()"}, // 59
    {70, 12, 0, 0, 0, "INTERVAL()"}, // 60
    {71, 25, 0, 0, 0, "INTERVAL()"}, // 61
    {72, 9, 0, 0, 0, "INTERVAL()"}, // 62
    {73, 22, 0, 0, 0, "INTERVAL()"}, // 63
    {74, 12, 0, 0, 0, "INTERVAL()"}, // 64
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 65
    {78, 13, 0, 0, 0, "TIMESTAMP"}, // 66
    {80, 19, 0, 0, 0, "TIMESTAMP"}, // 67
    {103, 36, 0, 0, 0, "CHAR"}, // 68
    {105, 8000, 0, 0, 0, "CHAR"}, // 69
    {112, 8, 0, 0, 0, "BYTEA"}, // 70
    {104, 83886080, 0, 0, 0, "OID"}, // 71
    {114, 10485760, 0, 0, 0, "INTEGER[]"}, // 72
    {116, 10485760, 0, 0, 0, "CHARACTER()[]"}, // 73
    {117, 10485760, 0, 0, 0, "CHARACTER VARYING()[]"}, // 74
    {118, 19, 0, 0, 19, "NUMERIC()[]"}, // 75
    {119, 10485760, 0, 0, 0, "BIT()[]"}, // 76
    {120, 10485760, 0, 0, 0, "BIT VARYING()[]"}, // 77
    {121, 10485760, 0, 0, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"}, // 78
    {122, 10485760, 0, 0, 0, "TIME() WITHOUT TIME ZONE[]"}, // 79
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 80
    {130, 10, 0, 0, 0, "BIGINT"}, // 81
    {132, 10, 0, 0, 0, "SMALLINT"}, // 82
    {131, 10, 0, 0, 0, "INTEGER"}, // 83
    {133, 10, 0, 0, 0, "INTEGER"}, // 84
    {134, 20, 0, 0, 0, "NUMERIC"}, // 85
    {102, 14, 0, 0, 6, "TIMESTAMP() WITH TIME ZONE"}, // 86
    {51, 23, 0, 6, 6, "TIMESTAMP"}, // 87
    {108, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 88
    {138, 255, 0, 0, 0, "POINT"}, // 89
    {139, 255, 0, 0, 0, "POLYGON"}, // 90
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 91
    {128, 4294967295ULL, 0, 0, 0, "JSONB"}, // 92
};

constexpr SYVDBToDBMSDataType kPostgresql84Rows[] = {
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 0
    {0, 10485760, 0, 0, 0, "CHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 2
    {1, 10485760, 0, 0, 0, "VARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {2, 2147483647, 0, 0, 0, "VARCHAR"}, // 5
    {4, 10485760, 0, 0, 0, "VARCHAR"}, // 6
    {136, 10485760, 0, 0, 0, "VARCHAR"}, // 7
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 8
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 9
    {7, 2147483647, 0, 0, 0, "TEXT"}, // 10
    {8, 10485760, 0, 0, 0, "CHAR"}, // 11
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 12
    {9, 10485760, 0, 0, 0, "VARCHAR"}, // 13
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 14
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 15
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 16
    {110, 1073741823, 0, 0, 0, "XML"}, // 17
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 18
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 19
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 20
    {23, 2147483647, 0, 0, 0, "BYTEA"}, // 21
    {125, 2147483647, 0, 0, 0, "BYTEA"}, // 22
    {126, 2147483647, 0, 0, 0, "BYTEA"}, // 23
    {22, 1073741824, 0, 0, 0, "BIT VARYING"}, // 24
    {25, 31, 0, 0, 31, "DECIMAL"}, // 25
    {26, 31, 0, 0, 31, "NUMERIC"}, // 26
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 27
    {27, 64, 0, 0, 0, "BIT"}, // 28
    {33, 3, 0, 0, 0, "SMALLINT"}, // 29
    {34, 5, 0, 0, 0, "SMALLINT"}, // 30
    {35, 10, 0, 0, 0, "INTEGER"}, // 31
    {37, 20, 0, 0, 0, "BIGINT"}, // 32
    {129, 10, 0, 0, 0, "INTEGER"}, // 33
    {38, 3, 0, 0, 0, "SMALLINT"}, // 34
    {39, 5, 0, 0, 0, "SMALLINT"}, // 35
    {14, 2, 0, 0, 0, "SMALLINT"}, // 36
    {14, 9, 0, 0, 0, "INTEGER"}, // 37
    {40, 10, 0, 0, 0, "INTEGER"}, // 38
    {41, 20, 0, 0, 0, "BIGINT"}, // 39
    {42, 24, 0, 0, 0, "REAL"}, // 40
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 41
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 42
    {48, 10, 0, 0, 0, "DATE"}, // 43
    {49, 8, 0, 0, 0, "TIME"}, // 44
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 45
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 46
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 47
    {54, 14, 0, 0, 6, "TIMESTAMP WITH TIME ZONE"}, // 48
    {58, 19, 0, 4, 4, "NUMERIC"}, // 49
    {59, 19, 0, 4, 4, "NUMERIC"}, // 50
    {61, 9, 0, 0, 0, "INTERVAL YEAR"}, // 51
    {62, 12, 0, 0, 0, "INTERVAL MONTH"}, // 52
    {63, 9, 0, 0, 0, "INTERVAL MONTH"}, // 53
    {64, 9, 0, 0, 0, "INTERVAL"}, // 54
    {65, 12, 0, 0, 0, "INTERVAL"}, // 55
    {66, 15, 0, 0, 0, "INTERVAL"}, // 56
    {67, 28, 0, 0, 0, "INTERVAL"}, // 57
    {68, 28, 0, 0, 0, "INTERVAL"}, // 58
    {69, 9, 0, 0, 0, "INTERVAL"}, // 59
    {70, 12, 0, 0, 0, "INTERVAL"}, // 60
    {71, 25, 0, 0, 0, "INTERVAL"}, // 61
    {72, 9, 0, 0, 0, "INTERVAL"}, // 62
    {73, 22, 0, 0, 0, "INTERVAL"}, // 63
    {74, 12, 0, 0, 0, "INTERVAL"}, // 64
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 65
    {78, 13, 0, 0, 0, "TIMESTAMP"}, // 66
    {80, 19, 0, 0, 0, "TIMESTAMP"}, // 67
    {103, 36, 0, 0, 0, "UUID"}, // 68
    {105, 8000, 0, 0, 0, "CHAR"}, // 69
    {112, 8, 0, 0, 0, "BYTEA"}, // 70
    {104, 83886080, 0, 0, 0, "OID"}, // 71
    {114, 10485760, 0, 0, 0, "INTEGER[]"}, // 72
    {116, 10485760, 0, 0, 0, "CHARACTER()[]"}, // 73
    {117, 10485760, 0, 0, 0, "CHARACTER VARYING()[]"}, // 74
    {118, 19, 0, 0, 19, "NUMERIC()[]"}, // 75
    {119, 10485760, 0, 0, 0, "BIT()[]"}, // 76
    {120, 10485760, 0, 0, 0, "BIT VARYING()[]"}, // 77
    {121, 10485760, 0, 0, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"}, // 78
    {122, 10485760, 0, 0, 0, "TIME() WITHOUT TIME ZONE[]"}, // 79
    {107, 2147483647, 0, 0, 0, "GEOMETRY"}, // 80
    {130, 10, 0, 0, 0, "BIGINT"}, // 81
    {132, 10, 0, 0, 0, "SMALLINT"}, // 82
    {131, 10, 0, 0, 0, "INTEGER"}, // 83
    {133, 10, 0, 0, 0, "INTEGER"}, // 84
    {134, 20, 0, 0, 0, "NUMERIC"}, // 85
    {102, 14, 0, 0, 6, "TIMESTAMP() WITH TIME ZONE"}, // 86
    {51, 23, 0, 6, 6, "TIMESTAMP"}, // 87
    {108, 2147483647, 0, 0, 0, "GEOGRAPHY"}, // 88
    {138, 255, 0, 0, 0, "POINT"}, // 89
    {139, 255, 0, 0, 0, "POLYGON"}, // 90
    {127, 4294967295ULL, 0, 0, 0, "JSON"}, // 91
    {128, 4294967295ULL, 0, 0, 0, "JSONB"}, // 92
};

constexpr SYVDBToDBMSDataType kEnterprisedbRows[] = {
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
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 11
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 12
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 13
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 14
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 15
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 16
    {23, 2147483647, 0, 0, 0, "BYTEA"}, // 17
    {25, 31, 0, 0, 31, "DECIMAL"}, // 18
    {26, 31, 0, 0, 31, "NUMERIC"}, // 19
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 20
    {33, 3, 0, 0, 0, "SMALLINT"}, // 21
    {34, 5, 0, 0, 0, "SMALLINT"}, // 22
    {14, 9, 0, 0, 0, "INTEGER"}, // 23
    {35, 10, 0, 0, 0, "INTEGER"}, // 24
    {37, 20, 0, 0, 0, "BIGINT"}, // 25
    {38, 3, 0, 0, 0, "SMALLINT"}, // 26
    {39, 5, 0, 0, 0, "SMALLINT"}, // 27
    {40, 10, 0, 0, 0, "INTEGER"}, // 28
    {41, 20, 0, 0, 0, "BIGINT"}, // 29
    {42, 24, 0, 0, 0, "REAL"}, // 30
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 31
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 32
    {48, 10, 0, 0, 0, "DATE"}, // 33
    {49, 8, 0, 0, 0, "TIME"}, // 34
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 35
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 36
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 37
    {58, 10, 0, 4, 4, "MONEY"}, // 38
    {59, 19, 0, 4, 4, "NUMERIC"}, // 39
    {61, 9, 0, 0, 0, "INTERVAL()"}, // 40
    {62, 12, 0, 0, 0, "INTERVAL()"}, // 41
    {63, 9, 0, 0, 0, "INTERVAL()"}, // 42
    {64, 9, 0, 0, 0, "INTERVAL()"}, // 43
    {65, 12, 0, 0, 0, "INTERVAL()"}, // 44
    {66, 15, 0, 0, 0, "INTERVAL()"}, // 45
    {67, 28, 0, 0, 0, "INTERVAL()"}, // 46
    {69, 9, 0, 0, 0, "INTERVAL()"}, // 47
    {70, 12, 0, 0, 0, "INTERVAL()"}, // 48
    {71, 25, 0, 0, 0, "INTERVAL()"}, // 49
    {72, 9, 0, 0, 0, "INTERVAL()"}, // 50
    {73, 22, 0, 0, 0, "INTERVAL()"}, // 51
    {74, 12, 0, 0, 0, "INTERVAL()"}, // 52
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 53
    {103, 36, 0, 0, 0, "CHAR"}, // 54
    {105, 8000, 0, 0, 0, "CHAR"}, // 55
    {112, 8, 0, 0, 0, "BYTEA"}, // 56
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN, 8, 2, kPostgresql82Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN, 8, 4, kPostgresql84Rows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kEnterprisedbRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS, 0, 0, kEnterprisedbRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS, 0, 0, kEnterprisedbRows);
}
