/*
 * Holds two command files that exist from construction on, so the getters have an object to share
 * before any Start.
 */
#include "YVEProcess.h"

#include <unistd.h>

namespace Yve {

YVEProcess::YVEProcess()
    : m_inCmdFile(std::make_shared<YVFile>())
    , m_outCmdFile(std::make_shared<YVFile>())
{
}

YVEProcess::~YVEProcess() = default;

int YVEProcess::GetThisProcessId()
{
    return static_cast<int>(::getpid());
}

void YVEProcess::Start(const char*, const char*) { }

void YVEProcess::Start(const char*, const char*, int flags)
{
    if ((flags & 1) == 0)
        return;
    // The names are seen from this side: the in file reads the child's output, the out file feeds
    // its input.
    m_inCmdFile->CreateFromHandle(m_outputRead, "cmd ouput read");
    m_outCmdFile->CreateFromHandle(m_inputWrite, "cmd input write");
}

void YVEProcess::Wait(int) { }

bool YVEProcess::PrepareSockets()
{
    return true;
}

} // namespace Yve
