#pragma once
// Installs a log sink that keeps the trace lines for the length of a test and
// removes it afterwards.

#include "ILog.h"
#include "LogSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CapturingLog : public ILog
{
public:
    void WriteLog(const char*) override { }
    void WriteLogScreen(const char*) override { }
    // The facade hands over its held text (usually empty) before each line.
    void WriteTrace(const char* text) override
    {
        if (text && *text)
            traces.emplace_back(text);
    }
    void WriteLogFile(const char*) override { }
    void SetLog(bool) override { }
    void WriteProfile(const char*) override { }
    unsigned char GetTraceLevel() override { return 0; }

    std::vector<std::string> traces;
};

class TraceCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogWrapper::Init(log); }
    void TearDown() override { CLogWrapper::Init(nullptr); }

    std::vector<std::string>& traces() { return log->traces; }

    std::shared_ptr<CapturingLog> log = std::make_shared<CapturingLog>();
};
