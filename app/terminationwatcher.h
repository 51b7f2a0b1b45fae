#pragma once
// Ends the event loop when the process is asked to stop (SIGTERM, SIGINT,
// SIGHUP), so the window and the application are destroyed in order instead
// of the process dying in the middle of whatever it was doing.

#include <QObject>

#include <memory>

class QSocketNotifier;

class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

private:
    void onSignal();

    // Owned here, not by a parent: it must go before the sockets are closed.
    std::unique_ptr<QSocketNotifier> m_notifier;
};
