/*
 * Checks the mapping between WzdType and its texts in both directions. Two texts parse to
 * EmbeddedSQL, and the flag picks which one comes back. Matching is case-sensitive: "database"
 * gives Application.
 */
#include "execution/common.h"

#include <gtest/gtest.h>

using namespace YvQtApp;

TEST(WzdType, NamesRoundTripAndUnknownTextsFallBackToApplication)
{
    struct Case
    {
        const char* text;
        WzdType type;
    };
    const Case cases[] = {
        {"Application", WzdType::Application},  {"Database", WzdType::Database},
        {"E-SQL/DB-API", WzdType::EmbeddedSQL}, {"EmbeddedSQL", WzdType::EmbeddedSQL},
        {"database", WzdType::Application},     {"", WzdType::Application},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wzdTypeFromString(QString::fromLatin1(c.text)), c.type) << c.text;

    EXPECT_EQ(stringFromWzdType(WzdType::EmbeddedSQL, false), "E-SQL/DB-API");
    EXPECT_EQ(stringFromWzdType(WzdType::EmbeddedSQL, true), "EmbeddedSQL");
    // Unlike parsing, this direction has no fallback: an unmatched value gives empty text.
    EXPECT_TRUE(stringFromWzdType(static_cast<WzdType>(7), false).isEmpty());
}
