#include "app/keychainsecretstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

// A secret service that does not answer within this time counts as unreachable.
constexpr int kJobTimeoutMs = 15000;

bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

} // namespace

SecretStore::Result KeychainSecretStore::run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);

    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        m_errorString = QObject::tr("The secret service did not answer.");
        return Result::Unavailable;
    }
    m_errorString = job.errorString();
    switch (job.error()) {
    case QKeychain::NoError:
        m_errorString.clear();
        return Result::Ok;
    case QKeychain::EntryNotFound:
        m_errorString.clear();
        return Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Result::Unavailable;
    default:
        // Without a session bus the secret services cannot be reached at all;
        // QtKeychain then reports only "Unknown error".
        if (!sessionBusExists()) {
            m_errorString = QObject::tr("No desktop session bus is running.");
            return Result::Unavailable;
        }
        return Result::Failed;
    }
}

SecretStore::Result KeychainSecretStore::read(const QString& key, QString& secret)
{
    QKeychain::ReadPasswordJob job{QString::fromLatin1(kService)};
    job.setKey(key);
    const Result result = run(job);
    if (result == Result::Ok)
        secret = job.textData();
    return result;
}

SecretStore::Result KeychainSecretStore::write(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job{QString::fromLatin1(kService)};
    job.setKey(key);
    job.setTextData(secret);
    return run(job);
}

SecretStore::Result KeychainSecretStore::remove(const QString& key)
{
    QKeychain::DeletePasswordJob job{QString::fromLatin1(kService)};
    job.setKey(key);
    const Result result = run(job);
    return result == Result::NotFound ? Result::Ok : result;
}
