#pragma once
// The full interface of a database description: names and version texts of
// the database, its identifier rules, catalogue queries through a cache, the
// factory and registry of described objects, object lists and caches,
// transformers and identifier targets. The slot order of the operations is
// part of the interface. Descriptions are always held by std::shared_ptr.
//
// Codes: 0 success, -3 not supported by this description, -4 null
// out-parameter, -1 failed, 100 no such item.

#include "YVEUnicodeString.h"
#include "objects/IYVDBList.h"
#include "registry/IYVDBDatabaseInfo.h"

#include <cstddef>
#include <memory>
#include <vector>

class CNormalizeName;
class IDataModelForAnOutside;
class IYVDBObject;
class IYVDBObjectInfo;
class IYVDBTransformer;
struct PROCEDURE_CALL_OBJECT;

namespace Yve {
class YVInputStream;
class YVOutputStream;
} // namespace Yve

using YVDBObjectList = IYVDBList<std::shared_ptr<IYVDBObject>>;
using YVDBObjectInfoList = IYVDBList<std::shared_ptr<IYVDBObjectInfo>>;

class IYVDBDatabaseInfo2 : public IYVDBDatabaseInfo
{
public:
    ~IYVDBDatabaseInfo2() override = default;

    // Text getters by the buffer contract of YVDBGetStrValue.
    virtual int get_DataSourceName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DataDriverName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DriverVersion(char* buf, size_t size, size_t* length) = 0;
    virtual int get_OdbcVersion(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DatabaseName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_CatalogName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DbmsName(char* buf, size_t size, size_t* length) = 0;
    virtual int get_DbmsVersionString(char* buf, size_t size, size_t* length) = 0;
    // The DBMS's data types, each an IYVDBDataTypeInfo.
    virtual int get_DataTypes(std::shared_ptr<YVDBObjectList>& types) = 0;
    // ODBC case codes: 1 upper, 2 lower, 3 case-sensitive, 4 mixed.
    virtual int get_IdentifierCase(long* identifierCase) = 0;
    virtual int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length) = 0;
    // The result text of a query; cache true keeps a successful answer.
    virtual int ExecuteQuery(const char* query, Yve::U8CString& result, bool cache) = 0;
    // Runs the query without the cache.
    virtual int TryExecuteQuery(const char* query, Yve::U8CString& result) = 0;
    virtual int GetProcedureCallObject(PROCEDURE_CALL_OBJECT& call) = 0;
    virtual int CallProcedure(PROCEDURE_CALL_OBJECT call, Yve::U8CString& result) = 0;
    virtual int get_QuotedIdentifierCase(long* quotedCase) = 0;
    virtual int get_DefaultSchema(char* buf, size_t size, size_t* length) = 0;
    virtual std::shared_ptr<IYVDBTransformer> GetTransformer(unsigned int index) = 0;
    virtual std::shared_ptr<IYVDBTransformer> CreateMakeDependTransformer() = 0;
    virtual std::shared_ptr<IYVDBTransformer> CreateObjectTransformer() = 0;
    virtual void ReleaseTransformers() = 0;
    // Makes, registers and binds a described object of kind type.
    virtual int create_new_object(std::shared_ptr<IYVDBObjectInfo>& object, int type) = 0;
    // The new object's id (fetch it with get_ObjectId), or a negative code.
    virtual int CreateObject(const char* typeName, const char* schemaName, const char* objectName,
                             unsigned short flags) = 0;
    virtual void SetInputStream(Yve::YVInputStream* stream) = 0;
    virtual void GetInputStream(Yve::YVInputStream** stream) = 0;
    virtual void SetOutputStream(Yve::YVOutputStream* stream) = 0;
    virtual void GetOutputStream(Yve::YVOutputStream** stream) = 0;
    virtual void SetSimulateType(Yve::U8CString type) = 0;
    virtual int set_ObjectId(int id, std::shared_ptr<IYVDBObjectInfo> object) = 0;
    virtual int get_ObjectId(int id, std::shared_ptr<IYVDBObjectInfo>& object) = 0;
    virtual int addObjectRefID(double referId, double fkId) = 0;
    virtual int clearReferObjectsID() = 0;
    virtual std::vector<double> getReferObjectsID() = 0;
    virtual std::vector<double> getFkObjectsID() = 0;
    virtual int MakeDepend(const char* name, int objectId) = 0;
    virtual int AddObjectsToCache(long type, const char* text1, const char* text2, const char* text3,
                                  std::shared_ptr<YVDBObjectList> objects) = 0;
    virtual int get_Objects(int type, const char* text1, const char* text2, const char* text3,
                            std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags, const char* text4) = 0;
    virtual int get_Objects(int type, const char* text1, std::shared_ptr<YVDBObjectInfoList>& objects,
                            unsigned long flags) = 0;
    virtual int GetObjectsFromCache(long type, const char* text1, const char* text2, const char* text3,
                                    std::shared_ptr<YVDBObjectInfoList>& objects, unsigned long flags) = 0;
    // The registered objects to convert of a kind (all: every one).
    virtual void GetObjectsFromCache(std::shared_ptr<YVDBObjectInfoList>& objects, long type, bool all) = 0;
    // The registered objects of a kind.
    virtual void GetObjectsFromCache(std::shared_ptr<YVDBObjectInfoList>& objects, long type) = 0;
    virtual int AddIdentifierTarget(long type, const char* text1, const char* text2, const char* text3,
                                    const char* text4, const char* target) = 0;
    virtual int AddTableTarget(const char* text1, const char* text2, const char* text3) = 0;
    virtual Yve::U8CString GetTableTarget(const char* text) = 0;
    virtual int MapFromManyTables(const char* text) = 0;
    virtual int GetIdentifierTarget(long type, const char* text1, const char* text2, const char* text3,
                                    const char* text4, Yve::U8CString& target) = 0;
    virtual int AddIdentifierType(const char* text1, const char* text2) = 0;
    virtual int GetIdentifierType(const char* text, Yve::U8CString& type) = 0;
    // Owned by the description; valid while it lives.
    virtual CNormalizeName* GetIdentifierConverter() = 0;
    virtual int getDataModelForAnOutside(std::weak_ptr<IDataModelForAnOutside>& model) = 0;

protected:
    IYVDBDatabaseInfo2() = default;
};
