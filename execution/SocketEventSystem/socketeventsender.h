#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "execution/SocketEventSystem/ieventsender.h"

// Sends each event as one zlib-compressed JSON datagram to 127.0.0.1.
class SocketEventSender : public IEventSender
{
public:
    SocketEventSender();
    explicit SocketEventSender(unsigned short port);
    ~SocketEventSender() override;

    // Raises boost::system::system_error when the send fails. An event whose
    // JSON cannot be written or compressed is traced and not sent at all.
    void send(const std::shared_ptr<IEvent>& event) override;

private:
    boost::asio::io_context m_io;
    boost::asio::ip::udp::endpoint m_remote;
    boost::asio::ip::udp::socket m_socket;
};
