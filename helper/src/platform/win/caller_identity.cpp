#ifdef _WIN32

#include "helper/src/platform/caller_identity.h"

#include "helper/src/platform/process_owner.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

#include <vector>

namespace helper {

namespace {

constexpr int kMaxTableCalls = 5;

std::optional<sockaddr_in> endpointOf(SOCKET socket, bool peer)
{
    sockaddr_storage address{};
    int length = sizeof address;
    const int result = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0 || address.ss_family != AF_INET)
        return std::nullopt;
    return reinterpret_cast<const sockaddr_in&>(address);
}

// The IPv4 TCP table with owning process ids; it may grow between calls, so the size is asked
// again a bounded number of times.
std::optional<std::vector<DWORD>> fetchTcpTable()
{
    std::vector<DWORD> buffer;
    DWORD size = 0;
    for (int call = 0; call < kMaxTableCalls; ++call) {
        const DWORD result = ::GetExtendedTcpTable(buffer.empty() ? nullptr : buffer.data(), &size,
                                                   FALSE, AF_INET, TCP_TABLE_OWNER_PID_ALL, 0);
        if (result == NO_ERROR)
            return buffer;
        if (result != ERROR_INSUFFICIENT_BUFFER)
            return std::nullopt;
        buffer.assign((size + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> connectionClientSid(NativeSocket socket)
{
    const auto server = endpointOf(static_cast<SOCKET>(socket), false);
    const auto client = endpointOf(static_cast<SOCKET>(socket), true);
    if (!server || !client)
        return std::nullopt;
    const auto buffer = fetchTcpTable();
    if (!buffer || buffer->empty())
        return std::nullopt;

    const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(buffer->data());
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID& row = table->table[i];
        // The client's own end: its local end is the peer, its remote end is the helper.
        if (row.dwLocalAddr != client->sin_addr.s_addr ||
            ntohs(static_cast<u_short>(row.dwLocalPort)) != ntohs(client->sin_port) ||
            row.dwRemoteAddr != server->sin_addr.s_addr ||
            ntohs(static_cast<u_short>(row.dwRemotePort)) != ntohs(server->sin_port))
            continue;
        if (row.dwOwningPid == 0)
            return std::nullopt;
        try {
            return processOwnerSid(row.dwOwningPid);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace helper

#endif
