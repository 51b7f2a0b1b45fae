#pragma once

#include <functional>
#include <string>

// Trace output of the event library. Lines go to standard error unless a sink
// is installed (tests capture them; a host may forward them to its own log).
namespace EventTrace {

using Sink = std::function<void(const std::string& line)>;

void setSink(Sink sink);
void writeF(const char* format, ...) __attribute__((format(printf, 1, 2)));

}
