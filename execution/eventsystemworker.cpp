#include "execution/eventsystemworker.h"

#include <chrono>
#include <exception>

#include "execution/SocketEventSystem/progresseventcreator.h"
#include "execution/SocketEventSystem/torlueventcreatorreporttowizzard.h"

namespace YvQtInterlayers::EventSystem {

Worker::Worker(unsigned short port, std::chrono::milliseconds receiveTimeout, QObject* parent)
    : QObject(parent)
    , receiver(port)
    , receiveTimeout(receiveTimeout)
{
    receiver.registerEventCreator(std::make_shared<ProgressEventCreator>());
    receiver.registerEventCreator(std::make_shared<TORLUEventCreator_ReportToWizzard>());

    auto progressHandler = std::make_shared<ProgressEventHandler>(this);
    connect(progressHandler.get(), &ProgressEventHandler::onProgressEventRecieved, this,
            &Worker::progressEventRecieved);
    auto reportHandler = std::make_shared<HTMLReportEventHandler>(this);
    connect(reportHandler.get(), &HTMLReportEventHandler::onHTMLReportEventRecieved, this,
            &Worker::HTMLReportEventRecieved);

    receiver.registerEventHandler(progressHandler);
    receiver.registerEventHandler(reportHandler);
}

void Worker::doWork()
{
    try {
        while (!stop.load())
            receiver.receive(receiveTimeout);
    } catch (const std::exception& error) {
        // Bad datagrams are skipped inside the receiver; what arrives here is a
        // socket failure, which ends listening for this run.
        Q_EMIT errorOccurred(QString::fromUtf8(error.what()));
    }
    receiver.shutdown();
}

void Worker::stopWork()
{
    stop.store(true);
    // Wakes a receive that is waiting, so the loop ends now rather than at
    // the end of its time-out.
    receiver.interrupt();
}

} // namespace YvQtInterlayers::EventSystem
