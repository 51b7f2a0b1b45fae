/*
 * Pins the positions and texts of the object kind tables: index 13 is the last kind, 14 gives an
 * empty name, and stored lengths must equal the texts' real lengths.
 */
#include "dbinfo/objectkinds.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace YvQtApp;

TEST(ObjectKinds, FixedOrderAndLengths)
{
    EXPECT_EQ(Hollisk::dbObjectTypeName(0), "Tables");
    EXPECT_EQ(Hollisk::dbObjectTypeName(5), "Stored Procedures");
    EXPECT_EQ(Hollisk::dbObjectTypeName(13), "Java");
    EXPECT_TRUE(Hollisk::dbObjectTypeName(14).isEmpty());
    for (const auto& kind : Hollisk::kDbObjectType)
        EXPECT_EQ(int(strlen(kind.text)), kind.length);
    EXPECT_STREQ(Hollisk::ObjectTypes[0].suffix, "\\v-temporal");
    EXPECT_EQ(Hollisk::ObjectTypes[6].object_type, 8);
}
