#include "LogSystem.h"

#include <atomic>
#include <cstdarg>
#include <mutex>

std::shared_ptr<ILog> CLogWrapper::m_spLog;

namespace {

std::mutex _mutex_log; // WriteLogScreen
std::mutex _mutex_trace; // WriteTrace and every trace entry point through it
// The other buffering entry points keep their held texts safe on their own.
std::mutex mutexWriteLog;
std::mutex mutexWriteLogFile;
std::mutex mutexWriteProfile;

std::shared_ptr<ILog> currentLog()
{
    return std::atomic_load(&CLogWrapper::m_spLog);
}

// Keeps the newest limit bytes of a held text, starting at a code point.
void keepNewest(Yve::U8CString& pending, size_t limit)
{
    const std::string& bytes = pending.bytes();
    if (bytes.size() <= limit)
        return;
    size_t cut = bytes.size() - limit;
    while (cut < bytes.size() && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        ++cut;
    pending = Yve::U8CString(bytes.data() + cut, bytes.size() - cut);
}

void hold(Yve::U8CString& pending, const char* text)
{
    pending.AppendImpl(text);
    // Trimming at twice the limit keeps appends amortised constant time.
    if (pending.GetByteLength() > 2 * CLogWrapper::kPendingTextLimit)
        keepNewest(pending, CLogWrapper::kPendingTextLimit);
}

using SinkOperation = void (ILog::*)(const char*);

void bufferedWrite(Yve::U8CString& pending, SinkOperation operation, const char* text)
{
    const std::shared_ptr<ILog> log = currentLog();
    if (!log) {
        hold(pending, text);
        return;
    }
    keepNewest(pending, CLogWrapper::kPendingTextLimit);
    ((*log).*operation)(pending.c_str());
    ((*log).*operation)(text ? text : "");
    pending.Empty();
}

Yve::U8CString formatted(const char* format, va_list args)
{
    Yve::U8CString text;
    text.FormatV(format, false, args);
    return text;
}

} // namespace

void CLogWrapper::Init(std::shared_ptr<ILog> log)
{
    std::atomic_store(&m_spLog, std::move(log));
}

void CLogWrapper::WriteLog(const char* text)
{
    static Yve::U8CString strPreLog;
    std::lock_guard<std::mutex> lock(mutexWriteLog);
    bufferedWrite(strPreLog, &ILog::WriteLog, text);
}

void CLogWrapper::WriteLogScreen(const char* text)
{
    static Yve::U8CString strPreLog;
    std::lock_guard<std::mutex> lock(_mutex_log);
    bufferedWrite(strPreLog, &ILog::WriteLogScreen, text);
}

void CLogWrapper::WriteTrace(const char* text)
{
    static Yve::U8CString strPreLog;
    std::lock_guard<std::mutex> lock(_mutex_trace);
    bufferedWrite(strPreLog, &ILog::WriteTrace, text);
}

void CLogWrapper::WriteTrace(const std::string& text)
{
    WriteTrace(text.c_str());
}

void CLogWrapper::WriteLogFile(const char* text)
{
    static Yve::U8CString strPreLog;
    std::lock_guard<std::mutex> lock(mutexWriteLogFile);
    bufferedWrite(strPreLog, &ILog::WriteLogFile, text);
}

void CLogWrapper::WriteProfile(const char* text)
{
    static Yve::U8CString strPreLog;
    std::lock_guard<std::mutex> lock(mutexWriteProfile);
    bufferedWrite(strPreLog, &ILog::WriteProfile, text);
}

void CLogWrapper::WriteProfile(const std::string& text)
{
    WriteProfile(text.c_str());
}

void CLogWrapper::WriteLogF(const char* format, ...)
{
    if (!currentLog())
        return;
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteLog(text.c_str());
}

void CLogWrapper::WriteLogFileF(const char* format, ...)
{
    if (!currentLog())
        return;
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteLogFile(text.c_str());
}

void CLogWrapper::WriteTraceF(const char* format, ...)
{
    if (!currentLog())
        return;
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteTrace(text.c_str());
}

void CLogWrapper::WriteLogScreenF(const char* format, ...)
{
    // Nothing ever fills this held text; it is delivered (empty) all the same.
    static Yve::U8CString strPreLog;
    const std::shared_ptr<ILog> log = currentLog();
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    log->WriteLogScreen(strPreLog.c_str());
    log->WriteLogScreen(text.c_str());
}

void CLogWrapper::WriteLogF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteLog(FormMessageString(kind, file, line, code, text.c_str()).c_str());
}

void CLogWrapper::WriteTraceF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteTrace(FormMessageString(kind, file, line, code, text.c_str()).c_str());
}

void CLogWrapper::WriteLogFileF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    WriteLogFile(FormMessageString(kind, file, line, code, text.c_str()).c_str());
}

void CLogWrapper::WriteTraceWithLevel(unsigned char level, const char* text)
{
    const std::shared_ptr<ILog> log = currentLog();
    if (!log)
        return;
    if (log->GetTraceLevel() >= level)
        WriteTrace(text);
}

void CLogWrapper::WriteTraceFWithLevel(unsigned char level, const char* format, ...)
{
    const std::shared_ptr<ILog> log = currentLog();
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    const Yve::U8CString text = formatted(format, args);
    va_end(args);
    if (log->GetTraceLevel() >= level)
        WriteTrace(text.c_str());
}

void CLogWrapper::WriteCallStackTrace() { }

void CLogWrapper::SetLog(bool on)
{
    if (const std::shared_ptr<ILog> log = currentLog())
        log->SetLog(on);
}

Yve::U8CString CLogWrapper::GetLogFormatError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Yve::U8CString text = formatted(format, args);
    va_end(args);
    return text;
}

Yve::U8CString CLogWrapper::FormMessageString(enTraceMessageType kind, const char* file, int line, int code,
                                              const char* text)
{
    if (!text)
        text = "";
    Yve::U8CString result;
    if (!file || !*file) {
        result.FormatImpl("\n%s", text);
        return result;
    }
    const int width = 4;
    switch (kind) {
    case TRACE_MESSAGE_INDENTED_NOTE:
        if (line == 0)
            result.FormatImpl("\n\t%s : %s", file, text);
        else
            result.FormatImpl("\n\t%s(%d) : %s", file, line, text);
        break;
    case TRACE_MESSAGE_NOTE:
        if (line == 0)
            result.FormatImpl("\n%s : %s", file, text);
        else
            result.FormatImpl("\n%s(%d) : %s", file, line, text);
        break;
    case TRACE_MESSAGE_WARNING:
        if (line == 0)
            result.FormatImpl("\n%s : warning W%0*d: %s", file, width, code, text);
        else
            result.FormatImpl("\n%s(%d) : warning W%0*d: %s", file, line, width, code, text);
        break;
    case TRACE_MESSAGE_ERROR:
        if (line == 0)
            result.FormatImpl("\n%s : error E%0*d: %s", file, width, code, text);
        else
            result.FormatImpl("\n%s(%d) : error E%0*d: %s", file, line, width, code, text);
        break;
    default:
        break;
    }
    return result;
}
