#ifdef _WIN32

#include "helper/src/platform/listener_socket.h"

#include "helper/src/platform/os_error.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace helper {

namespace {

constexpr int kBacklog = 128;

OsError lastSocketError()
{
    return OsError(::WSAGetLastError());
}

void startWinsock()
{
    static const int started = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data);
    }();
    if (started != 0)
        throw OsError(started);
}

} // namespace

ListenerSocket ListenerSocket::bindLoopback()
{
    startWinsock();
    // Overlapped and never inherited: the core must not receive the listener.
    const SOCKET socket = ::WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET)
        throw lastSocketError();
    ListenerSocket listener(static_cast<NativeSocket>(socket));
    u_long nonBlocking = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0 ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, kBacklog) != 0)
        throw lastSocketError();
    return listener;
}

ListenerSocket::ListenerSocket(ListenerSocket&& other) noexcept : m_socket(other.m_socket)
{
    other.m_socket = static_cast<NativeSocket>(INVALID_SOCKET);
}

ListenerSocket::~ListenerSocket()
{
    if (m_socket != static_cast<NativeSocket>(INVALID_SOCKET))
        ::closesocket(static_cast<SOCKET>(m_socket));
}

std::uint16_t ListenerSocket::port() const
{
    sockaddr_in address{};
    int length = sizeof address;
    if (::getsockname(static_cast<SOCKET>(m_socket), reinterpret_cast<sockaddr*>(&address),
                      &length) != 0)
        throw lastSocketError();
    return ntohs(address.sin_port);
}

std::optional<NativeSocket> ListenerSocket::accept(std::chrono::milliseconds timeout)
{
    WSAPOLLFD watched{static_cast<SOCKET>(m_socket), POLLRDNORM, 0};
    const int ready = ::WSAPoll(&watched, 1, static_cast<INT>(timeout.count()));
    if (ready == SOCKET_ERROR)
        throw lastSocketError();
    if (ready == 0)
        return std::nullopt;
    const SOCKET connection = ::accept(static_cast<SOCKET>(m_socket), nullptr, nullptr);
    if (connection == INVALID_SOCKET) {
        if (::WSAGetLastError() == WSAEWOULDBLOCK)
            return std::nullopt;
        throw lastSocketError();
    }
    // Accepted sockets take the listener's non-blocking mode; connections are served blocking.
    u_long blocking = 0;
    ::ioctlsocket(connection, FIONBIO, &blocking);
    return static_cast<NativeSocket>(connection);
}

void closeSocket(NativeSocket socket) noexcept
{
    ::closesocket(static_cast<SOCKET>(socket));
}

void shutdownSocket(NativeSocket socket) noexcept
{
    ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
}

} // namespace helper

#endif
