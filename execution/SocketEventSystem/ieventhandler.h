/*
 * Interface for code that reacts to events: canHandle answers by type name, handle takes the event
 * itself.
 */
#pragma once

#include "execution/SocketEventSystem/ievent.h"

class IEventHandler
{
public:
    virtual ~IEventHandler() = default;

    virtual bool canHandle(std::string type) = 0;
    virtual void handle(const std::shared_ptr<IEvent>& event) = 0;
};

using IEventHandlerPtr = std::shared_ptr<IEventHandler>;
