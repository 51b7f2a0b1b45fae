#pragma once
// The generic data-type catalogue: one row per generic type id, the common
// vocabulary of every parameter table and map. It is registration step 1 and
// only read afterwards. Unknown ids and names answer -1, null, "UNKNOWN" or "".

#include "datatypes/DataTypeRows.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Generic type id -> index of the last catalogue row of that id.
using GenericDataTypeIndex = std::unordered_map<int64_t, uint64_t>;

std::vector<SDataTypeParams>& GetYVDBDataTypeParamsList();
GenericDataTypeIndex& GetYVDBDataTypeParamsMap();

// The id of the first row whose name equals typeName byte for byte; -1 if none.
int64_t GetYVDBDataType(const char* typeName);
// The row the map gives for the id; null if the id has no row.
const SDataTypeParams* GetYVDBDataTypeParams(int64_t dataType);
const char* GetYVDBDataTypeName(int64_t dataType);
int64_t GetYVDBDataTypeColumnSizePurpose(int64_t dataType);
bool IsYVDBDataTypeScaleValid(int64_t dataType);
bool IsYVDBDataTypePrecScaleFixed(int64_t dataType);
const char* GetYVDBDataTypeCreateParams(int64_t dataType);
