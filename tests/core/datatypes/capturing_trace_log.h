#pragma once
// Installs a log that keeps the trace lines written while it lives, and
// removes it again, so a test can check the registry's traces.

#include "ILog.h"
#include "LogSystem.h"

#include <memory>
#include <string>
#include <vector>

class CapturingTraceLog : public ILog
{
public:
    void WriteLog(const char*) override { }
    void WriteLogScreen(const char*) override { }
    void WriteTrace(const char* text) override
    {
        // The facade hands over its held text first, which is empty here.
        if (text != nullptr && *text != '\0')
            traces.emplace_back(text);
    }
    void WriteLogFile(const char*) override { }
    void SetLog(bool) override { }
    void WriteProfile(const char*) override { }
    unsigned char GetTraceLevel() override { return 0; }

    std::vector<std::string> traces;
};

class ScopedTraceCapture
{
public:
    ScopedTraceCapture()
        : m_log(std::make_shared<CapturingTraceLog>())
    {
        CLogWrapper::Init(m_log);
    }
    ~ScopedTraceCapture() { CLogWrapper::Init(nullptr); }
    ScopedTraceCapture(const ScopedTraceCapture&) = delete;
    ScopedTraceCapture& operator=(const ScopedTraceCapture&) = delete;

    const std::vector<std::string>& traces() const { return m_log->traces; }

private:
    std::shared_ptr<CapturingTraceLog> m_log;
};
