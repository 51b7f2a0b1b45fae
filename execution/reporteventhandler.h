#pragma once

#include <QMetaType>
#include <QObject>

#include "execution/SocketEventSystem/ieventhandler.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

Q_DECLARE_METATYPE(TORLUEvent_ReportToWizzardPtr)

namespace YvQtInterlayers::EventSystem {

// Turns accepted report events into a Qt signal on the receiving thread.
class HTMLReportEventHandler : public QObject, public IEventHandler
{
    Q_OBJECT
public:
    explicit HTMLReportEventHandler(QObject* parent = nullptr);

    bool canHandle(std::string type) override;
    void handle(const std::shared_ptr<IEvent>& event) override;

Q_SIGNALS:
    void onHTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e);
};

} // namespace YvQtInterlayers::EventSystem
