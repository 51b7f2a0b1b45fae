#include "objects/CDatabaseSession.h"

#include "LogSystem.h"
#include "objects/CDataTypeInfoList.h"
#include "objects/CDatabaseApi.h"
#include "objects/CYVDBListView.h"
#include "objects/IYVDBErrorInfo.h"
#include "objects/YVDBGetStrValue.h"

namespace {

constexpr int kNotSupported = -3;

} // namespace

int CDatabaseSession::GetCachedObjectList(long, const char*, const char*, const char*,
                                          std::shared_ptr<YVDBObjectInfoList>&, unsigned long)
{
    return kNotSupported;
}

void CDatabaseSession::SetDbmsVersion(DB_VERSION_INFO version)
{
    m_Version = version;
    if (CDatabaseApi* api = GetDatabaseApi())
        api->SetDbVersion(version);
}

int CDatabaseSession::set_Log(std::shared_ptr<ILog> log)
{
    CLogWrapper::Init(std::move(log));
    return 0;
}

int CDatabaseSession::get_DbmsVersion(DB_VERSION_INFO* version)
{
    if (!version)
        return -4;
    *version = m_Version;
    return 0;
}

void CDatabaseSession::GetDbmsName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(m_DbmsName.c_str(), buf, size, length);
}

void CDatabaseSession::GetDatabaseName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(m_DatabaseName.c_str(), buf, size, length);
}

int CDatabaseSession::get_DatabaseName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DatabaseName.c_str(), buf, size, length);
}

int CDatabaseSession::get_DbmsName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DbmsName.c_str(), buf, size, length);
}

int CDatabaseSession::get_DbmsVersionString(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DbmsVersionString.c_str(), buf, size, length);
}

int CDatabaseSession::get_DataDriverName(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DataDriverName.c_str(), buf, size, length);
}

int CDatabaseSession::get_DriverVersion(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_DriverVersion.c_str(), buf, size, length);
}

int CDatabaseSession::get_OdbcVersion(char* buf, size_t size, size_t* length)
{
    return YVDBGetStrValue(m_OdbcVersion.c_str(), buf, size, length);
}

int CDatabaseSession::get_LastError(std::shared_ptr<IYVDBErrorInfo>& error)
{
    error = m_LastError;
    return 0;
}

int CDatabaseSession::get_DataTypes(std::shared_ptr<YVDBObjectList>& types)
{
    types.reset();
    // Throws std::bad_weak_ptr when no shared_ptr owns the session.
    auto self = std::dynamic_pointer_cast<CDatabaseSession>(shared_from_this());
    auto list = std::make_shared<CDataTypeInfoList>(self);
    const int rc = list->Load();
    if (rc < 0 || rc == 300)
        throw rc;
    types = std::make_shared<CYVDBListView<IYVDBObject, IYVDBDataTypeInfo>>(list);
    return 0;
}

int CDatabaseSession::GetObjectsFromCache(long type, const char* text1, const char* text2, const char* text3,
                                          std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags)
{
    std::shared_ptr<YVDBObjectInfoList> list;
    const int rc = GetCachedObjectList(type, text1, text2, text3, list, flags);
    if (rc >= 0 && list)
        objects = list->shared_from_this();
    return rc;
}

int CDatabaseSession::get_Objects(int type, const char* text1, const char* text2, const char* text3,
                                  std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags,
                                  const char* /*text4*/)
{
    return GetObjectsFromCache(static_cast<long>(type), text1, text2, text3, objects, flags);
}

Yve::U8CString CDatabaseSession::GetQueryText(int, const char*)
{
    return Yve::U8CString();
}

Yve::U8CString CDatabaseSession::GetQueryText(int, const char*, const char*, int, int)
{
    return Yve::U8CString();
}

int CDatabaseSession::get_DataSourceName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CDatabaseSession::get_CatalogName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CDatabaseSession::get_IdentifierQuoteChar(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CDatabaseSession::get_DefaultSchema(char*, size_t, size_t*)
{
    return kNotSupported;
}

int CDatabaseSession::get_Objects(int, const char*, std::shared_ptr<YVDBObjectInfoList>&, unsigned long)
{
    return kNotSupported;
}

int CDatabaseSession::AddObjectsToCache(long, const char*, const char*, const char*, std::shared_ptr<YVDBObjectList>)
{
    return kNotSupported;
}

std::shared_ptr<IYVDBTransformer> CDatabaseSession::GetTransformer(unsigned int)
{
    return nullptr;
}
std::shared_ptr<IYVDBTransformer> CDatabaseSession::CreateMakeDependTransformer()
{
    return nullptr;
}
std::shared_ptr<IYVDBTransformer> CDatabaseSession::CreateObjectTransformer()
{
    return nullptr;
}

void CDatabaseSession::GetInputStream(Yve::YVInputStream** stream)
{
    if (stream)
        *stream = nullptr;
}

void CDatabaseSession::GetOutputStream(Yve::YVOutputStream** stream)
{
    if (stream)
        *stream = nullptr;
}

int CDatabaseSession::AddIdentifierTarget(long, const char*, const char*, const char*, const char*, const char*)
{
    return kNotSupported;
}

int CDatabaseSession::AddTableTarget(const char*, const char*, const char*)
{
    return kNotSupported;
}
Yve::U8CString CDatabaseSession::GetTableTarget(const char*)
{
    return Yve::U8CString();
}
int CDatabaseSession::MapFromManyTables(const char*)
{
    return 0;
}

int CDatabaseSession::GetIdentifierTarget(long, const char*, const char*, const char*, const char*, Yve::U8CString&)
{
    return kNotSupported;
}

int CDatabaseSession::AddIdentifierType(const char*, const char*)
{
    return kNotSupported;
}
int CDatabaseSession::GetIdentifierType(const char*, Yve::U8CString&)
{
    return kNotSupported;
}
int CDatabaseSession::getDataModelForAnOutside(std::weak_ptr<IDataModelForAnOutside>&)
{
    return kNotSupported;
}
