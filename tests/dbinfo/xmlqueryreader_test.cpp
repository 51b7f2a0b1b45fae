// Query selection from query files written by the test.
#include "dbinfo/xmlqueryreader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes one query file into a temporary directory that is deleted together with this object. A
// test therefore keeps the QueryFile alive for as long as it uses a reader made from it.
class QueryFile
{
public:
    explicit QueryFile(const QByteArray& content)
    {
        // EXPECT and not ASSERT, because the fatal macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("queries.xml"));
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The local QFile closes, and so flushes, at the end of the constructor; a reader made
        // afterwards finds the whole content on disk.
        file.write(content);
    }
    std::unique_ptr<XmlQueryReader> reader(int major) const { return std::make_unique<XmlQueryReader>(m_path, major); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A base map that tests alter entry by entry. It has no SystemSchemas, so the placeholder test
// adds that value itself.
QMap<QString, QString> wizardParams(const QString& queryName)
{
    return {{"QueryName", queryName},
            {"ObjectPattern", "%"},
            {"ObjectPatternOperator", "like"},
            {"SchemaPattern", "%"},
            {"SchemaPatternOperator", "like"},
            {"withbody", "false"},
            {"subtype", ""},
            {"DatabaseName", "db"},
            {"useNextvalForSequence", "false"},
            {"PrecacheMode", "true"}};
}

// Takes the map by value, so a lookup cannot change the caller's map and a braced list can be
// passed directly. A null and an empty QString both become "", so the tests do not tell them
// apart.
std::string find(XmlQueryReader& reader, QMap<QString, QString> params)
{
    return reader.findQuery(params).toStdString();
}

TEST(XmlQueryReader, VersionConditions)
{
    // The first alternative in file order whose condition holds wins. Version 15 fits both A and C
    // and gets A; 10 is neither at least 14 nor below 10 and falls to C; only 12 is refused by C
    // and reaches D.
    const QueryFile file(R"(<?xml version="1.0" encoding="UTF-8"?>
<QuerySet>
  <!-- newest first -->
  <Queries name="Q">
    <Query major="greater_or_equal 14"><body>A</body></Query>
    <Query major="less 10"><body>B</body></Query>
    <Query major="unequal 12"><body>C</body></Query>
    <Query major="equal 12"><body>D</body></Query>
  </Queries>
  <Queries name="BAD">
    <Query major="about 12"><body>op</body></Query>
    <Query major="12"><body>number only</body></Query>
    <Query major=""><body>empty</body></Query>
    <Query major="less_or_equal 99999999999"><body>too big is 0</body></Query>
  </Queries>
</QuerySet>)");
    struct Case
    {
        int major;
        const char* expected;
    };
    for (const Case& c : {Case{15, "A"}, Case{14, "A"}, Case{9, "B"}, Case{10, "C"}, Case{13, "C"}, Case{12, "D"}}) {
        SCOPED_TRACE(c.major);
        EXPECT_EQ(find(*file.reader(c.major), wizardParams("Q")), c.expected);
    }
    // The unknown operator, the bare number and the empty condition never select. 99999999999 does
    // not fit an int and counts as 0, so "less_or_equal" holds for version 0 and fails for 12.
    EXPECT_EQ(find(*file.reader(0), wizardParams("BAD")), "too big is 0");
    EXPECT_EQ(find(*file.reader(12), wizardParams("BAD")), "");
}

TEST(XmlQueryReader, ParameterConditions)
{
    const QueryFile file(R"(<QuerySet>
  <Queries name="Q">
    <Query withbody="true"><body>with body</body></Query>
    <Query ObjectPatternOperator="equal '='"><body>equal</body></Query>
    <Query subtype="YVDB_DB2_UDB_FOR_LUW"><body>luw</body></Query>
    <Query ObjectPatternOperator="unequal '='" DatabaseName="nonempty"><body>unequal</body></Query>
    <Query><body>plain</body></Query>
  </Queries>
</QuerySet>)");
    // The same map is changed step by step, and each later step makes an earlier alternative
    // match. This shows that file order decides, not the number of conditions that fit.
    auto reader = file.reader(1);
    auto params = wizardParams("Q");
    EXPECT_EQ(find(*reader, params), "unequal");
    // The fourth alternative has two conditions and needs both: the operator is still like, but
    // the empty DatabaseName now rules it out.
    params["DatabaseName"] = "";
    EXPECT_EQ(find(*reader, params), "plain");
    params["subtype"] = "YVDB_DB2_UDB_FOR_LUW";
    EXPECT_EQ(find(*reader, params), "luw");
    params["ObjectPatternOperator"] = "=";
    EXPECT_EQ(find(*reader, params), "equal");
    // An absent withbody satisfies withbody="true", so the very first alternative wins although
    // the later ones still match.
    params.remove("withbody");
    EXPECT_EQ(find(*reader, params), "with body");
    // An absent operator parameter counts as not "=".
    QMap<QString, QString> bare{{"QueryName", "Q"}, {"withbody", "false"}, {"DatabaseName", "x"}};
    EXPECT_EQ(find(*reader, bare), "unequal");
}

// Each condition on its own, before an unconditional fallback: a check that
// is inverted or ignored picks the wrong alternative in one of the rows.
TEST(XmlQueryReader, EachConditionSelectsOnlyWhenItHolds)
{
    struct Case
    {
        const char* attribute; // name="value" on the first alternative
        const char* parameter;
        const char* value; // nullptr: the parameter is absent
        bool selected;
    };
    // The absent rows show that there is no common default. A missing ObjectPattern,
    // SchemaPattern, SchemaPatternOperator or useNextvalForSequence refuses the tested condition,
    // while a missing cache satisfies both "true" and "false".
    const Case cases[] = {
        {R"(ObjectPattern="nonempty")", "ObjectPattern", "T%", true},
        {R"(ObjectPattern="nonempty")", "ObjectPattern", "", false},
        {R"(ObjectPattern="nonempty")", "ObjectPattern", nullptr, false},
        {R"(SchemaPattern="nonempty")", "SchemaPattern", "%", true},
        {R"(SchemaPattern="nonempty")", "SchemaPattern", "", false},
        {R"(SchemaPattern="nonempty")", "SchemaPattern", nullptr, false},
        {R"(SchemaPatternOperator="equal '='")", "SchemaPatternOperator", "=", true},
        {R"(SchemaPatternOperator="equal '='")", "SchemaPatternOperator", "like", false},
        {R"(SchemaPatternOperator="equal '='")", "SchemaPatternOperator", nullptr, false},
        {R"(cache="true")", "cache", "true", true},
        {R"(cache="true")", "cache", "false", false},
        {R"(cache="true")", "cache", nullptr, true},
        {R"(cache="false")", "cache", "false", true},
        {R"(cache="false")", "cache", "true", false},
        {R"(cache="false")", "cache", nullptr, true},
        {R"(PrecacheMode="true")", "PrecacheMode", "true", true},
        {R"(PrecacheMode="true")", "PrecacheMode", "false", false},
        {R"(PrecacheMode="true")", "PrecacheMode", nullptr, true},
        {R"(PrecacheMode="false")", "PrecacheMode", "false", true},
        {R"(PrecacheMode="false")", "PrecacheMode", "true", false},
        {R"(useNextvalForSequence="true")", "useNextvalForSequence", "true", true},
        {R"(useNextvalForSequence="true")", "useNextvalForSequence", "false", false},
        {R"(useNextvalForSequence="true")", "useNextvalForSequence", nullptr, false},
        {R"(useNextvalForSequence="false")", "useNextvalForSequence", "false", true},
        {R"(useNextvalForSequence="false")", "useNextvalForSequence", "true", false},
    };
    for (const Case& c : cases) {
        // The null check is needed here too, since appending a null char pointer to a std::string
        // is undefined behaviour.
        SCOPED_TRACE(std::string(c.attribute) + " with " + c.parameter + "=" + (c.value ? c.value : "(absent)"));
        const QueryFile file(QByteArray("<QuerySet><Queries name=\"Q\"><Query ") + c.attribute +
                             "><body>conditional</body></Query><Query><body>fallback</body></Query>"
                             "</Queries></QuerySet>");
        // Only the query name and the parameter under test are given, so no other value can
        // influence the choice.
        QMap<QString, QString> params{{"QueryName", "Q"}};
        if (c.value)
            params.insert(QLatin1String(c.parameter), QString::fromUtf8(c.value));
        EXPECT_EQ(find(*file.reader(1), params), c.selected ? "conditional" : "fallback");
    }
}

TEST(XmlQueryReader, GroupsInFileOrderAndOddElements)
{
    // Element names are case sensitive, so the lower-case query is passed over, and "less 1"
    // refuses version 5. The search must then go on past Other to the second group named Q, where
    // the Keys element after the body does no harm.
    const QueryFile file(R"(<QuerySet>
  <Queries name="Q"><query><body>lower case</body></query><Query major="less 1"><body>no</body></Query></Queries>
  <Queries name="Other"><Query><body>other</body></Query></Queries>
  <Queries name="Q"><Query><body>second group</body><Keys><key/></Keys></Query></Queries>
</QuerySet>)");
    EXPECT_EQ(find(*file.reader(5), wizardParams("Q")), "second group");
    EXPECT_EQ(find(*file.reader(5), wizardParams("Missing")), "");
}

TEST(XmlQueryReader, PlaceholdersAreFilledOnceAndBodyKeepsItsSpaces)
{
    // %10 must be read as ten and not as %1 followed by a zero, which would give "like0". %3 is
    // declared, but its parameter is not in the map, so it becomes empty text. The param elements
    // count both inside Parameters and directly under Query, as in Loop.
    const QueryFile file(R"(<QuerySet>
  <Queries name="Q">
    <Query><body> SELECT x FROM t WHERE a %1 '%2' AND b NOT IN (%10) AND c = '&amp;%3' </body>
      <Parameters><param num="1" name="ObjectPatternOperator"/><param num="2" name="ObjectPattern"/>
        <param num="10" name="SystemSchemas"/><param num="3" name="Absent"/></Parameters></Query>
  </Queries>
  <Queries name="Loop"><Query><body>%1-%2</body><param num="1" name="A"/><param num="2" name="B"/></Query></Queries>
  <Queries name="Bare"><Query><body>
  SELECT 100%
</body></Query></Queries>
</QuerySet>)");
    auto params = wizardParams("Q");
    params["SystemSchemas"] = "'SYS', 'SYSTEM'";
    EXPECT_EQ(find(*file.reader(1), params),
              " SELECT x FROM t WHERE a like '%' AND b NOT IN ('SYS', 'SYSTEM') AND c = '&' ");
    // A value holding a placeholder is not filled again.
    EXPECT_EQ(find(*file.reader(1), {{"QueryName", "Loop"}, {"A", "%2"}, {"B", "b"}}), "%2-b");
    // A percent sign without a digit after it is ordinary text, and the line breaks around the
    // statement are kept.
    EXPECT_EQ(find(*file.reader(1), {{"QueryName", "Bare"}}), "\n  SELECT 100%\n");
}

TEST(XmlQueryReader, UnreadableOrBrokenFilesGiveNothing)
{
    XmlQueryReader missing(QStringLiteral("/nonexistent/q.xml"), 1);
    EXPECT_EQ(find(missing, wizardParams("Q")), "");
    const QueryFile empty("<QuerySet/>");
    EXPECT_EQ(find(*empty.reader(1), wizardParams("Q")), "");
    // The file ends inside the body. The partial text "cut" must not come back as a query.
    const QueryFile broken("<QuerySet><Queries name=\"Q\"><Query><body>cut");
    EXPECT_EQ(find(*broken.reader(1), wizardParams("Q")), "");
    // "less 0" refuses version 1, so the search has to read on and meets the unclosed oops
    // element. The matching alternative behind that error must not be found.
    const QueryFile late("<QuerySet><Queries name=\"Q\"><Query major=\"less 0\"/></Queries><oops></QuerySet>"
                         "<Queries name=\"Q\"><Query><body>after the error</body></Query></Queries>");
    EXPECT_EQ(find(*late.reader(1), wizardParams("Q")), "");
}

TEST(XmlQueryReader, RepeatedLookupsStartAgain)
{
    const QueryFile file("<QuerySet><Queries name=\"A\"><Query><body>a</body></Query></Queries>"
                         "<Queries name=\"B\"><Query><body>b</body></Query></Queries></QuerySet>");
    // One reader serves all three lookups. A stands before B in the file, so finding it after B
    // requires starting again from the beginning.
    auto reader = file.reader(1);
    EXPECT_EQ(find(*reader, wizardParams("B")), "b");
    EXPECT_EQ(find(*reader, wizardParams("A")), "a");
    EXPECT_EQ(find(*reader, wizardParams("B")), "b");
}

} // namespace
