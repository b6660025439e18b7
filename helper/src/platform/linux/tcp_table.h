#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace helper {

// One end of an IPv4 connection: the address as stored in a sockaddr_in (network order) and
// the port in host order.
struct Ipv4Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

// The uid of the row of a /proc/net/tcp (or, with `ipv6Table`, /proc/net/tcp6, where IPv4 peers
// show as IPv4-mapped addresses) table whose local end is `local` and remote end is `remote`.
[[nodiscard]] std::optional<std::uint32_t> findTcpRowOwner(std::string_view table, bool ipv6Table,
                                                           Ipv4Endpoint local, Ipv4Endpoint remote);

} // namespace helper
