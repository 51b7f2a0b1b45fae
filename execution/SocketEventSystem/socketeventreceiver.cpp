#include "execution/SocketEventSystem/socketeventreceiver.h"

#include <array>
#include <future>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/post.hpp>

#include "execution/SocketEventSystem/eventdatagram.h"
#include "execution/SocketEventSystem/eventtrace.h"

namespace {

constexpr unsigned short kDefaultEventPort = 30001;

// The engine may send a burst faster than one receive per datagram can follow;
// a larger socket buffer carries the burst instead of dropping it. The system
// caps the size at its own limit (net.core.rmem_max).
constexpr int kSocketReceiveBufferBytes = 4 * 1024 * 1024;

// The state of one asynchronous receive. It is shared with the completion
// handler, so a receive that outlives its caller writes into live memory.
struct PendingReceive
{
    std::array<char, SocketEventReceiver::kReceiveBufferSize> buffer;
    boost::asio::ip::udp::endpoint sender;
    std::promise<std::size_t> done;
};

} // namespace

SocketEventReceiver::SocketEventReceiver()
    : SocketEventReceiver(kDefaultEventPort)
{
}

SocketEventReceiver::SocketEventReceiver(unsigned short port)
    : m_workGuard(boost::asio::make_work_guard(m_io))
    // Loopback only: the engine runs on this machine and nobody else may feed us events.
    , m_localEndpoint(boost::asio::ip::address_v4::loopback(), port)
    , m_socket(m_io)
{
    m_socket.open(boost::asio::ip::udp::v4());
    // Asio opens sockets without close-on-exec: the engine must not inherit this one.
    ::fcntl(m_socket.native_handle(), F_SETFD, ::fcntl(m_socket.native_handle(), F_GETFD) | FD_CLOEXEC);
    // A smaller buffer only means more loss under overload, so a refusal is no error.
    boost::system::error_code ignored;
    m_socket.set_option(boost::asio::socket_base::receive_buffer_size(kSocketReceiveBufferBytes), ignored);
    m_socket.bind(m_localEndpoint);
    m_ioThread = std::thread([this] { m_io.run(); });
}

SocketEventReceiver::~SocketEventReceiver()
{
    shutdown();
    boost::system::error_code ignored;
    m_socket.close(ignored);
}

unsigned short SocketEventReceiver::port() const
{
    boost::system::error_code ec;
    const auto endpoint = m_socket.local_endpoint(ec);
    return ec ? m_localEndpoint.port() : endpoint.port();
}

void SocketEventReceiver::receive()
{
    std::array<char, kReceiveBufferSize> buffer;
    boost::asio::ip::udp::endpoint sender;
    const std::size_t size = m_socket.receive_from(boost::asio::buffer(buffer), sender);
    if (size == 0)
        return;
    dispatchDatagram(buffer.data(), size, sender);
}

bool SocketEventReceiver::receive(std::chrono::milliseconds timeout)
{
    if (m_interrupted.load())
        return false;
    if (m_shutDown) {
        // Nothing can arrive any more; still behave like a time-out so a caller's loop does not spin.
        if (timeout.count() > 0)
            std::this_thread::sleep_for(timeout);
        return false;
    }

    // Under load a datagram is usually waiting already: take it on this thread,
    // without the round trip through the I/O thread. No operation of an earlier
    // call is pending on the socket here, as each call waits for its own.
    {
        std::array<char, kReceiveBufferSize> buffer;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t size = ::recvfrom(m_socket.native_handle(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size >= 0) {
            // The socket is IPv4; a sender of any other form is no loopback sender.
            if (from.sin_family != AF_INET)
                return false;
            const boost::asio::ip::udp::endpoint sender(boost::asio::ip::address_v4(ntohl(from.sin_addr.s_addr)),
                                                        ntohs(from.sin_port));
            return dispatchDatagram(buffer.data(), static_cast<std::size_t>(size), sender);
        }
        // Nothing waiting (or an error, which the asynchronous receive reports in its own way).
    }

    // Plain new: the 64 KiB buffer needs no zero fill before the socket writes it.
    std::shared_ptr<PendingReceive> pending(new PendingReceive);
    std::future<std::size_t> result = pending->done.get_future();
    // Every socket operation runs on the I/O thread, in the order posted, so a
    // cancel never hits the receive of a later call.
    boost::asio::post(m_io, [this, pending] {
        // An interrupt's cancel may have run before this receive was started.
        if (m_interrupted.load()) {
            pending->done.set_exception(std::make_exception_ptr(
                boost::system::system_error(boost::asio::error::operation_aborted, "receive_from")));
            return;
        }
        m_socket.async_receive_from(boost::asio::buffer(pending->buffer), pending->sender,
                                    [pending](const boost::system::error_code& ec, std::size_t size) {
                                        if (ec)
                                            pending->done.set_exception(std::make_exception_ptr(
                                                boost::system::system_error(ec, "receive_from")));
                                        else
                                            pending->done.set_value(size);
                                    });
    });

    if (timeout.count() <= 0 || result.wait_for(timeout) != std::future_status::ready) {
        boost::asio::post(m_io, [this] {
            boost::system::error_code ignored;
            m_socket.cancel(ignored);
        });
        // The cancel completes the receive at once, either aborted or, when a
        // datagram slipped in meanwhile, with that datagram, which is kept.
        result.wait();
    }

    std::size_t size = 0;
    try {
        size = result.get();
    } catch (const boost::system::system_error& error) {
        if (error.code() == boost::asio::error::operation_aborted)
            return false;
        throw;
    }
    return dispatchDatagram(pending->buffer.data(), size, pending->sender);
}

bool SocketEventReceiver::dispatchDatagram(const char* data, std::size_t size,
                                           const boost::asio::ip::udp::endpoint& sender)
{
    if (!sender.address().is_loopback())
        return false;

    // An event's JSON is small: its values fit a pool on the stack, so parsing
    // allocates no 64 KiB chunk per datagram. Larger texts spill to the heap.
    char pool[4096];
    rapidjson::MemoryPoolAllocator<> allocator(pool, sizeof pool);
    EventDocument document(&allocator);
    if (!parseEventDatagram(data, size, document))
        return false;

    try {
        processEvent(document);
    } catch (const std::exception& error) {
        // Event data that no creator can use are skipped like any other bad datagram.
        EventTrace::writeF("\nUnable to handle received event: %s", error.what());
        return false;
    }
    return true;
}

void SocketEventReceiver::interrupt()
{
    // Set before the cancel is posted: a receive started after the cancel ran
    // sees the flag on the I/O thread and ends at once.
    m_interrupted.store(true);
    boost::asio::post(m_io, [this] {
        boost::system::error_code ignored;
        m_socket.cancel(ignored);
    });
}

void SocketEventReceiver::shutdown()
{
    if (m_holdsWork) {
        m_workGuard.reset();
        m_holdsWork = false;
    }
    m_io.stop();
    if (m_ioThread.joinable())
        m_ioThread.join();
    boost::system::error_code ignored;
    m_socket.shutdown(boost::asio::ip::udp::socket::shutdown_receive, ignored);
    m_shutDown = true;
}
