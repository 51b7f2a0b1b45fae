// The scripted stand-ins answer what they were given: codes, texts and thrown ints.
#include "core/ScriptedDependentObject.h"
#include "core/ScriptedList.h"
#include "core/ScriptedParser.h"
#include "core/ScriptedRow.h"
#include "core/ScriptedTable.h"
#include "core/TestDatabaseSession.h"
#include "objects/CYVDBUnknownListT.h"
#include "plugins/IYVDBSQLError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace yvtest;
using ObjectHandle = std::shared_ptr<IYVDBObject>;
using InfoHandle = std::shared_ptr<IYVDBObjectInfo>;

TEST(TestKit, ListsHandOutTheirStepsThenTheEnd)
{
    auto first = std::make_shared<CPlainObjectInfo>();
    auto second = std::make_shared<CPlainObjectInfo>();
    // An element given to the constructor, or later through Add, becomes a step that answers 0.
    ScriptedList<InfoHandle> list({first});
    // A step holds the code, the element and, if wanted, an int to throw.
    list.steps.push_back({400, nullptr, std::nullopt});
    list.steps.push_back({0, second, 13});
    list.Add(second);
    InfoHandle element;
    EXPECT_EQ(list.get_Next(element), 0);
    EXPECT_EQ(element, first);
    EXPECT_EQ(list.get_Next(element), 400);
    // The thrown 13 wins over the step's code 0. The step is used up all the same, so the next
    // call moves on to the added element.
    EXPECT_THROW(list.get_Next(element), int);
    EXPECT_EQ(list.get_Next(element), 0);
    EXPECT_EQ(element, second);
    EXPECT_EQ(list.get_Next(element), 100);
    size_t read = 0;
    size_t cached = 0;
    list.get_Count(read, cached);
    // Four steps were handed out, the failing and the throwing one included; the call that
    // answered 100 at the end is not counted.
    EXPECT_EQ(read, 4u);
    list.Reset();
    EXPECT_EQ(list.get_Next(element), 0);
    EXPECT_EQ(element, first);
}

TEST(TestKit, TablesRowsAndDependencies)
{
    auto table = std::make_shared<ScriptedTable>();
    auto row = std::make_shared<ScriptedRow>();
    row->names = {"A", "B"};
    row->values = {"1", "x<y"};
    row->xml = "<Row A=\"1\" />";
    auto columns = std::make_shared<ScriptedList<ObjectHandle>>(std::vector<ObjectHandle>{row});
    // Keyed by object type, with the code to answer and the list to hand out.
    table->tableObjects[17] = {0, columns};
    table->tableObjects[22] = {-2, nullptr};
    std::shared_ptr<IYVDBList<ObjectHandle>> list;
    EXPECT_EQ(table->get_TableObjects(17, list, "%"), 0);
    EXPECT_EQ(list, columns);
    EXPECT_EQ(table->get_TableObjects(22, list, "%"), -2);
    // A type without a script answers 300. The cached lookup below does so even for 17, because
    // tableObjects serves only the plain one.
    EXPECT_EQ(table->get_TableObjects(33, list, "IX"), 300);
    EXPECT_EQ(table->get_CachedTableObjects(17, list, "%"), 300);
    // Calls are recorded whatever they answer, and cached ones are marked.
    EXPECT_EQ(table->listingCalls, (std::vector<std::string>{"17 %", "22 %", "33 IX", "cached 17 %"}));
    table->set_TableObjectsXml(22, "<Result/>");
    EXPECT_EQ(table->storedXml.at(22), "<Result/>");

    ObjectHandle element;
    columns->get_Next(element);
    // The list hands out plain objects, so the row's values are reached through a cast to its
    // other interface.
    auto asRow = std::dynamic_pointer_cast<IYVDBExecuteDatabaseInfo>(element);
    ASSERT_TRUE(asRow);
    std::deque<Yve::U8CString> values;
    asRow->get_RowValues(values);
    EXPECT_EQ(values.back(), Yve::U8CString("x<y"));

    auto view = std::make_shared<ScriptedView>();
    view->dependencies = std::make_shared<CYVDBObjectInfoList>();
    // A code other than 0 does not hold back the list; the caller gets both.
    view->code = 300;
    std::shared_ptr<IYVDBList<InfoHandle>> dependencies;
    EXPECT_EQ(view->cast<IYVDBViewInfo>()->get_Dependencies(dependencies), 300);
    EXPECT_EQ(dependencies, view->dependencies);
    auto procedure = std::make_shared<ScriptedStoredProcedure>();
    procedure->thrown = -4;
    EXPECT_THROW(procedure->get_Dependencies(dependencies), int);
    // A procedure is not a view, so the cast gives null.
    EXPECT_FALSE(procedure->cast<IYVDBViewInfo>());
}

TEST(TestKit, ParserAnswersAndRecords)
{
    ScriptedParser parser;
    // Scripts are keyed by method name; set_Query has none and answers 0.
    parser.codes["Parse"] = -3;
    parser.throws["get_Result"] = 8;
    parser.errorText = "4 'x' unexpected";
    EXPECT_EQ(parser.set_Query("select"), 0);
    EXPECT_EQ(parser.Parse(0), -3);
    std::shared_ptr<IYVDBSQLError> error;
    parser.get_LastError(error);
    // Eight bytes leave room for seven characters and the terminating zero, so the text is cut to
    // "4 'x' u", while the length still reports all 16 characters.
    char text[8];
    uint64_t length = 0;
    error->get_Text(text, sizeof text, &length);
    EXPECT_STREQ(text, "4 'x' u");
    EXPECT_EQ(length, parser.errorText.size());
    Yve::U8CString result;
    EXPECT_THROW(parser.get_Result(result), int);
    // A call is recorded before it throws, so get_Result is listed too.
    EXPECT_EQ(parser.calls, (std::vector<std::string>{"set_Query select", "Parse 0", "get_LastError", "get_Result"}));
}

TEST(TestKit, SessionRecordsWhatTheLibraryAsksOfItsConnection)
{
    auto session = TestDatabaseSession::Create();
    EXPECT_EQ(session->AddObjectsToCache(17, "", "s", "t", std::make_shared<CYVDBUnknownList>()), 0);
    ASSERT_EQ(session->addedToCache.size(), 1u);
    EXPECT_EQ(session->addedToCache[0].type, 17);
    EXPECT_EQ(session->addedToCache[0].text3, "t");
    EXPECT_EQ(session->GetDatabaseApi(), nullptr);
    Yve::U8CString result("kept");
    // The query fails with -3 and leaves the result text alone, yet it is still recorded.
    EXPECT_EQ(session->TryExecuteQuery("anything", result), -3);
    EXPECT_EQ(result, Yve::U8CString("kept"));
    EXPECT_EQ(session->executedQueries, std::vector<std::string>{"anything"});
}

} // namespace
