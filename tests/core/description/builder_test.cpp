// The builder itself: its object cache, error entries, general attributes,
// generic object elements, dependencies and synonyms.
#include "DescriptionFixtures.h"

#include "core/ScriptedDependentObject.h"
#include "description/CXMLDatabaseInfoBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace desctest;

// The key is "[schema].[name]" with the letters kept as given, so a second store under dbo and T1
// replaces the first object and the map still has one entry. "t1" is a different key and misses.
TEST(BuilderCache, KeysAreSchemaAndNameAsWritten)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto first = MakePlain("View", "dbo", "T1");
    auto second = MakePlain("View", "dbo", "T1");
    builder.SetObjectToMap(2, "dbo", "T1", first);
    builder.SetObjectToMap(2, "dbo", "T1", second);
    EXPECT_EQ(builder.GetObjectFromMap(2, "dbo", "T1"), second);
    EXPECT_EQ(builder.GetObjectsMap(2)->size(), 1u);
    EXPECT_EQ(builder.GetObjectsMap(2)->count("[dbo].[T1]"), 1u);

    // The handle starts out filled to show that a miss returns -1 and also empties it. A caller
    // cannot go on using the object from an earlier lookup.
    InfoHandle found = first;
    EXPECT_EQ(builder.GetObjectByName(found, 2, "dbo", "t1"), -1);
    EXPECT_FALSE(found);
    EXPECT_EQ(builder.GetObjectByName(found, 2, "dbo", "T1"), 0);
    EXPECT_EQ(found, second);
    // Brackets inside names are not escaped: "[a].[b].[c]" is one key.
    builder.SetObjectToMap(2, "a].[b", "c", first);
    EXPECT_EQ(builder.GetObjectFromMap(2, "a", "b].[c"), first);
}

// Valid kinds run from 0 to 16. The values -1 and 17 sit just outside that range and 42 well
// beyond it. A store under such a kind does nothing, a lookup gives an empty handle and the map
// pointer is null, so callers must test the pointer before using it.
TEST(BuilderCache, KindsOutsideTheMapsAreRefusedAndInitEmptiesAndSizes)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto object = MakePlain("X", "s", "n");
    for (long kind : {-1L, 17L, 42L}) {
        builder.SetObjectToMap(kind, "s", "n", object);
        EXPECT_FALSE(builder.GetObjectFromMap(kind, "s", "n"));
        EXPECT_EQ(builder.GetObjectsMap(kind), nullptr);
    }
    // Kind 16 is the last map. The map holds one share of the object, so the use count must fall
    // by exactly one when the maps are emptied. An unchanged count would mean that the cache still
    // keeps old objects alive.
    builder.SetObjectToMap(16, "s", "n", object);
    const long uses = object.use_count();
    builder.InitObjectsMaps();
    EXPECT_EQ(object.use_count(), uses - 1);
    for (long kind = 0; kind < 17; ++kind) {
        EXPECT_TRUE(builder.GetObjectsMap(kind)->empty());
        // Emptied maps come back with at least 8192 buckets, so filling them with thousands of
        // objects does not start with a series of rehashes.
        EXPECT_GE(builder.GetObjectsMap(kind)->bucket_count(), 8192u);
    }
}

// The version is a value of the builder itself. It is taken over when a session is bound, stays as
// it was when the session is replaced by an empty handle, and can be set directly without any
// session.
TEST(BuilderSession, BindingTakesTheVersionAndAnEmptyHandleKeepsIt)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    EXPECT_EQ(builder.GetDatabaseVersion().dbType, 60);
    auto session = MakeSession(YVDB_DB_ORA, 19);
    builder.SetDatabaseSession(session);
    EXPECT_EQ(builder.GetDatabaseVersion().dbType, YVDB_DB_ORA);
    EXPECT_EQ(builder.GetDatabaseVersion().major, 19);
    builder.SetDatabaseSession(nullptr);
    EXPECT_EQ(builder.GetDatabaseVersion().dbType, YVDB_DB_ORA);
    builder.SetDatabaseVersion(YVDBMakeVersionInfo(YVDB_DB_MySQL, -1));
    EXPECT_EQ(builder.GetDatabaseVersion().dbType, YVDB_DB_MySQL);
}

// The third argument replaces the description only when it has text; an empty string and null both
// keep the error's own. Values are trimmed before they are escaped, so "  bad <value>  " becomes
// "bad &lt;value&gt;". The FailedQuery child appears only if something is left of the query after
// trimming, which is why three blanks give none.
TEST(BuilderErrors, TheThreeEntryForms)
{
    Yve::U8CString errors;
    EXPECT_EQ(CXMLDatabaseInfoBuilder::AddError(errors, MakeError(-7, "  bad <value>  ", " native ", ""), ""), 0);
    EXPECT_STREQ(errors.c_str(),
                 "<ErrorInfo Code=\"-7\" Description=\"bad &lt;value&gt;\" NativeInfo=\"native\"></ErrorInfo>");

    errors.Empty();
    CXMLDatabaseInfoBuilder::AddError(errors, MakeError(-7, "old", "native", " SELECT 'x' "),
                                      "Cannot retrieve list of data types.");
    EXPECT_STREQ(errors.c_str(), "<ErrorInfo Code=\"-7\" Description=\"Cannot retrieve list of data types.\" "
                                 "NativeInfo=\"native\"><FailedQuery>SELECT &apos;x&apos;</FailedQuery></ErrorInfo>");

    errors.Empty();
    CXMLDatabaseInfoBuilder::AddError(errors, MakeError(-1, "d", "n", "   "), nullptr);
    EXPECT_STREQ(errors.c_str(), "<ErrorInfo Code=\"-1\" Description=\"d\" NativeInfo=\"n\"></ErrorInfo>");

    // A 64-bit code is printed whole.
    errors.Empty();
    // The code lies below the 32-bit minimum of -2147483648. Cut to 32 bits it would be printed as
    // -705032704.
    CXMLDatabaseInfoBuilder::AddError(errors, MakeError(-5000000000LL, "d"), nullptr);
    EXPECT_NE(errors.bytes().find("Code=\"-5000000000\""), std::string::npos);
}

// This form takes code and native info from the session's last error and uses the message as the
// description. With no last error it still returns 0 and leaves the text alone, so the return code
// does not tell whether an entry was written.
TEST(BuilderErrors, TheMessageFormRecordsOnlyAnExistingLastError)
{
    auto session = MakeSession(YVDB_DB_ORA);
    CXMLDatabaseInfoBuilder builder(session);
    // The open start tag shows that entries are appended to the text. Closing the element is left
    // to the caller.
    Yve::U8CString errors("<Errors>");
    EXPECT_EQ(builder.AddError("message", errors), 0);
    EXPECT_STREQ(errors.c_str(), "<Errors>");
    session->SetLastError(MakeError(-3, "driver said", "n"));
    EXPECT_EQ(builder.AddError("message", errors), 0);
    EXPECT_STREQ(errors.c_str(),
                 "<Errors><ErrorInfo Code=\"-3\" Description=\"message\" NativeInfo=\"n\"></ErrorInfo>");
}

TEST(BuilderGeneral, AttributesAreEscapedAndNumbersWhole)
{
    auto session = MakeSession(YVDB_DB_MSSQL, 15);
    // MakeSession has no parameter for the minor version, so it is set on the session before the
    // builder is made from it.
    session->version.minor = 2;
    session->SetSessionTexts("a&b", "SQL \"Server\"", "15.0", "drv<", "1'2", "03.80");
    CXMLDatabaseInfoBuilder builder(session);
    // The old content must be gone afterwards: this method replaces its output, whereas AddError
    // appends.
    Yve::U8CString out("old");
    EXPECT_EQ(builder.GetGeneralInfo(out), 0);
    EXPECT_STREQ(out.c_str(), "DatabaseName=\"a&amp;b\" DbmsType=\"2\" DbmsName=\"SQL &quot;Server&quot;\" "
                              "DbmsVersion=\"15.0\" MajorDbmsVersion=\"15\" MinorDbmsVersion=\"2\" "
                              "DataDriverName=\"drv&lt;\" DataDriverVersion=\"1&apos;2\" ODBCVersion=\"03.80\"");
    // The result is a bare run of attributes, so it needs an element around it before a parser can
    // accept it.
    EXPECT_TRUE(ParsesAsDocument("<DatabaseInfo " + out.bytes() + "/>"));

    // Without a session the call fails with -1 and clears the output, so attributes from the
    // earlier call cannot be taken for this one's.
    CXMLDatabaseInfoBuilder unbound(nullptr);
    EXPECT_EQ(unbound.GetGeneralInfo(out), -1);
    EXPECT_STREQ(out.c_str(), "");
}

// Attributes come out in name order, not in the order they were added, each followed by a blank. A
// line feed is written as a reference because an XML parser turns a literal one inside an
// attribute value into a blank. CR LF becomes one reference, while a lone CR is kept as it is.
TEST(AttrBuilder, ValuesAreEscapedWithLineFeedsAsReferences)
{
    YVDBXMLAttributes map;
    map["id"] = "5";
    map["note"] = "a<b\nc";
    map["crlf"] = "x\r\ny\rz";
    Yve::U8CString text;
    // for_each works on a copy of the functor and its return value is dropped here, so the result
    // reaches the text only because the functor refers to the caller's string.
    std::for_each(map.begin(), map.end(), CXMLDatabaseInfoBuilder::AttrBuilder(text));
    EXPECT_STREQ(text.c_str(), "crlf=\"x&#xA;y\rz\" id=\"5\" note=\"a&lt;b&#xA;c\" ");

    // The second functor writes the values alone, with no names or separators between them. It
    // escapes markup but leaves line breaks as they are, and an empty value adds nothing.
    Yve::U8CString values;
    std::for_each(map.begin(), map.end(), CXMLDatabaseInfoBuilder::AttrBuilderStr(values));
    EXPECT_STREQ(values.c_str(), "x\r\ny\rz5a&lt;b\nc");

    YVDBXMLAttributes sparse{{"a", "1"}, {"b", ""}};
    Yve::U8CString one;
    std::for_each(sparse.begin(), sparse.end(), CXMLDatabaseInfoBuilder::AttrBuilderStr(one));
    EXPECT_STREQ(one.c_str(), "1");
}

// The element name is the object's XMLName, the attributes come next and the children's elements
// stand before the end tag. The end tag is written separately even for an object without children.
// Each call replaces the output, so the second result holds nothing of the first.
TEST(GetSQLScript, ElementsNestWithAttributesAndSeparateEndTags)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto index = MakePlain("Index", "s", "IX1");
    index->Set_XMLAttributes_attrib("name", "IX1");
    index->get_XMLAttributes()->erase("NeedDepend");
    (*index->get_XMLAttributes())["id"] = "5";
    Yve::U8CString out;
    EXPECT_EQ(builder.GetSQLScript(index, nullptr, out), 0);
    EXPECT_STREQ(out.c_str(), "<Index id=\"5\" name=\"IX1\" ></Index>");

    auto outer = MakePlain("X", "s", "x");
    (*outer->get_XMLAttributes())["a"] = "1";
    outer->ChildObjects_insert(MakePlain("Column", "s", "c"));
    builder.GetSQLScript(outer, nullptr, out);
    EXPECT_STREQ(out.c_str(), "<X a=\"1\" ><Column ></Column></X>");

    auto unnamed = MakePlain("", "s", "u");
    builder.GetSQLScript(unnamed, nullptr, out);
    EXPECT_STREQ(out.c_str(), "< ></>");
}

// The element is named after the object that has the dependencies, not after the one it depends
// on: T1 is a table and V<1 a view, yet both appear as StoredProcedure. Only schema and name of
// the referenced object are written.
TEST(Dependencies, EachDependencyIsOneEmptyElement)
{
    auto session = MakeSession(YVDB_DB_MSSQL, 15);
    CXMLDatabaseInfoBuilder builder(session);
    auto procedure = std::make_shared<yvtest::ScriptedStoredProcedure>();
    procedure->dependencies = ListOf<InfoHandle>({MakePlain("Table", "dbo", "T1"), MakePlain("View", "s", "V<1")});
    Yve::U8CString out;
    EXPECT_EQ(builder.GetStoredProcedureDependencies(procedure, out), 0);
    EXPECT_STREQ(out.c_str(),
                 "<StoredProcedure schema=\"dbo\" name=\"T1\"/><StoredProcedure schema=\"s\" name=\"V&lt;1\"/>");

    auto function = std::make_shared<yvtest::ScriptedFunction>();
    function->dependencies = ListOf<InfoHandle>({MakePlain("Table", "a&b", "t")});
    EXPECT_EQ(builder.GetFunctionDependencies(function, out), 0);
    EXPECT_STREQ(out.c_str(), "<Function schema=\"a&amp;b\" name=\"t\"/>");

    auto view = std::make_shared<yvtest::ScriptedView>();
    view->dependencies = ListOf<InfoHandle>({MakePlain("Table", "s", "t")});
    EXPECT_EQ(builder.GetViewDependencies(view, out), 0);
    EXPECT_STREQ(out.c_str(), "<View schema=\"s\" name=\"t\"/>");
}

TEST(Dependencies, FailuresRecordTheirMessageOnlyWhenNegative)
{
    auto session = MakeSession(YVDB_DB_MSSQL, 15);
    // The last error has to exist beforehand, because a message is recorded only on top of one.
    // Without it the check on the -4 case would find no entry.
    session->SetLastError(MakeError(-2, "x"));
    CXMLDatabaseInfoBuilder builder(session);
    auto view = std::make_shared<yvtest::ScriptedView>();
    Yve::U8CString out;

    // A positive code such as 300 goes back to the caller unchanged and leaves no error entry;
    // only a negative one does.
    view->code = 300;
    EXPECT_EQ(builder.GetViewDependencies(view, out), 300);
    EXPECT_STREQ(builder.get_Errors(), "");

    view->code = -4;
    EXPECT_EQ(builder.GetViewDependencies(view, out), -4);
    EXPECT_NE(std::string(builder.get_Errors()).find("Description=\"Cannot retrieve view dependencies.\""),
              std::string::npos);

    view->code = 0;
    auto list = ListOf<InfoHandle>({MakePlain("Table", "s", "t")});
    // The failing step comes after a good element. The code -9 is returned, but the element
    // already written stays in the output, so a caller may find partial text next to a failure.
    list->steps.push_back({-9, nullptr, std::nullopt});
    view->dependencies = list;
    EXPECT_EQ(builder.GetViewDependencies(view, out), -9);
    EXPECT_STREQ(out.c_str(), "<View schema=\"s\" name=\"t\"/>");

    // Not a view: nothing written, -1.
    EXPECT_EQ(builder.GetViewDependencies(MakePlain("Table", "s", "t"), out), -1);
    EXPECT_STREQ(out.c_str(), "");
}

TEST(Synonyms, TheReferencedObjectComesFromTheSynonymText)
{
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto synonym = MakePlain("Synonym", "s", "syn");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(synonym.get(), "BodyXML", "CREATE SYNONYM s1 FOR dbo.T1");
    // The preset words show that both outputs are overwritten when the statement is understood.
    Yve::U8CString schema("keep");
    Yve::U8CString name("keep");
    EXPECT_EQ(builder.GetSynonymRefObject(synonym, schema, name), 0);
    EXPECT_STREQ(schema.c_str(), "dbo");
    EXPECT_STREQ(name.c_str(), "T1");
    EXPECT_STREQ(builder.get_Errors(), "<Errors></Errors>");

    // The lower-case statement is not recognised. The call returns 0 all the same and leaves both
    // outputs untouched, so the name is still T1 from the call before.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(synonym.get(), "BodyXML", "create synonym s1 for dbo.T2");
    EXPECT_EQ(builder.GetSynonymRefObject(synonym, schema, name), 0);
    EXPECT_STREQ(name.c_str(), "T1");
}

// The referenced names are cut from the synonym's text and placed in a catalogue query as
// literals, with the quote in O'B doubled to O''B. The kind in the answer is compared without
// regard to case. A kind that is not handled, or a row without the object_type attribute, gives -1
// and the unknown type.
TEST(Synonyms, TheKindComesFromTheCatalogueWithTheNamesAsLiterals)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    auto synonym = MakePlain("Synonym", "s", "syn");
    // The description keeps each answer by query text: every case names
    // another table.
    auto queryFor = [&](int index) {
        // One call prepares both sides of a case: it rewrites the synonym's text and returns the
        // query the builder is expected to derive from it.
        const std::string table = "T" + std::to_string(index);
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(synonym.get(), "BodyXML",
                                                           ("CREATE SYNONYM s1 FOR O'B." + table).c_str());
        return "SELECT object_type FROM catalog_objects WHERE object_schema = 'O''B' AND object_name = '" + table + "'";
    };
    struct Case
    {
        const char* answer;
        int result;
        enYVDB_DATABASE_OBJECT type;
    } cases[] = {{"<row object_type=\"view\"/>", 0, YVDB_DBO_VIEW},
                 {"<row object_type=\"TABLE\"/>", 0, YVDB_DBO_TABLE},
                 {"<row object_type=\"Procedure\"/>", 0, YVDB_DBO_STORED_PROCEDURE},
                 {"<row object_type=\"SYNONYM\"/>", 0, YVDB_DBO_SYNONYM},
                 {"<row object_type=\"FUNCTION\"/>", -1, YVDB_DBO_UNKNOWN},
                 {"<row object_type2=\"TABLE\"/>", -1, YVDB_DBO_UNKNOWN}};
    int index = 0;
    std::string query;
    for (const Case& c : cases) {
        query = queryFor(++index);
        session->queryAnswers[query] = {0, c.answer, std::nullopt};
        // The type starts as a value no case expects, so a failing lookup must be seen to reset it
        // to unknown.
        enYVDB_DATABASE_OBJECT type = YVDB_DBO_EVENT;
        EXPECT_EQ(builder.GetSynonymRefObjectType(synonym, type), c.result) << c.answer;
        EXPECT_EQ(type, c.type) << c.answer;
        EXPECT_EQ(session->executedQueries.back(), query);
    }

    // The code of a failed query is passed on as it is, unlike the -1 for an answer that cannot be
    // used.
    query = queryFor(++index);
    session->queryAnswers[query] = {-5, "", std::nullopt};
    enYVDB_DATABASE_OBJECT type = YVDB_DBO_EVENT;
    EXPECT_EQ(builder.GetSynonymRefObjectType(synonym, type), -5);
    EXPECT_EQ(type, YVDB_DBO_UNKNOWN);
    query = queryFor(++index);
    // Here the answer has code 0 but its optional third field is set to 77. The caller gets -1;
    // neither the 0 nor the 77 comes through as the result.
    session->queryAnswers[query] = {0, "", 77};
    EXPECT_EQ(builder.GetSynonymRefObjectType(synonym, type), -1);
}

} // namespace
