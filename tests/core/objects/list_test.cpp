// Lists: the cursor, duplicate suppression by identity, and the defaults.

#include "objects/CObjectInfoT.h"
#include "objects/CPartitionInfo.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/CYVDBUnknownListT.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Handle = std::shared_ptr<IYVDBObject>;

Handle makeObject(const char* name = "same")
{
    auto object = std::make_shared<CPlainObjectInfo>();
    object->set_ObjectName(name);
    return object;
}

// Everything get_Next hands out until it answers something other than 0.
template <class List> std::vector<typename List::Handle> drain(List& list, int* last = nullptr)
{
    std::vector<typename List::Handle> items;
    typename List::Handle item;
    int result = 0;
    while ((result = list.get_Next(item)) == 0)
        items.push_back(item);
    if (last)
        *last = result;
    return items;
}

std::shared_ptr<CYVDBUnknownList> makeList()
{
    return std::make_shared<CYVDBUnknownList>();
}

TEST(UnknownList, NewListIsEmpty)
{
    auto list = makeList();
    Handle item;
    EXPECT_EQ(list->get_Next(item), 100);
    EXPECT_EQ(item, nullptr);
    long length = -1;
    EXPECT_EQ(list->get_Length(&length), 0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(list->get_Length(nullptr), -4);
}

TEST(UnknownList, SameObjectOnceEqualObjectsBoth)
{
    auto list = makeList();
    Handle a = makeObject(), b = makeObject(), a2 = a;
    EXPECT_EQ(list->Add(a), 0);
    EXPECT_EQ(list->Add(b), 0);
    EXPECT_EQ(list->Add(a2), 0);
    long length = 0;
    list->get_Length(&length);
    EXPECT_EQ(length, 2);
    int last = 0;
    EXPECT_EQ(drain(*list, &last), (std::vector<Handle>{a, b}));
    EXPECT_EQ(last, 100);
    size_t read = 9, cached = 9;
    EXPECT_EQ(list->get_Count(read, cached), 0);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(cached, 0u);
}

TEST(UnknownList, ElementsAddedAtTheEndWaitForAReset)
{
    auto list = makeList();
    Handle a = makeObject(), b = makeObject(), c = makeObject();
    list->Add(a);
    list->Add(b);
    drain(*list);
    list->Add(c);
    Handle item;
    EXPECT_EQ(list->get_Next(item), 100);
    EXPECT_EQ(list->Reset(), 0);
    EXPECT_EQ(drain(*list), (std::vector<Handle>{a, b, c}));
}

TEST(UnknownList, ElementsAddedDuringAnIterationAreReached)
{
    auto list = makeList();
    Handle a = makeObject(), b = makeObject(), c = makeObject();
    list->Add(a);
    list->Add(b);
    Handle item;
    ASSERT_EQ(list->get_Next(item), 0);
    list->Add(c);
    EXPECT_EQ(drain(*list), (std::vector<Handle>{b, c}));
}

TEST(UnknownList, ClearEmptiesButKeepsThePosition)
{
    auto list = makeList();
    Handle a = makeObject(), d = makeObject();
    std::weak_ptr<IYVDBObject> watch = a;
    list->Add(a);
    drain(*list);
    EXPECT_EQ(list->Clear(), 0);
    a.reset();
    EXPECT_TRUE(watch.expired()); // the list let its element go
    list->Add(d);
    Handle item;
    EXPECT_EQ(list->get_Next(item), 100);
    list->Reset();
    EXPECT_EQ(drain(*list), (std::vector<Handle>{d}));
}

TEST(UnknownList, AFreshListStartsFromTheFirstElementWithoutReset)
{
    auto list = makeList();
    Handle a = makeObject();
    list->Add(a);
    EXPECT_EQ(drain(*list), (std::vector<Handle>{a}));
}

TEST(UnknownList, TwoReadersShareOneCursor)
{
    auto list = makeList();
    Handle a = makeObject(), b = makeObject();
    list->Add(a);
    list->Add(b);
    std::shared_ptr<IYVDBList<Handle>> other = list;
    Handle item;
    list->get_Next(item);
    other->get_Next(item);
    EXPECT_EQ(item, b);
    EXPECT_EQ(list->get_Next(item), 100);
}

TEST(UnknownList, EmptyHandlesAreNotElements)
{
    auto list = makeList();
    EXPECT_EQ(list->Add(nullptr), 0);
    long length = -1;
    list->get_Length(&length);
    EXPECT_EQ(length, 0);
}

TEST(ObjectInfoList, HandsOutDescriptionsAndSkipsOtherObjects)
{
    auto list = std::make_shared<CYVDBObjectInfoList>();
    auto table = std::make_shared<CObjectInfoT<0, IYVDBObjectInfo>>();
    list->Add(table);
    list->Add(std::make_shared<CPartitionInfo>()); // not a described object
    EXPECT_EQ(drain(*list), (std::vector<std::shared_ptr<IYVDBObjectInfo>>{table}));
    std::shared_ptr<IYVDBList<std::shared_ptr<IYVDBObjectInfo>>> shared = list->shared_from_this();
    EXPECT_EQ(shared.get(), list.get());
}

// The defaults of a list that knows only its position.
class CountingList : public CYVDBListT<IYVDBList<Handle>>
{
public:
    int get_Next(Handle& element) override
    {
        element = makeObject();
        ++m_position;
        return 0;
    }
    int Add(std::shared_ptr<IYVDBObject>) override { return 0; }
};

TEST(ListDefaults, PositionLengthAndClear)
{
    CountingList list;
    Handle item;
    list.get_Next(item);
    list.get_Next(item);
    size_t read = 0, cached = 77;
    EXPECT_EQ(list.get_Count(read, cached), 0);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(cached, 77u); // left as it was
    long length = 5;
    EXPECT_EQ(list.get_Length(&length), -3);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(list.Clear(), -3);
    EXPECT_EQ(list.Reset(), 0);
    list.get_Count(read, cached);
    EXPECT_EQ(read, 0u);
}

} // namespace
