#pragma once

#include "app/core/helper_service_state.h"

#include "reactive/provider.h"

#include <optional>

namespace reactive {
class Container;
class Ref;
} // namespace reactive

namespace xbpanel {

// The two ways the core client takes over traffic, as the Home tab's switches change them:
// each write changes its one flag and keeps everything else stored beside it.
class XbTakeoverAdapter final {
public:
    [[nodiscard]] bool systemProxyEnabled(reactive::Ref& ref) const;
    [[nodiscard]] bool tunEnabled(reactive::Ref& ref) const;
    // The state of the helper service TUN needs; none until it is known, or where no helper is
    // asked.
    [[nodiscard]] std::optional<core::HelperServiceState> helperService(reactive::Ref& ref) const;
    void setSystemProxy(reactive::Container& container, bool enabled) const;
    void setTun(reactive::Container& container, bool enabled) const;

    bool operator==(const XbTakeoverAdapter&) const = default;
};

extern const reactive::Provider<XbTakeoverAdapter> xbTakeoverAdapterProvider;

} // namespace xbpanel
