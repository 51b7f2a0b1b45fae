// The SQLite catalogue while another program takes the file (the sqlite3
// shell with BEGIN EXCLUSIVE) after the connect, or tries to before each
// object kind is read. The driver answers a catalogue call on a held file
// with success and no rows, so the lists must come whole or not at all, with
// the file told as in use: never short.
#include "dbinfo/databaseinfo.h"
#include "dbinfo/objectkinds.h"
#include "dbinfo/utf8environment.h"
#include "messagerecorder.h"
#include "shorttemporarydir.h"
#include "testdatabases.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

QString sqliteShell()
{
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Runs `sql` in the sqlite3 shell on `database`; empty when it ran, else why not.
QString runSqliteShell(const QString& database, const QByteArray& sql)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(sqliteShell(), {QStringLiteral("-bail"), database});
    if (!shell.waitForStarted(30000))
        return shell.errorString();
    shell.write(sql);
    shell.closeWriteChannel();
    if (!shell.waitForFinished(60000))
        return QStringLiteral("sqlite3 did not finish");
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QString::fromLocal8Bit(shell.readAll());
    return QString();
}

// Another program that takes the database file for itself.
class Holder
{
public:
    ~Holder()
    {
        if (m_shell.state() != QProcess::NotRunning) {
            m_shell.kill();
            m_shell.waitForFinished(30000);
        }
    }

    // True when the program got the file; it keeps it until release().
    bool take(const QString& database)
    {
        m_shell.setProcessChannelMode(QProcess::MergedChannels);
        m_shell.start(sqliteShell(), {QStringLiteral("-bail"), database});
        if (!m_shell.waitForStarted(30000))
            return false;
        m_shell.write("BEGIN EXCLUSIVE;\nSELECT 'held';\n");
        QElapsedTimer waited;
        waited.start();
        while (!m_said.contains("held") && m_shell.state() == QProcess::Running && waited.elapsed() < 30000) {
            m_shell.waitForReadyRead(1000);
            m_said += m_shell.readAll();
        }
        m_said += m_shell.readAll();
        m_held = m_said.contains("held");
        return m_held;
    }

    void release()
    {
        if (m_shell.state() == QProcess::Running) {
            m_shell.write("COMMIT;\n.quit\n");
            m_shell.closeWriteChannel();
            m_shell.waitForFinished(30000);
        }
    }

    bool held() const { return m_held; }
    QByteArray said() const { return m_said; }

private:
    QProcess m_shell;
    QByteArray m_said;
    bool m_held = false;
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class DatabaseInfoSqliteHeldTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object and Qt Test's watchdog thread.
    static void initMain() { Utf8Environment::settle(); }

private:
    HolliskTest::ShortTemporaryDir m_shortDir;
    QDir m_dir;
    QStringList m_tables;
    QStringList m_views;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!sqliteShell().isEmpty(), "the sqlite3 shell is missing (scripts/setup installs it)");
        QVERIFY2(m_shortDir.isValid(), m_shortDir.errorString().c_str());
        m_dir.setPath(QString::fromStdString(m_shortDir.path()));
        QByteArray schema = "BEGIN;\n";
        for (int i = 0; i < 60; ++i) {
            m_tables << QStringLiteral("table_%1").arg(i, 2, 10, QLatin1Char('0'));
            schema += "CREATE TABLE " + m_tables.last().toUtf8() + " (id INTEGER PRIMARY KEY, note TEXT);\n";
        }
        for (int i = 0; i < 9; ++i) {
            m_views << QStringLiteral("view_%1").arg(i);
            schema += "CREATE VIEW " + m_views.last().toUtf8() + " AS SELECT note FROM table_0" +
                      QByteArray::number(i) + ";\n";
        }
        schema += "COMMIT;\n";
        HolliskTest::OdbcIni user(m_dir.path());
        for (const char* name : {"rollback", "wal"}) {
            const QString database = m_dir.filePath(QString::fromLatin1(name) + QStringLiteral(".sqlite"));
            const QByteArray mode = qstrcmp(name, "wal") == 0 ? "PRAGMA journal_mode=WAL;\n" : "";
            const QString error = runSqliteShell(database, mode + schema);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            user.addSqlite(QString::fromLatin1(name), database);
        }
        QString error;
        QVERIFY2(user.install(&error), qPrintable(error));
    }

    void listsAreWholeOrRefusedAsInUse_data()
    {
        QTest::addColumn<QString>("dataSource");
        // The kind before whose reading the other program tries; -1: between
        // the connect and the reading.
        QTest::addColumn<int>("lockBeforeKind");
        QTest::addColumn<bool>("otherProgramGetsIn");
        QTest::addColumn<bool>("listed");

        QTest::newRow("after the connect") << QStringLiteral("rollback") << -1 << true << false;
        // The reading holds the file from its first statement to its last.
        for (int kind = 0; kind < YvQtApp::Hollisk::kDbObjectTypeCount; ++kind)
            QTest::addRow("before %s", qPrintable(YvQtApp::Hollisk::dbObjectTypeName(kind)))
                << QStringLiteral("rollback") << kind << false << true;
        // A file in WAL mode is read beside a writer.
        QTest::newRow("WAL, after the connect") << QStringLiteral("wal") << -1 << true << true;
        QTest::newRow("WAL, before Views") << QStringLiteral("wal") << int(YvQtApp::Hollisk::KindViews) << true << true;
    }

    void listsAreWholeOrRefusedAsInUse()
    {
        QFETCH(QString, dataSource);
        QFETCH(int, lockBeforeKind);
        QFETCH(bool, otherProgramGetsIn);
        QFETCH(bool, listed);

        DatabaseInfo info(nullptr);
        MessageRecorder recorder;
        recorder.attach(info);
        QVERIFY2(info.connect(dataSource, QString(), QString()), qPrintable(recorder.allText()));
        info.getDbInfo();
        const QString database = m_dir.filePath(dataSource + QStringLiteral(".sqlite"));
        Holder holder;
        if (lockBeforeKind < 0)
            holder.take(database);
        info.setBeforeKindRead([&](int kind) {
            if (kind == lockBeforeKind)
                holder.take(database);
        });
        const bool read = info.fillObjectLists();
        holder.release();

        const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap* objects = info.getAllObjectsList();
        if (!listed) {
            QVERIFY(!read);
            QVERIFY(objects->isEmpty());
            QVERIFY(!info.isConnected());
            QCOMPARE(recorder.shown.size(), 1);
            const DbInfoMessage& box = recorder.shown.first();
            QCOMPARE(box.kind, DbInfoMessage::Kind::ConnectionError);
            QVERIFY2(box.text.contains(QStringLiteral("is in use by another program")), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("database is locked")), qPrintable(box.text));
        } else {
            QVERIFY2(read, qPrintable(recorder.allText()));
            QVERIFY2(recorder.shown.isEmpty(), qPrintable(recorder.allText()));
            QCOMPARE(sorted(objects->value(QStringLiteral("Tables")).second.values(QString())), m_tables);
            QCOMPARE(sorted(objects->value(QStringLiteral("Views")).second.values(QString())), m_views);
        }
        QVERIFY2(holder.held() == otherProgramGetsIn, holder.said().constData());
    }
};

QTEST_MAIN(DatabaseInfoSqliteHeldTest)
#include "databaseinfo_sqlite_held_test.moc"
