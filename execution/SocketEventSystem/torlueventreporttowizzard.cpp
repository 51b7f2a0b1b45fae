/*
 * Carries the two report texts and writes them under the member names that
 * TORLUEventCreator_ReportToWizzard requires. Both members are written even when a text is empty,
 * because the creator refuses a missing member but accepts an empty one.
 */
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

#include <cstring>

const std::string TORLUEvent_ReportToWizzard::kType = "torlu_report";

namespace {

// The payload texts are C strings on the wire: an embedded zero ends them.
rapidjson::Value textUpToZero(const std::string& text, EventDocument::AllocatorType& allocator)
{
    // Not text.size(): for "ab", a zero and "cd" the size is 5, but the length here is 2.
    const auto length = static_cast<rapidjson::SizeType>(std::strlen(text.c_str()));
    return rapidjson::Value(text.c_str(), length, allocator);
}

} // namespace

TORLUEvent_ReportToWizzard::TORLUEvent_ReportToWizzard(std::string htmlReport, std::string reportRaw)
    : m_htmlReport(std::move(htmlReport))
    , m_reportRaw(std::move(reportRaw))
{
}

const std::string& TORLUEvent_ReportToWizzard::type() const
{
    return kType;
}

EventDocument TORLUEvent_ReportToWizzard::serialize() const
{
    EventDocument document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("html_report", textUpToZero(m_htmlReport, allocator), allocator);
    document.AddMember("report_raw", textUpToZero(m_reportRaw, allocator), allocator);
    return document;
}
