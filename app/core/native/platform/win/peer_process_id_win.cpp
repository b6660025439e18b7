#include "app/core/native/peer_process_id.h"

#include <windows.h>

namespace core {

std::optional<std::uint32_t> peerProcessId(std::intptr_t socketDescriptor)
{
    ULONG pid = 0;
    if (!GetNamedPipeClientProcessId(reinterpret_cast<HANDLE>(socketDescriptor), &pid) || pid == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(pid);
}

} // namespace core
