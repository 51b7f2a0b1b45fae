#pragma once

#include "execution/SocketEventSystem/ievent.h"

// Rebuilds one kind of event from the "data" member of a received document.
class IEventCreator
{
public:
    virtual ~IEventCreator() = default;

    virtual std::string type() const = 0;
    // Null when the data do not describe such an event.
    virtual std::shared_ptr<IEvent> createEvent(const rapidjson::Value& data) = 0;
};

using IEventCreatorPtr = std::shared_ptr<IEventCreator>;
