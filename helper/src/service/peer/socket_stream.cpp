#include "helper/src/service/peer/socket_stream.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>

namespace helper {

namespace {

constexpr std::chrono::seconds kWriteTimeout(5);

bool waitFor(NativeSocket socket, short events, SocketStream::Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - SocketStream::Clock::now());
        const int timeout = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
            left.count() + 1, 0, std::chrono::milliseconds(std::chrono::hours(1)).count()));
#ifdef _WIN32
        WSAPOLLFD watched{static_cast<SOCKET>(socket), events, 0};
        return ::WSAPoll(&watched, 1, static_cast<INT>(timeout)) > 0;
#else
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, timeout);
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
#endif
    }
}

void endpointOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
        port = ntohs(ipv6.sin6_port);
    }
    ip = text;
}

} // namespace

SocketStream::SocketStream(NativeSocket socket) : m_socket(socket) {}

SocketStream::HeadResult SocketStream::readHead(Clock::time_point deadline)
{
    m_buffer.erase(0, m_consumed);
    m_consumed = 0;
    m_headSize = 0;
    m_bodyReadFailed = false;
    m_deadline = deadline;
    HeadScanner scanner;
    for (;;) {
        const HeadScan scan = scanner.scan(m_buffer);
        switch (scan.state) {
        case HeadScan::State::Complete:
            m_headSize = scan.size;
            return HeadResult::Complete;
        case HeadScan::State::TooLarge:
            return HeadResult::TooLarge;
        case HeadScan::State::Malformed:
            return HeadResult::Malformed;
        case HeadScan::State::Incomplete:
            break;
        }
        if (!waitFor(m_socket, POLLIN, m_deadline) || !receive())
            return HeadResult::Ended;
    }
}

std::string_view SocketStream::rawHead() const noexcept
{
    return std::string_view(m_buffer).substr(0, m_headSize);
}

bool SocketStream::receive()
{
    std::array<char, 4096> chunk;
#ifdef _WIN32
    const int received =
        ::recv(static_cast<SOCKET>(m_socket), chunk.data(), static_cast<int>(chunk.size()), 0);
#else
    ssize_t received = 0;
    do {
        received = ::recv(m_socket, chunk.data(), chunk.size(), 0);
    } while (received < 0 && errno == EINTR);
#endif
    if (received <= 0)
        return false;
    m_buffer.append(chunk.data(), static_cast<std::size_t>(received));
    return true;
}

bool SocketStream::waitReadable(Clock::time_point deadline) const
{
    return m_consumed < m_buffer.size() || waitFor(m_socket, POLLIN, deadline);
}

bool SocketStream::is_readable() const
{
    return waitReadable(m_deadline);
}

bool SocketStream::is_writable() const
{
    return waitFor(m_socket, POLLOUT, Clock::now() + kWriteTimeout);
}

ssize_t SocketStream::read(char* ptr, size_t size)
{
    if (m_consumed == m_buffer.size()) {
        m_buffer.clear();
        m_consumed = 0;
        if (!is_readable() || !receive()) {
            m_bodyReadFailed = true;
            return -1;
        }
    }
    const std::size_t count = std::min(size, m_buffer.size() - m_consumed);
    std::copy_n(m_buffer.data() + m_consumed, count, ptr);
    m_consumed += count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* ptr, size_t size)
{
    if (!is_writable())
        return -1;
#ifdef _WIN32
    return ::send(static_cast<SOCKET>(m_socket), ptr, static_cast<int>(size), 0);
#else
    ssize_t sent = 0;
    do {
        sent = ::send(m_socket, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
#endif
}

bool SocketStream::writeAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = write(bytes.data(), bytes.size());
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(static_cast<socket_t>(m_socket), reinterpret_cast<sockaddr*>(&address),
                      &length) == 0)
        endpointOf(address, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(static_cast<socket_t>(m_socket), reinterpret_cast<sockaddr*>(&address),
                      &length) == 0)
        endpointOf(address, ip, port);
}

} // namespace helper
