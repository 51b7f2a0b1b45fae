#pragma once
// Runs a blocking call on a thread of its own and waits for it at most a
// limit, so that a call whose own timeout does not hold fails the test at the
// test's bound instead of hanging it until ctest's time limit.

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace HolliskTest {

// When `call` has not returned within `limit`, the test program ends at once
// with `failure` on stderr and exit code 1: the call still runs, and would
// run on into the program's own ending.
inline void returnWithinOrEnd(std::chrono::milliseconds limit, const std::function<void()>& call,
                              const QString& failure)
{
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread worker([&] {
        call();
        finished.set_value();
    });
    if (done.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL! %s\n", failure.toLocal8Bit().constData());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    worker.join();
}

} // namespace HolliskTest
