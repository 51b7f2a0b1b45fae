// The parameter tables of programming and legacy languages.
// Rows are constant data, transcribed as given, oddities included: names in
// the language's own letter case (which an upper-casing lookup never reaches),
// names whose rows are not adjacent, and names that stand for a generic type
// other than the one they resemble. Kinds that share a list register the one
// array under each key; each key still gets its own copy in the registry.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "registry/YVDBDatabaseType.h"

#include <array>
#include <cstddef>

namespace {

template <std::size_t N>
constexpr std::array<SDataTypeParams, N> CopyOfRows(const SDataTypeParams (&rows)[N])
{
    std::array<SDataTypeParams, N> copy{};
    for (std::size_t i = 0; i < N; ++i)
        copy[i] = rows[i];
    return copy;
}

// Adabas and 4D SQL Server; SQR takes a variant of it below.
constexpr SDataTypeParams kAdabasRows[] = {
    {0, "CHAR", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "VARCHAR", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {16, "BINARY", 2000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 4
    {17, "VARBINARY", 31995, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 5
    {20, "LVARBINARY", 2000000000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {25, "DECIMAL", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 7
    {25, "DEC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", true}, // 8
    {26, "NUMERIC", 32, 1, 0, false, 0, 32, true, false, "PRECISION,SCALE", false}, // 9
    {27, "BIT", 1, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {33, "TINYINT", 3, 1, 0, false, 0, 0, true, true, "", false}, // 11
    {34, "SMALLINT", 5, 1, 0, false, 0, 0, true, true, "", false}, // 12
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, true, "", false}, // 13
    {35, "INT", 10, 1, 0, false, 0, 0, true, true, "", false}, // 14
    {42, "REAL", 24, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {43, "FLOAT", 53, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {46, "DOUBLE", 53, 1, 0, false, 0, 0, true, false, "", false}, // 17
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 18
    {49, "TIME", 9, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {53, "TIMESTAMP", 26, 1, 0, false, 3, 3, true, false, "", false}, // 20
};

// SQR hides "CHARACTER" from its type list; every other value is Adabas's.
constexpr std::array<SDataTypeParams, std::size(kAdabasRows)> SqrRows()
{
    auto rows = CopyOfRows(kAdabasRows);
    rows[1].isAlias = true;
    return rows;
}
constexpr auto kSqrRows = SqrRows();

// Java, Android and JPL. The rows of "String" and "StringBuffer" interleave.
constexpr SDataTypeParams kJavaRows[] = {
    {0, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {1, "StringBuffer", 254, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 2
    {4, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 3
    {4, "StringBuffer", 2147483647, 0, 0, false, 0, 0, false, false, "", true}, // 4
    {33, "Byte", 3, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {34, "Short", 5, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {35, "Integer", 10, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {37, "Long", 19, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {46, "Double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {43, "Float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {25, "BigDecimal", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
    {27, "Boolean", 1, 1, 0, false, 0, 0, true, false, "", false}, // 12
    {20, "byte[]", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 13
    {48, "Date", 10, 0, 0, false, 0, 0, false, false, "", false}, // 14
    {53, "Timestamp", 14, 1, 0, false, 6, 6, true, false, "", false}, // 15
    {49, "Time", 6, 1, 0, false, 6, 6, true, false, "", false}, // 16
};

// C++, C++ resource scripts, C, Objective-C and iPhone.
constexpr SDataTypeParams kCFamilyRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "CHAR", 32768, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "CHAR", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {33, "SHORT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {35, "int", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {46, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {37, "LONG", 20, 1, 0, false, 0, 0, true, false, "", false}, // 7
    {37, "UNSIGNED LONG", 20, 1, 0, false, 0, 0, true, false, "", false}, // 8
    {46, "double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 9
    {43, "float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 10
    {27, "bool", 1, 1, 0, false, 0, 0, true, false, "", false}, // 11
};

// Visual Basic and Visual Basic for Crystal; Visual Basic.NET takes a variant.
constexpr SDataTypeParams kVisualBasicRows[] = {
    {0, "CHARACTER", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {33, "SHORT", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {35, "INTEGER", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {46, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {43, "DOUBLE", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {27, "BOOLEAN", 1, 1, 0, false, 0, 0, true, false, "", false}, // 7
};

// Visual Basic.NET spells row 4 "Integer"; every other value is Visual Basic's.
constexpr std::array<SDataTypeParams, std::size(kVisualBasicRows)> VbNetRows()
{
    auto rows = CopyOfRows(kVisualBasicRows);
    rows[4].typeName = "Integer";
    return rows;
}
constexpr auto kVbNetRows = VbNetRows();

// C#, JavaScript, PowerShell and the two Windows Phone kinds.
constexpr SDataTypeParams kCSharpRows[] = {
    {0, "CHAR", 255, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {1, "String", 254, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 1
    {4, "String", 2147483647, 0, 0, false, 0, 0, false, false, "", false}, // 2
    {33, "int", 3, 1, 0, false, 0, 0, true, false, "", false}, // 3
    {35, "int", 10, 1, 0, false, 0, 0, true, false, "", false}, // 4
    {46, "double", 15, 1, 0, false, 0, 0, true, false, "", false}, // 5
    {43, "float", 15, 1, 0, false, 0, 0, true, false, "", false}, // 6
    {25, "decimal", 32, 1, 0, false, 0, 32, true, false, "", false}, // 7
    {27, "bool", 1, 1, 0, false, 0, 0, true, false, "", false}, // 8
};

constexpr SDataTypeParams kSasRows[] = {
    {0, "CHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 0
    {0, "CHARACTER", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 1
    {1, "VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 2
    {1, "CHARACTER VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 3
    {1, "CHAR VARYING", 64000, 0, 0, false, 0, 0, false, false, "LENGTH", true}, // 4
    {4, "LONG VARCHAR", 64000, 0, 0, false, 0, 0, false, false, "", false}, // 5
    {1, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 6
    {0, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 7
    {8, "GRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 8
    {9, "VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false}, // 9
    {10, "LONG VARGRAPHIC", 32000, 0, 0, false, 0, 0, false, false, "", false}, // 10
    {25, "DECIMAL", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {25, "DEC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {25, "NUMERIC", 18, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 13
    {33, "BYTEINT", 5, 1, 0, false, 0, 0, true, false, "", false}, // 14
    {34, "SMALLINT", 10, 1, 0, false, 0, 0, true, false, "", false}, // 15
    {35, "INTEGER", 19, 1, 0, false, 0, 0, true, false, "", false}, // 16
    {35, "INT", 10, 1, 0, false, 0, 0, true, false, "", true}, // 17
    {42, "REAL", 6, 1, 0, false, 0, 0, true, false, "", false}, // 18
    {43, "FLOAT", 15, 1, 0, false, 0, 0, true, false, "", false}, // 19
    {46, "DOUBLE PRECISION", 19, 1, 0, false, 0, 0, true, false, "", false}, // 20
    {48, "DATE", 10, 0, 0, false, 0, 0, false, false, "", false}, // 21
    {53, "TIMESTAMP", 26, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 22
    {53, "TIMESTAMP WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 23
    {53, "TIMESTAMP() WITH TIME ZONE", 26, 1, 0, false, 0, 6, true, false, "", false}, // 24
    {49, "TIME()", 8, 1, 0, false, 0, 6, true, false, "", false}, // 25
    {49, "TIME() WITH TIME ZONE", 8, 1, 0, false, 0, 6, true, false, "", false}, // 26
    {49, "TIME", 8, 1, 0, false, 0, 6, true, false, "SCALE", false}, // 27
    {61, "INTERVAL YEAR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 28
    {62, "INTERVAL YEAR() TO MONTH", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 29
    {63, "INTERVAL MONTH()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 30
    {64, "INTERVAL DAY()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 31
    {65, "INTERVAL DAY() TO HOUR", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 32
    {66, "INTERVAL DAY() TO MINUTE", 15, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 33
    {67, "INTERVAL DAY() TO SECOND", 28, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 34
    {69, "INTERVAL HOUR()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 35
    {70, "INTERVAL HOUR() TO MINUTE", 12, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 36
    {71, "INTERVAL HOUR() TO SECOND", 25, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 37
    {72, "INTERVAL MINUTE()", 9, 1, 9, true, 0, 0, true, false, "LEADING PRECISION", false}, // 38
    {73, "INTERVAL MINUTE() TO SECOND", 22, 1, 9, true, 0, 9, true, false, "LEADING PRECISION;SCALE", false}, // 39
    {74, "INTERVAL SECOND()", 12, 1, 0, false, 0, 6, true, false, "PRECISION,SCALE", false}, // 40
};

constexpr SDataTypeParams kHpNonStopRows[] = {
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
    {25, "DECIMAL", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 11
    {25, "DEC", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", true}, // 12
    {26, "NUMERIC", 128, 1, 0, false, 0, 5, true, false, "PRECISION,SCALE", false}, // 13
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

template <> CDataTypeParamsMapInitializer<YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN, kAdabasRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN, kAdabasRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN, kSqrRows.data(), kSqrRows.size());
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN, kJavaRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN, kCFamilyRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN, kVisualBasicRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN, kVisualBasicRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN, kVbNetRows.data(), kVbNetRows.size());
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN, kCSharpRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN, kSasRows);
}

template <> CDataTypeParamsMapInitializer<YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN, kHpNonStopRows);
}
