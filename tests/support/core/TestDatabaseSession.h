#pragma once
// A scriptable database description for core tests: it answers the identity,
// names and result codes a test gives it, and it can make and own described
// objects bound to it (as the real descriptions do), so tests can build whole
// object graphs and drop them.

#include "objects/IYVDBDatabaseSession.h"
#include "objects/IYVDBObjectInfo.h"
#include "options/OptionsHost.h"
#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <map>
#include <memory>

namespace yvtest {

class TestDatabaseSession : public OptionsHost<IYVDBDatabaseSession> {
public:
    // Always made by make_shared: objects are bound to the description's own handle.
    static std::shared_ptr<TestDatabaseSession> Create(DB_VERSION_INFO version = DB_VERSION_INFO());
    explicit TestDatabaseSession(DB_VERSION_INFO version);
    // Clears the references among the objects it owns, so a graph with
    // references both ways is freed with the description.
    ~TestDatabaseSession() override;

    // Scripted answers.
    DB_VERSION_INFO version;
    int versionResult = 0;
    Yve::U8CString dbmsName;
    Yve::U8CString databaseName;

    int get_DbmsVersion(DB_VERSION_INFO* out) override;
    const DB_VERSION_INFO* get_DbmsVersion() override { return &version; }
    void GetDbmsName(char* buf, size_t size, size_t* length) override;
    void GetDatabaseName(char* buf, size_t size, size_t* length) override;

    // Made objects, bound to this description and owned by it under their
    // "ObjectID". kind 0 is a table, 17 a column, anything else a plain
    // object whose "XMLName" is xmlName.
    std::shared_ptr<IYVDBObjectInfo> MakeObject(int kind, const char* xmlName = nullptr);
    // Binds an object made elsewhere and owns it.
    void Adopt(const std::shared_ptr<IYVDBObjectInfo>& object);
    // The owned object of that id; empty when there is none.
    std::shared_ptr<IYVDBObjectInfo> Object(int id) const;
    size_t ObjectCount() const { return m_objects.size(); }

private:
    std::map<int, std::shared_ptr<IYVDBObjectInfo>> m_objects;
};

} // namespace yvtest
