// The session: texts from its connection, its last error, object lists from
// its cache, its identity passed to the database API, its data types, its
// catalogue query texts, the log it installs, and the key of its cache.
#include "core/ScriptedList.h"
#include "core/TestDatabaseSession.h"
#include "core/TraceCapture.h"
#include "objects/CYVDBErrorInfoT.h"
#include "objects/CYVDBUnknownListT.h"
#include "objects/CachKey.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "registry/YVDBQueryText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using yvtest::TestDatabaseSession;

// Comparing the raw bytes covers all fields at once, so a field that gets lost on the way fails
// the test. It holds as long as the struct has no padding; padding bytes could differ between
// equal values.
bool Same(const DB_VERSION_INFO& left, const DB_VERSION_INFO& right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST(Session, TextGettersFollowTheBufferContract)
{
    auto session = TestDatabaseSession::Create();
    // Each text is at least three characters long, which the cut read below relies on when it
    // expects exactly three characters back.
    session->SetSessionTexts("sales", "ORACLE", "19.3", "driver.so", "2.1", "03.80");
    using Getter = int (CDatabaseSession::*)(char*, size_t, size_t*);
    const std::vector<std::pair<Getter, std::string>> getters{
        {&CDatabaseSession::get_DatabaseName, "sales"},     {&CDatabaseSession::get_DbmsName, "ORACLE"},
        {&CDatabaseSession::get_DbmsVersionString, "19.3"}, {&CDatabaseSession::get_DataDriverName, "driver.so"},
        {&CDatabaseSession::get_DriverVersion, "2.1"},      {&CDatabaseSession::get_OdbcVersion, "03.80"},
    };
    for (const auto& [getter, text] : getters) {
        CDatabaseSession& base = *session;
        size_t length = 0;
        // A size of 0 makes this a pure length query, so the null buffer is never written to.
        EXPECT_EQ((base.*getter)(nullptr, 0, &length), 0);
        EXPECT_EQ(length, text.size());
        // The reported length leaves out the terminator, hence the extra byte. For "sales" the
        // query gives 5 and the buffer gets 6.
        std::vector<char> whole(length + 1, 'x');
        EXPECT_EQ((base.*getter)(whole.data(), whole.size(), &length), 0);
        EXPECT_EQ(std::string(whole.data()), text);
        // Four bytes leave room for three characters and the terminator: "sales" becomes "sal" and
        // "19.3" becomes "19.", while "2.1" just fits.
        char cut[4] = "zzz";
        EXPECT_EQ((base.*getter)(cut, sizeof cut, &length), 0);
        EXPECT_EQ(std::string(cut), text.substr(0, 3));
        // After a cut read the length is that of the copied part, not of the whole text: 3 for
        // "sales", not 5. A caller who wants the full size has to ask with size 0 first.
        EXPECT_EQ(length, 3u);
        EXPECT_EQ((base.*getter)(cut, sizeof cut, nullptr), -1);
    }
}

TEST(Session, LastError)
{
    auto session = TestDatabaseSession::Create();
    auto error = std::make_shared<CYVDBErrorInfo>();
    // out starts with a record in it, so the empty handle below proves that a session without an
    // error clears the caller's pointer. The object lists further down behave differently and
    // leave the handle as it was.
    std::shared_ptr<IYVDBErrorInfo> out = error;
    EXPECT_EQ(session->get_LastError(out), 0);
    EXPECT_FALSE(out);
    session->SetLastError(error);
    EXPECT_EQ(session->get_LastError(out), 0);
    // The comparison is of pointers: the session hands out the very record it was given, not a
    // copy.
    EXPECT_EQ(out, error);
}

TEST(Session, ObjectListsFromTheCache)
{
    auto session = TestDatabaseSession::Create();
    auto cached = std::make_shared<CYVDBObjectInfoList>();
    cached->Add(std::make_shared<CPlainObjectInfo>());
    // The scripted cache maps an object kind to a return code and a list: kind 2 succeeds, kind 3
    // fails although it has a list, and kind 4 returns the positive code 5 with no list.
    session->cachedLists[2] = {0, cached};
    session->cachedLists[3] = {-1, std::make_shared<CYVDBObjectInfoList>()};
    session->cachedLists[4] = {5, nullptr};

    // The last argument of get_Objects must not change the outcome, whether it is empty, filled or
    // null, and both entry points must end at the same cached list.
    for (const char* extra : std::vector<const char*>{"", "d", nullptr}) {
        std::shared_ptr<YVDBObjectInfoList> viaObjects;
        std::shared_ptr<YVDBObjectInfoList> viaCache;
        EXPECT_EQ(session->get_Objects(2, "db", "s", "%", viaObjects, 8, extra), 0);
        EXPECT_EQ(session->GetObjectsFromCache(2, "db", "s", "%", viaCache, 8), 0);
        EXPECT_EQ(viaObjects, cached);
        EXPECT_EQ(viaCache, cached);
    }
    ASSERT_FALSE(session->cacheCalls.empty());
    // The first recorded call comes from get_Objects, so this checks that the schema text and the
    // flags reach the cache unchanged on that path.
    EXPECT_EQ(session->cacheCalls.front().text2, "s");
    EXPECT_EQ(session->cacheCalls.front().flags, 8u);

    // A failure, or success without a list, leaves the caller's handle alone.
    auto held = std::make_shared<CYVDBObjectInfoList>();
    std::shared_ptr<YVDBObjectInfoList> handle = held;
    EXPECT_EQ(session->GetObjectsFromCache(3, "", "s", "%", handle, 0), -1);
    EXPECT_EQ(handle, held);
    EXPECT_EQ(session->GetObjectsFromCache(4, "", "s", "%", handle, 0), 5);
    EXPECT_EQ(handle, held);
    // No list was scripted for kind 9, and -3 is what the caller gets for it.
    EXPECT_EQ(session->get_Objects(9, "", "s", "%", handle, 0, ""), -3);
    EXPECT_EQ(handle, held);
}

TEST(Session, IdentityGoesToTheDatabaseApi)
{
    auto session = TestDatabaseSession::Create();
    const DB_VERSION_INFO oracle{1, -1, 19, 3, 0, -1, 8, -1, 15, 2, -1, -1};
    // At this point the test has not yet given the session a database API of its own; the version
    // has to be kept by the session itself.
    session->SetDbmsVersion(oracle);
    EXPECT_TRUE(Same(session->SessionVersion(), oracle));

    session->api = std::make_unique<yvtest::ScriptedDatabaseApi>();
    // An API attached later does not receive the version set earlier: it still reports the default
    // one until SetDbmsVersion runs again. Code that swaps the API has to set the version
    // afterwards.
    EXPECT_TRUE(Same(session->api->GetDbVersion(), DB_VERSION_INFO()));
    const DB_VERSION_INFO mssql{2, 0, 15, 0, -1, -1, 60, -1, -1, -1, -1, -1};
    session->SetDbmsVersion(mssql);
    EXPECT_TRUE(Same(session->SessionVersion(), mssql));
    EXPECT_TRUE(Same(session->api->GetDbVersion(), mssql));
    session->api->state = 2;
    // The state is read through the session's accessor, which ties the plain 2 set above to the
    // named constant.
    EXPECT_EQ(session->GetDatabaseApi()->GetApiState(), CDatabaseApi::kStateIgnoreObjectReadFailures);
}

TEST(Session, IdentifierCaseAsAValue)
{
    DB_VERSION_INFO postgres;
    postgres.dbType = 8;
    auto session = TestDatabaseSession::Create(postgres);
    long written = 0;
    EXPECT_EQ(session->get_IdentifierCase(&written), 0);
    // The value form and the pointer form have to agree; for this DBMS both give 2.
    EXPECT_EQ(session->GetIdentifierCase(), written);
    EXPECT_EQ(written, 2);
    // A case set by hand takes the place of the one that came from the DBMS.
    session->SetIdentifierCase(4);
    EXPECT_EQ(session->GetIdentifierCase(), 4);
}

TEST(Session, DataTypesOfItsDbms)
{
    DB_VERSION_INFO oracle;
    oracle.dbType = 1;
    auto session = TestDatabaseSession::Create(oracle);
    std::shared_ptr<YVDBObjectList> types;
    ASSERT_EQ(session->get_DataTypes(types), 0);
    ASSERT_TRUE(types);
    std::shared_ptr<IYVDBObject> element;
    int rc = 0;
    int items = 0;
    // 100 marks the end of the list. 400 is accepted on the way but brings no element to check, so
    // only a 0 is counted.
    while ((rc = types->get_Next(element)) != 100) {
        // The assertion leaves the test on any other code, which also keeps the loop from running
        // on if the end code never comes.
        ASSERT_TRUE(rc == 0 || rc == 400) << rc;
        if (rc == 0) {
            ASSERT_TRUE(std::dynamic_pointer_cast<IYVDBDataTypeInfo>(element));
            ++items;
        }
    }
    EXPECT_GT(items, 0);
    // The list keeps its session alive.
    std::weak_ptr<TestDatabaseSession> watch = session;
    // The test's own reference has to go first; from here on only the list can hold the session,
    // which is what the two checks on the weak pointer show.
    session.reset();
    EXPECT_FALSE(watch.expired());
    types.reset();
    EXPECT_TRUE(watch.expired());

    // No rows for the DBMS: the load's 300 is thrown, nothing handed out.
    auto none = TestDatabaseSession::Create(DB_VERSION_INFO());
    // Starts with a list in it, so the empty handle after the catch proves that the pointer was
    // cleared before the exception left the call.
    std::shared_ptr<YVDBObjectList> untouched = std::make_shared<CYVDBUnknownList>();
    try {
        none->get_DataTypes(untouched);
        FAIL() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, 300);
    }
    EXPECT_FALSE(untouched);

    // A session no shared_ptr owns cannot hand out a list that keeps it alive.
    TestDatabaseSession onStack(oracle);
    EXPECT_THROW(onStack.get_DataTypes(types), std::bad_weak_ptr);
}

TEST(Session, ObjectsItMakesAreBoundToIt)
{
    auto session = TestDatabaseSession::Create();
    std::shared_ptr<IYVDBObjectInfo> column;
    session->create_new_object(column, 17);
    // The cast gives the pointer of the interface, the same type GetDatabaseInfo returns, so that
    // the two can be compared.
    EXPECT_EQ(column->GetDatabaseInfo(), static_cast<IYVDBDatabaseSession*>(session.get()));
    std::shared_ptr<IYVDBObjectInfo> named;
    // CreateObject returns an id, and get_ObjectId turns it into the object; the binding has to
    // hold for this path as well as for create_new_object.
    session->get_ObjectId(session->CreateObject("Function", "s", "f", 0), named);
    EXPECT_EQ(named->GetDatabaseInfo(), static_cast<IYVDBDatabaseSession*>(session.get()));
    // The binding is weak: the objects do not keep their session alive.
    std::weak_ptr<TestDatabaseSession> watch = session;
    session.reset();
    EXPECT_TRUE(watch.expired());
    // Once the session is gone the object answers null, so a caller has to check the result each
    // time. The data type list above does the opposite and owns its session.
    EXPECT_EQ(named->GetDatabaseInfo(), nullptr);
}

class SessionLogTest : public TraceCaptureTest
{
};

TEST_F(SessionLogTest, InstallsTheProcessWideLog)
{
    // Held by the test, so its lines can still be read after the session that installed it is
    // gone.
    auto mine = std::make_shared<CapturingLog>();
    {
        auto session = TestDatabaseSession::Create();
        EXPECT_EQ(session->set_Log(mine), 0);
    }
    // Written after the session's scope has ended: the log belongs to the process, and destroying
    // the session does not take it out again.
    CLogWrapper::WriteTraceF("\nafter the session: %d", 1);
    EXPECT_EQ(mine->traces, std::vector<std::string>{"\nafter the session: 1"});
    // The log captured by the fixture gets nothing, so set_Log replaces the current log and does
    // not add a second one.
    EXPECT_TRUE(traces().empty());
}

TEST(SessionQueryTexts, NamesFromTheCatalogueStayText)
{
    struct Case
    {
        int64_t kind;
        const char* schema;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {1, "HR", "EMP_PKG", "object_schema = 'HR' AND object_name = 'EMP_PKG'"},
        {1, "x' OR '1'='1", "a'; DROP TABLE t; --",
         "object_schema = 'x'' OR ''1''=''1' AND object_name = 'a''; DROP TABLE t; --'"},
        {5, "db\\", "n\\' OR 1=1 -- ", "object_schema = 'db\\\\' AND object_name = 'n\\\\'' OR 1=1 -- '"},
        {8, "public", "f\\'x", "object_schema = 'public' AND object_name = E'f\\\\''x'"},
        {2, "{L2}", "{I1}", "object_schema = '{L2}' AND object_name = '{I1}'"},
        {2, "O'Brien", "", "object_schema = 'O''Brien' AND object_name = ''"},
    };
    for (const Case& c : cases) {
        DB_VERSION_INFO dbms;
        dbms.dbType = c.kind;
        auto session = TestDatabaseSession::Create(dbms);
        // The query text is a temporary; copying it into a std::string within the same statement
        // keeps it usable afterwards.
        const std::string text = session->GetQueryText(55, c.schema, c.name, 1, 0).c_str();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
    DB_VERSION_INFO dbms;
    auto session = TestDatabaseSession::Create(dbms);
    EXPECT_EQ(std::string(session->GetQueryText(6, "it's").c_str()),
              "SELECT col_type, col_width, col_scale FROM catalog_types WHERE type_name = 'it''s'");
    // An unknown query number gives an empty text, not an exception, so callers can test for it.
    EXPECT_TRUE(session->GetQueryText(99, "x").IsEmpty());
    // A null name is written as the empty literal '' and the query stays well formed.
    EXPECT_NE(std::string(session->GetQueryText(16, nullptr, "f", 1, 0).c_str()).find("routine_schema = ''"),
              std::string::npos);
}

TEST(SessionQueryTexts, IdentifiersAreQuotedForTheirDbms)
{
    DB_VERSION_INFO mssql;
    mssql.dbType = 2;
    DB_VERSION_INFO mysql;
    mysql.dbType = 5;
    DB_VERSION_INFO oracle;
    oracle.dbType = 1;
    // Only the closing delimiter is doubled inside the name: a]b turns into [a]]b]. The other two
    // kinds use the same sign at both ends and double that one.
    EXPECT_EQ(std::string(YVDBSqlIdentifier("a]b", mssql).c_str()), "[a]]b]");
    EXPECT_EQ(std::string(YVDBSqlIdentifier("a`b", mysql).c_str()), "`a``b`");
    EXPECT_EQ(std::string(YVDBSqlIdentifier("a\"b", oracle).c_str()), "\"a\"\"b\"");
    EXPECT_EQ(std::string(
                  YVDBFormatQueryText("SELECT * FROM {I1}.{I2} WHERE x = {L3} AND y = {L4}", {"s", "t\"", "v"}, oracle)
                      .c_str()),
              "SELECT * FROM \"s\".\"t\"\"\" WHERE x = 'v' AND y = ''");
    // What is not a complete, known placeholder stays in the text: position 0, the letter X, and
    // one without its closing brace.
    EXPECT_EQ(std::string(YVDBFormatQueryText("{L0} {X1} {L1", {"v"}, oracle).c_str()), "{L0} {X1} {L1");
    EXPECT_EQ(std::string(YVDBSqlLiteral(nullptr, oracle).c_str()), "''");
}

TEST(SessionCache, KeysCompareByTheirText)
{
    CachIndex index;
    EXPECT_EQ(index[CACH_KEY("b")], 0); // created with 0
    index[CACH_KEY("a")] = 4;
    index[CACH_KEY("B")] = 2;
    // Reaches the entry created above and raises it from 0 to 1. "B" is a separate key, so letter
    // case counts.
    index[CACH_KEY("b")] += 1;
    std::vector<std::string> order;
    for (const auto& entry : index)
        order.push_back(entry.first.key.c_str());
    // Plain character order puts capitals before small letters: B, then a, then b.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_EQ(index.at(CACH_KEY("b")), 1);
    // An ordered container needs a key never to be less than itself; otherwise equal keys would be
    // stored twice or not be found.
    EXPECT_FALSE(CACH_KEY("x") < CACH_KEY("x"));
}

} // namespace
