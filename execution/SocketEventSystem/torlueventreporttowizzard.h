#pragma once

#include "execution/SocketEventSystem/ievent.h"

// The report the engine produced for the run, as HTML and in its raw form (UTF-8).
class TORLUEvent_ReportToWizzard : public IEvent
{
public:
    static const std::string kType;

    TORLUEvent_ReportToWizzard(std::string htmlReport, std::string reportRaw);

    const std::string& type() const override;
    EventDocument serialize() const override;

    const std::string& htmlReport() const { return m_htmlReport; }
    const std::string& reportRaw() const { return m_reportRaw; }

private:
    std::string m_htmlReport;
    std::string m_reportRaw;
};

using TORLUEvent_ReportToWizzardPtr = std::shared_ptr<TORLUEvent_ReportToWizzard>;
