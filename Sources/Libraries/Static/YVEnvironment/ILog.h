#pragma once
// The log sink that the host of the core library implements and installs with
// CLogWrapper::Init. No sink is part of this library.

class ILog
{
public:
    virtual ~ILog() = default;
    virtual void WriteLog(const char* text) = 0;
    virtual void WriteLogScreen(const char* text) = 0;
    virtual void WriteTrace(const char* text) = 0;
    // Not called by the facades; a sink may use them for its own purposes.
    virtual void Flush() { }
    virtual void Close() { }
    virtual void WriteLogFile(const char* text) = 0;
    virtual void SetLog(bool on) = 0;
    virtual void WriteProfile(const char* text) = 0;
    virtual unsigned char GetTraceLevel() = 0;
};
