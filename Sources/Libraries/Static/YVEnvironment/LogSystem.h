#pragma once
// CLogWrapper: the static facade through which the core library writes its
// log, trace and profiling texts to the one process-wide ILog sink.
//
// While no sink is installed, each plain entry point holds its texts and hands
// them over, as one text, with its next call after a sink is installed. A held
// text keeps only its newest kPendingTextLimit bytes, since a host may never
// install a sink. The printf-style entry points without a message kind drop
// their text while no sink is installed.

#include "ILog.h"
#include "YVEUnicodeString.h"

#include <cstddef>
#include <memory>
#include <string>

enum enTraceMessageType : int
{
    TRACE_MESSAGE_INDENTED_NOTE = 0,
    TRACE_MESSAGE_NOTE = 1,
    TRACE_MESSAGE_WARNING = 2,
    TRACE_MESSAGE_ERROR = 3,
};

class CLogWrapper
{
public:
    static constexpr size_t kPendingTextLimit = 1024 * 1024;

    // Installs the sink (an empty pointer removes it); held texts stay held
    // until their entry point is called again.
    static void Init(std::shared_ptr<ILog> log);

    static void WriteLog(const char* text);
    static void WriteLogScreen(const char* text);
    static void WriteTrace(const char* text);
    static void WriteTrace(const std::string& text);
    static void WriteLogFile(const char* text);
    static void WriteProfile(const char* text);
    static void WriteProfile(const std::string& text);

    static void WriteLogF(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void WriteLogFileF(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void WriteTraceF(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void WriteLogScreenF(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Framed diagnostics (see FormMessageString); held while no sink exists.
    static void WriteLogF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    static void WriteTraceF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    static void WriteLogFileF(enTraceMessageType kind, const char* file, int line, int code, const char* format, ...)
        __attribute__((format(printf, 5, 6)));

    // Written only when the sink's trace level is at least level.
    static void WriteTraceWithLevel(unsigned char level, const char* text);
    static void WriteTraceFWithLevel(unsigned char level, const char* format, ...)
        __attribute__((format(printf, 2, 3)));

    static void WriteCallStackTrace();
    static void SetLog(bool on);

    static Yve::U8CString GetLogFormatError(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // "\n<file>(<line>) : error E0012: <text>" and its kin; an empty file name
    // gives "\n<text>", an unknown kind an empty text.
    static Yve::U8CString FormMessageString(enTraceMessageType kind, const char* file, int line, int code,
                                            const char* text);

    static std::shared_ptr<ILog> m_spLog;
};
