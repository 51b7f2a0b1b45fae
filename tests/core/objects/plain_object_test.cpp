// Plain objects render their own body XML: one element named by "XMLName",
// its attributes escaped in key order, its children inside.

#include "description/CXMLDatabaseInfoBuilder.h"
#include "objects/CObjectInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/XmlTextFileHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Leaves "BodyXML" unset, so the body has to be rendered. A test that wants stored text sets it
// afterwards.
std::shared_ptr<CPlainObjectInfo> makePlain(const char* xmlName)
{
    auto object = std::make_shared<CPlainObjectInfo>();
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", xmlName);
    return object;
}

// The id is read from the object, so the expected texts do not depend on which number it was
// given.
std::string idOf(IYVDBOptionSet* object)
{
    int id = 0;
    CYVDBOptionWrapper::GetOptSetParam<int>(object, "ObjectID", id);
    return std::to_string(id);
}

std::string bodyOf(IYVDBOptionSet& object)
{
    // The start text shows that the call replaces its output and does not append to it.
    Yve::U8CString body("leftover");
    EXPECT_EQ(object.get_BodyXML_Option(body), 0);
    return body.c_str();
}

// The stored text wins over everything else: neither the child nor the attribute appears. It is
// not even well-formed, which shows that it is not parsed on the way out.
TEST(PlainObjectBody, StoredBodyXMLIsHandedBackUnchanged)
{
    auto view = makePlain("View");
    view->ChildObjects_insert(makePlain("Column"));
    view->Set_XMLAttributes_attrib("name", "v");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(view.get(), "BodyXML", "<anything at='all'>");
    EXPECT_EQ(bodyOf(*view), "<anything at='all'>");
}

// Keys are ordered by character code, where capitals come before small letters, so "NeedDepend"
// precedes "id". The blank before the closing bracket is part of the format.
TEST(PlainObjectBody, ElementWithNeedDependBeforeId)
{
    auto view = makePlain("View");
    EXPECT_EQ(bodyOf(*view), "<View NeedDepend=\"1\" id=\"" + idOf(view.get()) + "\" ></View>");
}

// A missing "XMLName" is not reported as an error. The result is no well-formed XML, so the option
// has to be set before the body is handed to a parser.
TEST(PlainObjectBody, WithoutXMLNameTheElementHasAnEmptyName)
{
    auto object = std::make_shared<CPlainObjectInfo>();
    EXPECT_EQ(bodyOf(*object), "< NeedDepend=\"1\" id=\"" + idOf(object.get()) + "\" ></>");
}

struct ValueCase
{
    const char* name;
    const char* value;
    // The attribute value as it has to appear between the quotes.
    const char* written;
};

class AttributeValueTest : public ::testing::TestWithParam<ValueCase>
{
};

// The key "text" sorts after "id", so the value under test is the last attribute.
TEST_P(AttributeValueTest, IsEscapedWithLineBreaksAsCharacterReferences)
{
    auto object = makePlain("Rule");
    object->Set_XMLAttributes_attrib("text", GetParam().value);
    EXPECT_EQ(bodyOf(*object),
              "<Rule NeedDepend=\"1\" id=\"" + idOf(object.get()) + "\" text=\"" + GetParam().written + "\" ></Rule>");
}

// In MixedBreaks the pair of carriage return and line feed gives one reference, the next line feed
// a second, and the lone carriage return stays. Control characters are dropped except for the tab,
// and 0x10 is replaced by a token. The literals are split because b and c are hex digits: written
// together, "\x0cb" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(Values, AttributeValueTest,
                         ::testing::Values(ValueCase{"Plain", "abc", "abc"}, ValueCase{"LineFeed", "a\nb", "a&#xA;b"},
                                           ValueCase{"CarriageReturnLineFeedIsOne", "a\r\nb", "a&#xA;b"},
                                           ValueCase{"LoneCarriageReturnStays", "a\rb", "a\rb"},
                                           ValueCase{"MixedBreaks", "\r\n\n\r", "&#xA;&#xA;\r"},
                                           ValueCase{"Markup", "a<b & \"c\" 'd'>",
                                                     "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;"},
                                           ValueCase{"EntityNotEscapedTwice", "&lt;", "&amp;lt;"},
                                           ValueCase{"ControlCharactersDropped",
                                                     "a\x0c"
                                                     "b\x01"
                                                     "c\td",
                                                     "abc\td"},
                                           ValueCase{"DataLinkEscapeToken",
                                                     "a\x10"
                                                     "b",
                                                     "aDUNMERE_DATA_LINK_ESCAPE_REPLACERb"},
                                           ValueCase{"Utf8Untouched", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The attributes are set as "name" and then "Unique", but come out as NeedDepend, Unique, id,
// name. The order of the calls has no influence.
TEST(PlainObjectBody, AttributeNamesAreWrittenAsTheyAre)
{
    auto object = makePlain("Index");
    object->Set_XMLAttributes_attrib("name", "IX1");
    object->Set_XMLAttributes_attrib("Unique", "1");
    EXPECT_EQ(bodyOf(*object),
              "<Index NeedDepend=\"1\" Unique=\"1\" id=\"" + idOf(object.get()) + "\" name=\"IX1\" ></Index>");
}

TEST(PlainObjectBody, ChildrenInsideInInsertionOrder)
{
    auto trigger = makePlain("Trigger");
    auto first = makePlain("Event");
    // An object of another class among plain ones. No "XMLName" is set on it here, yet its element
    // is called Table, and its own child is nested inside it.
    auto second = std::make_shared<CObjectInfoT<0, IYVDBObjectInfo>>();
    auto grandchild = makePlain("Column");
    second->ChildObjects_insert(grandchild);
    trigger->ChildObjects_insert(first);
    trigger->ChildObjects_insert(second);
    // The same child is inserted a second time and is written twice, with the same id both times.
    trigger->ChildObjects_insert(first);
    const std::string firstXml = "<Event NeedDepend=\"1\" id=\"" + idOf(first.get()) + "\" ></Event>";
    const std::string secondXml = "<Table NeedDepend=\"1\" id=\"" + idOf(second.get()) +
                                  "\" ><Column NeedDepend=\"1\" id=\"" + idOf(grandchild.get()) +
                                  "\" ></Column></Table>";
    EXPECT_EQ(bodyOf(*trigger), "<Trigger NeedDepend=\"1\" id=\"" + idOf(trigger.get()) + "\" >" + firstXml +
                                    secondXml + firstXml + "</Trigger>");
}

TEST(PlainObjectBody, BuiltAnewOnEveryCallAndNotStored)
{
    auto view = makePlain("View");
    const std::string first = bodyOf(*view);
    EXPECT_EQ(bodyOf(*view), first);
    // Rendering must not leave its result in the option. Stored text is handed back as it is, so
    // the attribute added next would never show up.
    EXPECT_FALSE(view->IsOptionValid("BodyXML"));
    view->Set_XMLAttributes_attrib("late", "x");
    EXPECT_NE(bodyOf(*view), first);
}

// The wrapper answers true with the rendered text although the option is not stored, so a reader
// need not know whether a body was stored or built.
TEST(PlainObjectBody, ThroughTheOptionWrapperAsWell)
{
    std::shared_ptr<IYVDBObjectInfo> view = makePlain("View");
    Yve::U8CString body;
    EXPECT_TRUE(CYVDBOptionWrapper::GetParam(view, "BodyXML", body));
    EXPECT_EQ(std::string(body.c_str()), bodyOf(*view));
}

// The call still returns 0 and clears the start text, so a caller has to test for an empty body
// and cannot rely on the result code.
TEST(PlainObjectBody, AnObjectOwnedByNoHandleHasNoBody)
{
    CPlainObjectInfo onStack;
    EXPECT_EQ(bodyOf(onStack), "");
}

TEST(PlainObjectBody, AChildThatIsItsOwnAncestorIsWrittenOnceMore)
{
    auto outer = makePlain("A");
    auto inner = makePlain("B");
    outer->ChildObjects_insert(inner);
    inner->ChildObjects_insert(outer);
    // The tag contents without brackets, so the nested text below can be put together from two
    // pieces.
    const std::string a = "A NeedDepend=\"1\" id=\"" + idOf(outer.get()) + "\" ";
    const std::string b = "B NeedDepend=\"1\" id=\"" + idOf(inner.get()) + "\" ";
    // A holds B and B holds A. The second A is written as an element without children, and there
    // the descent stops instead of running forever.
    EXPECT_EQ(bodyOf(*outer), "<" + a + "><" + b + "><" + a + "></A></B></A>");
    inner->get_ChildObjects()->clear(); // let the pair go
}

TEST(Builder, GetSQLScriptReplacesTheOutputAndRefusesNonObjects)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto view = makePlain("View");
    Yve::U8CString out("previous");
    EXPECT_EQ(builder.GetSQLScript(view, nullptr, out), 0);
    EXPECT_EQ(std::string(out.c_str()), bodyOf(*view));
    // The output still holds the view's body from the call before. The refused call returns -4 and
    // empties it, so no old script is left for a caller who overlooks the error.
    EXPECT_EQ(builder.GetSQLScript(nullptr, nullptr, out), -4);
    EXPECT_STREQ(out.c_str(), "");
}

// Callers may pass a text that is absent, since null gives an empty string and is not
// dereferenced.
TEST(EscapeXML, NullIsTheEmptyText)
{
    EXPECT_STREQ(YVDBEscapeXML(nullptr).c_str(), "");
}

} // namespace
