#pragma once
// Looks at the desktop session bus after the secret store failed, to tell
// "no bus", "a bus nobody answers on", "no secret service", "a service that
// does not answer" and "a service without a keyring" apart.

#include "app/secretstorefailure.h"

#include <QObject>

#include <functional>

class QDBusPendingCallWatcher;

class SessionBusProbe : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(SecretStoreFailure::BusState)>;

    // How long a secret service on the bus has to answer the probe.
    static constexpr int kAnswerTimeoutMs = 3000;

    // Calls `done` once: at once when the bus alone tells, else from the event
    // loop once every secret service on the bus has answered or timed out.
    static void start(Done done);

    // Whether the environment names a session bus. Without one, a connection
    // would try to start a bus of its own.
    static bool busConfigured();

private:
    // What the secret service, and the KDE wallets together, said to the probe.
    enum class Heard
    {
        Nothing,
        Silent,
        NoKeyring,
        Answered,
    };

    SessionBusProbe(Done done, int calls);
    void noteReply(const QString& service, QDBusPendingCallWatcher& reply);
    SecretStoreFailure::BusState state() const;

    Done m_done;
    int m_waitingFor;
    Heard m_secretService = Heard::Nothing;
    Heard m_wallet = Heard::Nothing;
};
