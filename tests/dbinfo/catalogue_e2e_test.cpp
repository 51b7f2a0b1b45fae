// The object lists end to end on a real DBMS through its real ODBC driver:
// one suite, run against PostgreSQL ("PostgreSQL Unicode", and "PostgreSQL
// ANSI", which has no wide entry points, both on the fixture server), SQLite
// ("SQLite3") and MariaDB ("MariaDB Unicode", the fixture server), chosen by
// HOLLISK_CATALOGUE_BACKEND. What differs between them is in Backend.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "dbinfo/xmlqueryreader.h"
#include "messagerecorder.h"
#include "odbcsession.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

using HolliskTest::MariaDbServer;
using HolliskTest::OdbcIni;
using HolliskTest::PgServer;
using ObjectsMap = YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;

namespace {

// One object of the fixture: kind, schema, name (as the catalogue lists it).
struct FixtureObject
{
    QString kind;
    QString schema;
    QString name;
};

// A 63-byte name (PostgreSQL's limit) with two-byte letters in it.
const QString kPgLongestName = QString(29, QChar(0x00E4)) + QStringLiteral("_name");
// MariaDB's limit is 64 characters, here with two-byte letters.
const QString kMariaLongestName = QString(59, QChar(0x00E4)) + QStringLiteral("_name");
// SQLite has no limit: a name well past the 256-character read buffer.
const QString kSqliteLongName = QStringLiteral("Lang_") + QString(300, QChar(0x00F6)) + QStringLiteral("_Ende");

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString literal(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// What the suite needs to know of one DBMS.
struct Backend
{
    QString name;
    QString queryFile; // the built-in file the DBMS gets
    bool hasSchemas = false; // objects are listed under their schema
    QStringList kinds; // the kinds of a full run, in map order
    QString unicodeBlock; // what checkUnicode writes for this driver
    QString longName; // the longest name the fixture holds
    QString missingViewMessage; // part of the server's message for a missing table
    bool hasRoles = false; // logins and rights: some checks run as a limited user
    // What a user without rights on the catalogue meets: the kinds whose lists
    // the server refuses, and part of its reason; the other kinds list what
    // the user may see.
    QStringList refusedKinds;
    QString refusal;
    bool sortedLists = false; // lists come ordered by schema and name, else in creation order
    bool wideAboveBmp = false; // the driver's wide text carries characters beyond U+FFFF
    bool asksForTheDatabase = false; // the informer asks the server for its current database
    QString ownAccount; // the login's row of the user-account list in every database, "%1" its name
    bool ansiDriver = false; // PostgreSQL through its driver without wide entry points
};

Backend postgresBackend()
{
    Backend b;
    b.name = QStringLiteral("postgres");
    b.queryFile = QStringLiteral("PostgreSQL.xml");
    b.hasSchemas = true;
    b.kinds =
        QStringList{"Functions", "Sequences", "Stored Procedures", "Tables", "Triggers", "User Defined Types", "Views"};
    b.unicodeBlock = QStringLiteral("checkUnicode():\nSQL_CONVERT_CHAR\n\nSQL_CONVERT_VARCHAR\n\n"
                                    "SQL_CONVERT_LONGVARCHAR\n\nSQLExecDirect\nSQLGetData SQLCHAR buf\n"
                                    "t e s t \\0 \\0 \\0 \\0 \\0 \\0 \nSQLExecDirect\nSQLGetData SQLWCHAR buf\n"
                                    "116 101 115 116 \\0 \\0 \\0 \\0 \\0 \\0 \n116101115116000000\n"
                                    "testWChar = 1\n");
    b.longName = kPgLongestName;
    b.missingViewMessage = QStringLiteral("relation \"no_such_catalogue_view\" does not exist");
    b.hasRoles = true;
    b.refusedKinds = QStringList{"Tables", "Views", "Sequences", "Triggers", "User Defined Types"};
    b.refusal = QStringLiteral("permission denied for table pg_class");
    b.sortedLists = true;
    b.wideAboveBmp = true;
    return b;
}

// The same server through the driver that has no wide entry points: every
// text crosses the driver manager narrow.
Backend postgresAnsiBackend()
{
    Backend b = postgresBackend();
    b.name = QStringLiteral("postgres_ansi");
    b.ansiDriver = true;
    // It reports no wide conversions and cannot read a literal as wide text.
    b.unicodeBlock = QStringLiteral("checkUnicode():\nSQLExecDirect\nSQLGetData SQLCHAR buf\n"
                                    "t e s t \\0 \\0 \\0 \\0 \\0 \\0 \nSQLExecDirect\nSQLGetData SQLWCHAR buf\n");
    return b;
}

Backend sqliteBackend()
{
    Backend b;
    b.name = QStringLiteral("sqlite");
    b.queryFile = QStringLiteral("All.xml");
    b.hasSchemas = false;
    b.kinds = QStringList{"Tables", "Views"};
    b.unicodeBlock = QStringLiteral("checkUnicode():\nSQLExecDirect\nSQLGetData SQLCHAR buf\n"
                                    "t e s t \\0 \\0 \\0 \\0 \\0 \\0 \nSQLExecDirect\nSQLGetData SQLWCHAR buf\n"
                                    "116 101 115 116 \\0 \\0 \\0 \\0 \\0 \\0 \n116101115116000000\n"
                                    "testWChar = 1\n");
    b.longName = kSqliteLongName;
    b.missingViewMessage = QStringLiteral("no such table: no_such_catalogue_view");
    return b;
}

// The catalogue suite's own MariaDB login: rights on its databases only, so
// the user-account list is the same on every server.
const QString kMariaUser = QStringLiteral("hollisk_catalogue");
const QString kMariaPassword = QStringLiteral("cat;alogue}pw");

Backend mariaDbBackend()
{
    Backend b;
    b.name = QStringLiteral("mariadb");
    b.queryFile = QStringLiteral("MariaDB.xml");
    b.hasSchemas = false;
    b.kinds = QStringList{"Functions", "Stored Procedures", "Tables", "Triggers", "User Accounts", "Views"};
    b.longName = kMariaLongestName;
    // The driver converts as PostgreSQL's does.
    b.unicodeBlock = postgresBackend().unicodeBlock;
    b.missingViewMessage = QStringLiteral("no_such_catalogue_view' doesn't exist");
    // The information schema sorts case-insensitively: the fixture lists the rows in that order.
    b.sortedLists = false;
    b.wideAboveBmp = true;
    b.asksForTheDatabase = true;
    // The information schema refuses no one: it leaves out what the user has
    // no rights on, and shows a user without global rights its own account only.
    b.hasRoles = true;
    b.ownAccount = QStringLiteral("'%1'@'127.0.0.1'");
    return b;
}

// The fixture of each DBMS; all hold the names that are awkward to quote.
QList<FixtureObject> fixtureObjects(const Backend& backend)
{
    const QString longName = backend.longName;
    if (backend.name == QLatin1String("mariadb")) {
        // In the order the information schema gives them (ORDER BY name, case-insensitive).
        return {
            {"Tables", "", longName}, // "ä" sorts as "a"
            {"Tables", "", "CamelTable"},       {"Tables", "", "Grüße"},
            {"Tables", "", "it's \"quoted\""},  {"Tables", "", "Order Lines"},
            {"Tables", "", "orders"},           {"Views", "", "order_view"},
            {"Views", "", "View Of It"},        {"Stored Procedures", "", "Do It"},
            {"Stored Procedures", "", "touch"}, {"Functions", "", "add_one"},
            {"Functions", "", "größer"},        {"Triggers", "", "orders_touch"},
        };
    }
    if (!backend.hasSchemas) {
        return {
            {"Tables", "", "orders"},
            // The driver lists SQLite's own table of AUTOINCREMENT counters.
            {"Tables", "", "sqlite_sequence"},
            {"Tables", "", "Order Lines"},
            {"Tables", "", "it's \"quoted\""},
            {"Tables", "", "CamelTable"},
            {"Tables", "", "Grüße"},
            {"Tables", "", longName},
            {"Views", "", "order_view"},
            {"Views", "", "View Of It"},
        };
    }
    return {
        {"Tables", "sales", "orders"},
        {"Tables", "sales", "Order Lines"},
        {"Tables", "sales", "it's \"quoted\""},
        {"Tables", "sales", longName},
        {"Tables", "Mixed Case", "CamelTable"},
        {"Tables", "ünïcode", "Grüße"},
        {"Views", "sales", "order_view"},
        {"Views", "sales", "order_mv"},
        {"Views", "Mixed Case", "View Of It"},
        {"Views", "ünïcode", "Привет мир"},
        {"Views", "ünïcode", "数据表 😀"},
        {"Sequences", "sales", "order_seq"},
        {"Sequences", "sales", "orders_id_seq"},
        {"Functions", "sales", "add_one"},
        {"Functions", "sales", "add_one"},
        {"Functions", "sales", "trg_fn"},
        {"Functions", "ünïcode", "größer"},
        {"Stored Procedures", "sales", "touch"},
        {"Stored Procedures", "Mixed Case", "Do It"},
        {"Triggers", "sales", "orders_touch"},
        {"User Defined Types", "sales", "mood"},
        {"User Defined Types", "sales", "pair"},
        {"User Defined Types", "Mixed Case", "Money Type"},
    };
}

QStringList postgresFixtureStatements()
{
    const QString longTable = QStringLiteral("sales.") + quoted(kPgLongestName);
    return {
        QStringLiteral("CREATE SCHEMA sales"),
        QStringLiteral("CREATE SCHEMA \"Mixed Case\""),
        QStringLiteral("CREATE SCHEMA \"ünïcode\""),
        QStringLiteral("CREATE SCHEMA empty_schema"),
        QStringLiteral("CREATE TABLE sales.orders (id serial PRIMARY KEY, note text)"),
        QStringLiteral("CREATE TABLE sales.\"Order Lines\" (order_id int CONSTRAINT order_lines_fk REFERENCES "
                       "sales.orders ON DELETE CASCADE, line int CONSTRAINT line_positive CHECK (line > 0), "
                       "CONSTRAINT order_line_unique UNIQUE (order_id, line))"),
        QStringLiteral("COMMENT ON TABLE sales.orders IS 'Köpfe'"),
        QStringLiteral("COMMENT ON COLUMN sales.orders.note IS 'Notiz'"),
        QStringLiteral("CREATE TABLE sales.\"it's \"\"quoted\"\"\" (x int)"),
        QStringLiteral("CREATE TABLE %1 (x int)").arg(longTable),
        QStringLiteral("CREATE TABLE \"Mixed Case\".\"CamelTable\" (x int)"),
        QStringLiteral("CREATE TABLE \"ünïcode\".\"Grüße\" (x int)"),
        QStringLiteral("CREATE VIEW sales.order_view AS SELECT id FROM sales.orders"),
        QStringLiteral("CREATE MATERIALIZED VIEW sales.order_mv AS SELECT id FROM sales.orders"),
        QStringLiteral("CREATE VIEW \"Mixed Case\".\"View Of It\" AS SELECT x FROM \"Mixed Case\".\"CamelTable\""),
        QStringLiteral("CREATE VIEW \"ünïcode\".\"Привет мир\" AS SELECT x FROM \"ünïcode\".\"Grüße\""),
        QStringLiteral("CREATE VIEW \"ünïcode\".\"数据表 😀\" AS SELECT x FROM \"ünïcode\".\"Grüße\""),
        QStringLiteral("CREATE SEQUENCE sales.order_seq"),
        QStringLiteral("CREATE FUNCTION sales.add_one(i int) RETURNS int LANGUAGE sql AS 'SELECT i + 1'"),
        QStringLiteral("CREATE FUNCTION sales.add_one(i bigint) RETURNS bigint LANGUAGE sql AS 'SELECT i + 1'"),
        QStringLiteral("CREATE FUNCTION \"ünïcode\".\"größer\"(a int, b int) RETURNS int LANGUAGE sql "
                       "AS 'SELECT greatest(a, b)'"),
        QStringLiteral("CREATE FUNCTION sales.trg_fn() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RETURN NEW; END$$"),
        QStringLiteral("CREATE PROCEDURE sales.touch() LANGUAGE sql AS 'SELECT 1'"),
        QStringLiteral("CREATE PROCEDURE \"Mixed Case\".\"Do It\"() LANGUAGE sql AS 'SELECT 1'"),
        QStringLiteral("CREATE TRIGGER orders_touch BEFORE INSERT ON sales.orders FOR EACH ROW "
                       "EXECUTE FUNCTION sales.trg_fn()"),
        QStringLiteral("CREATE TYPE sales.mood AS ENUM ('sad', 'ok')"),
        QStringLiteral("CREATE TYPE sales.pair AS (a int, b int)"),
        QStringLiteral("CREATE DOMAIN \"Mixed Case\".\"Money Type\" AS numeric(12, 2) CHECK (VALUE >= 0)"),
        // Privileges do not hide catalogue entries: the schema stays listed
        // for users without rights on it (checked in aUserWhoMayReadNoDataListsEveryObject).
        QStringLiteral("REVOKE ALL ON SCHEMA \"Mixed Case\" FROM PUBLIC"),
    };
}

QStringList mariaDbFixtureStatements()
{
    return {
        QStringLiteral("CREATE TABLE orders (id int AUTO_INCREMENT PRIMARY KEY, note text)"),
        QStringLiteral("CREATE TABLE `Order Lines` (order_id int, line int, CONSTRAINT line_positive CHECK (line > 0), "
                       "CONSTRAINT order_lines_fk FOREIGN KEY (order_id) REFERENCES orders (id) ON DELETE CASCADE, "
                       "CONSTRAINT order_line_unique UNIQUE (order_id, line))"),
        QStringLiteral("CREATE TABLE `it's \"quoted\"` (x int)"),
        QStringLiteral("CREATE TABLE `CamelTable` (x int)"),
        QStringLiteral("CREATE TABLE `Grüße` (x int)"),
        QStringLiteral("CREATE TABLE `%1` (x int)").arg(kMariaLongestName),
        QStringLiteral("CREATE VIEW order_view AS SELECT id FROM orders"),
        QStringLiteral("CREATE VIEW `View Of It` AS SELECT x FROM `CamelTable`"),
        QStringLiteral("CREATE PROCEDURE touch() SELECT 1"),
        QStringLiteral("CREATE PROCEDURE `Do It`() SELECT 1"),
        QStringLiteral("CREATE FUNCTION add_one(i int) RETURNS int DETERMINISTIC RETURN i + 1"),
        QStringLiteral("CREATE FUNCTION `größer`(a int, b int) RETURNS int DETERMINISTIC RETURN GREATEST(a, b)"),
        QStringLiteral("CREATE TRIGGER orders_touch BEFORE INSERT ON orders FOR EACH ROW SET NEW.note = NEW.note"),
    };
}

QStringList sqliteFixtureStatements()
{
    return {
        QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY AUTOINCREMENT, note TEXT)"),
        QStringLiteral("CREATE TABLE \"Order Lines\" (order_id INTEGER, line INTEGER)"),
        QStringLiteral("CREATE TABLE \"it's \"\"quoted\"\"\" (x INTEGER)"),
        QStringLiteral("CREATE TABLE \"CamelTable\" (x INTEGER)"),
        QStringLiteral("CREATE TABLE \"Grüße\" (x INTEGER)"),
        QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(quoted(kSqliteLongName)),
        QStringLiteral("CREATE VIEW order_view AS SELECT id FROM orders"),
        QStringLiteral("CREATE VIEW \"View Of It\" AS SELECT x FROM \"CamelTable\""),
        QStringLiteral("CREATE TRIGGER orders_touch AFTER INSERT ON orders BEGIN SELECT 1; END"),
        QStringLiteral("CREATE INDEX orders_note ON orders (note)"),
    };
}

// The map a run as `login` should produce for `objects`, every kind of the
// backend present; rows are inserted in the order the catalogue lists them.
ObjectsMap expectedMap(const Backend& backend, const QString& login, QList<FixtureObject> objects)
{
    if (backend.sortedLists) {
        std::stable_sort(objects.begin(), objects.end(), [](const FixtureObject& a, const FixtureObject& b) {
            return a.schema != b.schema ? a.schema < b.schema : a.name < b.name;
        });
    }
    ObjectsMap map;
    for (const QString& kind : backend.kinds)
        map.insert(kind, {});
    if (!backend.ownAccount.isEmpty())
        objects.prepend({"User Accounts", "", backend.ownAccount.arg(login)});
    for (const FixtureObject& object : objects)
        map[object.kind].second.insert(object.schema, object.name);
    return map;
}

QString describe(const ObjectsMap& map)
{
    QString text;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        text += it.key() + QStringLiteral(" [") + it.value().first + QStringLiteral("]\n");
        for (auto row = it.value().second.cbegin(); row != it.value().second.cend(); ++row)
            text += QStringLiteral("  ") + row.key() + QLatin1Char('.') + row.value() + QLatin1Char('\n');
    }
    return text;
}

// Line by line, so a mismatch names the first line that differs.
QStringList lines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The wizard's parameters for one kind, as the run passes them.
QString builtInQuery(const QString& file, int major, const QString& queryName,
                     const QString& objectPattern = QStringLiteral("%"),
                     const QString& schemaPattern = QStringLiteral("%"), const QString& databaseName = QString())
{
    XmlQueryReader reader(QStringLiteral(":/queries/") + file, major);
    QMap<QString, QString> params{{"QueryName", queryName},
                                  {"DatabaseName", databaseName},
                                  {"ObjectPattern", objectPattern},
                                  {"ObjectPatternOperator", "like"},
                                  {"SchemaPattern", schemaPattern},
                                  {"SchemaPatternOperator", "like"},
                                  {"withbody", "false"},
                                  {"useNextvalForSequence", "false"},
                                  {"PrecacheMode", "true"}};
    return reader.findQuery(params);
}

const char* const kKindQueries[][2] = {
    {"Tables", "YVDB_QUERY_TABLELIST"},       {"Views", "YVDB_QUERY_VIEWLIST"},
    {"Synonyms", "YVDB_QUERY_SYNONYMLIST"},   {"User Accounts", "YVDB_QUERY_USERACCOUNTLIST"},
    {"Sequences", "YVDB_QUERY_SEQUENCELIST"}, {"Stored Procedures", "YVDB_QUERY_STOREDPROCEDURELIST"},
    {"Functions", "YVDB_QUERY_FUNCTIONLIST"}, {"Triggers", "YVDB_QUERY_TRIGGERLIST"},
    {"Packages", "YVDB_QUERY_PACKAGELIST"},   {"User Defined Types", "YVDB_QUERY_USERDEFINEDTYPESLIST"},
    {"Macros", "YVDB_QUERY_MACROLIST"},       {"Exceptions", "YVDB_QUERY_EXCEPTIONLIST"},
    {"Events", "YVDB_QUERY_EVENTLIST"},       {"Java", "YVDB_QUERY_JAVALIST"},
};

} // namespace

class CatalogueEndToEndTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    Backend m_backend;
    QTemporaryDir m_dir;
    // The SQLite files: in the short root, since SQLite opens no file whose
    // path is longer than 504 bytes and below the checkout's folder the path
    // grows with it.
    std::unique_ptr<HolliskTest::ShortTemporaryDir> m_sqliteDir;
    PgServer m_server;
    // Data-source names of the databases made by initTestCase.
    const QString m_fixtureDsn = QStringLiteral("Catalogue Fixture");
    const QString m_emptyDsn = QStringLiteral("Catalogue Empty");
    const QString m_plainDsn = QStringLiteral("Catalogue Plain");
    const QString m_oddNameDsn = QStringLiteral("Catalogue Odd Name");
    const QString m_noRightsDsn = QStringLiteral("Catalogue No Rights");
    const QString m_noDatabaseDsn = QStringLiteral("Catalogue No Database");
    MariaDbServer m_maria;
    QString m_oddDatabaseName;
    const QString m_limitedUser = QStringLiteral("hollisk_catalogue_limited");
    const QString m_limitedPassword = QStringLiteral("limited-pw");

    QString user() const
    {
        return m_backend.name == QLatin1String("mariadb") ? kMariaUser : m_backend.hasRoles ? m_server.user : QString();
    }
    QString password() const
    {
        return m_backend.name == QLatin1String("mariadb") ? kMariaPassword
               : m_backend.hasRoles                       ? m_server.password
                                                          : QString();
    }

    QString adminConnection(const QString& database) const
    {
        return QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5")
            .arg(m_server.host, QString::number(m_server.port), DatabaseInfo::quoteConnectionValue(database),
                 m_server.user, m_server.password);
    }

    // A query directory of the test holding one file for this DBMS.
    QString writeQueryFile(const QString& name, const QByteArray& content)
    {
        const QString dir = m_dir.filePath(QStringLiteral("queries-") + name);
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') + m_backend.queryFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(content);
        return dir + QLatin1Char('/');
    }

    // Connects, identifies and lists, as one source-page validation does.
    bool run(DatabaseInfo& info, const QString& dsn, const QString& logDir, const QString& queryDir = QString(),
             const QString& loginUser = QString(), const QString& loginPassword = QString())
    {
        info.startLog(m_dir.filePath(logDir));
        if (!queryDir.isEmpty())
            info.setQueryDirectory(queryDir);
        if (!info.connect(dsn, loginUser.isEmpty() ? user() : loginUser,
                          loginUser.isEmpty() ? password() : loginPassword))
            return false;
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        return info.fillObjectLists();
    }

    QString headerLog(const DatabaseInfo& info, const QString& dsn) const
    {
        const YvQtApp::Hollisk::DbInfoHeader header = info.getDbInfoHeader();
        QString text =
            QStringLiteral("Database general info:\nSQL_DATABASE_NAME: %1\nSQL_DATA_SOURCE_NAME: %2\n"
                           "SQL_DBMS_NAME: %3\nSQL_DBMS_VER: %4\nODBC driver description: %5\n"
                           "SQL_DRIVER_NAME: %6\nSQL_DRIVER_VER: %7\nSQL_ODBC_VER: %8\n")
                .arg(header.DatabaseName, dsn, header.DbmsName, header.DbmsVersion, info.getDriverDescription(),
                     header.DataDriverName, header.DataDriverVersion, header.ODBCVersion);
        if (m_backend.asksForTheDatabase)
            text += QStringLiteral("Current database: %1\n").arg(header.DatabaseName);
        return text;
    }

    // The lines of a whole run over the built-in query file.
    QString runLog(const DatabaseInfo& info, const ObjectsMap& expected) const
    {
        QString text;
        for (const auto& kind : kKindQueries) {
            const QString name = QLatin1String(kind[0]);
            text += QStringLiteral("\nData type: %1\n").arg(name);
            const QString sql = builtInQuery(
                m_backend.queryFile, info.getVersionInfo().majorVersion, QLatin1String(kind[1]), QStringLiteral("%"),
                QStringLiteral("%"), m_backend.asksForTheDatabase ? info.getDbInfoHeader().DatabaseName : QString());
            if (!sql.isEmpty())
                text += QStringLiteral("Query: \"%1\"\n").arg(sql.trimmed());
            else if (name == QLatin1String("Tables") || name == QLatin1String("Views"))
                text += QStringLiteral("Function: SQLTables()\n");
            else
                continue;
            text += QStringLiteral("Objects:\n");
            const auto& objects = expected.value(name).second;
            for (const QString& schema : objects.uniqueKeys()) {
                QStringList names = objects.values(schema);
                std::reverse(names.begin(), names.end());
                for (const QString& object : names)
                    text += schema + QLatin1Char('.') + object + QLatin1Char('\n');
            }
        }
        return text;
    }

    void setUpPostgres()
    {
        m_server = PgServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        // Databases of this suite alone, so other suites' objects stay out.
        m_oddDatabaseName = QStringLiteral("hollisk_catalogue it's %3");
        const QStringList databases{"hollisk_catalogue_fixture", "hollisk_catalogue_empty", "hollisk_catalogue_plain",
                                    "hollisk_catalogue_norights", m_oddDatabaseName};
        QStringList admin;
        for (const QString& database : databases)
            admin << QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted(database));
        admin << QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_limitedUser)
              << QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2").arg(m_limitedUser, literal(m_limitedPassword));
        for (const QString& database : databases)
            admin << QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(quoted(database));
        QString error;
        QVERIFY2(HolliskTest::runStatements(adminConnection(m_server.database), admin, &error), qPrintable(error));
        QVERIFY2(HolliskTest::runStatements(adminConnection(databases[0]), postgresFixtureStatements(), &error),
                 qPrintable(error));
        // Empty: not even the public schema.
        QVERIFY2(HolliskTest::runStatements(adminConnection(databases[1]), {"DROP SCHEMA public"}, &error),
                 qPrintable(error));
        // No rights: the limited user may not read the relation catalogue.
        QVERIFY2(HolliskTest::runStatements(adminConnection(databases[3]),
                                            {"CREATE TABLE public.visible (x int)",
                                             "CREATE FUNCTION public.f() RETURNS int LANGUAGE sql AS 'SELECT 1'",
                                             "REVOKE SELECT ON pg_catalog.pg_class FROM PUBLIC"},
                                            &error),
                 qPrintable(error));

        OdbcIni ini(m_dir.path());
        auto add = [&](const QString& dsn, const QString& database) {
            PgServer server = m_server;
            server.database = database;
            if (m_backend.ansiDriver)
                ini.addPostgresAnsi(dsn, server);
            else
                ini.addPostgres(dsn, server);
        };
        add(m_fixtureDsn, databases[0]);
        add(m_emptyDsn, databases[1]);
        add(m_plainDsn, databases[2]);
        add(m_noRightsDsn, databases[3]);
        add(m_oddNameDsn, m_oddDatabaseName);
        QVERIFY(ini.install());
    }

    QString mariaAdmin(const QString& database) const { return m_maria.connectionString(database); }

    void setUpMariaDb()
    {
        m_maria = MariaDbServer::fromFixture();
        QVERIFY2(m_maria.available, qPrintable(m_maria.error));
        m_oddDatabaseName = QStringLiteral("hollisk_catalogue it's %3");
        const QStringList databases{"hollisk_catalogue_fixture", "hollisk_catalogue_empty", "hollisk_catalogue_plain",
                                    m_oddDatabaseName, "hollisk_catalogue_norights"};
        QStringList admin;
        for (const QString& database : databases)
            admin << QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database);
        for (const QString& login : {kMariaUser, m_limitedUser})
            admin << QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(login);
        admin
            << QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(kMariaUser, kMariaPassword)
            << QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(m_limitedUser, m_limitedPassword);
        for (const QString& database : databases) {
            admin << QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(database)
                  << QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'127.0.0.1'")
                         .arg(QString(database).replace(QLatin1Char('%'), QStringLiteral("\\%")), kMariaUser);
        }
        QString error;
        QVERIFY2(HolliskTest::runStatements(mariaAdmin(m_maria.database), admin, &error), qPrintable(error));
        QVERIFY2(HolliskTest::runStatements(mariaAdmin(databases[0]), mariaDbFixtureStatements(), &error),
                 qPrintable(error));
        QVERIFY2(HolliskTest::runStatements(mariaAdmin(databases[3]), {"CREATE TABLE t (x int)"}, &error),
                 qPrintable(error));
        // The limited user reads no data. The information schema shows an
        // object only to a user with a right on it, a trigger only to one who
        // may make triggers: on the fixture it holds TRIGGER (tables, views,
        // triggers) and EXECUTE (routines); on the no-rights database the
        // right to run one function, and nothing on the table beside it.
        QVERIFY2(HolliskTest::runStatements(mariaAdmin(databases[4]),
                                            {"CREATE TABLE hidden (x int)",
                                             "CREATE FUNCTION f() RETURNS int DETERMINISTIC RETURN 1",
                                             QStringLiteral("GRANT TRIGGER, EXECUTE ON `%1`.* TO '%2'@'127.0.0.1'")
                                                 .arg(databases[0], m_limitedUser),
                                             QStringLiteral("GRANT EXECUTE ON FUNCTION `%1`.f TO '%2'@'127.0.0.1'")
                                                 .arg(databases[4], m_limitedUser)},
                                            &error),
                 qPrintable(error));

        OdbcIni ini(m_dir.path());
        ini.addMariaDb(m_fixtureDsn, m_maria, databases[0]);
        ini.addMariaDb(m_emptyDsn, m_maria, databases[1]);
        ini.addMariaDb(m_plainDsn, m_maria, databases[2]);
        ini.addMariaDb(m_oddNameDsn, m_maria, m_oddDatabaseName);
        ini.addMariaDb(m_noRightsDsn, m_maria, databases[4]);
        ini.addMariaDb(m_noDatabaseDsn, m_maria, QString());
        QVERIFY(ini.install());
    }

    void setUpSqlite()
    {
        m_sqliteDir = std::make_unique<HolliskTest::ShortTemporaryDir>();
        QVERIFY2(m_sqliteDir->isValid(), m_sqliteDir->errorString().c_str());
        const QDir folder(QString::fromStdString(m_sqliteDir->path()));
        const QString fixture = folder.filePath(QStringLiteral("fixture.sqlite"));
        const QString empty = folder.filePath(QStringLiteral("empty.sqlite"));
        const QString plain = folder.filePath(QStringLiteral("plain.sqlite"));
        m_oddDatabaseName = folder.filePath(QStringLiteral("it's %3.sqlite"));
        OdbcIni ini(m_dir.path());
        ini.addSqlite(m_fixtureDsn, fixture);
        ini.addSqlite(m_emptyDsn, empty);
        ini.addSqlite(m_plainDsn, plain);
        ini.addSqlite(m_oddNameDsn, m_oddDatabaseName);
        QVERIFY(ini.install());
        QString error;
        QVERIFY2(HolliskTest::createSqliteDatabase(fixture, sqliteFixtureStatements(), &error), qPrintable(error));
        // Empty: a file of zero bytes. Plain: a real database with no objects.
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY2(HolliskTest::createSqliteDatabase(plain, {"PRAGMA user_version = 7"}, &error), qPrintable(error));
        QVERIFY2(HolliskTest::createSqliteDatabase(m_oddDatabaseName, {"CREATE TABLE t (x INTEGER)"}, &error),
                 qPrintable(error));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QByteArray which = qgetenv("HOLLISK_CATALOGUE_BACKEND");
        if (which == "postgres") {
            m_backend = postgresBackend();
            setUpPostgres();
        } else if (which == "postgres_ansi") {
            m_backend = postgresAnsiBackend();
            setUpPostgres();
        } else if (which == "sqlite") {
            m_backend = sqliteBackend();
            setUpSqlite();
        } else if (which == "mariadb") {
            m_backend = mariaDbBackend();
            setUpMariaDb();
        } else {
            QFAIL("HOLLISK_CATALOGUE_BACKEND must be \"postgres\", \"postgres_ansi\", \"sqlite\" or \"mariadb\"");
        }
    }

    void fixtureMapsAndLogAreExact()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(run(info, m_fixtureDsn, QStringLiteral("fixture")));
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QCOMPARE(info.getQueryFileName(), m_backend.queryFile);

        const ObjectsMap expected = expectedMap(m_backend, user(), fixtureObjects(m_backend));
        const ObjectsMap& actual = *info.getAllObjectsList();
        QCOMPARE(lines(describe(actual)), lines(describe(expected)));
        QVERIFY(actual == expected);

        const QString log = readText(m_dir.filePath(QStringLiteral("fixture/dbinfo.log")));
        QCOMPARE(lines(log), lines(headerLog(info, m_fixtureDsn) + m_backend.unicodeBlock + runLog(info, expected)));
        QVERIFY(!m_backend.hasRoles || !log.contains(password()));
    }

    void emptyAndObjectlessDatabases_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::newRow("empty") << m_emptyDsn;
        QTest::newRow("no user objects") << m_plainDsn;
    }

    void emptyAndObjectlessDatabases()
    {
        QFETCH(QString, dsn);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(run(info, dsn, QStringLiteral("empty-") + QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        const ObjectsMap expected = expectedMap(m_backend, user(), {});
        QCOMPARE(lines(describe(*info.getAllObjectsList())), lines(describe(expected)));
        const QString log = readText(
            m_dir.filePath(QStringLiteral("empty-%1/dbinfo.log").arg(QString::fromLatin1(QTest::currentDataTag()))));
        QCOMPARE(lines(log), lines(headerLog(info, dsn) + m_backend.unicodeBlock + runLog(info, expected)));
    }

    void failuresAreRecordedAndTheRunGoesOn()
    {
        // A missing catalogue view, a query whose result lacks the name
        // column, and a name far past the read buffer.
        const QString longName =
            QString(m_backend.wideAboveBmp ? QStringLiteral("äöü€𝄞") : QStringLiteral("äöü€")).repeated(200) +
            QStringLiteral("|end");
        const QString dir = writeQueryFile(QStringLiteral("failing"), QStringLiteral(R"(<QuerySet>
<Queries name="YVDB_QUERY_TABLELIST"><Query><body>SELECT NULL, s, n, NULL FROM no_such_catalogue_view</body></Query></Queries>
<Queries name="YVDB_QUERY_TRIGGERLIST"><Query><body>SELECT 'only one column'</body></Query></Queries>
<Queries name="YVDB_QUERY_FUNCTIONLIST"><Query><body>SELECT 'long', '%1'</body></Query></Queries>
</QuerySet>)")
                                                                          .arg(longName)
                                                                          .toUtf8());
        QVERIFY(!dir.isEmpty());

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(run(info, m_fixtureDsn, QStringLiteral("failing"), dir));
        const ObjectsMap& all = *info.getAllObjectsList();
        QCOMPARE(all.keys(), (QStringList{"Functions", "Tables", "Triggers", "Views"}));

        const auto tables = all.value(QStringLiteral("Tables"));
        QVERIFY2(tables.first.contains(m_backend.missingViewMessage), qPrintable(tables.first));
        QVERIFY(tables.second.isEmpty());
        // The driver refuses to read column 2 of a one-column result: the
        // kind carries the driver's reason, not an empty success.
        const auto triggers = all.value(QStringLiteral("Triggers"));
        QVERIFY(!triggers.first.isEmpty());
        QVERIFY(triggers.second.isEmpty());
        QCOMPARE(all.value(QStringLiteral("Functions")).second.values(QStringLiteral("long")), QStringList{longName});
        QVERIFY(all.value(QStringLiteral("Functions")).first.isEmpty());
        QVERIFY(all.value(QStringLiteral("Views")).first.isEmpty());
        QVERIFY(!all.value(QStringLiteral("Views")).second.isEmpty());

        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).text, tables.first);
        QCOMPARE(boxes.shown.at(1).text, triggers.first);
        const QString log = readText(m_dir.filePath(QStringLiteral("failing/dbinfo.log")));
        QVERIFY(
            log.contains(QStringLiteral("\nData type: Triggers\nQuery: \"SELECT 'only one column'\"\nObjects:\n\n") +
                         triggers.first + QLatin1Char('\n')));
        QVERIFY(log.contains(QStringLiteral("long.") + longName + QLatin1Char('\n')));
    }

    void outsideValuesNeverChangeTheSql()
    {
        // The database name holds an apostrophe and "%3"; the schema list of
        // the project file quotes, semicolons and SQL; the dictionary-view
        // prefix is not one of the two. Each reaches the query as text only.
        const QString dir = writeQueryFile(QStringLiteral("outside"), QByteArrayLiteral(R"(<QuerySet>
<Queries name="YVDB_QUERY_TABLELIST"><Query>
<body>SELECT NULL, '%1', '%2', NULL WHERE 'orders' IN (%3) AND 'x)' IN (%3) AND 'SYS OR 1=1' NOT IN (%3)</body>
<Parameters><param num="1" name="Access"/><param num="2" name="DatabaseName"/><param num="3" name="SystemSchemas"/></Parameters>
</Query></Queries>
</QuerySet>)"));
        QVERIFY(!dir.isEmpty());

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("outside")));
        info.setQueryDirectory(dir);
        info.setOracleSystemView(QStringLiteral("ALL_OBJECTS WHERE 1=1 --"));
        QVERIFY(info.connect(m_oddNameDsn, user(), password()));
        info.getDbInfo();
        const QString databaseName = info.getDbInfoHeader().DatabaseName;
        QVERIFY2(databaseName.contains(QStringLiteral("it's %3")), qPrintable(databaseName));
        // The lists read the Oracle placeholders; the rows come from this server.
        DbmsVersionInfo oracle = info.getVersionInfo();
        oracle.dbmsType = DBT_ORACLE;
        oracle.dbmsSubType = -1;
        info.setVersionInfo(oracle);
        info.SetSystemSchemas(true, QStringLiteral("orders; x'); DROP TABLE t; --; \"Mixed\"; SYS OR 1=1; SELECT"));
        QCOMPARE(info.getSystemSchemaText(), QStringLiteral("'orders', 'x)', '--', 'Mixed'"));
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        const ObjectsMap& all = *info.getAllObjectsList();
        QCOMPARE(all.value(QStringLiteral("Tables")).second.values(QStringLiteral("ALL")), QStringList{databaseName});
        // The database is as it was.
        QVERIFY(info.connect(m_oddNameDsn, user(), password()));
        info.getDbInfo();
        info.setQueryDirectory(QStringLiteral(":/queries/"));
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        // "DBA" is the one other prefix that is let through.
        info.setOracleSystemView(QStringLiteral("DBA"));
        info.setVersionInfo(oracle);
        info.setQueryDirectory(dir);
        QVERIFY(info.fillObjectLists());
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QStringLiteral("DBA")),
                 QStringList{databaseName});
    }

    void everyConnectionDecidesItsOwnTextMode()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(run(info, m_plainDsn, QStringLiteral("first")));
        QVERIFY(run(info, m_plainDsn, QStringLiteral("second")));
        for (const char* logDir : {"first", "second"}) {
            const QString log = readText(m_dir.filePath(QLatin1String(logDir) + QStringLiteral("/dbinfo.log")));
            QCOMPARE(log.count(QStringLiteral("checkUnicode():\n")), 1);
            QVERIFY(log.contains(m_backend.unicodeBlock));
        }
    }

    void noRightsOnTheCatalogue()
    {
        if (!m_backend.hasRoles)
            QSKIP("SQLite has no users or rights");
        // On PostgreSQL the limited user may not read pg_class: every list
        // that reads it fails with the server's reason. MariaDB refuses no
        // list: it leaves out the table the user has no rights on. Either
        // way the one function the user may run is listed.
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY2(run(info, m_noRightsDsn, QStringLiteral("norights"), QString(), m_limitedUser, m_limitedPassword),
                 qPrintable(boxes.allText()));
        const ObjectsMap& all = *info.getAllObjectsList();
        QCOMPARE(all.keys(), m_backend.kinds);
        const QString schema = m_backend.hasSchemas ? QStringLiteral("public") : QString();
        const ObjectsMap visible = expectedMap(m_backend, m_limitedUser, {{"Functions", schema, "f"}});
        for (const QString& kind : m_backend.kinds) {
            const auto entry = all.value(kind);
            if (m_backend.refusedKinds.contains(kind)) {
                QVERIFY2(entry.first.contains(m_backend.refusal),
                         qPrintable(kind + QStringLiteral(": ") + entry.first));
                QVERIFY(entry.second.isEmpty());
            } else {
                QVERIFY2(entry.first.isEmpty(), qPrintable(kind + QStringLiteral(": ") + entry.first));
                const auto rows = visible.value(kind).second;
                QCOMPARE(entry.second.keys(), rows.keys());
                QCOMPARE(entry.second.values(), rows.values());
            }
        }
        QCOMPARE(boxes.shown.size(), m_backend.refusedKinds.size());

        // Without a table query the ODBC catalogue is asked, and answers the
        // same way: a refusal is the kind's error text, not an empty list.
        // MariaDB's driver, asked for no database in particular, lists the
        // tables of every database the user may see, but not the hidden one.
        const QString dir = writeQueryFile(QStringLiteral("none"), QByteArrayLiteral("<QuerySet/>"));
        boxes.shown.clear();
        QVERIFY(run(info, m_noRightsDsn, QStringLiteral("norights-sqltables"), dir, m_limitedUser, m_limitedPassword));
        QCOMPARE(info.getAllObjectsList()->keys(), (QStringList{"Tables", "Views"}));
        qsizetype refused = 0;
        for (const QString& kind : {QStringLiteral("Tables"), QStringLiteral("Views")}) {
            const auto entry = info.getAllObjectsList()->value(kind);
            const bool refuses = m_backend.refusedKinds.contains(kind);
            QVERIFY2(entry.first.isEmpty() != refuses, qPrintable(kind + QStringLiteral(": ") + entry.first));
            if (refuses)
                QVERIFY(entry.second.isEmpty());
            QVERIFY(!entry.second.values().contains(QStringLiteral("hidden")));
            refused += refuses ? 1 : 0;
        }
        QCOMPARE(boxes.shown.size(), refused);
    }

    void everyQueryOfThePostgresFamilyRunsOnTheServer()
    {
        if (m_backend.name != QLatin1String("postgres"))
            QSKIP("the PostgreSQL family's files are run on PostgreSQL");
        // Every group, as the selection gives it for this server's version,
        // runs on the fixture database; only EnterpriseDB's package list
        // needs that product's own dictionary.
        QString error;
        for (const char* file : {"PostgreSQL.xml", "EnterpriseDb.xml", "Greenplum.xml", "vPostgres.xml"}) {
            QFile device(QStringLiteral(":/queries/") + QLatin1String(file));
            QVERIFY(device.open(QIODevice::ReadOnly));
            QStringList groups;
            QXmlStreamReader xml(&device);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Queries"))
                    groups.append(xml.attributes().value(QLatin1String("name")).toString());
            }
            QCOMPARE(groups.isEmpty(), false);
            QStringList statements;
            for (const QString& group : groups) {
                if (QLatin1String(file) == QLatin1String("EnterpriseDb.xml") &&
                    group == QLatin1String("YVDB_QUERY_PACKAGELIST"))
                    continue;
                const QString sql = builtInQuery(QLatin1String(file), 15, group);
                QVERIFY2(!sql.isEmpty(), qPrintable(QLatin1String(file) + QLatin1Char(' ') + group));
                statements.append(sql);
            }
            QVERIFY2(HolliskTest::runStatements(adminConnection(QStringLiteral("hollisk_catalogue_fixture")),
                                                statements, &error),
                     qPrintable(QLatin1String(file) + QStringLiteral(": ") + error));
        }
    }

    // A MariaDB data source that names no database: the driver answers "null"
    // for its name, the server NULL; the reading stops with a message.
    void dataSourceWithoutADatabase()
    {
        if (!m_backend.asksForTheDatabase)
            QSKIP("this DBMS always works in a database");
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(!run(info, m_noDatabaseDsn, QStringLiteral("nodb")));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::NoDatabase);
        QVERIFY(info.getAllObjectsList()->isEmpty());
        const QString log = readText(m_dir.filePath(QStringLiteral("nodb/dbinfo.log")));
        QVERIFY2(log.contains(QStringLiteral("SQL_DATABASE_NAME: null\n")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Current database: (none)\nThe data source names no database.\n")));
    }

    // Every group of the MySQL family's files runs on the MariaDB server,
    // where MariaDB answers its catalogue as MySQL does. MySQL's check
    // constraints read TABLE_CONSTRAINTS.ENFORCED, a column of MySQL 8.0.16
    // that MariaDB's catalogue does not have.
    void everyQueryOfTheMySqlFamilyRunsOnMariaDb_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("notOnMariaDb");
        QTest::newRow("MariaDB.xml") << "MariaDB.xml" << QStringList();
        QTest::newRow("MySQL.xml") << "MySQL.xml" << QStringList{"YVDB_QUERY_CHECKCONSTRAINTLIST"};
    }

    void everyQueryOfTheMySqlFamilyRunsOnMariaDb()
    {
        if (m_backend.name != QLatin1String("mariadb"))
            QSKIP("the MySQL family's files are run on MariaDB");
        QFETCH(QString, file);
        QFETCH(QStringList, notOnMariaDb);
        QFile device(QStringLiteral(":/queries/") + file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QStringList groups;
        QXmlStreamReader xml(&device);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Queries"))
                groups.append(xml.attributes().value(QLatin1String("name")).toString());
        }
        QCOMPARE(groups.size(), 13);
        const QString connection = mariaAdmin(QStringLiteral("hollisk_catalogue_fixture"));
        for (const QString& group : groups) {
            const QString sql = builtInQuery(file, 10, group, QStringLiteral("%"), QStringLiteral("%"),
                                             QStringLiteral("hollisk_catalogue_fixture"));
            QVERIFY2(!sql.isEmpty(), qPrintable(file + QLatin1Char(' ') + group));
            QString error;
            const bool ran = HolliskTest::runStatements(connection, {sql}, &error);
            if (notOnMariaDb.contains(group))
                QVERIFY2(!ran, qPrintable(group + QStringLiteral(" now runs on MariaDB")));
            else
                QVERIFY2(ran, qPrintable(file + QLatin1Char(' ') + group + QStringLiteral(": ") + error));
        }
    }

    void structureQueriesOfThePostgresFile_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("columns") << "YVDB_QUERY_COLUMNLIST"
                                 << "orders"
                                 << QStringList{"sales|orders|id|1|integer|0|nextval('sales.orders_id_seq'::regclass)",
                                                "sales|orders|note|2|text|1|"};
        QTest::newRow("primary key") << "YVDB_QUERY_PRIMARYKEYLIST"
                                     << "orders" << QStringList{"sales|orders|orders_pkey|id|1"};
        QTest::newRow("unique") << "YVDB_QUERY_UNIQUECONSTRAINTLIST"
                                << "Order Lines"
                                << QStringList{"sales|Order Lines|order_line_unique|order_id|1",
                                               "sales|Order Lines|order_line_unique|line|2"};
        QTest::newRow("foreign key") << "YVDB_QUERY_FOREIGNKEYLIST"
                                     << "Order Lines"
                                     << QStringList{"sales|Order Lines|order_lines_fk|order_id|1|sales|orders|id|a|c"};
        QTest::newRow("check") << "YVDB_QUERY_CHECKCONSTRAINTLIST"
                               << "Order Lines" << QStringList{"sales|Order Lines|line_positive|CHECK (line > 0)"};
        QTest::newRow("comments") << "YVDB_QUERY_COMMENTLIST"
                                  << "orders" << QStringList{"sales|orders||Köpfe", "sales|orders|note|Notiz"};
        QTest::newRow("view text") << "YVDB_QUERY_VIEWBODY"
                                   << "order_view"
                                   << QStringList{"sales|order_view| SELECT orders.id\n   FROM sales.orders;"};
    }

    void structureQueriesOfThePostgresFile()
    {
        if (m_backend.name != QLatin1String("postgres"))
            QSKIP("the PostgreSQL file is run on PostgreSQL");
        QFETCH(QString, group);
        QFETCH(QString, table);
        QFETCH(QStringList, rows);
        HolliskTest::OdbcSession session(adminConnection(QStringLiteral("hollisk_catalogue_fixture")));
        QVERIFY(session.isConnected());
        const QString sql = builtInQuery(m_backend.queryFile, 15, group, table, QStringLiteral("sales"));
        QVERIFY(!sql.isEmpty());
        QVERIFY2(SQL_SUCCEEDED(session.exec(sql)), qPrintable(sql));
        SQLSMALLINT columns = 0;
        SQLNumResultCols(session.statement(), &columns);
        QStringList actual;
        while (SQL_SUCCEEDED(SQLFetch(session.statement()))) {
            QStringList values;
            for (int column = 0; column < columns; ++column)
                values.append(qGetStringData(session.statement(), column).text);
            actual.append(values.join(QLatin1Char('|')));
        }
        QCOMPARE(actual, rows);
    }

    // The limited user, who may read no table, lists what the fixture's owner
    // lists. PostgreSQL shows every object, even in a schema the user may not
    // use ("Mixed Case"); MariaDB shows an object only to a user with a right
    // on it, so there the user holds TRIGGER and EXECUTE on the database.
    void aUserWhoMayReadNoDataListsEveryObject()
    {
        if (!m_backend.hasRoles)
            QSKIP("SQLite has no users or rights");
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(run(info, m_fixtureDsn, QStringLiteral("limited"), QString(), m_limitedUser, m_limitedPassword));
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QCOMPARE(lines(describe(*info.getAllObjectsList())),
                 lines(describe(expectedMap(m_backend, m_limitedUser, fixtureObjects(m_backend)))));
    }
};

QTEST_MAIN(CatalogueEndToEndTest)
#include "catalogue_e2e_test.moc"
