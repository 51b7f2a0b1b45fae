// The generic-to-DBMS data-type maps of Redshift, vPostgres, Greenplum and Netezza.
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kRedshiftRows[] = {
    {0, 4096, 0, 0, 0, "CHAR"}, // 0
    {0, 65535, 0, 0, 0, "VARCHAR"}, // 1
    {0, 2147483647, 0, 0, 0, "TEXT"}, // 2
    {1, 10485760, 0, 0, 0, "VARCHAR"}, // 3
    {1, 2147483647, 0, 0, 0, "TEXT"}, // 4
    {4, 10485760, 0, 0, 0, "VARCHAR"}, // 5
    {136, 10485760, 0, 0, 0, "VARCHAR"}, // 6
    {4, 2147483647, 0, 0, 0, "TEXT"}, // 7
    {136, 2147483647, 0, 0, 0, "TEXT"}, // 8
    {8, 10485760, 0, 0, 0, "CHAR"}, // 9
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 10
    {9, 10485760, 0, 0, 0, "VARCHAR"}, // 11
    {9, 1073741823, 0, 0, 0, "VARCHAR"}, // 12
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 13
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 14
    {110, 1073741823, 0, 0, 0, "VARCHAR"}, // 15
    {127, 16776192, 0, 0, 0, "VARCHAR"}, // 16
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 17
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 18
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 19
    {23, 2147483647, 0, 0, 0, "VARCHAR"}, // 20
    {25, 16, 0, 0, 38, "DECIMAL"}, // 21
    {26, 16, 0, 0, 38, "NUMERIC"}, // 22
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 23
    {33, 3, 0, 0, 0, "SMALLINT"}, // 24
    {34, 5, 0, 0, 0, "SMALLINT"}, // 25
    {14, 16, 0, 0, 38, "NUMERIC"}, // 26
    {35, 10, 0, 0, 0, "INTEGER"}, // 27
    {37, 20, 0, 0, 0, "BIGINT"}, // 28
    {36, 4, 0, 0, 0, "INT"}, // 29
    {38, 3, 0, 0, 0, "SMALLINT"}, // 30
    {39, 5, 0, 0, 0, "SMALLINT"}, // 31
    {40, 10, 0, 0, 0, "INTEGER"}, // 32
    {41, 20, 0, 0, 0, "BIGINT"}, // 33
    {42, 24, 0, 0, 0, "REAL"}, // 34
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 35
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 36
    {48, 10, 0, 0, 0, "DATE"}, // 37
    {49, 8, 0, 0, 0, "TIMESTAMP"}, // 38
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 39
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 40
    {53, 8, 0, 0, 0, "TIMESTAMP"}, // 41
    {102, 8, 0, 0, 0, "TIMESTAMPTZ"}, // 42
    {56, 8, 0, 0, 0, "TIMESTAMPTZ"}, // 43
    {54, 8, 0, 0, 0, "TIMESTAMPTZ"}, // 44
    {58, 10, 0, 4, 4, "MONEY"}, // 45
    {59, 19, 0, 4, 4, "NUMERIC"}, // 46
    {61, 9, 0, 0, 0, "VARCHAR"}, // 47
    {62, 12, 0, 0, 0, "VARCHAR"}, // 48
    {63, 9, 0, 0, 0, "VARCHAR"}, // 49
    {64, 9, 0, 0, 0, "VARCHAR"}, // 50
    {65, 12, 0, 0, 0, "VARCHAR"}, // 51
    {66, 15, 0, 0, 0, "VARCHAR"}, // 52
    {67, 28, 0, 0, 0, "VARCHAR"}, // 53
    {69, 9, 0, 0, 0, "VARCHAR"}, // 54
    {70, 12, 0, 0, 0, "VARCHAR"}, // 55
    {71, 25, 0, 0, 0, "VARCHAR"}, // 56
    {72, 9, 0, 0, 0, "VARCHAR"}, // 57
    {73, 22, 0, 0, 0, "VARCHAR"}, // 58
    {74, 12, 0, 0, 0, "VARCHAR"}, // 59
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 60
    {103, 36, 0, 0, 0, "CHAR"}, // 61
    {105, 8000, 0, 0, 0, "VARCHAR"}, // 62
    {112, 8, 0, 0, 0, "BYTEA"}, // 63
    {104, 83886080, 0, 0, 0, "OID"}, // 64
    {114, 10485760, 0, 0, 0, "INTEGER[]"}, // 65
    {116, 10485760, 0, 0, 0, "CHARACTER()[]"}, // 66
    {117, 10485760, 0, 0, 0, "CHARACTER VARYING()[]"}, // 67
    {118, 19, 0, 0, 19, "NUMERIC()[]"}, // 68
    {119, 10485760, 0, 0, 0, "BIT()[]"}, // 69
    {120, 10485760, 0, 0, 0, "BIT VARYING()[]"}, // 70
    {121, 10485760, 0, 0, 0, "TIMESTAMP() WITHOUT TIME ZONE[]"}, // 71
    {122, 10485760, 0, 0, 0, "TIME() WITHOUT TIME ZONE[]"}, // 72
};

constexpr SYVDBToDBMSDataType kVpostgresRows[] = {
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
    {35, 10, 0, 0, 0, "INTEGER"}, // 23
    {37, 20, 0, 0, 0, "BIGINT"}, // 24
    {38, 3, 0, 0, 0, "SMALLINT"}, // 25
    {39, 5, 0, 0, 0, "SMALLINT"}, // 26
    {14, 9, 0, 0, 0, "INTEGER"}, // 27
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
    {68, 28, 0, 0, 0, "INTERVAL()"}, // 47
    {69, 9, 0, 0, 0, "INTERVAL()"}, // 48
    {70, 12, 0, 0, 0, "INTERVAL()"}, // 49
    {71, 25, 0, 0, 0, "INTERVAL()"}, // 50
    {72, 9, 0, 0, 0, "INTERVAL()"}, // 51
    {73, 22, 0, 0, 0, "INTERVAL()"}, // 52
    {74, 12, 0, 0, 0, "INTERVAL()"}, // 53
    {87, 12, 0, 0, 0, "TIMESTAMP"}, // 54
    {103, 36, 0, 0, 0, "UUID"}, // 55
    {105, 8000, 0, 0, 0, "CHAR"}, // 56
    {112, 8, 0, 0, 0, "BYTEA"}, // 57
};

constexpr SYVDBToDBMSDataType kGreenplumRows[] = {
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
    {25, 31, 0, 0, 31, "NUMERIC"}, // 18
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
    {46, 0, 0, 0, 0, "NUMERIC"}, // 32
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
};

constexpr SYVDBToDBMSDataType kNetezzaRows[] = {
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
    {9, 10485760, 0, 0, 0, "NVARCHAR"}, // 10
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 11
    {10, 10485760, 0, 0, 0, "VARCHAR"}, // 12
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 13
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 14
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 15
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 16
    {25, 2, 0, 0, 0, "BYTEINT"}, // 17
    {25, 4, 0, 0, 0, "SMALLINT"}, // 18
    {25, 9, 0, 0, 0, "INTEGER"}, // 19
    {25, 18, 0, 0, 0, "BIGINT"}, // 20
    {25, 31, 0, 0, 31, "DECIMAL"}, // 21
    {26, 2, 0, 0, 0, "BYTEINT"}, // 22
    {26, 4, 0, 0, 0, "SMALLINT"}, // 23
    {26, 9, 0, 0, 0, "INTEGER"}, // 24
    {26, 18, 0, 0, 0, "BIGINT"}, // 25
    {26, 31, 0, 0, 31, "NUMERIC"}, // 26
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 27
    {33, 3, 0, 0, 0, "SMALLINT"}, // 28
    {34, 5, 0, 0, 0, "SMALLINT"}, // 29
    {35, 10, 0, 0, 0, "INTEGER"}, // 30
    {37, 20, 0, 0, 0, "BIGINT"}, // 31
    {38, 3, 0, 0, 0, "SMALLINT"}, // 32
    {39, 5, 0, 0, 0, "SMALLINT"}, // 33
    {40, 10, 0, 0, 0, "INTEGER"}, // 34
    {41, 20, 0, 0, 0, "BIGINT"}, // 35
    {42, 24, 0, 0, 0, "REAL"}, // 36
    {43, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 37
    {46, 53, 0, 0, 0, "DOUBLE PRECISION"}, // 38
    {48, 10, 0, 0, 0, "DATE"}, // 39
    {49, 8, 0, 0, 0, "TIME"}, // 40
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 41
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 42
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 43
    {58, 10, 0, 4, 4, "MONEY"}, // 44
    {59, 19, 0, 4, 4, "NUMERIC"}, // 45
    {61, 9, 0, 0, 0, "INTERVAL()"}, // 46
    {62, 12, 0, 0, 0, "INTERVAL()"}, // 47
    {63, 9, 0, 0, 0, "INTERVAL()"}, // 48
    {64, 9, 0, 0, 0, "INTERVAL()"}, // 49
    {65, 12, 0, 0, 0, "INTERVAL()"}, // 50
    {66, 15, 0, 0, 0, "INTERVAL()"}, // 51
    {67, 28, 0, 0, 0, "INTERVAL()"}, // 52
    {69, 9, 0, 0, 0, "INTERVAL()"}, // 53
    {70, 12, 0, 0, 0, "INTERVAL()"}, // 54
    {71, 25, 0, 0, 0, "INTERVAL()"}, // 55
    {72, 9, 0, 0, 0, "INTERVAL()"}, // 56
    {73, 22, 0, 0, 0, "INTERVAL()"}, // 57
    {74, 12, 0, 0, 0, "INTERVAL()"}, // 58
    {103, 36, 0, 0, 0, "UUID"}, // 59
    {105, 8000, 0, 0, 0, "CHAR"}, // 60
    {112, 8, 0, 0, 0, "BYTEA"}, // 61
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kRedshiftRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kVpostgresRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kGreenplumRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kNetezzaRows);
}
