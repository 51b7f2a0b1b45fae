// The engine reads the source as the source reader read it: the stand-in
// records the environment it was started with, and psql, a libpq client
// given exactly that environment, reads the source's names with it. The
// databases are on the fixture's PostgreSQL server.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "execution/dunmereassessmentmode.h"
#include "runtestsupport.h"
#include "testdatabases.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>

using HolliskTest::OdbcIni;
using HolliskTest::PgServer;
using YvQtInterlayers::ToolExecution::DunmereAssessmentMode;

namespace {

constexpr int kRunTimeoutMs = 30000;

// One database of the test. Its tables are made by `statement` in initTestCase(), and their names
// must come back through psql as exactly `storedNames`, one per line with a closing newline.
struct Source
{
    // Also the name of the data source. It goes unquoted into DROP and CREATE DATABASE, so it has
    // to be a plain lower-case identifier.
    const char* database;
    // The encoding the database is created with, the client encoding for `statement`, and the
    // exact text expected in the engine's PGCLIENTENCODING; another spelling of the same encoding
    // would fail that last comparison.
    const char* encoding;
    // Run in the new database with the client encoding `encoding`.
    const char* statement;
    // The names as the database stores them, sorted by their bytes.
    QByteArray storedNames;
};

// Names in UTF-8 and, where the database can hold them, in cp1251 bytes.
const Source kSources[] = {
    {"hollisk_engine_utf8", "UTF8", "CREATE TABLE \"Тест\" (x int); CREATE TABLE ok_ascii (x int)",
     "ok_ascii\n\xd0\xa2\xd0\xb5\xd1\x81\xd1\x82\n"},
    {"hollisk_engine_sql_ascii", "SQL_ASCII",
     "CREATE TABLE ok_ascii (x int); CREATE TABLE \"utf8_café\" (x int); DO $$BEGIN EXECUTE format('CREATE TABLE "
     "%I (x int)', convert_from('\\xd2e5f1f2'::bytea, 'SQL_ASCII')); END$$",
     "ok_ascii\nutf8_caf\xc3\xa9\n\xd2\xe5\xf1\xf2\n"},
    {"hollisk_engine_mule", "MULE_INTERNAL",
     "CREATE TABLE ok_ascii (x int); CREATE TABLE \"utf8_café\" (x int); DO $$BEGIN EXECUTE format('CREATE TABLE "
     "%I (x int)', convert_from('\\xd2e5f1f2'::bytea, 'MULE_INTERNAL')); END$$",
     "ok_ascii\nutf8_caf\xc3\xa9\n\xd2\xe5\xf1\xf2\n"},
};

// `exitCode` stays -1 unless psql ended normally, so a check for 0 also covers a psql that did not
// start, hung or crashed.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QString psqlProgram()
{
    const QByteArray bin = qgetenv("HOLLISK_PG_BIN");
    return (bin.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : QString::fromLocal8Bit(bin)) +
           QStringLiteral("/psql");
}

// `environment` replaces the test's own as a whole, so the client encoding comes from it alone. -X
// keeps a user's psqlrc out, and -A with -t leaves bare rows that can be compared byte for byte.
// Statements joined in one `sql` run as one transaction, which is why DROP and CREATE DATABASE
// each need a call of their own.
Run psql(const QProcessEnvironment& environment, const PgServer& server, const QString& database, const QString& sql)
{
    QProcess process;
    QProcessEnvironment withPassword = environment;
    withPassword.insert(QStringLiteral("PGPASSWORD"), server.password);
    process.setProcessEnvironment(withPassword);
    process.start(psqlProgram(),
                  {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                   QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), server.host,
                   QStringLiteral("-p"), QString::number(server.port), QStringLiteral("-U"), server.user,
                   QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    Run run;
    // Also false when psql could not be started; errorString() then says why. After a timeout the
    // process is killed and waited for, so that none is still running when `process` is destroyed.
    if (!process.waitForFinished(60000)) {
        run.err = process.errorString().toUtf8();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Reads NAME=value entries separated by NULs. A file that cannot be opened gives an empty
// environment, which the caller has to check for.
QProcessEnvironment recordedEnvironment(const QString& path)
{
    QProcessEnvironment environment;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return environment;
    for (const QByteArray& entry : file.readAll().split('\0')) {
        // The first '=' divides the entry: "A=b=c" gives A the value "b=c". The empty piece after
        // a closing NUL has no '=' and is skipped.
        const qsizetype equals = entry.indexOf('=');
        if (equals > 0)
            environment.insert(QString::fromLocal8Bit(entry.left(equals)),
                               QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    return environment;
}

} // namespace

class EngineEnvironmentTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    // A member, as the folder is deleted with its object and the ODBC settings made on its path
    // are needed by every row.
    QTemporaryDir m_dir;
    PgServer m_pg;

    static QString dsnFor(const Source& source) { return QString::fromLatin1(source.database); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pg = PgServer::fromFixture();
        QVERIFY2(m_pg.available, qPrintable(m_pg.error));
        OdbcIni ini(m_dir.path());
        for (const Source& source : kSources) {
            // A copy, so that `m_pg.database` goes on naming the database from which the others
            // are dropped and created.
            PgServer server = m_pg;
            server.database = QString::fromLatin1(source.database);
            ini.addPostgres(dsnFor(source), server);
        }
        QVERIFY(ini.install());
        for (const Source& source : kSources) {
            QProcessEnvironment admin = QProcessEnvironment::systemEnvironment();
            admin.insert(QStringLiteral("PGCLIENTENCODING"), QStringLiteral("UTF8"));
            const QString database = QString::fromLatin1(source.database);
            Run run = psql(admin, m_pg, m_pg.database, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
            QVERIFY2(run.exitCode == 0, run.err.constData());
            // PostgreSQL takes an encoding other than the template's only with template0, and the
            // C locale goes with any encoding.
            run = psql(admin, m_pg, m_pg.database,
                       QStringLiteral("CREATE DATABASE %1 ENCODING '%2' LC_COLLATE 'C' LC_CTYPE 'C' "
                                      "TEMPLATE template0")
                           .arg(database, QLatin1String(source.encoding)));
            QVERIFY2(run.exitCode == 0, run.err.constData());
            // With client and database encoding the same, the server converts nothing: the two
            // UTF-8 bytes of "é" are stored as c3 a9 even where the database is not UTF-8.
            admin.insert(QStringLiteral("PGCLIENTENCODING"), QLatin1String(source.encoding));
            run = psql(admin, m_pg, database, QString::fromUtf8(source.statement));
            QVERIFY2(run.exitCode == 0, run.err.constData());
        }
    }

    void engineReadsTheNamesTheReaderRead_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kSources)); ++i)
            QTest::newRow(kSources[i].encoding) << i;
    }

    void engineReadsTheNamesTheReaderRead()
    {
        QFETCH(int, index);
        const Source& source = kSources[index];
        DatabaseInfo info(nullptr);
        QVERIFY(info.connect(dsnFor(source), m_pg.user, m_pg.password));
        // The client encoding is asked for further down, so the test relies on it outlasting the
        // connection.
        info.disconnect();

        QTemporaryDir project;
        QVERIFY(project.isValid());
        const QString recorded = project.filePath(QStringLiteral("environment"));
        qputenv("DUNMERE_STANDIN_ENVIRONMENT_FILE", QFile::encodeName(recorded));
        // Runs on a failed check's early return too, so the next row does not inherit this row's
        // path.
        const auto forget = qScopeGuard([] { qunsetenv("DUNMERE_STANDIN_ENVIRONMENT_FILE"); });
        RunWizard wizard(project.path());
        wizard.clientEncoding = info.clientEncoding();
        DunmereAssessmentMode runner(&wizard, nullptr);
        runner.setWorkingDirectory(QCoreApplication::applicationDirPath());
        QVERIFY2(runner.initExecution(), qPrintable(runner.errorString()));
        RecordingWatcher watcher;
        runner.run(&watcher);
        // Turns the event loop until the run ends; the record is read only after that.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.finished, 1, kRunTimeoutMs);

        const QProcessEnvironment engine = recordedEnvironment(recorded);
        QVERIFY2(!engine.isEmpty(), qPrintable(watcher.allOutput()));
        // Sorting as bytea gives plain byte order, as in `storedNames`: 'o' (6f), 'u' (75), then
        // d2.
        const Run read = psql(engine, m_pg, QString::fromLatin1(source.database),
                              QStringLiteral("SELECT relname FROM pg_class WHERE relkind = 'r' AND relnamespace = "
                                             "'public'::regnamespace ORDER BY relname::bytea"));
        QVERIFY2(read.exitCode == 0, read.err.constData());
        // Compared as raw bytes, since d2 e5 f1 f2 is not valid UTF-8 and would not survive
        // decoding to a QString.
        QCOMPARE(read.out, source.storedNames);
        // The names alone can match without this variable, as libpq then usually gets the
        // database's own encoding.
        QCOMPARE(engine.value(QStringLiteral("PGCLIENTENCODING")), QLatin1String(source.encoding));
        // The rest of the wizard's environment goes with it.
        QCOMPARE(engine.value(QStringLiteral("ODBCINI")), qEnvironmentVariable("ODBCINI"));
    }
};

QTEST_GUILESS_MAIN(EngineEnvironmentTest)
#include "engineenvironment_test.moc"
