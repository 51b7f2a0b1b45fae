// Generic types to DBMS types through the generic-to-DBMS maps (sheaves).

#include "datatypes/YVDBToDBMSDataType.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/YVDBDataType.h"
#include "registry/YVDBDatabaseType.h"

#include "LogSystem.h"

#include <cinttypes>

namespace {

constexpr uint64_t kDefaultLength = 255;

const SYVDBToDBMSDataType* firstMatchingRow(DB_VERSION_INFO version, int64_t dataType, uint64_t length,
                                            int64_t precision, int64_t scale)
{
    YVDB::CArray<const SYVDBToDBMSDataType*> rows;
    YVDBToDBMSDataTypesRange(version, dataType, length, precision, scale, rows, false);
    return rows.empty() ? nullptr : rows.front();
}

} // namespace

void YVDBToDBMSDataTypesRange(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t /*precision*/,
                              int64_t scale, YVDB::CArray<const SYVDBToDBMSDataType*>& rows, bool tooShort)
{
    const std::vector<SYVDBToDBMSDataType>& sheafRows = GetYVDBToDBMSDataTypeList(version);
    const DataTypeIdIndex& mapFirst = GetYVDBToDBMSDataTypeMapFirst(version);
    const DataTypeIdIndex& mapLast = GetYVDBToDBMSDataTypeMapLast(version);
    const auto first = mapFirst.find(dataType);
    if (first == mapFirst.end())
        return;
    const auto lastEntry = mapLast.find(dataType);
    const uint64_t last = lastEntry != mapLast.end() ? lastEntry->second : sheafRows.size() - 1;
    if (sheafRows.empty() || last >= sheafRows.size())
        return;
    for (uint64_t i = first->second; i <= last; ++i) {
        const SYVDBToDBMSDataType& row = sheafRows[i];
        // Rows of other ids registered in between are not rows of this id.
        if (row.dataType != dataType)
            continue;
        if (i == last) {
            if (!tooShort)
                rows.push_back(&row);
            break;
        }
        const bool longEnough = row.maxSize >= length;
        if (tooShort ? !longEnough : longEnough && row.minScale <= scale && scale <= row.maxScale)
            rows.push_back(&row);
    }
}

Yve::U8CString YVDBToDBMSDataType2(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t precision,
                                   int64_t scale)
{
    const SYVDBToDBMSDataType* row = firstMatchingRow(version, dataType, length, precision, scale);
    if (row == nullptr) {
        // One retry, as VARCHAR of the same length; no further fall-back.
        row = firstMatchingRow(version, YVDB_DT_VARCHAR, length, 0, 0);
        if (row == nullptr)
            return Yve::U8CString("UNKNOWN");
    }
    Yve::U8CString result(row->typeName != nullptr ? row->typeName : "UNKNOWN");
    CLogWrapper::WriteTraceF("\nDatatype mapping: %s, %" PRIu64 ", %" PRId64 ", %" PRId64,
                             row->typeName != nullptr ? row->typeName : "", row->maxSize, row->minScale, row->maxScale);
    return result;
}

Yve::U8CString YVDBToDBMSDataType(DB_VERSION_INFO version, int64_t dataType, uint64_t length, int64_t precision,
                                  int64_t scale, bool identity)
{
    // Identity columns that no sheaf holds.
    if (identity && version.dbType == YVDB_DB_PERVASIVE)
        return Yve::U8CString(dataType == YVDB_DT_SMALLINT ? "SMALLIDENTITY" : "IDENTITY");
    if (identity && version.dbType == YVDB_DB_SYBASE)
        return Yve::U8CString("NUMERIC");
    return YVDBToDBMSDataType2(version, dataType, length, precision, scale);
}

Yve::U8CString GetDefaultDBMSDataType(DB_VERSION_INFO version, int64_t& dataType, uint64_t& length, int64_t& precision,
                                      int64_t& scale)
{
    dataType = YVDB_DT_VARCHAR;
    length = kDefaultLength;
    precision = 0;
    scale = 0;
    return YVDBToDBMSDataType2(version, YVDB_DT_VARCHAR, kDefaultLength, 0, 0);
}
