// The DatabaseInfo document: collections selected by bits, short and full
// object elements, failing kinds, the list form, object bodies.
#include "DescriptionFixtures.h"

#include "description/CXMLDatabaseInfoBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace desctest;

// Start tag expected for a session made with MakeSession(YVDB_DB_ORA, 19): 19 is the major
// version, and -1 is what appears when no minor version was given. A test that compares against it
// has to use the same session settings.
const char* kGeneral = "<DatabaseInfo DatabaseName=\"db\" DbmsType=\"1\" DbmsName=\"dbms\" DbmsVersion=\"1.0\" "
                       "MajorDbmsVersion=\"19\" MinorDbmsVersion=\"-1\" DataDriverName=\"driver\" "
                       "DataDriverVersion=\"2.0\" ODBCVersion=\"03.80\">";

// Sets the answer for one kind of object, replacing an earlier one. The kind is also the bit
// position in the mask of Build: kind 0 is selected by 0x1, kind 2 by 0x4, kind 5 by 0x20, kind 6
// by 0x40 and kind 7 by 0x80.
void Script(const std::shared_ptr<Session>& session, long kind, std::vector<InfoHandle> objects, int code = 0)
{
    session->cachedLists[kind] = {code, ListOf<InfoHandle>(std::move(objects))};
}

TEST(Build, NoBitsWritesGeneralAttributesAndDataTypes)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    // Bits of kinds without a collection select nothing.
    EXPECT_EQ(builder.Build(0x2 | 0x400 | 0x800 | 0x2000, false), 0);
    EXPECT_EQ(std::string(builder.get_Xml()), std::string(kGeneral) + "<DataTypes></DataTypes></DatabaseInfo>");
    EXPECT_STREQ(builder.get_Errors(), "<Errors></Errors>");
    // A bit that selects nothing must not cost a request either.
    EXPECT_TRUE(session->cacheCalls.empty());
}

// A selected kind with an empty list still gets its pair of tags, so a reader can tell an empty
// collection from one that was not requested or failed.
TEST(Build, ShortElementsAndEmptyCollections)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    Script(session, 0, {MakeTable("s", "t")});
    Script(session, 2, {});
    auto sequence = MakePlain("Sequence", "s", "q", 12);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(sequence.get(), "RESTART_OPTION", "10");
    Script(session, 5, {sequence});
    CXMLDatabaseInfoBuilder builder(session);
    EXPECT_EQ(builder.Build(0x1 | 0x4 | 0x20, true), 0);
    // The two blanks in the Table element surround the place of its attributes, which are empty
    // here. The sequence is a closed element and carries its RESTART_OPTION as "restart".
    EXPECT_EQ(
        std::string(builder.get_Xml()),
        std::string(kGeneral) +
            "<DataTypes></DataTypes><Tables><Table  schema=\"s\" name=\"t\"></Table></Tables><Views></Views>"
            "<Sequences><Sequence id=\"12\" schema=\"s\" name=\"q\" restart=\"10\" /></Sequences></DatabaseInfo>");
    EXPECT_TRUE(ParsesAsDocument(builder.get_Xml()));
    // The short form asks the cache with flag 0; the full form, tested further down, asks with 1.
    EXPECT_EQ(session->cacheCalls[0].flags, 0u);
    // Writing the objects also registers them in the builder under kind, schema and name.
    // BuildViewBody and similar calls depend on this.
    EXPECT_EQ(builder.GetObjectFromMap(5, "s", "q"), sequence);
    EXPECT_TRUE(builder.GetObjectFromMap(0, "s", "t"));
}

TEST(Build, ShortViewElementIsEscapedAndEndsInABlank)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    auto view = MakePlain("View", "s&t", "a<b", 7);
    Script(session, 2, {view});
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    // GetObjects writes just the elements; the Views tags around them are added by Build.
    EXPECT_EQ(builder.GetObjects(2, out, true, "%", "%"), 0);
    EXPECT_STREQ(out.c_str(), "<View id=\"7\" schema=\"s&amp;t\" name=\"a&lt;b\" />");
}

// Build goes on after a failing kind and returns 0. An empty list gives an empty pair, -5 drops
// the collection and adds an error entry, and 300 drops the collection without one.
TEST(Build, FailingKindsAreLeftOutWithOneEntry)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->SetLastError(MakeError(-1, "x", "n"));
    Script(session, 0, {});
    Script(session, 2, {}, -5);
    Script(session, 6, {}, 300);
    Script(session, 7, {MakePlain("Function", "s", "f", 3)});
    CXMLDatabaseInfoBuilder builder(session);
    EXPECT_EQ(builder.Build(0x1 | 0x4 | 0x40 | 0x80, true), 0);
    const std::string xml = builder.get_Xml();
    EXPECT_NE(xml.find("<Tables></Tables><Functions><Function id=\"3\" schema=\"s\" name=\"f\" /></Functions>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("<Views>"), std::string::npos);
    EXPECT_EQ(xml.find("<StoredProcedures>"), std::string::npos);
    // The description is composed by the builder, while the code and the native text are taken
    // from the last error of the session. The "x" of that error therefore does not appear, and the
    // -5 of the list does not either.
    EXPECT_STREQ(builder.get_Errors(), "<Errors><ErrorInfo Code=\"-1\" Description=\"Cannot retrieve list of Views.\" "
                                       "NativeInfo=\"n\"></ErrorInfo></Errors>");
    EXPECT_TRUE(ParsesAsDocument(xml));
    EXPECT_TRUE(ParsesAsDocument(builder.get_Errors()));
}

TEST(Build, StoredProcedureMessageAndIgnoredFailuresUnderApiState2)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->SetLastError(MakeError(-1, "x", "n"));
    Script(session, 6, {}, -5);
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    // The list failed with -5, but GetObjects reports -1: negative codes of the cache are not
    // passed on as they are.
    EXPECT_EQ(builder.GetObjects(6, out, true, "%", "%"), -1);
    EXPECT_NE(std::string(builder.get_Errors()).find("Cannot retrieve list of Stored Procedures."), std::string::npos);

    session->api = std::make_unique<yvtest::ScriptedDatabaseApi>();
    session->api->state = 2;
    // A new builder starts with an empty error text, so the check below shows that an ignored
    // failure adds no entry at all.
    CXMLDatabaseInfoBuilder ignoring(session);
    EXPECT_EQ(ignoring.GetObjects(6, out, true, "%", "%"), 0);
    EXPECT_STREQ(ignoring.get_Errors(), "");
    // Tables are never ignored.
    Script(session, 0, {}, -5);
    // Kind 0 fails even in state 2, where the same code for procedures was turned into success.
    EXPECT_EQ(ignoring.GetObjects(0, out, true, "%", "%"), -1);
}

// In the full form the BodyXML option of an object is written in place of a generated element. A
// body that parses goes in as markup; one that does not is escaped to text so that the document
// stays well-formed.
TEST(Build, FullFormWritesBodiesAndBodiesCanBeFetched)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    auto view = MakePlain("View", "s", "v");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(view.get(), "BodyXML", "<View name=\"v\">text</View>");
    auto broken = MakePlain("View", "s", "w");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(broken.get(), "BodyXML", "<View a=1>& </b>");
    Script(session, 2, {view, broken});
    CXMLDatabaseInfoBuilder builder(session);
    EXPECT_EQ(builder.Build(0x4, false), 0);
    // The text is copied because the later calls on this builder replace what get_Xml returns.
    const std::string xml = builder.get_Xml();
    EXPECT_NE(xml.find("<Views><View name=\"v\">text</View>&lt;View a=1&gt;&amp; &lt;/b&gt;</Views>"),
              std::string::npos)
        << xml;
    EXPECT_TRUE(ParsesAsDocument(xml));
    EXPECT_EQ(session->cacheCalls[0].flags, 1u);

    // The view is found because Build registered it. The result is its body alone, without the
    // DatabaseInfo element.
    EXPECT_EQ(builder.BuildViewBody("s", "v"), 0);
    EXPECT_STREQ(builder.get_Xml(), "<View name=\"v\">text</View>");
    EXPECT_STREQ(builder.get_Errors(), "<Errors></Errors>");
    // An unknown name is no error: the code is 0 and the text is empty, so an empty text is the
    // sign to test for.
    EXPECT_EQ(builder.BuildViewBody("s", "missing"), 0);
    EXPECT_STREQ(builder.get_Xml(), "");
    // The lookup goes by kind as well as by name, so the view "v" is not found when a function is
    // asked for.
    EXPECT_EQ(builder.BuildFunctionBody("s", "v"), 0);
    EXPECT_STREQ(builder.get_Xml(), "");
}

// Kinds such as rules have no writer of their own. They get an element named after the object with
// its attributes, here none, which leaves the blank in "<Rule >".
TEST(Build, RulesAndDefaultsComeFromTheCacheAsGenericElements)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    Script(session, 10, {MakePlain("Rule", "s", "r")});
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out;
    EXPECT_EQ(builder.GetObjects(10, out, false, "s%", "r%"), 0);
    EXPECT_STREQ(out.c_str(), "<Rule ></Rule>");
    // Both patterns are handed to the cache unchanged, schema first and then name.
    EXPECT_EQ(session->cacheCalls[0].text2, "s%");
    EXPECT_EQ(session->cacheCalls[0].text3, "r%");
    // Unlike tables, views and sequences, these objects are not registered in the map and cannot
    // be looked up afterwards.
    EXPECT_FALSE(builder.GetObjectFromMap(10, "s", "r"));

    Yve::U8CString kept("kept");
    // This overload takes the list from the caller. A null list gives 100 and leaves the output
    // untouched, where most failing calls clear it.
    EXPECT_EQ(builder.GetObjects(10, kept, nullptr, false), 100);
    EXPECT_STREQ(kept.c_str(), "kept");
}

// This form of Build takes its objects from twelve lists told apart by position alone. A null list
// leaves its collection out entirely, not as an empty pair.
TEST(Build, ListFormReadsOnlyItsPositions)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    auto tables = ListOf<InfoHandle>({MakeTable("s", "t")});
    auto unused = ListOf<InfoHandle>({MakePlain("X", "s", "x")});
    EXPECT_EQ(builder.Build(tables, nullptr, nullptr, nullptr, nullptr, nullptr, unused, nullptr, unused, nullptr,
                            unused, unused, true),
              0);
    EXPECT_EQ(std::string(builder.get_Xml()), std::string(kGeneral) +
                                                  "<DataTypes></DataTypes><Tables><Table  schema=\"s\" name=\"t\">"
                                                  "</Table></Tables></DatabaseInfo>");
    // The lists at positions 7, 9, 11 and 12 are accepted but not read, which the zero count of
    // steps proves.
    EXPECT_EQ(unused->nextCalls, 0);
    // The list is rewound once before it is read, so a caller may pass one that has already been
    // walked through.
    EXPECT_EQ(tables->resets, 1);

    // A failing list ends the whole document with -1, unclosed.
    auto failing = ListOf<InfoHandle>({});
    failing->steps.push_back({-4, nullptr, std::nullopt});
    // This differs from the form with bits, which drops a failing kind and still returns 0. After
    // -1 here neither text may be parsed.
    EXPECT_EQ(builder.Build(nullptr, failing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, true),
              -1);
    EXPECT_EQ(std::string(builder.get_Errors()), "<Errors>");
}

// Hostile text is placed in each source the document draws on: names, attributes, options, session
// texts and the error of a failing kind.
TEST(Build, HostileNamesKeepTheDocumentWellFormed)
{
    // On this DBMS and version the head of a table also takes in the answer of a query, so that
    // path is covered too.
    auto session = MakeSession(YVDB_DB_MSSQL, 15);
    std::vector<InfoHandle> tables;
    std::vector<InfoHandle> views;
    std::vector<InfoHandle> sequences;
    for (const std::string& hostile : HostileNames()) {
        auto table = MakeTable(hostile.c_str(), hostile.c_str());
        (*table->get_XMLAttributes())["note"] = hostile.c_str();
        table->tableObjects[17] = {0, ListOf<ObjectHandle>({MakeColumn(hostile.c_str())})};
        tables.push_back(table);
        views.push_back(MakePlain("View", hostile.c_str(), hostile.c_str()));
        auto sequence = MakePlain("Sequence", hostile.c_str(), hostile.c_str());
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(sequence.get(), "RESTART_OPTION", hostile.c_str());
        sequences.push_back(sequence);
    }
    // The session texts land in attributes of the root element. They include a control character,
    // which XML 1.0 does not allow even when escaped as a reference.
    session->SetSessionTexts("d\"b", "<x>", "&", "'", "]]>", "\x10");
    session->unscriptedQuery = {0, "<row temporal_type=\"A\" history_table=\"B\"/>", std::nullopt};
    session->SetLastError(MakeError(-1, "<bad>", "&"));
    Script(session, 0, tables);
    Script(session, 2, views);
    Script(session, 5, sequences);
    // A failing kind is needed so that the hostile error text above reaches the error document.
    Script(session, 6, {}, -1);
    for (bool shortForm : {true, false}) {
        // A builder for each form keeps the errors of the first pass from being counted in the
        // second.
        CXMLDatabaseInfoBuilder builder(session);
        EXPECT_EQ(builder.Build(0x1 | 0x4 | 0x20 | 0x40, shortForm), 0);
        EXPECT_TRUE(ParsesAsDocument(builder.get_Xml())) << builder.get_Xml();
        EXPECT_TRUE(ParsesAsDocument(builder.get_Errors())) << builder.get_Errors();
    }
}

} // namespace
