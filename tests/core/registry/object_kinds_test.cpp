// Object-kind codes, their names in both directions and the text helpers.
#include "registry/YVDBObjectKinds.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

namespace {

TEST(ObjectKinds, TypeNames)
{
    const struct
    {
        unsigned long code;
        const char* name;
    } cases[] = {
        {0, "Table"},
        {1, "DataType"},
        {6, "StoredProcedure"},
        {17, "Column"},
        {18, ""},
        {19, ""},
        {20, ""},
        {26, ""},
        {29, ""},
        {32, ""},
        {34, "Physical File Key"},
        {36, "schema"},
        {38, ""},
        {42, "Variable"},
        {43, ""},
        {ULONG_MAX, ""}, // -1
    };
    for (const auto& c : cases)
        EXPECT_EQ(YVDBIdentifierTypeToString(c.code), c.name) << c.code;
}

TEST(ObjectKinds, NamesToCodes)
{
    const struct
    {
        const char* name;
        int64_t code;
    } cases[] = {
        {"Column", 17},
        {"Table", 0},
        {"DataType", 32},
        {"table", 13},
        {"", 13},
        {"Unknown", -1},
        {"DropIndex", 33},
        {"Index", 33},
        {"Label", 13},
        {"Physical File Key", 13},
        {"AdditionalObject", 13},
        {"schema", 36},
        {"Schema", 13},
        {"DefaultBinding", 31},
        {"Default", 11},
        {"Rule", 10},
        {"RuleBinding", 30},
        {"Column ", 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YVDBIdentifierStringToType(c.name), c.code) << '"' << c.name << '"';
}

TEST(ObjectKinds, NamedKindsReadBackToTheirCode)
{
    // Except the names the reverse mapping does not know or maps elsewhere.
    for (unsigned long code = 0; code <= 42; ++code) {
        const Yve::U8CString name = YVDBIdentifierTypeToString(code);
        if (name.IsEmpty() || code == 1 || code == 34 || code == 35 || code == 37)
            continue;
        EXPECT_EQ(YVDBIdentifierStringToType(name), static_cast<int64_t>(code)) << name;
    }
}

TEST(ObjectKinds, ShortTable)
{
    ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
    EXPECT_EQ(StringToYVDB_DBO_Type("storedprocedure"), 6);
    EXPECT_EQ(StringToYVDB_DBO_Type("table"), 0);
    EXPECT_EQ(StringToYVDB_DBO_Type("TABLE"), 0);
    EXPECT_EQ(StringToYVDB_DBO_Type("Event"), 16);
    EXPECT_EQ(StringToYVDB_DBO_Type("Column"), -1); // the short table ends at Event
    EXPECT_EQ(StringToYVDB_DBO_Type(""), -1);
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(YVDB_DBO_TypeToString(0), "Table");
    EXPECT_EQ(YVDB_DBO_TypeToString(16), "Event");
    // The end marker and every index past it give the empty text.
    for (unsigned long index : {17ul, 18ul, 43ul, 1000ul, ULONG_MAX})
        EXPECT_EQ(YVDB_DBO_TypeToString(index), "") << index;
}

TEST(ObjectKinds, LogNames)
{
    const struct
    {
        int code;
        const char* name;
    } cases[] = {
        {6, "stored procedure"},
        {12, "user defined type"},
        {23, "references constraint"},
        {0, "table"},
        {36, "schema"},
        {34, "physical  file  key"},
        {18, ""},
        {-1, ""},
        {INT_MIN, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YVDBGetLogObjectName(c.code), c.name) << c.code;
}

TEST(ObjectKinds, BusinessLogic)
{
    for (int code = -2; code <= 45; ++code) {
        const bool expected = code == 2 || code == 6 || code == 7 || code == 8 || code == 9 || code == 13;
        EXPECT_EQ(IsBusinessLogicObject(code), expected) << code;
    }
}

TEST(ObjectKinds, ObjectIdsRiseByOne)
{
    const int first = YVDBGetNextObjectID();
    EXPECT_EQ(YVDBGetNextObjectID(), first + 1);
    EXPECT_EQ(YVDBGetNextObjectID(), first + 2);
}

TEST(ObjectKinds, ToString)
{
    EXPECT_EQ(YVDBToString(-42), "-42");
    EXPECT_EQ(YVDBToString(INT_MIN), "-2147483648");
    EXPECT_EQ(YVDBToString(0), "0");
    EXPECT_EQ(YVDBToString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(YVDBToString("abc"), "abc");
    EXPECT_EQ(YVDBToString(Yve::U8CString("Grüße")), "Grüße");
}

} // namespace
