// The desktop secret store where it cannot keep a password: no session bus at
// all, a session bus (a real dbus-daemon of the test's own) on which no
// secret service runs, and a secret service that answers too late. QtKeychain
// itself says only "Unknown error" or names a D-Bus failure there; the user
// must read which of these it is, and a late answer must not reach a job that
// is gone.

#include "app/keychainsecretstore.h"

#include "failingfilesystem.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A session bus of the test's own, listening in a private folder, that knows
// no service it could start.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        if (!m_dir.isValid())
            return;
        const QString config = m_dir.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("<busconfig>\n"
                                  "  <type>session</type>\n"
                                  "  <listen>unix:dir=%1</listen>\n"
                                  "  <auth>EXTERNAL</auth>\n"
                                  "  <policy context=\"default\">\n"
                                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                  "    <allow eavesdrop=\"true\"/>\n"
                                  "    <allow own=\"*\"/>\n"
                                  "  </policy>\n"
                                  "</busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--config-file=") + config});
        if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    }
    ~PrivateSessionBus()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished();
    }

    QString address() const { return m_address; }
    QString problem() const { return m_daemon.errorString() + QString::fromLocal8Bit(m_daemon.readAllStandardError()); }

    // This program's environment on that bus, on no known desktop (QtKeychain
    // chooses its way to the store by the desktop).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                 "GNOME_DESKTOP_SESSION_ID"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private:
    QTemporaryDir m_dir;
    mutable QProcess m_daemon;
    QString m_address;
};

// Answers every call on the Secret Service's path with an error, but only
// after `delayMs`.
class LateSecretService : public QDBusVirtualObject
{
public:
    explicit LateSecretService(int delayMs)
        : m_delayMs(delayMs)
    {
    }

    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QTimer::singleShot(m_delayMs, this, [message, connection] {
            QDBusConnection(connection)
                .send(message.createErrorReply(QDBusError::Failed, QStringLiteral("answered too late")));
        });
        return true;
    }

private:
    int m_delayMs;
};

// Runs the current test function again in a child on a private session bus.
void runOnPrivateBus()
{
    PrivateSessionBus bus;
    QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.problem()));
    const HolliskTest::ChildRun run =
        HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()), QString(), bus.environment());
    QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

} // namespace

class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noSessionBusMeansNoStore()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QByteArray("/nonexistent-runtime-dir"));
        KeychainSecretStore store;
        QCOMPARE(store.write(QStringLiteral("PWD"), QStringLiteral("secret")), SecretStore::Result::Unavailable);
        QCOMPARE(store.errorString(), QStringLiteral("No desktop session bus is running."));
        QString secret;
        QCOMPARE(store.read(QStringLiteral("PWD"), secret), SecretStore::Result::Unavailable);
        QVERIFY(secret.isEmpty());
        QCOMPARE(store.remove(QStringLiteral("PWD")), SecretStore::Result::Unavailable);
    }

    void busWithoutSecretService()
    {
        if (!HolliskTest::isChildRun()) {
            runOnPrivateBus();
            return;
        }
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        KeychainSecretStore store;
        QCOMPARE(store.write(QStringLiteral("PWD"), QStringLiteral("secret")), SecretStore::Result::Unavailable);
        QCOMPARE(store.errorString(), QStringLiteral("No secret service is running on the desktop session bus."));
        QString secret;
        QCOMPARE(store.read(QStringLiteral("PWD"), secret), SecretStore::Result::Unavailable);
        QCOMPARE(store.errorString(), QStringLiteral("No secret service is running on the desktop session bus."));
        QCOMPARE(store.remove(QStringLiteral("PWD")), SecretStore::Result::Unavailable);
    }

    void serviceAnsweringTooLate()
    {
        if (!HolliskTest::isChildRun()) {
            runOnPrivateBus();
            return;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        LateSecretService service(3000);
        QVERIFY(
            bus.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), &service, QDBusConnection::SubPath));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.secrets")));

        const qsizetype before = QCoreApplication::instance()->children().size();
        KeychainSecretStore store(200);
        QCOMPARE(store.write(QStringLiteral("PWD"), QStringLiteral("secret")), SecretStore::Result::Unavailable);
        QCOMPARE(store.errorString(), QStringLiteral("The secret service did not answer."));

        // The answer comes after all: the job it is for is still there and
        // goes once it has finished.
        QCOMPARE(QCoreApplication::instance()->children().size(), before + 1);
        QTRY_COMPARE_WITH_TIMEOUT(QCoreApplication::instance()->children().size(), before, 15000);
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "keychainsecretstore_test.moc"
