#pragma once

#include "app/models/quelt_config/custom_profile_data.h"

#include "reactive/provider.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The snapshot of a custom profile that its checks read, and the validity tests of the editor's
// pickers over it.
namespace providers {

// The profile's groups, the stored providers, its rule targets, every custom proxy and its dialer
// links. None until the groups, the custom proxies, the dialer links and the stored providers
// have all loaded; a list that reloads or failed later counts with its last value.
extern const reactive::ProviderFamily<std::optional<models::CustomProfileData>, std::int64_t>
    customProfileDataProvider;

struct CustomTargetKey {
    std::int64_t profileId = 0;
    std::optional<std::string> target;
    friend auto operator<=>(const CustomTargetKey&, const CustomTargetKey&) = default;
};
using CustomNameKey = std::pair<std::int64_t, std::string>;

// Each answers true until the snapshot exists, so nothing is marked before the data is there.
// A target is valid when it is a known name without a comma; none is invalid.
extern const reactive::ProviderFamily<bool, CustomTargetKey> customProfileTargetIsValidProvider;
extern const reactive::ProviderFamily<bool, CustomNameKey>
    customProfileProxyProviderIsValidProvider;
extern const reactive::ProviderFamily<bool, CustomNameKey> customProfileRuleProviderIsValidProvider;

} // namespace providers
