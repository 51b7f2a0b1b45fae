#pragma once
// Scope guard that reports entry to and exit from a profiled function.

class CProfilerHelper
{
public:
    explicit CProfilerHelper(unsigned long functionId);
    ~CProfilerHelper();
    CProfilerHelper(const CProfilerHelper&) = delete;
    CProfilerHelper& operator=(const CProfilerHelper&) = delete;

private:
    unsigned long m_functionId;
};
