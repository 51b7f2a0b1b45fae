/*
 * Keeps one DB_VERSION_INFO and answers questions about the DBMS kind and version from it, without
 * any I/O. Both constructors and both SetDbmsType overloads write that single member and the
 * version getters read it, so a later SetDbmsType changes what they all report. The remaining
 * methods ignore their inputs and give constant answers: a code, a null handle, a null stream or
 * an empty text. Those that return -3 leave their out-parameters as they were, so callers must
 * check the code before using a result.
 */
#include "objects/CYVDBDatabaseInfo.h"

namespace {

// Matches the code IYVDBDatabaseInfo2 lists for an unsupported operation, so callers can tell it
// from -4 (null out-parameter) and 100 (no such item).
constexpr int kNotSupported = -3;

} // namespace

CYVDBDatabaseInfo::CYVDBDatabaseInfo(DB_VERSION_INFO version)
    : m_DbmsVersion(version)
{
}

CYVDBDatabaseInfo::CYVDBDatabaseInfo(unsigned long kind, unsigned long subtype, unsigned long major,
                                     unsigned long minor, unsigned long fifth)
{
    // m_DbmsVersion is default-initialised before this body runs and then assigned, so
    // DB_VERSION_INFO must stay default constructible.
    SetDbmsType(kind, subtype, major, minor, fifth);
}

void CYVDBDatabaseInfo::SetDbmsType(unsigned long kind, unsigned long subtype, unsigned long major, unsigned long minor,
                                    unsigned long fifth)
{
    // The whole record is replaced, so nothing set by an earlier SetDbmsType survives in it.
    m_DbmsVersion =
        YVDBMakeVersionInfo(static_cast<int64_t>(kind), static_cast<int64_t>(subtype), static_cast<int64_t>(major),
                            static_cast<int64_t>(minor), static_cast<int64_t>(fifth));
}

void CYVDBDatabaseInfo::SetDbmsType(DB_VERSION_INFO version)
{
    m_DbmsVersion = version;
}

uint16_t CYVDBDatabaseInfo::GetDbmsType() const
{
    // Keeps the kind modulo 65536: a dbType of 0x10005 reads as 5. Code that needs the full value
    // takes it from get_DbmsVersion.
    return static_cast<uint16_t>(m_DbmsVersion.dbType);
}

long CYVDBDatabaseInfo::GetMajorVersion() const
{
    return static_cast<long>(m_DbmsVersion.major);
}

long CYVDBDatabaseInfo::GetMinorVersion() const
{
    return static_cast<long>(m_DbmsVersion.minor);
}

int CYVDBDatabaseInfo::get_DbmsVersion(DB_VERSION_INFO* version)
{
    // On null nothing is written. Otherwise the caller gets its own record, which later
    // SetDbmsType calls do not change.
    if (!version)
        return -4;
    *version = m_DbmsVersion;
    return 0;
}

void CYVDBDatabaseInfo::GetDbmsName(char* /*buf*/, size_t /*size*/, size_t* length)
{
    // With a void return, the zero length is the only signal. No terminator is written, so buf
    // must not be read as a string unless the caller initialised it.
    if (length)
        *length = 0;
}

void CYVDBDatabaseInfo::GetDatabaseName(char* /*buf*/, size_t /*size*/, size_t* length)
{
    if (length)
        *length = 0;
}

int CYVDBDatabaseInfo::get_DataSourceName(char*, size_t, size_t*)
{
    // Here and in the text getters below, *length is not zeroed either; a caller that ignores the
    // code sees whatever length held before.
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DataDriverName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DriverVersion(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_OdbcVersion(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DatabaseName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_CatalogName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DbmsName(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DbmsVersionString(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DataTypes(std::shared_ptr<YVDBObjectList>&)
{
    // The handle is not reset: a list the caller passed in is still there after the call.
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_IdentifierQuoteChar(char*, size_t, size_t*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::get_DefaultSchema(char*, size_t, size_t*)
{
    return kNotSupported;
}

std::shared_ptr<IYVDBTransformer> CYVDBDatabaseInfo::GetTransformer(unsigned int)
{
    // Null for every index, so callers must test the handle before using it.
    return nullptr;
}
std::shared_ptr<IYVDBTransformer> CYVDBDatabaseInfo::CreateMakeDependTransformer()
{
    return nullptr;
}
std::shared_ptr<IYVDBTransformer> CYVDBDatabaseInfo::CreateObjectTransformer()
{
    return nullptr;
}

void CYVDBDatabaseInfo::GetInputStream(Yve::YVInputStream** stream)
{
    // Written as null rather than left alone, so a caller's uninitialised pointer becomes
    // testable.
    if (stream)
        *stream = nullptr;
}

void CYVDBDatabaseInfo::GetOutputStream(Yve::YVOutputStream** stream)
{
    if (stream)
        *stream = nullptr;
}

int CYVDBDatabaseInfo::AddObjectsToCache(long, const char*, const char*, const char*, std::shared_ptr<YVDBObjectList>)
{
    // The list handle is taken by value and released on return; nothing is kept.
    return kNotSupported;
}

int CYVDBDatabaseInfo::get_Objects(int, const char*, const char*, const char*, std::shared_ptr<YVDBObjectInfoList>&,
                                   unsigned long, const char*)
{
    return kNotSupported;
}

int CYVDBDatabaseInfo::get_Objects(int, const char*, std::shared_ptr<YVDBObjectInfoList>&, unsigned long)
{
    return kNotSupported;
}

int CYVDBDatabaseInfo::GetObjectsFromCache(long, const char*, const char*, const char*,
                                           std::shared_ptr<YVDBObjectInfoList>&, unsigned long)
{
    return kNotSupported;
}

int CYVDBDatabaseInfo::AddIdentifierTarget(long, const char*, const char*, const char*, const char*, const char*)
{
    return kNotSupported;
}

int CYVDBDatabaseInfo::AddTableTarget(const char*, const char*, const char*)
{
    return kNotSupported;
}
Yve::U8CString CYVDBDatabaseInfo::GetTableTarget(const char*)
{
    // There is no code to return, so an empty text is the only answer, and no earlier
    // AddTableTarget can change it.
    return Yve::U8CString();
}
int CYVDBDatabaseInfo::MapFromManyTables(const char*)
{
    // Answers 0 where its neighbours answer -3, so a test for negative codes sees no failure here.
    return 0;
}

int CYVDBDatabaseInfo::GetIdentifierTarget(long, const char*, const char*, const char*, const char*, Yve::U8CString&)
{
    return kNotSupported;
}

int CYVDBDatabaseInfo::AddIdentifierType(const char*, const char*)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::GetIdentifierType(const char*, Yve::U8CString&)
{
    return kNotSupported;
}
int CYVDBDatabaseInfo::getDataModelForAnOutside(std::weak_ptr<IDataModelForAnOutside>&)
{
    return kNotSupported;
}
