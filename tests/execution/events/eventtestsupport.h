/*
 * Gives the event tests a sender, a recording handler and a trace capture. The sender opens and
 * closes a socket of its own per datagram; the handler and the capture collect under a mutex and
 * hand out copies, so a test can read them while another thread still adds. Nothing here waits for
 * an arrival: that is left to the tests.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "execution/SocketEventSystem/eventcompression.h"
#include "execution/SocketEventSystem/eventtrace.h"
#include "execution/SocketEventSystem/ieventhandler.h"

// Helpers shared by the event tests: raw datagrams from plain POSIX sockets
// (so the transport is checked against something other than itself), a
// handler that records what it gets and a capture of the trace lines.
namespace EventTestSupport {

inline std::string zipped(const std::string& text)
{
    return compressEvent(text.data(), text.size());
}

// Sends one datagram to 127.0.0.1:port, optionally from a given local address.
inline bool sendDatagram(unsigned short port, const std::string& bytes, const char* fromAddress = nullptr)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    // Binding to a local address sets the sender that the receiver sees; the port stays 0, so the
    // system picks one.
    if (fromAddress) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, fromAddress, &local.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(fd);
            return false;
        }
    }
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ssize_t sent =
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    ::close(fd);
    // A datagram goes out whole or not at all. An empty string sends a datagram of length 0 and
    // gives true (0 == 0). True means handed to the system, not received.
    return sent == static_cast<ssize_t>(bytes.size());
}

// Takes events of one exact type name. The shared pointers it keeps hold the events alive for
// later checks.
class RecordingHandler : public IEventHandler
{
public:
    explicit RecordingHandler(std::string accepted)
        : m_accepted(std::move(accepted))
    {
    }
    bool canHandle(std::string type) override { return type == m_accepted; }
    void handle(const std::shared_ptr<IEvent>& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    std::vector<std::shared_ptr<IEvent>> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::string m_accepted;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<IEvent>> m_events;
};

// Diverts the trace lines for its lifetime. The sink captures this, hence no copying, and the
// destructor removes it before the members go. It does not put an earlier sink back, so captures
// should not overlap.
class TraceCapture
{
public:
    TraceCapture()
    {
        EventTrace::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~TraceCapture() { EventTrace::setSink(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace EventTestSupport
