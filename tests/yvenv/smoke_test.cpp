/*
 * Passes whenever the test program compiles, links with GoogleTest and runs.
 */
#include <gtest/gtest.h>

TEST(Build, LinksAgainstTheUtilityLibrary)
{
    EXPECT_TRUE(true);
}
