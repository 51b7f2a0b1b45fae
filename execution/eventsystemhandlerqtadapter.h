#pragma once

#include <QObject>
#include <QString>

#include <chrono>

#include "execution/progresseventhandler.h"
#include "execution/reporteventhandler.h"

class QThread;

namespace YvQtInterlayers::EventSystem {

class Worker;

// The GUI side of the event system: probes a port, runs the receive loop in a
// worker thread and re-emits its events in the thread this object lives in.
// Destroying a started adapter wakes the loop and waits for its thread to end.
class EventHandlerQObject : public QObject
{
    Q_OBJECT
public:
    explicit EventHandlerQObject(QObject* parent = nullptr);
    ~EventHandlerQObject() override;

    // Empty when the port can be bound (it is free again on return), else the error text.
    static QString test(unsigned short port);
    // Starts listening; empty on success, else the bind error's text. The port
    // can be taken between test and start, so a failure here is an ordinary
    // result, never an exception. Call at most once. `receiveTimeout` is the
    // longest wait of one receive when nothing arrives; a stop ends the wait
    // at once (tests make it long, so that waiting for it cannot pass
    // unseen).
    QString start(unsigned short port, std::chrono::milliseconds receiveTimeout = kReceiveTimeout);

    static constexpr std::chrono::milliseconds kReceiveTimeout{2000};

Q_SIGNALS:
    void operate();
    void progressEventRecieved(ProgressEventPtr e);
    void HTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e);
    void errorOccurred(QString err);

private:
    QThread* thread = nullptr;
    Worker* worker = nullptr;
};

} // namespace YvQtInterlayers::EventSystem
