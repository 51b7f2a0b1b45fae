// The SQLWCHAR text conversion of the ODBC wrappers and the locale they need.
#include "dbinfo/apiodbc.h"
#include "dbinfo/utf8environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <langinfo.h>
#include <string>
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

// CTest runs each case in a process of its own, so the locale set here
// stays here.
TEST(Utf8CharacterType, SetOnlyForCharactersAndOnlyWhenNeeded)
{
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    EXPECT_STREQ(nl_langinfo(CODESET), "ANSI_X3.4-1968");
    EXPECT_TRUE(Utf8Environment::settle());
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    // Messages, numbers and collation stay the user's.
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "C");

    // A UTF-8 locale of the user's is kept as it is.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "en_US.UTF-8"));
    EXPECT_TRUE(Utf8Environment::settle());
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "en_US.UTF-8");
}

} // namespace
