// The SQLWCHAR text conversion of the ODBC wrappers.
#include "dbinfo/apiodbc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<SQLWCHAR> wide(const QString& text, size_t extraZeros)
{
    std::vector<SQLWCHAR> units(text.utf16(), text.utf16() + text.size());
    units.insert(units.end(), extraZeros, 0);
    return units;
}

TEST(SqlWcharText, LengthsAndTerminators)
{
    const QString text = QStringLiteral("Grüße 𝄞 €");
    const std::vector<SQLWCHAR> units = wide(text, 8);
    const long chars = long(text.size());
    EXPECT_EQ(ApiODBC::SqlWcharToUTF8QString(units.data(), chars), text);
    // A count that reaches into the zero-filled tail stops at the terminator.
    EXPECT_EQ(ApiODBC::SqlWcharToUTF8QString(units.data(), long(units.size())), text);
    EXPECT_EQ(ApiODBC::SqlWcharToUTF8QString(units.data(), 2), QStringLiteral("Gr"));
    EXPECT_TRUE(ApiODBC::SqlWcharToUTF8QString(units.data(), 0).isEmpty());
    EXPECT_TRUE(ApiODBC::SqlWcharToUTF8QString(units.data(), -5).isEmpty());
    EXPECT_TRUE(ApiODBC::SqlWcharToUTF8QString(nullptr, 10).isEmpty());
}

} // namespace
