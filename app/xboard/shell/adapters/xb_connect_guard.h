#pragma once

#include "app/xboard/shell/adapters/xb_connect_block.h"
#include "app/xboard/view_models/xb_toast_request.h"

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The guard's inputs as the panel and the core client hold them now.
[[nodiscard]] XbConnectGuardInputs connectGuardInputsOf(reactive::Container& container);

// The Home tab's check before a connect: none lets it proceed; a reason means the toast that
// explains it was shown. Never throws.
[[nodiscard]] std::optional<XbConnectBlock>
checkConnectBlock(reactive::Container& container,
                  const std::function<void(const XbToastRequest&)>& showToast);

} // namespace xbpanel
