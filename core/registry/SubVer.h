#pragma once
// A version condition on a subtype of any DBMS kind.

#include "registry/Ver.h"

class SubVer : public Ver
{
public:
    SubVer(uint64_t subType, const Yve::U8CString& range);
};
