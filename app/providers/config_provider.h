#pragma once

#include "app/models/settings/config.h"

#include "reactive/provider.h"

namespace providers {

// The settings document as it would be stored now: each field is the current value of its
// section's holder. Every write of the document reads it here.
extern const reactive::Provider<models::Config> configProvider;

} // namespace providers
