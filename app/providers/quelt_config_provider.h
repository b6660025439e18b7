#pragma once

#include "app/models/quelt_config/quelt_config.h"

#include "reactive/async_provider.h"

#include <cstdint>

namespace providers {

// The groups, proxies, rules and providers of a profile's own configuration, as the core reads
// its file. A custom profile, whose parts live in the database, and an id no profile has give
// the empty configuration. Reads the profile once; a failed core call fails the holder with
// that call's error. The answer is converted on a worker.
extern const reactive::AsyncFamily<models::QueltConfig, std::int64_t> queltConfigProvider;

} // namespace providers
