#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "execution/SocketEventSystem/eventreceiver.h"

// Receives engine events on 127.0.0.1:port. The socket's asynchronous work runs
// on an own I/O thread; parsing, dispatch and the handlers run on the thread
// that calls receive. Only datagrams from loopback senders are looked at; a
// datagram that cannot be inflated, parsed or turned into an event is traced
// and skipped, so only socket errors leave receive as exceptions.
class SocketEventReceiver : public EventReceiver
{
public:
    static constexpr std::size_t kReceiveBufferSize = 65535;

    SocketEventReceiver();
    // Port 0 lets the system choose a free port (see port()).
    // Raises boost::system::system_error when the socket cannot be opened or bound.
    explicit SocketEventReceiver(unsigned short port);
    ~SocketEventReceiver() override;

    // Blocks until one datagram has been handled.
    void receive() override;
    // True when a datagram was received, parsed and dispatched; false on
    // time-out and for a datagram that was skipped.
    bool receive(std::chrono::milliseconds timeout) override;
    // Safe to call more than once; not from the I/O thread.
    void shutdown() override;
    // Ends a timed receive that is waiting, and makes every later one return
    // false at once, so the receiving thread can be stopped without waiting
    // for its time-out. Callable from any thread.
    void interrupt();

    unsigned short port() const;

private:
    bool dispatchDatagram(const char* data, std::size_t size, const boost::asio::ip::udp::endpoint& sender);

    boost::asio::io_context m_io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_workGuard;
    bool m_holdsWork = true;
    bool m_shutDown = false;
    std::atomic<bool> m_interrupted{false};
    boost::asio::ip::udp::endpoint m_localEndpoint;
    boost::asio::ip::udp::socket m_socket;
    std::thread m_ioThread;
};
