#pragma once
// A table description with its own cached parts (keys, indexes ...); built
// by the code that reads tables from a live database.

#include "objects/IYVDBObjectInfo.h"

class IYVDBTableInfo : public IYVDBObjectInfo {
public:
    ~IYVDBTableInfo() override = default;

protected:
    IYVDBTableInfo() = default;
};
