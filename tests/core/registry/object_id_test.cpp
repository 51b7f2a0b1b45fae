// The object-id counter of a fresh process.
#include "registry/YVDBObjectKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectIds, FirstIdOfAProcessIsOne)
{
    EXPECT_EQ(YVDBGetNextObjectID(), 1);
    EXPECT_EQ(YVDBGetNextObjectID(), 2);
}

} // namespace
