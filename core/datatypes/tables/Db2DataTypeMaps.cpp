// The generic-to-DBMS data-type maps of DB2 8.1: for z/OS, for iSeries and
// without subtype. The map without subtype is declared last, so it answers
// every DB2 subtype that has no map of its own.
// Rows are constant data, transcribed as given; the lookups take, among the
// rows from a generic type's first to its last row, the first whose bound and
// scale range fit, else the type's last row.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kDb2ZosRows[] = {
    {0, 254, 0, 0, 0, "CHAR"}, // 0
    {0, 32672, 0, 0, 0, "VARCHAR"}, // 1
    {0, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {1, 32672, 0, 0, 0, "VARCHAR"}, // 4
    {1, 32700, 0, 0, 0, "LONG VARCHAR"}, // 5
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {4, 32700, 0, 0, 0, "LONG VARCHAR"}, // 7
    {136, 32700, 0, 0, 0, "LONG VARCHAR"}, // 8
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 9
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 10
    {8, 127, 0, 0, 0, "GRAPHIC"}, // 11
    {8, 16336, 0, 0, 0, "VARGRAPHIC"}, // 12
    {8, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 13
    {8, 1073741823, 0, 0, 0, "DBCLOB"}, // 14
    {9, 16336, 0, 0, 0, "VARGRAPHIC"}, // 15
    {9, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 16
    {9, 1073741823, 0, 0, 0, "DBCLOB"}, // 17
    {10, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 18
    {10, 1073741823, 0, 0, 0, "DBCLOB"}, // 19
    {16, 254, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 20
    {16, 32672, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 21
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 22
    {17, 32672, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 23
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 24
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 25
    {23, 2147483647, 0, 0, 0, "BLOB"}, // 26
    {25, 31, 0, 0, 31, "DECIMAL"}, // 27
    {26, 31, 0, 0, 31, "NUMERIC"}, // 28
    {27, 1, 0, 0, 0, "SMALLINT"}, // 29
    {33, 3, 0, 0, 0, "SMALLINT"}, // 30
    {34, 5, 0, 0, 0, "SMALLINT"}, // 31
    {14, 9, 0, 0, 0, "INTEGER"}, // 32
    {35, 10, 0, 0, 0, "INTEGER"}, // 33
    {37, 20, 0, 0, 0, "NUMERIC"}, // 34
    {38, 3, 0, 0, 0, "SMALLINT"}, // 35
    {39, 5, 0, 0, 0, "SMALLINT"}, // 36
    {40, 10, 0, 0, 0, "INTEGER"}, // 37
    {41, 20, 0, 0, 0, "BIGINT"}, // 38
    {42, 24, 0, 0, 0, "REAL"}, // 39
    {43, 53, 0, 0, 0, "FLOAT"}, // 40
    {46, 53, 0, 0, 0, "DOUBLE"}, // 41
    {48, 10, 0, 0, 0, "DATE"}, // 42
    {49, 8, 0, 0, 0, "TIME"}, // 43
    {50, 0, 0, 0, 0, "TIMESTAMP"}, // 44
    {51, 0, 0, 0, 0, "TIMESTAMP"}, // 45
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 46
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 47
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 48
    {58, 10, 0, 4, 4, "DECIMAL"}, // 49
    {59, 19, 0, 4, 4, "DECIMAL"}, // 50
    {80, 9, 0, 0, 0, "TIMESTAMP"}, // 51
    {61, 9, 0, 0, 0, "CHAR"}, // 52
    {62, 12, 0, 0, 0, "CHAR"}, // 53
    {63, 9, 0, 0, 0, "CHAR"}, // 54
    {64, 9, 0, 0, 0, "CHAR"}, // 55
    {65, 12, 0, 0, 0, "CHAR"}, // 56
    {66, 15, 0, 0, 0, "CHAR"}, // 57
    {67, 28, 0, 0, 0, "CHAR"}, // 58
    {69, 9, 0, 0, 0, "CHAR"}, // 59
    {70, 12, 0, 0, 0, "CHAR"}, // 60
    {71, 25, 0, 0, 0, "CHAR"}, // 61
    {72, 9, 0, 0, 0, "CHAR"}, // 62
    {73, 22, 0, 0, 0, "CHAR"}, // 63
    {74, 12, 0, 0, 0, "CHAR"}, // 64
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 65
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 66
    {112, 18, 0, 0, 0, "CHAR"}, // 67
    {110, 2147483647, 0, 0, 0, "XML"}, // 68
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 69
};

constexpr SYVDBToDBMSDataType kDb2IseriesRows[] = {
    {0, 254, 0, 0, 0, "CHAR"}, // 0
    {0, 32672, 0, 0, 0, "VARCHAR"}, // 1
    {0, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {1, 32672, 0, 0, 0, "VARCHAR"}, // 4
    {1, 32700, 0, 0, 0, "LONG VARCHAR"}, // 5
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {4, 32700, 0, 0, 0, "LONG VARCHAR"}, // 7
    {136, 32700, 0, 0, 0, "LONG VARCHAR"}, // 8
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 9
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 10
    {124, 16328, 0, 0, 0, "GRAPHIC"}, // 11
    {8, 16336, 0, 0, 0, "VARGRAPHIC"}, // 12
    {8, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 13
    {8, 1073741823, 0, 0, 0, "DBCLOB"}, // 14
    {9, 16370, 0, 0, 0, "VARGRAPHIC"}, // 15
    {9, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 16
    {9, 1073741823, 0, 0, 0, "DBCLOB"}, // 17
    {10, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 18
    {10, 1073741823, 0, 0, 0, "DBCLOB"}, // 19
    {16, 32672, 0, 0, 0, "BINARY"}, // 20
    {17, 32740, 0, 0, 0, "VARBINARY"}, // 21
    {17, 2147483647, 0, 0, 0, "BLOB"}, // 22
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 23
    {125, 32766, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 24
    {126, 32740, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 25
    {25, 31, 0, 0, 31, "DECIMAL"}, // 26
    {26, 31, 0, 0, 31, "NUMERIC"}, // 27
    {27, 1, 0, 0, 0, "SMALLINT"}, // 28
    {33, 3, 0, 0, 0, "SMALLINT"}, // 29
    {34, 5, 0, 0, 0, "SMALLINT"}, // 30
    {14, 9, 0, 0, 0, "INTEGER"}, // 31
    {35, 10, 0, 0, 0, "INTEGER"}, // 32
    {37, 20, 0, 0, 0, "BIGINT"}, // 33
    {38, 3, 0, 0, 0, "SMALLINT"}, // 34
    {39, 5, 0, 0, 0, "SMALLINT"}, // 35
    {40, 10, 0, 0, 0, "INTEGER"}, // 36
    {41, 20, 0, 0, 0, "BIGINT"}, // 37
    {42, 24, 0, 0, 0, "REAL"}, // 38
    {43, 53, 0, 0, 0, "FLOAT"}, // 39
    {46, 53, 0, 0, 0, "DOUBLE"}, // 40
    {48, 10, 0, 0, 0, "DATE"}, // 41
    {49, 8, 0, 0, 0, "TIME"}, // 42
    {50, 0, 0, 0, 0, "TIMESTAMP"}, // 43
    {51, 0, 0, 0, 0, "TIMESTAMP"}, // 44
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 45
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 46
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 47
    {58, 10, 0, 4, 4, "DECIMAL"}, // 48
    {59, 19, 0, 4, 4, "DECIMAL"}, // 49
    {80, 9, 0, 0, 0, "TIMESTAMP"}, // 50
    {61, 9, 0, 0, 0, "CHAR"}, // 51
    {62, 12, 0, 0, 0, "CHAR"}, // 52
    {63, 9, 0, 0, 0, "CHAR"}, // 53
    {64, 9, 0, 0, 0, "CHAR"}, // 54
    {65, 12, 0, 0, 0, "CHAR"}, // 55
    {66, 15, 0, 0, 0, "CHAR"}, // 56
    {67, 28, 0, 0, 0, "CHAR"}, // 57
    {69, 9, 0, 0, 0, "CHAR"}, // 58
    {70, 12, 0, 0, 0, "CHAR"}, // 59
    {71, 25, 0, 0, 0, "CHAR"}, // 60
    {72, 9, 0, 0, 0, "CHAR"}, // 61
    {73, 22, 0, 0, 0, "CHAR"}, // 62
    {74, 12, 0, 0, 0, "CHAR"}, // 63
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 64
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 65
    {112, 18, 0, 0, 0, "CHAR"}, // 66
    {110, 2147483647, 0, 0, 0, "XML"}, // 67
    {124, 16382, 0, 0, 0, "GRAPHIC"}, // 68
    {29, 40, 0, 0, 0, "ROWID"}, // 69
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 70
};

constexpr SYVDBToDBMSDataType kDb2Rows[] = {
    {0, 254, 0, 0, 0, "CHAR"}, // 0
    {0, 32672, 0, 0, 0, "VARCHAR"}, // 1
    {0, 32700, 0, 0, 0, "LONG VARCHAR"}, // 2
    {0, 2147483647, 0, 0, 0, "CLOB"}, // 3
    {1, 32672, 0, 0, 0, "VARCHAR"}, // 4
    {1, 32700, 0, 0, 0, "LONG VARCHAR"}, // 5
    {1, 2147483647, 0, 0, 0, "CLOB"}, // 6
    {4, 32700, 0, 0, 0, "LONG VARCHAR"}, // 7
    {136, 32700, 0, 0, 0, "LONG VARCHAR"}, // 8
    {4, 2147483647, 0, 0, 0, "CLOB"}, // 9
    {136, 2147483647, 0, 0, 0, "CLOB"}, // 10
    {8, 127, 0, 0, 0, "GRAPHIC"}, // 11
    {8, 16336, 0, 0, 0, "VARGRAPHIC"}, // 12
    {8, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 13
    {8, 1073741823, 0, 0, 0, "DBCLOB"}, // 14
    {9, 16336, 0, 0, 0, "VARGRAPHIC"}, // 15
    {9, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 16
    {9, 1073741823, 0, 0, 0, "DBCLOB"}, // 17
    {10, 16350, 0, 0, 0, "LONG VARGRAPHIC"}, // 18
    {10, 1073741823, 0, 0, 0, "DBCLOB"}, // 19
    {16, 254, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 20
    {16, 32672, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 21
    {16, 2147483647, 0, 0, 0, "BLOB"}, // 22
    {17, 2147483647, 0, 0, 0, "VARBINARY"}, // 23
    {20, 2147483647, 0, 0, 0, "BLOB"}, // 24
    {25, 31, 0, 0, 31, "DECIMAL"}, // 25
    {26, 31, 0, 0, 31, "NUMERIC"}, // 26
    {27, 1, 0, 0, 0, "SMALLINT"}, // 27
    {33, 3, 0, 0, 0, "SMALLINT"}, // 28
    {34, 5, 0, 0, 0, "SMALLINT"}, // 29
    {14, 2, 0, 0, 0, "SMALLINT"}, // 30
    {14, 9, 0, 0, 0, "INTEGER"}, // 31
    {35, 10, 0, 0, 0, "INTEGER"}, // 32
    {37, 20, 0, 0, 0, "BIGINT"}, // 33
    {38, 3, 0, 0, 0, "SMALLINT"}, // 34
    {39, 5, 0, 0, 0, "SMALLINT"}, // 35
    {40, 10, 0, 0, 0, "INTEGER"}, // 36
    {41, 20, 0, 0, 0, "BIGINT"}, // 37
    {42, 24, 0, 0, 0, "REAL"}, // 38
    {43, 53, 0, 0, 0, "FLOAT"}, // 39
    {46, 53, 0, 0, 0, "DOUBLE"}, // 40
    {137, 34, 0, 0, 0, "DECFLOAT"}, // 41
    {48, 10, 0, 0, 0, "DATE"}, // 42
    {49, 8, 0, 0, 0, "TIME"}, // 43
    {50, 0, 0, 0, 0, "TIMESTAMP"}, // 44
    {51, 0, 0, 0, 0, "TIMESTAMP"}, // 45
    {52, 16, 0, 0, 0, "TIMESTAMP"}, // 46
    {57, 10, 0, 0, 0, "TIMESTAMP"}, // 47
    {53, 26, 0, 6, 6, "TIMESTAMP"}, // 48
    {58, 10, 0, 4, 4, "DECIMAL"}, // 49
    {59, 19, 0, 4, 4, "DECIMAL"}, // 50
    {80, 9, 0, 0, 0, "TIMESTAMP"}, // 51
    {61, 9, 0, 0, 0, "CHAR"}, // 52
    {62, 12, 0, 0, 0, "CHAR"}, // 53
    {63, 9, 0, 0, 0, "CHAR"}, // 54
    {64, 9, 0, 0, 0, "CHAR"}, // 55
    {65, 12, 0, 0, 0, "CHAR"}, // 56
    {66, 15, 0, 0, 0, "CHAR"}, // 57
    {67, 28, 0, 0, 0, "CHAR"}, // 58
    {69, 9, 0, 0, 0, "CHAR"}, // 59
    {70, 12, 0, 0, 0, "CHAR"}, // 60
    {71, 25, 0, 0, 0, "CHAR"}, // 61
    {72, 9, 0, 0, 0, "CHAR"}, // 62
    {73, 22, 0, 0, 0, "CHAR"}, // 63
    {74, 12, 0, 0, 0, "CHAR"}, // 64
    {103, 16, 0, 0, 0, "CHAR() FOR BIT DATA"}, // 65
    {105, 8000, 0, 0, 0, "VARCHAR() FOR BIT DATA"}, // 66
    {112, 18, 0, 0, 0, "CHAR"}, // 67
    {110, 2147483647, 0, 0, 0, "XML"}, // 68
    {28, 1, 0, 0, 0, "BOOLEAN"}, // 69
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390, 8, 1, kDb2ZosRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES, 8, 1, kDb2IseriesRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN, 8, 1, kDb2Rows);
}
