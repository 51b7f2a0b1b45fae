// DBMS type names to generic types, and ODBC type codes to generic types.

#include "datatypes/DBMSToYVDBDataType.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

#include "LogSystem.h"

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int64_t kCaseSensitiveCode = 3; // the text keeps its case
constexpr std::size_t kODBCMapBuckets = 156;

// The rows of one normalised name: from its first to its last row, passing
// over rows of other names that were registered in between.
struct NameRows
{
    const std::vector<SDataTypeParams>* rows = nullptr;
    uint64_t first = 0;
    uint64_t last = 0;
    Yve::U8CString name;

    bool found() const { return rows != nullptr; }
    bool isRowOfName(uint64_t index) const
    {
        const char* typeName = (*rows)[index].typeName;
        return typeName != nullptr && std::strcmp(typeName, name.c_str()) == 0;
    }
};

NameRows findNameRows(DB_VERSION_INFO version, const char* typeText)
{
    NameRows result;
    result.name = NormalizeTypeName(typeText, version);
    const DataTypeNameIndex& mapFirst = GetDBMSDataTypeParamsMapFirst(version);
    const auto first = mapFirst.find(result.name);
    if (first == mapFirst.end())
        return result;
    const std::vector<SDataTypeParams>& rows = GetDBMSDataTypeParamsList(version);
    const DataTypeNameIndex& mapLast = GetDBMSDataTypeParamsMapLast(version);
    const auto last = mapLast.find(result.name);
    result.first = first->second;
    // Both maps always name a registered row; keep inside the table all the same.
    result.last = last != mapLast.end() ? last->second : rows.size() - 1;
    if (result.first >= rows.size() || result.last >= rows.size() || result.first > result.last)
        return result;
    result.rows = &rows;
    return result;
}

void traceSourceRow(const SDataTypeParams& row)
{
    CLogWrapper::WriteTraceF("SourceDataType: %" PRId64 ", %s, %" PRIu64 ", %" PRId64 ", %" PRId64, row.dataType,
                             row.typeName != nullptr ? row.typeName : "", row.columnSize, row.minScale, row.maxScale);
}

bool fits(const SDataTypeParams& row, uint64_t length, int64_t scale)
{
    if (row.columnSizePurpose != 0 && row.columnSizePurpose != 1)
        return false;
    if (row.columnSize < length)
        return false;
    return !row.scaleValid || (row.minScale <= scale && scale <= row.maxScale);
}

bool isNotFoundRow(const SDataTypeParams& row)
{
    return row.dataType == YVDB_DT_UNKNOWN && row.typeName != nullptr &&
           std::strcmp(row.typeName, YVDBHelpers::kNullSDataTypeParams.typeName) == 0;
}

bool equalsIgnoringAsciiCase(const char* text, const char* upperCaseWord)
{
    for (; *text != '\0' && *upperCaseWord != '\0'; ++text, ++upperCaseWord) {
        char c = *text;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != *upperCaseWord)
            return false;
    }
    return *text == '\0' && *upperCaseWord == '\0';
}

} // namespace

Yve::U8CString NormalizeTypeName(const char* typeText, Yve::U8CString& params, DB_VERSION_INFO version,
                                 int64_t caseCode)
{
    Yve::U8CString result(typeText);
    if (caseCode != kCaseSensitiveCode)
        result.MakeUpper();
    params.Empty();
    int open = result.Find("(");
    while (open != -1) {
        const int close = result.Find(")", open + 1);
        const int innerLength = close == -1 ? 0 : close - open - 1;
        if (innerLength > 0)
            params += result.Mid(open + 1, innerLength);
        params += ";";
        // SQL Server's table names carry no "()" for a trailing parameter.
        if (version.dbType == YVDB_DB_MSSQL && close == result.GetLength() - 1)
            return result.Left(open);
        if (innerLength > 0)
            result.Delete(open + 1, innerLength);
        open = result.Find("(", open + 2);
    }
    return result;
}

Yve::U8CString NormalizeTypeName(const char* typeText, DB_VERSION_INFO version)
{
    Yve::U8CString params;
    return NormalizeTypeName(typeText, params, version, -1);
}

int64_t DBMSToYVDBDataType(DB_VERSION_INFO version, const char* typeText)
{
    const NameRows name = findNameRows(version, typeText);
    if (!name.found())
        return YVDB_DT_UNKNOWN;
    return (*name.rows)[name.last].dataType;
}

int64_t DBMSToYVDBDataType(DB_VERSION_INFO version, const char* typeText, uint64_t length, int64_t /*precision*/,
                           int64_t scale)
{
    const NameRows name = findNameRows(version, typeText);
    if (!name.found())
        return YVDB_DT_UNKNOWN;
    for (uint64_t i = name.first; i <= name.last; ++i) {
        if (!name.isRowOfName(i))
            continue;
        const SDataTypeParams& row = (*name.rows)[i];
        traceSourceRow(row);
        if (i == name.last)
            return row.dataType;
        if (fits(row, length, scale)) {
            traceSourceRow(row);
            return row.dataType;
        }
    }
    return YVDB_DT_UNKNOWN;
}

void DBMSToYVDBDataTypeRange(DB_VERSION_INFO version, const char* typeText, YVDB::CArray<const SDataTypeParams*>& rows)
{
    const NameRows name = findNameRows(version, typeText);
    if (!name.found())
        return;
    for (uint64_t i = name.first; i <= name.last; ++i) {
        if (name.isRowOfName(i))
            rows.push_back(&(*name.rows)[i]);
    }
}

const SDataTypeParams& GetDBMSDataTypeParams(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    static const SDataTypeParams notFound = YVDBHelpers::kNullSDataTypeParams;
    YVDB::CArray<const SDataTypeParams*> rows;
    DBMSToYVDBDataTypeRange(version, typeText, rows);
    if (rows.empty())
        return notFound;
    for (const SDataTypeParams* row : rows) {
        if (row->dataType == dataType)
            return *row;
    }
    return *rows.back();
}

const char* GetDBMSDataTypeCreateParams(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    const SDataTypeParams& row = GetDBMSDataTypeParams(version, typeText, dataType);
    return isNotFoundRow(row) || row.createParams == nullptr ? "" : row.createParams;
}

int64_t GetDBMSDataTypeColumnSizePurpose(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    const SDataTypeParams& row = GetDBMSDataTypeParams(version, typeText, dataType);
    return isNotFoundRow(row) ? -1 : row.columnSizePurpose;
}

bool IsDBMSDataTypeScaleValid(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    const SDataTypeParams& row = GetDBMSDataTypeParams(version, typeText, dataType);
    return !isNotFoundRow(row) && row.scaleValid;
}

bool IsDBMSDataTypeLeadingPrecisionValid(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    const SDataTypeParams& row = GetDBMSDataTypeParams(version, typeText, dataType);
    return !isNotFoundRow(row) && row.leadingPrecisionValid;
}

bool IsDBMSDataTypePrecScaleFixed(DB_VERSION_INFO version, const char* typeText, int64_t dataType)
{
    const SDataTypeParams& row = GetDBMSDataTypeParams(version, typeText, dataType);
    return !isNotFoundRow(row) && row.precScaleFixed;
}

// {ODBC SQL type code, generic id}
constexpr ODBCToYVDBDataTypePair g_ODBCToYVDBDataType[kODBCToYVDBDataTypeCount] = {
    {1, YVDB_DT_CHAR}, // SQL_CHAR
    {12, YVDB_DT_VARCHAR}, // SQL_VARCHAR
    {-1, YVDB_DT_LONG_VARCHAR}, // SQL_LONGVARCHAR
    {-8, YVDB_DT_WCHAR}, // SQL_WCHAR
    {-9, YVDB_DT_VARWCHAR}, // SQL_WVARCHAR
    {-10, YVDB_DT_LONG_VARWCHAR}, // SQL_WLONGVARCHAR
    {3, YVDB_DT_DECIMAL}, // SQL_DECIMAL
    {2, YVDB_DT_NUMERIC}, // SQL_NUMERIC
    {5, YVDB_DT_SMALLINT}, // SQL_SMALLINT
    {4, YVDB_DT_INTEGER}, // SQL_INTEGER
    {7, YVDB_DT_REAL}, // SQL_REAL
    {6, YVDB_DT_FLOAT}, // SQL_FLOAT
    {8, YVDB_DT_DOUBLE}, // SQL_DOUBLE
    {-7, YVDB_DT_BIT}, // SQL_BIT
    {-6, YVDB_DT_TINYINT}, // SQL_TINYINT
    {-5, YVDB_DT_BIGINT}, // SQL_BIGINT
    {-2, YVDB_DT_BINARY}, // SQL_BINARY
    {-3, YVDB_DT_VARBINARY}, // SQL_VARBINARY
    {-4, YVDB_DT_LONG_VARBINARY}, // SQL_LONGVARBINARY
    {9, YVDB_DT_DATE}, // SQL_DATE (ODBC 2)
    {91, YVDB_DT_DATE}, // SQL_TYPE_DATE
    {10, YVDB_DT_TIME}, // SQL_TIME (ODBC 2)
    {92, YVDB_DT_TIME}, // SQL_TYPE_TIME
    {11, YVDB_DT_TIMESTAMP}, // SQL_TIMESTAMP (ODBC 2)
    {93, YVDB_DT_TIMESTAMP}, // SQL_TYPE_TIMESTAMP
    {101, YVDB_DT_INTERVAL_YEAR_TO_YEAR}, // SQL_INTERVAL_YEAR
    {107, YVDB_DT_INTERVAL_YEAR_TO_MONTH}, // SQL_INTERVAL_YEAR_TO_MONTH
    {102, YVDB_DT_INTERVAL_MONTH_TO_MONTH}, // SQL_INTERVAL_MONTH
    {103, YVDB_DT_INTERVAL_DAY_TO_DAY}, // SQL_INTERVAL_DAY
    {108, YVDB_DT_INTERVAL_DAY_TO_HOUR}, // SQL_INTERVAL_DAY_TO_HOUR
    {109, YVDB_DT_INTERVAL_DAY_TO_MINUTE}, // SQL_INTERVAL_DAY_TO_MINUTE
    {110, YVDB_DT_INTERVAL_DAY_TO_SECOND}, // SQL_INTERVAL_DAY_TO_SECOND
    {104, YVDB_DT_INTERVAL_HOUR_TO_HOUR}, // SQL_INTERVAL_HOUR
    {111, YVDB_DT_INTERVAL_HOUR_TO_MINUTE}, // SQL_INTERVAL_HOUR_TO_MINUTE
    {112, YVDB_DT_INTERVAL_HOUR_TO_SECOND}, // SQL_INTERVAL_HOUR_TO_SECOND
    {105, YVDB_DT_INTERVAL_MINUTE_TO_MINUTE}, // SQL_INTERVAL_MINUTE
    {113, YVDB_DT_INTERVAL_MINUTE_TO_SECOND}, // SQL_INTERVAL_MINUTE_TO_SECOND
    {106, YVDB_DT_INTERVAL_SECOND_TO_SECOND}, // SQL_INTERVAL_SECOND
    {-11, YVDB_DT_GUID}, // SQL_GUID
};

void InitODBCToYVDBDataTypeMap(ODBCToYVDBDataTypeMap& map)
{
    // Enough buckets up front that none of the insertions rehashes.
    const auto needed = static_cast<std::size_t>(
        std::ceil(static_cast<double>(map.size() + 1) / static_cast<double>(map.max_load_factor())));
    map.rehash(std::max(kODBCMapBuckets, needed));
    for (const ODBCToYVDBDataTypePair& pair : g_ODBCToYVDBDataType)
        map[pair.odbcType] = pair.dataType;
}

int64_t ODBCToYVDBDataType(DB_VERSION_INFO version, int64_t odbcType, const char* typeText, uint64_t length,
                           int64_t precision, int64_t scale)
{
    const int64_t fromTable = DBMSToYVDBDataType(version, typeText, length, precision, scale);
    if (fromTable != YVDB_DT_UNKNOWN)
        return fromTable;
    if (typeText != nullptr && equalsIgnoringAsciiCase(typeText, "SMALLMONEY"))
        return YVDB_DT_SMALLMONEY;
    if (typeText != nullptr && equalsIgnoringAsciiCase(typeText, "MONEY"))
        return YVDB_DT_MONEY;
    // Filled inside its one-time creation, so no reader sees it half filled.
    static const ODBCToYVDBDataTypeMap mapODBCToYVDBDataType = [] {
        ODBCToYVDBDataTypeMap map;
        InitODBCToYVDBDataTypeMap(map);
        return map;
    }();
    const auto found = mapODBCToYVDBDataType.find(odbcType);
    if (found == mapODBCToYVDBDataType.end())
        return YVDB_DT_UNKNOWN;
    return found->second;
}
