// The generic data-type catalogue: its rows, their registration (step 1 of
// the start-up registration) and the lookups by id and by name.

#include "datatypes/GenericDataTypeCatalogue.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/YVDBDataType.h"

#include <cstring>
#include <iterator>

namespace {

constexpr std::size_t kIndexBuckets = 128;

// {id, name, size, size purpose (0 length, 1 precision), leading precision, valid,
//  min scale, max scale, scale valid, precision and scale fixed, create params, alias}
constexpr SDataTypeParams kGenericDataTypeRows[] = {
    {YVDB_DT_CHAR, "CHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARCHAR, "VARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARCHAR2, "VARCHAR2", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LVARCHAR, "LVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LONG_VARCHAR, "LONG VARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LONG_NVARCHAR, "LONG NVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_TEXT, "TEXT", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_UNICHAR, "UNICHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_UNIVARCHAR, "UNIVARCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_UNITEXT, "UNITEXT", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_WCHAR, "WCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARWCHAR, "VARWCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LONG_VARWCHAR, "LONG VARWCHAR", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_BINARY, "BINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARBINARY, "VARBINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LONG_VARBINARY, "LONG VARBINARY", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_LONG_VARBIT, "LONG VARBIT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BLOB, "BLOB", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_BFILE, "BFILE", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_SDO_GEOMETRY, "SDO_GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_GEOMETRY, "GEOMETRY", 2147483647, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_DECIMAL, "DECIMAL", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {YVDB_DT_NUMERIC, "NUMERIC", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {YVDB_DT_NUMBER, "NUMBER", 0, 1, 0, false, 0, 0, true, false, "PRECISION,SCALE", false},
    {YVDB_DT_BIT, "BIT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BOOLEAN, "BOOLEAN", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_TINYINT, "TINYINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_SMALLINT, "SMALLINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_INTEGER, "INTEGER", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_BIGINT, "BIGINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_INT, "INT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_UTINYINT, "UTINYINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_USMALLINT, "USMALLINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_UINTEGER, "UINTEGER", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_UBIGINT, "UBIGINT", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_REAL, "REAL", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_FLOAT, "FLOAT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_FLOAT_BETWEEN, "FLOAT BETWEEN", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_SMALLFLT, "SMALLFLT", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DOUBLE, "DOUBLE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DOUBLE_2, "DOUBLE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DECFLOAT, "DECFLOAT", 34, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_DATE, "DATE", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_DATE_ORA, "DATE_ORA", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_TIME, "TIME", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BIGTIME, "BIGTIME", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_BIGDATETIME, "BIGDATETIME", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_SMALLTIMESTAMP, "SMALLTIMESTAMP", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_TIMESTAMP, "TIMESTAMP", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_TIMESTAMP_WITH_TIME_ZONE, "TIMESTAMP WITH TIME ZONE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_TIME_WITH_TIME_ZONE, "TIME() WITH TIME ZONE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIMEOFFSET, "DATETIMEOFFSET", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_SMALLMONEY, "SMALLMONEY", 19, 1, 0, false, 4, 4, true, true, "", false},
    {YVDB_DT_MONEY, "MONEY", 19, 1, 0, false, 4, 4, true, true, "", false},
    {YVDB_DT_MONEY_2, "MONEY", 32, 1, 0, false, 0, 32, true, true, "", false},
    {YVDB_DT_INTERVAL_YEAR_TO_YEAR, "INTERVAL YEAR() TO YEAR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_YEAR_TO_MONTH, "INTERVAL YEAR() TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_MONTH_TO_MONTH, "INTERVAL MONTH() TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_DAY_TO_DAY, "INTERVAL DAY() TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_DAY_TO_HOUR, "INTERVAL DAY() TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_DAY_TO_MINUTE, "INTERVAL DAY() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_DAY_TO_SECOND, "INTERVAL DAY() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_HOUR_TO_HOUR, "INTERVAL HOUR() TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_HOUR_TO_MINUTE, "INTERVAL HOUR() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_HOUR_TO_SECOND, "INTERVAL HOUR() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_MINUTE_TO_MINUTE, "INTERVAL MINUTE() TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_MINUTE_TO_SECOND, "INTERVAL MINUTE() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_INTERVAL_SECOND_TO_SECOND, "INTERVAL SECOND() TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_YEAR, "DATETIME YEAR TO YEAR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_MONTH, "DATETIME YEAR TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_DAY, "DATETIME YEAR TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_HOUR, "DATETIME YEAR TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_MINUTE, "DATETIME YEAR TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_SECOND, "DATETIME YEAR TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_DAY_TO_DAY, "DATETIME DAY TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_HOUR_TO_HOUR, "DATETIME HOUR TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_HOUR_TO_MINUTE, "DATETIME HOUR TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_HOUR_TO_SECOND, "DATETIME HOUR TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_MONTH, "DATETIME MONTH TO MONTH", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_DAY, "DATETIME MONTH TO DAY", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_YEAR_TO_FRACTION, "DATETIME YEAR TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_HOUR, "DATETIME MONTH TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_MINUTE, "DATETIME MONTH TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_SECOND, "DATETIME MONTH TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MONTH_TO_FRACTION, "DATETIME MONTH TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_DAY_TO_HOUR, "DATETIME DAY TO HOUR", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_DAY_TO_MINUTE, "DATETIME DAY TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_DAY_TO_SECOND, "DATETIME DAY TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_DAY_TO_FRACTION, "DATETIME DAY TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_HOUR_TO_FRACTION, "DATETIME HOUR TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MINUTE_TO_MINUTE, "DATETIME MINUTE TO MINUTE", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MINUTE_TO_SECOND, "DATETIME MINUTE TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_MINUTE_TO_FRACTION, "DATETIME MINUTE TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "",
     false},
    {YVDB_DT_DATETIME_SECOND_TO_SECOND, "DATETIME SECOND TO SECOND", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_DATETIME_SECOND_TO_FRACTION, "DATETIME SECOND TO FRACTION()", 0, 1, 0, false, 0, 0, true, false, "",
     false},
    {YVDB_DT_INTERVAL_DAY_TO_SECOND_WITH_SCALE, "INTERVAL DAY() TO SECOND()", 0, 1, 0, false, 0, 0, true, false, "",
     false},
    {YVDB_DT_SMALLSERIAL, "SMALLSERIAL", 0, 1, 0, false, 0, 0, true, true, "", false},
    {YVDB_DT_INTEGER_ARRAY, "INTEGER[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_ARRAY_OF_SMALLINT, "ARRAY[] OF SMALLINT", 10485760, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_CHARACTER_ARRAY, "CHARACTER()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_CHARACTER_VARYING_ARRAY, "CHARACTER VARYING()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_NUMERIC_ARRAY, "NUMERIC()[]", 0, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BIT_ARRAY, "BIT()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_BIT_VARYING_ARRAY, "BIT VARYING()[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_TIMESTAMP_WITHOUT_TIME_ZONE_ARRAY, "TIMESTAMP() WITHOUT TIME ZONE[]", 0, 0, 0, false, 0, 0, false, false,
     "", false},
    {YVDB_DT_TIME_WITHOUT_TIME_ZONE_ARRAY, "TIME() WITHOUT TIME ZONE[]", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_ROWID, "ROWID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_UROWID, "UROWID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_OID, "OID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_GEOGRAPHY, "GEOGRAPHY", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_HIERARCHYID, "HIERARCHYID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_XML, "XML", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_XMLTYPE, "XMLTYPE", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_GUID, "GUID", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_GUID, "UUID", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_VARIANT, "VARIANT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_ROWVERSION, "ROWVERSION", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_NUMERIC_IDENTITY, "NUMERIC IDENTITY", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_GRAPHIC, "GRAPHIC", 16382, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_CHAR_FOR_BIT_DATA, "CHAR() FOR BIT DATA", 32766, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARCHAR_FOR_BIT_DATA, "VARCHAR() FOR BIT DATA", 32740, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_BYTE, "BYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_VARBYTE, "VARBYTE", 32000, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_JSON, "JSON", 4294967295ULL, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_JSONB, "JSONB", 4294967295ULL, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_SERIAL, "SERIAL", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_INTEGER_UNSIGNED, "INTEGER UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_TINYINT_UNSIGNED, "TINYINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_SMALLINT_UNSIGNED, "SMALLINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_MEDIUMINT_UNSIGNED, "MEDIUMINT UNSIGNED", 10, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BIGINT_UNSIGNED, "BIGINT UNSIGNED", 20, 1, 0, false, 0, 0, true, false, "", false},
    {YVDB_DT_BLOB_SUB_TYPE_TEXT, "BLOB SUB_TYPE TEXT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_POINT, "POINT", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_POLYGON, "POLYGON", 0, 0, 0, false, 0, 0, false, false, "", false},
    {YVDB_DT_LONG, "LONG", 0, 0, 0, false, 0, 0, false, false, "LENGTH", false},
    {YVDB_DT_RECORD_ID_SMALLINT_END_RECORD, "RECORD ID SMALLINT END RECORD", 0, 0, 0, false, 0, 0, false, false,
     "LENGTH", false},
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
    if (dataType == YVDB_DT_UNKNOWN)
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
