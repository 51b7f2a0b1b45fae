// Selecting objects by type name, collecting descendants, the object kinds
// of a DBMS and handing a data type from one column to another.
#include "core/TestDatabaseSession.h"
#include "core/TraceCapture.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/CYVDBDatabaseInfo.h"
#include "objects/YVDBObjectLists.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

using Handle = std::shared_ptr<IYVDBObjectInfo>;

// A null xmlName leaves "XMLName" unset, which is a different state from an empty text and is what
// makes "untyped" below an object without a type. The mark is stored as text, so a test can give
// "1", "0" or no mark.
Handle Object(const char* xmlName, const char* name, const char* synonymToView = nullptr)
{
    Handle object = std::make_shared<CPlainObjectInfo>();
    if (xmlName)
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", xmlName);
    if (synonymToView)
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "Synonym2View", synonymToView);
    object->set_ObjectName(name);
    return object;
}

// Keeps the order of the list, so a comparison checks order as well as membership. An empty handle
// becomes "<empty>" instead of being dereferenced, which lets lists that hold null handles be
// compared too.
std::vector<std::string> Names(const YVDBObjectHandleList& objects)
{
    std::vector<std::string> names;
    for (const Handle& object : objects)
        names.push_back(object ? object->get_ObjectName().c_str() : "<empty>");
    return names;
}

// Runs the tests under a UTF-8 locale with traces captured. The base fixture is set up first and
// torn down last, so the locale change lies wholly inside the capture.
class ObjectListTest : public TraceCaptureTest
{
protected:
    void SetUp() override
    {
        TraceCaptureTest::SetUp();
        // setlocale returns null when the machine lacks this locale. The fatal assertion in SetUp
        // then keeps the test body from running under the wrong locale.
        ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
    }
    void TearDown() override
    {
        // The locale belongs to the whole process, so without this step later tests in the same
        // binary would inherit it. "C" is what a C++ program starts with.
        std::setlocale(LC_ALL, "C");
        TraceCaptureTest::TearDown();
    }
};

TEST_F(ObjectListTest, SelectionByTypeName)
{
    // The order matters, because the expected lists below follow it. The mark takes "marked" out
    // of the "Synonym" selection, while "markedTable" is found both as a view and under its own
    // type "Table". A mark of "0" counts as none, so "markedNo" stays a synonym.
    YVDBObjectHandleList objects{
        Object("View", "view"),
        Object("Table", "table"),
        Object("Synonym", "marked", "1"),
        Object("Synonym", "synonym"),
        Object(nullptr, "untyped"),
        Object("Synonym", "markedNo", "0"),
        Object("Table", "markedTable", "1"),
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"View", {"view", "marked", "markedTable"}},
        {"view", {"marked", "markedTable"}}, // the marked objects in any case, a real view only exactly
        {"VIEW", {"marked", "markedTable"}},
        {"Synonym", {"synonym", "markedNo"}},
        {"synonym", {}},
        {"Table", {"table", "markedTable"}},
        {"", {"untyped"}},
        {"Column", {}},
    };
    // Type names are compared exactly: "synonym" finds nothing although two objects are selected
    // by "Synonym". The empty name selects the object whose type was never set.
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(Names(YVDBGetObjectList(objects, type)), expected) << type;
    }
    // The range form; the input is not changed.
    auto from = std::next(objects.begin());
    // The range starts at the second object, so "view" drops out and just the two marked objects
    // remain.
    EXPECT_EQ(Names(YVDBGetObjectList(from, objects.end(), "View")),
              (std::vector<std::string>{"marked", "markedTable"}));
    EXPECT_EQ(objects.size(), 7u);
    // The untyped object went through the selections above without a trace, so a missing option is
    // no failure. The null handle below differs in this.
    EXPECT_TRUE(traces().empty());

    // An empty handle reads as an object without a type, with a trace per option.
    YVDBObjectHandleList withEmpty{nullptr, Object("View", "v")};
    // The empty handle is selected and stays in the result as a null handle, so a caller asking
    // for "" has to be ready for one.
    EXPECT_EQ(Names(YVDBGetObjectList(withEmpty, "")), std::vector<std::string>{"<empty>"});
    // The type in the text is a mangled name as GCC and Clang write it under the Itanium C++ ABI.
    // Another ABI would give other text.
    EXPECT_EQ(traces(),
              (std::vector<std::string>{
                  "\nFAILED to get param. Unsupported object type (type: St10shared_ptrI15IYVDBObjectInfoE)",
                  "\nFAILED to get param. Unsupported object type (type: St10shared_ptrI15IYVDBObjectInfoE)"}));
}

TEST_F(ObjectListTest, DescendantsDepthFirst)
{
    // The tree is root with A, U, B and B again; A holds C, U holds D, and B holds E and F.
    Handle root = Object("Table", "root");
    Handle a = Object("Index", "A");
    Handle b = Object("Trigger", "B");
    Handle c = Object("Column", "C");
    Handle unknown = Object("Unknown", "U");
    Handle underUnknown = Object("Comment", "D");
    Handle drop = Object("DropTable", "E");
    Handle data = Object("TableData", "F");
    root->ChildObjects_insert(a);
    root->ChildObjects_insert(unknown);
    root->ChildObjects_insert(b);
    root->ChildObjects_insert(b); // listed twice: walked twice
    a->ChildObjects_insert(c);
    unknown->ChildObjects_insert(underUnknown);
    b->ChildObjects_insert(drop);
    b->ChildObjects_insert(data);
    // U itself is missing from the result, but its child D is there: an object of type "Unknown"
    // is left out while the walk still goes through it. The starting object is not listed either.
    EXPECT_EQ(Names(YVDBGetChildObjectsList(root)),
              (std::vector<std::string>{"A", "C", "D", "B", "E", "F", "B", "E", "F"}));
    // A leaf and a null handle both give an empty list, so callers need no check of their own.
    EXPECT_TRUE(YVDBGetChildObjectsList(c).empty());
    EXPECT_TRUE(YVDBGetChildObjectsList(nullptr).empty());

    // An object that is its own descendant ends the walk there.
    c->ChildObjects_insert(root);
    c->ChildObjects_insert(a);
    // C now leads back to root and to A, both of which are on the current path, so neither is
    // entered or listed again and the result is the same as before. B is still walked twice,
    // because its second listing is not below the first.
    EXPECT_EQ(Names(YVDBGetChildObjectsList(root)),
              (std::vector<std::string>{"A", "C", "D", "B", "E", "F", "B", "E", "F"}));
    // Starting from A, root is an ordinary descendant and is listed after C. Its child A is the
    // start of the walk and is skipped, then D and the two passes through B follow.
    EXPECT_EQ(Names(YVDBGetChildObjectsList(a)),
              (std::vector<std::string>{"C", "root", "D", "B", "E", "F", "B", "E", "F"}));
    // The cycle is the test's own: break it so the objects are freed.
    c->get_ChildObjects()->clear();
}

// Each row names an object kind and a DBMS version, with the answer expected for the pair.
TEST(ObjectKindsOfADbms, SupportTable)
{
    struct Case
    {
        int objectKind;
        int64_t kind;
        int64_t subtype;
        int64_t major;
        bool supported;
    };
    // An unstated value of -1 has no uniform meaning. Kind 3 on SQL Server is refused for major
    // version 8, accepted for 9 and also accepted for -1, whereas kind 5 on Sybase is refused when
    // the subtype is -1.
    const Case cases[] = {
        {5, YVDB_DB_SYBASE, YVDB_SYBASE_IQ, -1, false},
        {5, YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE, -1, true},
        {5, YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE, -1, true},
        {5, YVDB_DB_SYBASE, -1, -1, false},
        {5, YVDB_DB_MSSQL, -1, 8, true},
        {5, YVDB_DB_DB2, -1, -1, true},
        {5, YVDB_DB_SingleStoreDB, -1, -1, true},
        {5, YVDB_DB_TERADATA, -1, -1, false},
        {3, YVDB_DB_MSSQL, -1, 8, false},
        {3, YVDB_DB_MSSQL, -1, 9, true},
        {3, YVDB_DB_MSSQL, -1, -1, true},
        {3, YVDB_DB_DB2, -1, -1, false},
        {3, YVDB_DB_ORA, -1, -1, true},
        {3, YVDB_DB_INGRES, -1, -1, true},
        {3, YVDB_DB_SYBASE, 1, -1, false},
        {10, YVDB_DB_ORA, -1, -1, false},
        {10, YVDB_DB_MSSQL, -1, -1, true},
        {11, YVDB_DB_MSSQL, 0, 7, true},
        {11, YVDB_DB_SYBASE, 1, -1, false},
        {0, YVDB_DB_ACCESS, -1, -1, true},
        {6, 60, -1, -1, true},
    };
    for (const Case& c : cases) {
        auto description = std::make_shared<CYVDBDatabaseInfo>(YVDBMakeVersionInfo(c.kind, c.subtype, c.major, 0));
        // The row is printed on failure, since the loop would otherwise not tell which one broke.
        EXPECT_EQ(YVDBDBSupportObjectP(c.objectKind, description), c.supported)
            << c.objectKind << " on " << c.kind << "/" << c.subtype << "/" << c.major;
    }
    // Without a description: no DBMS, so only the kinds every DBMS has.
    EXPECT_TRUE(YVDBDBSupportObjectP(0, nullptr));
    EXPECT_TRUE(YVDBDBSupportObjectP(17, nullptr));
    // Each of these kinds is supported by at least one DBMS in the table above, so the refusal
    // here comes from the absent description.
    for (int kind : {3, 5, 10, 11})
        EXPECT_FALSE(YVDBDBSupportObjectP(kind, nullptr)) << kind;
}

TEST(ColumnDataTypes, HandedFromOneColumnToAnother)
{
    auto session = yvtest::TestDatabaseSession::Create();
    auto source = std::dynamic_pointer_cast<CColumnInfoBase>(session->MakeObject(17));
    auto target = std::dynamic_pointer_cast<CColumnInfoBase>(session->MakeObject(17));
    auto own = std::make_shared<CDataTypeInfo>();
    // The target starts with a data type of its own, so an unwanted overwrite or reset would show
    // in the checks that follow.
    target->set_DataTypeInfo(own);
    std::shared_ptr<IYVDBDataTypeInfo> type;

    // A source without a data type, or one that is no column, changes nothing.
    ResetDatatypeInfo(source, target);
    target->get_DataTypeInfo(type);
    EXPECT_EQ(type, own);
    // These three calls have an unsuitable source or no target. They have to return without a
    // crash, and the check after them shows that the target kept its type.
    ResetDatatypeInfo(session->MakeObject(0), target);
    ResetDatatypeInfo(nullptr, target);
    ResetDatatypeInfo(source, nullptr);
    target->get_DataTypeInfo(type);
    EXPECT_EQ(type, own);

    // EXPECT_EQ on shared_ptr compares addresses, so the check below proves that the description
    // is shared and not copied. A later change to it through one column is seen through the other.
    auto shared = std::make_shared<CDataTypeInfo>();
    source->set_DataTypeInfo(shared);
    ResetDatatypeInfo(source, target);
    target->get_DataTypeInfo(type);
    EXPECT_EQ(type, shared); // both columns refer to the same description
    ResetDatatypeInfo(source, session->MakeObject(2)); // a target that is no column
}

} // namespace
