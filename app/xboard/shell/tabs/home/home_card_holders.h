#pragma once

#include "app/core/helper_service_state.h"
#include "app/xboard/shell/adapters/xb_current_line.h"
#include "app/xboard/shell/adapters/xb_mode_adapter.h"
#include "app/xboard/shell/adapters/xb_network_adapter.h"
#include "app/xboard/shell/adapters/xb_traffic_adapter.h"

#include "reactive/provider.h"

#include <optional>

namespace xbpanel {

struct HomeTakeover {
    bool systemProxy = false;
    bool tun = false;
    std::optional<core::HelperServiceState> helperService;
    bool operator==(const HomeTakeover&) const = default;
};

// What each Home card reads, through its adapter, so that each card rebuilds on its own.
extern const reactive::Provider<XbSpeeds> homeSpeedsProvider;
extern const reactive::Provider<std::optional<XbMode>> homeModeProvider;
extern const reactive::Provider<HomeTakeover> homeTakeoverProvider;
extern const reactive::Provider<XbIpStatus> homeIpStatusProvider;
extern const reactive::Provider<std::optional<XbCurrentLine>> homeCurrentLineProvider;

} // namespace xbpanel
