#pragma once
// Every port of the engine's event range taken, for the runs that must do
// without events; and how long the tests that need events wait while another
// program holds them all.

#include "execution/dunmereexecution.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Another checkout's test run may hold every event port for a while (its
// tests of the fall-back do): a test that needs events waits this long for one
// to come free, then skips with kEventPortsHeldElsewhere.
constexpr int kEventPortWaitMs = 20000;
constexpr char kEventPortsHeldElsewhere[] =
    "another program held every engine event port (30001-30100), so the run had no events to check";

// A UDP port held on the loopback address, bound as the event receiver binds
// it (no address reuse), so a port that cannot be held here cannot be bound
// there either.
class HeldPort
{
public:
    explicit HeldPort(quint16 port)
        : fd(::socket(AF_INET, SOCK_DGRAM, 0))
        , portNumber(port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0) {
            error = errno;
        } else if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            error = errno;
            ::close(fd);
            fd = -1;
        }
    }
    ~HeldPort()
    {
        if (fd >= 0)
            ::close(fd);
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    bool held() const { return fd >= 0; }
    quint16 number() const { return portNumber; }
    // The errno of the failed socket or bind; 0 when held.
    int bindError() const { return error; }

private:
    int fd;
    quint16 portNumber;
    int error = 0;
};

// Every port of the event range out of the receiver's reach: held here, or
// held by another program (the bind fails with EADDRINUSE, which the
// receiver meets all the same). Returns how many another program holds, -1
// on any other failure (told in `error`).
inline int takeEventPorts(std::vector<std::unique_ptr<HeldPort>>& blockers, QString& error)
{
    int elsewhere = 0;
    for (int port = YvQtInterlayers::ToolExecution::DunmereExecution::kFirstEventPort;
         port <= YvQtInterlayers::ToolExecution::DunmereExecution::kLastEventPort; ++port) {
        auto held = std::make_unique<HeldPort>(quint16(port));
        if (!held->held()) {
            if (held->bindError() != EADDRINUSE) {
                error = QStringLiteral("port %1: %2")
                            .arg(port)
                            .arg(QString::fromLocal8Bit(std::strerror(held->bindError())));
                return -1;
            }
            ++elsewhere;
        }
        blockers.push_back(std::move(held));
    }
    return elsewhere;
}

// Whether a port of the event range can be bound now.
inline bool eventPortFree()
{
    for (int port = YvQtInterlayers::ToolExecution::DunmereExecution::kFirstEventPort;
         port <= YvQtInterlayers::ToolExecution::DunmereExecution::kLastEventPort; ++port) {
        if (HeldPort(quint16(port)).held())
            return true;
    }
    return false;
}
