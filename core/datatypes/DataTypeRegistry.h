#pragma once
// The data-type registry: the per-DBMS parameter tables and the generic-to-DBMS
// maps (sheaves), filled once before main by the registration objects and only
// read afterwards. Lookups never fail: a DBMS or subtype without a table of its
// own gets its kind's subtype -1 table (or an empty one), and a DBMS without a
// sheaf gets the YVDB_DB_COMMON sheaf.

#include "datatypes/DataTypeRows.h"
#include "registry/DBVersionInfo.h"

#include "YVECStringHash.h"
#include "YVEUnicodeString.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Type name -> index of a row in a parameter table (exact, case-sensitive).
using DataTypeNameIndex = std::unordered_map<Yve::U8CString, uint64_t, YVDB::CStringHash>;
// Generic type id -> index of a row in a sheaf.
using DataTypeIdIndex = std::unordered_map<int64_t, uint64_t>;

// One parameter table: the rows in registration order, and for every name the
// index of its first and of its last row (rows of one name need not be adjacent).
struct DBMSDataTypeInfo
{
    std::vector<SDataTypeParams> paramsList;
    DataTypeNameIndex mapFirst;
    DataTypeNameIndex mapLast;
};

// GetIndex's answer when neither the DBMS nor YVDB_DB_COMMON has a sheaf; the
// sheaf getters answer empty containers for it.
constexpr uint64_t kNoDataTypeSheaf = UINT64_MAX;

void SetDBMSDataTypeParamsList(DB_VERSION_INFO key);
void SetDBMSDataTypeParamsList(int64_t dbType, int64_t subType);

std::vector<SDataTypeParams>& GetDBMSDataTypeParamsList(DB_VERSION_INFO key);
std::vector<SDataTypeParams>& GetDBMSDataTypeParamsList(int64_t dbType, int64_t subType);
DataTypeNameIndex& GetDBMSDataTypeParamsMapFirst(DB_VERSION_INFO key);
DataTypeNameIndex& GetDBMSDataTypeParamsMapFirst(int64_t dbType, int64_t subType);
DataTypeNameIndex& GetDBMSDataTypeParamsMapLast(DB_VERSION_INFO key);
DataTypeNameIndex& GetDBMSDataTypeParamsMapLast(int64_t dbType, int64_t subType);

void DeclareYVDBToDBMSDataTypeSheaf(const DB_VERSION_INFO& key);
uint64_t GetIndex(DB_VERSION_INFO key);
const std::vector<SYVDBToDBMSDataType>& GetYVDBToDBMSDataTypeList(DB_VERSION_INFO key);
const DataTypeIdIndex& GetYVDBToDBMSDataTypeMapFirst(DB_VERSION_INFO key);
const DataTypeIdIndex& GetYVDBToDBMSDataTypeMapLast(DB_VERSION_INFO key);

// What each registration call did, in start-up order: the catalogue's own step
// is not listed. Tests and the start-up benchmark read it.
struct DataTypeRegistrationStep
{
    bool isMap;
    int64_t dbType;
    int64_t subType;
    int64_t major;   // -1 for parameter tables
    int64_t minor;   // -1 for parameter tables
    uint64_t rowCount;
};
const std::vector<DataTypeRegistrationStep>& GetDataTypeRegistrationSteps();
