#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/quelt_config/referenced_providers.h"

#include "reactive/provider.h"

#include <cstdint>
#include <set>
#include <string>

// The provider names a custom profile can choose from and those it refers to.
namespace providers {

// For proxies, the display names of the profiles a custom profile can draw proxies from; for
// rules, the labels of the stored rule providers. While that list reloads or has failed, the
// last loaded one counts; before any has loaded, the set is empty.
extern const reactive::ProviderFamily<std::set<std::string>, models::ProviderKind>
    appProviderNamesProvider;

// What the custom profile with the id refers to; a list that has not loaded yet adds nothing.
extern const reactive::ProviderFamily<models::ReferencedProviders, std::int64_t>
    customReferencedProvidersProvider;

} // namespace providers
