#include "options/OptionResultCodes.h"
#include "options/OptionValueTraits.h"
#include "options/YVDBOptionSet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

int readInt(YVDBOptionSet& set, const char* name)
{
    void* stored = nullptr;
    EXPECT_EQ(set.GetOptValue(name, "i", &stored), 0);
    return stored ? *static_cast<int*>(stored) : -999;
}

struct ArgumentCase
{
    const char* name;
    const char* type;
    int32_t expected;
};

class OptionSetArguments : public ::testing::TestWithParam<ArgumentCase>
{
};

// The checks run in the order name null, name empty, type null, type empty,
// for reads and stores alike; a refused read leaves its output alone.
TEST_P(OptionSetArguments, AreCheckedInOrderForReadsAndStores)
{
    const ArgumentCase& c = GetParam();
    YVDBOptionSet set;
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_EQ(set.GetOptValue(c.name, c.type, &out), c.expected);
    EXPECT_EQ(out, &sentinel);
    const int value = 7;
    EXPECT_EQ(set.SetOptValue(c.name, c.type, &value), c.expected);
    EXPECT_TRUE(set.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Codes, OptionSetArguments,
                         ::testing::Values(ArgumentCase{nullptr, nullptr, -3}, ArgumentCase{nullptr, "", -3},
                                           ArgumentCase{nullptr, "i", -3}, ArgumentCase{"", nullptr, -4},
                                           ArgumentCase{"", "", -4}, ArgumentCase{"", "i", -4},
                                           ArgumentCase{"a", nullptr, -5}, ArgumentCase{"a", "", -6}),
                         [](const ::testing::TestParamInfo<ArgumentCase>& info) {
                             const auto describe = [](const char* text) -> std::string {
                                 return !text ? "Null" : *text ? "Given" : "Empty";
                             };
                             return "Name" + describe(info.param.name) + "Type" + describe(info.param.type);
                         });

TEST(OptionSet, FirstStoreFixesTheTagAndLaterStoresOverwriteInPlace)
{
    YVDBOptionSet set;
    EXPECT_TRUE(set.IsEmpty());
    int first = 5;
    ASSERT_EQ(set.SetOptValue("Count", "i", &first), 0);
    EXPECT_FALSE(set.IsEmpty());
    Yve::U8CString tag;
    EXPECT_EQ(set.GetOptTypeName("Count", tag), 1);
    EXPECT_EQ(tag, "i");

    void* address = nullptr;
    ASSERT_EQ(set.GetOptValue("Count", "i", &address), 0);
    EXPECT_NE(address, &first); // the set keeps its own copy
    EXPECT_EQ(*static_cast<int*>(address), 5);

    int second = 9;
    EXPECT_EQ(set.SetOptValue("Count", "i", &second), 0);
    void* again = nullptr;
    EXPECT_EQ(set.GetOptValue("Count", "i", &again), 0);
    EXPECT_EQ(again, address);
    EXPECT_EQ(*static_cast<int*>(again), 9);

    long other = 11;
    EXPECT_EQ(set.SetOptValue("Count", "l", &other), YVDB::OPTION_TYPE_CLASH);
    EXPECT_EQ(readInt(set, "Count"), 9);
    EXPECT_EQ(set.GetOptTypeName("Count", tag), 1);
    EXPECT_EQ(tag, "i");

    void* clash = nullptr;
    EXPECT_EQ(set.GetOptValue("Count", "l", &clash), YVDB::OPTION_TYPE_CLASH);
    EXPECT_EQ(clash, address); // given, though callers read only on 0

    void* absent = &first;
    EXPECT_EQ(set.GetOptValue("Missing", "i", &absent), YVDB::OPTION_ABSENT);
    EXPECT_EQ(absent, nullptr);
}

TEST(OptionSet, ValuesOutliveTheCallersVariables)
{
    YVDBOptionSet set;
    {
        Yve::U8CString text("a text longer than any small-string buffer of the library");
        ASSERT_EQ(set.SetOptValue("Text", OptionValueTraits<Yve::U8CString>::kTag, &text), 0);
        auto shared = std::make_shared<std::string>("held");
        ASSERT_EQ(set.SetOptValue("Bytes", OptionValueTraits<std::string>::kTag, shared.get()), 0);
    }
    void* stored = nullptr;
    ASSERT_EQ(set.GetOptValue("Text", OptionValueTraits<Yve::U8CString>::kTag, &stored), 0);
    EXPECT_EQ(*static_cast<Yve::U8CString*>(stored), "a text longer than any small-string buffer of the library");
    ASSERT_EQ(set.GetOptValue("Bytes", OptionValueTraits<std::string>::kTag, &stored), 0);
    EXPECT_EQ(*static_cast<std::string*>(stored), "held");
}

TEST(OptionSet, StoresOnlyTypesItCanCopyAndRelease)
{
    YVDBOptionSet set;
    int value = 1;
    EXPECT_EQ(set.SetOptValue("Odd", "7Unknown", &value), YVDB::OPTION_UNKNOWN_TYPE);
    EXPECT_EQ(set.SetOptValue("Null", "i", nullptr), YVDB::OPTION_NULL_VALUE);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.IsOptionValid("Odd"));
}

TEST(OptionSet, PresenceTypeNameAndLetterCase)
{
    YVDBOptionSet set;
    EXPECT_FALSE(set.IsOptionValid(nullptr));
    EXPECT_FALSE(set.IsOptionValid(""));
    int lower = 1;
    int upper = 2;
    ASSERT_EQ(set.SetOptValue("name", "i", &lower), 0);
    ASSERT_EQ(set.SetOptValue("NAME", "i", &upper), 0);
    EXPECT_TRUE(set.IsOptionValid("name"));
    EXPECT_FALSE(set.IsOptionValid("Name"));
    EXPECT_EQ(readInt(set, "name"), 1);
    EXPECT_EQ(readInt(set, "NAME"), 2);

    Yve::U8CString tag("unchanged");
    EXPECT_EQ(set.GetOptTypeName("Name", tag), 0);
    EXPECT_EQ(set.GetOptTypeName(nullptr, tag), 0);
    EXPECT_EQ(tag, "unchanged");
}

TEST(OptionSet, BodyXmlIsReadAsText)
{
    Yve::U8CString body("stale");
    YVDBOptionSet absent;
    EXPECT_EQ(absent.get_BodyXML_Option(body), 1);
    EXPECT_TRUE(body.IsEmpty());

    YVDBOptionSet flag;
    bool on = true;
    ASSERT_EQ(flag.SetOptValue("BodyXML", "b", &on), 0);
    body = "stale";
    EXPECT_EQ(flag.get_BodyXML_Option(body), -1);
    EXPECT_TRUE(body.IsEmpty());

    YVDBOptionSet text;
    const Yve::U8CString xml("<T/>");
    ASSERT_EQ(text.SetOptValue("BodyXML", OptionValueTraits<Yve::U8CString>::kTag, &xml), 0);
    EXPECT_EQ(text.get_BodyXML_Option(body), 0);
    EXPECT_EQ(body, "<T/>");
}

// A set whose own lookup answers "value without tag" for one name: a store
// asks that lookup first and passes its refusal on.
class SetWithUntaggedName : public YVDBOptionSet
{
public:
    int32_t GetOptValue(const char* name, const char* type, void** value) override
    {
        if (name && std::strcmp(name, "Untagged") == 0) {
            *value = nullptr;
            return YVDB::OPTION_NO_TAG;
        }
        return YVDBOptionSet::GetOptValue(name, type, value);
    }
};

TEST(OptionSet, StoreHonoursTheObjectsOwnLookup)
{
    SetWithUntaggedName set;
    int value = 3;
    EXPECT_EQ(set.SetOptValue("Untagged", "i", &value), YVDB::OPTION_NO_TAG);
    EXPECT_FALSE(set.IsOptionValid("Untagged"));
    EXPECT_EQ(set.SetOptValue("Tagged", "i", &value), 0);
    Yve::U8CString body;
    EXPECT_EQ(set.get_BodyXML_Option(body), 1);
}

} // namespace
