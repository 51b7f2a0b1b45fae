#include "ProfilerHelper.h"

#include "ProfilerWrapper.h"

CProfilerHelper::CProfilerHelper(unsigned long functionId)
    : m_functionId(functionId)
{
    CProfilerWrapper::EnterFunction(m_functionId);
}

CProfilerHelper::~CProfilerHelper()
{
    CProfilerWrapper::LeaveFunction(m_functionId);
}
