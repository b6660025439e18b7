#pragma once

#include "app/enum/profile_enums.h"
#include "app/models/common/stored_item.h"
#include "app/models/mitm/mitm_module_source.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// Everything applying a profile depends on. The setup compares it with the one it applied
// last: any difference means the profile must be built and set up again.
struct SetupState {
    // None when no profile is current.
    std::optional<std::int64_t> profileId;
    // Milliseconds since the epoch, floored.
    std::optional<std::int64_t> profileLastUpdateDate;
    ProfileType profileType = ProfileType::File;
    ExtendType extendType = ExtendType::Standard;
    // A custom profile's own rules and groups; empty for other profiles.
    std::vector<Rule> rules;
    std::vector<ProxyGroup> proxyGroups;
    // What a standard file or url profile puts in front of its own rules.
    std::vector<Rule> addedRules;
    // Of a profile extended by a script, when that script is stored.
    std::optional<Script> script;
    ProfileOverrides overrides;
    // The rest are a custom profile's only.
    std::vector<QueltProvider> queltProviders;
    // Display name to id of the profiles it may draw proxies from.
    records::OrderedMap<std::string, std::int64_t> profileProviders;
    std::vector<CustomProxy> appProxies;
    // Custom proxy id to the proxy or group it dials through.
    records::OrderedMap<std::int64_t, std::string> proxyDialers;
    // A standard file or url profile's catch-all target.
    std::optional<std::string> matchTarget;
    // Always empty while interception is built out.
    std::vector<MitmModuleSource> mitmModules;

    static constexpr auto fields()
    {
        using R = SetupState;
        using records::field;
        return records::fields(
            "SetupState", field("profileId", &R::profileId),
            field("profileLastUpdateDate", &R::profileLastUpdateDate),
            field("profileType", &R::profileType), field("extendType", &R::extendType),
            field("rules", &R::rules), field("proxyGroups", &R::proxyGroups),
            field("addedRules", &R::addedRules), field("script", &R::script),
            field("overrides", &R::overrides), field("queltProviders", &R::queltProviders),
            field("profileProviders", &R::profileProviders), field("appProxies", &R::appProxies),
            field("proxyDialers", &R::proxyDialers), field("matchTarget", &R::matchTarget),
            field("mitmModules", &R::mitmModules));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    [[nodiscard]] std::size_t hash() const { return fields().hash(*this); }
    friend bool operator==(const SetupState&, const SetupState&) = default;
};

// The overrides a setup of the profile applies. A profile that is not custom takes the
// overlay's DNS section (limited to the keys that make sense over a downloaded configuration)
// and its TUN section; a custom profile keeps its own, with its TUN keys laid over the
// overlay's. The overlay is not consulted otherwise, so only these parts need watching.
[[nodiscard]] ProfileOverrides setupOverrides(const PatchQueltConfig& overlay, ProfileType type,
                                              const ProfileOverrides& profileOverrides);

} // namespace models
