#pragma once
// The child-process helper with two command files. No process is started on
// this platform; GetThisProcessId is its one working call.

#include <memory>

#include "YVEFile.h"
#include "YVEOptions.h"

namespace Yve {

class YVEProcess : public YVOption
{
public:
    YVEProcess();
    YVEProcess(const YVEProcess&) = delete;
    YVEProcess& operator=(const YVEProcess&) = delete;
    virtual ~YVEProcess();

    static int GetThisProcessId();

    // Does nothing.
    void Start(const char* command, const char* arguments);
    // With bit 0 of flags the command files adopt the two pipe ends (no
    // descriptor here); nothing else happens.
    void Start(const char* command, const char* arguments, int flags);
    // Does nothing.
    void Wait(int timeout);
    // True; nothing to prepare.
    bool PrepareSockets();

    std::shared_ptr<YVFile> GetOutCmdFile() const { return m_outCmdFile; }
    std::shared_ptr<YVFile> GetInCmdFile() const { return m_inCmdFile; }

private:
    int m_outputRead = -1; // read end of the child's output
    int m_inputWrite = -1; // write end of the child's input
    std::shared_ptr<YVFile> m_inCmdFile;
    std::shared_ptr<YVFile> m_outCmdFile;
};

} // namespace Yve
