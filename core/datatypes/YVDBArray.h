#pragma once
// YVDB::CArray: the core library's growable array (append, size, element by
// index), used where a lookup hands back row pointers for the caller to keep.

#include <vector>

namespace YVDB {

template <typename T> using CArray = std::vector<T>;

} // namespace YVDB
