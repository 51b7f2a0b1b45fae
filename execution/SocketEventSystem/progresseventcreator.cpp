#include "execution/SocketEventSystem/progresseventcreator.h"

#include "execution/SocketEventSystem/progressevent.h"

#include "YVEProcess.h"

std::string ProgressEventCreator::type() const
{
    return ProgressEvent::kType;
}

std::shared_ptr<IEvent> ProgressEventCreator::createEvent(const rapidjson::Value& data)
{
    if (!data.IsObject())
        return nullptr;
    const auto progress = data.FindMember("progress");
    // Only a number written with a fraction or exponent counts: "1" is not a progress.
    if (progress == data.MemberEnd() || !progress->value.IsDouble())
        return nullptr;

    // A missing or unusable pid stands for the receiving process itself
    // (asked only then: the process id is a system call, and events come in floods).
    const auto pidMember = data.FindMember("pid");
    const auto pid = pidMember != data.MemberEnd() && pidMember->value.IsUint()
                         ? pidMember->value.GetUint()
                         : static_cast<std::uint32_t>(Yve::YVEProcess::GetThisProcessId());

    return std::make_shared<ProgressEvent>(progress->value.GetDouble(), pid);
}
