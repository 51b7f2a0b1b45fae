#pragma once

#include <QMetaType>
#include <QObject>

#include "execution/SocketEventSystem/ieventhandler.h"
#include "execution/SocketEventSystem/progressevent.h"

Q_DECLARE_METATYPE(ProgressEventPtr)

namespace YvQtInterlayers::EventSystem {

// Turns accepted progress events into a Qt signal on the receiving thread.
class ProgressEventHandler : public QObject, public IEventHandler
{
    Q_OBJECT
public:
    explicit ProgressEventHandler(QObject* parent = nullptr);

    bool canHandle(std::string type) override;
    void handle(const std::shared_ptr<IEvent>& event) override;

Q_SIGNALS:
    void onProgressEventRecieved(ProgressEventPtr e);
};

} // namespace YvQtInterlayers::EventSystem
