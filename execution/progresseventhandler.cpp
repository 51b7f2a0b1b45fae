#include "execution/progresseventhandler.h"

namespace YvQtInterlayers::EventSystem {

ProgressEventHandler::ProgressEventHandler(QObject* parent)
    : QObject(parent)
{
}

bool ProgressEventHandler::canHandle(std::string type)
{
    return type == ProgressEvent::kType;
}

void ProgressEventHandler::handle(const std::shared_ptr<IEvent>& event)
{
    // The dispatch only hands us events made by the creator of the type we accepted.
    Q_EMIT onProgressEventRecieved(std::static_pointer_cast<ProgressEvent>(event));
}

} // namespace YvQtInterlayers::EventSystem
