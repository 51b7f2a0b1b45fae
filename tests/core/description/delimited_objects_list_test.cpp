// Delimited text forms of tables and columns, and the object lists of a
// live database.
#include "DescriptionFixtures.h"

#include "core/TraceCapture.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "description/YVDBObjectsList.h"
#include "objects/CYVDBDatabaseInfo.h"
#include "registry/YVDBQueryText.h"

#include <gtest/gtest.h>

namespace {

using namespace desctest;

// GetTableStr replaces the contents of its output text instead of appending: the same variable is
// reused for three calls, and each result stands alone. The id token is written even when the
// table has no attributes, and the attributes follow it with a closing blank once there are some.
TEST(Delimited, TableHeadWithItsTokens)
{
    // No session is given, so this pins that the head of a table can be written without one.
    CXMLDatabaseInfoBuilder builder(nullptr);
    auto table = MakeTable("dbo", "A&B");
    Yve::U8CString out;
    EXPECT_EQ(builder.GetTableStr(table, out), 0);
    EXPECT_STREQ(out.c_str(), "__YV_DELIM_TABLE_ID____YV_DELIM_SCHEMA__dbo__YV_DELIM_TABLE_NAME__A&amp;B");
    (*table->get_XMLAttributes())["id"] = "4";
    builder.GetTableStr(table, out);
    EXPECT_STREQ(out.c_str(), "__YV_DELIM_TABLE_ID__id=\"4\" __YV_DELIM_SCHEMA__dbo__YV_DELIM_TABLE_NAME__A&amp;B");
    // A null table gives -1 and also clears the output, so a caller that ignores the code does not
    // go on with the text of the previous table.
    EXPECT_EQ(builder.GetTableStr(nullptr, out), -1);
    EXPECT_STREQ(out.c_str(), "");
}

// Column text is the column's own fields followed directly by its data type text. Fields that were
// not set are left out, except for the identity group, which comes as a whole.
TEST(Delimited, ColumnsWithTheirFieldsAndDataTypeText)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    auto column = MakeColumn("C1");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "Nullable", "0");
    column->m_DefaultValue = "0";
    Yve::U8CString dataText;
    std::shared_ptr<IYVDBDataTypeInfo> type;
    column->get_DataType(type);
    // The type text is produced on its own first, so the expected column text can be composed from
    // it. The later check on its first field keeps an empty type text from passing unnoticed.
    builder.GetDataTypeInfo(type, dataText, false);
    Yve::U8CString out;
    EXPECT_EQ(builder.GetTableColumnStr(column, out), 0);
    EXPECT_EQ(out.bytes(),
              "__YV_DELIM_COLUMN____YV_DELIMETR_COLUMN_NAME__C1__NULLABLE__0__DEFAULT__0" + dataText.bytes());
    EXPECT_EQ(dataText.bytes().find("__DATATYPE_NAME__INTEGER"), 0u);

    auto identity = MakeColumn("I");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(identity.get(), "IsIdentity", "1");
    identity->m_IdentityGenerated = "A<";
    builder.GetTableColumnStr(identity, out);
    // Start, increment and maximum were not set, yet their tokens appear with nothing after them,
    // because the identity flag writes the group. Comparing the position with 0 checks a prefix,
    // as the rest of the type text follows.
    EXPECT_EQ(out.bytes().find("__YV_DELIM_COLUMN____YV_DELIMETR_COLUMN_NAME__I__IDENTITY_START____IDENTITY_INC____"
                               "IDENTITY_MAX____IDENTITY_GENERATED__A&lt;__DATATYPE_NAME__"),
              0u)
        << out.c_str();
    EXPECT_EQ(builder.GetTableColumnStr(nullptr, out), -1);

    auto table = MakeTable("s", "t");
    // The keys are object kinds: 17 is read by GetColumnsStr and 33 by IndexesStr. Each entry
    // pairs the code the listing returns with the list it hands out.
    table->tableObjects[17] = {0, ListOf<ObjectHandle>({column, identity})};
    table->tableObjects[33] = {0, ListOf<ObjectHandle>({MakePlain("Index", "s", "ix")})};
    EXPECT_EQ(builder.GetColumnsStr(table, out), 0);
    EXPECT_EQ(out.bytes().find("__YV_DELIM_COLUMN____YV_DELIMETR_COLUMN_NAME__C1"), 0u);
    EXPECT_NE(out.bytes().find("__YV_DELIMETR_COLUMN_NAME__I"), std::string::npos);
    // The table does list an index, but the delimited form of kind 33 stays empty with code 0. The
    // recorded call proves that the listing was still asked for, with the pattern that matches all
    // names.
    EXPECT_EQ(builder.IndexesStr(table, out), 0);
    EXPECT_STREQ(out.c_str(), "");
    EXPECT_EQ(table->listingCalls.back(), "33 %");
}

// Three outcomes are kept apart: a null table is success with empty text, 300 is passed on without
// an error entry, and a negative code is passed on with one.
TEST(Delimited, EmptyTablesAndFailures)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->SetLastError(MakeError(-1, "x"));
    CXMLDatabaseInfoBuilder builder(session);
    Yve::U8CString out("old");
    // The output starts as "old" to show that it is cleared. Code 0 differs from GetTableStr,
    // which answers -1 for a null table.
    EXPECT_EQ(builder.BuildTableStr(nullptr, out, 17, nullptr), 0);
    EXPECT_STREQ(out.c_str(), "");
    auto table = MakeTable("s", "t");
    // Nothing is scripted for kind 21, and the 300 that results comes back unchanged. It is not
    // treated as a failure, so the error text stays empty.
    EXPECT_EQ(builder.BuildTableStr(table, out, 21, nullptr), 300);
    EXPECT_STREQ(builder.get_Errors(), "");
    table->tableObjects[22] = {-8, nullptr};
    EXPECT_EQ(builder.BuildTableStr(table, out, 22, nullptr), -8);
    EXPECT_NE(std::string(builder.get_Errors()).find("Cannot retrieve list of ForeignKeys for table s.t."),
              std::string::npos);
    // The failing answer for kind 22 is still in place, yet this entry point returns 0. A caller
    // has to look at the error text of the builder, not at the code.
    EXPECT_EQ(builder.ForigenKeysStr(table, out), 0);
}

// The base class collects the trace lines written during a test, which lets the tests check what
// was reported as well as what was returned.
class ObjectsList : public TraceCaptureTest
{
};

// The errors follow the order in which a request can break down: no description at all, a
// description that is not a live session, and a session that yields no text for the kind.
TEST_F(ObjectsList, ErrorsForMissingDescriptionSessionAndObjects)
{
    EXPECT_STREQ(GetObjectsList("View", "%", "%", nullptr).c_str(), "<Error>GetDbInfoSource</Error>");
    EXPECT_STREQ(GetExtendedObjectsInfo("View", "%", nullptr).c_str(), "<Error>GetDbInfoSource</Error>");

    // This object carries version data but no session interface, so it gets past the null check
    // and stops at the next step.
    auto offline = std::make_shared<CYVDBDatabaseInfo>(YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 19));
    EXPECT_STREQ(GetObjectsList("View", "%", "%", offline).c_str(), "<Error>QueryInterface</Error>");
    EXPECT_STREQ(GetExtendedObjectsInfo("View", "%", offline).c_str(), "<Error>QueryInterface</Error>");

    auto session = MakeSession(YVDB_DB_ORA, 19);
    // Kind 2 holds views. GetObjectsList returns the bare elements without a collection element
    // around them.
    session->cachedLists[2] = {0, ListOf<InfoHandle>({MakePlain("View", "s", "v", 1)})};
    EXPECT_STREQ(GetObjectsList("View", "%", "%", session).c_str(), "<View id=\"1\" schema=\"s\" name=\"v\" />");
    // The calls above have already written traces; clearing them makes the count of two below
    // cover just the two failing calls that follow.
    traces().clear();
    // A fresh list rules out that the error below comes from a list that was already read to its
    // end, which leaves the spelling of the kind as the cause.
    session->cachedLists[2] = {0, ListOf<InfoHandle>({MakePlain("View", "s", "v", 1)})};
    // The kind name is compared exactly.
    EXPECT_STREQ(GetObjectsList("view", "%", "%", session).c_str(), "<Error>GetBody</Error>");
    EXPECT_STREQ(GetExtendedObjectsInfo("Function", "%", session).c_str(), "<Error>GetBody</Error>");
    // This has to be an ASSERT, since the next check indexes into the traces.
    ASSERT_EQ(traces().size(), 2u);
    EXPECT_EQ(traces()[0], "<Error>GetBody</Error>");
}

// One name passes through two kinds of quoting: in the query its quotes are doubled and its angle
// brackets kept, while in the result document it is escaped as XML.
TEST_F(ObjectsList, ExtendedInfoWithUnescapedParameterQueries)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    // The second function has an empty schema. It appears neither among the scripted queries nor
    // in the expected result, so such an object is skipped and the ones after it are still
    // handled.
    session->cachedLists[7] = {
        0, ListOf<InfoHandle>({MakePlain("Function", "s", "f<'1'>", 1), MakePlain("Function", "", "nameless", 2),
                               MakePlain("Function", "s", "g", 3)})};
    // The key must match the generated query to the character. For the name f<'1'> the literal
    // becomes 'f<''1''>', with each inner quote doubled.
    const std::string firstQuery = "SELECT parameter_name, data_type FROM catalog_parameters WHERE routine_schema = "
                                   "'s' AND routine_name = 'f<''1''>'";
    session->queryAnswers[firstQuery] = {0, "<Param name=\"p\"/>", std::nullopt};
    const std::string secondQuery = "SELECT parameter_name, data_type FROM catalog_parameters WHERE routine_schema = "
                                    "'s' AND routine_name = 'g'";
    // This answer is not well-formed XML. It is written as escaped text, whereas the first answer
    // parses and is inserted as markup; without that choice one bad answer would make the whole
    // document unreadable.
    session->queryAnswers[secondQuery] = {0, "<Param a=1 & broken", std::nullopt};
    const Yve::U8CString result = GetExtendedObjectsInfo("Function", "%", session);
    EXPECT_EQ(result.bytes(),
              "<Objects><Object type=\"Function\" database=\"\" schema=\"s\" name=\"f&lt;&apos;1&apos;&gt;\">"
              "<Param name=\"p\"/></Object><Object type=\"Function\" database=\"\" schema=\"s\" name=\"g\">"
              "&lt;Param a=1 &amp; broken</Object></Objects>");
    EXPECT_TRUE(ParsesAsDocument(result.bytes()));
    // The second argument of GetExtendedObjectsInfo arrives at the cache as the schema pattern.
    EXPECT_EQ(session->cacheCalls[0].text2, "%");
}

// Tables get an Object element with empty content, and no parameter query is sent for them, unlike
// functions and procedures.
TEST_F(ObjectsList, TablesAreListedWithoutQueries)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->cachedLists[0] = {0, ListOf<InfoHandle>({MakeTable("s", "a"), MakeTable("s", "b")})};
    EXPECT_EQ(GetExtendedObjectsInfo("Table", "%", session).bytes(),
              "<Objects><Object type=\"Table\" database=\"\" schema=\"s\" name=\"a\"></Object>"
              "<Object type=\"Table\" database=\"\" schema=\"s\" name=\"b\"></Object></Objects>");
    EXPECT_TRUE(session->executedQueries.empty());
}

TEST_F(ObjectsList, HostileNamesReachTheQueryAsTextAndTheDocumentParses)
{
    auto session = MakeSession(YVDB_DB_POSTGRESQL, 14);
    std::vector<InfoHandle> procedures;
    for (const std::string& hostile : HostileNames())
        procedures.push_back(MakePlain("StoredProcedure", hostile.c_str(), hostile.c_str(), 1));
    session->cachedLists[6] = {0, ListOf<InfoHandle>(procedures)};
    // The query texts vary with the names, so they are not scripted one by one; this answer serves
    // every query without an entry of its own.
    session->unscriptedQuery = {0, "<Param name=\"x\"/>", std::nullopt};
    const Yve::U8CString result = GetExtendedObjectsInfo("StoredProcedure", "%", session);
    EXPECT_TRUE(ParsesAsDocument(result.bytes())) << result.c_str();
    // One query is expected for each procedure, in list order. The loop relies on that when it
    // pairs query i with name i, so a different count must end the test here.
    ASSERT_EQ(session->executedQueries.size(), HostileNames().size());
    for (size_t i = 0; i < HostileNames().size(); ++i) {
        // The name arrives as it is in the catalogue, inside one literal.
        const std::string literal = YVDBSqlLiteral(HostileNames()[i].c_str(), session->version).bytes();
        EXPECT_NE(session->executedQueries[i].find("routine_name = " + literal), std::string::npos)
            << session->executedQueries[i];
    }
}

TEST(Delimited, HostileNamesAreEscapedInEveryField)
{
    CXMLDatabaseInfoBuilder builder(MakeSession(YVDB_DB_ORA, 19));
    for (const std::string& hostile : HostileNames()) {
        auto table = MakeTable(hostile.c_str(), hostile.c_str());
        Yve::U8CString out;
        builder.GetTableStr(table, out);
        // The delimited text has no root element, so it is checked as a fragment and not as a
        // document.
        EXPECT_TRUE(ParsesAsFragment(out.bytes())) << out.c_str();
        auto column = MakeColumn(hostile.c_str(), MakeDataType(hostile.c_str(), 1, 5));
        column->m_DefaultValue = hostile.c_str();
        column->m_IdentityGenerated = hostile.c_str();
        (*column->get_XMLAttributes())["a"] = hostile.c_str();
        // Without the identity flag the start and generated values would not be written, and their
        // escaping would go untested.
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IsIdentity", "1");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityStart", hostile.c_str());
        EXPECT_EQ(builder.GetTableColumnStr(column, out), 0);
        // The full type text is the one field written as it is.
        const std::string fields = out.bytes().substr(0, out.bytes().find("__COMPLETE_NAME__"));
        EXPECT_TRUE(ParsesAsFragment(fields)) << out.c_str();
    }
}

} // namespace
