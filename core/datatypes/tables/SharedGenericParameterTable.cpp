// The parameter table that the source kinds without a catalogue of their own
// share: one array of SQL type names, registered under each of the 26 kinds.
// Each kind still gets its own copy in the registry. Rows are constant data,
// transcribed as given ("BIT" is a CHAR, every timestamp name a plain
// TIMESTAMP, "INTERVAL SECOND()" takes precision and scale in one "()").

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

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

template <> CDataTypeParamsMapInitializer<22, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(22, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<23, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(23, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<24, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(24, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<25, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(25, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<26, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(26, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<29, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(29, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<84, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(84, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<85, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(85, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<86, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(86, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<87, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(87, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<89, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(89, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<80, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(80, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<106, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(106, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<90, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(90, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<91, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(91, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<92, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(92, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<114, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(114, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<93, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(93, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<95, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(95, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<96, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(96, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<97, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(97, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<98, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(98, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<99, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(99, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<107, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(107, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<100, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(100, -1, kSharedGenericRows);
}

template <> CDataTypeParamsMapInitializer<33, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(33, -1, kSharedGenericRows);
}
