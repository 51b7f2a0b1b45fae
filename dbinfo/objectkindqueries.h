#pragma once
// For each of the fourteen object kinds (in the order of kDbObjectType): the
// query asked of the query file and the result columns that hold the schema,
// the name and a further value (-1: none), counted from 0.

#include "dbinfo/objectkinds.h"

#include <array>
#include <cstdint>

namespace YvQtApp {
namespace Hollisk {

struct ObjectQueryColumns
{
    int32_t schema;
    int32_t name;
    int32_t further;
};

extern const std::array<const char*, kDbObjectTypeCount> kDbObjectQueryName;
extern const std::array<ObjectQueryColumns, kDbObjectTypeCount> kDbObjectQueryIndex;

} // namespace Hollisk
} // namespace YvQtApp
