// The parameter table that the source kinds without a catalogue of their own
// share: one array of SQL type names, registered under each of the 26 kinds.
// Each kind still gets its own copy in the registry. Rows are constant data,
// transcribed as given ("BIT" is a CHAR, every timestamp name a plain
// TIMESTAMP, "INTERVAL SECOND()" takes precision and scale in one "()").

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

constexpr SDataTypeParams kSharedGenericRows[] = {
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
    {25, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {25, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {26, "NUMERIC", 1000, 1, 0, false, 0, 1000, true, false, "PRECISION,SCALE", false}, // 13
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {27, "BOOL", 1, 1, 0, false, 0, 0, true, false, "", true}, // 15
    {0, "BIT", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 16
    {1, "VARBIT", 83886080, 0, 0, false, 0, 0, false, false, "", false}, // 17
    {1, "BIT VARYING", 83886080, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 18
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", true}, // 21
    {37, "LARGEINT", 19, 1, 0, false, 0, 0, true, false, "", false}, // 22
    {46, "DOUBLE PRECISION", 15, 1, 0, false, 0, 0, true, false, "", false}, // 23
    {59, "MONEY", 8, 1, 0, false, 2, 2, true, true, "", false}, // 24
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 25
    {53, "TIMESTAMPTZ", 26, 1, 0, false, 0, 6, true, false, "", false}, // 26
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 27
    {53, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 28
    {53, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 29
    {49, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 30
    {49, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 31
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 32
    {49, "TIMETZ", 8, 1, 0, false, 0, 6, true, false, "", false}, // 33
    {61, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 34
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 35
    {63, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {64, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 37
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 39
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 40
    {69, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 41
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 42
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 43
    {72, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 44
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 45
    {74, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 46
};

} // namespace

template <> CDataTypeParamsMapInitializer<YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN, kSharedGenericRows);
}
