/*
 * Rebuilds a report event from its two text members. Where the progress creator returns null for
 * unusable data, this one throws, and the message names the member at fault.
 */
#include "execution/SocketEventSystem/torlueventcreatorreporttowizzard.h"

#include <stdexcept>

#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

namespace {

std::string requiredText(const rapidjson::Value& data, const char* name)
{
    // FindMember needs an object, which createEvent checks before the first call.
    const auto member = data.FindMember(name);
    if (member == data.MemberEnd() || !member->value.IsString())
        throw std::runtime_error(std::string("Report event without a text member \"") + name + "\".");
    // Cut at an escaped zero character, as the texts are C strings for the engine.
    return std::string(member->value.GetString());
}

} // namespace

std::string TORLUEventCreator_ReportToWizzard::type() const
{
    return TORLUEvent_ReportToWizzard::kType;
}

std::shared_ptr<IEvent> TORLUEventCreator_ReportToWizzard::createEvent(const rapidjson::Value& data)
{
    if (!data.IsObject())
        throw std::runtime_error("Report event without a data object.");
    std::string html = requiredText(data, "html_report");
    std::string raw = requiredText(data, "report_raw");
    return std::make_shared<TORLUEvent_ReportToWizzard>(std::move(html), std::move(raw));
}
