// Object lists of a large PostgreSQL catalogue: 20,000 tables, 5,000 views
// and 2,000 functions over 20 schemas, from connect to complete object maps,
// against psql running the same catalogue queries on the same server.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"
#include "messagerecorder.h"
#include "testdatabases.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>

using HolliskTest::OdbcIni;
using HolliskTest::PgServer;

namespace {

constexpr int kSchemas = 20;
constexpr int kTablesPerSchema = 1000;
constexpr int kViewsPerSchema = 250;
constexpr int kFunctionsPerSchema = 100;
// The best of these rounds counts, which keeps a single slow round from deciding the result.
constexpr int kRounds = 3;
// Budgets; a slower machine may raise them through the environment.
constexpr double kDefaultRatio = 1.5;
// Compared in KiB: 300 * 1024 = 307200 KiB, which is 300 MiB.
constexpr long kDefaultRssBudgetKb = 300 * 1024;
const QString kDatabase = QStringLiteral("hollisk_catalogue_bench");
const QString kDsn = QStringLiteral("Catalogue Bench");

double ratioBudget()
{
    // An unset variable and one that is not a number both leave ok false, so the default applies.
    bool ok = false;
    const double value = qEnvironmentVariable("HOLLISK_CATALOGUE_BENCH_RATIO").toDouble(&ok);
    return ok ? value : kDefaultRatio;
}

// The client itself rather than Debian's wrapper script, whose own start-up
// would be counted to psql's favour.
QString psqlProgram()
{
    const QString client = QStringLiteral("/usr/lib/postgresql/15/bin/psql");
    return QFileInfo::exists(client) ? client : QStringLiteral("/usr/bin/psql");
}

long peakRssKb()
{
    // Covers this process only, not the psql children. The peak never falls again, so it includes
    // making the catalogue and every round so far; Linux reports it in KiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class CatalogueBench : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    QTemporaryDir m_dir;
    PgServer m_server;

    // Names the driver and server directly because the data source is set up only at the end of
    // initTestCase, and the first statements have to run before the bench database exists.
    QString adminConnection(const QString& database) const
    {
        return QStringLiteral("Driver=PostgreSQL Unicode;Servername=%1;Port=%2;Database=%3;UID=%4;PWD=%5")
            .arg(m_server.host, QString::number(m_server.port), database, m_server.user, m_server.password);
    }

    // Connect, identify, list every kind: what one source-page validation does.
    qint64 timeDatabaseInfo(YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& result, QStringList& queries)
    {
        QElapsedTimer clock;
        clock.start();
        DatabaseInfo info(nullptr);
        // Any message the recorder catches makes the round count as failed, even if the lists were
        // filled.
        MessageRecorder boxes;
        boxes.attach(info);
        info.startLog(m_dir.filePath(QStringLiteral("project")));
        if (!info.connect(kDsn, m_server.user, m_server.password))
            return -1;
        info.getDbInfo();
        info.SetSystemSchemas(false, QString());
        if (!info.fillObjectLists() || !boxes.shown.isEmpty())
            return -1;
        // Taken before the connection is closed, so that the caller's copy outlives the local info
        // object.
        result = *info.getAllObjectsList();
        info.disconnect();
        // The clock is read before the log is parsed, which is the bench's own work and not part
        // of the measurement.
        const qint64 elapsed = clock.elapsed();

        // The queries the run sent, as dbinfo.log shows them.
        QFile log(m_dir.filePath(QStringLiteral("project/dbinfo.log")));
        if (log.open(QIODevice::ReadOnly)) {
            queries.clear();
            for (const QByteArray& line : log.readAll().split('\n')) {
                // The prefix has eight characters and the closing quote is one more, hence size -
                // 9. A line of 17 characters, Query: "SELECT 1", gives the eight from position 8,
                // SELECT 1.
                if (line.startsWith("Query: \"") && line.endsWith('"'))
                    queries.append(QString::fromUtf8(line.mid(8, line.size() - 9)));
            }
        }
        return elapsed;
    }

    // psql from start to exit: connect, run every query, read every row.
    qint64 timePsql(const QString& script)
    {
        QProcess psql;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Passed through the environment so that psql does not stop to ask for it.
        environment.insert(QStringLiteral("PGPASSWORD"), m_server.password);
        psql.setProcessEnvironment(environment);
        // Rows go straight to a file, so the time does not include this process reading them from
        // a pipe.
        psql.setStandardOutputFile(m_dir.filePath(QStringLiteral("psql.out")));
        QElapsedTimer clock;
        clock.start();
        // -X skips the user's start-up file, and -A with -t prints bare rows. ON_ERROR_STOP makes
        // a failed query end psql with a non-zero code; otherwise it would carry on and a faulty
        // run would look fast.
        psql.start(psqlProgram(),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                    QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_server.host,
                    QStringLiteral("-p"), QString::number(m_server.port), QStringLiteral("-U"), m_server.user,
                    QStringLiteral("-d"), kDatabase, QStringLiteral("-f"), script});
        // Waits up to 300000 ms, which is five minutes.
        if (!psql.waitForFinished(300000) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
            qWarning().noquote() << psql.readAllStandardError();
            return -1;
        }
        return clock.elapsed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = PgServer::fromFixture();
        QVERIFY2(m_server.available, qPrintable(m_server.error));
        QString error;
        // Run from the fixture's own database, since PostgreSQL cannot drop the database a session
        // is connected to. Dropping first clears what an earlier run left.
        QVERIFY2(HolliskTest::runStatements(adminConnection(m_server.database),
                                            {QStringLiteral("DROP DATABASE IF EXISTS ") + kDatabase,
                                             QStringLiteral("CREATE DATABASE ") + kDatabase},
                                            &error),
                 qPrintable(error));
        QElapsedTimer clock;
        clock.start();
        HolliskTest::LargeCatalogue catalogue;
        catalogue.schemas = kSchemas;
        catalogue.tablesPerSchema = kTablesPerSchema;
        catalogue.viewsPerSchema = kViewsPerSchema;
        catalogue.functionsPerSchema = kFunctionsPerSchema;
        QVERIFY2(HolliskTest::runStatements(adminConnection(kDatabase), catalogue.statements(), &error),
                 qPrintable(error));
        qInfo("catalogue made in %lld ms", clock.elapsed());

        OdbcIni ini(m_dir.path());
        // Only the database name differs from the fixture's server, so the data source leads to
        // the new catalogue.
        PgServer server = m_server;
        server.database = kDatabase;
        ini.addPostgres(kDsn, server);
        QVERIFY(ini.install());
    }

    void objectListsAgainstPsql()
    {
        YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap objects;
        QStringList queries;
        // A first round of each warms the server's caches alike.
        QVERIFY(timeDatabaseInfo(objects, queries) >= 0);
        // The counts are exact, for example 20 * 1000 tables, so one extra or missing object fails
        // the bench before anything is timed.
        QCOMPARE(objects.value(QStringLiteral("Tables")).second.size(), kSchemas * kTablesPerSchema);
        QCOMPARE(objects.value(QStringLiteral("Views")).second.size(), kSchemas * kViewsPerSchema);
        QCOMPARE(objects.value(QStringLiteral("Functions")).second.size(), kSchemas * kFunctionsPerSchema);
        // One query per kind of object is expected. If a query were missed in the log, psql would
        // do less work and the comparison would be unfair.
        QCOMPARE(queries.size(), objects.size());

        const QString script = m_dir.filePath(QStringLiteral("catalogue.sql"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const QString& query : queries)
            file.write(query.toUtf8() + ";\n");
        // Closing writes out the buffered text before psql opens the script.
        file.close();
        QVERIFY(timePsql(script) >= 0);

        qint64 best = -1;
        qint64 bestPsql = -1;
        // The two take turns, so a slow spell of the machine is likely to touch both. The smallest
        // time of each is kept, with -1 for none yet.
        for (int round = 0; round < kRounds; ++round) {
            const qint64 psql = timePsql(script);
            QVERIFY(psql >= 0);
            bestPsql = bestPsql < 0 ? psql : std::min(bestPsql, psql);
            const qint64 ours = timeDatabaseInfo(objects, queries);
            QVERIFY(ours >= 0);
            best = best < 0 ? ours : std::min(best, ours);
        }
        // The lower bound of 1 ms avoids a division by zero. With 900 ms against 600 ms the ratio
        // is 1.50, which still meets the default budget.
        const double ratio = double(best) / double(std::max<qint64>(bestPsql, 1));
        const long rssKb = peakRssKb();
        // Printed before the checks, so the figures are there when a budget is missed.
        qInfo("object lists: %lld ms, psql: %lld ms, ratio %.2f (budget %.2f); peak RSS %ld KiB (budget %ld KiB)", best,
              bestPsql, ratio, ratioBudget(), rssKb, kDefaultRssBudgetKb);
        QVERIFY2(ratio <= ratioBudget(), "object lists slower than the budget allows");
        QVERIFY2(rssKb < kDefaultRssBudgetKb, "peak memory over budget");
    }
};

QTEST_MAIN(CatalogueBench)
#include "catalogue_bench.moc"
