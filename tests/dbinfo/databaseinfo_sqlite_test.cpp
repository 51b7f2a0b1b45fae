// DatabaseInfo against unixODBC with the SQLite3 driver: data-source lists,
// connections good and bad, server information, dbinfo.log, the column reader
// and the diagnostics, and SQLite files that are missing, damaged, not a
// database at all, held by another program or out of the user's reach.
// Every data source lives in files of this test (ODBCINI for user and
// ODBCSYSINI for system data sources).
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "failingfilesystem.h"
#include "messagerecorder.h"
#include "odbcsession.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sql.h>
#include <sqlext.h>
#include <sys/mount.h>
#include <unistd.h>

using HolliskTest::OdbcIni;

namespace {

const QString kDriversIni =
    QStringLiteral("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=libsqlite3odbc.so\nSetup=libsqlite3odbc.so\n\n");

// False when the file cannot be opened or when fewer bytes than asked were taken. An existing file
// is replaced, and the destructor closes it, so a caller can hand the path to another reader as
// soon as the function returns.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A file that cannot be opened and an empty one both give an empty array. Comparisons before and
// after a connect therefore read while the file's rights are in place, once before they are taken
// away and once after they are given back.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sqlite3 command-line shell (installed by scripts/setup): another
// program working on the same files.
QString sqliteShell()
{
    // An empty result means the shell is not on the PATH. The tests that need it check this first,
    // so that a missing tool is reported as such and not as a process that failed to start.
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Runs the shell's commands on `database`; empty when they ran, else why not.
QString runSqliteShell(const QString& database, const QStringList& commands)
{
    QProcess shell;
    // Error output joins standard output, so the failure text built below from readAll() carries
    // sqlite3's own error message.
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(sqliteShell(), QStringList{QStringLiteral("-bail"), database} + commands);
    // waitForFinished() is also false when the program never started, which is why the process's
    // error string is reported and not just a timeout.
    if (!shell.waitForFinished(30000))
        return QStringLiteral("sqlite3 did not finish: %1").arg(shell.errorString());
    // The exit code means something only after a normal exit, so a crash is checked for first.
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: %1").arg(QString::fromLocal8Bit(shell.readAll()));
    return QString();
}

// A database in WAL mode with one table, its companion files kept on disk
// as another program that has it open would keep them.
QString makeWalDatabase(const QString& database, bool keepCompanions)
{
    // WAL mode is stored in the database file, so later openers use it too. When the last
    // connection closes, SQLite normally writes the log back and deletes the -wal and -shm files.
    // The persist_wal switch suppresses that deletion, so the two values of keepCompanions give a
    // database with and without companions on disk.
    QStringList commands{QStringLiteral("PRAGMA journal_mode=WAL;")};
    if (keepCompanions)
        commands << QStringLiteral(".filectrl persist_wal 1");
    commands << QStringLiteral("CREATE TABLE logged (id INTEGER PRIMARY KEY);")
             << QStringLiteral("INSERT INTO logged VALUES (1);");
    // The result is passed through: an empty string is success, which callers compare against
    // QString() so that a failure prints the shell's message.
    return runSqliteShell(database, commands);
}

} // namespace

// Runs the real driver manager and driver over files that initTestCase() prepares once. Each test
// builds its own DatabaseInfo and, where boxes matter, attaches a MessageRecorder before
// connecting, so that the messages can be checked and no window waits for a person. Slots ending
// in _data supply the rows for the slot of the same name. The main database is shared and only
// read after its creation; tests that need other contents or file rights work on their own copies.
class DatabaseInfoSqliteTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // SQLite opens no file whose path is longer than 504 bytes, so the files
    // lie in the short root, not below the checkout's folder; a folder name
    // with spaces, accents and Cyrillic keeps the paths a user's would be.
    HolliskTest::ShortTemporaryDir m_shortDir;
    // Built from m_shortDir, so it has to stay declared after it: members are initialised in
    // declaration order. This only forms the path; the folder itself is created in initTestCase().
    const QDir m_dir{QString::fromStdString(m_shortDir.path()) + QStringLiteral("/dé jà Тест")};
    // The healthy database behind "Source DB" and several other sources. Set in initTestCase(), as
    // are the paths derived from it, and compared later with the database name a connection
    // reports to prove which file was opened.
    QString m_database;
    // A .dsn file that names the same database by driver and path, for connecting without an entry
    // in odbc.ini.
    QString m_fileDsn;

    // Joins the name to the test's folder without checking that anything exists there, so it
    // serves equally for files that must stay missing.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if a check here fails. The order
    // matters: driver list, system sources and user sources are written and announced through the
    // environment first, and the databases are created after that, because creating them is the
    // first use of ODBC in the process.
    void initTestCase()
    {
        // A member initialiser cannot report a failed test, so the temporary folder's validity is
        // checked here before anything is built on its path.
        QVERIFY2(m_shortDir.isValid(), m_shortDir.errorString().c_str());
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_database = path(QStringLiteral("source.sqlite"));
        // System data sources: a directory of our own with its own driver list.
        const QString systemDir = path(QStringLiteral("system"));
        QVERIFY(QDir().mkpath(systemDir));
        // unixODBC looks for a file of exactly this name in the directory that ODBCSYSINI gives.
        QFile drivers(systemDir + QStringLiteral("/odbcinst.ini"));
        QVERIFY(drivers.open(QIODevice::WriteOnly));
        drivers.write(kDriversIni.toUtf8());
        // Closed explicitly because the object lives until the end of this function, while the
        // driver list has to be on disk before the databases are created further down.
        drivers.close();
        OdbcIni system(systemDir);
        // The same name is registered again among the user sources below, which gives the list
        // test a name found in both places.
        system.addSqlite(QStringLiteral("Shared Name"), m_database);
        system.add(QStringLiteral("System Only"), {{QStringLiteral("Driver"), QStringLiteral("SQLite3")},
                                                   {QStringLiteral("Description"), QStringLiteral("system")},
                                                   {QStringLiteral("Database"), m_database}});
        QVERIFY(system.install());
        // The environment holds bytes, so the path with its accents and Cyrillic letters goes
        // through the file-name encoding. Setting it has to precede the first ODBC call.
        qputenv("ODBCSYSINI", QFile::encodeName(systemDir));

        OdbcIni user(m_dir.path());
        user.addSqlite(QStringLiteral("Source DB"), m_database);
        user.addSqlite(QStringLiteral("Latin-1 Names"), path(QStringLiteral("latin1.sqlite")));
        user.add(QStringLiteral("Shared Name"), {{QStringLiteral("Driver"), QStringLiteral("SQLite3")},
                                                 {QStringLiteral("Description"), QStringLiteral("user")},
                                                 {QStringLiteral("Database"), m_database}});
        // The source itself is well formed and must appear in the list, but its driver has no
        // section in the driver list, so connecting fails in the driver manager.
        user.add(QStringLiteral("Missing Driver"), {{QStringLiteral("Driver"), QStringLiteral("No Such Driver")},
                                                    {QStringLiteral("Description"), QStringLiteral("gone")}});
        // Here Driver is a library path instead of a registered name. The driver manager gets as
        // far as loading it, and the failure names the library, which sets this case apart from
        // "Missing Driver".
        user.add(QStringLiteral("Missing Library"),
                 {{QStringLiteral("Driver"), QStringLiteral("/nonexistent/libnosuchodbc.so")}});
        // SQLite data sources the driver would open as empty databases.
        user.addSqlite(QStringLiteral("Random Bytes"), path(QStringLiteral("random.sqlite")));
        // The files of this source and the next two behave differently: the cut database exists
        // but lacks pages, the missing one must still be missing after a connect, and the empty
        // one is a valid database without tables.
        user.addSqlite(QStringLiteral("Cut Database"), path(QStringLiteral("cut.sqlite")));
        user.addSqlite(QStringLiteral("Missing File"), path(QStringLiteral("gone.sqlite")));
        user.addSqlite(QStringLiteral("Empty File"), path(QStringLiteral("empty.sqlite")));
        // No Database entry at all, so there is no path that a message could show.
        user.add(QStringLiteral("No Database File"), {{QStringLiteral("Driver"), QStringLiteral("SQLite3")}});
        // Semicolon and braces have a meaning in ODBC connection strings, so this name shows
        // whether a source is still identified correctly when its name contains them.
        user.addSqlite(QStringLiteral("Odd;Name {x}"), path(QStringLiteral("odd gone.sqlite")));
        // Names and paths the driver reads otherwise than the driver manager,
        // a folder, and a file another program holds.
        user.addSqlite(QStringLiteral("Review {braces}"), m_database);
        // Reached through this entry the file opens, whereas semicolon.dsn, naming the same file,
        // is expected to be refused. sqliteFilesOutOfReachTellWhy() checks both.
        user.addSqlite(QStringLiteral("Semicolon Path"), path(QStringLiteral("semi;colon.sqlite")));
        user.addSqlite(QStringLiteral("Folder Database"), path(QStringLiteral("folder.sqlite")));
        // As a user makes one: no Timeout entry, so the driver's own wait applies.
        user.add(QStringLiteral("Held Database"), {{QStringLiteral("Driver"), QStringLiteral("SQLite3")},
                                                   {QStringLiteral("Database"), path(QStringLiteral("held.sqlite"))}});
        QVERIFY(user.install());

        // Only now: unixODBC fixes its file locations at its first call.
        QString error;
        // The table customers and the view customer_names are compared later as complete object
        // lists, so adding a table or view here breaks those tests.
        QVERIFY2(HolliskTest::createSqliteDatabase(
                     m_database,
                     {QStringLiteral("CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, note TEXT)"),
                      QStringLiteral("CREATE VIEW customer_names AS SELECT name FROM customers"),
                      QStringLiteral("INSERT INTO customers VALUES (1, 'Ädä', NULL)"),
                      QStringLiteral("INSERT INTO customers VALUES (2, '', 'x')")},
                     &error),
                 qPrintable(error));

        // Copied after the database is finished, so the copy holds the table customers, by which a
        // successful connect is recognised later.
        QVERIFY(QFile::copy(m_database, path(QStringLiteral("semi;colon.sqlite"))));
        // A directory with the name of a database file, for the row that expects the message about
        // a folder.
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder.sqlite"))));

        QFile random(path(QStringLiteral("random.sqlite")));
        QVERIFY(random.open(QIODevice::WriteOnly));
        // A fixed seed gives the same bytes on each run, so the result does not depend on a lucky
        // or unlucky file header. 5000 words of 4 bytes make a file of 20000 bytes.
        QRandomGenerator bytes(4711);
        for (int i = 0; i < 5000; ++i) {
            const quint32 word = bytes.generate();
            random.write(reinterpret_cast<const char*>(&word), sizeof word);
        }
        random.close();
        // A real database whose schema and rows fill many pages, cut to a third.
        QStringList statements;
        // Forty tables with twenty rows each. A row's note is the hex form of 100 random bytes, so
        // 200 characters, and the rows alone come to 40 * 20 * 200 = 160000 characters. Each table
        // also has a root page of its own, so that cutting the file removes pages the schema still
        // refers to.
        for (int i = 0; i < 40; ++i) {
            statements << QStringLiteral("CREATE TABLE part_%1 (id INTEGER PRIMARY KEY, note TEXT)").arg(i)
                       << QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20) "
                                         "INSERT INTO part_%1 (note) SELECT hex(randomblob(100)) FROM n")
                              .arg(i);
        }
        const QString cut = path(QStringLiteral("cut.sqlite"));
        QVERIFY2(HolliskTest::createSqliteDatabase(cut, statements, &error), qPrintable(error));
        QFile cutFile(cut);
        // Above three pages of 4096 bytes, a third of the file is still more than one such page.
        // The header at the start therefore survives the cut, and the file is recognised as a
        // damaged database and not as something else.
        QVERIFY(cutFile.size() > 3 * 4096);
        QVERIFY(cutFile.resize(cutFile.size() / 3));
        // SQLite takes a file of zero bytes as a database without tables, so this source is
        // expected to connect.
        QFile empty(path(QStringLiteral("empty.sqlite")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Names a database that no step creates, so that the missing file is met through a .dsn as
        // well as through a registered source.
        QFile missingDsn(path(QStringLiteral("missing.dsn")));
        QVERIFY(missingDsn.open(QIODevice::WriteOnly));
        missingDsn.write(QStringLiteral("[ODBC]\nDriver=SQLite3\nDatabase=%1\n")
                             .arg(path(QStringLiteral("gone too.sqlite")))
                             .toUtf8());
        missingDsn.close();

        m_fileDsn = path(QStringLiteral("source.dsn"));
        QFile dsn(m_fileDsn);
        QVERIFY(dsn.open(QIODevice::WriteOnly));
        dsn.write(QStringLiteral("[ODBC]\nDriver=SQLite3\nDatabase=%1\n").arg(m_database).toUtf8());
    }

    // Checks the map from data source name to driver name that the source page is given. The value
    // is the driver, not the Description entry: "System Only" is described as "system" and still
    // maps to "SQLite3".
    void listsUserAndSystemDataSources()
    {
        DatabaseInfo info(nullptr);
        const QMap<QString, QString> list = info.getDsnDescriptionMap();
        QCOMPARE(list.value(QStringLiteral("Source DB")), QStringLiteral("SQLite3"));
        QCOMPARE(list.value(QStringLiteral("System Only")), QStringLiteral("SQLite3"));
        // A source is listed even if its driver cannot be found; that shows up when connecting.
        QVERIFY(list.contains(QStringLiteral("Missing Driver")));
        // Defined both for the user and for the system. The test fixes that the name appears once,
        // not which of the two entries supplies the value.
        QCOMPARE(list.count(QStringLiteral("Shared Name")), 1);
        // Rebuilding gives the same list, not a doubled one.
        info.getDsnDescription();
        QCOMPARE(info.getDsnDescriptionMap(), list);
    }

    void connectsReadsServerInformationAndLogs()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        // Attached before the first call that could show a box, so that the later check for an
        // empty recorder covers the connect as well.
        boxes.attach(info);
        // Neither folder of this path exists yet, so startLog() has to create both levels for the
        // log checks below to succeed.
        const QString project = path(QStringLiteral("project a/sub"));
        info.startLog(project);
        // A distinctive text, searched for in the log at the end: connection details are logged,
        // the password must not be.
        const QString password = QStringLiteral("never-in-the-log");
        QVERIFY(info.connect(QStringLiteral("Source DB"), QStringLiteral("someone"), password));
        QVERIFY(info.isConnected());
        info.getDbInfo();
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        QCOMPARE(info.getDbmsName(), QStringLiteral("SQLite"));
        QVERIFY(!info.getDbmsVersion().isEmpty());
        QCOMPARE(info.getDriverDescription(), QStringLiteral("SQLite3"));
        // The name of the query file chosen for this product. Other tests put a file of this name
        // in a folder of their own to supply queries.
        QCOMPARE(info.getQueryFileName(), QStringLiteral("All.xml"));
        const YvQtApp::Hollisk::DbInfoHeader header = info.getDbInfoHeader();
        QCOMPARE(header.DbmsType, QStringLiteral("46"));
        QCOMPARE(header.DbmsName, QStringLiteral("SQLite"));
        // Compared through the same helper that derives the major version, so the check holds for
        // whichever SQLite version the driver brings along.
        QCOMPARE(header.MajorDbmsVersion, DatabaseInfo::majorVersionText(info.getDbmsVersion()));
        QCOMPARE(header.active, QStringLiteral("true"));
        QVERIFY(header.DataDriverName.contains(QStringLiteral("sqlite3odbc")));
        QVERIFY(!header.ODBCVersion.isEmpty());
        // -1 stands for a product without a sub type, and the sub type's text is then empty.
        QCOMPARE(info.getVersionInfo().dbmsSubType, -1);
        QVERIFY(info.getSubType().isEmpty());
        QCOMPARE(info.getConnectionDSN(), QStringLiteral("Source DB"));
        QCOMPARE(info.getConnectionUsername(), QStringLiteral("someone"));
        QCOMPARE(info.getConnectionPassword(), password);

        QFile log(project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The number of lines is checked before lines are picked by position, because at() on a
        // shorter list would abort the program. Positions 0, 2, 3, 5 and 8 are compared with
        // expected text; the remaining ones only count towards the nine.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("Database general info:"));
        QCOMPARE(lines.at(2), QStringLiteral("SQL_DATA_SOURCE_NAME: Source DB"));
        QCOMPARE(lines.at(3), QStringLiteral("SQL_DBMS_NAME: SQLite"));
        QCOMPARE(lines.at(5), QStringLiteral("ODBC driver description: SQLite3"));
        QVERIFY(lines.at(8).startsWith(QStringLiteral("SQL_ODBC_VER: ")));
        QVERIFY(!text.contains(password));

        info.disconnect();
        QVERIFY(!info.isConnected());
        // The remembered connection stays for the source page's comparison.
        QCOMPARE(info.getConnectionDSN(), QStringLiteral("Source DB"));
    }

    // The same database as in the previous test, reached by a .dsn path. The driver description is
    // empty here, while a connection through the registered name reports "SQLite3", so code that
    // uses it must cope with an empty value.
    void connectsThroughAFileDataSource()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        QVERIFY2(info.connect(m_fileDsn, QString(), QString()), qPrintable(boxes.allText()));
        info.getDbInfo();
        QCOMPARE(info.getDbmsName(), QStringLiteral("SQLite"));
        QVERIFY(info.getDriverDescription().isEmpty());
    }

    void badDataSourcesFailWithAMessage_data()
    {
        // An "@" at the start of dataSource marks a .dsn file that the test writes itself. The
        // column boxes holds the expected number of messages: 2 when the driver manager's own
        // warning comes before the connection error, 1 when the connection error stands alone.
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("boxes");
        QTest::newRow("unknown DSN") << QStringLiteral("No Such DSN") << QStringLiteral("Data source name not found")
                                     << 2;
        // A slash alone does not make a value a file path; without the .dsn ending it is still
        // looked up as a name.
        QTest::newRow("DSN with slash") << QStringLiteral("a/b") << QStringLiteral("Data source name not found") << 2;
        // The ending is recognised in lower case only, so this value is looked up as a data source
        // name although it resembles a file.
        QTest::newRow("capital .DSN is a name")
            << QStringLiteral("SOURCE.DSN") << QStringLiteral("Data source name not found") << 2;
        QTest::newRow("driver not registered")
            << QStringLiteral("Missing Driver") << QStringLiteral("Data source name not found") << 2;
        QTest::newRow("driver library missing")
            << QStringLiteral("Missing Library") << QStringLiteral("libnosuchodbc.so") << 2;
        QTest::newRow("missing .dsn") << QStringLiteral("/nonexistent/dir/x.dsn") << QStringLiteral("does not exist")
                                      << 1;
        QTest::newRow("empty .dsn") << QStringLiteral("@empty.dsn") << QStringLiteral("names no ODBC driver") << 1;
        QTest::newRow(".dsn without driver")
            << QStringLiteral("@nodriver.dsn") << QStringLiteral("names no ODBC driver") << 1;
    }

    void badDataSourcesFailWithAMessage()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, expected);
        QFETCH(int, boxes);
        // For "@empty.dsn" the file is created and left at zero bytes; "@nodriver.dsn" gets a
        // Database entry without a Driver. The file object ends with this block, so the text is on
        // disk before the connect reads it.
        if (dataSource.startsWith(QLatin1Char('@'))) {
            dataSource = path(dataSource.mid(1));
            QFile file(dataSource);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (dataSource.endsWith(QStringLiteral("nodriver.dsn")))
                file.write("[ODBC]\nDatabase=/tmp/x.sqlite\n");
        }
        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        // An upper bound on the time a failing connect may take, so that a source that hangs fails
        // the test instead of passing slowly.
        QElapsedTimer clock;
        clock.start();
        // The password contains ';' and '}', which end a value or its quoting in a connection
        // string. Whatever happens to it on the way, it must not turn up in a message. HTML
        // escaping changes neither character, so the plain search further down covers the
        // rich-text box too.
        QVERIFY(!info.connect(dataSource, QStringLiteral("user"), QStringLiteral("secret;pw}")));
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(!info.isConnected());
        // Nothing of a failed attempt is remembered, neither the source nor the login, so later
        // code cannot take it for a connection that once worked.
        QVERIFY(info.getConnectionDSN().isEmpty());
        QVERIFY(info.getConnectionUsername().isEmpty());
        QVERIFY(info.getConnectionPassword().isEmpty());

        // Checked before at(0) and last(), which must not be called on an empty list.
        QCOMPARE(recorder.shown.size(), boxes);
        // The first of two boxes carries the driver manager's words as plain text, so the expected
        // text is searched for as it stands. The final box is rich text and is searched for the
        // escaped form.
        if (boxes == 2) {
            const DbInfoMessage& driver = recorder.shown.at(0);
            QCOMPARE(driver.kind, DbInfoMessage::Kind::DriverWarning);
            QCOMPARE(driver.title, QStringLiteral("Yvoran Hollisk"));
            QCOMPARE(driver.format, Qt::PlainText);
            QVERIFY2(driver.text.contains(expected), qPrintable(driver.text));
        }
        const DbInfoMessage& error = recorder.shown.last();
        QCOMPARE(error.kind, DbInfoMessage::Kind::ConnectionError);
        QCOMPARE(error.title, QStringLiteral("Connection Error"));
        QCOMPARE(error.icon, DbInfoMessage::Icon::Critical);
        QCOMPARE(error.format, Qt::RichText);
        QVERIFY(error.text.startsWith(QStringLiteral("<b>Connection error!</b><br>")));
        QVERIFY2(error.text.contains(expected.toHtmlEscaped()), qPrintable(error.text));
        QVERIFY(!recorder.allText().contains(QStringLiteral("secret;pw}")));
    }

    // The driver opens any file, and makes a missing one, as a database
    // without tables. Such a source is refused with the reason in one box,
    // and no file is left behind; a file that is an empty database is one.
    void sqliteFilesThatAreNoDatabaseAreRefused_data()
    {
        // As in the previous table, "@" marks a .dsn file in the test's folder, here one that
        // initTestCase() has already written. The column file names the database whose contents
        // must survive the attempt.
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected"); // empty: connects
        QTest::addColumn<int>("boxes");
        QTest::newRow("random bytes") << QStringLiteral("Random Bytes") << QStringLiteral("random.sqlite")
                                      << QStringLiteral("file is not a database") << 1;
        QTest::newRow("database cut to a third") << QStringLiteral("Cut Database") << QStringLiteral("cut.sqlite")
                                                 << QStringLiteral("database disk image is malformed") << 1;
        QTest::newRow("missing file") << QStringLiteral("Missing File") << QStringLiteral("gone.sqlite")
                                      << QStringLiteral("does not exist") << 1;
        QTest::newRow("file data source naming a missing file")
            << QStringLiteral("@missing.dsn") << QStringLiteral("gone too.sqlite") << QStringLiteral("does not exist")
            << 1;
        QTest::newRow("missing file, name in braces")
            << QStringLiteral("Odd;Name {x}") << QStringLiteral("odd gone.sqlite") << QStringLiteral("does not exist")
            << 1;
        // With no database named, file stays empty, and the test then leaves out the check that
        // the message shows the path.
        QTest::newRow("no database entry")
            << QStringLiteral("No Database File") << QString() << QStringLiteral("names no database file") << 1;
        // The one row that is expected to connect, without any box.
        QTest::newRow("empty file") << QStringLiteral("Empty File") << QStringLiteral("empty.sqlite") << QString() << 0;
    }

    void sqliteFilesThatAreNoDatabaseAreRefused()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QFETCH(int, boxes);
        if (dataSource.startsWith(QLatin1Char('@')))
            dataSource = path(dataSource.mid(1));
        // Kept as an empty string when the row names no file. path() would otherwise turn the
        // empty name into something about the folder.
        const QString database = file.isEmpty() ? QString() : path(file);
        // Taken before connecting, together with the contents. For the rows with a missing file
        // this is false, so a database created by the driver during the attempt makes the later
        // comparison fail.
        const bool existed = !database.isEmpty() && QFile::exists(database);
        const QByteArray before = [&] {
            QFile f(database);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        const bool connected = info.connect(dataSource, QString(), QString());
        QCOMPARE(recorder.shown.size(), boxes);
        // The file is as it was, and none was made.
        QCOMPARE(QFile::exists(database), existed);
        if (existed) {
            QFile f(database);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        // The empty file: connecting succeeds, the lists can be filled, and the list of tables
        // exists but has no entries.
        if (expected.isEmpty()) {
            QVERIFY2(connected, qPrintable(recorder.allText()));
            info.getDbInfo();
            QVERIFY(info.fillObjectLists());
            QVERIFY(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.isEmpty());
            return;
        }
        QVERIFY(!connected);
        QVERIFY(!info.isConnected());
        QVERIFY(info.getConnectionDSN().isEmpty());
        const DbInfoMessage& error = recorder.shown.last();
        QCOMPARE(error.kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY2(error.text.contains(expected), qPrintable(error.text));
        // A message about a particular file must say which one. The path is compared in escaped
        // form because the box is rich text.
        if (!database.isEmpty())
            QVERIFY2(error.text.contains(database.toHtmlEscaped()), qPrintable(error.text));
        // These are the two rows whose expected text is the driver's wording, the random bytes and
        // the cut database. The other refusals are told in our own words alone.
        if (expected.startsWith(QLatin1String("file is")) || expected.startsWith(QLatin1String("database disk"))) {
            // Our words first, the driver's own message below them.
            QVERIFY(error.text.contains(QStringLiteral("is not a readable SQLite database")));
            QVERIFY(error.text.indexOf(QStringLiteral("readable")) < error.text.indexOf(expected));
        }
    }

    // The driver says little more than "connect failed" or "unable to open
    // database file" when a file is out of reach, and takes braces in a
    // value literally: each case is told by its own reason, names and paths
    // with braces reach the right file, and the files are left as they were.
    void sqliteFilesOutOfReachTellWhy_data()
    {
        QTest::addColumn<QString>("setup"); // what the row makes of its database file
        QTest::addColumn<QString>("dataSource"); // "@": the .dsn the row writes
        QTest::addColumn<QString>("file"); // in the test's folder
        QTest::addColumn<QString>("reason"); // empty: connects and reads the table
        QTest::addColumn<QString>("driverSays"); // the driver's words below ours
        // An empty setup means the row uses a file that initTestCase() left in the test's folder.
        // Other values name the preparation that the test below carries out.
        QTest::newRow("a folder as database") << ""
                                              << "Folder Database"
                                              << "folder.sqlite"
                                              << "names the folder" << QString();
        QTest::newRow("file without read rights") << "no read rights"
                                                  << "@unreadable.dsn"
                                                  << "unreadable/source.sqlite"
                                                  << "You have no right to read the database file" << QString();
        QTest::newRow("WAL database with an unreadable -wal") << "unreadable wal"
                                                              << "@wal.dsn"
                                                              << "wal unreadable/logged.sqlite"
                                                              << "SQLite must read the file"
                                                              << "unable to open database file";
        // To open a WAL database SQLite needs its -wal and -shm files beside it, and creates them
        // when they are absent. A folder without write rights therefore prevents even reading,
        // although the database file itself is readable.
        QTest::newRow("WAL database in a folder without write rights") << "read-only folder"
                                                                       << "@wal.dsn"
                                                                       << "wal read-only/logged.sqlite"
                                                                       << "where you may not create files"
                                                                       << "attempt to write a readonly database";
        // The file column is empty because the database lies on a mount whose path is known only
        // while the test runs.
        QTest::newRow("WAL database on a read-only mount")
            << "read-only mount"
            << "@wal.dsn" << QString() << "lies on a read-only file system"
            << "unable to open database file";
        QTest::newRow("data source named with braces") << ""
                                                       << "Review {braces}"
                                                       << "source.sqlite" << QString() << QString();
        // Closing and opening braces are unbalanced in the folder name on purpose: a quoting
        // scheme that pairs or strips braces would end up at a different path.
        QTest::newRow(".dsn whose path holds braces") << "copy"
                                                      << "@braces.dsn"
                                                      << "b{r}ace}s/x {y}.sqlite" << QString() << QString();
        QTest::newRow("data source whose path holds a semicolon") << ""
                                                                  << "Semicolon Path"
                                                                  << "semi;colon.sqlite" << QString() << QString();
        QTest::newRow(".dsn whose path holds a semicolon") << ""
                                                           << "@semicolon.dsn"
                                                           << "semi;colon.sqlite"
                                                           << "holds a semicolon (;)" << QString();
    }

    // Each row goes through the same steps: prepare the database, write the .dsn if there is one,
    // record contents and folder listing, take the rights away, connect, give the rights back, and
    // only then check. Moving a check in between could leave a folder that cannot be cleaned up.
    void sqliteFilesOutOfReachTellWhy()
    {
        QFETCH(QString, setup);
        QFETCH(QString, dataSource);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QFETCH(QString, driverSays);
        // File modes bind only a user without root's privileges.
        const bool byModes = setup == QLatin1String("no read rights") || setup.endsWith(QLatin1String("wal")) ||
                             setup == QLatin1String("read-only folder");
        // When this process has privileges that ignore file modes, the row is run in a child
        // process without them, and the child's exit code decides the result here. The current
        // function and row tag are handed over to name the one case to run.
        if (byModes && HolliskTest::needsUnprivilegedRerun()) {
            const HolliskTest::ChildRun run = HolliskTest::rerunUnprivileged(
                QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));
            // No child could be run, which says nothing about the code under test, so the row is
            // skipped and not failed.
            if (!run.whyNot.isEmpty())
                QSKIP(qPrintable(run.whyNot));
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            return;
        }
        QVERIFY2(!sqliteShell().isEmpty(), "the sqlite3 shell is missing (scripts/setup installs it)");

        // Declared before the DatabaseInfo, and therefore destroyed after it: an open connection
        // to a file on the mount ends before the mount object goes away.
        std::unique_ptr<HolliskTest::FullTmpfs> mount;
        QString database = path(file);
        if (setup == QLatin1String("read-only mount")) {
            // Asks for the effective user, since that is the identity the kernel checks when
            // mounting.
            if (::geteuid() != 0)
                QSKIP("mounting a file system needs root");
            mount = std::make_unique<HolliskTest::FullTmpfs>(m_dir.path());
            if (!mount->whyNot().isEmpty())
                QSKIP(qPrintable(mount->whyNot()));
            QVERIFY2(mount->isMounted(), qPrintable(mount->errorString()));
            database = mount->path() + QStringLiteral("/logged.sqlite");
            // The database has to be written while the mount still accepts writes. Its companion
            // files are not kept, so SQLite would have to create them on the read-only file
            // system, which is the situation under test.
            QCOMPARE(makeWalDatabase(database, false), QString());
            // MS_REMOUNT changes the flags of the existing mount and keeps its contents, whereas a
            // fresh mount would cover the database just made.
            if (::mount("tmpfs", QFile::encodeName(mount->path()).constData(), "tmpfs",
                        MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
                // Saved at once, because later library calls may overwrite errno before the
                // message is built.
                const int error = errno;
                // Refusal by the environment, as in a container, skips the row; any other error is
                // a real failure of the preparation.
                if (error == EPERM)
                    QSKIP(qPrintable(QStringLiteral("remounting read-only is not permitted here: %1")
                                         .arg(HolliskTest::systemReason(error))));
                QFAIL(qPrintable(
                    QStringLiteral("the tmpfs could not be made read-only: %1").arg(HolliskTest::systemReason(error))));
            }
        } else if (!setup.isEmpty()) {
            // Creates the row's subfolder, such as "unreadable" or "b{r}ace}s", before anything is
            // copied or created in it.
            QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        }
        // Derived only now, because the row with the mount has replaced the database path above.
        const QString folder = QFileInfo(database).path();
        const QString wal = database + QStringLiteral("-wal");
        if (setup == QLatin1String("copy") || setup == QLatin1String("no read rights"))
            QVERIFY(QFile::copy(m_database, database));
        if (setup == QLatin1String("unreadable wal")) {
            // The companion files must stay on disk here, since the row is about a -wal file that
            // exists but cannot be read.
            QCOMPARE(makeWalDatabase(database, true), QString());
            QVERIFY(QFile::exists(wal));
        }
        if (setup == QLatin1String("read-only folder")) {
            // The opposite case: no -wal may be left, so that opening the database requires
            // creating one in the folder.
            QCOMPARE(makeWalDatabase(database, false), QString());
            QVERIFY(!QFile::exists(wal));
        }
        if (dataSource.startsWith(QLatin1Char('@'))) {
            dataSource = path(dataSource.mid(1));
            // The three rows with "@wal.dsn" share this file name; each run replaces the contents
            // with its own database path. It is written before the rights change and lies in the
            // test's folder, outside the subfolder that loses them.
            QVERIFY(writeFile(dataSource, "[ODBC]\nDriver=SQLite3\nDatabase=" + database.toUtf8() + "\n"));
        }
        const QByteArray before = readAll(database);
        // Lists hidden files as well, so a -wal, -shm or journal file left behind by the attempt
        // shows up as a difference afterwards.
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Write permission without read permission, so the refusal can only come from the missing
        // read right.
        if (setup == QLatin1String("no read rights"))
            QVERIFY(QFile::setPermissions(database, QFile::WriteOwner));
        // An empty set of permissions removes all of the mode bits from the -wal file, while the
        // database itself stays readable.
        if (setup == QLatin1String("unreadable wal"))
            QVERIFY(QFile::setPermissions(wal, QFileDevice::Permissions()));
        // Read and search rights remain, so existing files in the folder can be found and opened,
        // but no new one can be created.
        if (setup == QLatin1String("read-only folder"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        const bool connected = info.connect(dataSource, QString(), QString());
        // Rights back, so that the folder can be read and cleaned up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Done before the first check, because a failing QCOMPARE returns from the function at
        // once. Reading the contents for the comparison below also depends on it: an unreadable
        // file would give an empty array.
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        if (QFile::exists(wal))
            QFile::setPermissions(wal, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readAll(database), before);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);

        if (reason.isEmpty()) {
            QVERIFY2(connected, qPrintable(recorder.allText()));
            QVERIFY2(recorder.shown.isEmpty(), qPrintable(recorder.allText()));
            info.getDbInfo();
            // The reported path is compared with the whole expected path, which shows that braces
            // or a semicolon did not lead to a similarly named file. A connection alone would not
            // prove that, since the driver also opens files it has just created.
            QCOMPARE(info.getDbInfoHeader().DatabaseName, database);
            QVERIFY(info.fillObjectLists());
            QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QString()),
                     QStringList{QStringLiteral("customers")});
            return;
        }
        QVERIFY(!connected);
        QVERIFY(!info.isConnected());
        QVERIFY(info.getConnectionDSN().isEmpty());
        QCOMPARE(recorder.shown.size(), 1);
        const DbInfoMessage& error = recorder.shown.first();
        QCOMPARE(error.kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY2(error.text.contains(reason.toHtmlEscaped()), qPrintable(error.text));
        QVERIFY2(error.text.contains(database.toHtmlEscaped()), qPrintable(error.text));
        // The file is intact in all of these rows, so a message that calls it damaged would
        // mislead the user into replacing it.
        QVERIFY2(!error.text.contains(QStringLiteral("damaged")), qPrintable(error.text));
        if (!driverSays.isEmpty()) {
            QVERIFY2(error.text.contains(driverSays), qPrintable(error.text));
            // The explanation comes first and the driver's terse words follow. The search uses the
            // escaped form of the reason because that is how it stands in the rich text.
            QVERIFY(error.text.indexOf(reason.toHtmlEscaped()) < error.text.indexOf(driverSays));
        }
    }

    // Another program holds the file locked: after a short wait the source
    // is refused as in use, never as damaged, and once the program lets go
    // the same source connects.
    void fileHeldByAnotherProgramIsToldAsInUse()
    {
        QVERIFY2(!sqliteShell().isEmpty(), "the sqlite3 shell is missing (scripts/setup installs it)");
        const QString database = path(QStringLiteral("held.sqlite"));
        // QFile::copy() refuses to overwrite, so a file left from an earlier run of this slot is
        // removed first. Its result is ignored because the file is normally absent.
        QFile::remove(database);
        QVERIFY(QFile::copy(m_database, database));
        QProcess holder;
        holder.setProcessChannelMode(QProcess::MergedChannels);
        // Started without commands, the shell reads them from its input and stays alive, which
        // keeps its transaction and thereby the lock open.
        holder.start(sqliteShell(), {database});
        QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
        // The SELECT serves as a signal: the shell prints "held" only after it has dealt with
        // BEGIN EXCLUSIVE. Connecting before that text arrives could find the file still unlocked.
        holder.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        // Output may arrive in pieces, so it is collected until the word is complete. The loop
        // also ends after 30 seconds or when the shell has exited, and the check below then prints
        // what it said.
        while (!said.contains("held") && waited.elapsed() < 30000 && holder.state() == QProcess::Running) {
            holder.waitForReadyRead(1000);
            said += holder.readAll();
        }
        QVERIFY2(said.contains("held"), said.constData());

        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        QElapsedTimer clock;
        clock.start();
        const bool connected = info.connect(QStringLiteral("Held Database"), QString(), QString());
        const qint64 elapsed = clock.elapsed();
        // The time is taken and the lock released before any check, so that a failing check does
        // not leave the shell holding the file. Closing the input channel lets the shell finish
        // even if it missed the .quit.
        holder.write("COMMIT;\n.quit\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));

        QVERIFY(!connected);
        // The driver waits once at connect and once at the first read, each
        // time the 2 s the connection asks for (its own default wait is
        // minutes): the person is told after about 4 s, a longer wait fails
        // whatever the constant says.
        constexpr qint64 kExpectedWaitMs = 2 * 2000;
        // The limit is twice the expected wait, 2 * 4000 = 8000 ms, which leaves room for a slow
        // machine while still catching a wait of minutes.
        QVERIFY2(elapsed < 2 * kExpectedWaitMs,
                 qPrintable(QStringLiteral("waited %1 ms for the held file").arg(elapsed)));
        QCOMPARE(recorder.shown.size(), 1);
        const QString text = recorder.shown.first().text;
        QCOMPARE(recorder.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY2(text.contains(QStringLiteral("is in use by another program")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("database is locked")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("damaged")), qPrintable(text));

        // Cleared so that a failure of the second attempt prints only the messages of that
        // attempt.
        recorder.shown.clear();
        // Uses the same object that was just refused, so it also shows that the locked file left
        // nothing behind that stands in the way of a new connect.
        QVERIFY2(info.connect(QStringLiteral("Held Database"), QString(), QString()), qPrintable(recorder.allText()));
        info.getDbInfo();
        QVERIFY(info.fillObjectLists());
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QString()),
                 QStringList{QStringLiteral("customers")});
    }

    // Over-long login values never reach the driver (which crashes on them);
    // values at the limits do.
    void loginValuesAreBoundedBeforeTheDriver_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal"); // empty: the driver is asked
        const QString dsn = QStringLiteral("Source DB");
        const QString user = QStringLiteral("reader");
        const QString password = QStringLiteral("pw");
        // The messages are expected to give both the actual length and the limit. The limits 128
        // and 1024 are written out here, so changing the constants in DatabaseInfo requires
        // changing these rows too.
        QTest::newRow("user name of 40000") << dsn << QString(40000, QLatin1Char('u')) << password
                                            << QStringLiteral("The user name has 40000 characters; at most 128");
        QTest::newRow("password of 40000") << dsn << user << QString(40000, QLatin1Char('p'))
                                           << QStringLiteral("The password has 40000 characters; at most 1024");
        QTest::newRow("data source of 40000") << QString(40000, QLatin1Char('d')) << user << password
                                              << QStringLiteral("The data source name has 40000 characters");
        // One character over the limit, 128 + 1 = 129, pins the boundary from above; the row below
        // pins it from the other side with values of exactly the permitted length.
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
        // At the limits the test does not say whether the connect succeeds. It requires an answer,
        // either a connection or a message, and that the message is not the length refusal.
        if (refusal.isEmpty()) {
            // The driver answered, whatever it made of the values.
            QVERIFY(connected || !boxes.shown.isEmpty());
            QVERIFY(!boxes.allText().contains(QStringLiteral("characters; at most")));
        } else {
            QVERIFY(!connected);
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
            QVERIFY2(boxes.allText().contains(refusal), qPrintable(boxes.allText()));
            QVERIFY(info.getConnectionDSN().isEmpty());
        }
        // Also reached after a refused connect, so disconnect() has to accept an object that holds
        // no connection.
        info.disconnect();
    }

    // One object goes through failure, success and a renewed success. A failed attempt must leave
    // it in a state from which connect() can start again.
    void aFailedConnectIsRetriedWithTheSameValues()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        QVERIFY(!info.connect(QStringLiteral("No Such DSN"), QString(), QString()));
        QVERIFY(info.connect(QStringLiteral("Source DB"), QString(), QString()));
        // A second connect closes the first connection instead of leaking it.
        QVERIFY(info.connect(QStringLiteral("Source DB"), QString(), QString()));
        QVERIFY(info.isConnected());
    }

    void secondLogStartsEmptyInTheNewDirectory()
    {
        DatabaseInfo info(nullptr);
        const QString first = path(QStringLiteral("log1"));
        const QString second = path(QStringLiteral("log2"));
        info.startLog(first);
        info.writeLog(QStringLiteral("one\n"));
        // Switching folders must end writing to the first file: "two" may appear only in the
        // second.
        info.startLog(second);
        info.writeLog(QStringLiteral("two\n"));
        QFile a(first + QStringLiteral("/dbinfo.log"));
        QFile b(second + QStringLiteral("/dbinfo.log"));
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY(b.open(QIODevice::ReadOnly));
        // Read while the DatabaseInfo is still alive, so writeLog() has to have passed its text on
        // to the file by the time it returns; text kept in a buffer would be missing here.
        QCOMPARE(a.readAll(), QByteArray("one\n"));
        QCOMPARE(b.readAll(), QByteArray("two\n"));
        // Starting again in the same directory empties the file.
        info.startLog(second);
        // A new QFileInfo asks for the size afresh; the open file object b has already been read
        // to its end.
        QCOMPARE(QFileInfo(b.fileName()).size(), 0);
    }

    void logThatCannotBeOpenedIsSkipped()
    {
        DatabaseInfo info(nullptr);
        const QString blocker = path(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Since a plain file stands where the project folder should be, dbinfo.log cannot be
        // created. Both calls must pass without effect, because a missing log is no reason to stop
        // the work on the database.
        info.startLog(blocker); // a file, not a directory
        info.writeLog(QStringLiteral("nowhere\n"));
        QVERIFY(!QFile::exists(blocker + QStringLiteral("/dbinfo.log")));
    }

    void columnReaderReadsWholeValues_data()
    {
        QTest::addColumn<QString>("value");
        // Two accented letters, so that a value well within one piece still has more bytes than
        // characters.
        QTest::newRow("short") << QStringLiteral("Ädä");
        // An empty text is not the same as NULL: the test requires isNull to be false for this
        // row.
        QTest::newRow("empty") << QString();
        // Multi-byte characters across the 256-byte piece boundaries.
        QTest::newRow("long") << QString(QStringLiteral("ä€𝄞x")).repeated(400);
        // This row and the next lie just below and at the piece size, where a mistake by one in
        // handling the terminating zero would lose or double a character.
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('y'));
        QTest::newRow("256 bytes") << QString(256, QLatin1Char('y'));
        // The mark belongs to the stored value and must come back; a decoder that takes it for an
        // encoding signature would swallow it.
        QTest::newRow("byte-order mark first") << QStringLiteral("\uFEFFbom");
    }

    void columnReaderReadsWholeValues()
    {
        QFETCH(QString, value);
        // A plain ODBC session, without DatabaseInfo, so that the reader is tested on a statement
        // alone.
        HolliskTest::OdbcSession raw(QStringLiteral("Driver=SQLite3;Database=") + m_database);
        QVERIFY(raw.isConnected());
        QString literal = value;
        // A quote inside an SQL text literal is written twice. None of the present rows contains
        // one, but a new row with a quote would otherwise break the statement.
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        QVERIFY(SQL_SUCCEEDED(raw.exec(QStringLiteral("SELECT 1, '%1', NULL").arg(literal))));
        QCOMPARE(SQLFetch(raw.statement()), SQLRETURN(SQL_SUCCESS));
        // Columns count from 0 here, unlike in ODBC itself: index 1 is the value, 2 the NULL, 0
        // the number, and 3 lies beyond the end.
        const ColumnText read = qGetStringData(raw.statement(), 1);
        QVERIFY(read.read && read.utf8 && !read.isNull);
        QCOMPARE(read.text.size(), value.size());
        QCOMPARE(read.text, value);
        // ODBC ends each piece of character data with a zero byte. None of these may find its way
        // into the joined text.
        QVERIFY(!read.text.contains(QChar(0)));
        const ColumnText null = qGetStringData(raw.statement(), 2);
        // NULL counts as successfully read: read is true, isNull is set and the text is empty. A
        // failed read is told by read alone, as the last check shows.
        QVERIFY(null.read && null.isNull && null.text.isEmpty());
        QCOMPARE(qGetStringData(raw.statement(), 0).text, QStringLiteral("1"));
        // Past the last column the driver refuses.
        QVERIFY(!qGetStringData(raw.statement(), 3).read);
    }

    // SQLite hands back a text's bytes as they were stored.
    void columnReaderTellsBytesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        // The bytes 54 c3 a9 6c are "T", the two-byte form of "é", and "l". In the next row e9
        // stands alone, is no complete UTF-8 sequence, and becomes one replacement character.
        QTest::newRow("UTF-8") << QByteArray("54c3a96c") << QStringLiteral("Tél") << true;
        QTest::newRow("Latin-1 letter") << QByteArray("54e96c") << QStringLiteral("T\uFFFDl") << false;
        // A sequence that begins in the last byte and never ends must be reported too, which needs
        // a check when the data runs out.
        QTest::newRow("cut at the end") << QByteArray("41c3") << QStringLiteral("A\uFFFD") << false;
        QTest::newRow("cut at the start") << QByteArray("a941") << QStringLiteral("\uFFFDA") << false;
        // In the second piece of a long value.
        QTest::newRow("long") << QByteArray(600, '6').append("e9")
                              << QString(300, QLatin1Char('f')) + QStringLiteral("\uFFFD") << false;
    }

    void columnReaderTellsBytesThatAreNotUtf8()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        HolliskTest::OdbcSession raw(QStringLiteral("Driver=SQLite3;Database=") + m_database);
        QVERIFY(raw.isConnected());
        // The cast relabels the blob's bytes as text without checking them, which is how invalid
        // UTF-8 gets into a text column here.
        QVERIFY(SQL_SUCCEEDED(raw.exec(QStringLiteral("SELECT CAST(x'%1' AS TEXT)").arg(QString::fromLatin1(hex)))));
        QCOMPARE(SQLFetch(raw.statement()), SQLRETURN(SQL_SUCCESS));
        const ColumnText read = qGetStringData(raw.statement(), 0);
        QVERIFY(read.read);
        QCOMPARE(read.text, text);
        QCOMPARE(read.utf8, utf8);
    }

    // Objects whose names cannot be read are left out, and the user is told
    // once, in the window and in dbinfo.log.
    void namesThatAreNotUtf8AreToldOnce()
    {
        {
            QString error;
            QVERIFY2(HolliskTest::createSqliteDatabase(path(QStringLiteral("latin1.sqlite")), {}, &error),
                     qPrintable(error));
            // The enclosing block ends this session before DatabaseInfo opens the same file, so
            // the two connections do not overlap.
            HolliskTest::OdbcSession raw(QStringLiteral("Driver=SQLite3;Database=") +
                                         path(QStringLiteral("latin1.sqlite")));
            QVERIFY(raw.isConnected());
            // The names are raw Latin-1 bytes. The literal with \xfc is split in two because a hex
            // escape goes on as long as hex digits follow, and "b" and "e" would be taken into it.
            for (const char* sql : {"CREATE TABLE \"Tabl\xe9 \xf1\" (x INTEGER)",
                                    "CREATE TABLE \"\xfc"
                                    "ber\" (x INTEGER)",
                                    "CREATE TABLE plain (x INTEGER)"}) {
                // Ends the previous statement's result so that the handle can be used again. On
                // the first pass there is nothing to close and the return value is of no interest.
                SQLFreeStmt(raw.statement(), SQL_CLOSE);
                // Executed through the byte interface, since the invalid bytes have to reach the
                // driver as they are; a QString would be encoded as valid UTF-8 on the way.
                QVERIFY(SQL_SUCCEEDED(
                    SQLExecDirect(raw.statement(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS)));
            }
        }
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString project = path(QStringLiteral("latin1 names"));
        info.startLog(project);
        for (int run = 0; run < 2; ++run) {
            QVERIFY(info.connect(QStringLiteral("Latin-1 Names"), QString(), QString()));
            info.getDbInfo();
            QVERIFY(info.fillObjectLists());
            // Once per connection: the second connect tells again.
            QCOMPARE(boxes.shown.size(), run + 1);
            const DbInfoMessage& box = boxes.shown.last();
            QCOMPARE(box.kind, DbInfoMessage::Kind::NotUtf8Text);
            QVERIFY2(box.text.contains(QStringLiteral("\"Latin-1 Names\"")), qPrintable(box.text));
            // The unreadable names are left out and the readable one stays: a bad name costs only
            // that object, not the list.
            QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QString()),
                     QStringList{QStringLiteral("plain")});
            // Bytes that cannot be decoded are shown as \x and two hex digits, so é in Latin-1
            // appears as \xE9. The user can thus recognise the object although its name cannot be
            // displayed.
            QVERIFY2(box.text.contains(QStringLiteral("\nTables: Tabl\\xE9 \\xF1\n")), qPrintable(box.text));
            // The file holds those bytes: no setting of SQLite's would change them.
            QVERIFY2(box.text.contains(QStringLiteral("The SQLite file holds these names as bytes")),
                     qPrintable(box.text));
            QVERIFY2(!box.text.contains(QStringLiteral("character set settings")), qPrintable(box.text));
        }
        QFile log(project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // The log holds the box's text and also the names on lines of their own, without the
        // "Tables: " prefix that the box puts in front.
        QVERIFY2(text.contains(boxes.shown.first().text), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nTabl\\xE9 \\xF1\n")));
        QVERIFY(text.contains(QStringLiteral("\n\\xFCber\n")));
    }

    // The SQLite driver reads a value up to the next ';' whatever its braces:
    // such a login value would name another database file.
    void loginValuesThatWouldSetAnotherKeywordAreRefused_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal"); // empty: connects
        // A relative path, read from the test's folder (below): the value
        // stays short at any checkout path, within the user name's limit.
        const QString other = QStringLiteral("x;Database=other.sqlite");
        QTest::newRow("password") << "Source DB" << QString() << other << "The password holds a semicolon";
        QTest::newRow("user") << "Source DB" << other << QString() << "The user name holds a semicolon";
        // m_fileDsn can be used here because Qt Test calls the data functions after initTestCase()
        // has set it.
        QTest::newRow("user, file data source") << m_fileDsn << other << QString() << "The user name holds a semicolon";
        // Braces alone do not end a value for this driver, so they must be let through and not
        // refused along with the semicolon.
        QTest::newRow("braces without a semicolon") << "Source DB"
                                                    << "{u}"
                                                    << "p}{w" << QString();
    }

    void loginValuesThatWouldSetAnotherKeywordAreRefused()
    {
        QFETCH(QString, dataSource);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString workingDirectory = QDir::currentPath();
        // The relative name other.sqlite would be created in the current folder, so the attempt
        // runs in the test's folder, where the check below looks for it. The working directory is
        // put back before that check, since it belongs to the whole process.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const bool connected = info.connect(dataSource, user, password);
        QVERIFY(QDir::setCurrent(workingDirectory));
        QDir dir(m_dir.path());
        QVERIFY2(dir.entryList({QStringLiteral("other*")}).isEmpty(), qPrintable(dir.entryList().join(' ')));
        if (refusal.isEmpty()) {
            QVERIFY2(connected, qPrintable(boxes.allText()));
            info.getDbInfo();
            // Compares the file that was opened, as a connection to a wrong database would also
            // count as connected.
            QCOMPARE(info.getDbInfoHeader().DatabaseName, m_database);
            return;
        }
        QVERIFY(!connected);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::ConnectionError);
        QVERIFY2(boxes.allText().contains(refusal), qPrintable(boxes.allText()));
        // The message names the driver in quotation marks, which appear as &quot; because the text
        // is escaped for rich text.
        QVERIFY(boxes.allText().contains(QStringLiteral("&quot;SQLite3&quot;")));
        QVERIFY(info.getConnectionDSN().isEmpty());
    }

    void diagnosticReaderWithoutHandleGivesNothing()
    {
        // A null handle must give an empty text, so callers can ask for diagnostics without first
        // checking that a statement exists.
        QVERIFY(DatabaseInfo::readDiagnosticText(SQL_HANDLE_STMT, SQL_NULL_HSTMT).isEmpty());
    }

    void diagnoseWithoutRecordsShowsNothing()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        QVERIFY(info.connect(QStringLiteral("Source DB"), QString(), QString()));
        // Starts as false so that a call which sets it without having shown a question is noticed
        // at the end.
        bool proceed = false;
        QVERIFY(info.diagnose(SQL_HANDLE_DBC, 0, &proceed, true).isEmpty());
        QVERIFY(info.diagnose(SQL_HANDLE_STMT, 0, &proceed, true).isEmpty()); // no statement handle
        QVERIFY(recorder.shown.isEmpty());
        QVERIFY(!proceed);
    }

    void objectListsComeFromTheOdbcCatalogue()
    {
        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString project = path(QStringLiteral("catalogue"));
        info.startLog(project);
        QVERIFY(info.connect(QStringLiteral("Source DB"), QString(), QString()));
        info.getDbInfo();
        // Called after getDbInfo(), because the text of the system schemas depends on the product
        // that was recognised.
        info.SetSystemSchemas(false, QString()); // only DB2 and Oracle have system schemas
        QVERIFY(info.getSystemSchemaText().isEmpty());
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));

        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        // The comparison covers all keys: for this product only these two kinds are in the map,
        // although the log below has a section for others such as Java.
        QCOMPARE(all.keys(), (QStringList{QStringLiteral("Tables"), QStringLiteral("Views")}));
        // SQLite reports no schema, so its objects are filed under the empty schema name. Each map
        // entry is a pair of an error text and the objects by schema; an empty error text means
        // that the query succeeded.
        QCOMPARE(all.value(QStringLiteral("Tables")).second.values(QString()),
                 QStringList{QStringLiteral("customers")});
        QCOMPARE(all.value(QStringLiteral("Views")).second.values(QString()),
                 QStringList{QStringLiteral("customer_names")});
        QVERIFY(all.value(QStringLiteral("Tables")).first.isEmpty());

        QFile log(project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Objects are logged as schema, dot and name. With the empty schema that leaves
        // ".customers".
        QVERIFY(text.contains(QStringLiteral("\nData type: Tables\nFunction: SQLTables()\nObjects:\n.customers\n")));
        QVERIFY(text.contains(QStringLiteral("\nData type: Java\n")));
        info.disconnect();
    }

    void rowRulesOfTheDbmsProducts()
    {
        // The rows come from SQLite; the identity is set to the products
        // whose rows the lists rework.
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        QFile file(queries.filePath(QStringLiteral("All.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The queries return fixed rows in the form the lists expect, for tables an unused first
        // column, then schema, name and a type code. The codes cover known values, an unknown one
        // ('7'), NULL and the Teradata letters; other rows have padding spaces, a system schema
        // and its lower-case spelling, and procedures that share a name.
        file.write(R"(<QuerySet>
<Queries name="YVDB_QUERY_TABLELIST"><Query><body>SELECT NULL, 'LIB', 'T1', '0' UNION ALL SELECT NULL, 'LIB', 'PF1', '1'
 UNION ALL SELECT NULL, 'LIB', 'X', '7' UNION ALL SELECT NULL, 'SYSIBM', 'S', '0' UNION ALL SELECT NULL, 'sysibm', 'low', '0'
 UNION ALL SELECT NULL, '  LIB  ', '  padded  ', NULL UNION ALL SELECT NULL, 'TD', 'A', 'B'
 UNION ALL SELECT NULL, 'TD', 'C', 'V'</body></Query></Queries>
<Queries name="YVDB_QUERY_VIEWLIST"><Query><body>SELECT 'LIB', 'V1', '0' UNION ALL SELECT 'LIB', 'LF1', '1'</body></Query></Queries>
<Queries name="YVDB_QUERY_USERACCOUNTLIST"><Query><body>SELECT 'alice'</body></Query></Queries>
<Queries name="YVDB_QUERY_STOREDPROCEDURELIST"><Query><body>SELECT 'LIB', 'P', 'S1' UNION ALL SELECT 'LIB', 'P', 'S2'
 UNION ALL SELECT 'LIB', 'P', 'S3' UNION ALL SELECT 'LIB', 'Q', 'S4' UNION ALL SELECT 'OTHER', 'P', 'S5'</body></Query></Queries>
</QuerySet>)");
        file.close();

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        // The directory is given with its closing slash. Set before connecting, so that the lists
        // are built from the file written above.
        info.setQueryDirectory(queries.path() + QLatin1Char('/'));
        info.startLog(path(QStringLiteral("rows")));
        QVERIFY(info.connect(QStringLiteral("Source DB"), QString(), QString()));
        info.getDbInfo();

        // Replaces the identity that getDbInfo() has just read from SQLite, so it has to come
        // after that call. The connection itself remains an SQLite one.
        DbmsVersionInfo iSeries;
        iSeries.dbmsType = DBT_DB2;
        iSeries.dbmsSubType = DBST_DB2_ISERIES;
        iSeries.majorVersion = 7;
        info.setVersionInfo(iSeries);
        info.SetSystemSchemas(true, QStringLiteral("SYSIBM; QSYS"));
        // The user's list, separated by semicolons and spaces, becomes quoted names separated by
        // commas, the form an SQL condition can take.
        QCOMPARE(info.getSystemSchemaText(), QStringLiteral("'SYSIBM', 'QSYS'"));
        QVERIFY(info.fillObjectLists());
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.allText()));
        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        const auto tables = all.value(QStringLiteral("Tables")).second;
        // values() returns the entries of a schema with the latest first, so the order is the
        // reverse of the query's. Code '0' becomes Table and '1' Physical File; '7' and NULL get
        // no label. The spaces around "LIB" and "padded" have been removed.
        QCOMPARE(tables.values(QStringLiteral("LIB")), (QStringList{"padded", "X", "PF1\\Physical File", "T1\\Table"}));
        // System schemas are matched with regard to case: SYSIBM is dropped, sysibm stays.
        QVERIFY(!tables.contains(QStringLiteral("SYSIBM")));
        QCOMPARE(tables.values(QStringLiteral("sysibm")), QStringList{"low\\Table"});
        QCOMPARE(tables.values(QStringLiteral("TD")), (QStringList{"C", "A"}));
        QCOMPARE(all.value(QStringLiteral("Views")).second.values(QStringLiteral("LIB")),
                 (QStringList{"LF1\\Logical File", "V1\\View"}));
        // Repeated procedure names within a schema are numbered from the second on: P with S1, S2
        // and S3 gives P\S1, P\S2\(2) and P\S3\(3). The count starts anew for Q and for the P in
        // the schema OTHER.
        QCOMPARE(all.value(QStringLiteral("Stored Procedures")).second.values(QStringLiteral("LIB")),
                 (QStringList{"Q\\S4", "P\\S3\\(3)", "P\\S2\\(2)", "P\\S1"}));
        QCOMPARE(all.value(QStringLiteral("Stored Procedures")).second.values(QStringLiteral("OTHER")),
                 QStringList{"P\\S5"});
        QCOMPARE(all.value(QStringLiteral("User Accounts")).second.values(QString()), QStringList{"alice"});

        // Teradata from 13.10 on marks temporal tables; before, nothing.
        DbmsVersionInfo teradata;
        teradata.dbmsType = DBT_TERADATA;
        teradata.dbmsSubType = -1;
        teradata.majorVersion = 13;
        teradata.minorVersion = 10;
        info.setVersionInfo(teradata);
        // Filling again replaces the earlier lists. The DB2 labels are gone, and the letters B and
        // V, which meant nothing to DB2, are now turned into temporal labels.
        QVERIFY(info.fillObjectLists());
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QStringLiteral("TD")),
                 (QStringList{"C\\v-temporal", "A\\bitemporal"}));
        // The filter for system schemas entered for DB2 does not apply to this product, so the
        // SYSIBM table is listed again.
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QStringLiteral("SYSIBM")),
                 QStringList{"S"});
        // Version 13.0 lies below 13.10, so the same rows come back without labels. The minor
        // version has to be compared as well as the major one.
        teradata.minorVersion = 0;
        info.setVersionInfo(teradata);
        QVERIFY(info.fillObjectLists());
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QStringLiteral("LIB")),
                 (QStringList{"padded", "X", "PF1", "T1"}));
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QStringLiteral("TD")),
                 (QStringList{"C", "A"}));

        QFile log(path(QStringLiteral("rows/dbinfo.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("\n.alice\n")));
    }

    void oraclePrivilegeDialogContinueOrCancel_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("continue") << true;
        QTest::newRow("cancel") << false;
    }

    void oraclePrivilegeDialogContinueOrCancel()
    {
        QFETCH(bool, answer);
        // SQLite names the missing table in its message, which is all the
        // dialog looks for; the identity says Oracle.
        QTemporaryDir queries;
        QVERIFY(queries.isValid());
        QFile file(queries.filePath(QStringLiteral("All.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The function query fails because no table is called "ORA-00942", and SQLite repeats that
        // name in its error. The catalogue names stand in an SQL comment, where the dialog can
        // find them without their affecting the query. SYS.OBJ$ is among them but is not expected
        // in the message.
        file.write(R"(<QuerySet>
<Queries name="YVDB_QUERY_TABLELIST"><Query><body>SELECT NULL, 'SCOTT', 'EMP', NULL</body></Query></Queries>
<Queries name="YVDB_QUERY_FUNCTIONLIST"><Query><body>SELECT * FROM "ORA-00942" /* sys.all_objects, SYS.OBJ$, sys.all_source */</body></Query></Queries>
<Queries name="YVDB_QUERY_TRIGGERLIST"><Query><body>SELECT 'SCOTT', 'TRG'</body></Query></Queries>
</QuerySet>)");
        file.close();

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        // The recorder returns this for the question box, in place of a person pressing Continue
        // (true) or Cancel (false).
        boxes.answer = answer;
        boxes.attach(info);
        info.setQueryDirectory(queries.path() + QLatin1Char('/'));
        info.setSupportContact(QStringLiteral("help@example.com"));
        info.startLog(path(QStringLiteral("oracle")));
        QVERIFY(info.connect(QStringLiteral("Source DB"), QStringLiteral("scott"), QStringLiteral("tiger-tiger")));
        info.getDbInfo();
        DbmsVersionInfo oracle;
        oracle.dbmsType = DBT_ORACLE;
        oracle.dbmsSubType = -1;
        oracle.majorVersion = 19;
        // After getDbInfo(), which would otherwise set the identity back to SQLite.
        info.setVersionInfo(oracle);
        info.SetSystemSchemas(false, QString());
        QCOMPARE(info.getSystemSchemaText(), QStringLiteral("'SYS'"));

        // The person's answer becomes the result: Continue fills the remaining lists in spite of
        // the refused query, Cancel stops and reports failure.
        QCOMPARE(info.fillObjectLists(), answer);
        QCOMPARE(boxes.shown.size(), 1);
        const DbInfoMessage& box = boxes.shown.first();
        QCOMPARE(box.kind, DbInfoMessage::Kind::PrivilegeQuestion);
        QCOMPARE(box.format, Qt::RichText);
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Continue"), QStringLiteral("Cancel")}));
        QVERIFY(box.text.contains(QStringLiteral("<b>Query:</b> Functions Object List failed.")));
        // The user connected as "scott" and is shown in capitals, as Oracle itself writes names
        // that are not quoted.
        QVERIFY(box.text.contains(QStringLiteral("<b>SCOTT</b> does not have access (privileges) to "
                                                 "sys.all_objects, sys.all_source Oracle")));
        QVERIFY(box.text.contains(QStringLiteral("mailto:help@example.com")));

        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& all = *info.getAllObjectsList();
        if (answer) {
            // After Continue the refused kind stays in the map with the error text as its first
            // part, and the triggers that come after it are read as usual.
            QCOMPARE(all.keys(), (QStringList{"Functions", "Tables", "Triggers", "Views"}));
            QVERIFY(all.value(QStringLiteral("Functions")).first.contains(QStringLiteral("ORA-00942")));
            QCOMPARE(info.getConnectionDSN(), QStringLiteral("Source DB"));
        } else {
            // The kinds before the refused one stay; the next validation connects again.
            QCOMPARE(all.keys(), (QStringList{"Tables", "Views"}));
            // Forgetting the connection is what makes the next validation connect again instead of
            // treating the source as unchanged.
            QVERIFY(info.getConnectionDSN().isEmpty());
            QVERIFY(info.getConnectionPassword().isEmpty());
        }
    }

    void temporalLabels()
    {
        DatabaseInfo info(nullptr);
        // The label begins with a backslash, which separates it from the object's name in entries
        // such as C\v-temporal.
        QCOMPARE(info.formTemporalLabel(QStringLiteral("V")), QStringLiteral("\\v-temporal"));
        QCOMPARE(info.formTemporalLabel(QStringLiteral("TRANSACTION")), QStringLiteral("\\t-temporal"));
        QCOMPARE(info.formTemporalLabel(QStringLiteral("B")), QStringLiteral("\\bitemporal"));
        // One backslash and the ten letters of "bitemporal" make 11 characters, so nothing is
        // appended after the word.
        QCOMPARE(info.formTemporalLabel(QStringLiteral("B")).size(), 11);
        // Codes are compared with regard to case, and an unknown or empty code gives no label
        // instead of a default one.
        QVERIFY(info.formTemporalLabel(QStringLiteral("v")).isEmpty());
        QVERIFY(info.formTemporalLabel(QString()).isEmpty());
    }

    void failedDataSourceCreationIsReported()
    {
        // A UI plugin that does not exist makes the installer fail at once.
        qputenv("ODBCINSTUI", "hollisk-no-such-ui");
        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        info.createNewDSN();
        // Removed before the checks, since a failing one would return and leave the setting to the
        // tests that follow.
        qunsetenv("ODBCINSTUI");
        QCOMPARE(recorder.shown.size(), 1);
        const DbInfoMessage& box = recorder.shown.first();
        QCOMPARE(box.kind, DbInfoMessage::Kind::DsnCreationError);
        QCOMPARE(box.title, QStringLiteral("DSN Creation Error Dialog"));
        QVERIFY(box.text.startsWith(QStringLiteral("<b>New DSN wasn't created!</b><br>")));
    }

    // dup_\xff and dup_\xfe would both read as "dup_\uFFFD": neither is
    // passed on under that name, each is named by its bytes. The box lists a
    // bounded number, dbinfo.log every one.
    void namesThatWouldBecomeOneAreLeftOut_data()
    {
        // How many further unreadable names are added to the three fixed ones. With 0 all 3 fit
        // into the box; with 30 there are 33, more than the 20 it lists.
        QTest::addColumn<int>("moreNames");
        QTest::newRow("three names") << 0;
        QTest::newRow("more than a box lists") << 30;
    }

    void namesThatWouldBecomeOneAreLeftOut()
    {
        QFETCH(int, moreNames);
        // The number is part of the file name, so each row gets its own database and does not meet
        // the tables of the other.
        const QString file = path(QStringLiteral("duplicates %1.sqlite").arg(moreNames));
        QString error;
        QVERIFY2(HolliskTest::createSqliteDatabase(file, {}, &error), qPrintable(error));
        // The expected lines, kind first and then the name. In the view's name the real backslash
        // is doubled, so that it cannot be mistaken for the start of a \xFF that stands for a
        // byte.
        QStringList leftOut{QStringLiteral("Tables: dup_\\xFF"), QStringLiteral("Tables: dup_\\xFE"),
                            QStringLiteral("Views: v\\\\\\xFF")};
        {
            HolliskTest::OdbcSession raw(QStringLiteral("Driver=SQLite3;Database=") + file);
            QVERIFY(raw.isConnected());
            // The third name holds the bytes ef bf bd, the valid UTF-8 form of U+FFFD. It looks
            // exactly like what a decoder makes of the first two, yet it is a readable name and
            // has to be kept.
            QList<QByteArray> statements{
                "CREATE TABLE \"dup_\xff\" (x INTEGER)", "CREATE TABLE \"dup_\xfe\" (x INTEGER)",
                "CREATE TABLE \"dup_\xef\xbf\xbd\" (x INTEGER)", "CREATE VIEW \"v\\\xff\" AS SELECT 1"};
            for (int i = 0; i < moreNames; ++i) {
                // The hex escape ends with the literal, so the digits added from i are ordinary
                // characters and not part of the byte.
                statements.append("CREATE TABLE \"many_\xe9" + QByteArray::number(i) + "\" (x INTEGER)");
                leftOut.append(QStringLiteral("Tables: many_\\xE9%1").arg(i));
            }
            // Taken by non-const reference because the ODBC call expects a pointer to changeable
            // bytes, which data() supplies.
            for (QByteArray& sql : statements) {
                SQLFreeStmt(raw.statement(), SQL_CLOSE);
                QVERIFY(SQL_SUCCEEDED(SQLExecDirect(raw.statement(), reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)));
            }
        }
        // A .dsn file is used because the registered sources were installed once in
        // initTestCase(), whereas these databases come into being only now.
        const QString dsn = path(QStringLiteral("duplicates %1.dsn").arg(moreNames));
        QFile dsnFile(dsn);
        QVERIFY(dsnFile.open(QIODevice::WriteOnly));
        dsnFile.write(QStringLiteral("[ODBC]\nDriver=SQLite3\nDatabase=%1\n").arg(file).toUtf8());
        dsnFile.close();

        DatabaseInfo info(nullptr);
        MessageRecorder boxes;
        boxes.attach(info);
        const QString project = path(QStringLiteral("duplicate names %1").arg(moreNames));
        info.startLog(project);
        QVERIFY(info.connect(dsn, QString(), QString()));
        info.getDbInfo();
        QVERIFY(info.fillObjectLists());
        // The real U+FFFD name is the only one of the three passed on.
        QCOMPARE(info.getAllObjectsList()->value(QStringLiteral("Tables")).second.values(QString()),
                 QStringList{QStringLiteral("dup_\uFFFD")});
        QVERIFY(info.getAllObjectsList()->value(QStringLiteral("Views")).second.isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().kind, DbInfoMessage::Kind::NotUtf8Text);
        const QStringList boxLines = boxes.shown.first().text.split(QLatin1Char('\n'));
        int listed = 0;
        for (const QString& line : boxLines) {
            if (line.startsWith(QLatin1String("Tables: ")) || line.startsWith(QLatin1String("Views: "))) {
                // The box may list any part of the expected names, but nothing outside them; how
                // many it lists is checked separately below.
                QVERIFY2(leftOut.contains(line), qPrintable(line));
                ++listed;
            }
        }
        // min(3, 20) = 3 for the first row and min(33, 20) = 20 for the second.
        QCOMPARE(listed, std::min(int(leftOut.size()), 20));
        // The closing line with the total has to be present when names were cut off and absent
        // when all are shown, so its presence is compared with that condition in both directions.
        QCOMPARE(
            boxLines.contains(QStringLiteral("(%1 objects in all; dbinfo.log lists every one)").arg(leftOut.size())),
            leftOut.size() > 20);

        QFile log(project + QStringLiteral("/dbinfo.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList logLines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        // section() cuts off the leading "Tables:" or "Views:", since the log gives the bare name
        // on its line. All names are expected here, including those the box left out.
        for (const QString& name : std::as_const(leftOut))
            QVERIFY2(logLines.contains(name.section(QLatin1Char(' '), 1)), qPrintable(name));
    }
};

// Supplies main(), which runs initMain() before the application object exists. As the class is
// declared in a .cpp file, the moc output has to be included below it, or the slots would have no
// meta-object.
QTEST_MAIN(DatabaseInfoSqliteTest)
#include "databaseinfo_sqlite_test.moc"
