#include "YVEBuffer.h"
#include "YVEException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

// A request the C allocator must refuse has to come back as null under ASan too.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

using Yve::YVBuffer;

TEST(YVBuffer, Construction)
{
    YVBuffer none(0);
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(none.capacity, 0u);
    EXPECT_EQ(none.length, 0u);

    YVBuffer sixteen(16);
    EXPECT_NE(sixteen.data, nullptr);
    EXPECT_EQ(sixteen.capacity, 16u);
    EXPECT_EQ(sixteen.length, 16u);
}

TEST(YVBuffer, GrowthRule)
{
    const struct
    {
        size_t resize;
        size_t capacity;
        size_t length;
    } steps[] = {{5, 5, 5}, {6, 10, 6}, {3, 10, 3}, {25, 25, 25}, {26, 50, 26}, {0, 50, 0}};
    YVBuffer buffer;
    for (const auto& step : steps) {
        buffer.Resize(step.resize);
        EXPECT_EQ(buffer.capacity, step.capacity) << step.resize;
        EXPECT_EQ(buffer.length, step.length) << step.resize;
    }
}

TEST(YVBuffer, GrowthKeepsTheContent)
{
    YVBuffer buffer;
    buffer.Assign("abcde", 5);
    buffer.Resize(40);
    EXPECT_EQ(std::string(buffer.data, 5), "abcde");
}

TEST(YVBuffer, AssignFromNullSetsTheLengthOnly)
{
    YVBuffer buffer;
    buffer.Assign(nullptr, 8);
    EXPECT_EQ(buffer.capacity, 8u);
    EXPECT_EQ(buffer.length, 8u);
}

TEST(YVBuffer, AssignFromOverlappingOwnBytes)
{
    YVBuffer buffer;
    buffer.Assign("0123456789", 10);
    buffer.Resize(30); // room for the copy below, grown to capacity 30
    std::memcpy(buffer.data + 10, "abcdefghijklmnopqrst", 20);
    buffer.Assign(buffer.data + 2, 28);
    EXPECT_EQ(buffer.length, 28u);
    EXPECT_EQ(std::string(buffer.data, 28), "23456789abcdefghijklmnopqrst");
}

TEST(YVBuffer, AllocAndReserve)
{
    YVBuffer buffer;
    buffer.Assign("abc", 3);
    buffer.Alloc(3); // same capacity: content stays
    EXPECT_EQ(std::string(buffer.data, 3), "abc");
    buffer.Alloc(10);
    EXPECT_EQ(buffer.capacity, 10u);
    EXPECT_EQ(buffer.length, 3u); // the length is not changed

    buffer.ReserveMemory(100);
    EXPECT_EQ(buffer.capacity, 100u);
    buffer.ReserveMemory(5);
    EXPECT_EQ(buffer.capacity, 100u);

    buffer.Realloc(0);
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_EQ(buffer.capacity, 0u);
    buffer.Free();
    EXPECT_EQ(buffer.data, nullptr);
}

TEST(YVBuffer, CopyAndAssignment)
{
    YVBuffer source(10);
    std::memcpy(source.data, "xyz", 3);
    source.length = 3;

    YVBuffer copy(source);
    EXPECT_EQ(copy.capacity, 10u);
    EXPECT_EQ(copy.length, 3u);
    EXPECT_EQ(std::string(copy.data, 3), "xyz");
    EXPECT_NE(copy.data, source.data);

    YVBuffer larger(64);
    larger = source; // the capacity never shrinks
    EXPECT_EQ(larger.capacity, 64u);
    EXPECT_EQ(larger.length, 3u);
    EXPECT_EQ(std::string(larger.data, 3), "xyz");

    YVBuffer smaller;
    smaller = source;
    EXPECT_EQ(smaller.capacity, 10u);
    EXPECT_EQ(std::string(smaller.data, 3), "xyz");

    smaller = smaller;
    EXPECT_EQ(smaller.length, 3u);

    YVBuffer empty;
    YVBuffer emptyCopy(empty);
    EXPECT_EQ(emptyCopy.data, nullptr);
}

// Storage supplied by a derived buffer is used by every growth path.
class CountingBuffer : public YVBuffer
{
public:
    void Alloc(size_t size) override
    {
        ++allocs;
        YVBuffer::Alloc(size);
    }
    void Realloc(size_t size) override
    {
        ++reallocs;
        YVBuffer::Realloc(size);
    }
    int allocs = 0;
    int reallocs = 0;
};

TEST(YVBuffer, GrowthGoesThroughTheVirtualOperations)
{
    CountingBuffer buffer;
    buffer.Resize(4);
    buffer.Assign("abcdefgh", 8);
    buffer.ReserveMemory(100);
    EXPECT_EQ(buffer.allocs, 1);
    EXPECT_EQ(buffer.reallocs, 2);
}

TEST(YVBuffer, RefusedAllocationRaisesCodedException)
{
    const size_t huge = static_cast<size_t>(1) << 62;
    YVBuffer buffer;
    buffer.Assign("abc", 3);
    try {
        buffer.Resize(huge);
        FAIL() << "no exception";
    } catch (Yve::YVException* raised) {
        std::unique_ptr<Yve::YVException> e(raised);
        EXPECT_EQ(e->ErrCode(), -993);
        EXPECT_EQ(std::string(e->ErrMsg()), "Not enough memory, try to alloc: " + std::to_string(huge));
        EXPECT_NE(std::string(e->ErrFile()).find("YVEBuffer"), std::string::npos);
        EXPECT_GT(e->ErrLine(), 0);
        // The standard description is the base's generic text, not the message.
        EXPECT_EQ(std::string(e->what()), std::exception().what());
    }
    // The old block, capacity and length are untouched.
    EXPECT_EQ(buffer.capacity, 3u);
    EXPECT_EQ(buffer.length, 3u);
    EXPECT_EQ(std::string(buffer.data, 3), "abc");

    try {
        buffer.Alloc(huge);
        FAIL() << "no exception";
    } catch (Yve::YVException* raised) {
        delete raised;
    }
    EXPECT_EQ(std::string(buffer.data, 3), "abc");
    try {
        YVBuffer failed(huge);
        FAIL() << "no exception";
    } catch (Yve::YVException* raised) {
        delete raised;
    }
}

TEST(YVException, CarriesItsFields)
{
    static const char* const file = "some/source.cpp";
    Yve::YVException e(-999, "cannot open file: x", file, 12);
    EXPECT_EQ(e.ErrCode(), -999);
    EXPECT_STREQ(e.ErrMsg(), "cannot open file: x");
    EXPECT_EQ(e.ErrFile(), file);
    EXPECT_EQ(e.ErrLine(), 12);
    try {
        YVE_THROW(Yve::YVERR_SET_OPTION, "cannot set option: %s", "Name");
    } catch (Yve::YVException* raised) {
        std::unique_ptr<Yve::YVException> owned(raised);
        EXPECT_EQ(owned->ErrCode(), -972);
        EXPECT_STREQ(owned->ErrMsg(), "cannot set option: Name");
        EXPECT_STREQ(owned->ErrFile(), __FILE__);
    }
}

} // namespace
