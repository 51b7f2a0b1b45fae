/*
 * Rebuilds a ProgressEvent from received data, with null as the answer for unusable data.
 */
#pragma once

#include "execution/SocketEventSystem/ieventcreator.h"

class ProgressEventCreator : public IEventCreator
{
public:
    std::string type() const override;
    std::shared_ptr<IEvent> createEvent(const rapidjson::Value& data) override;
};
