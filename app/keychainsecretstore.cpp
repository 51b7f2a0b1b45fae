#include "app/keychainsecretstore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace {

bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

// Whether the session bus has, running or ready to start, one of the services
// QtKeychain talks to: the Secret Service (GNOME Keyring, KeePassXC and the
// like) or a KDE wallet.
bool secretServiceOnBus()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QStringList startable = bus->activatableServiceNames();
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5", "org.kde.kwalletd"}) {
        const QString service = QLatin1String(name);
        if (bus->isServiceRegistered(service) || startable.contains(service))
            return true;
    }
    return false;
}

// QtKeychain's text when it has no reason to give.
bool saysNothing(const QString& text)
{
    return text.trimmed().isEmpty() || text == QLatin1String("Unknown error");
}

} // namespace

KeychainSecretStore::KeychainSecretStore(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

SecretStore::Result KeychainSecretStore::run(QKeychain::Job* job,
                                             const std::function<void(QKeychain::Job&)>& onFinished)
{
    std::unique_ptr<QKeychain::Job> owned(job);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        // The library still waits for the service and calls back into the job
        // when the bus gives up: the job must live until then, and then goes
        // by itself (or with the application).
        QObject::disconnect(job, nullptr, &loop, nullptr);
        owned.release()->setParent(QCoreApplication::instance());
        job->setAutoDelete(true);
        m_errorString = QObject::tr("The secret service did not answer.");
        return Result::Unavailable;
    }
    switch (job->error()) {
    case QKeychain::NoError:
        m_errorString.clear();
        if (onFinished)
            onFinished(*job);
        return Result::Ok;
    case QKeychain::EntryNotFound:
        m_errorString.clear();
        return Result::NotFound;
    default:
        return failure(*job);
    }
}

SecretStore::Result KeychainSecretStore::failure(const QKeychain::Job& job)
{
    const QKeychain::Error error = job.error();
    const bool maybeUnreachable =
        error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented || error == QKeychain::OtherError;
    // Without a session bus, or with one that no secret service is on, the
    // library says "Unknown error" or names a D-Bus failure: say which it is.
    if (maybeUnreachable && !sessionBusExists()) {
        m_errorString = QObject::tr("No desktop session bus is running.");
        return Result::Unavailable;
    }
    if (maybeUnreachable && !secretServiceOnBus()) {
        m_errorString = QObject::tr("No secret service is running on the desktop session bus.");
        return Result::Unavailable;
    }
    m_errorString = job.errorString();
    if (saysNothing(m_errorString)) {
        switch (error) {
        case QKeychain::CouldNotDeleteEntry:
            m_errorString = QObject::tr("The secret store could not remove the saved password.");
            break;
        case QKeychain::AccessDeniedByUser:
            m_errorString = QObject::tr("Access to the secret store was refused.");
            break;
        case QKeychain::AccessDenied:
            m_errorString = QObject::tr("The secret store denied access; it may be locked.");
            break;
        case QKeychain::NoBackendAvailable:
            m_errorString = QObject::tr("No secret store is available on this desktop.");
            break;
        case QKeychain::NotImplemented:
            m_errorString = QObject::tr("The secret store does not support this.");
            break;
        default:
            m_errorString = QObject::tr("The secret store failed and gave no reason.");
            break;
        }
    }
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ? Result::Unavailable
                                                                                        : Result::Failed;
}

SecretStore::Result KeychainSecretStore::read(const QString& key, QString& secret)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    return run(job,
               [&secret](QKeychain::Job& done) { secret = static_cast<QKeychain::ReadPasswordJob&>(done).textData(); });
}

SecretStore::Result KeychainSecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    job->setTextData(secret);
    return run(job);
}

SecretStore::Result KeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
    job->setKey(key);
    const Result result = run(job);
    return result == Result::NotFound ? Result::Ok : result;
}
