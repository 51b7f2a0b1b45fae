#pragma once
// A scriptable database session for core tests. It is a real CDatabaseSession
// (so the description template's cache, factory and lists are the library's
// own) whose connection answers what the test scripts: its identity, names
// and version texts, query results and codes (or thrown ints), catalogue
// query texts, cached object lists, a database API, the make-depend
// transformer. It can also make and own described objects bound to it, so
// tests can build whole object graphs and drop them.

#include "core/ScriptedDatabaseApi.h"
#include "core/ScriptedTransformer.h"
#include "objects/CDatabaseSession.h"
#include "objects/IYVDBObjectInfo.h"
#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yvtest {

class TestDatabaseSession : public CDatabaseSession
{
public:
    // One scripted answer: a code and a result text, or an int thrown.
    struct Answer
    {
        int code = 0;
        Yve::U8CString result;
        std::optional<int> thrown;
    };
    // One scripted object list: the code and the list (may be empty).
    struct ListAnswer
    {
        int code = 0;
        std::shared_ptr<YVDBObjectInfoList> list;
    };
    // The arguments of a GetCachedObjectList or AddObjectsToCache call.
    struct CacheCall
    {
        long type;
        std::string text1, text2, text3;
        unsigned long flags;
    };

    // Always made by make_shared: objects are bound to the session's own handle.
    static std::shared_ptr<TestDatabaseSession> Create(DB_VERSION_INFO version = DB_VERSION_INFO());
    explicit TestDatabaseSession(DB_VERSION_INFO version);
    // Clears the references among the objects it owns, so a graph with
    // references both ways is freed with the session.
    ~TestDatabaseSession() override;

    // Scripted identity and names.
    DB_VERSION_INFO version;
    int versionResult = 0;
    Yve::U8CString dbmsName;
    Yve::U8CString databaseName;

    int get_DbmsVersion(DB_VERSION_INFO* out) override;
    const DB_VERSION_INFO* get_DbmsVersion() override { return &version; }
    void GetDbmsName(char* buf, size_t size, size_t* length) override;
    void GetDatabaseName(char* buf, size_t size, size_t* length) override;

    // The texts the connection fills (the buffer getters answer them).
    void SetSessionTexts(const char* database, const char* dbms, const char* dbmsVersion, const char* driver,
                         const char* driverVersion, const char* odbcVersion);
    void SetLastError(std::shared_ptr<IYVDBErrorInfo> error) { m_LastError = std::move(error); }
    // The identity field SetDbmsVersion writes (get_DbmsVersion answers `version`).
    const DB_VERSION_INFO& SessionVersion() const { return m_Version; }

    // Queries: answers by query text; an unscripted query answers
    // unscriptedQuery. Every query run on the "database" is recorded.
    std::map<std::string, Answer> queryAnswers;
    Answer unscriptedQuery{-3, {}, std::nullopt};
    std::vector<std::string> executedQueries;
    int ExecuteDatabaseQuery(const char* query, Yve::U8CString& result, bool flag) override;

    // Catalogue query texts by query number; {L1}, {L2} (literals) and {I1},
    // {I2} (identifiers) take the names, so hostile names stay text.
    std::map<int, std::string> queryPatterns;
    Yve::U8CString GetQueryText(int query, const char* text) override;
    Yve::U8CString GetQueryText(int query, const char* text1, const char* text2, int number1, int number2) override;

    // Cached object lists by object kind; unscripted kinds answer -3.
    std::map<long, ListAnswer> cachedLists;
    std::vector<CacheCall> cacheCalls;
    int GetCachedObjectList(long type, const char* text1, const char* text2, const char* text3,
                            std::shared_ptr<YVDBObjectInfoList>& list, unsigned long flags) override;
    int addObjectsToCacheCode = 0;
    std::vector<CacheCall> addedToCache;
    std::vector<std::shared_ptr<YVDBObjectList>> addedLists;
    int AddObjectsToCache(long type, const char* text1, const char* text2, const char* text3,
                          std::shared_ptr<YVDBObjectList> objects) override;

    // The database API; none until a test makes one.
    std::unique_ptr<ScriptedDatabaseApi> api;
    CDatabaseApi* GetDatabaseApi() override { return api.get(); }

    // The make-depend transformer handed out (may be empty), or an int thrown.
    std::shared_ptr<ScriptedTransformer> makeDependTransformer;
    std::optional<int> makeDependThrows;
    int makeDependRequests = 0;
    std::shared_ptr<IYVDBTransformer> CreateMakeDependTransformer() override;

    // Made objects, bound to this session and owned by it under their
    // "ObjectID" (apart from the description's own registry). kind 0 is a
    // table, 17 a column, anything else a plain object whose "XMLName" is xmlName.
    std::shared_ptr<IYVDBObjectInfo> MakeObject(int kind, const char* xmlName = nullptr);
    // Binds an object made elsewhere and owns it.
    void Adopt(const std::shared_ptr<IYVDBObjectInfo>& object);
    // The owned object of that id; empty when there is none.
    std::shared_ptr<IYVDBObjectInfo> Object(int id) const;
    size_t ObjectCount() const { return m_objects.size(); }

private:
    Yve::U8CString QueryText(int query, const std::vector<Yve::U8CString>& names);

    std::map<int, std::shared_ptr<IYVDBObjectInfo>> m_objects;
};

} // namespace yvtest
