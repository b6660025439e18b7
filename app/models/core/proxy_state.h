#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace models {

// What the system proxy is set from.
struct ProxyState {
    // The core runs and the current network does not suspend the proxy.
    bool isStart = false;
    bool systemProxy = false;
    // The hosts the system proxy leaves alone.
    std::vector<std::string> bassDomain;
    std::int64_t port = 0;

    friend bool operator==(const ProxyState&, const ProxyState&) = default;
};

} // namespace models
