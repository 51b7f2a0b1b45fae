#include "app/sessionbusprobe.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QFileInfo>
#include <QList>

namespace {

using BusState = SecretStoreFailure::BusState;

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

// A call that the service's own code answers, not just its D-Bus library:
// a service busy with something else (a wallet's unlock dialog for another
// program, say) answers a ping but not this. The secret service is asked for
// its default keyring, which a write goes to.
QDBusMessage questionFor(const QString& service)
{
    if (service == kSecretService) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                                           QStringLiteral("org.freedesktop.Secret.Service"),
                                                           QStringLiteral("ReadAlias"));
        call << QStringLiteral("default");
        return call;
    }
    // The KDE wallets: org.kde.kwalletd6 at /modules/kwalletd6 and so on.
    const QString path = QStringLiteral("/modules/") + service.section(QLatin1Char('.'), -1);
    return QDBusMessage::createMethodCall(service, path, QStringLiteral("org.kde.KWallet"),
                                          QStringLiteral("isEnabled"));
}

} // namespace

bool SessionBusProbe::busConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

SessionBusProbe::SessionBusProbe(Done done, int calls)
    // Pending replies at the end of the process go with the application.
    : QObject(QCoreApplication::instance())
    , m_done(std::move(done))
    , m_waitingFor(calls)
{
}

void SessionBusProbe::start(Done done)
{
    if (!busConfigured()) {
        done(BusState::NoBus);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        done(BusState::BusUnreachable);
        return;
    }
    // The services QtKeychain talks to: the Secret Service (GNOME Keyring,
    // KeePassXC and the like) and the KDE wallets.
    const QDBusReply<QStringList> running = bus.interface()->registeredServiceNames();
    const QDBusReply<QStringList> startable = bus.interface()->activatableServiceNames();
    QStringList present;
    for (const QString& service : {kSecretService, QStringLiteral("org.kde.kwalletd6"),
                                   QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd")}) {
        if (running.value().contains(service) || startable.value().contains(service))
            present << service;
    }
    if (present.isEmpty()) {
        done(BusState::NoService);
        return;
    }

    auto* probe = new SessionBusProbe(std::move(done), int(present.size()));
    for (const QString& service : std::as_const(present)) {
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(questionFor(service), kAnswerTimeoutMs), probe);
        connect(watcher, &QDBusPendingCallWatcher::finished, probe,
                [probe, service](QDBusPendingCallWatcher* reply) { probe->noteReply(service, *reply); });
    }
}

void SessionBusProbe::noteReply(const QString& service, QDBusPendingCallWatcher& reply)
{
    const bool isWallet = service != kSecretService;
    Heard& heard = isWallet ? m_wallet : m_secretService;
    if (!reply.isError()) {
        heard = Heard::Answered;
        // "/": no keyring is the default, so there is none to write to.
        const QDBusReply<QDBusObjectPath> alias(reply);
        if (!isWallet && alias.value().path() == QLatin1String("/"))
            heard = Heard::NoKeyring;
    } else {
        switch (reply.error().type()) {
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut:
            if (heard == Heard::Nothing)
                heard = Heard::Silent;
            break;
        case QDBusError::ServiceUnknown:
        case QDBusError::NoServer:
        case QDBusError::Disconnected:
            break;
        default:
            // A service that could not be started is not there; any other
            // error is an answer (a method it does not know, say).
            if (!reply.error().name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn.")))
                heard = Heard::Answered;
            break;
        }
    }
    if (--m_waitingFor > 0)
        return;
    m_done(state());
    deleteLater();
}

SecretStoreFailure::BusState SessionBusProbe::state() const
{
    if (m_secretService == Heard::NoKeyring)
        return BusState::NoKeyring;
    if (m_secretService == Heard::Answered || m_wallet == Heard::Answered)
        return BusState::ServiceAnswers;
    if (m_secretService == Heard::Silent)
        return BusState::ServiceSilent;
    if (m_wallet == Heard::Silent)
        return BusState::WalletSilent;
    return BusState::NoService;
}
