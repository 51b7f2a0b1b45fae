/*
 * Routes a received document by its "type" string: the one creator registered for that type builds
 * an event from "data", and the handlers that accept the type get it in registration order.
 * Documents that do not fit are dropped silently.
 */
#include "execution/SocketEventSystem/eventreceiver.h"

#include <stdexcept>

void EventReceiver::registerEventCreator(const std::shared_ptr<IEventCreator>& creator)
{
    if (!creator)
        return;
    const std::string type = creator->type();
    // Types stay unique, so the lookup in processEvent has at most one candidate.
    for (const auto& registered : m_creators) {
        if (registered->type() == type)
            throw std::runtime_error("Factory with the specified type already registered.");
    }
    m_creators.push_back(creator);
}

void EventReceiver::registerEventHandler(const std::shared_ptr<IEventHandler>& handler)
{
    if (handler)
        m_handlers.push_back(handler);
}

void EventReceiver::processEvent(const EventDocument& document)
{
    // FindMember below requires an object.
    if (!document.IsObject())
        return;
    // FindMember returns the first occurrence of a repeated name.
    const auto typeMember = document.FindMember("type");
    if (typeMember == document.MemberEnd() || !typeMember->value.IsString())
        return;
    const std::string type(typeMember->value.GetString(), typeMember->value.GetStringLength());

    std::shared_ptr<IEventCreator> creator;
    for (const auto& candidate : m_creators) {
        if (candidate->type() == type) {
            creator = candidate;
            break;
        }
    }
    if (!creator)
        return;

    // Stands in for a missing "data" member, so creators get a JSON null; static, so the reference
    // stays valid.
    static const rapidjson::Value kNull;
    const auto dataMember = document.FindMember("data");
    const rapidjson::Value& data = dataMember != document.MemberEnd() ? dataMember->value : kNull;

    std::shared_ptr<IEvent> event = creator->createEvent(data);
    if (!event)
        return;

    // Handlers share one event object, so a change made by one is seen by the next.
    for (const auto& handler : m_handlers) {
        if (handler->canHandle(type))
            handler->handle(event);
    }
}
