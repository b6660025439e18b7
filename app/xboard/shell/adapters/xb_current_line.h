#pragma once

#include "app/models/core/compute_groups_state.h"
#include "app/models/core/group.h"
#include "app/models/quelt_config/overlay_enums.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xbpanel {

// The node traffic leaves through, and the group that chose it.
struct XbCurrentLine {
    std::string group;
    std::string node;
    bool operator==(const XbCurrentLine&) const = default;
};

// Starts from the group traffic enters (GLOBAL in global mode, else the first visible group
// that is not GLOBAL, else the first group) and follows each group's choice down to a node.
// None when a group has chosen nothing or the choices run in a circle.
[[nodiscard]] std::optional<XbCurrentLine> currentLineOf(const std::vector<models::Group>& groups,
                                                         const models::SelectedMap& selections,
                                                         models::Mode mode);

// The core's built-in outbounds, which a latency test cannot measure.
[[nodiscard]] bool isBuiltInOutbound(std::string_view name);

} // namespace xbpanel
