#pragma once

#include "app/core/helper_service_state.h"

#include "reactive/async_provider.h"

#include <functional>
#include <optional>

namespace providers {

// The helper service's state as the TUN settings show it; none where no helper is asked (a
// container without helperServiceStateFrom, such as the gallery's), and then nothing is shown.
extern const reactive::AsyncProvider<std::optional<core::HelperServiceState>>
    helperServiceStateProvider;

using HelperServiceProbe = std::function<QCoro::Task<core::HelperServiceState>()>;

// Loads the holder from the probe, asked again whenever TUN's authorization changes, since an
// installation ends in one, and each time a screen starts watching anew.
[[nodiscard]] reactive::Override helperServiceStateFrom(HelperServiceProbe probe);

} // namespace providers
