/*
 * Formats a trace line and hands it to the installed sink, or to CLogWrapper when there is none;
 * one mutex guards both replacing and calling the sink.
 */
#include "execution/SocketEventSystem/eventtrace.h"

#include "LogSystem.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace EventTrace {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sink& currentSink()
{
    static Sink sink;
    return sink;
}

} // namespace

void setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(sink);
}

void writeF(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it works on a copy and args stays fresh for the real
    // formatting.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);

    // Held during the sink call, so a sink must not call writeF or setSink: the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(line);
    else
        CLogWrapper::WriteTrace(line);
}

} // namespace EventTrace
