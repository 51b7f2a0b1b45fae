#include "execution/reporteventhandler.h"

namespace YvQtInterlayers::EventSystem {

HTMLReportEventHandler::HTMLReportEventHandler(QObject* parent)
    : QObject(parent)
{
}

bool HTMLReportEventHandler::canHandle(std::string type)
{
    return type == TORLUEvent_ReportToWizzard::kType;
}

void HTMLReportEventHandler::handle(const std::shared_ptr<IEvent>& event)
{
    // The dispatch only hands us events made by the creator of the type we accepted.
    Q_EMIT onHTMLReportEventRecieved(std::static_pointer_cast<TORLUEvent_ReportToWizzard>(event));
}

} // namespace YvQtInterlayers::EventSystem
