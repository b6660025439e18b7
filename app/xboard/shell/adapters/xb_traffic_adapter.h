#pragma once

#include "reactive/provider.h"

namespace reactive {
class Ref;
}

namespace xbpanel {

// Download and upload in bytes per second.
struct XbSpeeds {
    double down = 0;
    double up = 0;
    bool operator==(const XbSpeeds&) const = default;
};

// The core client's transfer rates as the Home tab shows them.
class XbTrafficAdapter final {
public:
    // The newest sample's rates, 0 and 0 before the first. Watches only the newest sample.
    [[nodiscard]] XbSpeeds speeds(reactive::Ref& ref) const;

    bool operator==(const XbTrafficAdapter&) const = default;
};

extern const reactive::Provider<XbTrafficAdapter> xbTrafficAdapterProvider;

} // namespace xbpanel
