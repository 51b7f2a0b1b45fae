// The built-in query files: each defines the object-list queries of its DBMS,
// every alternative the wizard can be given fills all its placeholders.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/objectkindqueries.h"
#include "dbinfo/xmlqueryreader.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Which file defines which object-list query.
const std::map<std::string, std::set<std::string>>& definedQueries()
{
    // The lists are read in both directions. ObjectListQueriesAreDefinedAndFilled demands an empty
    // answer for a query name its file does not list, and
    // CurrentServersGetEveryQueryTheirFileDefines demands a text for the listed names of the files
    // it covers. An empty set, as for SAPHANA.xml, means that no object-list name may be answered
    // from that file.
    static const std::map<std::string, std::set<std::string>> files{
        {"DB2.xml",
         {"TABLELIST", "VIEWLIST", "SYNONYMLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST",
          "USERDEFINEDTYPESLIST", "JAVALIST"}},
        {"Oracle.xml",
         {"TABLELIST", "VIEWLIST", "SYNONYMLIST", "USERACCOUNTLIST", "SEQUENCELIST", "STOREDPROCEDURELIST",
          "FUNCTIONLIST", "TRIGGERLIST", "PACKAGELIST", "USERDEFINEDTYPESLIST", "JAVALIST"}},
        {"MSSQL.xml",
         {"TABLELIST", "VIEWLIST", "USERACCOUNTLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST",
          "TRIGGERLIST", "USERDEFINEDTYPESLIST"}},
        {"Sybase.xml",
         {"TABLELIST", "VIEWLIST", "USERACCOUNTLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST",
          "TRIGGERLIST", "USERDEFINEDTYPESLIST", "EVENTLIST"}},
        {"MySQL.xml",
         {"TABLELIST", "VIEWLIST", "USERACCOUNTLIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST"}},
        {"MariaDB.xml",
         {"TABLELIST", "VIEWLIST", "USERACCOUNTLIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST"}},
        {"Informix.xml",
         {"VIEWLIST", "SYNONYMLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST"}},
        {"PostgreSQL.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST",
          "USERDEFINEDTYPESLIST"}},
        {"EnterpriseDb.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "FUNCTIONLIST", "TRIGGERLIST", "PACKAGELIST",
          "USERDEFINEDTYPESLIST"}},
        {"Greenplum.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "FUNCTIONLIST", "TRIGGERLIST", "USERDEFINEDTYPESLIST"}},
        {"vPostgres.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "FUNCTIONLIST", "TRIGGERLIST", "USERDEFINEDTYPESLIST"}},
        {"HIRDB.xml",
         {"VIEWLIST", "SYNONYMLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST",
          "USERDEFINEDTYPESLIST"}},
        {"Access.xml", {"VIEWLIST", "STOREDPROCEDURELIST"}},
        {"Teradata.xml", {"TABLELIST", "VIEWLIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST", "MACROLIST"}},
        {"InterBase.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "TRIGGERLIST", "USERDEFINEDTYPESLIST",
          "EXCEPTIONLIST"}},
        {"Firebird.xml",
         {"TABLELIST", "VIEWLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "FUNCTIONLIST", "TRIGGERLIST",
          "USERDEFINEDTYPESLIST", "EXCEPTIONLIST"}},
        {"SAPHANA.xml", {}},
        {"Ingres.xml", {"VIEWLIST", "SEQUENCELIST", "STOREDPROCEDURELIST", "TRIGGERLIST"}},
        {"Progress.xml", {"TABLELIST", "VIEWLIST", "SEQUENCELIST"}},
        {"SQLBase.xml", {"TABLELIST", "VIEWLIST"}},
        {"All.xml", {}},
    };
    return files;
}

// Subtypes a file is asked with: the products it serves.
std::vector<QString> subtypesOf(const std::string& file)
{
    if (file == "DB2.xml")
        return {"YVDB_DB2_UDB_FOR_LUW", "YVDB_DB2_UDB_FOR_zOS_AND_OS390", "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES"};
    if (file == "Sybase.xml")
        return {"YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE", "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE", "YVDB_SYBASE_IQ"};
    // One empty subtype rather than an empty vector, so that the loop over subtypes still runs
    // once for these files.
    return {""};
}

// With both operators set to like, alternatives that require the operator '=' are not the ones
// selected here. SystemSchemas carries its own quotes because it stands for a list of SQL
// literals, so a filled list reads ('SYS') and not (SYS).
QMap<QString, QString> wizardParams(const QString& queryName, const QString& subtype)
{
    return {{"QueryName", queryName},
            {"ObjectPattern", "%"},
            {"ObjectPatternOperator", "like"},
            {"SchemaPattern", "%"},
            {"SchemaPatternOperator", "like"},
            {"withbody", "false"},
            {"subtype", subtype},
            {"DatabaseName", "db"},
            {"useNextvalForSequence", "false"},
            {"PrecacheMode", "true"},
            {"Access", "ALL"},
            {"SystemSchemas", "'SYS'"}};
}

TEST(QueryFiles, EveryFileIsWellFormedAndChosenForSomeDbms)
{
    // Many types share a file, and the set keeps each name once. Equal sizes together with the
    // count check below make the two sets of names identical, so a file chosen by chooseQueryFile
    // but absent from definedQueries fails too, as would an empty name.
    std::set<std::string> chosen;
    for (int type = 0; type <= 130; ++type)
        chosen.insert(DatabaseInfo::chooseQueryFile(static_cast<DATABASE_TYPE>(type)).toStdString());
    EXPECT_EQ(chosen.size(), definedQueries().size());
    for (const auto& [file, queries] : definedQueries()) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(chosen.count(file));
        QFile device(QStringLiteral(":/queries/") + QString::fromStdString(file));
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&device);
        // atEnd() also turns true at the first syntax error, so the loop ends for a malformed file
        // as well; only hasError() tells the two endings apart.
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
}

TEST(QueryFiles, ObjectListQueriesAreDefinedAndFilled)
{
    // One digit after the percent sign is enough to find an unfilled %10 as well. The pattern
    // values are a bare % and do not match by themselves.
    static const QRegularExpression leftover(QStringLiteral("%[0-9]"));
    for (const auto& [file, queries] : definedQueries()) {
        for (const QString& subtype : subtypesOf(file)) {
            // The version is fixed when a reader is made, so each one needs its own reader.
            // DB2.xml, with three subtypes and 13 versions, is asked through 39 of them.
            for (int major : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 23}) {
                XmlQueryReader reader(QStringLiteral(":/queries/") + QString::fromStdString(file), major);
                for (const char* queryName : YvQtApp::Hollisk::kDbObjectQueryName) {
                    // The table above uses names without the prefix: YVDB_QUERY_TABLELIST becomes
                    // TABLELIST. substr throws if a name is shorter than the prefix.
                    const std::string shortName = std::string(queryName).substr(std::string("YVDB_QUERY_").size());
                    SCOPED_TRACE(file + " " + subtype.toStdString() + " " + std::to_string(major) + " " + shortName);
                    auto params = wizardParams(QString::fromLatin1(queryName), subtype);
                    const QString sql = reader.findQuery(params);
                    if (!queries.count(shortName)) {
                        EXPECT_TRUE(sql.isEmpty()) << sql.toStdString();
                        continue;
                    }
                    // A listed query may still be empty for some version or subtype, and an empty
                    // text passes both checks. That a text exists at all is tested separately,
                    // with one chosen version per case.
                    EXPECT_FALSE(leftover.match(sql).hasMatch()) << sql.toStdString();
                    // Standard SQL has no empty IN list, so a system schema list that was filled
                    // with nothing would break the statement.
                    EXPECT_FALSE(sql.contains(QStringLiteral("NOT IN ()"))) << sql.toStdString();
                }
            }
        }
    }
}

TEST(QueryFiles, CurrentServersGetEveryQueryTheirFileDefines)
{
    struct Case
    {
        const char* file;
        const char* subtype;
        int major;
    };
    // Each row needs a version and subtype for which the file answers all its listed names.
    // DB2.xml appears twice because its alternatives are asked for by product: version 11 for one
    // subtype, 7 for the other.
    const Case cases[] = {
        {"DB2.xml", "YVDB_DB2_UDB_FOR_LUW", 11},
        {"DB2.xml", "YVDB_DB2_UDB_FOR_AS400_AND_iSERIES", 7},
        {"Oracle.xml", "", 19},
        {"MSSQL.xml", "", 15},
        {"MySQL.xml", "", 8},
        {"MariaDB.xml", "", 10},
        {"PostgreSQL.xml", "", 15},
        {"EnterpriseDb.xml", "", 15},
        {"Greenplum.xml", "", 12},
        {"Teradata.xml", "", 17},
        {"Firebird.xml", "", 4},
        {"InterBase.xml", "", 15},
        {"Sybase.xml", "YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE", 17},
        {"Informix.xml", "", 14},
        {"HIRDB.xml", "", 10},
        {"Access.xml", "", 12},
        {"Ingres.xml", "", 11},
        {"Progress.xml", "", 12},
        {"SQLBase.xml", "", 12},
    };
    for (const Case& c : cases) {
        XmlQueryReader reader(QStringLiteral(":/queries/") + QLatin1String(c.file), c.major);
        // at() throws for a file name that definedQueries does not know, so a misspelt row fails
        // instead of looping over nothing.
        for (const std::string& shortName : definedQueries().at(c.file)) {
            SCOPED_TRACE(std::string(c.file) + " " + shortName);
            auto params = wizardParams(QString::fromStdString("YVDB_QUERY_" + shortName), QLatin1String(c.subtype));
            EXPECT_FALSE(reader.findQuery(params).isEmpty());
        }
    }
}

// Every group of every file: its count per file, a known query name, and
// placeholders that only number parameters the alternative declares.
TEST(QueryFiles, GroupsPerFileAndDeclaredPlaceholders)
{
    // The numbers count Queries elements, not distinct names or the alternatives inside them.
    // Adding or removing a group in a query file means changing its number here.
    const std::map<std::string, int> groupCounts{
        {"DB2.xml", 35},       {"Oracle.xml", 33},   {"MSSQL.xml", 28},      {"Sybase.xml", 31},
        {"MySQL.xml", 13},     {"Informix.xml", 15}, {"PostgreSQL.xml", 17}, {"EnterpriseDb.xml", 17},
        {"Greenplum.xml", 15}, {"HIRDB.xml", 19},    {"Access.xml", 3},      {"Teradata.xml", 10},
        {"InterBase.xml", 21}, {"Firebird.xml", 23}, {"SAPHANA.xml", 0},     {"vPostgres.xml", 15},
        {"Ingres.xml", 4},     {"MariaDB.xml", 13},  {"Progress.xml", 10},   {"SQLBase.xml", 3},
        {"All.xml", 3},
    };
    // The adjacent literals are joined before the split, so each piece except the last must end in
    // a space.
    static const QStringList knownNames =
        QStringLiteral(
            "CHECKCONSTRAINTLIST COLUMNDEFAULTVALUELIST COLUMNIDENTITYLIST COLUMNIDENTITYMAXLIST COLUMNLIST "
            "COMMENTLIST "
            "COMMENTVIEW DB2_AS400_LOGICAL_FILES_KEYS DB2_AS400_LOGICAL_TABLE DB2_AS400_PHYSICAL_FILES_KEYS "
            "DB2_AS400_SYSTEM_TABLE_NAMES DEFAULTBINDINGLIST DIRECTORY EVENTLIST EXCEPTIONLIST FOREIGNEY_DIFFDATA "
            "FOREIGNKEYLIST FUNCTIONDEPENDENCIESLIST FUNCTIONHEADER FUNCTIONLIST FUNCTIONPARAMSLIST GETOBJECTTYPE "
            "IDENTITYCOLUMNMAX INDEXLIST JAVALIST MACROLIST OBJECT_PRIVILEGES PACKAGELIST PARTITIONLIST "
            "PARTITION_FUNCTION PARTITION_SCHEMA PART_KEY_COLUMNS PRIMARYKEYLIST PROCEDURE_OUT_PARAMS "
            "PROCEDURE_PRIVILEGES RULEBINDINGLIST SELECT_SYSTEMTABLE SEQUENCELIST SERIALCOLUMNMAX SPPRIMARYKEYLIST "
            "STOREDPROCEDUREDEPENDENCIESLIST STOREDPROCEDUREHEADER STOREDPROCEDURELIST STOREDPROCEDUREPARAMSLIST "
            "SUBPARTITIONS_END SUBPARTITIONS_START SYNONYM SYNONYMLIST SYSTABLELIST TABLEBYSYNONYM TABLELIST "
            "TABLELIST_LOW_DIALECT TABLEROWCOUNT TABLESPACE TABLEVIEWLIST TABLE_PRIVILEGES TRIGGERLIST "
            "TRIGGERPARAMSLIST "
            "TRIGGERUPDATECOLUMNSLIST UDT UNIQUECONSTRAINTLIST USERACCOUNTLIST USERDEFINEDTYPESLIST VIEWBODY "
            "VIEWCOLUMNSLIST VIEWDEPENDENCIESLIST VIEWLIST")
            .split(QLatin1Char(' '));
    // Guards the list itself: a forgotten space between two pieces would merge two names and give
    // 66, while a doubled space would add an empty name and give 68.
    ASSERT_EQ(knownNames.size(), 67);
    static const QRegularExpression placeholder(QStringLiteral("%([0-9])"));

    for (const auto& [file, expected] : groupCounts) {
        SCOPED_TRACE(file);
        QFile device(QStringLiteral(":/queries/") + QString::fromStdString(file));
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&device);
        int groups = 0;
        QString group;
        QString body;
        std::set<QString> declared;
        // Works on the body and the declared numbers gathered since the last Query start. It has
        // to wait for the end of the Query element, since the param elements may come after the
        // body that uses them.
        auto checkAlternative = [&] {
            auto matches = placeholder.globalMatch(body);
            while (matches.hasNext()) {
                const QString num = matches.next().captured(1);
                EXPECT_TRUE(declared.count(num))
                    << group.toStdString() << ": %" << num.toStdString() << " in " << body.toStdString();
            }
        };
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("Query"))
                checkAlternative();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("Queries")) {
                ++groups;
                group = xml.attributes().value(QLatin1String("name")).toString();
                // The prefix YVDB_QUERY_ is 11 characters long, hence mid(11). Testing the prefix
                // first keeps a name with another beginning from passing by its tail alone.
                EXPECT_TRUE(group.startsWith(QLatin1String("YVDB_QUERY_")) && knownNames.contains(group.mid(11)))
                    << group.toStdString();
            } else if (xml.name() == QLatin1String("Query")) {
                // Without this reset, a number declared by the previous alternative would excuse
                // an undeclared placeholder in this one.
                body.clear();
                declared.clear();
            } else if (xml.name() == QLatin1String("body")) {
                // Reads on to the closing body tag, so the loop never sees that end element. A
                // child element inside the body raises a reader error, which the hasError() check
                // after the loop reports.
                body = xml.readElementText();
                EXPECT_FALSE(body.trimmed().isEmpty()) << group.toStdString();
            } else if (xml.name() == QLatin1String("param")) {
                declared.insert(xml.attributes().value(QLatin1String("num")).toString());
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(groups, expected);
    }
}

TEST(QueryFiles, FirebirdLowDialectTables)
{
    // definedQueries does not list this name, so the loop over current servers does not look it
    // up. Version 3 must find a text in both files.
    for (const char* file : {"Firebird.xml", "InterBase.xml"}) {
        XmlQueryReader reader(QStringLiteral(":/queries/") + QLatin1String(file), 3);
        auto params = wizardParams(QStringLiteral("YVDB_QUERY_TABLELIST_LOW_DIALECT"), QString());
        EXPECT_FALSE(reader.findQuery(params).isEmpty()) << file;
    }
}

} // namespace
