#include "core/TestDatabaseSession.h"

#include "objects/CColumnInfoBase.h"
#include "objects/CObjectInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/YVDBGetStrValue.h"
#include "objects/YVDBObjectDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"

namespace yvtest {

std::shared_ptr<TestDatabaseSession> TestDatabaseSession::Create(DB_VERSION_INFO version)
{
    return std::make_shared<TestDatabaseSession>(version);
}

TestDatabaseSession::TestDatabaseSession(DB_VERSION_INFO dbmsVersion)
    : version(dbmsVersion)
{
}

TestDatabaseSession::~TestDatabaseSession()
{
    for (auto& entry : m_objects)
        if (entry.second) entry.second->RefObjects_clear();
}

int TestDatabaseSession::get_DbmsVersion(DB_VERSION_INFO* out)
{
    if (out) *out = version;
    return versionResult;
}

void TestDatabaseSession::GetDbmsName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(dbmsName.c_str(), buf, size, length);
}

void TestDatabaseSession::GetDatabaseName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(databaseName.c_str(), buf, size, length);
}

std::shared_ptr<IYVDBObjectInfo> TestDatabaseSession::MakeObject(int kind, const char* xmlName)
{
    std::shared_ptr<IYVDBObjectInfo> object;
    if (kind == 17) object = std::make_shared<CColumnInfoBase>(cast<IYVDBDatabaseInfo2>());
    else if (kind == 0) object = std::make_shared<CObjectInfoT<0, IYVDBObjectInfo>>();
    else object = std::make_shared<CPlainObjectInfo>();
    if (xmlName) CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", xmlName);
    Adopt(object);
    return object;
}

void TestDatabaseSession::Adopt(const std::shared_ptr<IYVDBObjectInfo>& object)
{
    if (!object) return;
    int id = 0;
    CYVDBOptionWrapper::GetOptSetParam<int>(object.get(), "ObjectID", id);
    m_objects[id] = object;
    YVDBSetDatabaseInfo(object.get(), cast<IYVDBDatabaseSession>());
}

std::shared_ptr<IYVDBObjectInfo> TestDatabaseSession::Object(int id) const
{
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

} // namespace yvtest
