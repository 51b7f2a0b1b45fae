#pragma once
// A FUSE file system whose server takes each request and never answers it,
// as sshfs does when its network drops: it answers FUSE_INIT, then reads
// every request from /dev/fuse on a thread of its own and holds it. Unlike
// a request nobody has read (hungshare.h), one the server has read is waited
// for in a way no signal ends, SIGKILL included: the thread that made it
// stays in the kernel until the server answers or closes /dev/fuse. Ending
// it (end(), or the destructor) unmounts and closes /dev/fuse, which fails
// what still waits, so that no thread stays held. Mount it in a mount
// namespace of the test's own (privatemounts.h).

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace HolliskTest {

class SilentShare
{
public:
    SilentShare() = default;
    SilentShare(const SilentShare&) = delete;
    SilentShare& operator=(const SilentShare&) = delete;
    ~SilentShare() { end(); }

    // Mounts it on the folder `where` and starts its server; else `whyNot`
    // says what is missing.
    bool mount(const QString& where, QString* whyNot);
    // Waits up to `timeout` until it holds `count` requests unanswered
    // (FUSE_INIT and what needs no answer left out); true once it does.
    bool waitForHeldRequests(int count, std::chrono::milliseconds timeout);
    int heldRequests() const;
    // The threads whose requests it holds, in the order taken: their ids as
    // the kernel names the caller (in the mount's PID namespace).
    std::vector<long> heldFor() const;
    // Stops the server, unmounts and closes /dev/fuse.
    void end();

private:
    void serve();
    bool answerInit(const char* request, size_t size);

    int m_device = -1;
    // Wakes the server to end.
    int m_stop = -1;
    QByteArray m_where;
    std::thread m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_taken;
    std::vector<long> m_heldFor;
};

} // namespace HolliskTest
