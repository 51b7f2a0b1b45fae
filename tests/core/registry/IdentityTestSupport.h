#pragma once
// Identities and the locale fixture shared by the identifier helper tests.

#include "registry/DBVersionInfo.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

inline DB_VERSION_INFO identity(int64_t kind, int64_t subtype = -1, int64_t major = -1, int64_t minor = -1)
{
    return YVDBMakeVersionInfo(kind, subtype, major, minor);
}

// The order of collated names reads the process locale: every test runs
// under en_US.UTF-8 and puts "C" back after.
class IdentifierLocaleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

template <class Param> class IdentifierLocaleParamTest : public ::testing::TestWithParam<Param>
{
protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};
