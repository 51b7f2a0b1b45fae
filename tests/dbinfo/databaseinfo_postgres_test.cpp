// DatabaseInfo against a real PostgreSQL server (the CTest fixture "postgres")
// through the PostgreSQL Unicode driver: identification, passwords that need
// quoting or are not ASCII, wrong passwords, a server that is down, a port
// where no database answers, and a connection lost while the catalogue is read.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "messagerecorder.h"
#include "odbcsession.h"
#include "returnswithin.h"
#include "silentlistener.h"
#include "testdatabases.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using HolliskTest::OdbcIni;
using HolliskTest::PgServer;

// Drives DatabaseInfo through logins and catalogue reads and judges it by its return values, the
// boxes a MessageRecorder collects and the text of dbinfo.log. initTestCase must succeed first: it
// installs the ODBC data sources that the other slots name and builds the schema hollisk_cat whose
// contents they expect. A test of the reader makes its own DatabaseInfo and attaches the recorder
// before connecting, so that a refusal is captured; a full read then goes through connect,
// getDbInfo and fillObjectLists in that order. Tests that need a query to fail point the reader at
// a query file of their own before reading.
class DatabaseInfoPostgresTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // Holds the ODBC configuration as well as the log folders, so it has to outlive every test:
    // the data sources are looked up again at each connect.
    QTemporaryDir m_dir;
    // Filled in initTestCase, which Qt Test runs before any _data slot, so the rows can take users
    // and passwords from it.
    PgServer m_server;
    // A member and not a local, because its port is written into the data sources in initTestCase
    // and must still be listening when the silent port tests run much later.
    HolliskTest::SilentListener m_silent;

    // Usable only once the ODBC configuration is installed, since it names a data source. The
    // values go in without braces, so it suits a login whose name and password hold no ';'. The
    // administrator thread below calls it too; it only reads m_server.
    QString adminConnection() const
    {
        return QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password);
    }

    // values() of a Qt multi container does not come back in alphabetical order, so both sides are
    // compared sorted. The argument is a copy, and the order is by character code: "Grüße" comes
    // before "orders" because 'G' is less than 'o'.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

private Q_SLOTS:
    // A failed check here keeps Qt Test from running the other slots. The steps depend on each
    // other: the server's details go into the data sources, and the schema is then created through
    // one of them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = PgServer::fromFixture();
        // A server that is not available fails the run with the fixture's own error; the tests are
        // not skipped.
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        OdbcIni ini(m_dir.path());
        ini.addPostgres(QStringLiteral("Pg Source"), m_server);
        ini.addPostgresAnsi(QStringLiteral("Pg Source ANSI"), m_server);
        // The port replaces the server's own, so a login here meets a closed port at once, unlike
        // the silent data sources below, where the connection is accepted and nothing follows.
        ini.addPostgres(QStringLiteral("Pg Down"), m_server, HolliskTest::unusedTcpPort());
        // Asks for a client encoding the server has no conversion to.
        const OdbcIni::Keys muleClient{
            {QStringLiteral("ConnSettings"), QStringLiteral("SET client_encoding TO 'MULE_INTERNAL'")}};
        ini.addPostgres(QStringLiteral("Pg MULE client"), m_server, 0, muleClient);
        ini.addPostgresAnsi(QStringLiteral("Pg MULE client ANSI"), m_server, muleClient);
        // Rows come from a cursor, two at a time: a fetch can meet the server.
        ini.addPostgres(
            QStringLiteral("Pg Cursor"), m_server, 0,
            {{QStringLiteral("UseDeclareFetch"), QStringLiteral("1")}, {QStringLiteral("Fetch"), QStringLiteral("2")}});
        // The port number is copied into the data sources just below, so the listener must already
        // have one.
        QVERIFY(m_silent.port() > 0);
        for (const char* driver : {"PostgreSQL Unicode", "PostgreSQL ANSI"}) {
            // The driver's name becomes part of the data source's name, giving "Silent PostgreSQL
            // Unicode" and "Silent PostgreSQL ANSI", which the rows of the silent port test spell
            // out. No timeout is set among the keys, so the limit on the login has to come from
            // the reader or the driver.
            ini.add(QStringLiteral("Silent %1").arg(QLatin1String(driver)),
                    {{QStringLiteral("Driver"), QLatin1String(driver)},
                     {QStringLiteral("Servername"), QStringLiteral("127.0.0.1")},
                     {QStringLiteral("Port"), QString::number(m_silent.port())},
                     {QStringLiteral("Database"), m_server.database}});
        }
        // Has to come before the statements below, whose connection string names "Pg Source".
        QVERIFY(ini.install());

        QString error;
        // The schema is dropped first because no test removes it at the end, and a second run
        // would fail at CREATE SCHEMA. These objects are the exact content
        // objectListsFromTheCatalogueQueries expects, so an object added here must be added to its
        // lists too. Some are there for what the lists make of them: a partition, two overloads of
        // one function, a trigger function and a name with quotes in it.
        QVERIFY2(
            HolliskTest::runStatements(
                adminConnection(),
                {
                    QStringLiteral("DROP SCHEMA IF EXISTS hollisk_cat CASCADE"),
                    QStringLiteral("CREATE SCHEMA hollisk_cat"),
                    QStringLiteral("CREATE TABLE hollisk_cat.orders (id int PRIMARY KEY, note text)"),
                    QStringLiteral("CREATE TABLE hollisk_cat.\"Grüße \"\"quoted\"\"\" (x int)"),
                    QStringLiteral("CREATE TABLE hollisk_cat.parted (id int) PARTITION BY RANGE (id)"),
                    QStringLiteral("CREATE TABLE hollisk_cat.parted_1 PARTITION OF hollisk_cat.parted FOR VALUES FROM "
                                   "(0) TO (10)"),
                    QStringLiteral("CREATE VIEW hollisk_cat.order_view AS SELECT id FROM hollisk_cat.orders"),
                    QStringLiteral(
                        "CREATE MATERIALIZED VIEW hollisk_cat.order_mv AS SELECT id FROM hollisk_cat.orders"),
                    QStringLiteral("CREATE SEQUENCE hollisk_cat.order_seq"),
                    QStringLiteral(
                        "CREATE FUNCTION hollisk_cat.add_one(i int) RETURNS int LANGUAGE sql AS 'SELECT i + 1'"),
                    QStringLiteral(
                        "CREATE FUNCTION hollisk_cat.add_one(i bigint) RETURNS bigint LANGUAGE sql AS 'SELECT i + 1'"),
                    QStringLiteral("CREATE PROCEDURE hollisk_cat.touch() LANGUAGE sql AS 'SELECT 1'"),
                    QStringLiteral("CREATE FUNCTION hollisk_cat.trg_fn() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                                   "RETURN NEW; END$$"),
                    QStringLiteral("CREATE TRIGGER orders_touch BEFORE INSERT ON hollisk_cat.orders FOR EACH ROW "
                                   "EXECUTE FUNCTION hollisk_cat.trg_fn()"),
                    QStringLiteral("CREATE TYPE hollisk_cat.mood AS ENUM ('sad', 'ok')"),
                    QStringLiteral("CREATE TYPE hollisk_cat.pair AS (a int, b int)"),
                    QStringLiteral("CREATE DOMAIN hollisk_cat.posint AS int CHECK (VALUE > 0)"),
                },
                &error),
            qPrintable(error));
    }

    // Checks that the same identification arrives by each route: the single getters, the header
    // for the project and the log. The log is started before the connect so that it covers the
    // login as well.
    void connectsAndIdentifiesPostgreSQL()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("project")));
        QVERIFY2(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password),
                 qPrintable(boxes.allText()));
        info.getDbInfo();
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        QCOMPARE(info.getDbmsName(), QStringLiteral("PostgreSQL"));
        const DbmsVersionInfo version = info.getVersionInfo();
        QCOMPARE(version.dbmsType, int(DBT_POSTGRESQL));
        QCOMPARE(version.dbmsSubType, -1);
        // Ties the test to a fixture server of major version 15; another major version needs this
        // line and the header check below changed together.
        QCOMPARE(version.majorVersion, 15);
        QCOMPARE(info.getQueryFileName(), QStringLiteral("PostgreSQL.xml"));
        QCOMPARE(info.getDriverDescription(), QStringLiteral("PostgreSQL Unicode"));

        const YvQtApp::Hollisk::DbInfoHeader header = info.getDbInfoHeader();
        QCOMPARE(header.DatabaseName, m_server.database);
        // The header carries its numbers as text, so they are compared with strings here, while
        // the version structure above holds integers.
        QCOMPARE(header.DbmsType, QStringLiteral("7"));
        QCOMPARE(header.MajorDbmsVersion, QStringLiteral("15"));
        // "15.05.0000" style: the minor version is the number after the first dot.
        const QStringList parts = info.getDbmsVersion().split(QLatin1Char('.'));
        // Guards the at(1) below, which must not be called on a list with one part.
        QVERIFY(parts.size() >= 2);
        // Going through an integer drops the leading zero: "15.05.0000" splits into "15", "05" and
        // "0000", "05" becomes 5, and the header must hold "5".
        QCOMPARE(header.MinorDbmsVersion, QString::number(parts.at(1).toInt()));
        QVERIFY(header.DataDriverName.contains(QStringLiteral("psqlodbcw")));

        QFile log(m_dir.filePath(QStringLiteral("project/dbinfo.log")));
        // The log is read while the reader still exists, so its entries must have reached the file
        // by now and cannot wait for the destructor.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // The line break at the end makes the check cover the whole value; without it a longer
        // name that merely begins with the database's name would pass.
        QVERIFY(text.contains(QStringLiteral("SQL_DATABASE_NAME: ") + m_server.database + QLatin1Char('\n')));
        QVERIFY(text.contains(QStringLiteral("SQL_DBMS_NAME: PostgreSQL\n")));
        QVERIFY(!text.contains(m_server.password));
    }

    // A ';' ends a value in a connection string unless the value is in braces, so the separator
    // rows fail if the reader hands the password over bare. The non-ASCII login is tried through
    // the Unicode driver alone.
    void awkwardUsersAndPasswordsConnect_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Both drivers honour braces: a ';' in braces stays in the value.
        QTest::newRow("separators in the password")
            << QStringLiteral("Pg Source") << m_server.oddUser << m_server.oddPassword;
        QTest::newRow("separators in the password, ANSI driver")
            << QStringLiteral("Pg Source ANSI") << m_server.oddUser << m_server.oddPassword;
        QTest::newRow("non-ASCII user and password")
            << QStringLiteral("Pg Source") << m_server.intlUser << m_server.intlPassword;
    }

    void awkwardUsersAndPasswordsConnect()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, user);
        QFETCH(QString, password);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY2(info.connect(dataSource, user, password), qPrintable(boxes.allText()));
        // The remembered name must be the one the caller gave, without the quoting added for the
        // driver.
        QCOMPARE(info.getConnectionUsername(), user);
    }

    // The last column is a part of the driver's message that tells the causes apart: a refused
    // password, a name the server does not know, or an address that does not answer.
    void refusedLoginsExplainThemselves_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // The password holds both characters that matter to the quoting. A '}' inside a braced
        // value has to be doubled, or it ends the value early and the rest is read as further
        // keys. The server must get as far as judging the password.
        QTest::newRow("wrong password") << QStringLiteral("Pg Source") << m_server.user
                                        << QStringLiteral("wrong;pass}word")
                                        << QStringLiteral("password authentication failed");
        QTest::newRow("wrong non-ASCII password")
            << QStringLiteral("Pg Source") << m_server.intlUser << QStringLiteral("fälsch€s")
            << QStringLiteral("password authentication failed");
        // Both halves are valid, but for different users, so the refusal shows that user and
        // password reach the server as a pair.
        QTest::newRow("password of another user")
            << QStringLiteral("Pg Source") << m_server.oddUser << m_server.password
            << QStringLiteral("password authentication failed");
        QTest::newRow("unknown user") << QStringLiteral("Pg Source") << QStringLiteral("nobody_here")
                                      << QStringLiteral("whatever") << QStringLiteral("nobody_here");
        QTest::newRow("server down") << QStringLiteral("Pg Down") << m_server.user << m_server.password
                                     << QStringLiteral("127.0.0.1");
    }

    // Follows a refused login to its end: what is shown, what is kept, what is logged, and whether
    // the same object can log in afterwards.
    void refusedLoginsExplainThemselves()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("failed")));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!info.connect(dataSource, user, password));
        // A ceiling for every row, including the one with no server behind the port; it catches a
        // login that hangs and does not measure speed.
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(!info.isConnected());
        QVERIFY(info.getConnectionPassword().isEmpty());
        // The driver's own words come first and the reader's summary second. A refusal by the
        // reader itself gives a single box, which is how other tests here tell that the driver was
        // not asked.
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(expected), qPrintable(boxes.shown.at(0).text));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
        // Covers both boxes. It works because none of the passwords in the rows is a text the
        // messages would contain by chance; a new row has to keep to that.
        QVERIFY(!boxes.allText().contains(password));
        QFile log(m_dir.filePath(QStringLiteral("failed/dbinfo.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!QString::fromUtf8(log.readAll()).contains(password));

        // The same values again really try again, and the right ones succeed.
        QVERIFY(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password));
    }

    // The server refuses the client encoding the data source asks for, not
    // for the database's own character set: the connect fails with the
    // server's words, in one box.
    void refusedClientEncodingIsToldOnce_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::newRow("pg unicode") << QStringLiteral("Pg MULE client");
        QTest::newRow("pg ansi") << QStringLiteral("Pg MULE client ANSI");
    }

    void refusedClientEncodingIsToldOnce()
    {
        QFETCH(QString, dataSource);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY(!info.connect(dataSource, m_server.user, m_server.password));
        QVERIFY(!info.isConnected());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::ConnectionError);
        const QString& text = boxes.shown.at(0).text;
        // Counts and does not just search, since the same server message could also be repeated
        // inside the one box.
        QVERIFY2(text.count(QStringLiteral("Conversion between MULE_INTERNAL and UTF8 is not supported")) == 1,
                 qPrintable(text));
        // A refused connect leaves no data source behind as the remembered one.
        QVERIFY(info.getConnectionDSN().isEmpty());
    }

    // Over-long login values never reach the driver (which crashes on them);
    // values at the limits do.
    void loginValuesAreBoundedBeforeTheDriver_data()
    {
        // The last column chooses the branch of the test: a text is the refusal expected from the
        // reader, and an empty one means the values must be let through to the driver.
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal"); // empty: the driver is asked
        const QString dsn = QStringLiteral("Pg Source");
        const QString user = m_server.user;
        const QString password = m_server.password;
        QTest::newRow("user name of 40000") << dsn << QString(40000, QLatin1Char('u')) << password
                                            << QStringLiteral("The user name has 40000 characters; at most 128");
        QTest::newRow("password of 40000") << dsn << user << QString(40000, QLatin1Char('p'))
                                           << QStringLiteral("The password has 40000 characters; at most 1024");
        QTest::newRow("data source of 40000") << QString(40000, QLatin1Char('d')) << user << password
                                              << QStringLiteral("The data source name has 40000 characters");
        // The limit is 128, so this name has 129 characters, the shortest one refused. With the
        // row at the limits it pins the comparison: 128 passes and 129 does not.
        QTest::newRow("user name one over") << dsn << QString(DatabaseInfo::kMaxUserNameLength + 1, QLatin1Char('u'))
                                            << password << QStringLiteral("The user name has 129 characters");
        QTest::newRow("user and password at the limits")
            << dsn << QString(DatabaseInfo::kMaxUserNameLength, QLatin1Char('u'))
            << QString(DatabaseInfo::kMaxPasswordLength, QLatin1Char('p')) << QString();
    }

    void loginValuesAreBoundedBeforeTheDriver()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const bool connected = info.connect(dataSource, user, password);
        if (refusal.isEmpty()) {
            // The driver answered, whatever it made of the values.
            QVERIFY(connected || !boxes.shown.isEmpty());
            // This wording is shared by the reader's length refusals, so its absence shows that
            // any failure came from the login itself.
            QVERIFY(!boxes.allText().contains(QStringLiteral("characters; at most")));
        } else {
            QVERIFY(!connected);
            // One box and no driver warning before it: the value was stopped before the driver
            // could say anything about it.
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
            QVERIFY2(boxes.allText().contains(refusal), qPrintable(boxes.allText()));
            QVERIFY(info.getConnectionDSN().isEmpty());
        }
        // Also reached after a refused connect, so disconnect must cope with a connection that was
        // not opened.
        info.disconnect();
    }

    // The reason is 14 + 1500 + 4 = 1518 characters, well over the 512 ODBC names as its usual
    // message length, so a reader with one fixed buffer of that size would cut it. The closing
    // "-end" proves that the tail arrived.
    void longDiagnosticIsReadWhole()
    {
        HolliskTest::OdbcSession session(
            QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password));
        QVERIFY(session.isConnected());
        const QString reason =
            QStringLiteral("end-of-reason-") + QString(1500, QLatin1Char('r')) + QStringLiteral("-end");
        // The reason stands inside a quoted RAISE format, so it may hold neither a quote nor a
        // percent sign, which would be taken as a placeholder.
        QVERIFY(!SQL_SUCCEEDED(session.exec(QStringLiteral("DO $$BEGIN RAISE EXCEPTION '%1'; END$$").arg(reason))));
        // Must come directly after the failed statement: the next ODBC call on the same handle
        // clears its diagnostic records.
        const QString text = DatabaseInfo::readDiagnosticText(SQL_HANDLE_STMT, session.statement());
        QVERIFY2(text.contains(reason), qPrintable(text.left(120)));
    }

    // The long value is 3000 times "ä€𝄞x", which is 5 UTF-16 units or 10 UTF-8 bytes each time, so
    // 15000 units or 30000 bytes. That takes several reads if the buffer is smaller, and the clef
    // is a surrogate pair that a join between two pieces may split.
    void columnReaderReadsLongServerText()
    {
        HolliskTest::OdbcSession session(
            QStringLiteral("DSN=Pg Source;UID=%1;PWD=%2").arg(m_server.user, m_server.password));
        QVERIFY(session.isConnected());
        QVERIFY(SQL_SUCCEEDED(session.exec(QStringLiteral("SELECT repeat('ä€𝄞x', 3000), NULL::text, ''"))));
        QCOMPARE(SQLFetch(session.statement()), SQLRETURN(SQL_SUCCESS));
        // qGetStringData counts columns from 0, whereas ODBC counts from 1. The columns are read
        // from left to right because a driver need not allow going back.
        QCOMPARE(qGetStringData(session.statement(), 0).text, QString(QStringLiteral("ä€𝄞x")).repeated(3000));
        QVERIFY(qGetStringData(session.statement(), 1).isNull);
        const ColumnText empty = qGetStringData(session.statement(), 2);
        QVERIFY(empty.read && !empty.isNull && empty.text.isEmpty());
    }

    void objectListsFromTheCatalogueQueries()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("catalogue")));
        QVERIFY(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password));
        info.getDbInfo();
        // Set before the lists are filled; the checks on pg_catalog and information_schema further
        // down depend on it.
        info.SetSystemSchemas(false, QString());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        // Compares the complete set of kinds in key order, so a kind that is added or dropped
        // shows up here even if its objects are not checked below.
        QCOMPARE(all.keys(), (QStringList{"Functions", "Sequences", "Stored Procedures", "Tables", "Triggers",
                                          "User Defined Types", "Views"}));
        const QString schema = QStringLiteral("hollisk_cat");
        // Looks at hollisk_cat alone, so whatever else the fixture's database holds does not
        // disturb the expected lists.
        auto objects = [&](const char* kind) { return sorted(all.value(QLatin1String(kind)).second.values(schema)); };
        // The partition parted_1 is left out and its parent stays. The doubled quotes in the
        // CREATE TABLE statement are SQL spelling; the name itself has single ones.
        QCOMPARE(objects("Tables"), (QStringList{"Grüße \"quoted\"", "orders", "parted"}));
        QCOMPARE(objects("Views"), (QStringList{"order_mv", "order_view"}));
        QCOMPARE(objects("Sequences"), QStringList{"order_seq"});
        // Each overload is an entry of its own, so add_one appears twice, and a trigger function
        // counts as a function.
        QCOMPARE(objects("Functions"), (QStringList{"add_one", "add_one", "trg_fn"}));
        QCOMPARE(objects("Stored Procedures"), QStringList{"touch"});
        QCOMPARE(objects("Triggers"), QStringList{"orders_touch"});
        // An enum, a composite type and a domain. PostgreSQL also makes a row type for each table,
        // and those must not appear.
        QCOMPARE(objects("User Defined Types"), (QStringList{"mood", "pair", "posint"}));
        // The first half of an entry is the error text of that kind; it is empty when the kind was
        // read.
        for (const auto& entry : all)
            QVERIFY(entry.first.isEmpty());
        // Nothing of the system schemas.
        QVERIFY(!all.value(QStringLiteral("Tables")).second.contains(QStringLiteral("pg_catalog")));
        QVERIFY(!all.value(QStringLiteral("Views")).second.contains(QStringLiteral("information_schema")));

        QFile log(m_dir.filePath(QStringLiteral("catalogue/dbinfo.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // The line break at the front ties the match to the start of a log line.
        QVERIFY(text.contains(QStringLiteral("\nData type: Tables\nQuery: \"SELECT NULL AS table_cat")));
        QVERIFY(text.contains(QStringLiteral("hollisk_cat.orders\n")));
    }

    // One kind fails between two that succeed. The failure must cost neither their objects nor the
    // connection, and must stay attached to its own kind.
    void failedCatalogueQueryIsShownAndTheRunGoesOn()
    {
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        // The name has to equal what getQueryFileName gives for this server, or the reader would
        // not find the file.
        QFile file(queries.filePath(QStringLiteral("PostgreSQL.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The kinds differ in their columns. A table row has its schema second and its name third,
        // so NULL, 's', 't', NULL is table t in schema s; a trigger row has schema and name first
        // and second, so NULL, 'only' is a trigger in no schema.
        file.write(
            "<QuerySet>"
            "<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT NULL, 's', 't', NULL</body></Query></Queries>"
            "<Queries name=\"YVDB_QUERY_FUNCTIONLIST\"><Query><body>SELECT * FROM "
            "hollisk_no_such_table</body></Query></Queries>"
            "<Queries name=\"YVDB_QUERY_TRIGGERLIST\"><Query><body>SELECT NULL, 'only'</body></Query></Queries>"
            "</QuerySet>");
        // Closing writes the buffered text out before the reader opens the file.
        file.close();

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // The directory is handed over with its closing slash, the same form as the resource path
        // used further down.
        info.setQueryDirectory(queries.path() + QLatin1Char('/'));
        QVERIFY(info.connect(QStringLiteral("Pg Source"), m_server.user, m_server.password));
        info.getDbInfo();
        QVERIFY(info.fillObjectLists());

        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("hollisk_no_such_table")));
        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        // Three kinds come from the file and Views from the ODBC catalogue; the other kinds, which
        // have no query in this file, get no entry at all.
        QCOMPARE(all.keys(), (QStringList{"Functions", "Tables", "Triggers", "Views"}));
        QVERIFY(all.value(QStringLiteral("Functions")).first.contains(QStringLiteral("hollisk_no_such_table")));
        QVERIFY(all.value(QStringLiteral("Functions")).second.isEmpty());
        QCOMPARE(all.value(QStringLiteral("Tables")).second.values(QStringLiteral("s")), QStringList{"t"});
        // A NULL schema reads as the empty schema.
        QCOMPARE(all.value(QStringLiteral("Triggers")).second.values(QString()), QStringList{"only"});
        // Views had no query: the ODBC catalogue lists them.
        QVERIFY(all.value(QStringLiteral("Views"))
                    .second.values(QStringLiteral("hollisk_cat"))
                    .contains(QStringLiteral("order_view")));
        // The remembered connection stays: the user was not asked to stop.
        QCOMPARE(info.getConnectionDSN(), QStringLiteral("Pg Source"));
    }

    // Something listens on the port but never answers: the driver gives up
    // after the login timeout with its own message instead of waiting for as
    // long as the listener keeps the connection open.
    void silentPortFailsWithTheDriversMessage_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::newRow("PostgreSQL Unicode") << QStringLiteral("Silent PostgreSQL Unicode");
        QTest::newRow("PostgreSQL ANSI") << QStringLiteral("Silent PostgreSQL ANSI");
    }

    void silentPortFailsWithTheDriversMessage()
    {
        QFETCH(QString, dataSource);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // Starts as true so that the check below cannot pass unless connect has returned false.
        bool connected = true;
        // A correctness bound, loose for a busy machine.
        const std::chrono::seconds limit(DatabaseInfo::kLoginTimeoutSeconds * 2 + 15);
        // The limit is twice the login timeout plus 15 seconds: a timeout of 10 would give 35. The
        // call goes through the helper because a driver that blocks would otherwise hold up the
        // test run with it.
        HolliskTest::returnWithinOrEnd(
            limit, [&] { connected = info.connect(dataSource, m_server.user, m_server.password); },
            QStringLiteral("the login has not given up after %1 s; its timeout is %2 s")
                .arg(limit.count())
                .arg(DatabaseInfo::kLoginTimeoutSeconds));
        QVERIFY(!connected);
        QVERIFY(!info.isConnected());
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(QStringLiteral("timeout expired")), qPrintable(boxes.allText()));
        QCOMPARE(boxes.shown.at(1).kind, DbInfoMessage::Kind::ConnectionError);
    }

    // A kind whose query fails for a reason of its own is shown and the
    // reading goes on; a connection lost on the way ends the reading, the
    // user is told as at a failed connect, and nothing read before is kept.
    // The loss may come with the query or with a later fetch of its rows, up
    // to the last kind of all.
    void failedKindEndsTheReadingOnlyWhenTheConnectionIsLost_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<bool>("asTheSuperuser");
        QTest::addColumn<QByteArray>("failingList");
        // Pasted as it stands into the XML of the query file, so a '<' in the SQL has to be
        // written as an entity.
        QTest::addColumn<QString>("failingQuery");
        QTest::addColumn<bool>("endedFromOutside");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("lost");
        const QByteArray functions("YVDB_QUERY_FUNCTIONLIST");
        // The other user has been granted nothing in hollisk_cat, so the server refuses the query
        // but keeps the connection. This is the one row where the reading must go on.
        QTest::newRow("permission denied")
            << "Pg Source" << false << functions << QStringLiteral("SELECT NULL, 'x' FROM hollisk_cat.orders") << false
            << QStringLiteral("permission denied") << false;
        QTest::newRow("backend ends itself")
            << "Pg Source" << true << functions
            << QStringLiteral("SELECT NULL, pg_terminate_backend(pg_backend_pid())::text") << false
            << QStringLiteral("terminating connection") << true;
        // The SQL comment in the query is the mark by which the administrator finds the backend,
        // and the sleep keeps the query running long enough to be found.
        QTest::newRow("backend ended by an administrator")
            << "Pg Source" << true << functions
            << QStringLiteral("SELECT NULL, 'x' FROM pg_sleep(60) /* hollisk-lost-read */") << true
            << QStringLiteral("terminating connection") << true;
        // Java is the last kind read; its first rows arrive with the query,
        // the third is computed at a later fetch and ends the backend.
        QTest::newRow("backend ends itself while the last kind is fetched")
            << "Pg Cursor" << true << QByteArray("YVDB_QUERY_JAVALIST")
            << QStringLiteral("SELECT 'j', CASE WHEN n &lt; 3 THEN 'java' || n ELSE "
                              "pg_terminate_backend(pg_backend_pid())::text END FROM generate_series(1, 5) AS n")
            << false << QStringLiteral("terminating connection") << true;
    }

    // Runs both outcomes through one body: with a kept connection it checks the results and
    // returns early; with a lost one it goes on to the message, the emptied state, the log and a
    // second connect.
    void failedKindEndsTheReadingOnlyWhenTheConnectionIsLost()
    {
        QFETCH(QString, dataSource);
        QFETCH(bool, asTheSuperuser);
        QFETCH(QByteArray, failingList);
        QFETCH(QString, failingQuery);
        QFETCH(bool, endedFromOutside);
        QFETCH(QString, reason);
        QFETCH(bool, lost);
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        QFile file(queries.filePath(QStringLiteral("PostgreSQL.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<QuerySet>"
            "<Queries name=\"YVDB_QUERY_TABLELIST\"><Query><body>SELECT NULL, 's', 't', NULL</body></Query></Queries>"
            "<Queries name=\"" +
            failingList + "\"><Query><body>" + failingQuery.toUtf8() +
            "</body></Query></Queries>"
            "<Queries name=\"YVDB_QUERY_TRIGGERLIST\"><Query><body>SELECT NULL, 'only'</body></Query></Queries>"
            "</QuerySet>");
        file.close();

        const QString user = asTheSuperuser ? m_server.user : m_server.oddUser;
        const QString password = asTheSuperuser ? m_server.password : m_server.oddPassword;
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // A folder for each row, so the searches in the log further down see the entries of this
        // row only.
        const QString project = m_dir.filePath(QStringLiteral("lost %1").arg(QTest::currentDataTag()));
        info.startLog(project);
        info.setQueryDirectory(queries.path() + QLatin1Char('/'));
        QVERIFY(info.connect(dataSource, user, password));
        info.getDbInfo();

        // An administrator ends the backend while it runs the query.
        std::atomic<bool> ended{false};
        // Between the start of this thread and its join there must be no QVERIFY or QCOMPARE: they
        // return from the function on failure, and destroying a thread that is still joinable ends
        // the process.
        std::thread administrator;
        if (endedFromOutside) {
            // The captured locals stay valid because the thread is joined before the function can
            // return.
            administrator = std::thread([this, &ended] {
                // Raises 'not yet' until the marked query is running, which makes the attempt fail
                // and the loop try again. The statement holds the mark in its own text, so it has
                // to leave out its own backend, or it would find and end itself.
                const QString terminate = QStringLiteral(
                    "DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE query LIKE "
                    "'%hollisk-lost-read%' AND pid <> pg_backend_pid()) THEN RAISE EXCEPTION 'not yet'; END IF; "
                    "PERFORM pg_terminate_backend(pid) FROM pg_stat_activity WHERE query LIKE "
                    "'%hollisk-lost-read%' AND pid <> pg_backend_pid(); END$$");
                // 1200 attempts with 50 ms between them give at least 60 seconds, as long as the
                // query sleeps.
                for (int attempt = 0; attempt < 1200 && !ended; ++attempt) {
                    if (HolliskTest::runStatements(adminConnection(), {terminate}))
                        ended = true;
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
        }
        const bool read = info.fillObjectLists();
        if (administrator.joinable())
            administrator.join();
        // Without this the row could pass or fail for another reason, with the backend not ended
        // by the administrator.
        QVERIFY(!endedFromOutside || ended);

        QCOMPARE(read, !lost);
        // A failed kind gives the driver's warning alone; a lost connection adds the connection
        // error after it, as a refused login does.
        QCOMPARE(boxes.shown.size(), lost ? 2 : 1);
        QCOMPARE(boxes.shown.at(0).kind, DbInfoMessage::Kind::DriverWarning);
        QVERIFY2(boxes.shown.at(0).text.contains(reason), qPrintable(boxes.allText()));
        // A reference to the reader's own map, used again after the second read at the end, so the
        // reader must go on filling the same object.
        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        if (!lost) {
            QVERIFY(all.value(QStringLiteral("Functions")).first.contains(reason));
            QCOMPARE(all.value(QStringLiteral("Tables")).second.values(QStringLiteral("s")), QStringList{"t"});
            QCOMPARE(all.value(QStringLiteral("Triggers")).second.values(QString()), QStringList{"only"});
            // The name can be fixed because the one row that keeps its connection uses this data
            // source.
            QCOMPARE(info.getConnectionDSN(), QStringLiteral("Pg Source"));
            return;
        }
        const DbInfoMessage& told = boxes.shown.at(1);
        QCOMPARE(told.kind, DbInfoMessage::Kind::ConnectionError);
        // The message is HTML, so the quotes around the name are expected in their escaped form.
        QVERIFY2(told.text.contains(QStringLiteral("The connection to the data source &quot;%1&quot; was lost "
                                                   "while its objects were read.")
                                        .arg(dataSource)),
                 qPrintable(told.text));
        QVERIFY(told.text.contains(reason));
        QVERIFY(!boxes.allText().contains(password));
        // Neither the kinds read before the loss nor empty later ones are offered.
        QVERIFY(all.isEmpty());
        QVERIFY(!info.isConnected());
        QVERIFY(info.getConnectionDSN().isEmpty());
        QFile log(project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // The reading ended at the failing kind.
        const qsizetype failedAt = text.lastIndexOf(QStringLiteral("Data type: "));
        QVERIFY(failedAt >= 0);
        // The first entry of the failing kind must also be the last "Data type: " entry of all.
        // That shows in one comparison that the kind was tried once and that no other kind was
        // started after it.
        QVERIFY2(text.indexOf(failingList == "YVDB_QUERY_JAVALIST"
                                  ? QStringLiteral("Data type: Java\n")
                                  : QStringLiteral("Data type: Functions\n")) == failedAt,
                 qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("The connection was lost")) > failedAt);
        // Rows came before the loss: it met a fetch, not the query.
        if (failingList == "YVDB_QUERY_JAVALIST")
            QVERIFY2(text.contains(QStringLiteral("\nj.java1\nj.java2\n")), qPrintable(text));

        // The same values connect again and read the whole catalogue.
        boxes.shown.clear();
        // Back to the built-in queries; with the test's own file the second read would run the
        // failing query again.
        info.setQueryDirectory(QStringLiteral(":/queries/"));
        QVERIFY(info.connect(dataSource, user, password));
        info.getDbInfo();
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        QVERIFY(all.value(QStringLiteral("Tables")).second.values(QStringLiteral("hollisk_cat")).contains("orders"));
    }

    void passwordEchoedByTheServerIsBlankedOut()
    {
        // A user name that is the password itself: the server's refusal names
        // the user, and with it the secret.
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString secret = QStringLiteral("Echo-Me-Secret");
        QVERIFY(!info.connect(QStringLiteral("Pg Source"), secret, secret));
        QVERIFY(!boxes.shown.isEmpty());
        // This alone would also hold if the message left the user out; the asterisks checked next
        // show that the name was there and was replaced.
        QVERIFY2(!boxes.allText().contains(secret), qPrintable(boxes.allText()));
        QVERIFY(boxes.allText().contains(QStringLiteral("***")));
    }
};

// The class is declared in a .cpp file, so the moc output with its meta-object code has to be
// included after it.
QTEST_MAIN(DatabaseInfoPostgresTest)
#include "databaseinfo_postgres_test.moc"
