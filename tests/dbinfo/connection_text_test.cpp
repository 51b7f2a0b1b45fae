// Texts DatabaseInfo builds from outside values: the connection string, the
// privilege dialog, the checks of file data sources.
#include "dbinfo/databaseinfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Input and expected result of one quoting case, both as UTF-8 bytes. The result is compared as a
// byte string, so a character damaged in the conversion shows up too.
struct QuoteCase
{
    const char* value;
    const char* quoted;
};

TEST(ConnectionString, ValuesThatNeedItGoInBraces)
{
    // A semicolon, a brace of either kind or a space at either end calls for braces; an inner
    // space or an equals sign does not. Inside them a closing brace is doubled, an opening one is
    // not: "}" becomes "{", "}}", "}", that is "{}}}", while "{" becomes "{{}".
    const QuoteCase cases[] = {
        {"plain", "plain"},     {"", ""},
        {"a;b", "{a;b}"},       {"semi;colon}brace{x", "{semi;colon}}brace{x}"},
        {"}", "{}}}"},          {"{", "{{}"},
        {" lead", "{ lead}"},   {"trail ", "{trail }"},
        {"in side", "in side"}, {"pässwörd€", "pässwörd€"},
        {"a=b", "a=b"},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DatabaseInfo::quoteConnectionValue(QString::fromUtf8(c.value)).toStdString(), c.quoted);
    }
}

TEST(ConnectionString, DsnOrFileDsn)
{
    // The data source comes first, then UID and PWD, and both login keys are written even when the
    // password is empty.
    EXPECT_EQ(DatabaseInfo::connectionStringFor("Sales", "scott", "tiger").toStdString(),
              "DSN=Sales;UID=scott;PWD=tiger");
    EXPECT_EQ(DatabaseInfo::connectionStringFor("/home/u/src.dsn", "u", "p;w").toStdString(),
              "FILEDSN=/home/u/src.dsn;UID=u;PWD={p;w}");
    // Only the lower-case extension marks a file data source.
    EXPECT_EQ(DatabaseInfo::connectionStringFor("OLD.DSN", "u", "").toStdString(), "DSN=OLD.DSN;UID=u;PWD=");
    // A user name cannot smuggle in another key.
    EXPECT_EQ(DatabaseInfo::connectionStringFor("S", "u;DRIVER=evil", "x").toStdString(),
              "DSN=S;UID={u;DRIVER=evil};PWD=x");
}

TEST(PrivilegeDialog, OnlyForOracleProgramUnitsWithOra00942)
{
    const QString error = QStringLiteral("ORA-00942: table or view does not exist");
    const DbmsTraits oracle = DbmsTraits::forVersion(DbmsVersionInfo{DBT_ORACLE});
    const DbmsTraits db2 = DbmsTraits::forVersion(DbmsVersionInfo{DBT_DB2});
    // Three things must hold at once: the DBMS, the object type number and the error code. The
    // checks below change one of them at a time, and the last shows that the code is matched with
    // its case.
    EXPECT_TRUE(DatabaseInfo::needsPrivilegeDialog(oracle, 5, error));
    EXPECT_TRUE(DatabaseInfo::needsPrivilegeDialog(oracle, 6, error));
    EXPECT_TRUE(DatabaseInfo::needsPrivilegeDialog(oracle, 8, error));
    EXPECT_FALSE(DatabaseInfo::needsPrivilegeDialog(oracle, 1, error)); // Views
    EXPECT_FALSE(DatabaseInfo::needsPrivilegeDialog(db2, 6, error));
    EXPECT_FALSE(DatabaseInfo::needsPrivilegeDialog(oracle, 6, QStringLiteral("ora-00942")));
}

TEST(PrivilegeDialog, NamesTheSystemViewsAndEscapesOutsideText)
{
    // The query names sys.dba_objects twice and SYS.OBJ$ once. The list takes the lower-case names
    // in the order of the query, repeats included, and passes over the upper-case one.
    const QString text = DatabaseInfo::privilegeDialogText(
        QStringLiteral("Functions"), QStringLiteral("ORA-00942: <table> & view"), QStringLiteral("scott<b>"),
        QStringLiteral("SELECT * FROM sys.dba_objects o JOIN sys.dba_source s ON 1=1 JOIN SYS.OBJ$ x "
                       "JOIN sys.dba_objects"),
        QStringLiteral("/home/o'brien/<proj>"), QStringLiteral("help@example.com"));
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Query:</b> Functions Object List failed.")));
    EXPECT_TRUE(text.contains(QStringLiteral("ORA-00942: &lt;table&gt; &amp; view</a></b>")));
    // Upper-casing comes before escaping: "scott<b>" turns into "SCOTT<B>" and then
    // "SCOTT&lt;B&gt;". The other way round the entities themselves would be upper-cased.
    EXPECT_TRUE(text.contains(QStringLiteral("Your Oracle user <b>SCOTT&lt;B&gt;</b> does not have access")));
    EXPECT_TRUE(text.contains(QStringLiteral("to sys.dba_objects, sys.dba_source, sys.dba_objects Oracle system")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a href='mailto:help@example.com'>help@example.com</a>")));
    // The href stands in single quotes, so the apostrophe of the path has to be written as %27 or
    // it would end the attribute early.
    EXPECT_TRUE(text.contains(QStringLiteral("<a href='file:///home/o%27brien/%3Cproj%3E'>here</a>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<table>")));
}

TEST(PrivilegeDialog, QueryWithOnlyUpperCaseSysNamesLeavesTheListEmpty)
{
    const QString text = DatabaseInfo::privilegeDialogText(
        QStringLiteral("Packages"), QStringLiteral("ORA-00942"), QStringLiteral("u"),
        QStringLiteral("SELECT * FROM SYS.DBA_OBJECTS"), QStringLiteral("/p"), QStringLiteral("s@x"));
    // With no name found the sentences are still built around an empty list, which leaves two
    // spaces here and an empty bold element below.
    EXPECT_TRUE(text.contains(QStringLiteral("(privileges) to  Oracle system table(s).")));
    EXPECT_TRUE(text.contains(QStringLiteral("to access the <b></b> table(s).")));
}

TEST(FileDataSource, ProblemsTheDriverManagerWouldHide)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the path of the new file. The QFile closes when the lambda ends, so the content is
    // on disk before the check reads it.
    auto write = [&](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QString missing = dir.filePath(QStringLiteral("missing.dsn"));
    EXPECT_TRUE(DatabaseInfo::checkFileDataSource(missing).contains(QStringLiteral("does not exist")));
    EXPECT_TRUE(
        DatabaseInfo::checkFileDataSource(write("empty.dsn", "")).contains(QStringLiteral("names no ODBC driver")));
    EXPECT_TRUE(DatabaseInfo::checkFileDataSource(write("nodriver.dsn", "[ODBC]\nDatabase=x\n"))
                    .contains(QStringLiteral("names no ODBC driver")));
    // A Driver key counts in the ODBC section alone; the one under another heading is not taken.
    EXPECT_TRUE(DatabaseInfo::checkFileDataSource(write("elsewhere.dsn", "[Other]\nDriver=SQLite3\n[ODBC]\n"))
                    .contains(QStringLiteral("names no ODBC driver")));
    EXPECT_TRUE(DatabaseInfo::checkFileDataSource(write("blank.dsn", "[ODBC]\nDRIVER = \n"))
                    .contains(QStringLiteral("names no ODBC driver")));
    // Section and key are found in any case and with spaces around them. An empty answer means
    // that no problem was found.
    EXPECT_TRUE(
        DatabaseInfo::checkFileDataSource(write("ok.dsn", "[odbc]\n driver = SQLite3\nDatabase=/x\n")).isEmpty());
}

} // namespace

namespace {

TEST(FileDataSource, KeysOfTheOdbcSectionWithTheUsersLogin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("pg.dsn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ODBC]\nDRIVER=PostgreSQL Unicode\nServername = db.example\n; a comment\nUID=fileuser\n"
               "PWD=filepw\nDatabase=a;b\n[Other]\nPort=1\n");
    // Closing writes out the buffer; the calls below open the file by its name.
    file.close();
    QString problem;
    // A login given by the caller replaces the file's UID and PWD and goes to the end. Values are
    // trimmed and quoted anew, so "p}w" becomes "{p}}w}"; the comment line and the Port of the
    // other section are left out.
    EXPECT_EQ(DatabaseInfo::fileDataSourceConnectionString(file.fileName(), "me", "p}w", &problem).toStdString(),
              "DRIVER=PostgreSQL Unicode;Servername=db.example;Database={a;b};UID=me;PWD={p}}w}");
    EXPECT_EQ(DatabaseInfo::fileDataSourceConnectionString(file.fileName(), "", "", &problem).toStdString(),
              "DRIVER=PostgreSQL Unicode;Servername=db.example;Database={a;b};UID=fileuser;PWD=filepw");
    EXPECT_TRUE(problem.isEmpty());
}

} // namespace

namespace {

struct SchemaTextCase
{
    const char* text;
    const char* list;
};

TEST(SystemSchemas, ProjectFileTextBecomesAQuotedList)
{
    // The text is split at semicolons, quotes and line breaks go, and parts are trimmed. A part
    // with an SQL word standing alone is dropped whole, so "SYS OR SYSTEM" vanishes while ORDERS
    // and SYS_SELECT stay. A comma does not split.
    const SchemaTextCase cases[] = {
        {"SYS; SYSTEM ; MDSYS", "'SYS', 'SYSTEM', 'MDSYS'"},
        {"SYS OR SYSTEM;ORDERS", "'ORDERS'"},
        {"SYS, SYSTEM", "'SYS, SYSTEM'"},
        {"O'Brien;\"X\";\r\nY", "'OBrien', 'X', 'Y'"},
        {"A') OR ('1'='1", ""},
        {"x'; DROP TABLE t; --", "'x', '--'"},
        {";;.,", ""},
        {"", ""},
        {"SELECT;FROM", ""},
        {"Ämter;SYS_SELECT", "'Ämter', 'SYS_SELECT'"},
    };
    for (const SchemaTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DatabaseInfo::systemSchemaListFromText(QString::fromUtf8(c.text)).toStdString(), c.list);
    }
}

TEST(SystemSchemas, DefaultLists)
{
    // The last argument cuts the Oracle list down to SYS. Without it 56 commas stand between 57
    // names.
    EXPECT_EQ(DatabaseInfo::defaultSystemSchemaList(DBT_ORACLE, -1, 19, true).toStdString(), "'SYS'");
    EXPECT_EQ(DatabaseInfo::defaultSystemSchemaList(DBT_ORACLE, -1, 19, false).count(QLatin1Char(',')), 56);
    EXPECT_EQ(DatabaseInfo::defaultSystemSchemaList(DBT_DB2, -1, 11, false).toStdString(),
              "'SYSIBM', 'SYSCAT', 'SYSSTAT'");
    EXPECT_TRUE(DatabaseInfo::defaultSystemSchemaList(DBT_POSTGRESQL, -1, 15, false).isEmpty());
}

} // namespace
