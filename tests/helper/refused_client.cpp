// Connects to the helper on 127.0.0.1 at the given port, sends one request and exits with 0 when
// the connection ends without a single reply byte, 1 when a reply came, 2 on a local failure.
// The helper's tests run it under another account.
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(std::atoi(argv[1])));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 2;
    const char request[] = "GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(fd, request, std::strlen(request), MSG_NOSIGNAL);
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char byte = 0;
    const ssize_t received = ::recv(fd, &byte, 1, 0);
    if (received > 0)
        return 1;
    // Closed with the request unread, the connection may end with a reset instead of an end.
    return received == 0 || errno == ECONNRESET ? 0 : 2;
}
