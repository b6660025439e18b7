#include "helper/src/platform/caller_identity.h"

#include "helper/src/platform/linux/account_sid.h"
#include "helper/src/platform/linux/tcp_table.h"

#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <sys/socket.h>

namespace helper {

namespace {

std::optional<Ipv4Endpoint> endpointOf(int socket, bool peer)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0 || address.ss_family != AF_INET)
        return std::nullopt;
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    return Ipv4Endpoint{ipv4.sin_addr.s_addr, ntohs(ipv4.sin_port)};
}

std::string readTable(const char* path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::optional<std::string> connectionClientSid(NativeSocket socket)
{
    const auto server = endpointOf(socket, false);
    const auto client = endpointOf(socket, true);
    if (!server || !client)
        return std::nullopt;
    // The client's own end: local is the client, remote is the helper.
    auto owner = findTcpRowOwner(readTable("/proc/net/tcp"), false, *client, *server);
    if (!owner)
        owner = findTcpRowOwner(readTable("/proc/net/tcp6"), true, *client, *server);
    if (!owner)
        return std::nullopt;
    return accountSid(*owner);
}

} // namespace helper
