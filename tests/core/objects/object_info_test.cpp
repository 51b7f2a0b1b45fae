// Described objects: what a new one carries, the buffer contract of every text
// getter, names, XML attributes, children, messages, body and cast.

#include "objects/CColumnInfoBase.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CObjectInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/IYVDBTableInfo.h"
#include "objects/YVDBGetStrValue.h"
#include "options/CYVDBOptionWrapper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Table = CObjectInfoT<0, IYVDBObjectInfo>;

std::shared_ptr<Table> makeTable()
{
    return std::make_shared<Table>();
}

int objectId(IYVDBOptionSet* object)
{
    int id = -1;
    EXPECT_TRUE(CYVDBOptionWrapper::GetOptSetParam<int>(object, "ObjectID", id));
    return id;
}

std::string textOption(IYVDBOptionSet* object, const char* name)
{
    Yve::U8CString value;
    CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(object, name, value);
    return value.c_str();
}

std::vector<std::pair<std::string, std::string>> attributesOf(IYVDBObjectInfo& object)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto& entry : *object.get_XMLAttributes())
        attributes.emplace_back(entry.first.c_str(), entry.second.c_str());
    return attributes;
}

// ---------------------------------------------------------------- the string-getter contract

struct StrValueCase
{
    const char* name;
    size_t size;
    int result;
    size_t length;
    const char* buffer; // what the buffer holds afterwards
};

class StrValueTest : public ::testing::TestWithParam<StrValueCase>
{
};

TEST_P(StrValueTest, CopiesBytesAndReportsTheLength)
{
    const StrValueCase& c = GetParam();
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    buffer[7] = '\0';
    size_t length = 99;
    EXPECT_EQ(YVDBGetStrValue("abc", buffer, c.size, &length), c.result);
    EXPECT_EQ(length, c.length);
    EXPECT_STREQ(buffer, c.buffer);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StrValueTest,
                         ::testing::Values(StrValueCase{"SizeZeroOnlyMeasures", 0, 0, 3, "#######"},
                                           StrValueCase{"SizeOneGivesTheEmptyText", 1, 0, 0, ""},
                                           StrValueCase{"SizeThreeCutsToTwo", 3, 0, 2, "ab"},
                                           StrValueCase{"SizeFourCopiesAll", 4, 0, 3, "abc"},
                                           StrValueCase{"LargerSizeCopiesAll", 7, 0, 3, "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrValue, NullLengthGivesMinusOneAndWritesNothing)
{
    char buffer[4] = "xyz";
    EXPECT_EQ(YVDBGetStrValue("abc", buffer, sizeof buffer, nullptr), -1);
    EXPECT_STREQ(buffer, "xyz");
}

TEST(StrValue, SizeZeroAcceptsANullBuffer)
{
    size_t length = 0;
    EXPECT_EQ(YVDBGetStrValue("abcdef", nullptr, 0, &length), 0);
    EXPECT_EQ(length, 6u);
}

TEST(StrValue, CountsBytesNotCodePoints)
{
    char buffer[4];
    size_t length = 0;
    // "Ä" and "é" are two bytes each: a cut may split a code point.
    EXPECT_EQ(YVDBGetStrValue("\xC3\x84\xC3\xA9", buffer, 0, &length), 0);
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(YVDBGetStrValue("\xC3\x84\xC3\xA9", buffer, sizeof buffer, &length), 0);
    EXPECT_EQ(length, 3u);
    EXPECT_STREQ(buffer, "\xC3\x84\xC3");
}

// Every buffer getter of a described object follows the contract.
TEST(ObjectTexts, EveryBufferGetterFollowsTheContract)
{
    auto table = makeTable();
    table->set_DatabaseName("db1");
    table->set_SchemaName("sc1");
    table->set_ObjectName("ob1");
    table->set_TypeName("ty1");
    table->set_Body("bo1");
    using Getter = std::function<int(char*, size_t, size_t*)>;
    const std::vector<std::pair<Getter, std::string>> getters{
        {[&](char* b, size_t s, size_t* l) { return table->get_DatabaseName(b, s, l); }, "db1"},
        {[&](char* b, size_t s, size_t* l) { return table->get_SchemaName(b, s, l); }, "sc1"},
        {[&](char* b, size_t s, size_t* l) { return table->get_ObjectName(b, s, l); }, "ob1"},
        {[&](char* b, size_t s, size_t* l) { return table->get_TypeName(b, s, l); }, "ty1"},
        {[&](char* b, size_t s, size_t* l) { return table->get_Body(b, s, l); }, "bo1"},
    };
    for (const auto& getter : getters) {
        SCOPED_TRACE(getter.second);
        char buffer[8] = "-------";
        size_t length = 0;
        EXPECT_EQ(getter.first(nullptr, 0, &length), 0);
        EXPECT_EQ(length, 3u);
        EXPECT_EQ(getter.first(buffer, 3, &length), 0);
        EXPECT_STREQ(buffer, getter.second.substr(0, 2).c_str());
        EXPECT_EQ(getter.first(buffer, 4, &length), 0);
        EXPECT_STREQ(buffer, getter.second.c_str());
        EXPECT_EQ(getter.first(buffer, 4, nullptr), -1);
    }
    EXPECT_STREQ(table->get_DatabaseName().c_str(), "db1");
    EXPECT_STREQ(table->get_SchemaName().c_str(), "sc1");
    EXPECT_STREQ(table->get_ObjectName().c_str(), "ob1");
    EXPECT_STREQ(table->get_TypeName().c_str(), "ty1");
}

TEST(ObjectTexts, TextFormsKeepLongAndEmptyTexts)
{
    auto table = makeTable();
    EXPECT_STREQ(table->get_ObjectName().c_str(), "");
    const std::string longName(5000, 'n');
    table->set_ObjectName((longName + "\xC3\xA9").c_str());
    EXPECT_EQ(std::string(table->get_ObjectName().c_str()), longName + "\xC3\xA9");
}

TEST(ObjectTexts, NullTexts)
{
    auto table = makeTable();
    table->set_DatabaseName("db");
    table->set_SchemaName("sc");
    table->set_Body("body");
    table->set_ObjectName("ob");
    EXPECT_EQ(table->set_DatabaseName(nullptr), 0);
    EXPECT_EQ(table->set_SchemaName(nullptr), 0);
    EXPECT_EQ(table->set_Body(nullptr), 0);
    EXPECT_STREQ(table->get_DatabaseName().c_str(), "db");
    EXPECT_STREQ(table->get_SchemaName().c_str(), "sc");
    EXPECT_THROW(table->set_ObjectName(nullptr), std::logic_error);
    EXPECT_THROW(table->set_TypeName(nullptr), std::logic_error);
    EXPECT_STREQ(table->get_ObjectName().c_str(), "ob");
}

// ---------------------------------------------------------------- a new object

TEST(NewObject, TableCarriesItsIdNeedDependAndXMLName)
{
    auto table = makeTable();
    const int id = objectId(table.get());
    EXPECT_EQ(textOption(table.get(), "NeedDepend"), "1");
    EXPECT_EQ(textOption(table.get(), "XMLName"), "Table");
    Yve::U8CString tag;
    EXPECT_EQ(table->GetOptTypeName("ObjectID", tag), 1);
    EXPECT_STREQ(tag.c_str(), "i");
    // Capital letters sort before small ones.
    const std::vector<std::pair<std::string, std::string>> expected{{"NeedDepend", "1"}, {"id", std::to_string(id)}};
    EXPECT_EQ(attributesOf(*table), expected);
}

TEST(NewObject, ConsecutiveObjectsHaveConsecutiveIds)
{
    auto first = makeTable();
    auto second = std::make_shared<CPlainObjectInfo>();
    auto third = std::make_shared<CColumnInfoBase>();
    EXPECT_EQ(objectId(second.get()), objectId(first.get()) + 1);
    EXPECT_EQ(objectId(third.get()), objectId(second.get()) + 1);
}

TEST(NewObject, XMLNameFollowsTheKind)
{
    const std::vector<std::pair<std::shared_ptr<IYVDBObjectInfo>, std::string>> cases{
        {makeTable(), "Table"},
        {std::make_shared<CPlainObjectInfo>(), ""},
        {std::make_shared<CPlainObjectInfo>(nullptr), ""},
        {std::make_shared<CColumnInfoBase>(), "Column"},
        {std::make_shared<CDataTypeInfo>(), "DataType"},
        {std::make_shared<CObjectInfoT<2, IYVDBObjectInfo>>(), "View"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOption(c.first.get(), "XMLName"), c.second);
        EXPECT_EQ(textOption(c.first.get(), "NeedDepend"), "1");
        EXPECT_EQ(c.first->get_XMLAttributes()->size(), 2u);
    }
}

TEST(NewObject, EmptyListsAndContainers)
{
    auto table = makeTable();
    EXPECT_TRUE(table->get_RefObjects()->empty());
    EXPECT_TRUE(table->get_BackRefObjects()->empty());
    EXPECT_TRUE(table->get_ChildObjects()->empty());
    EXPECT_TRUE(table->get_ConvErrors().empty());
    EXPECT_TRUE(table->get_ConvWarnings().empty());
    EXPECT_TRUE(table->get_ConvInfos().empty());
    EXPECT_EQ(table->GetDatabaseInfo(), nullptr);
}

// ---------------------------------------------------------------- XML attributes

TEST(XMLAttributes, AbsentAttributeAnswers100WhateverTheLength)
{
    auto table = makeTable();
    char buffer[4] = "xyz";
    size_t length = 7;
    EXPECT_EQ(table->Get_XMLAttributes_attrib("missing", buffer, sizeof buffer, &length), 100);
    EXPECT_EQ(table->Get_XMLAttributes_attrib("missing", buffer, sizeof buffer, nullptr), 100);
    EXPECT_EQ(length, 7u);
    EXPECT_STREQ(buffer, "xyz");
    EXPECT_EQ(table->Get_XMLAttributes_attrib("NeedDepend", buffer, sizeof buffer, nullptr), -1);
}

TEST(XMLAttributes, NullValueCreatesEmptyOrKeepsTheValue)
{
    auto table = makeTable();
    // Drop "NeedDepend" to see every set put it back.
    table->get_XMLAttributes()->erase(Yve::U8CString("NeedDepend"));
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(table.get(), "NeedDepend", "0");

    EXPECT_EQ(table->Set_XMLAttributes_attrib("fresh", nullptr), 0);
    char buffer[16];
    size_t length = 0;
    EXPECT_EQ(table->Get_XMLAttributes_attrib("fresh", buffer, sizeof buffer, &length), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(textOption(table.get(), "NeedDepend"), "1");
    EXPECT_EQ(table->Get_XMLAttributes_attrib("NeedDepend", buffer, sizeof buffer, &length), 0);
    EXPECT_STREQ(buffer, "1");

    table->Set_XMLAttributes_attrib("kept", "value");
    table->Set_XMLAttributes_attrib("kept", nullptr);
    EXPECT_EQ(table->Get_XMLAttributes_attrib("kept", buffer, sizeof buffer, &length), 0);
    EXPECT_STREQ(buffer, "value");

    table->Set_XMLAttributes_attrib(nullptr, "anonymous");
    EXPECT_EQ(table->Get_XMLAttributes_attrib(nullptr, buffer, sizeof buffer, &length), 0);
    EXPECT_STREQ(buffer, "anonymous");
    EXPECT_EQ(table->Get_XMLAttributes_attrib("", buffer, sizeof buffer, &length), 0);
}

TEST(XMLAttributes, TheMapIsTheObjectsOwnAndOrderedByBytes)
{
    auto table = makeTable();
    (*table->get_XMLAttributes())[Yve::U8CString("b")] = "2";
    table->Set_XMLAttributes_attrib("a", "1");
    table->Set_XMLAttributes_attrib("Z", "0");
    std::vector<std::string> names;
    for (const auto& entry : *table->get_XMLAttributes())
        names.emplace_back(entry.first.c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"NeedDepend", "Z", "a", "b", "id"}));
}

// ---------------------------------------------------------------- Cyrillic look-alikes

struct ReplaceCase
{
    const char* value; // null: no option
    bool replaced;
};

TEST(ObjectNames, ReplaceNonEnglishSymbolsOnlyWhenTheOptionSaysYes)
{
    const std::vector<ReplaceCase> cases{
        {"Yes", true}, {"yes", true}, {"YES", true},   {"yEs", true},    {"no", false},
        {"1", false},  {"", false},   {"yes ", false}, {nullptr, false},
    };
    const char* cyrillic = "\xD0\xA1USTOMER"; // U+0421 CYRILLIC CAPITAL LETTER ES
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        auto table = makeTable();
        if (c.value)
            CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(table.get(), "REPLACE_NON_EN_SYMBOLS", c.value);
        table->set_TypeName(cyrillic);
        table->set_ObjectName(cyrillic);
        const std::string expected = c.replaced ? "CUSTOMER" : cyrillic;
        EXPECT_EQ(std::string(table->get_TypeName().c_str()), expected);
        EXPECT_EQ(std::string(table->get_ObjectName().c_str()), expected);
        table->set_ObjectName("");
        EXPECT_STREQ(table->get_ObjectName().c_str(), "");
    }
}

// ---------------------------------------------------------------- children, messages, body

TEST(Children, KeptInInsertionOrderDuplicatesIncluded)
{
    auto parent = makeTable();
    auto a = std::make_shared<CPlainObjectInfo>();
    auto b = std::make_shared<CPlainObjectInfo>();
    EXPECT_EQ(parent->ChildObjects_insert(a), 0);
    EXPECT_EQ(parent->ChildObjects_insert(b), 0);
    EXPECT_EQ(parent->ChildObjects_insert(a), 0);
    const std::vector<std::shared_ptr<IYVDBObjectInfo>> children(parent->get_ChildObjects()->begin(),
                                                                 parent->get_ChildObjects()->end());
    EXPECT_EQ(children, (std::vector<std::shared_ptr<IYVDBObjectInfo>>{a, b, a}));
}

TEST(Messages, ThreeListsInTheOrderAdded)
{
    auto table = makeTable();
    using Add = void (IYVDBObjectInfo::*)(const char*);
    using Get = std::list<Yve::U8CString>& (IYVDBObjectInfo::*)();
    using Clear = void (IYVDBObjectInfo::*)();
    struct Kind
    {
        Add add;
        Get get;
        Clear clear;
    };
    const std::vector<Kind> kinds{
        {&IYVDBObjectInfo::add_ConvError, &IYVDBObjectInfo::get_ConvErrors, &IYVDBObjectInfo::clear_ConvErrors},
        {&IYVDBObjectInfo::add_ConvWarning, &IYVDBObjectInfo::get_ConvWarnings, &IYVDBObjectInfo::clear_ConvWarnings},
        {&IYVDBObjectInfo::add_ConvInfo, &IYVDBObjectInfo::get_ConvInfos, &IYVDBObjectInfo::clear_ConvInfos},
    };
    IYVDBObjectInfo& object = *table;
    for (size_t k = 0; k < kinds.size(); ++k) {
        (object.*kinds[k].add)("first");
        (object.*kinds[k].add)(nullptr);
        (object.*kinds[k].add)("third");
        std::vector<std::string> texts;
        for (const auto& text : (object.*kinds[k].get)())
            texts.emplace_back(text.c_str());
        EXPECT_EQ(texts, (std::vector<std::string>{"first", "", "third"}));
        // The lists are separate.
        for (size_t other = 0; other < kinds.size(); ++other)
            if (other > k) {
                EXPECT_TRUE((object.*kinds[other].get)().empty());
            }
    }
    for (const Kind& kind : kinds) {
        (object.*kind.clear)();
        EXPECT_TRUE((object.*kind.get)().empty());
    }
}

TEST(Body, IsNeverEncrypted)
{
    auto table = makeTable();
    table->set_Body("create table t");
    bool encrypted = true;
    EXPECT_EQ(table->IsBodyEncrypted(&encrypted), 0);
    EXPECT_FALSE(encrypted);
    EXPECT_EQ(table->IsBodyEncrypted(nullptr), -4);
}

TEST(Body, TableBodyXMLIsTheStoredOptionOrEmpty)
{
    auto table = makeTable();
    table->ChildObjects_insert(std::make_shared<CPlainObjectInfo>());
    Yve::U8CString body("leftover");
    EXPECT_EQ(table->get_BodyXML_Option(body), 0);
    EXPECT_STREQ(body.c_str(), "");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(table.get(), "BodyXML", "<Stored/>");
    EXPECT_EQ(table->get_BodyXML_Option(body), 0);
    EXPECT_STREQ(body.c_str(), "<Stored/>");
    // A "BodyXML" of another type is no body.
    auto other = makeTable();
    CYVDBOptionWrapper::SetOptSetParam<int>(other.get(), "BodyXML", 5);
    body = "leftover";
    EXPECT_EQ(other->get_BodyXML_Option(body), 0);
    EXPECT_STREQ(body.c_str(), "");
}

// ---------------------------------------------------------------- cast

TEST(Cast, ToTheInterfacesTheObjectHas)
{
    auto table = makeTable();
    EXPECT_EQ(table->cast<IYVDBObjectInfo>().get(), static_cast<IYVDBObjectInfo*>(table.get()));
    EXPECT_EQ(table->cast<IYVDBColumnInfo>(), nullptr);
    EXPECT_EQ(table->cast<IYVDBDataTypeInfo>(), nullptr);
    EXPECT_EQ(table->cast<IYVDBTableInfo>(), nullptr);
    auto column = std::make_shared<CColumnInfoBase>();
    EXPECT_EQ(column->cast<IYVDBColumnInfo>().get(), static_cast<IYVDBColumnInfo*>(column.get()));
    auto dataType = std::make_shared<CDataTypeInfo>();
    EXPECT_EQ(dataType->cast<IYVDBDataTypeInfo>().get(), static_cast<IYVDBDataTypeInfo*>(dataType.get()));
}

TEST(Cast, AnObjectNoSharedPointerOwnsGivesAnEmptyHandle)
{
    Table onStack;
    EXPECT_EQ(onStack.cast<IYVDBObjectInfo>(), nullptr);
}

} // namespace
