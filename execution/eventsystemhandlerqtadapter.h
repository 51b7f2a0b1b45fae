#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <mutex>
#include <variant>

#include "execution/progresseventhandler.h"
#include "execution/reporteventhandler.h"

class QThread;

namespace YvQtInterlayers::EventSystem {

class Worker;

// The GUI side of the event system: probes a port, runs the receive loop in a
// worker thread and re-emits its events in the thread this object lives in.
// Destroying a started adapter waits (up to about two seconds) for the loop.
//
// The worker's events reach this thread through one hand-over queue, drained
// here in slices of at most kDrainSliceMs: every event still becomes one
// signal, in arrival order, but an engine that sends faster than the consumers
// of the signals can keep up with no longer holds this thread's event loop
// (and so the whole GUI) for as long as the backlog lasts.
class EventHandlerQObject : public QObject
{
    Q_OBJECT
public:
    // How long one drain of the hand-over queue keeps the event loop (plus the
    // handling of the event under way when the time is up).
    static constexpr int kDrainSliceMs = 5;

    explicit EventHandlerQObject(QObject* parent = nullptr);
    ~EventHandlerQObject() override;

    // Empty when the port can be bound (it is free again on return), else the error text.
    static QString test(unsigned short port);
    // Starts listening; empty on success, else the bind error's text. The port
    // can be taken between test and start, so a failure here is an ordinary
    // result, never an exception. Call at most once.
    QString start(unsigned short port);

Q_SIGNALS:
    void operate();
    void progressEventRecieved(ProgressEventPtr e);
    void HTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e);
    void errorOccurred(QString err);

private:
    // One event, report or error of the worker, waiting for this thread.
    using Delivery = std::variant<ProgressEventPtr, TORLUEvent_ReportToWizzardPtr, QString>;

    // Called in the worker thread.
    void handOver(Delivery delivery);
    // Runs in this object's thread.
    void drain();

    QThread* thread = nullptr;
    Worker* worker = nullptr;

    std::mutex handOverMutex;
    std::deque<Delivery> handOverQueue;
    // A drain is queued or running; the worker then only appends.
    bool drainScheduled = false;
};

}
