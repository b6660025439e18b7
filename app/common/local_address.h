#pragma once

#include <functional>
#include <string>
#include <vector>

namespace common {

struct InterfaceAddress {
    enum class Family { IPv4, IPv6 };

    std::string text;
    Family family = Family::IPv4;

    friend bool operator==(const InterfaceAddress&, const InterfaceAddress&) = default;
};

struct NetworkInterfaceInfo {
    std::string name;
    std::vector<InterfaceAddress> addresses;

    friend bool operator==(const NetworkInterfaceInfo&, const NetworkInterfaceInfo&) = default;
};

enum class IncludeLoopback { No, Yes };

// Where the interfaces come from: the operating system's (listNetworkInterfaces) in the program.
using InterfaceLister = std::function<std::vector<NetworkInterfaceInfo>(IncludeLoopback)>;

// The machine's interfaces with their addresses of both families, from the operating system.
[[nodiscard]] std::vector<NetworkInterfaceInfo>
listNetworkInterfaces(IncludeLoopback includeLoopback = IncludeLoopback::No);

// The intranet address to show among the interfaces `interfaces` lists (loopback left out): a
// wireless or first wired interface first, IPv4 first; "" when no interface has an address.
[[nodiscard]] std::string localIpAddress(const InterfaceLister& interfaces);
// The same over the operating system's interfaces.
[[nodiscard]] std::string getLocalIpAddress();

} // namespace common
