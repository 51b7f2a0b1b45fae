/*
 * Wraps an event's type name and data in one JSON object, compresses the text and sends it as a
 * single UDP datagram. All of this happens inside send, on the calling thread; the constructors
 * only prepare the socket and the target address.
 */
#include "execution/SocketEventSystem/socketeventsender.h"

#include <fcntl.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "execution/SocketEventSystem/eventcompression.h"
#include "execution/SocketEventSystem/eventtrace.h"

namespace {
constexpr unsigned short kDefaultEventPort = 30001;
}

SocketEventSender::SocketEventSender()
    : SocketEventSender(kDefaultEventPort)
{
}

SocketEventSender::SocketEventSender(unsigned short port)
    : m_remote(boost::asio::ip::make_address_v4("127.0.0.1"), port)
    , m_socket(m_io)
{
    // The socket is not bound, so the system picks a source port at the first send.
    m_socket.open(boost::asio::ip::udp::v4());
    // Asio opens sockets without close-on-exec: the engine must not inherit this one.
    ::fcntl(m_socket.native_handle(), F_SETFD, ::fcntl(m_socket.native_handle(), F_GETFD) | FD_CLOEXEC);
}

SocketEventSender::~SocketEventSender() = default;

void SocketEventSender::send(const std::shared_ptr<IEvent>& event)
{
    if (!event)
        return;
    EventDocument message(rapidjson::kObjectType);
    auto& allocator = message.GetAllocator();
    const EventDocument data = event->serialize();
    // The values of data live in its own pool, which dies with it; the deep copy moves them into
    // the pool of message, as AddMember requires.
    rapidjson::Value dataCopy(data, allocator);
    const std::string& type = event->type();
    message.AddMember("type", rapidjson::Value(type.c_str(), static_cast<rapidjson::SizeType>(type.size()), allocator),
                      allocator);
    message.AddMember("data", dataCopy, allocator);

    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    // A non-finite progress stops the writer half-way; a cut text is never sent.
    if (!message.Accept(writer)) {
        EventTrace::writeF("\nEvent of type %s can not be written as JSON", type.c_str());
        return;
    }

    // An empty result means there is nothing usable to send, so no datagram goes out.
    const std::string datagram = compressEvent(text.GetString(), text.GetSize());
    if (datagram.empty())
        return;
    // A blocking call, so m_io never has to run; this overload throws on failure.
    m_socket.send_to(boost::asio::buffer(datagram), m_remote);
}
