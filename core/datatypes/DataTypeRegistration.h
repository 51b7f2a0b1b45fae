#pragma once
// The two registration routines every data-type table goes through. They run
// only during start-up, from the registration objects' constructors.

#include "datatypes/DataTypeRows.h"

#include <cstddef>
#include <cstdint>

// Appends rows to the parameter table of (dbType, subType), creating the table
// if it has none; the name maps record the first and last row of each name.
void RegisterDataTypeParamsTable(int64_t dbType, int64_t subType, const SDataTypeParams* rows, std::size_t count);

// Declares a new sheaf for (dbType, subType, major.minor) and appends the rows.
void RegisterYVDBToDBMSDataTypeSheaf(int64_t dbType, int64_t subType, int64_t major, int64_t minor,
                                     const SYVDBToDBMSDataType* rows, std::size_t count);

template <std::size_t N>
void RegisterDataTypeParamsTable(int64_t dbType, int64_t subType, const SDataTypeParams (&rows)[N])
{
    RegisterDataTypeParamsTable(dbType, subType, rows, N);
}

template <std::size_t N>
void RegisterYVDBToDBMSDataTypeSheaf(int64_t dbType, int64_t subType, int64_t major, int64_t minor,
                                     const SYVDBToDBMSDataType (&rows)[N])
{
    RegisterYVDBToDBMSDataTypeSheaf(dbType, subType, major, minor, rows, N);
}
