// Weighted references between described objects and their back references.

#include "objects/CObjectInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Handle = std::shared_ptr<IYVDBObjectInfo>;

// No option is set, so "Exclude" is absent and the object counts as not excluded.
Handle makeObject()
{
    return std::make_shared<CPlainObjectInfo>();
}

// The weight recorded from `from` to `to`, or -100 when it answers 100.
int weightOf(const Handle& from, const Handle& to)
{
    // The start value of -1 is not used as a weight by these tests, so an answer that reports
    // success without writing a weight would show up as -1.
    int weight = -1;
    const int result = from->RefObjects_GetWeight(to, &weight);
    return result == 100 ? -100 : weight;
}

// Looks at the set of references alone. It is kept apart from weightOf because the two can
// disagree: after a clear the weight is still answered although the reference is gone.
bool references(const Handle& from, const Handle& to)
{
    return from->get_RefObjects()->count(to) == 1;
}

// Back references are stored as weak_ptr, so the handle is wrapped in one for the lookup.
bool backReferences(const Handle& object, const Handle& referrer)
{
    return object->get_BackRefObjects()->count(std::weak_ptr<IYVDBObjectInfo>(referrer)) == 1;
}

// Takes text because the tests depend on which spellings count: "Yes", "yES" and "1" exclude an
// object, "no" and "0" do not.
void exclude(const Handle& object, const char* value)
{
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "Exclude", value);
}

// A fresh pair for each test. Forward references own their target, so a pair that refers both ways
// would never be freed if the destructor did not clear both sides.
struct A_B
{
    Handle a = makeObject();
    Handle b = makeObject();
    ~A_B()
    {
        // References both ways keep each other: the holder clears them.
        a->RefObjects_clear();
        b->RefObjects_clear();
    }
};

// Inserting an object into itself returns 0 like a success, but records no reference, no back
// reference and no weight. A caller cannot tell from the result that nothing was stored.
TEST(References, AnObjectDoesNotReferenceItself)
{
    Handle a = makeObject();
    EXPECT_EQ(a->RefObjects_insert(a, 5), 0);
    EXPECT_TRUE(a->get_RefObjects()->empty());
    EXPECT_TRUE(a->get_BackRefObjects()->empty());
    EXPECT_EQ(weightOf(a, a), -100);
}

// One insert writes in two places: the reference and its weight on a, the back reference on b. The
// opposite direction stays empty.
TEST(References, InsertRecordsWeightAndBackReference)
{
    A_B o;
    EXPECT_EQ(o.a->RefObjects_insert(o.b, 4), 0);
    EXPECT_TRUE(references(o.a, o.b));
    EXPECT_EQ(weightOf(o.a, o.b), 4);
    EXPECT_TRUE(backReferences(o.b, o.a));
    EXPECT_FALSE(backReferences(o.a, o.b));
    EXPECT_EQ(weightOf(o.b, o.a), -100);
}

struct WeightCase
{
    const char* name;
    std::vector<int> weights;
    const char* exclude; // B's "Exclude" option, or null
    // The weight that has to be stored after all inserts.
    int kept;
};

class WeightTest : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(WeightTest, TheGreaterWeightStaysUnlessTheObjectIsExcluded)
{
    const WeightCase& c = GetParam();
    A_B o;
    if (c.exclude)
        exclude(o.b, c.exclude);
    // Each insert returns 0, also when the weight it brings is not taken, as with 3 after 5.
    for (int weight : c.weights)
        EXPECT_EQ(o.a->RefObjects_insert(o.b, weight), 0);
    // Repeated inserts of the same object update one entry on either side and do not add another.
    EXPECT_EQ(o.a->get_RefObjects()->size(), 1u);
    EXPECT_EQ(o.b->get_BackRefObjects()->size(), 1u);
    if (c.exclude && std::string(c.exclude) != "no") {
        // An excluded object answers no weight; the last one given is stored.
        EXPECT_EQ(weightOf(o.a, o.b), -100);
        // The option is switched off so the stored weight can be read. With "Yes" and the weights
        // 5 and 3 the result is 3, while the same weights with "no" leave 5.
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(o.b.get(), "Exclude", "0");
    }
    EXPECT_EQ(weightOf(o.a, o.b), c.kept);
}

// The last argument names each case after its first field. GoogleTest accepts only letters, digits
// and underscores there, and the names have to be unique.
INSTANTIATE_TEST_SUITE_P(Weights, WeightTest,
                         ::testing::Values(WeightCase{"FiveThenThree", {5, 3}, nullptr, 5},
                                           WeightCase{"ThreeThenFive", {3, 5}, nullptr, 5},
                                           WeightCase{"SameTwice", {2, 2}, nullptr, 2},
                                           WeightCase{"ExcludedYesFiveThenThree", {5, 3}, "Yes", 3},
                                           WeightCase{"ExcludedMixedCase", {5, 3}, "yES", 3},
                                           WeightCase{"ExcludedOne", {5, 3}, "1", 3},
                                           WeightCase{"NotExcludedByNo", {5, 3}, "no", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Between opposite directions the smaller number wins: b to a has 2, so a to b with 5 is dropped
// although the insert returns 0. This is the reverse of repeated inserts in one direction, where
// the greater number stays.
TEST(References, AHeavierOppositeReferenceStays)
{
    A_B o;
    o.b->RefObjects_insert(o.a, 2);
    EXPECT_EQ(o.a->RefObjects_insert(o.b, 5), 0);
    EXPECT_FALSE(references(o.a, o.b));
    EXPECT_EQ(weightOf(o.a, o.b), -100);
    EXPECT_TRUE(references(o.b, o.a));
    EXPECT_EQ(weightOf(o.b, o.a), 2);
    EXPECT_TRUE(backReferences(o.a, o.b));
}

// The new reference has weight 2. An opposite one of 7 loses because its number is greater, and
// one of 2 loses because a tie goes to the newer reference.
TEST(References, AnEqualOrLighterOppositeReferenceIsReplaced)
{
    for (int opposite : {2, 7}) {
        SCOPED_TRACE(opposite);
        A_B o;
        o.b->RefObjects_insert(o.a, opposite);
        EXPECT_EQ(o.a->RefObjects_insert(o.b, 2), 0);
        // Replacing removes the whole opposite entry: the reference and its weight on b, and the
        // back reference on a.
        EXPECT_FALSE(references(o.b, o.a));
        EXPECT_EQ(weightOf(o.b, o.a), -100);
        EXPECT_FALSE(backReferences(o.a, o.b));
        EXPECT_TRUE(references(o.a, o.b));
        EXPECT_EQ(weightOf(o.a, o.b), 2);
        EXPECT_TRUE(backReferences(o.b, o.a));
    }
}

// Without the option the opposite weight 1 would beat 9 and only b to a would remain. As a is
// excluded, no weight is answered for it, so both directions are recorded and the two objects own
// each other until A_B clears them.
TEST(References, AnExcludedObjectDoesNotSeeTheOppositeReference)
{
    A_B o;
    o.b->RefObjects_insert(o.a, 1);
    exclude(o.a, "1");
    EXPECT_EQ(o.a->RefObjects_insert(o.b, 9), 0);
    EXPECT_TRUE(references(o.a, o.b));
    EXPECT_TRUE(references(o.b, o.a));
    EXPECT_TRUE(backReferences(o.a, o.b));
    EXPECT_TRUE(backReferences(o.b, o.a));
}

// Erasing touches just the named object: the reference to c keeps its weight 4.
TEST(References, EraseForgetsWeightReferenceAndBackReference)
{
    A_B o;
    Handle c = makeObject();
    o.a->RefObjects_insert(o.b, 3);
    o.a->RefObjects_insert(c, 4);
    EXPECT_EQ(o.a->RefObjects_erase(o.b), 0);
    EXPECT_EQ(weightOf(o.a, o.b), -100);
    EXPECT_FALSE(references(o.a, o.b));
    EXPECT_FALSE(backReferences(o.b, o.a));
    EXPECT_EQ(weightOf(o.a, c), 4);
    // What is absent is skipped.
    EXPECT_EQ(o.a->RefObjects_erase(o.b), 0);
    // b never referred to a, and erasing still returns 0, so callers need not look first.
    EXPECT_EQ(o.b->RefObjects_erase(o.a), 0);
}

// This is where clear and erase differ: after an erase the weight answers 100, after a clear it is
// still 3 and 6. A remembered weight is therefore no proof that a reference exists.
TEST(References, ClearKeepsTheWeightsButDropsReferencesAndBackReferences)
{
    A_B o;
    Handle c = makeObject();
    o.a->RefObjects_insert(o.b, 3);
    o.a->RefObjects_insert(c, 6);
    EXPECT_EQ(o.a->RefObjects_clear(), 0);
    EXPECT_TRUE(o.a->get_RefObjects()->empty());
    EXPECT_TRUE(o.b->get_BackRefObjects()->empty());
    EXPECT_TRUE(c->get_BackRefObjects()->empty());
    EXPECT_EQ(weightOf(o.a, o.b), 3);
    EXPECT_EQ(weightOf(o.a, c), 6);
}

// Insert and erase answer a null handle with -4. The weight query answers 100, the same as for an
// unknown object, and leaves the caller's variable at 42.
TEST(References, EmptyHandlesAreRefused)
{
    Handle a = makeObject();
    int weight = 42;
    EXPECT_EQ(a->RefObjects_insert(nullptr, 1), -4);
    EXPECT_EQ(a->RefObjects_erase(nullptr), -4);
    EXPECT_EQ(a->RefObjects_GetWeight(nullptr, &weight), 100);
    EXPECT_EQ(weight, 42);
    EXPECT_TRUE(a->get_RefObjects()->empty());
}

// The reference is recorded first, so that the query finds a weight and has to deal with the null
// pointer instead of answering 100.
TEST(References, ANullWeightPointerIsRefusedForAKnownReference)
{
    A_B o;
    o.a->RefObjects_insert(o.b, 3);
    EXPECT_EQ(o.a->RefObjects_GetWeight(o.b, nullptr), -4);
}

// The order of the set follows memory addresses, not insertion or weight, so it can change from
// run to run. Code that needs a stable order has to sort for itself.
TEST(References, OrderedByTheAddressOfTheObject)
{
    Handle a = makeObject();
    std::vector<Handle> targets;
    for (int i = 0; i < 6; ++i) {
        targets.push_back(makeObject());
        a->RefObjects_insert(targets.back(), i);
    }
    const IYVDBObjectInfo* previous = nullptr;
    for (const Handle& target : *a->get_RefObjects()) {
        // std::less gives a total order for pointers to unrelated objects, which the built-in
        // operator does not promise.
        EXPECT_TRUE(std::less<const IYVDBObjectInfo*>()(previous, target.get()));
        previous = target.get();
    }
}

} // namespace
