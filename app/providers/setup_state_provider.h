#pragma once

#include "app/models/core/setup_state.h"

#include "reactive/async_provider.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace providers {

// The setup state of a profile id; none stands for "no profile is current". Take it with
// Container::future when a setup needs it and keep no watch on it: it is released once nobody
// waits, so each read takes the profile's rows from the database afresh. While a read is
// pending, a change of the profile, of the overlay's overrides for it or of the profiles it can
// draw proxies from starts the read again. A database failure fails the read. The state is
// shared, not copied, with every waiter: a large custom profile holds many thousand rows.
extern const reactive::AsyncFamily<std::shared_ptr<const models::SetupState>,
                                   std::optional<std::int64_t>>
    setupStateProvider;

} // namespace providers
