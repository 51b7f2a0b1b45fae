#pragma once
// The registry's rows as constant data; CDbInfo turns them into DB_INFO_ROW
// values when it is built.

#include <cstddef>
#include <cstdint>

namespace YVDB {

struct DbInfoRowData
{
    int64_t kind;
    int64_t subtype;
    uint64_t resourceIndex;
    const char* shortName;
    const char* fullName;
    const char* wizardName;
    const char* visibleName;
    const char* defaultExtension;
};

constexpr size_t kDbInfoRowCount = 142;
extern const DbInfoRowData kDbInfoRowData[kDbInfoRowCount];

} // namespace YVDB
