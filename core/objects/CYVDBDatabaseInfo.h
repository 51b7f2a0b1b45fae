/*
 * Gives a database description a stored DBMS identity and stubs the calls that would need a live
 * database. Identity flows from a constructor or SetDbmsType into m_DbmsVersion and out through
 * the version getters. Operations of IYVDBDatabaseInfo2 that are not declared here, such as
 * running queries and registering objects, are left to the CDatabaseInfoT base. The member has no
 * lock, so changing the identity while other threads read it needs locking by the caller.
 */
#pragma once
// The offline database description: it knows a DBMS identity and nothing
// else about the database, so every operation that would need a connection
// answers -3 (not supported), an empty text or an empty handle. The parser
// entry points and description builders make one from a DB_VERSION_INFO.
// Always made with std::make_shared.

#include "objects/CColumnInfoBase.h"
#include "objects/CDatabaseInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "registry/DBVersionInfo.h"

#include <cstdint>

// The overrides fill pure virtual slots; removing one that the base does not implement makes the
// class abstract, and std::make_shared on it stops compiling.
class CYVDBDatabaseInfo : public CDatabaseInfoT<IYVDBDatabaseInfo2, CPlainObjectInfo, CColumnInfoBase>
{
public:
    // Explicit, so a bare DB_VERSION_INFO never turns silently into a description.
    explicit CYVDBDatabaseInfo(DB_VERSION_INFO version);
    // All five arguments share one type, so a swapped pair still compiles; keep the order.
    CYVDBDatabaseInfo(unsigned long kind, unsigned long subtype, unsigned long major, unsigned long minor,
                      unsigned long fifth);
    ~CYVDBDatabaseInfo() override = default;

    // {kind, subtype, major, minor, fifth, -1} and no second DBMS.
    void SetDbmsType(unsigned long kind, unsigned long subtype, unsigned long major, unsigned long minor,
                     unsigned long fifth);
    // Stores the record as given, including a sixth field or second DBMS that the five-number form
    // cannot express.
    void SetDbmsType(DB_VERSION_INFO version);
    // The DBMS kind's low 16 bits.
    uint16_t GetDbmsType() const;
    // The width of long depends on the platform: 32 bits on Windows, 64 on common 64-bit Linux.
    long GetMajorVersion() const;
    long GetMinorVersion() const;

    int get_DbmsVersion(DB_VERSION_INFO* version) override;
    // Never null, but it points into this object and dangles once the description is destroyed.
    // Use the copying overload for a record that must outlive it.
    const DB_VERSION_INFO* get_DbmsVersion() override { return &m_DbmsVersion; }
    // The offline description has no names: the length is 0, buf is untouched.
    void GetDbmsName(char* buf, size_t size, size_t* length) override;
    void GetDatabaseName(char* buf, size_t size, size_t* length) override;

    int get_DataSourceName(char* buf, size_t size, size_t* length) override;
    int get_DataDriverName(char* buf, size_t size, size_t* length) override;
    int get_DriverVersion(char* buf, size_t size, size_t* length) override;
    int get_OdbcVersion(char* buf, size_t size, size_t* length) override;
    // Easily confused with GetDatabaseName above: this one returns -3 and writes nothing, that one
    // returns void and zeroes the length. get_DbmsName and GetDbmsName differ in the same way.
    int get_DatabaseName(char* buf, size_t size, size_t* length) override;
    int get_CatalogName(char* buf, size_t size, size_t* length) override;
    int get_DbmsName(char* buf, size_t size, size_t* length) override;
    int get_DbmsVersionString(char* buf, size_t size, size_t* length) override;
    int get_DataTypes(std::shared_ptr<YVDBObjectList>& types) override;
    int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length) override;
    int get_DefaultSchema(char* buf, size_t size, size_t* length) override;
    std::shared_ptr<IYVDBTransformer> GetTransformer(unsigned int index) override;
    std::shared_ptr<IYVDBTransformer> CreateMakeDependTransformer() override;
    std::shared_ptr<IYVDBTransformer> CreateObjectTransformer() override;
    // Nothing to release, since the three transformer methods above only return null.
    void ReleaseTransformers() override { }
    // The pointer is dropped, so the stream stays the caller's and GetInputStream still answers
    // null.
    void SetInputStream(Yve::YVInputStream* /*stream*/) override { }
    void GetInputStream(Yve::YVInputStream** stream) override;
    void SetOutputStream(Yve::YVOutputStream* /*stream*/) override { }
    void GetOutputStream(Yve::YVOutputStream** stream) override;
    void SetSimulateType(Yve::U8CString /*type*/) override { }
    int AddObjectsToCache(long type, const char* text1, const char* text2, const char* text3,
                          std::shared_ptr<YVDBObjectList> objects) override;
    int get_Objects(int type, const char* text1, const char* text2, const char* text3,
                    std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags, const char* text4) override;
    int get_Objects(int type, const char* text1, std::shared_ptr<YVDBObjectInfoList>& objects,
                    unsigned long flags) override;
    // Declaring this overload hides the base's methods of the same name. The using-declaration
    // after it brings back the forms that take the list first; without it, calls to them through
    // this class would not compile.
    int GetObjectsFromCache(long type, const char* text1, const char* text2, const char* text3,
                            std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags) override;
    using CDatabaseInfoT::GetObjectsFromCache;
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

private:
    // Held by value and reassigned in place, so pointers handed out earlier stay valid and show
    // the new identity.
    DB_VERSION_INFO m_DbmsVersion;
};
