/*
 * Turns a progress value and a process id into the JSON object that ProgressEventCreator reads
 * back.
 */
#include "execution/SocketEventSystem/progressevent.h"

const std::string ProgressEvent::kType = "progress";

ProgressEvent::ProgressEvent(double progress, std::uint32_t pid)
    : m_progress(progress)
    , m_pid(pid)
{
}

const std::string& ProgressEvent::type() const
{
    return kType;
}

EventDocument ProgressEvent::serialize() const
{
    EventDocument document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("pid", rapidjson::Value(static_cast<unsigned>(m_pid)), allocator);
    // Stored as a double, so even 1 is written as 1.0; the creator refuses a number without a
    // fraction or exponent.
    document.AddMember("progress", rapidjson::Value(m_progress), allocator);
    return document;
}
