#pragma once

#include <cstdint>
#include <optional>

namespace core {

// The process id of the peer of a connected local socket, when the platform tells it.
[[nodiscard]] std::optional<std::uint32_t> peerProcessId(std::intptr_t socketDescriptor);

} // namespace core
