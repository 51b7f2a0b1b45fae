#include "execution/eventsystemhandlerqtadapter.h"

#include <exception>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include "execution/SocketEventSystem/socketeventreceiver.h"
#include "execution/eventsystemworker.h"

namespace YvQtInterlayers::EventSystem {

namespace {

// The names let string-based connections and queued signals carry the events.
const int kProgressEventPtrTypeId = qRegisterMetaType<ProgressEventPtr>("ProgressEventPtr");
const int kReportEventPtrTypeId = qRegisterMetaType<TORLUEvent_ReportToWizzardPtr>("TORLUEvent_ReportToWizzardPtr");

}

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
    if (worker) {
        // A queued stopWork would wait behind doWork's loop; the flag is atomic.
        worker->stopWork();
    }
    thread->quit();
    thread->wait();
}

void EventHandlerQObject::handOver(Delivery delivery)
{
    {
        std::lock_guard<std::mutex> lock(handOverMutex);
        handOverQueue.push_back(std::move(delivery));
        if (drainScheduled)
            return;
        drainScheduled = true;
    }
    QMetaObject::invokeMethod(this, &EventHandlerQObject::drain, Qt::QueuedConnection);
}

void EventHandlerQObject::drain()
{
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        Delivery next;
        {
            std::lock_guard<std::mutex> lock(handOverMutex);
            if (handOverQueue.empty()) {
                drainScheduled = false;
                return;
            }
            // One at a time, so nothing is held outside the queue while a slot runs.
            next = std::move(handOverQueue.front());
            handOverQueue.pop_front();
        }
        if (auto* progress = std::get_if<ProgressEventPtr>(&next))
            Q_EMIT progressEventRecieved(*progress);
        else if (auto* report = std::get_if<TORLUEvent_ReportToWizzardPtr>(&next))
            Q_EMIT HTMLReportEventRecieved(*report);
        else
            Q_EMIT errorOccurred(std::get<QString>(next));
        if (slice.elapsed() >= kDrainSliceMs) {
            // Let the rest of the event loop run; the remaining deliveries follow
            // (drainScheduled stays set, so the worker does not queue a second drain).
            QMetaObject::invokeMethod(this, &EventHandlerQObject::drain, Qt::QueuedConnection);
            return;
        }
    }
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

QString EventHandlerQObject::start(unsigned short port)
{
    if (thread)
        return tr("The event system was already started.");
    thread = new QThread(this);
    try {
        worker = new Worker(port);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    worker->moveToThread(thread);

    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &EventHandlerQObject::operate, worker, &Worker::doWork);
    // Direct: these run in the worker thread and only queue the delivery. The
    // worker is gone before this object (the destructor waits for its thread).
    connect(
        worker, &Worker::progressEventRecieved, worker, [this](ProgressEventPtr e) { handOver(std::move(e)); },
        Qt::DirectConnection);
    connect(
        worker, &Worker::HTMLReportEventRecieved, worker,
        [this](TORLUEvent_ReportToWizzardPtr e) { handOver(std::move(e)); }, Qt::DirectConnection);
    connect(
        worker, &Worker::errorOccurred, worker, [this](QString err) { handOver(std::move(err)); },
        Qt::DirectConnection);

    thread->start(QThread::InheritPriority);
    Q_EMIT operate();
    return QString();
}

}
