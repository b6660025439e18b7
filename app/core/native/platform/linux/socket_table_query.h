#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace core {

// How much of the socket table a query reads: the one socket it names, or every socket that
// matches (the kernel then ends its answer with a message of its own).
enum class SocketTableScope { One, All };

// Sends `request`, one whole NETLINK_SOCK_DIAG message whose sequence number is `sequence`, and
// hands the payload of each socket the kernel reports to `onSocket`. Returns false when the
// kernel cannot be asked, reports an error, or answers late, malformed or past a bound; the
// sockets handed over by then are only part of the answer, so a caller that acts on what is
// absent must act on nothing.
[[nodiscard]] bool
querySocketTable(std::span<const std::byte> request, unsigned sequence, SocketTableScope scope,
                 const std::function<void(std::span<const std::byte>)>& onSocket);

} // namespace core
