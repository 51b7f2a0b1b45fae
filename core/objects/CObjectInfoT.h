#pragma once
// The described object of kind N with nothing added: instantiated for tables
// (N = 0) and derived from by plain objects, columns and data types.

#include "objects/CObjectInfoBaseT.h"

template <int N, class I> class CObjectInfoT : public CObjectInfoBaseT<N, I>
{
public:
    CObjectInfoT() = default;
    ~CObjectInfoT() override = default;
};

// A table's description.
using CTableObjectInfo = CObjectInfoT<YVDB_DBO_TABLE, IYVDBObjectInfo>;
