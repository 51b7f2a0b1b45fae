#pragma once

#include "execution/SocketEventSystem/ieventcreator.h"

class TORLUEventCreator_ReportToWizzard : public IEventCreator
{
public:
    std::string type() const override;
    // Raises std::runtime_error when a text member is missing or not a string.
    std::shared_ptr<IEvent> createEvent(const rapidjson::Value& data) override;
};
