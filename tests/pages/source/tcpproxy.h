/*
 * Forwards bytes both ways between local clients and a local server port, and can be stopped and
 * started again at will. start() opens the listening socket and a wake pipe, then starts a thread
 * whose run() loop waits in one poll() for new clients, for data on the links and for the pipe.
 * stop() writes to the pipe, joins the thread and closes what start() opened. There is no lock:
 * start() and stop() change the members only while the thread does not run, so both belong to one
 * controlling thread.
 */
#pragma once
// A TCP forwarder on 127.0.0.1 in a thread of its own, so a test can take a
// database server away (and bring it back) while the program under test
// blocks its own thread in ODBC calls.

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace SourceTest {

class TcpProxy
{
public:
    // A std::thread destroyed while joinable ends the program, so it is joined first.
    ~TcpProxy() { stop(); }

    // Listens on `listenPort` (0: any free port) and forwards to `targetPort`.
    bool start(int targetPort, int listenPort = 0)
    {
        stop();
        m_target = targetPort;
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listen < 0)
            return false;
        // Lets a restart bind the same port while connections of the previous run still linger in
        // TIME_WAIT.
        const int on = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address = loopback(listenPort);
        socklen_t length = sizeof address;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(m_wake) != 0) {
            ::close(m_listen);
            m_listen = -1;
            return false;
        }
        // getsockname() has put the real port into address, so this is right for listenPort 0 too.
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
        return true;
    }

    // Closes the listening socket and every forwarded connection.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &byte, 1);
        // The thread polls these descriptors until it ends, so they are closed only after the
        // join.
        m_thread.join();
        ::close(m_wake[0]);
        ::close(m_wake[1]);
        ::close(m_listen);
        m_listen = -1;
    }

    // stop() leaves the number in place, so it can be passed to start() to come back on the same
    // port.
    int port() const { return m_port; }

private:
    static sockaddr_in loopback(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return address;
    }

    static bool sendAll(int fd, const char* data, ssize_t size)
    {
        // send() may take less than asked: of 65536 bytes a first call may take 40000, leaving
        // 25536 for the next round.
        while (size > 0) {
            const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= sent;
        }
        return true;
    }

    void run()
    {
        std::vector<std::pair<int, int>> links;
        for (;;) {
            // Slot 0 is the wake pipe, slot 1 the listener; link i has slots 2 + 2i and 3 + 2i, so
            // link 1 has 4 and 5.
            std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
            for (const auto& link : links) {
                fds.push_back({link.first, POLLIN, 0});
                fds.push_back({link.second, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), -1) < 0)
                break;
            if (fds[0].revents)
                break;
            if (fds[1].revents & POLLIN) {
                const int client = ::accept(m_listen, nullptr, nullptr);
                const int server = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in target = loopback(m_target);
                if (client >= 0 && server >= 0 &&
                    ::connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
                    links.push_back({client, server});
                } else {
                    if (client >= 0)
                        ::close(client);
                    if (server >= 0)
                        ::close(server);
                }
                // fds no longer matches links after a new link; unread data is reported again by
                // the next poll().
                continue;
            }
            std::vector<std::pair<int, int>> kept;
            for (size_t i = 0; i < links.size(); ++i) {
                const pollfd& from = fds[2 + 2 * i];
                const pollfd& to = fds[3 + 2 * i];
                bool open = true;
                char buffer[65536];
                if (from.revents) {
                    const ssize_t got = ::recv(links[i].first, buffer, sizeof buffer, 0);
                    // End of stream or an error on one side ends the link, and both its sockets
                    // are closed below.
                    open = got > 0 && sendAll(links[i].second, buffer, got);
                }
                if (open && to.revents) {
                    const ssize_t got = ::recv(links[i].second, buffer, sizeof buffer, 0);
                    open = got > 0 && sendAll(links[i].first, buffer, got);
                }
                if (open) {
                    kept.push_back(links[i]);
                } else {
                    ::close(links[i].first);
                    ::close(links[i].second);
                }
            }
            links = kept;
        }
        for (const auto& link : links) {
            ::close(link.first);
            ::close(link.second);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    int m_target = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};

} // namespace SourceTest
