/*
 * Runs a blocking receive loop outside the caller's thread: start binds the port, moves the worker
 * to a new thread and sets its loop going with operate. Events return through signal-to-signal
 * connections, queued because the two ends live in different threads. The destructor ends the loop
 * first, since the thread can't quit while doWork holds it.
 */
#include "execution/eventsystemhandlerqtadapter.h"

#include <exception>

#include <QThread>

#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/eventsystemworker.h"

namespace YvQtInterlayers::EventSystem {

namespace {

// The names let string-based connections and queued signals carry the events.
const int kProgressEventPtrTypeId = qRegisterMetaType<ProgressEventPtr>("ProgressEventPtr");
const int kReportEventPtrTypeId = qRegisterMetaType<TORLUEvent_ReportToWizzardPtr>("TORLUEvent_ReportToWizzardPtr");

} // namespace

EventHandlerQObject::EventHandlerQObject(QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(kProgressEventPtrTypeId);
    Q_UNUSED(kReportEventPtrTypeId);
}

EventHandlerQObject::~EventHandlerQObject()
{
    if (!thread)
        return;
    // Null after a failed bind; the thread then never ran, and quit and wait return at once.
    if (worker) {
        // A queued stopWork would wait behind doWork's loop: called directly,
        // it sets the atomic flag and wakes the receive the loop is waiting in.
        worker->stopWork();
    }
    thread->quit();
    thread->wait();
}

QString EventHandlerQObject::test(unsigned short port)
{
    try {
        SocketEventReceiver probe(port);
        probe.shutdown();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

QString EventHandlerQObject::start(unsigned short port, std::chrono::milliseconds receiveTimeout)
{
    if (thread)
        return tr("The event system was already started.");
    thread = new QThread(this);
    try {
        // Binding here, in the caller's thread, lets a failure be returned as text; the worker
        // gets no parent because moveToThread refuses an object that has one.
        worker = new Worker(port, receiveTimeout);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    worker->moveToThread(thread);

    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &EventHandlerQObject::operate, worker, &Worker::doWork);
    connect(worker, &Worker::progressEventRecieved, this, &EventHandlerQObject::progressEventRecieved);
    connect(worker, &Worker::HTMLReportEventRecieved, this, &EventHandlerQObject::HTMLReportEventRecieved);
    connect(worker, &Worker::errorOccurred, this, &EventHandlerQObject::errorOccurred);

    thread->start(QThread::InheritPriority);
    // Queued until the new thread's event loop runs, so doWork executes there.
    Q_EMIT operate();
    return QString();
}

} // namespace YvQtInterlayers::EventSystem
