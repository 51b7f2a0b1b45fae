/*
 * Interface for passing one event on; send returns nothing, so its signature reports no failure.
 */
#pragma once

#include "execution/SocketEventSystem/ievent.h"

class IEventSender
{
public:
    virtual ~IEventSender() = default;

    virtual void send(const std::shared_ptr<IEvent>& event) = 0;
};
