// The generic-to-type map of the scripting languages: one table, registered
// under each language, which gets its own copy of the rows.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SYVDBToDBMSDataType kScriptingLanguageRows[] = {
    {0, 32708, 0, 0, 0, "CHAR"}, // 0
    {1, 32708, 0, 0, 0, "VARCHAR"}, // 1
    {4, 32708, 0, 0, 0, "VARCHAR"}, // 2
    {136, 32708, 0, 0, 0, "VARCHAR"}, // 3
    {8, 32708, 0, 0, 0, "NCHAR"}, // 4
    {8, 1073741823, 0, 0, 0, "TEXT"}, // 5
    {9, 32708, 0, 0, 0, "NCHAR VARYING"}, // 6
    {9, 1073741823, 0, 0, 0, "TEXT"}, // 7
    {10, 32708, 0, 0, 0, "NCHAR VARYING"}, // 8
    {10, 1073741823, 0, 0, 0, "TEXT"}, // 9
    {16, 2147483647, 0, 0, 0, "BYTEA"}, // 10
    {17, 2147483647, 0, 0, 0, "BYTEA"}, // 11
    {20, 2147483647, 0, 0, 0, "BYTEA"}, // 12
    {25, 31, 0, 0, 31, "DECIMAL"}, // 13
    {26, 31, 0, 0, 31, "NUMERIC"}, // 14
    {27, 1, 0, 0, 0, "BOOLEAN"}, // 15
    {33, 3, 0, 0, 0, "SMALLINT"}, // 16
    {34, 5, 0, 0, 0, "SMALLINT"}, // 17
    {35, 10, 0, 0, 0, "INTEGER"}, // 18
    {37, 20, 0, 0, 0, "LARGEINT"}, // 19
    {38, 3, 0, 0, 0, "SMALLINT"}, // 20
    {39, 5, 0, 0, 0, "SMALLINT"}, // 21
    {40, 10, 0, 0, 0, "INTEGER"}, // 22
    {41, 20, 0, 0, 0, "BIGINT"}, // 23
    {42, 53, 0, 0, 0, "FLOAT"}, // 24
    {43, 53, 0, 0, 0, "FLOAT"}, // 25
    {46, 53, 0, 0, 0, "FLOAT"}, // 26
    {48, 10, 0, 0, 0, "DATE"}, // 27
    {49, 8, 0, 0, 0, "TIME"}, // 28
    {52, 19, 0, 0, 0, "TIMESTAMP"}, // 29
    {57, 10, 0, 0, 0, "DATE"}, // 30
    {53, 26, 0, 0, 6, "TIMESTAMP"}, // 31
    {58, 10, 0, 4, 4, "MONEY"}, // 32
    {59, 19, 0, 4, 4, "NUMERIC"}, // 33
    {61, 9, 9, 0, 0, "INTERVAL YEAR()"}, // 34
    {62, 12, 2, 0, 0, "INTERVAL YEAR() TO MONTH"}, // 35
    {63, 9, 2, 0, 0, "INTERVAL MONTH()"}, // 36
    {64, 9, 2, 0, 0, "INTERVAL DAY()"}, // 37
    {65, 12, 2, 0, 0, "INTERVAL DAY() TO HOUR"}, // 38
    {66, 15, 2, 0, 0, "INTERVAL DAY() TO MINUTE"}, // 39
    {67, 28, 2, 0, 6, "INTERVAL DAY() TO SECOND"}, // 40
    {69, 9, 2, 0, 0, "INTERVAL HOUR()"}, // 41
    {70, 12, 2, 0, 0, "INTERVAL HOUR() TO MINUTE"}, // 42
    {71, 25, 2, 0, 6, "INTERVAL HOUR() TO SECOND"}, // 43
    {72, 9, 2, 0, 0, "INTERVAL MINUTE()"}, // 44
    {73, 22, 2, 0, 6, "INTERVAL MINUTE() TO SECOND"}, // 45
    {74, 12, 0, 0, 6, "INTERVAL SECOND()"}, // 46
};

} // namespace

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}

CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00::CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00()
{
    RegisterYVDBToDBMSDataTypeSheaf(YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0, kScriptingLanguageRows);
}
