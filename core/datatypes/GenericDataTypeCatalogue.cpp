// The generic data-type catalogue: its rows, their registration (step 1 of
// the start-up registration) and the lookups by id and by name.

#include "datatypes/GenericDataTypeCatalogue.h"
#include "datatypes/DataTypeTableInitializers.h"

#include <cstring>
#include <iterator>

namespace {

constexpr std::size_t kIndexBuckets = 128;

// {id, name, size, size purpose (0 length, 1 precision), leading precision, valid,
//  min scale, max scale, scale valid, precision and scale fixed, create params, alias}
constexpr SDataTypeParams kGenericDataTypeRows[] = {
    {0, "CHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {1, "VARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {2, "VARCHAR2", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {3, "LVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {4, "LONG VARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {5, "LONG NVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {7, "TEXT", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {11, "UNICHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {12, "UNIVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {13, "UNITEXT", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {8, "WCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {9, "VARWCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {10, "LONG VARWCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {16, "BINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {17, "VARBINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {20, "LONG VARBINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {22, "LONG VARBIT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {23, "BLOB", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {24, "BFILE", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {106, "SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false},
    {107, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false},
    {25, "DECIMAL", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {26, "NUMERIC", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {14, "NUMBER", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {27, "BIT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {28, "BOOLEAN", 0, 1, 0, false, 0, 0, true, false, "", false},
    {33, "TINYINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {34, "SMALLINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {35, "INTEGER", 0, 1, 0, false, 0, 0, true, true, "", false},
    {37, "BIGINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {36, "INT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {38, "UTINYINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {39, "USMALLINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {40, "UINTEGER", 0, 1, 0, false, 0, 0, true, true, "", false},
    {41, "UBIGINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {42, "REAL", 0, 1, 0, false, 0, 0, true, false, "", false},
    {43, "FLOAT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {44, "FLOAT BETWEEN", 0, 1, 0, false, 0, 0, true, false, "", false},
    {45, "SMALLFLT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {46, "DOUBLE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {47, "DOUBLE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {137, "DECFLOAT", 34, 1, 0, false, 0, 0, true, true, "", false},
    {48, "DATE", 0, 0, 0, false, 0, 0, false, false, "", false},
    {57, "DATE_ORA", 0, 0, 0, false, 0, 0, false, false, "", false},
    {49, "TIME", 0, 1, 0, false, 0, 0, true, false, "", false},
    {50, "BIGTIME", 0, 0, 0, false, 0, 0, false, false, "", false},
    {51, "BIGDATETIME", 0, 0, 0, false, 0, 0, false, false, "", false},
    {52, "SMALLTIMESTAMP", 0, 1, 0, false, 0, 0, true, false, "", false},
    {53, "TIMESTAMP", 0, 1, 0, false, 0, 0, true, false, "", false},
    {54, "TIMESTAMP WITH TIME ZONE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {56, "TIME() WITH TIME ZONE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {102, "DATETIMEOFFSET", 0, 1, 0, false, 0, 0, true, false, "", false},
    {58, "SMALLMONEY", 19, 1, 0, false, 4, 4, true, true, "", false},
    {59, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false},
    {60, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false},
    {61, "INTERVAL YEAR() TO YEAR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {62, "INTERVAL YEAR() TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {63, "INTERVAL MONTH() TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {64, "INTERVAL DAY() TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {65, "INTERVAL DAY() TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {66, "INTERVAL DAY() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {67, "INTERVAL DAY() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {69, "INTERVAL HOUR() TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {70, "INTERVAL HOUR() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {71, "INTERVAL HOUR() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {72, "INTERVAL MINUTE() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {73, "INTERVAL MINUTE() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {74, "INTERVAL SECOND() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {75, "DATETIME YEAR TO YEAR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {76, "DATETIME YEAR TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {77, "DATETIME YEAR TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {78, "DATETIME YEAR TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {79, "DATETIME YEAR TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {80, "DATETIME YEAR TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {81, "DATETIME DAY TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {82, "DATETIME HOUR TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {83, "DATETIME HOUR TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {84, "DATETIME HOUR TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {85, "DATETIME MONTH TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {86, "DATETIME MONTH TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {87, "DATETIME YEAR TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {88, "DATETIME MONTH TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {89, "DATETIME MONTH TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {90, "DATETIME MONTH TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {91, "DATETIME MONTH TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {92, "DATETIME DAY TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {93, "DATETIME DAY TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {94, "DATETIME DAY TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {95, "DATETIME DAY TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {96, "DATETIME HOUR TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {97, "DATETIME MINUTE TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {98, "DATETIME MINUTE TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {99, "DATETIME MINUTE TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {100, "DATETIME SECOND TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {101, "DATETIME SECOND TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {68, "INTERVAL DAY() TO SECOND()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {113, "SMALLSERIAL", 0, 1, 0, false, 0, 0, true, true, "", false},
    {114, "INTEGER[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {115, "ARRAY[] OF SMALLINT", 10485760, 0, 0, false, 0, 0, false, false, "", false},
    {116, "CHARACTER()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {117, "CHARACTER VARYING()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {118, "NUMERIC()[]", 0, 1, 0, false, 0, 0, true, false, "", false},
    {119, "BIT()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {120, "BIT VARYING()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {121, "TIMESTAMP() WITHOUT TIME ZONE[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {122, "TIME() WITHOUT TIME ZONE[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {29, "ROWID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {30, "UROWID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {104, "OID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {108, "GEOGRAPHY", 0, 0, 0, false, 0, 0, false, false, "", false},
    {109, "HIERARCHYID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {110, "XML", 0, 0, 0, false, 0, 0, false, false, "", false},
    {111, "XMLTYPE", 0, 0, 0, false, 0, 0, false, false, "", false},
    {103, "GUID", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {103, "UUID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {105, "VARIANT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {112, "ROWVERSION", 0, 0, 0, false, 0, 0, false, false, "", false},
    {123, "NUMERIC IDENTITY", 0, 0, 0, false, 0, 0, false, false, "", false},
    {124, "GRAPHIC", 16382, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {125, "CHAR() FOR BIT DATA", 32766, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {126, "VARCHAR() FOR BIT DATA", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {31, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {32, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {127, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {128, "JSONB", 4294967295ULL, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {129, "SERIAL", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {130, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {132, "TINYINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {131, "SMALLINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {133, "MEDIUMINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {134, "BIGINT UNSIGNED", 20, 1, 0, false, 0, 0, true, false, "", false},
    {135, "BLOB SUB_TYPE TEXT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {138, "POINT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {139, "POLYGON", 0, 0, 0, false, 0, 0, false, false, "", false},
    {136, "LONG", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {141, "RECORD ID SMALLINT END RECORD", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
};

} // namespace

CYVDBDataTypeParamsMapInitializer::CYVDBDataTypeParamsMapInitializer()
{
    std::vector<SDataTypeParams>& list = GetYVDBDataTypeParamsList();
    GenericDataTypeIndex& map = GetYVDBDataTypeParamsMap();
    map.reserve(kIndexBuckets);
    list.reserve(list.size() + std::size(kGenericDataTypeRows));
    for (const SDataTypeParams& row : kGenericDataTypeRows) {
        list.push_back(row);
        // A later row of the same id replaces the earlier one ("UUID" after "GUID").
        map[row.dataType] = list.size() - 1;
    }
}

int64_t GetYVDBDataType(const char* typeName)
{
    if (typeName == nullptr)
        return -1;
    for (const SDataTypeParams& row : GetYVDBDataTypeParamsList()) {
        if (row.typeName != nullptr && std::strcmp(row.typeName, typeName) == 0)
            return row.dataType;
    }
    return -1;
}

const SDataTypeParams* GetYVDBDataTypeParams(int64_t dataType)
{
    const GenericDataTypeIndex& map = GetYVDBDataTypeParamsMap();
    const auto found = map.find(dataType);
    if (found == map.end())
        return nullptr;
    const std::vector<SDataTypeParams>& list = GetYVDBDataTypeParamsList();
    return found->second < list.size() ? &list[found->second] : nullptr;
}

const char* GetYVDBDataTypeName(int64_t dataType)
{
    if (dataType == -1)
        return "UNKNOWN";
    const SDataTypeParams* row = GetYVDBDataTypeParams(dataType);
    return row != nullptr && row->typeName != nullptr ? row->typeName : "UNKNOWN";
}

int64_t GetYVDBDataTypeColumnSizePurpose(int64_t dataType)
{
    const SDataTypeParams* row = GetYVDBDataTypeParams(dataType);
    return row != nullptr ? row->columnSizePurpose : -1;
}

bool IsYVDBDataTypeScaleValid(int64_t dataType)
{
    const SDataTypeParams* row = GetYVDBDataTypeParams(dataType);
    return row != nullptr && row->scaleValid;
}

bool IsYVDBDataTypePrecScaleFixed(int64_t dataType)
{
    const SDataTypeParams* row = GetYVDBDataTypeParams(dataType);
    return row != nullptr && row->precScaleFixed;
}

const char* GetYVDBDataTypeCreateParams(int64_t dataType)
{
    const SDataTypeParams* row = GetYVDBDataTypeParams(dataType);
    return row != nullptr && row->createParams != nullptr ? row->createParams : "";
}
