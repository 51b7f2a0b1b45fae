// Who keeps whom alive: children and forward references own; back references
// and every link to a description are weak. A whole graph built and dropped
// frees everything (LeakSanitizer checks the rest), and an object that
// outlives its description finds no description.

#include "core/TestDatabaseSession.h"
#include "objects/CColumnInfoBase.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/YVDBObjectDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using yvtest::TestDatabaseSession;
using Handle = std::shared_ptr<IYVDBObjectInfo>;

// The binding is stored as an option that holds a weak_ptr, which the type tag shows. The use
// count of 1 confirms that the view adds no owner.
TEST(Ownership, ObjectsAreBoundWeaklyToTheirDescription)
{
    auto session = TestDatabaseSession::Create();
    Handle view = session->MakeObject(2, "View");
    // The session is cast to the interface type first, because a base class can lie at another
    // address than the whole object.
    EXPECT_EQ(view->GetDatabaseInfo(), static_cast<IYVDBDatabaseSession*>(session.get()));
    Yve::U8CString tag;
    EXPECT_EQ(view->GetOptTypeName("DatabaseInfo", tag), 1);
    EXPECT_STREQ(tag.c_str(), "St8weak_ptrI20IYVDBDatabaseSessionE");
    EXPECT_EQ(session.use_count(), 1);
}

TEST(Ownership, AnObjectThatOutlivesItsDescriptionFindsNone)
{
    auto session = TestDatabaseSession::Create();
    // A weak handle watches the session without adding an owner, so the reset below can really
    // destroy it.
    std::weak_ptr<TestDatabaseSession> watch = session;
    Handle table = session->MakeObject(0);
    Handle column = session->MakeObject(17);
    session.reset();
    EXPECT_TRUE(watch.expired());
    // Looking up the description of an orphaned object gives null and not a dangling pointer. Code
    // that may run after the session has ended has to check for it.
    EXPECT_EQ(table->GetDatabaseInfo(), nullptr);
    EXPECT_EQ(YVDBLockDatabaseInfo(table.get()), nullptr);
    EXPECT_EQ(column->GetDatabaseInfo(), nullptr);
    // A column has a second way to its description, GetDatabaseDescription, and this one has to
    // come back empty as well.
    auto asColumn = std::dynamic_pointer_cast<CColumnInfoBase>(column);
    ASSERT_NE(asColumn, nullptr);
    EXPECT_EQ(asColumn->GetDatabaseDescription(), nullptr);
    // The object itself still works.
    table->set_ObjectName("orders");
    // The name lives in the object, so it can be set and read without a description.
    EXPECT_STREQ(table->get_ObjectName().c_str(), "orders");
}

TEST(Ownership, AColumnRemembersItsDescriptionWithoutKeepingIt)
{
    auto session = TestDatabaseSession::Create();
    auto column = std::dynamic_pointer_cast<CColumnInfoBase>(session->MakeObject(17));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetDatabaseDescription().get(), static_cast<IYVDBDatabaseInfo2*>(session.get()));
    // GetDatabaseDescription returned an owning handle, but that temporary ended with its
    // statement. The count is back to 1, so the column itself holds no share.
    EXPECT_EQ(session.use_count(), 1);
}

TEST(Ownership, BackReferencesDoNotKeepTheReferrer)
{
    Handle referrer = std::make_shared<CPlainObjectInfo>();
    Handle target = std::make_shared<CPlainObjectInfo>();
    std::weak_ptr<IYVDBObjectInfo> watch = referrer;
    referrer->RefObjects_insert(target, 1);
    // Makes sure that the back reference existed. Without this the check for an empty set at the
    // end would pass even if nothing had ever been recorded.
    ASSERT_EQ(target->get_BackRefObjects()->size(), 1u);
    // The last owner of the referrer goes here, as the target's back reference is weak and does
    // not count.
    referrer.reset();
    EXPECT_TRUE(watch.expired());
    // The referrer took itself out of the target's back references.
    EXPECT_TRUE(target->get_BackRefObjects()->empty());
}

TEST(Ownership, ForwardReferencesOwnUntilCleared)
{
    Handle a = std::make_shared<CPlainObjectInfo>();
    Handle b = std::make_shared<CPlainObjectInfo>();
    std::weak_ptr<IYVDBObjectInfo> watchB = b;
    a->RefObjects_insert(b, 1);
    // After this the reference in a is the only owner of b, so b has to survive until the clear.
    b.reset();
    EXPECT_FALSE(watchB.expired());
    a->RefObjects_clear();
    // The weight is still answered, but it keeps nothing alive.
    EXPECT_TRUE(watchB.expired());
}

// Builds objects with children, references and data types and keeps just weak handles outside the
// inner block. Whatever is still alive after the block is held by an ownership cycle or a stray
// owner.
TEST(Ownership, AWholeGraphIsFreedWithItsDescription)
{
    std::vector<std::weak_ptr<IYVDBObjectInfo>> watches;
    std::weak_ptr<IYVDBDataTypeInfo> watchType;
    std::weak_ptr<TestDatabaseSession> watchSession;
    {
        auto session = TestDatabaseSession::Create();
        watchSession = session;
        std::vector<Handle> tables;
        for (int t = 0; t < 3; ++t) {
            Handle table = session->MakeObject(0);
            for (int c = 0; c < 4; ++c) {
                Handle column = session->MakeObject(17);
                table->ChildObjects_insert(column);
                std::shared_ptr<IYVDBDataTypeInfo> type;
                // The dynamic cast finds the column class and the static cast goes on to the
                // interface, so that get_DataType is called through IYVDBColumnInfo.
                std::static_pointer_cast<IYVDBColumnInfo>(std::dynamic_pointer_cast<CColumnInfoBase>(column))
                    ->get_DataType(type);
                // Overwritten for each column, so the check at the end covers the data type of the
                // last column created.
                watchType = type;
                watches.push_back(column);
            }
            Handle index = session->MakeObject(33, "Index");
            table->ChildObjects_insert(index);
            watches.push_back(index);
            watches.push_back(table);
            tables.push_back(table);
        }
        Handle view = session->MakeObject(2, "View");
        Handle procedure = session->MakeObject(6, "StoredProcedure");
        watches.push_back(view);
        watches.push_back(procedure);
        // A view over two tables, a procedure over the view, and references
        // both ways between the first two tables (the excluded one does not
        // see the opposite reference).
        view->RefObjects_insert(tables[0], 3);
        view->RefObjects_insert(tables[1], 2);
        procedure->RefObjects_insert(view, 5);
        // Together with the insert after the next step, this makes the two tables own each other.
        // Nothing in the test clears them, so the pair has to be released when the description
        // goes.
        tables[0]->RefObjects_insert(tables[1], 1);
        // Has to come before the next insert. Otherwise the opposite weight 1 would beat 4, the
        // second reference would be dropped and the size check for the second table would fail.
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(tables[1].get(), "Exclude", "Yes");
        tables[1]->RefObjects_insert(tables[0], 4);
        ASSERT_EQ(tables[0]->get_RefObjects()->size(), 1u);
        ASSERT_EQ(tables[1]->get_RefObjects()->size(), 1u);
        // Free-standing objects bound to the description as well.
        auto free = std::make_shared<CPlainObjectInfo>();
        // Binds an object that was not made by the session. It counts in ObjectCount and finds the
        // description like the others.
        session->Adopt(free);
        view->ChildObjects_insert(free);
        watches.push_back(free);
        // Each of the 3 tables brings 4 columns, an index and itself, which makes 6. The view, the
        // procedure and the adopted object add 3, so 21 in all.
        EXPECT_EQ(session->ObjectCount(), 3u * 6u + 3u);
        // Every object has to be alive and bound at this point, or the expiry checks after the
        // block would prove nothing. The locked handle ends with each round and keeps nothing
        // alive.
        for (const auto& watch : watches) {
            const Handle object = watch.lock();
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->GetDatabaseInfo(), static_cast<IYVDBDatabaseSession*>(session.get()));
        }
    }
    // The block has ended, so the local handles and the session are gone. Any watch that has not
    // expired points to an object that leaked.
    EXPECT_TRUE(watchSession.expired());
    EXPECT_TRUE(watchType.expired());
    for (const auto& watch : watches)
        EXPECT_TRUE(watch.expired());
}

} // namespace
