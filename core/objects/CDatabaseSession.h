#pragma once
// A database description on a live connection. This class answers what the
// core library relies on: the names and version texts the connection filled
// in, the last error, the DBMS identity (passed on to the database API), the
// data types of the DBMS from the registry, and object lists from the
// session's cache. The connection itself, the catalogue queries and the
// object cache are the host's: it derives from this class and fills the
// fields; what it leaves alone answers -3 (not supported) or nothing.
// Always made with std::make_shared.

#include "YVEUnicodeString.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CDatabaseInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "registry/DBVersionInfo.h"

#include <memory>

class ILog;
class IYVDBErrorInfo;

class CDatabaseSession : public CDatabaseInfoT<IYVDBDatabaseSession, CPlainObjectInfo, CColumnInfoBase>
{
public:
    ~CDatabaseSession() override = default;

    // The session's source of object lists: 0 or positive with a list (or an
    // empty handle) in list, negative on failure. Not supported here.
    virtual int GetCachedObjectList(long type, const char* text1, const char* text2, const char* text3,
                                    std::shared_ptr<YVDBObjectInfoList>& list, unsigned long flags);

    // Takes the identity and hands it to the database API when there is one.
    void SetDbmsVersion(DB_VERSION_INFO version);
    // Installs the process-wide log (it stays after the session is gone); 0.
    int set_Log(std::shared_ptr<ILog> log);

    int get_DbmsVersion(DB_VERSION_INFO* version) override;
    const DB_VERSION_INFO* get_DbmsVersion() override { return &m_Version; }
    void GetDbmsName(char* buf, size_t size, size_t* length) override;
    void GetDatabaseName(char* buf, size_t size, size_t* length) override;

    int get_DatabaseName(char* buf, size_t size, size_t* length) override;
    int get_DbmsName(char* buf, size_t size, size_t* length) override;
    int get_DbmsVersionString(char* buf, size_t size, size_t* length) override;
    int get_DataDriverName(char* buf, size_t size, size_t* length) override;
    int get_DriverVersion(char* buf, size_t size, size_t* length) override;
    int get_OdbcVersion(char* buf, size_t size, size_t* length) override;
    int get_LastError(std::shared_ptr<IYVDBErrorInfo>& error) override;

    // Loads the DBMS's data-type list; a load result below 0 or 300 (no rows
    // for the DBMS) is thrown as an int, and std::bad_weak_ptr when no
    // shared_ptr owns the session.
    int get_DataTypes(std::shared_ptr<YVDBObjectList>& types) override;

    // From GetCachedObjectList; the caller's handle changes only on success
    // with a list.
    int GetObjectsFromCache(long type, const char* text1, const char* text2, const char* text3,
                            std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags) override;
    using CDatabaseInfoT::GetObjectsFromCache;
    // The same; text4 is not used.
    int get_Objects(int type, const char* text1, const char* text2, const char* text3,
                    std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags, const char* text4) override;

    // What the connection provides; not supported (or nothing) here.
    CDatabaseApi* GetDatabaseApi() override { return nullptr; }
    Yve::U8CString GetQueryText(int query, const char* text) override;
    Yve::U8CString GetQueryText(int query, const char* text1, const char* text2, int number1, int number2) override;
    int get_DataSourceName(char* buf, size_t size, size_t* length) override;
    int get_CatalogName(char* buf, size_t size, size_t* length) override;
    int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length) override;
    int get_DefaultSchema(char* buf, size_t size, size_t* length) override;
    int get_Objects(int type, const char* text1, std::shared_ptr<YVDBObjectInfoList>& objects,
                    unsigned long flags) override;
    int AddObjectsToCache(long type, const char* text1, const char* text2, const char* text3,
                          std::shared_ptr<YVDBObjectList> objects) override;
    std::shared_ptr<IYVDBTransformer> GetTransformer(unsigned int index) override;
    std::shared_ptr<IYVDBTransformer> CreateMakeDependTransformer() override;
    std::shared_ptr<IYVDBTransformer> CreateObjectTransformer() override;
    void ReleaseTransformers() override { }
    void SetInputStream(Yve::YVInputStream* /*stream*/) override { }
    void GetInputStream(Yve::YVInputStream** stream) override;
    void SetOutputStream(Yve::YVOutputStream* /*stream*/) override { }
    void GetOutputStream(Yve::YVOutputStream** stream) override;
    void SetSimulateType(Yve::U8CString /*type*/) override { }
    int AddIdentifierTarget(long type, const char* text1, const char* text2, const char* text3, const char* text4,
                            const char* target) override;
    int AddTableTarget(const char* text1, const char* text2, const char* text3) override;
    Yve::U8CString GetTableTarget(const char* text) override;
    int MapFromManyTables(const char* text) override;
    int GetIdentifierTarget(long type, const char* text1, const char* text2, const char* text3, const char* text4,
                            Yve::U8CString& target) override;
    int AddIdentifierType(const char* text1, const char* text2) override;
    int GetIdentifierType(const char* text, Yve::U8CString& type) override;
    int getDataModelForAnOutside(std::weak_ptr<IDataModelForAnOutside>& model) override;

protected:
    // Sessions come with a connection; the host constructs them.
    CDatabaseSession() = default;

    // Filled by the connection.
    Yve::U8CString m_DatabaseName;
    Yve::U8CString m_DbmsName;
    Yve::U8CString m_DbmsVersionString;
    Yve::U8CString m_DataDriverName;
    Yve::U8CString m_DriverVersion;
    Yve::U8CString m_OdbcVersion;
    std::shared_ptr<IYVDBErrorInfo> m_LastError;
    DB_VERSION_INFO m_Version;
};
