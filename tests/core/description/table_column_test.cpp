// Table elements with their collections, partitions and result rows, and
// column elements with the identity start they settle.
#include "DescriptionFixtures.h"

#include "core/ScriptedRow.h"
#include "core/TraceCapture.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "objects/CPartitionInfo.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace desctest;

// Every table kind the head writes, without its collections.
std::string ShortTable(CXMLDatabaseInfoBuilder& builder, const InfoHandle& table)
{
    Yve::U8CString out;
    // The last argument selects the short form, which leaves out the listed collections but still
    // writes child objects.
    EXPECT_EQ(builder.GetTable(table, out, true), 0);
    EXPECT_TRUE(ParsesAsDocument(out.bytes())) << out.c_str();
    return out.bytes();
}

// The head is the tag, the attributes, then schema and name. Attributes are placed between two
// fixed blanks, so a table without any shows both blanks together.
TEST(TableHead, AttributesSchemaAndName)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    auto table = MakeTable("dbo", "T1");
    EXPECT_EQ(ShortTable(builder, table), "<Table  schema=\"dbo\" name=\"T1\"></Table>");
    (*table->get_XMLAttributes())["id"] = "1";
    EXPECT_EQ(ShortTable(builder, table), "<Table id=\"1\"  schema=\"dbo\" name=\"T1\"></Table>");
    // Writing a table has the side effect of registering it under kind 0, and the same object
    // comes back.
    EXPECT_EQ(builder.GetObjectFromMap(0, "dbo", "T1"), table);

    // An empty handle writes nothing rather than failing inside.
    Yve::U8CString none("old");
    EXPECT_EQ(builder.GetTable(nullptr, none, false), -1);
    EXPECT_STREQ(none.c_str(), "");

    // Other child objects are written in the short form too.
    table->ChildObjects_insert(MakePlain("Trigger", "dbo", "tr"));
    EXPECT_EQ(ShortTable(builder, table), "<Table id=\"1\"  schema=\"dbo\" name=\"T1\"><Trigger ></Trigger></Table>");
}

// The builder remembers the last type name it met. The first table is therefore written with an
// empty name before the typed one and with "TABLE" after it, so the order of these three calls is
// part of the test.
TEST(TableHead, FirebirdCarriesTheLastTypeName)
{
    auto session = MakeSession(YVDB_DB_FIREBIRD);
    CXMLDatabaseInfoBuilder builder(session);
    auto first = MakeTable("s", "a");
    EXPECT_EQ(ShortTable(builder, first), "<Table  schema=\"s\" name=\"a\" typeName=\"\"></Table>");
    auto typed = MakeTable("s", "b");
    typed->set_TypeName("TABLE");
    EXPECT_EQ(ShortTable(builder, typed), "<Table  schema=\"s\" name=\"b\" typeName=\"TABLE\"></Table>");
    EXPECT_EQ(ShortTable(builder, first), "<Table  schema=\"s\" name=\"a\" typeName=\"TABLE\"></Table>");
}

TEST(TableHead, SqlServerTemporalTablesFromAnEscapedQuery)
{
    // With major version 12 no query is sent for the temporal attributes.
    auto old = MakeSession(YVDB_DB_MSSQL, 12);
    CXMLDatabaseInfoBuilder oldBuilder(old);
    ShortTable(oldBuilder, MakeTable("dbo", "T"));
    EXPECT_TRUE(old->executedQueries.empty());

    for (const std::string& hostile : HostileNames()) {
        auto session = MakeSession(YVDB_DB_MSSQL, 15);
        // The history table name is already escaped in this answer. The head must show it in the
        // same form, neither decoded nor escaped a second time.
        session->unscriptedQuery = {0, "<row temporal_type=\"SYSTEM_VERSIONED\" history_table=\"H&amp;&lt;\"/>",
                                    std::nullopt};
        CXMLDatabaseInfoBuilder builder(session);
        const std::string head = ShortTable(builder, MakeTable("dbo", hostile.c_str()));
        EXPECT_NE(head.find(" temporal_type=\"SYSTEM_VERSIONED\" history_table=\"H&amp;&lt;\">"), std::string::npos)
            << head;
        // One query per table is expected, and the check below reads the first entry.
        ASSERT_EQ(session->executedQueries.size(), 1u);
        // The name reaches the query only inside a literal, quotes doubled.
        std::string literal = "'";
        for (char c : hostile)
            literal += c == '\'' ? std::string("''") : std::string(1, c);
        literal += "'";
        EXPECT_NE(session->executedQueries[0].find("o.name = " + literal), std::string::npos)
            << session->executedQueries[0];
    }

    auto plain = MakeSession(YVDB_DB_MSSQL, 13);
    // This type means that the table has no history, so neither of the two attributes is written.
    plain->unscriptedQuery = {0, "<row temporal_type=\"NON_TEMPORAL_TABLE\"/>", std::nullopt};
    CXMLDatabaseInfoBuilder plainBuilder(plain);
    EXPECT_EQ(ShortTable(plainBuilder, MakeTable("dbo", "T")), "<Table  schema=\"dbo\" name=\"T\"></Table>");
}

// The order of the collections is fixed and each has its pair of tags even when nothing is written
// inside.
TEST(TableBody, CollectionsInOrderWithEmptyPairsForKindsWithoutWriter)
{
    auto session = MakeSession(YVDB_DB_ACCESS);
    CXMLDatabaseInfoBuilder builder(session);
    auto table = MakeTable("s", "t");
    table->tableObjects[17] = {0, ListOf<ObjectHandle>({MakeColumn("C1")})};
    auto partition = std::make_shared<CPartitionInfo>();
    partition->m_PartitionType = "RANGE";
    partition->m_PartitionColumn = "c";
    partition->m_PartitionName = "p1";
    partition->m_PartitionText = "c < 10";
    table->tableObjects[26] = {0, ListOf<ObjectHandle>({partition})};
    // The listing does hand out a primary key, yet the expected PrimaryKeys pair is empty. Keys of
    // this kind have no writer here, whereas the listed script does get an element.
    table->tableObjects[21] = {0, ListOf<ObjectHandle>({MakePlain("PrimaryKey", "s", "pk")})};
    table->tableObjects[29] = {0, ListOf<ObjectHandle>({MakePlain("SqlScript", "s", "x")})};
    Yve::U8CString out;
    EXPECT_EQ(builder.GetTable(table, out, false), 0);
    EXPECT_TRUE(ParsesAsDocument(out.bytes())) << out.c_str();
    const std::string text = out.bytes();
    EXPECT_EQ(text.find("<Table  schema=\"s\" name=\"t\"><Columns><Column  name=\"C1\">"), 0u) << text;
    const size_t partitions = text.find("<Partitions><Partition partition_type=\"RANGE\" partition_column=\"c\" "
                                        "partition_name=\"p1\" partition_text=\"c &lt; 10\" /></Partitions>");
    ASSERT_NE(partitions, std::string::npos) << text;
    EXPECT_NE(text.find("</Partitions><ForeignKeys></ForeignKeys><Indexes></Indexes><PrimaryKeys></PrimaryKeys>"
                        "<UniqueConstraints></UniqueConstraints><CheckConstraints></CheckConstraints>"
                        "<Comments></Comments><SqlScripts><SqlScript ></SqlScript></SqlScripts></Table>"),
              std::string::npos)
        << text;
    // Kinds 18 to 20 were enumerated; 34 only on request.
    EXPECT_EQ(table->listingCalls.front(), "18 %");
    EXPECT_EQ(std::count(table->listingCalls.begin(), table->listingCalls.end(), "34 %"), 0);

    // The two options are read with different types, a bool and a text. The first makes GetTable
    // list kind 34, and the second, set to "0", removes the Comments element altogether.
    CYVDBOptionWrapper::SetOptSetParam<bool>(session.get(), "CONVERT_LF_KEYS", true);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(session.get(), "CONVERT_COMMENTS", "0");
    builder.GetTable(table, out, false);
    // The recorded calls add up over both runs, so a count of 1 means that the second run alone
    // asked for kind 34.
    EXPECT_EQ(std::count(table->listingCalls.begin(), table->listingCalls.end(), "34 %"), 1);
    EXPECT_EQ(out.bytes().find("<Comments>"), std::string::npos);
}

// For this DBMS a listing may return result rows in place of objects. The rows are stored on the
// table as XML and added to the session cache, and the collection in the text stays empty.
TEST(TableBody, RowDeliveringDbmsKeepsRowsOnTheTable)
{
    auto session = MakeSession(YVDB_DB_POSTGRESQL, 14);
    CXMLDatabaseInfoBuilder builder(session);
    auto table = MakeTable("s", "t");
    // Rows are matched to the table by schema and object name. This one belongs to s.t; the next
    // belongs to s.u and must not be stored with it.
    auto own = std::make_shared<yvtest::ScriptedRow>();
    own->set_SchemaName("s");
    own->set_ObjectName("t");
    own->xml = "<Row a=\"1\" />";
    auto other = std::make_shared<yvtest::ScriptedRow>();
    other->set_SchemaName("s");
    other->set_ObjectName("u");
    other->xml = "<Row a=\"2\" />";
    table->tableObjects[22] = {0, ListOf<ObjectHandle>({own, other})};
    // An empty listing stores nothing, so there is neither stored XML for kind 21 nor a
    // TAB_WITH_PK flag below.
    table->tableObjects[21] = {0, ListOf<ObjectHandle>({})};
    auto foreignColumn = MakeColumn("X");
    // The column names s.other as its owner, so it is filtered out, while a column without owner
    // names counts as belonging to the table.
    foreignColumn->m_ColumnSchemaName = "s";
    foreignColumn->m_ColumnObjectName = "other";
    table->tableObjects[17] = {0, ListOf<ObjectHandle>({MakeColumn("C1"), foreignColumn})};

    Yve::U8CString out;
    builder.GetTable(table, out, false);
    const std::string text = out.bytes();
    EXPECT_NE(text.find("<ForeignKeys></ForeignKeys>"), std::string::npos);
    EXPECT_EQ(table->storedXml[22], "<Result><Row a=\"1\" /></Result>");
    EXPECT_EQ(table->storedXml.count(21), 0u);
    Yve::U8CString flag;
    EXPECT_TRUE(CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(table.get(), "TAB_WITH_FK", flag));
    EXPECT_STREQ(flag.c_str(), "1");
    EXPECT_FALSE(CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(table.get(), "TAB_WITH_PK", flag));
    // The foreign key rows are cached once, under kind 22 and the name of the table.
    ASSERT_EQ(session->addedToCache.size(), 1u);
    EXPECT_EQ(session->addedToCache[0].type, 22);
    EXPECT_EQ(session->addedToCache[0].text3, "t");
    // The column of another table is left out, the nameless one written.
    EXPECT_NE(text.find("name=\"C1\""), std::string::npos);
    EXPECT_EQ(text.find("name=\"X\""), std::string::npos);
    unsigned long count = 0;
    CYVDBOptionWrapper::GetOptSetParam<unsigned long>(table.get(), "COLUMN_COUNT", count);
    // The count covers both listed columns, including the one that was filtered from the text. It
    // must not be taken as the number of Column elements.
    EXPECT_EQ(count, 2u);
}

// Adds trace capture for the test that looks for the closing trace line of BuildTable.
class BuildTableTraces : public TraceCaptureTest
{
};

TEST_F(BuildTableTraces, FailuresAndTheNoAnswerCode)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    session->SetLastError(MakeError(-1, "e"));
    CXMLDatabaseInfoBuilder builder(session);
    auto table = MakeTable("s", "t");
    Yve::U8CString out;
    Yve::U8CString errors;

    // A null table counts as success: the output is empty, and the error text is a complete, empty
    // document.
    EXPECT_EQ(builder.BuildTable(nullptr, out, errors, 17, nullptr), 0);
    EXPECT_STREQ(out.c_str(), "");
    EXPECT_STREQ(errors.c_str(), "<Errors></Errors>");

    // The last argument is the member function that writes each listed object, and null stands for
    // no writer. Nothing is scripted for kind 17, so 300 comes back with an empty pair and no
    // error entry.
    EXPECT_EQ(builder.BuildTable(table, out, errors, 17, &CXMLDatabaseInfoBuilder::GetTableColumn), 300);
    EXPECT_STREQ(out.c_str(), "<Columns></Columns>");
    EXPECT_STREQ(builder.get_Errors(), "");
    bool traced = false;
    // Other lines may have been traced as well, so all are searched. The match is tied to the
    // start of the line and stops after the result code, as the rest varies.
    for (const std::string& line : traces())
        traced = traced || line.find("\nFINISHED Build Table Columns (result: 300, ") == 0;
    EXPECT_TRUE(traced);

    table->tableObjects[33] = {-6, nullptr};
    // The negative code is returned unchanged, the empty pair is still written, and the error
    // names both the collection and the table.
    EXPECT_EQ(builder.BuildTable(table, out, errors, 33, nullptr), -6);
    EXPECT_STREQ(out.c_str(), "<Indexes></Indexes>");
    EXPECT_NE(std::string(builder.get_Errors()).find("Description=\"Cannot retrieve list of Indexes for table s.t.\""),
              std::string::npos);

    table->tableObjects[18] = {0, ListOf<ObjectHandle>({})};
    EXPECT_EQ(builder.BuildTable(table, out, errors, 18, nullptr), 0);
    EXPECT_STREQ(out.c_str(), "<></>");
}

TEST(TableEntryPoints, ColumnsAndScriptsIntoTheBuilderTexts)
{
    auto session = MakeSession(YVDB_DB_ACCESS);
    CXMLDatabaseInfoBuilder builder(session);
    // A table that is not registered leads to success with empty text, so the code alone does not
    // tell whether the table was found.
    EXPECT_EQ(builder.BuildTableColumns("s", "missing"), 0);
    EXPECT_STREQ(builder.get_Xml(), "");
    EXPECT_STREQ(builder.get_Errors(), "<Errors></Errors>");

    auto table = MakeTable("s", "t");
    table->tableObjects[17] = {0, ListOf<ObjectHandle>({MakeColumn("C1")})};
    table->tableObjects[29] = {0, ListOf<ObjectHandle>({MakePlain("SqlScript", "s", "x")})};
    // BuildTableColumns finds its table by schema and name in the map, so the table has to be
    // registered first. Normally writing the table does this.
    builder.SetObjectToMap(0, "s", "t", table);
    EXPECT_EQ(builder.BuildTableColumns("s", "t"), 0);
    EXPECT_EQ(std::string(builder.get_Xml()).find("<Columns><Column  name=\"C1\">"), 0u);
    // This call takes the table itself and needs no lookup. Its text replaces the columns of the
    // previous call.
    EXPECT_EQ(builder.BuildTableSqlScriptts(table), 0);
    EXPECT_STREQ(builder.get_Xml(), "<SqlScripts><SqlScript ></SqlScript></SqlScripts>");
}

TEST(TableRows, RowAttributesEscapedAndTrimmedForFirebird)
{
    auto row = std::make_shared<yvtest::ScriptedRow>();
    // Names and values belong together by index, so both lists need the same length.
    row->names = {"A", "B"};
    row->values = {"1", "x<y"};
    CXMLDatabaseInfoBuilder oracle(MakeSession(YVDB_DB_ORA, 19));
    Yve::U8CString out;
    EXPECT_EQ(oracle.GetTableExecuteDatabase(row, out), 0);
    EXPECT_STREQ(out.c_str(), "<Row A=\"1\" B=\"x&lt;y\" />");
    EXPECT_EQ(oracle.GetTableExecuteDatabase(nullptr, out), -1);

    row->names = {"N   "};
    row->values = {"v   "};
    // Trailing blanks are kept for this DBMS, in the attribute name as well as in the value.
    oracle.GetTableExecuteDatabase(row, out);
    EXPECT_STREQ(out.c_str(), "<Row N   =\"v   \" />");
    CXMLDatabaseInfoBuilder firebird(MakeSession(YVDB_DB_FIREBIRD));
    // The same row is written again: for Firebird the blanks at the end are removed from both name
    // and value.
    firebird.GetTableExecuteDatabase(row, out);
    EXPECT_STREQ(out.c_str(), "<Row N=\"v\" />");
}

// Column elements.

std::string ColumnText(CXMLDatabaseInfoBuilder& builder, const ObjectHandle& column, const InfoHandle& table = nullptr)
{
    Yve::U8CString out;
    // The table is optional and null by default; the DB2 test passes one because the identity
    // start there depends on its row count.
    EXPECT_EQ(builder.GetTableColumn(column, table, out), 0);
    EXPECT_TRUE(ParsesAsDocument(out.bytes())) << out.c_str();
    return out.bytes();
}

std::string Head(const std::string& element)
{
    // Keeps the text up to and including the first ">". This works because that character is
    // escaped inside attribute values. Without any ">" the sum of npos and 1 wraps to 0, and the
    // result is empty.
    return element.substr(0, element.find('>') + 1);
}

TEST(ColumnElement, PlainColumnAndOptionalAttributes)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    CXMLDatabaseInfoBuilder builder(session);
    auto column = MakeColumn("C1");
    EXPECT_EQ(Head(ColumnText(builder, column)), "<Column  name=\"C1\">");
    const std::string element = ColumnText(builder, column);
    // The position equals the length of the head, so the data type follows the start tag with
    // nothing in between.
    EXPECT_EQ(element.find("<DataType name=\"INTEGER\""), Head(element).size());
    // 9 is the length of the closing tag.
    EXPECT_EQ(element.substr(element.size() - 9), "</Column>");

    struct Case
    {
        const char* option;
        const char* value;
        const char* attribute; // expected in the head, or empty for none
    } nullables[] = {{"Nullable", "2", ""},
                     {"Nullable", "0", " nullable=\"0\""},
                     {"Nullable", "1", " nullable=\"1\""},
                     {"Nullable", "-3", " nullable=\"-3\""}};
    // Of the values tried, 2 alone leaves the attribute out. Even -3 is written, so the value is
    // not limited to 0 and 1.
    for (const Case& c : nullables) {
        auto nullable = MakeColumn("C");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(nullable.get(), c.option, c.value);
        EXPECT_EQ(Head(ColumnText(builder, nullable)), std::string("<Column  name=\"C\"") + c.attribute + ">");
    }

    auto rich = MakeColumn("C");
    rich->m_DefaultValue = "'a<b'";
    rich->m_DefaultColumnType = "T";
    rich->m_IdentityGenerated = "BY DEFAULT";
    rich->m_Collation = "latin1";
    rich->m_ArrayExtent = 3;
    rich->m_Computed = 1;
    rich->m_ComputedColumn = "a+b";
    rich->m_GeneratedAlways = "ALWAYS";
    rich->m_IdentityGeneration = "always";
    rich->m_CharacterSet = "UTF8";
    // The whole head is compared, which pins the order of the attributes too. Two values are
    // changed on the way: the computed expression gains the prefix " COMPUTED BY ", and "always"
    // becomes "ALWAYS".
    EXPECT_EQ(Head(ColumnText(builder, rich)),
              "<Column  name=\"C\" default=\"&apos;a&lt;b&apos;\" column_type=\"T\" identity_generated=\"BY DEFAULT\" "
              "collation=\"latin1\" array_extent=\"3\" computed=\"1\" computed_column=\" COMPUTED BY a+b\" "
              "generated_always=\"ALWAYS\" identity_generation=\"ALWAYS\" character_set=\"UTF8\">");

    // These values stand for nothing to report and suppress their attributes. An identity
    // generation of BY DEFAULT is left out as well, although ALWAYS was written above.
    rich->m_GeneratedAlways = "not_applicable";
    rich->m_CharacterSet = "none";
    rich->m_IdentityGeneration = "BY DEFAULT";
    const std::string head = Head(ColumnText(builder, rich));
    EXPECT_EQ(head.find("generated_always"), std::string::npos);
    EXPECT_EQ(head.find("character_set"), std::string::npos);
    EXPECT_EQ(head.find("identity_generation"), std::string::npos);

    auto userTyped = MakeColumn("U", MakeDataType("INTEGER", 4));
    userTyped->m_CharacterSet = "UTF8";
    std::shared_ptr<IYVDBDataTypeInfo> type;
    userTyped->get_DataType(type);
    // The handle refers to the type object that the column holds, so setting the flag through it
    // changes the column. The static cast relies on the fixture having created a CDataTypeInfo.
    std::static_pointer_cast<CDataTypeInfo>(type)->m_UserType = 1;
    EXPECT_EQ(Head(ColumnText(builder, userTyped)).find("character_set"), std::string::npos);
}

// The start moves past the highest value in use. With start 1 and maximum 41 it becomes 42; start
// 10 with maximum 3 stays; 2.6 without a maximum is rounded to 3; and "nan" gives way to 5 + 1 =
// 6.
TEST(ColumnElement, IdentityStartIsSettled)
{
    auto session = MakeSession(YVDB_DB_MSSQL, 15);
    CXMLDatabaseInfoBuilder builder(session);
    struct Case
    {
        const char* start;
        const char* max;
        const char* settled;
    } cases[] = {{"1", "41", "42"}, {"10", "3", "10"}, {"2.6", "", "3"}, {"nan", "5", "6"}};
    for (const Case& c : cases) {
        auto column = MakeColumn("I");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IsIdentity", "1");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityStart", c.start);
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityMax", c.max);
        const std::string head = Head(ColumnText(builder, column));
        // Increment, minimum and maximum value were not set but still appear as empty attributes,
        // because the identity group is written as a whole.
        EXPECT_EQ(head, std::string("<Column  name=\"I\" identity_start=\"") + c.settled +
                            "\" identity_inc=\"\" identity_min_value=\"\" identity_max_value=\"\" identity_max=\"" +
                            c.max + "\">");
        // The settled start is also stored back into the column. Writing a column thus changes it,
        // and a later reader of the option sees the new value.
        Yve::U8CString stored;
        CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(column.get(), "IdentityStart", stored);
        EXPECT_STREQ(stored.c_str(), c.settled);
    }
}

// The next start is the maximum plus the increment, used when the table has rows. 41 + 1 gives 42
// with 10 rows, but with 0 rows the start stays 7. A sum above IdentityMaxVal is held at that
// limit, 2147483647. Adding 1 to the largest signed 64-bit number would overflow, so the start
// stays 7 there as well.
TEST(ColumnElement, Db2IdentityStartWithCheckedAddition)
{
    auto session = MakeSession(YVDB_DB_DB2, 11, 0);
    CXMLDatabaseInfoBuilder builder(session);
    auto table = MakeTable("s", "t");
    struct Case
    {
        unsigned long rows;
        const char* max;
        const char* inc;
        const char* settled;
    } cases[] = {{10, "41", "1", "42"},
                 {0, "41", "1", "7"},
                 {10, "2147483647", "1", "2147483647"},
                 {10, "9223372036854775807", "1", "7"}};
    for (const Case& c : cases) {
        // The row count is set on the table before the column is written, since the column reads
        // it from there.
        CYVDBOptionWrapper::SetOptSetParam<unsigned long>(table.get(), "RowsCount", c.rows);
        auto column = MakeColumn("I");
        // "Yes" is accepted as an identity flag just like the "1" of the other tests.
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IsIdentity", "Yes");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityStart", "7");
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityMax", c.max);
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityInc", c.inc);
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(column.get(), "IdentityMaxVal", "2147483647");
        const std::string head = Head(ColumnText(builder, column, table));
        EXPECT_NE(head.find(std::string("identity_start=\"") + c.settled + "\""), std::string::npos)
            << c.max << " " << head;
    }
}

// For an enum column the complete type name is replaced by the column's own type text.
TEST(ColumnElement, MySqlEnumCompleteNameStaysLiteral)
{
    auto session = MakeSession(YVDB_DB_MySQL, 8);
    CXMLDatabaseInfoBuilder builder(session);
    auto column = MakeColumn("E", MakeDataType("ENUM", 1));
    // The values hold "$&" and "$1", which a regular expression replacement would expand. They
    // have to arrive as plain characters, changed by XML escaping alone.
    column->m_DefaultValueType = "enum('x','$&','$1')";
    const std::string element = ColumnText(builder, column);
    EXPECT_NE(element.find(" completeName=\"enum(&apos;x&apos;,&apos;$&amp;&apos;,&apos;$1&apos;)\""),
              std::string::npos)
        << element;

    CXMLDatabaseInfoBuilder oracle(MakeSession(YVDB_DB_ORA, 19));
    // The same column written for another DBMS keeps its type name, so the replacement depends on
    // the session and does not alter the column.
    const std::string unchanged = ColumnText(oracle, column);
    EXPECT_EQ(unchanged.find("enum("), std::string::npos);
}

TEST(ColumnElement, HostileNamesStayWellFormed)
{
    // MySQL is chosen so that the enum text set below goes through the replacement of the complete
    // type name.
    CXMLDatabaseInfoBuilder builder(MakeSession(YVDB_DB_MySQL, 8));
    for (const std::string& hostile : HostileNames()) {
        auto column = MakeColumn(hostile.c_str(), MakeDataType(hostile.c_str(), 1, 10));
        column->m_DefaultValue = hostile.c_str();
        column->m_DefaultValueType = ("enum(" + hostile + ")").c_str();
        column->m_ComputedColumn = hostile.c_str();
        column->m_GeneratedAlways = hostile.c_str();
        column->m_CharacterSet = hostile.c_str();
        (*column->get_XMLAttributes())["note"] = hostile.c_str();
        // The returned text is not needed, as ColumnText itself checks the code and that the
        // element parses.
        ColumnText(builder, column);
    }
}

} // namespace
