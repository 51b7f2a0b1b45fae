#include "objects/YVDBObjectDatabaseInfo.h"

#include "objects/IYVDBObjectInfo.h"
#include "options/CYVDBOptionWrapper.h"

int YVDBSetDatabaseInfo(IYVDBOptionSet* object, const std::shared_ptr<IYVDBDatabaseSession>& database)
{
    return CYVDBOptionWrapper::SetOptSetParam<YVDBDatabaseInfoHandle>(object, "DatabaseInfo",
                                                                      YVDBDatabaseInfoHandle(database));
}

std::shared_ptr<IYVDBDatabaseSession> YVDBLockDatabaseInfo(IYVDBOptionSet* object)
{
    YVDBDatabaseInfoHandle handle;
    if (!object || !CYVDBOptionWrapper::GetOptSetParam<YVDBDatabaseInfoHandle>(object, "DatabaseInfo", handle))
        return nullptr;
    return handle.lock();
}
