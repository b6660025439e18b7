#pragma once

#include "reactive/provider.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
class Ref;
} // namespace reactive

namespace xbpanel {

// The exit address as the Home tab's card shows it: the last result stays while a new check
// runs and after one fails.
struct XbIpStatus {
    bool checking = false;
    bool failed = false;
    std::optional<std::string> ip = {};
    std::optional<std::string> countryCode = {};

    [[nodiscard]] bool hasIp() const { return ip && !ip->empty(); }
    bool operator==(const XbIpStatus&) const = default;
};

class XbNetworkAdapter final {
public:
    [[nodiscard]] XbIpStatus status(reactive::Ref& ref) const;
    // Checks again at once, clearing the shown result.
    void refresh(reactive::Container& container) const;

    bool operator==(const XbNetworkAdapter&) const = default;
};

extern const reactive::Provider<XbNetworkAdapter> xbNetworkAdapterProvider;

} // namespace xbpanel
