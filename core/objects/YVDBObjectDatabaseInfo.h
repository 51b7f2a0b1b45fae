#pragma once
// The "DatabaseInfo" option of a described object: the description that made
// it. The option holds the description weakly (std::weak_ptr), so objects
// never keep their description alive and an object that outlives it finds
// no description instead of a freed one.

#include "options/IYVDBOptionSet.h"

#include <memory>

class IYVDBDatabaseSession;

// Binds the object to the description; 0, or -1 when the option cannot be written.
int YVDBSetDatabaseInfo(IYVDBOptionSet* object, const std::shared_ptr<IYVDBDatabaseSession>& database);
// The object's description while it lives; empty when none was bound or it is gone.
std::shared_ptr<IYVDBDatabaseSession> YVDBLockDatabaseInfo(IYVDBOptionSet* object);
