#pragma once
// The full interface of a database description. Its operations come after
// those of IYVDBDatabaseInfo; the object model itself calls none of them.

#include "registry/IYVDBDatabaseInfo.h"

class IYVDBDatabaseInfo2 : public IYVDBDatabaseInfo {
public:
    ~IYVDBDatabaseInfo2() override = default;

protected:
    IYVDBDatabaseInfo2() = default;
};
