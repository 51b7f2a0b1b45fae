#pragma once

#include <chrono>
#include <list>

#include "execution/SocketEventSystem/ieventcreator.h"
#include "execution/SocketEventSystem/ieventhandler.h"

// Holds the creators and handlers and dispatches received documents to them.
// Registration happens before the first receive, on the receiving thread's object.
class EventReceiver
{
public:
    virtual ~EventReceiver() = default;

    virtual void receive() = 0;
    virtual bool receive(std::chrono::milliseconds timeout) = 0;
    virtual void shutdown() = 0;

    void registerEventCreator(const std::shared_ptr<IEventCreator>& creator);
    void registerEventHandler(const std::shared_ptr<IEventHandler>& handler);
    void processEvent(const EventDocument& document);

private:
    std::list<std::shared_ptr<IEventCreator>> m_creators;
    std::list<std::shared_ptr<IEventHandler>> m_handlers;
};
