/*
 * Asks the kernel through SO_PEERCRED which process is at the other end of a local socket.
 */
#include "app/core/native/peer_process_id.h"

#include <sys/socket.h>

namespace core {

std::optional<std::uint32_t> peerProcessId(std::intptr_t socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // A pid of 0 counts as unknown; Linux reports it for a peer outside this process's PID
    // namespace.
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials,
                   &length) != 0 ||
        credentials.pid <= 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(credentials.pid);
}

} // namespace core
