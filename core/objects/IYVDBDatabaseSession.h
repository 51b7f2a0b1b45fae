#pragma once
// A database description with a live database behind it. Described objects
// are bound to theirs through the "DatabaseInfo" option.

#include "objects/IYVDBDatabaseInfo2.h"

class IYVDBDatabaseSession : public IYVDBDatabaseInfo2 {
public:
    ~IYVDBDatabaseSession() override = default;

protected:
    IYVDBDatabaseSession() = default;
};
