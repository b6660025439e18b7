#pragma once

#include "reactive/provider.h"

#include <optional>

namespace reactive {
class Container;
class Ref;
} // namespace reactive

namespace xbpanel {

// The two outbound modes the panel offers; the core's direct mode has none.
enum class XbMode { Smart, Global };

// Bridges the panel's mode choice to the core client's outbound mode.
class XbModeAdapter final {
public:
    // The overlay's mode as the panel shows it; none in direct mode. Watched.
    [[nodiscard]] std::optional<XbMode> mode(reactive::Ref& ref) const;
    [[nodiscard]] std::optional<XbMode> mode(reactive::Container& container) const;
    // Through the setup action, which also points the current group at GLOBAL for global.
    void setMode(reactive::Container& container, XbMode mode) const;
    // Moves an overlay left in direct mode to rule, which the panel offers instead; true when
    // it did. Rule and global are left as they are.
    bool normalize(reactive::Container& container) const;

    bool operator==(const XbModeAdapter&) const = default;
};

extern const reactive::Provider<XbModeAdapter> xbModeAdapterProvider;

} // namespace xbpanel
