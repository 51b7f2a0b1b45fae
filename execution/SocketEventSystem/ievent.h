#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

// The document type of every event payload: UTF-8 with the memory-pool allocator.
using EventDocument = rapidjson::GenericDocument<rapidjson::UTF8<>>;

class IEvent
{
public:
    virtual ~IEvent() = default;

    virtual const std::string& type() const = 0;
    // The event's "data" object; the sender wraps it with the type name.
    virtual EventDocument serialize() const = 0;
};

using IEventPtr = std::shared_ptr<IEvent>;
