#pragma once
// The data-type registry: the per-DBMS parameter tables and the generic-to-DBMS
// maps (sheaves), filled once before main by the registration objects and only
// read afterwards. Lookups never fail: a DBMS or subtype without a table of its
// own gets its kind's subtype -1 table (or an empty one), and a DBMS without a
// sheaf gets the YVDB_DB_COMMON sheaf.

#include "datatypes/DataTypeRows.h"
#include "datatypes/YVDBDataType.h"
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

namespace YVDBHelpers {
namespace {
// The row a lookup by type name answers when the name has no row.
constexpr SDataTypeParams kNullSDataTypeParams = {YVDB_DT_UNKNOWN, "%inVlD%", 0,  0,    0, false, 0, 0,
                                                  false,           false,     "", false};
} // namespace
} // namespace YVDBHelpers

// An index that no sheaf has. GetIndex never answers it: where neither the
// DBMS nor YVDB_DB_COMMON has a sheaf, it answers an empty YVDB_DB_COMMON sheaf.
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
// The sheaf that serves a DBMS identity; falls back to the YVDB_DB_COMMON sheaf.
uint64_t GetIndex(DB_VERSION_INFO key);
// GetIndex's choice among the given sheaf keys (declaration order), without the
// fall-back: false when no key has the kind. Versions compare unsigned.
bool FindDataTypeSheaf(const std::vector<DB_VERSION_INFO>& keys, int64_t dbType, int64_t subType, int64_t major,
                       int64_t minor, uint64_t& index);
// The keys of the declared sheaves, in declaration order (entry i is sheaf i).
const std::vector<DB_VERSION_INFO>& GetYVDBToDBMSDataTypeSheafKeys();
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
    int64_t major; // -1 for parameter tables
    int64_t minor; // -1 for parameter tables
    uint64_t rowCount;
};
const std::vector<DataTypeRegistrationStep>& GetDataTypeRegistrationSteps();
// How long the start-up registration took, from its first step's first use of
// the registry to the end of its last step (start-up benchmarks report it).
int64_t GetDataTypeRegistrationNanoseconds();
