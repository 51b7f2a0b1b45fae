// The parameter table that the source kinds without a catalogue of their own
// share: one array of SQL type names, registered under each of the 26 kinds.
// Each kind still gets its own copy in the registry. Rows are kept exactly as
// they are (README.md says why), oddities included ("BIT" is a CHAR, every
// timestamp name a plain TIMESTAMP, "INTERVAL SECOND()" takes precision and
// scale in one "()").

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SDataTypeParams kSharedGenericRows[] = {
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
    {YVDB_DT_DECIMAL, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {YVDB_DT_DECIMAL, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {YVDB_DT_NUMERIC, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 13
    {YVDB_DT_BIT, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {YVDB_DT_BIT, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {YVDB_DT_CHAR, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {YVDB_DT_VARCHAR, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {YVDB_DT_VARCHAR, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {YVDB_DT_SMALLINT, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {YVDB_DT_INTEGER, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {YVDB_DT_INTEGER, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {YVDB_DT_BIGINT, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {YVDB_DT_DOUBLE, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {YVDB_DT_MONEY, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 24
    {YVDB_DT_DATE, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 25
    {YVDB_DT_TIMESTAMP, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 26
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 27
    {YVDB_DT_TIMESTAMP, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 28
    {YVDB_DT_TIMESTAMP, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 29
    {YVDB_DT_TIME, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 30
    {YVDB_DT_TIME, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 31
    {YVDB_DT_TIME, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 32
    {YVDB_DT_TIME, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 34
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 35
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 37
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 39
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 40
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 43
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 45
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 46
};

} // namespace

template <>
CDataTypeParamsMapInitializer<YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <>
CDataTypeParamsMapInitializer<YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}
