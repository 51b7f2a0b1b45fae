// A Qt Test program that makes its first DatabaseInfo in a test function, as
// the source readers' tests do, and writes what the environment then holds to
// the file HOLLISK_PROBE_OUTPUT. With HOLLISK_PROBE_SETTLE=early it settles
// the environment in initMain, before Qt Test's watchdog thread; without, the
// DatabaseInfo is the first to settle it, beside that thread.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/utf8environment.h"

#include <QFile>
#include <QTest>

class Utf8EnvironmentProbe : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        if (qgetenv("HOLLISK_PROBE_SETTLE") == "early")
            Utf8Environment::settle();
    }

private Q_SLOTS:
    void firstDatabaseInfo()
    {
        DatabaseInfo info(nullptr);
        QFile output(qEnvironmentVariable("HOLLISK_PROBE_OUTPUT"));
        QVERIFY(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray lines;
        for (const char* name : {"LC_ALL", "LC_CTYPE", "PGCLIENTENCODING"})
            lines += name + QByteArray("=") + qgetenv(name) + '\n';
        QCOMPARE(output.write(lines), lines.size());
        QVERIFY(output.flush());
    }
};

QTEST_MAIN(Utf8EnvironmentProbe)
#include "utf8environment_probe.moc"
