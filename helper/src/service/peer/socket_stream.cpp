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
#include <cerrno>

namespace helper {

namespace {

constexpr std::chrono::seconds kReadTimeout(5);
constexpr std::chrono::seconds kWriteTimeout(5);
// Bounds the captured head; the library refuses longer heads by itself.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;

bool waitFor(NativeSocket socket, short events, std::chrono::milliseconds timeout)
{
#ifdef _WIN32
    WSAPOLLFD watched{static_cast<SOCKET>(socket), events, 0};
    return ::WSAPoll(&watched, 1, static_cast<INT>(timeout.count())) > 0;
#else
    pollfd watched{socket, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
#endif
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

void SocketStream::beginRequest()
{
    m_head.clear();
    m_capturing = true;
}

bool SocketStream::waitReadable(std::chrono::milliseconds timeout) const
{
    return m_bufferBegin < m_bufferEnd || waitFor(m_socket, POLLIN, timeout);
}

bool SocketStream::is_readable() const
{
    return waitReadable(kReadTimeout);
}

bool SocketStream::is_writable() const
{
    return waitFor(m_socket, POLLOUT, kWriteTimeout);
}

ssize_t SocketStream::read(char* ptr, size_t size)
{
    if (m_bufferBegin == m_bufferEnd) {
        if (!is_readable())
            return -1;
#ifdef _WIN32
        const int received = ::recv(static_cast<SOCKET>(m_socket), m_buffer.data(),
                                    static_cast<int>(m_buffer.size()), 0);
#else
        ssize_t received = 0;
        do {
            received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
#endif
        if (received <= 0)
            return received;
        m_bufferBegin = 0;
        m_bufferEnd = static_cast<std::size_t>(received);
    }
    const std::size_t count = std::min(size, m_bufferEnd - m_bufferBegin);
    std::copy_n(m_buffer.data() + m_bufferBegin, count, ptr);
    m_bufferBegin += count;
    capture(ptr, count);
    return static_cast<ssize_t>(count);
}

void SocketStream::capture(const char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size && m_capturing; ++i) {
        m_head += bytes[i];
        if (m_head.ends_with("\r\n\r\n") || m_head.ends_with("\n\n") ||
            m_head.size() >= kMaxHeadBytes)
            m_capturing = false;
    }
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
