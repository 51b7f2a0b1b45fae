#pragma once
// CProfilerWrapper: the static facade that forwards profiling calls to the one
// process-wide IProfiler. Without a profiler every call does nothing and the
// queries answer 0 or an empty text.

#include "IProfiler.h"
#include "YVEUnicodeString.h"

#include <memory>

class CProfilerWrapper
{
public:
    static void Init(std::shared_ptr<IProfiler> profiler);
    static unsigned long GetNextID(const Yve::U8CString& name);
    static void EnterFunction(unsigned long id);
    static void LeaveFunction(unsigned long id);
    static void SetWatchPoint(const Yve::U8CString& name);
    static Yve::U8CString GetWatchPoint(const Yve::U8CString& name);
    static Yve::U8CString GetCallStack(unsigned long id);
    static void SetTimePoint(const Yve::U8CString& name);
    static Yve::U8CString GetTimePoint(const Yve::U8CString& name);
    static void AddMemBlock(unsigned long address, unsigned long size, const char* file, unsigned long line);
    static void RemoveMemBlock(unsigned long address);
    static void SetMemPoint();
    static Yve::U8CString MemBlocksStat();

    static bool IsInstalled();

    static std::shared_ptr<IProfiler> m_spProfiler;
};
