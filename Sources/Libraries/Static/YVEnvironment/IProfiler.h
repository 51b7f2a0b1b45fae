#pragma once
// The profiler that the host of the core library implements and installs with
// CProfilerWrapper::Init. No profiler is part of this library.

#include <string>

class IProfiler
{
public:
    virtual ~IProfiler() = default;
    virtual unsigned long GetNextID(const std::string& name) = 0;
    virtual void EnterFunction(unsigned long id) = 0;
    virtual void LeaveFunction(unsigned long id) = 0;
    virtual void SetWatchPoint(const std::string& name) = 0;
    virtual std::string GetWatchPoint(const std::string& name) = 0;
    virtual std::string GetCallStack(unsigned long id) = 0;
    virtual void SetTimePoint(const std::string& name) = 0;
    virtual std::string GetTimePoint(const std::string& name) = 0;
    virtual void AddMemBlock(unsigned long address, unsigned long size, const char* file, unsigned long line) = 0;
    virtual void RemoveMemBlock(unsigned long address) = 0;
    virtual void SetMemPoint() = 0;
    virtual std::string MemBlocksStat() = 0;
};
