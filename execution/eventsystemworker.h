#pragma once

#include <atomic>
#include <chrono>

#include <QObject>
#include <QString>

#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/progresseventhandler.h"
#include "execution/reporteventhandler.h"

namespace YvQtInterlayers::EventSystem {

// Owns the UDP receiver and runs its receive loop in the worker thread.
class Worker : public QObject
{
    Q_OBJECT
public:
    // Binds the port; raises the receiver's bind error (boost::system::system_error).
    // `receiveTimeout` is the longest wait of one receive when nothing
    // arrives; a stop ends the wait at once.
    Worker(unsigned short port, std::chrono::milliseconds receiveTimeout, QObject* parent = nullptr);

Q_SIGNALS:
    void progressEventRecieved(ProgressEventPtr e);
    void HTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e);
    void errorOccurred(QString err);

public Q_SLOTS:
    void doWork();
    // Callable from any thread: sets the atomic flag and wakes a waiting receive.
    void stopWork();

private:
    // Destroyed before the QObject part, so the handlers (owned by the receiver's
    // list, children of this object) leave the child list before it is deleted.
    SocketEventReceiver receiver;
    const std::chrono::milliseconds receiveTimeout;
    std::atomic<bool> stop{false};
};

} // namespace YvQtInterlayers::EventSystem
