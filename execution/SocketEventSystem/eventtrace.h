#pragma once

#include <functional>
#include <string>

// Trace output of the event library. Lines go to the process-wide trace
// facade (CLogWrapper) unless a sink is installed (tests capture them).
namespace EventTrace {

using Sink = std::function<void(const std::string& line)>;

void setSink(Sink sink);
void writeF(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace EventTrace
