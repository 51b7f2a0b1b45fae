// DatabaseInfo against a real MariaDB server (the CTest fixture "mariadb")
// through the MariaDB Unicode driver: identification, a password that needs
// quoting, data sources with and without a default database, a port where no
// database answers, and a connection killed while the catalogue is read.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "messagerecorder.h"
#include "returnswithin.h"
#include "silentlistener.h"
#include "testdatabases.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using HolliskTest::MariaDbServer;
using HolliskTest::OdbcIni;

// Runs DatabaseInfo against a live MariaDB server through data sources that the setup writes into
// a temporary ODBC configuration. initTestCase() fills the shared members, installs that
// configuration and builds the databases; Qt Test skips the remaining tests if it fails. Each test
// then creates its own DatabaseInfo with a MessageRecorder attached and checks return values, the
// object lists and the recorded messages. Where objects are read, the calls go connect(),
// getDbInfo(), fillObjectLists(), each relying on the connection the first one opened.
class DatabaseInfoMariaDbTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // Holds the ODBC configuration and the logs. QTemporaryDir deletes the directory when
    // destroyed, so it has to be a member that lasts for the whole run.
    QTemporaryDir m_dir;
    MariaDbServer m_server;
    // The port is written into the configuration once, in initTestCase(), so the listener must
    // stay alive until the last test has run.
    HolliskTest::SilentListener m_silent;
    const QString m_withDatabase = QStringLiteral("Maria Source");
    // dataSourceWithoutDatabaseStopsWithAMessage() spells this name out again in the message text
    // it expects; change both together.
    const QString m_withoutDatabase = QStringLiteral("Maria No Database");
    const QString m_nullDatabase = QStringLiteral("Maria Null");

    // Merges the names filed under every key of the "Tables" entry and sorts them, so comparisons
    // don't depend on the container's order. A missing "Tables" entry yields an empty list, not an
    // error.
    QStringList tables(DatabaseInfo& info) const
    {
        QStringList names = info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values();
        names.sort();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = MariaDbServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        OdbcIni ini(m_dir.path());
        ini.addMariaDb(m_withDatabase, m_server, QStringLiteral("hollisk_info"));
        ini.addMariaDb(m_withoutDatabase, m_server, QString());
        // An ordinary database name here, although it reads the same as the driver's answer for a
        // source without one. The database itself is created below.
        ini.addMariaDb(m_nullDatabase, m_server, QStringLiteral("null"));
        QVERIFY(m_silent.port() > 0);
        ini.add(QStringLiteral("Maria Silent"), {{QStringLiteral("Driver"), QStringLiteral("MariaDB Unicode")},
                                                 {QStringLiteral("Server"), QStringLiteral("127.0.0.1")},
                                                 {QStringLiteral("Port"), QString::number(m_silent.port())},
                                                 {QStringLiteral("Database"), QStringLiteral("hollisk_info")}});
        QVERIFY(ini.install());

        QString error;
        // Connects to the fixture's own database because the ones under test are dropped and
        // rebuilt here. Dropping first lets the test run again on a server that still has them
        // from an earlier run. NULL is a reserved word in SQL, hence the backticks. The grant
        // gives the second login row access to hollisk_info.
        QVERIFY2(HolliskTest::runStatements(
                     m_server.connectionString(m_server.database),
                     {
                         QStringLiteral("DROP DATABASE IF EXISTS hollisk_info"),
                         QStringLiteral("DROP DATABASE IF EXISTS `null`"),
                         QStringLiteral("CREATE DATABASE hollisk_info"),
                         QStringLiteral("CREATE TABLE hollisk_info.orders (id int PRIMARY KEY)"),
                         QStringLiteral("CREATE VIEW hollisk_info.order_view AS SELECT id FROM hollisk_info.orders"),
                         // A database really named "null", as the driver spells a missing one.
                         QStringLiteral("CREATE DATABASE `null`"),
                         QStringLiteral("CREATE TABLE `null`.in_null (x int)"),
                         QStringLiteral("GRANT ALL PRIVILEGES ON hollisk_info.* TO 'hollisk_odd'@'127.0.0.1'"),
                     },
                     &error),
                 qPrintable(error));
    }

    // Qt Test calls this after initTestCase(), so m_server already holds the fixture's
    // credentials. The second row covers a password whose characters would split a connection
    // string if left unquoted.
    void connectsAndIdentifiesMariaDb_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("test user") << m_server.user << m_server.password;
        QTest::newRow("separators in the password") << m_server.oddUser << m_server.oddPassword;
    }

    void connectsAndIdentifiesMariaDb()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("identify")));
        QVERIFY2(info.connect(m_withDatabase, user, password), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getDbmsName(), QStringLiteral("MariaDB"));
        QCOMPARE(info.getVersionInfo().dbmsType, int(DBT_MARIADB));
        QVERIFY(info.getVersionInfo().majorVersion >= 10);
        QCOMPARE(info.getQueryFileName(), QStringLiteral("MariaDB.xml"));
        QCOMPARE(info.getDbInfoHeader().DatabaseName, QStringLiteral("hollisk_info"));
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        // Success has to be silent: a warning box fails the test even when the lists were filled.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QCOMPARE(tables(info), QStringList{"orders"});
        // Unlike tables(), this looks under a single key, so a view filed under another key would
        // be missed and fail the comparison.
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Views")).second.values(QString()),
                 QStringList{"order_view"});

        // Read while info still exists, so the entries must already have reached the file. If it
        // can't be opened the text is empty, and the check for the current database fails before
        // the password check could pass for nothing.
        const QString log = QString::fromUtf8([&] {
            QFile file(m_dir.filePath(QStringLiteral("identify/dbinfo.log")));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        QVERIFY(log.contains(QStringLiteral("Current database: hollisk_info\n")));
        // QString::contains() is true for an empty argument, so each data row needs a password
        // that isn't empty.
        QVERIFY(!log.contains(password));
    }

    // The driver answers "null" for the database of a data source that names
    // none; the wizard asks the server, and stops with a message.
    void dataSourceWithoutDatabaseStopsWithAMessage()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("nodb")));
        QVERIFY2(info.connect(m_withoutDatabase, m_server.user, m_server.password), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getVersionInfo().dbmsType, int(DBT_MARIADB));
        QVERIFY(info.getDbInfoHeader().DatabaseName.isEmpty());
        info.SetSystemSchemas(false, QString());
        QVERIFY(!info.fillObjectLists());
        // QCOMPARE leaves the test on a mismatch, so first() is never called on an empty list.
        QCOMPARE(boxes.shown.size(), 1);
        const DbInfoMessage& box = boxes.shown.first();
        QCOMPARE(box.kind, DbInfoMessage::Kind::NoDatabase);
        QCOMPARE(box.title, QStringLiteral("Yvoran Hollisk"));
        QVERIFY2(box.text.contains(QStringLiteral("The data source \"Maria No Database\" names no database")),
                 qPrintable(box.text));
        QVERIFY(box.text.contains(QStringLiteral("\"Database\" keyword")));
        QVERIFY(info.getAllObjectsList()->isEmpty());
        // The next Next connects again.
        QVERIFY(info.getConnectionDSN().isEmpty());
        info.disconnect();
    }

    // Counterpart of the test above: the driver's answer alone can't tell the two cases apart. The
    // table in_null exists in this database alone, so finding it shows that the right one was
    // read.
    void databaseNamedNullIsRead()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY2(info.connect(m_nullDatabase, m_server.user, m_server.password), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getDbInfoHeader().DatabaseName, QStringLiteral("null"));
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QCOMPARE(tables(info), QStringList{"in_null"});
    }

    // The driver takes no login timeout attribute: without its own keyword
    // it would wait for the server's greeting as long as the listener lives.
    void silentPortFailsWithTheDriversMessage()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // Starts as true so that the check below fails unless connect() really returned false.
        bool connected = true;
        // A correctness bound, loose for a busy machine.
        const std::chrono::seconds limit(DatabaseInfo::kLoginTimeoutSeconds * 2 + 15);
        HolliskTest::returnWithinOrEnd(
            limit, [&] { connected = info.connect(QStringLiteral("Maria Silent"), m_server.user, m_server.password); },
            QStringLiteral("the login has not given up after %1 s; its timeout is %2 s")
                .arg(limit.count())
                .arg(DatabaseInfo::kLoginTimeoutSeconds));
        QVERIFY(!connected);
        QVERIFY(!info.isConnected());
        // The driver's own text comes first, then the general connection error. The wording about
        // the initial packet shows that the login failed waiting for the greeting, not because the
        // port refused it.
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(QStringLiteral("reading initial communication packet")),
                 qPrintable(boxes.allText()));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
    }

    // The driver answers a killed connection with a state of its own, and
    // every later call with an invalid handle: the reading still ends as lost.
    void killedConnectionEndsTheReading()
    {
        // Replaces the query set with one whose function query kills its own session. The file
        // carries the name getQueryFileName() reports for this server. The table query returns a
        // row and the trigger query is there to meet the dead connection.
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        QFile file(queries.filePath(QStringLiteral("MariaDB.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<QuerySet>"
                   "<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT NULL, NULL, 't', NULL</body></Query>"
                   "</Queries>"
                   "<Queries name=\"YVDB_QUERY_FUNCTIONLIST\"><Query><body>KILL CONNECTION_ID()</body></Query>"
                   "</Queries>"
                   "<Queries name=\"YVDB_QUERY_TRIGGERLIST\"><Query><body>SELECT NULL, 'only'</body></Query></Queries>"
                   "</QuerySet>");
        // Flushes the buffered text to disk before DatabaseInfo reads the file.
        file.close();

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // QTemporaryDir::path() has no trailing separator, so one is added.
        info.setQueryDirectory(queries.path() + QLatin1Char('/'));
        QVERIFY2(info.connect(m_withDatabase, m_server.user, m_server.password), qPrintable(boxes.allText()));
        info.getDbInfo();
        QVERIFY(!info.fillObjectLists());
        // Exactly two messages: queries that fail after the kill must not add boxes of their own.
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(QStringLiteral("Connection was killed")), qPrintable(boxes.allText()));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY(boxes.shown.at(1).text.contains(QStringLiteral("was lost while its objects were read")));
        // Nothing read before the loss may remain, not even the row 't' from the table query.
        QVERIFY(info.getAllObjectsList()->isEmpty());
        QVERIFY(info.getConnectionDSN().isEmpty());
        QVERIFY(!info.isConnected());
    }
};

// The generated main() calls initMain() by name before it creates the application object, so that
// method must stay public and static. The moc output is included below because a Q_OBJECT class
// defined in a .cpp file needs it after the class definition.
QTEST_MAIN(DatabaseInfoMariaDbTest)
#include "databaseinfo_mariadb_test.moc"
