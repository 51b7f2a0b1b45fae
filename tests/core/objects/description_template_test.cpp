// What every description does without a database: the object factory and
// registry, objects by name, the lists of registered objects, the id lists,
// the make-depend step and the query cache.
#include "core/ScriptedTransformer.h"
#include "core/TestDatabaseSession.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CYVDBDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Handle = std::shared_ptr<IYVDBObjectInfo>;
using yvtest::ScriptedTransformer;
using yvtest::TestDatabaseSession;

// Exercises what descriptions do on their own: making objects and registering them by id, listing
// them, running the make-depend step and caching queries. Offline descriptions serve where no
// session is needed; otherwise a test session and a scripted transformer take prepared answers and
// record the calls they get. Objects are told apart by options such as "XMLName" and "ObjectID",
// which the small helpers read. In the later tests the order of calls is the point, because a
// loaded name or a cached result changes what the next call does.
std::string Text(const Handle& object, const char* option)
{
    Yve::U8CString text;
    CYVDBOptionWrapper::GetParam(object, option, text);
    return text.c_str();
}

// The number is also the object's key in the registry, so it can be passed straight to
// get_ObjectId.
int IdOf(const Handle& object)
{
    int id = 0;
    CYVDBOptionWrapper::GetParam<int>(object, "ObjectID", id);
    return id;
}

// The ids of a list's elements, read from its cursor.
std::vector<int> Ids(const std::shared_ptr<YVDBObjectInfoList>& list)
{
    std::vector<int> ids;
    Handle element;
    // Any nonzero code ends the loop, so a failure and the normal end look alike here.
    while (list->get_Next(element) == 0)
        ids.push_back(IdOf(element));
    return ids;
}

// A description that is no session: objects it makes have no database to be bound to.
std::shared_ptr<CYVDBDatabaseInfo> Offline()
{
    return std::make_shared<CYVDBDatabaseInfo>(DB_VERSION_INFO());
}

TEST(DescriptionFactory, MakesRegistersAndBindsByKind)
{
    struct Case
    {
        int type;
        const char* xmlName;
        bool column;
    };
    // Kinds 5, -1 and 29 have no name, yet an object is still made and registered, with an empty
    // "XMLName". Of these kinds, 17 alone makes a column.
    const Case cases[] = {{17, "Column", true}, {0, "Table", false}, {5, "", false}, {-1, "", false}, {29, "", false}};
    for (const Case& c : cases) {
        auto description = Offline();
        Handle object;
        ASSERT_EQ(description->create_new_object(object, c.type), 0) << c.type;
        ASSERT_TRUE(object);
        EXPECT_EQ(Text(object, "XMLName"), c.xmlName) << c.type;
        Handle registered;
        // The factory has registered the object itself; the caller doesn't have to.
        EXPECT_EQ(description->get_ObjectId(IdOf(object), registered), 0);
        EXPECT_EQ(registered, object);
        // An offline description is no session: nothing to bind to.
        EXPECT_EQ(object->GetDatabaseInfo(), nullptr);
        auto column = std::dynamic_pointer_cast<CColumnInfoBase>(object);
        EXPECT_EQ(column != nullptr, c.column);
        if (column) {
            // A column still knows the description that made it, although its GetDatabaseInfo is
            // null.
            EXPECT_EQ(column->GetDatabaseDescription(), description);
        }
    }

    // A session binds what it makes to itself.
    auto session = TestDatabaseSession::Create();
    Handle view;
    session->create_new_object(view, 2);
    // The cast selects the base class that GetDatabaseInfo returns, so that the addresses can be
    // compared.
    EXPECT_EQ(view->GetDatabaseInfo(), static_cast<IYVDBDatabaseSession*>(session.get()));
}

TEST(DescriptionFactory, ObjectsByName)
{
    auto description = Offline();
    const int viewId = description->CreateObject("View", "s", "v", 1);
    Handle view;
    ASSERT_EQ(description->get_ObjectId(viewId, view), 0);
    EXPECT_EQ(view->get_SchemaName(), Yve::U8CString("s"));
    EXPECT_EQ(view->get_ObjectName(), Yve::U8CString("v"));
    EXPECT_EQ(Text(view, "XMLName"), "View");
    bool translated = false;
    // The return value tells whether the option exists and the last argument receives its value;
    // both are checked.
    EXPECT_TRUE(CYVDBOptionWrapper::GetOptSetParam<bool>(view.get(), "TargetObjectCreatedInTranslator", translated));
    EXPECT_TRUE(translated);

    // Only bit 0 marks the object as made by the translator.
    Handle other;
    // 2 has bit 0 clear, so the option is left out altogether and not stored as false.
    description->get_ObjectId(description->CreateObject("View", "s", "w", 2), other);
    EXPECT_FALSE(other->IsOptionValid("TargetObjectCreatedInTranslator"));

    // The caller's kind text is kept, also where the kind makes a table or a
    // plain object of another name; "DataType" (32) makes a plain object.
    Handle dataType;
    description->get_ObjectId(description->CreateObject("DataType", "s", "t", 0), dataType);
    EXPECT_EQ(Text(dataType, "XMLName"), "DataType");
    EXPECT_FALSE(std::dynamic_pointer_cast<CColumnInfoBase>(dataType));
    Handle table;
    description->get_ObjectId(description->CreateObject("Table", nullptr, "t", 0), table);
    EXPECT_EQ(Text(table, "XMLName"), "Table");
    // A missing schema is accepted and becomes empty, whereas a missing object name is refused in
    // the next test.
    EXPECT_TRUE(table->get_SchemaName().IsEmpty());
    Handle unnamedKind;
    description->get_ObjectId(description->CreateObject(nullptr, "s", "x", 0), unnamedKind);
    EXPECT_EQ(Text(unnamedKind, "XMLName"), "");

    // Ids rise with every object made.
    EXPECT_LT(viewId, IdOf(other));
    EXPECT_LT(IdOf(other), IdOf(dataType));
}

TEST(DescriptionFactory, ARefusedObjectLeavesNothingListed)
{
    auto description = Offline();
    std::shared_ptr<YVDBObjectInfoList> all;
    description->GetObjectsFromCache(all, 0, true);
    EXPECT_TRUE(Ids(all).empty());

    // CreateObject returns either an id or a negative code, so the result has to be checked before
    // it is used as an id.
    EXPECT_EQ(description->CreateObject("View", "s", nullptr, 1), -4);
    description->GetObjectsFromCache(all, 0, true);
    EXPECT_TRUE(Ids(all).empty());

    // An object whose naming throws is unregistered again before the throw leaves.
    auto session = TestDatabaseSession::Create();
    // Fails while being named, at a point where the object is already in the registry.
    class Throwing : public CPlainObjectInfo
    {
    public:
        int set_SchemaName(const char*) override { throw std::runtime_error("no schema"); }
    };
    // Replaces just the making of the object; CreateObject itself is inherited and is what is
    // being tested.
    struct Factory : TestDatabaseSession
    {
        using TestDatabaseSession::TestDatabaseSession;
        int create_new_object(Handle& object, int) override
        {
            object = std::make_shared<Throwing>();
            // Registers the object as the normal factory does. Without this there would be no
            // entry for CreateObject to take back.
            set_ObjectId(IdOf(object), object);
            return 0;
        }
    };
    auto factory = std::make_shared<Factory>(DB_VERSION_INFO());
    // The exception reaches the caller as it is and is not turned into a return code.
    EXPECT_THROW(factory->CreateObject("View", "s", "v", 0), std::runtime_error);
    factory->GetObjectsFromCache(all, 0, true);
    EXPECT_TRUE(Ids(all).empty());
}

TEST(DescriptionRegistry, SetGetAndUnset)
{
    auto description = Offline();
    auto first = std::make_shared<CPlainObjectInfo>();
    auto second = std::make_shared<CPlainObjectInfo>();
    // Filled on purpose: after a miss the handle must not still point to an earlier object.
    Handle found = first;
    EXPECT_EQ(description->get_ObjectId(5, found), 100);
    EXPECT_FALSE(found); // emptied first

    EXPECT_EQ(description->set_ObjectId(5, first), 0);
    // Null is refused and doesn't remove the entry, as the lookup that follows shows; removal is
    // the job of unset_ObjectId.
    EXPECT_EQ(description->set_ObjectId(5, nullptr), -1);
    EXPECT_EQ(description->get_ObjectId(5, found), 0);
    EXPECT_EQ(found, first);
    // The weak pointer watches the object without keeping it alive. After the two resets the
    // registry is its sole owner.
    std::weak_ptr<IYVDBObjectInfo> watchFirst = first;
    first.reset();
    found.reset();
    EXPECT_FALSE(watchFirst.expired()); // the entry owns it
    EXPECT_EQ(description->set_ObjectId(5, second), 0);
    EXPECT_TRUE(watchFirst.expired()); // overwritten: released
    EXPECT_EQ(description->get_ObjectId(5, found), 0);
    EXPECT_EQ(found, second);

    // 0 after a removal, 100 when there was nothing to remove.
    EXPECT_EQ(description->unset_ObjectId(5), 0);
    EXPECT_EQ(description->get_ObjectId(5, found), 100);
    EXPECT_EQ(description->unset_ObjectId(5), 100);
    EXPECT_EQ(description->unset_ObjectId(-7), 100);
}

TEST(DescriptionRegistry, ReferenceIdPairs)
{
    auto description = Offline();
    EXPECT_EQ(description->addObjectRefID(3, 7), 0);
    // The same pair again: duplicates are kept.
    EXPECT_EQ(description->addObjectRefID(3, 7), 0);
    EXPECT_EQ(description->addObjectRefID(-1.5, 2.25), 0);
    // The two lists run parallel, so equal positions form a pair: 3 with 7 twice, then -1.5 with
    // 2.25. The fractions are exact in binary, which lets them be compared with ==.
    EXPECT_EQ(description->getReferObjectsID(), (std::vector<double>{3, 3, -1.5}));
    EXPECT_EQ(description->getFkObjectsID(), (std::vector<double>{7, 7, 2.25}));
    EXPECT_EQ(description->clearReferObjectsID(), 0);
    EXPECT_TRUE(description->getReferObjectsID().empty());
    // Clearing empties the second list too, which keeps the pairs aligned.
    EXPECT_TRUE(description->getFkObjectsID().empty());
}

TEST(DescriptionLists, RegisteredObjectsByKindAndToConvert)
{
    auto description = Offline();
    std::shared_ptr<YVDBObjectInfoList> list;
    // With nothing registered the caller still gets a list, just an empty one.
    description->GetObjectsFromCache(list, 2);
    EXPECT_TRUE(Ids(list).empty());
    description->GetObjectsFromCache(list, 2, false);
    EXPECT_TRUE(Ids(list).empty());

    // Creates by name, so that "XMLName" holds the kind the lists are selected by.
    auto make = [&](const char* type, const char* name) {
        Handle object;
        description->get_ObjectId(description->CreateObject(type, "s", name, 0), object);
        return object;
    };
    Handle plain;
    description->create_new_object(plain, 5); // no "XMLName": listed under 13
    Handle viewDDL = make("View", "ddl");
    Handle viewYes = make("View", "yes");
    Handle viewConvert = make("View", "convert");
    Handle viewTextConvert = make("View", "textconvert");
    Handle viewNone = make("View", "none");
    Handle table = make("Table", "t");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(viewDDL.get(), "NeedCreateDDL", "1");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(viewYes.get(), "NeedCreateDDL", "yes");
    CYVDBOptionWrapper::SetOptSetParam<bool>(viewConvert.get(), "NeedConvert", true);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(viewTextConvert.get(), "NeedConvert", "YES");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(table.get(), "NeedCreateDDL", "1");

    description->GetObjectsFromCache(list, 2);
    // viewNone is included, since without the false flag the convert options play no part.
    EXPECT_EQ(Ids(list), (std::vector<int>{IdOf(viewDDL), IdOf(viewYes), IdOf(viewConvert), IdOf(viewTextConvert),
                                           IdOf(viewNone)}));
    description->GetObjectsFromCache(list, 13);
    EXPECT_EQ(Ids(list), std::vector<int>{IdOf(plain)});
    description->GetObjectsFromCache(list, 2, false);
    // With false, just the objects to convert remain. "NeedCreateDDL" counts as "1" but not as
    // "yes", so viewYes drops out; "NeedConvert" counts both as a bool and as the text "YES".
    EXPECT_EQ(Ids(list), (std::vector<int>{IdOf(viewDDL), IdOf(viewConvert), IdOf(viewTextConvert)}));
    description->GetObjectsFromCache(list, 0, false);
    EXPECT_EQ(Ids(list), std::vector<int>{IdOf(table)});
    description->GetObjectsFromCache(list, 99, true);
    // Kind 99 asked for with true brings every kind: five views, the table and the plain object.
    EXPECT_EQ(Ids(list).size(), 7u);
    // Handed out already reset, in ascending id.
    std::vector<int> ids = Ids(list);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

// The transformer is made but not yet attached to the session, so a test can also begin without
// one.
class MakeDependTest : public ::testing::Test
{
protected:
    std::shared_ptr<TestDatabaseSession> session = TestDatabaseSession::Create();
    std::shared_ptr<ScriptedTransformer> transformer = std::make_shared<ScriptedTransformer>();
};

TEST_F(MakeDependTest, LoadsOnlyANewNameAndRunsForTheObject)
{
    session->makeDependTransformer = transformer;
    EXPECT_EQ(session->MakeDepend("deps", -12), 0);
    EXPECT_EQ(session->MakeDepend("deps", 40), 0);
    EXPECT_EQ(session->MakeDepend("other", 0), 0);
    // Two requests for "deps" load it once, and "other" loads anew. The object is set and the run
    // started for each request, also for negative ids and 0.
    EXPECT_EQ(transformer->calls, (std::vector<std::string>{"Load deps|", "SetParam selected_object=-12", "Run 0",
                                                            "SetParam selected_object=40", "Run 0", "Load other|",
                                                            "SetParam selected_object=0", "Run 0"}));
    EXPECT_EQ(session->makeDependRequests, 3); // asked for anew every time
    // The session must not be held by the transformer it was given; a lasting reference would keep
    // it alive.
    EXPECT_EQ(session.use_count(), 1);
}

TEST_F(MakeDependTest, FailuresAnswerMinusOne)
{
    EXPECT_EQ(session->MakeDepend("deps", 1), -1); // no transformer
    // An exception while the transformer is being made is turned into -1, unlike one thrown by its
    // run further down.
    session->makeDependThrows = 7;
    EXPECT_EQ(session->MakeDepend("deps", 1), -1); // its creation threw
    session->makeDependThrows.reset();
    session->makeDependTransformer = transformer;

    transformer->loadAnswer = false;
    EXPECT_EQ(session->MakeDepend("deps", 1), -1);
    transformer->loadAnswer = true;
    // Emptied so that front() is the first call of the next request.
    transformer->calls.clear();
    EXPECT_EQ(session->MakeDepend("deps", 1), 0);
    EXPECT_EQ(transformer->calls.front(), "Load deps|"); // the failed load was not remembered

    // Each step can fail by itself; the flag is restored afterwards so that the next failure
    // stands alone.
    transformer->setParamAnswer = false;
    EXPECT_EQ(session->MakeDepend("deps", 1), -1);
    transformer->setParamAnswer = true;
    transformer->runAnswer = false;
    EXPECT_EQ(session->MakeDepend("deps", 1), -1);
    transformer->runAnswer = true;

    // What the transformer itself throws reaches the caller.
    transformer->runThrows = 9;
    // Caught by hand, because the value has to be checked and not just the type.
    try {
        session->MakeDepend("deps", 1);
        FAIL() << "the transformer's throw was swallowed";
    } catch (int code) {
        EXPECT_EQ(code, 9);
    }
    // A null name counts as the empty name.
    transformer->runThrows.reset();
    transformer->calls.clear();
    EXPECT_EQ(session->MakeDepend(nullptr, 2), 0);
    // "deps" was the loaded name until now, so the empty name counts as new and is loaded.
    EXPECT_EQ(transformer->calls.front(), "Load |");
    transformer->calls.clear();
    EXPECT_EQ(session->MakeDepend("", 2), 0);
    // The empty name is already loaded, so null and "" are the same name to the step and no second
    // load happens.
    EXPECT_EQ(transformer->calls.front(), "SetParam selected_object=2");
}

TEST(QueryCache, KeepsOnlySuccessfulAnswers)
{
    auto session = TestDatabaseSession::Create();
    // Each prepared answer holds the return code, the result text and, optionally, an int to
    // throw.
    session->queryAnswers["select 1"] = {0, "<row a=\"1\"/>", std::nullopt};
    session->queryAnswers["broken"] = {-5, "partial", std::nullopt};
    session->queryAnswers["throws"] = {0, "", 11};

    Yve::U8CString result;
    EXPECT_EQ(session->ExecuteQuery("select 1", result, true), 0);
    EXPECT_EQ(result, Yve::U8CString("<row a=\"1\"/>"));
    // The database would now answer differently, so the next result shows whether it came from the
    // cache.
    session->queryAnswers["select 1"] = {0, "changed", std::nullopt};
    Yve::U8CString cached;
    // The flag governs storing, not reading: a cached result is used even when it is false.
    EXPECT_EQ(session->ExecuteQuery("select 1", cached, false), 0);
    EXPECT_EQ(cached, Yve::U8CString("<row a=\"1\"/>"));
    // One entry after two requests: the second never reached the database.
    EXPECT_EQ(session->executedQueries, std::vector<std::string>{"select 1"});

    // A failure is handed on, not cached, and asked again next time.
    EXPECT_EQ(session->ExecuteQuery("broken", result, true), -5);
    EXPECT_EQ(session->ExecuteQuery("broken", result, true), -5);
    session->queryAnswers["broken"] = {0, "repaired", std::nullopt};
    EXPECT_EQ(session->ExecuteQuery("broken", result, true), 0);
    EXPECT_EQ(result, Yve::U8CString("repaired"));
    // One "select 1" and three times "broken"; the cached request added nothing.
    EXPECT_EQ(session->executedQueries.size(), 4u);

    // Without the keep flag nothing is cached; a thrown int passes through.
    session->queryAnswers["once"] = {0, "first", std::nullopt};
    EXPECT_EQ(session->ExecuteQuery("once", result, false), 0);
    session->queryAnswers["once"] = {0, "second", std::nullopt};
    EXPECT_EQ(session->ExecuteQuery("once", result, true), 0);
    // The first answer was not kept, so the database was asked again and gave the new text.
    EXPECT_EQ(result, Yve::U8CString("second"));
    EXPECT_THROW(session->ExecuteQuery("throws", result, true), int);

    // TryExecuteQuery always asks the database, cached or not.
    const size_t before = session->executedQueries.size();
    // "select 1" is still cached with its old text, yet the changed one comes back and the count
    // of executed queries rises by one.
    EXPECT_EQ(session->TryExecuteQuery("select 1", result), 0);
    EXPECT_EQ(result, Yve::U8CString("changed"));
    EXPECT_EQ(session->executedQueries.size(), before + 1);
}

} // namespace
