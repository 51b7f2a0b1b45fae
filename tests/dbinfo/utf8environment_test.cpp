// The environment is settled before the first thread or not at all: a
// program whose first DatabaseInfo comes after Qt Test's watchdog has started
// keeps its environment as it was, says so, and under the tests' environment
// (QT_FATAL_CRITICALS) ends there, so a test program that forgets to settle
// in initMain fails instead of crashing one run in hundreds.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class Utf8EnvironmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settledOnlyBeforeTheFirstThread_data()
    {
        QTest::addColumn<bool>("early");
        QTest::addColumn<bool>("fatalCriticals");
        QTest::addColumn<bool>("crashes");
        QTest::addColumn<QByteArray>("environment");

        // LC_ALL=C would override the UTF-8 character type: settling moves
        // it into the other categories.
        const QByteArray settled("LC_ALL=\nLC_CTYPE=C.UTF-8\n");
        const QByteArray untouched("LC_ALL=C\nLC_CTYPE=\nPGCLIENTENCODING=\n");
        QTest::newRow("in initMain") << true << true << false << settled;
        QTest::newRow("late, in a test run") << false << true << true << QByteArray();
        QTest::newRow("late, elsewhere") << false << false << false << untouched;
    }

    void settledOnlyBeforeTheFirstThread()
    {
        QFETCH(bool, early);
        QFETCH(bool, fatalCriticals);
        QFETCH(bool, crashes);
        QFETCH(QByteArray, environment);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString outputPath = dir.filePath(QStringLiteral("environment.txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        for (const char* name : {"LC_CTYPE", "PGCLIENTENCODING", "HOLLISK_PROBE_SETTLE", "QT_FATAL_CRITICALS"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOLLISK_PROBE_OUTPUT"), outputPath);
        if (early)
            env.insert(QStringLiteral("HOLLISK_PROBE_SETTLE"), QStringLiteral("early"));
        if (fatalCriticals)
            env.insert(QStringLiteral("QT_FATAL_CRITICALS"), QStringLiteral("1"));

        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(HOLLISK_UTF8_PROBE), {});
        QVERIFY2(probe.waitForFinished(60000), qPrintable(probe.errorString()));
        const QByteArray said = probe.readAllStandardOutput() + probe.readAllStandardError();
        const bool late = said.contains("first ran after other threads had started");
        QVERIFY2(late == !early, said.constData());
        QVERIFY2((probe.exitStatus() == QProcess::CrashExit) == crashes, said.constData());
        if (crashes)
            return;
        QCOMPARE(probe.exitCode(), 0);
        QFile output(outputPath);
        QVERIFY2(output.open(QIODevice::ReadOnly), said.constData());
        const QByteArray written = output.readAll();
        QVERIFY2(written.startsWith(environment), written.constData());
    }

    // The environment ctest gives every test (hollisk_test_environment, which
    // also names the short temporary root) is what makes a forgotten settle
    // fail: the probe runs in this test's own, as it came.
    void lateSettleEndsATestProgramOfTheSuite()
    {
        if (!qEnvironmentVariableIsSet("HOLLISK_TEST_SHORT_TMPDIR"))
            QSKIP("run outside ctest, without the suite's environment");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("HOLLISK_PROBE_SETTLE"));
        env.insert(QStringLiteral("HOLLISK_PROBE_OUTPUT"), dir.filePath(QStringLiteral("environment.txt")));

        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(HOLLISK_UTF8_PROBE), {});
        QVERIFY2(probe.waitForFinished(60000), qPrintable(probe.errorString()));
        const QByteArray said = probe.readAllStandardOutput() + probe.readAllStandardError();
        QVERIFY2(said.contains("first ran after other threads had started"), said.constData());
        QVERIFY2(probe.exitStatus() == QProcess::CrashExit, said.constData());
    }
};

QTEST_GUILESS_MAIN(Utf8EnvironmentTest)
#include "utf8environment_test.moc"
