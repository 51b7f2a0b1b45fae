#pragma once
// For tests that put a FIFO where the wizard reads or writes a file: once its
// patience runs out it keeps opening the FIFO's other ends, which ends an
// open or read that waits there, so a wizard that does wait fails the test
// instead of hanging it. Such a wait has no end of its own; the patience is
// far longer than the work it guards takes on a busy machine, so that only
// a wait makes it run out.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace HolliskTest {

class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(30))
        : m_path(QFile::encodeName(path))
        , m_thread([this, patience] { watch(patience); })
    {
    }
    ~FifoWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Whether the patience ran out while the watchdog was on: what it
    // guarded waited on the FIFO.
    bool fired() const { return m_fired; }

private:
    void watch(std::chrono::milliseconds patience)
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!m_stop && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (m_stop)
            return;
        m_fired = true;
        // A writing end lets a waiting reader on (and fails at once without
        // one); a reading end lets a waiting writer on.
        while (!m_stop) {
            for (const int mode : {O_WRONLY, O_RDONLY}) {
                const int fd = ::open(m_path.constData(), mode | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace HolliskTest
