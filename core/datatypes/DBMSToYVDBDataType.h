#pragma once
// DBMS type names to generic types: the type text is normalised (upper case,
// the contents of each parenthesis group moved out) and looked up in the
// parameter table of the DBMS version. Nothing here reports an error: an
// unknown name answers -1, no rows or the not-found row.

#include "datatypes/DataTypeRows.h"
#include "datatypes/YVDBArray.h"
#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <unordered_map>

// The spelling the parameter tables use: upper case unless caseCode is 3, each
// "(...)" emptied to "()" with its contents and a ";" appended to params; for
// YVDB_DB_MSSQL a trailing group is dropped altogether.
Yve::U8CString NormalizeTypeName(const char* typeText, Yve::U8CString& params, DB_VERSION_INFO version,
                                 int64_t caseCode);
Yve::U8CString NormalizeTypeName(const char* typeText, DB_VERSION_INFO version);

// The generic id of the last row of the name; -1 if the table has none.
int64_t DBMSToYVDBDataType(DB_VERSION_INFO version, const char* typeText);
// The generic id of the first row of the name that fits the length and scale,
// else of the name's last row; -1 if the table has no such name. The precision
// takes no part.
int64_t DBMSToYVDBDataType(DB_VERSION_INFO version, const char* typeText, uint64_t length, int64_t precision,
                           int64_t scale);
// Appends every row of the name, in table order.
void DBMSToYVDBDataTypeRange(DB_VERSION_INFO version, const char* typeText, YVDB::CArray<const SDataTypeParams*>& rows);

// The row of the name with that generic id, else the name's last row, else the
// not-found row (a copy of YVDBHelpers::kNullSDataTypeParams).
const SDataTypeParams& GetDBMSDataTypeParams(DB_VERSION_INFO version, const char* typeText, int64_t dataType);
const char* GetDBMSDataTypeCreateParams(DB_VERSION_INFO version, const char* typeText, int64_t dataType);
int64_t GetDBMSDataTypeColumnSizePurpose(DB_VERSION_INFO version, const char* typeText, int64_t dataType);
bool IsDBMSDataTypeScaleValid(DB_VERSION_INFO version, const char* typeText, int64_t dataType);
bool IsDBMSDataTypeLeadingPrecisionValid(DB_VERSION_INFO version, const char* typeText, int64_t dataType);
bool IsDBMSDataTypePrecScaleFixed(DB_VERSION_INFO version, const char* typeText, int64_t dataType);

// ODBC SQL type code -> generic id, for source columns whose type name the
// DBMS's table does not know.
struct ODBCToYVDBDataTypePair
{
    int64_t odbcType;
    int64_t dataType;
};
constexpr std::size_t kODBCToYVDBDataTypeCount = 39;
extern const ODBCToYVDBDataTypePair g_ODBCToYVDBDataType[kODBCToYVDBDataTypeCount];

using ODBCToYVDBDataTypeMap = std::unordered_map<int64_t, int64_t>;
void InitODBCToYVDBDataTypeMap(ODBCToYVDBDataTypeMap& map);
// The table's answer for the name, else SMALLMONEY/MONEY by name, else the
// generic id of the ODBC code; -1 if nothing gives one.
int64_t ODBCToYVDBDataType(DB_VERSION_INFO version, int64_t odbcType, const char* typeText, uint64_t length,
                           int64_t precision, int64_t scale);
