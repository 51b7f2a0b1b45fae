#include "ProfilerWrapper.h"

#include <atomic>

std::shared_ptr<IProfiler> CProfilerWrapper::m_spProfiler;

namespace {

std::shared_ptr<IProfiler> currentProfiler()
{
    return std::atomic_load(&CProfilerWrapper::m_spProfiler);
}

Yve::U8CString toText(const std::string& bytes)
{
    return Yve::U8CString(bytes);
}

} // namespace

void CProfilerWrapper::Init(std::shared_ptr<IProfiler> profiler)
{
    std::atomic_store(&m_spProfiler, std::move(profiler));
}

bool CProfilerWrapper::IsInstalled()
{
    return currentProfiler() != nullptr;
}

unsigned long CProfilerWrapper::GetNextID(const Yve::U8CString& name)
{
    const auto profiler = currentProfiler();
    return profiler ? profiler->GetNextID(name.bytes()) : 0;
}

void CProfilerWrapper::EnterFunction(unsigned long id)
{
    const auto profiler = currentProfiler();
    if (profiler && id != 0)
        profiler->EnterFunction(id);
}

void CProfilerWrapper::LeaveFunction(unsigned long id)
{
    const auto profiler = currentProfiler();
    if (profiler && id != 0)
        profiler->LeaveFunction(id);
}

void CProfilerWrapper::SetWatchPoint(const Yve::U8CString& name)
{
    if (const auto profiler = currentProfiler())
        profiler->SetWatchPoint(name.bytes());
}

Yve::U8CString CProfilerWrapper::GetWatchPoint(const Yve::U8CString& name)
{
    const auto profiler = currentProfiler();
    return profiler ? toText(profiler->GetWatchPoint(name.bytes())) : Yve::U8CString();
}

Yve::U8CString CProfilerWrapper::GetCallStack(unsigned long id)
{
    const auto profiler = currentProfiler();
    return profiler ? toText(profiler->GetCallStack(id)) : Yve::U8CString();
}

void CProfilerWrapper::SetTimePoint(const Yve::U8CString& name)
{
    if (const auto profiler = currentProfiler())
        profiler->SetTimePoint(name.bytes());
}

Yve::U8CString CProfilerWrapper::GetTimePoint(const Yve::U8CString& name)
{
    const auto profiler = currentProfiler();
    return profiler ? toText(profiler->GetTimePoint(name.bytes())) : Yve::U8CString();
}

void CProfilerWrapper::AddMemBlock(unsigned long address, unsigned long size, const char* file, unsigned long line)
{
    if (const auto profiler = currentProfiler())
        profiler->AddMemBlock(address, size, file, line);
}

void CProfilerWrapper::RemoveMemBlock(unsigned long address)
{
    if (const auto profiler = currentProfiler())
        profiler->RemoveMemBlock(address);
}

void CProfilerWrapper::SetMemPoint()
{
    if (const auto profiler = currentProfiler())
        profiler->SetMemPoint();
}

Yve::U8CString CProfilerWrapper::MemBlocksStat()
{
    const auto profiler = currentProfiler();
    return profiler ? toText(profiler->MemBlocksStat()) : Yve::U8CString();
}
