#include "helper/src/platform/listener_socket.h"

#include "helper/src/platform/os_error.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace helper {

namespace {

constexpr int kBacklog = 128;

} // namespace

ListenerSocket ListenerSocket::bindLoopback()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw lastOsError();
    ListenerSocket listener(fd);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, kBacklog) != 0)
        throw lastOsError();
    return listener;
}

ListenerSocket::ListenerSocket(ListenerSocket&& other) noexcept : m_socket(other.m_socket)
{
    other.m_socket = -1;
}

ListenerSocket::~ListenerSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

std::uint16_t ListenerSocket::port() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw lastOsError();
    return ntohs(address.sin_port);
}

std::optional<NativeSocket> ListenerSocket::accept(std::chrono::milliseconds timeout)
{
    pollfd watched{m_socket, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
    if (ready < 0 && errno != EINTR)
        throw lastOsError();
    if (ready <= 0)
        return std::nullopt;
    const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0)
        return connection;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED)
        return std::nullopt;
    throw lastOsError();
}

void closeSocket(NativeSocket socket) noexcept
{
    ::close(socket);
}

void shutdownSocket(NativeSocket socket) noexcept
{
    ::shutdown(socket, SHUT_RDWR);
}

} // namespace helper
