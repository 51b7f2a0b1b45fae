// The desktop secret store as desktops have it: no session bus, a bus
// address that leads nowhere, a bus (a real dbus-daemon of the test's own)
// with no secret service on it, a KDE wallet that holds its name but never
// answers, a secret service that answers late or never, and a real GNOME
// Keyring, with a keyring and without one. A call is never given up on (a
// keyring may be asking the person for its password), every failure says
// why in our own words, and a look for an entry that gets no true answer
// says it cannot tell.
//
// QtKeychain and the D-Bus libraries fix their bus at the first call, so each
// case runs in a child process of its own, with the bus in its environment.

#include "app/keychainsecretstore.h"

#include "failingfilesystem.h"
#include "shorttemporarydir.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using Answer = SecretStore::Answer;
using Result = SecretStore::Result;

// Ends a daemon the test started: TERM, and KILL when it does not go.
void stop(QProcess& daemon)
{
    daemon.terminate();
    if (!daemon.waitForFinished(5000))
        daemon.kill();
    daemon.waitForFinished();
}

// A session bus of the test's own, listening in a private folder, that knows
// no service it could start.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        if (!m_dir.isValid())
            return;
        const QString config = folder() + QStringLiteral("/session.conf");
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
                       .arg(folder())
                       .toUtf8());
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--config-file=") + config});
        if (m_daemon.waitForStarted(10000) && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    }
    ~PrivateSessionBus() { stop(m_daemon); }

    QString address() const { return m_address; }
    QString folder() const { return QString::fromStdString(m_dir.path()); }
    QString problem() const
    {
        return QString::fromStdString(m_dir.errorString()) + m_daemon.errorString() +
               QString::fromLocal8Bit(m_daemon.readAllStandardError());
    }

    // This program's environment on that bus, on no known desktop (QtKeychain
    // chooses its way to the store by the desktop).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder());
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private:
    // The bus's socket, and the keyring's, live in it: a D-Bus address would
    // also need a space in the path escaped.
    HolliskTest::ShortTemporaryDir m_dir;
    mutable QProcess m_daemon;
    QString m_address;
};

// A service on the bus that answers its first call with an error only after
// `delayMs`, and every later call at once; with a negative delay, no call ever.
class LateService : public QDBusVirtualObject
{
public:
    explicit LateService(int delayMs)
        : m_delayMs(delayMs)
    {
    }

    // Called just before the first answer goes out.
    std::function<void()> beforeFirstAnswer;
    // The calls that reached it.
    int calls() const { return m_calls; }

    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (m_delayMs < 0)
            return true;
        const bool first = m_calls++ == 0;
        // A coarse timer may fire up to 5 % early.
        QTimer::singleShot(first ? m_delayMs : 0, Qt::PreciseTimer, this, [this, first, message, connection] {
            if (first && beforeFirstAnswer)
                beforeFirstAnswer();
            QDBusConnection(connection)
                .send(message.createErrorReply(QDBusError::Failed, QStringLiteral("answered too late")));
        });
        return true;
    }

private:
    int m_delayMs;
    int m_calls = 0;
};

// Owns `name` with a LateService at `path`, on a connection of its own, so
// that the store's calls go over the bus as a real service's would.
class ServiceFixture
{
public:
    ServiceFixture(const QString& name, const QString& path, int delayMs)
        : m_connection(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                                     QStringLiteral("fixture")))
        , m_service(delayMs)
    {
        m_registered = m_connection.registerVirtualObject(path, &m_service, QDBusConnection::SubPath) &&
                       m_connection.registerService(name);
    }
    ~ServiceFixture() { QDBusConnection::disconnectFromBus(QStringLiteral("fixture")); }

    bool registered() const { return m_registered; }
    LateService& service() { return m_service; }

private:
    QDBusConnection m_connection;
    LateService m_service;
    bool m_registered = false;
};

// A real GNOME Keyring on a private bus, with a home of its own. Given an
// unlock password it makes the login keyring and unlocks it; without one
// there is no keyring, and no prompter on the bus to ask for one.
class GnomeKeyring
{
public:
    explicit GnomeKeyring(const QByteArray& unlockPassword)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (daemon.isEmpty()) {
            m_problem = QStringLiteral("gnome-keyring-daemon is not installed (scripts/setup installs it)");
            return;
        }
        if (m_bus.address().isEmpty() || !m_home.isValid()) {
            m_problem = m_bus.problem() + m_home.errorString();
            return;
        }
        m_environment = m_bus.environment();
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));

        // --unlock takes the password of the login keyring from its input,
        // making the keyring when there is none.
        QStringList arguments{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (!unlockPassword.isEmpty())
            arguments << QStringLiteral("--unlock");
        m_daemon.setProcessEnvironment(m_environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        m_daemon.start(daemon, arguments);
        if (!m_daemon.waitForStarted(10000)) {
            m_problem = m_daemon.errorString();
            return;
        }
        m_daemon.write(unlockPassword);
        m_daemon.closeWriteChannel();

        QDBusConnection watch = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("watch"));
        if (!QTest::qWaitFor(
                [&watch] {
                    return watch.interface() &&
                           watch.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
                },
                20000))
            m_problem = QStringLiteral("the keyring did not come onto the bus");
        QDBusConnection::disconnectFromBus(QStringLiteral("watch"));
    }
    ~GnomeKeyring() { stop(m_daemon); }

    // Why the keyring is not running; empty when it is.
    QString problem() const { return m_problem; }
    // The environment of a program that uses it.
    QProcessEnvironment environment() const { return m_environment; }

private:
    PrivateSessionBus m_bus;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_daemon;
    QString m_problem;
};

enum class Operation
{
    Read,
    Write,
    Remove,
};

// Starts one call; `answer` is set when it is answered.
void call(KeychainSecretStore& store, Operation operation, QObject* context, std::optional<Answer>& answer)
{
    const auto keep = [&answer](const Answer& given) { answer = given; };
    const QString key = QStringLiteral("PWD");
    switch (operation) {
    case Operation::Read:
        store.read(key, context, keep);
        break;
    case Operation::Write:
        store.write(key, QStringLiteral("se;cr=et"), context, keep);
        break;
    case Operation::Remove:
        store.remove(key, context, keep);
        break;
    }
}

// Runs the current test function (row `dataTag`) again in a child with `environment`.
void runInChild(const QProcessEnvironment& environment)
{
    const HolliskTest::ChildRun run = HolliskTest::rerunInChild(
        QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()), environment);
    QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

// Runs the current test function again in a child on a bus of its own.
void runOnPrivateBus()
{
    PrivateSessionBus bus;
    QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.problem()));
    runInChild(bus.environment());
}

} // namespace

class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unreachableStore_data();
    void unreachableStore();
    void lateServiceIsWaitedFor();
    void silentServiceHasNoTimeLimit();
    void gnomeKeyringKeepsPasswords();
    void gnomeKeyringLookUpSeesLockedEntries();
    void keyringNotMadeIsNamed();
    void lookUpThatCannotTell_data();
    void lookUpThatCannotTell();
};

void KeychainSecretStoreTest::unreachableStore_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("reason");
    // Whether the library's own text follows the reason.
    QTest::addColumn<bool>("detail");
    // No store on this desktop at all, rather than one that did not answer
    // and may hold entries.
    QTest::addColumn<bool>("noStore");
    QTest::newRow("no session bus") << "no bus"
                                    << "No desktop session bus is running." << true << true;
    QTest::newRow("bus address leads nowhere") << "nowhere"
                                               << "The desktop session bus cannot be reached." << true << false;
    QTest::newRow("bus without secret service")
        << "empty bus"
        << "No secret service is running on the desktop session bus." << true << true;
    // The library tried the secret service, which is not there: its text
    // would say so below a reason that speaks of the wallet.
    QTest::newRow("KDE wallet that never answers") << "silent wallet"
                                                   << "The KDE wallet did not answer." << false << false;
}

// Every operation fails as unavailable, with our reason first and the
// library's own text below it.
void KeychainSecretStoreTest::unreachableStore()
{
    QFETCH(QString, desktop);
    QFETCH(QString, reason);
    QFETCH(bool, detail);
    QFETCH(bool, noStore);
    if (!HolliskTest::isChildRun()) {
        PrivateSessionBus bus;
        QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.problem()));
        QProcessEnvironment environment = bus.environment();
        if (desktop == QLatin1String("no bus")) {
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), bus.folder() + QStringLiteral("/nonexistent"));
        } else if (desktop == QLatin1String("nowhere")) {
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QStringLiteral("unix:path=") + bus.folder() + QStringLiteral("/no-bus-here"));
        }
        runInChild(environment);
        return;
    }

    std::optional<ServiceFixture> wallet;
    if (desktop == QLatin1String("silent wallet")) {
        wallet.emplace(QStringLiteral("org.kde.kwalletd5"), QStringLiteral("/modules/kwalletd5"), -1);
        QVERIFY(wallet->registered());
    }
    KeychainSecretStore store;
    for (Operation operation : {Operation::Write, Operation::Read, Operation::Remove}) {
        std::optional<Answer> answer;
        call(store, operation, this, answer);
        // Even a failure known at once comes from the event loop, never inside the call.
        QVERIFY(!answer.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::Unavailable);
        QCOMPARE(answer->noStore, noStore);
        const QStringList lines = answer->message.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), reason);
        if (detail)
            QVERIFY2(lines.size() == 2 && !lines.last().isEmpty(), qPrintable(answer->message));
        else
            QCOMPARE(lines.size(), 1);
    }
}

// A service that takes its time is waited for, and its own text shown; a
// call made meanwhile waits behind the first.
void KeychainSecretStoreTest::lateServiceIsWaitedFor()
{
    if (!HolliskTest::isChildRun()) {
        runOnPrivateBus();
        return;
    }
    const int delayMs = 2000;
    ServiceFixture service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           delayMs);
    QVERIFY(service.registered());

    KeychainSecretStore store;
    std::optional<Answer> written;
    std::optional<Answer> read;
    bool serviceAnswering = false;
    bool answeredBeforeTheService = false;
    service.service().beforeFirstAnswer = [&] {
        serviceAnswering = true;
        answeredBeforeTheService = written || read;
    };
    call(store, Operation::Write, this, written);
    call(store, Operation::Read, this, read);

    // A call given up on would be answered before the service: the order
    // is known only once the service has answered.
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value() && serviceAnswering, 20000);
    QVERIFY(!answeredBeforeTheService);
    QCOMPARE(written->result, Result::Failed);
    QCOMPARE(written->message, QStringLiteral("The secret store could not save the password.\nanswered too late"));
    QTRY_VERIFY_WITH_TIMEOUT(read.has_value(), 20000);
    QCOMPARE(read->result, Result::Failed);
    QVERIFY2(read->message.startsWith(QStringLiteral("The secret store could not read the saved password.\n")),
             qPrintable(read->message));
}

// A service that never answers keeps the call (and every later one) waiting
// rather than failing it after a while; the program still ends cleanly with
// the calls unanswered.
void KeychainSecretStoreTest::silentServiceHasNoTimeLimit()
{
    if (!HolliskTest::isChildRun()) {
        runOnPrivateBus();
        return;
    }
    ServiceFixture service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"), -1);
    QVERIFY(service.registered());

    KeychainSecretStore store;
    std::optional<Answer> written;
    std::optional<Answer> removed;
    call(store, Operation::Write, this, written);
    call(store, Operation::Remove, this, removed);
    QTest::qWait(5000);
    QVERIFY(!written && !removed);
}

// A real GNOME Keyring on the test's own bus, unlocked with a known password:
// a password written is read back by a later program, and removed.
void KeychainSecretStoreTest::gnomeKeyringKeepsPasswords()
{
    const QByteArray step = qgetenv("HOLLISK_KEYRING_STEP");
    if (!HolliskTest::isChildRun()) {
        GnomeKeyring keyring("known password");
        QVERIFY2(keyring.problem().isEmpty(), qPrintable(keyring.problem()));
        QProcessEnvironment environment = keyring.environment();
        for (const char* each : {"write", "read", "remove"}) {
            environment.insert(QStringLiteral("HOLLISK_KEYRING_STEP"), QLatin1String(each));
            const HolliskTest::ChildRun run =
                HolliskTest::rerunInChild(QString::fromLatin1(QTest::currentTestFunction()), QString(), environment);
            QVERIFY2(run.whyNot.isEmpty(), qPrintable(run.whyNot));
            QVERIFY2(run.exitCode == 0, qPrintable(QLatin1String(each) + QLatin1Char('\n') + run.output));
        }
        return;
    }

    KeychainSecretStore store;
    std::optional<Answer> answer;
    if (step == "write") {
        call(store, Operation::Write, this, answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::Ok);
    } else if (step == "read") {
        call(store, Operation::Read, this, answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::Ok);
        QCOMPARE(answer->secret, QStringLiteral("se;cr=et"));
    } else {
        call(store, Operation::Remove, this, answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::Ok);
        answer.reset();
        call(store, Operation::Read, this, answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::NotFound);
        // Removing what is not there counts as done.
        answer.reset();
        call(store, Operation::Remove, this, answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QCOMPARE(answer->result, Result::Ok);
    }
}

// A look finds the entry the library wrote and none under another key, and
// on a locked keyring (locked through the service, which asks nothing) tells
// the entry apart from none, where the library's read answers "not found"
// and its removal "done" with the entry left: there is no prompter on the
// bus, as when the person dismisses the unlock prompt.
void KeychainSecretStoreTest::gnomeKeyringLookUpSeesLockedEntries()
{
    if (!HolliskTest::isChildRun()) {
        GnomeKeyring keyring("known password");
        QVERIFY2(keyring.problem().isEmpty(), qPrintable(keyring.problem()));
        runInChild(keyring.environment());
        return;
    }
    KeychainSecretStore store;
    const auto lookUp = [&](const QString& key) {
        std::optional<SecretStore::Presence> found;
        store.lookUp(key, this, [&found](SecretStore::Presence presence) { found = presence; });
        // Answered from the event loop, as every call.
        if (found)
            return std::optional<SecretStore::Presence>();
        if (!QTest::qWaitFor([&found] { return found.has_value(); }, 20000))
            qWarning("the look was not answered");
        return found;
    };
    using Presence = SecretStore::Presence;
    std::optional<Answer> answer;
    call(store, Operation::Write, this, answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
    QCOMPARE(answer->result, Result::Ok);
    QCOMPARE(lookUp(QStringLiteral("PWD")), std::optional<Presence>(Presence::Present));
    QCOMPARE(lookUp(QStringLiteral("other")), std::optional<Presence>(Presence::Absent));

    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage alias = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> collection = bus.call(alias);
    QVERIFY2(collection.isValid(), qPrintable(collection.error().message()));
    QDBusMessage lock = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{collection.value()});
    const QDBusMessage locked = bus.call(lock);
    QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));

    QCOMPARE(lookUp(QStringLiteral("PWD")), std::optional<Presence>(Presence::Locked));
    QCOMPARE(lookUp(QStringLiteral("other")), std::optional<Presence>(Presence::Absent));
    // What the look is for: the library's answers on a locked keyring.
    answer.reset();
    call(store, Operation::Read, this, answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
    QCOMPARE(answer->result, Result::NotFound);
    answer.reset();
    call(store, Operation::Remove, this, answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
    QCOMPARE(answer->result, Result::Ok);
    QCOMPARE(lookUp(QStringLiteral("PWD")), std::optional<Presence>(Presence::Locked));
}

// A GNOME Keyring with no keyring yet and no prompter to ask for one: the
// keyring is not made, as when the person cancels the prompt that asks for
// its password. The write says so in our words, the service's text below,
// from a store that is there.
void KeychainSecretStoreTest::keyringNotMadeIsNamed()
{
    if (!HolliskTest::isChildRun()) {
        GnomeKeyring keyring(QByteArray{});
        QVERIFY2(keyring.problem().isEmpty(), qPrintable(keyring.problem()));
        runInChild(keyring.environment());
        return;
    }
    KeychainSecretStore store;
    std::optional<Answer> written;
    call(store, Operation::Write, this, written);
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 20000);
    QCOMPARE(written->result, Result::Failed);
    const QStringList lines = written->message.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(),
             QStringLiteral("The keyring was not created or unlocked, for example because its request was cancelled."));
    QVERIFY2(lines.size() == 2 && !lines.last().isEmpty(), qPrintable(written->message));
    QVERIFY(!written->noStore);
}

void KeychainSecretStoreTest::lookUpThatCannotTell_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("secret service answers with an error") << "failing service";
    QTest::newRow("bus without secret service or wallet") << "empty bus";
    QTest::newRow("bus without secret service, a wallet that fails") << "failing wallet";
}

// A look that gets no answer it can trust says it cannot tell, never "no
// entry": an error from the secret service, and a bus without one, where the
// look reads through the library, which then asks a KDE wallet.
void KeychainSecretStoreTest::lookUpThatCannotTell()
{
    QFETCH(QString, desktop);
    if (!HolliskTest::isChildRun()) {
        PrivateSessionBus bus;
        QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.problem()));
        QProcessEnvironment environment = bus.environment();
        // The library goes to the wallet on a KDE desktop.
        if (desktop == QLatin1String("failing wallet")) {
            environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
            environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
        }
        runInChild(environment);
        return;
    }
    std::optional<ServiceFixture> service;
    if (desktop == QLatin1String("failing service"))
        service.emplace(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"), 0);
    else if (desktop == QLatin1String("failing wallet"))
        service.emplace(QStringLiteral("org.kde.kwalletd5"), QStringLiteral("/modules/kwalletd5"), 0);
    if (service)
        QVERIFY(service->registered());

    KeychainSecretStore store;
    std::optional<SecretStore::Presence> found;
    store.lookUp(QStringLiteral("PWD"), this, [&found](SecretStore::Presence presence) { found = presence; });
    QVERIFY(!found.has_value());
    QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), 20000);
    QCOMPARE(*found, SecretStore::Presence::Unknown);
    if (service)
        QVERIFY(service->service().calls() > 0);
}

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "keychainsecretstore_test.moc"
