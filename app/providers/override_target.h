#pragma once

#include "app/models/quelt_config/override_entries.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/providers/derived_config.h"
#include "app/providers/settings_holders.h"

#include "reactive/ref.h"

#include <cstdint>
#include <type_traits>
#include <variant>

// Where an override page's section lives: the settings overlay, which applies to every profile,
// or one custom profile's own overrides.
namespace providers {

struct PatchOverrideTarget {
    friend bool operator==(const PatchOverrideTarget&, const PatchOverrideTarget&) = default;
};
struct ProfileOverrideTarget {
    std::int64_t profileId = 0;
    friend bool operator==(const ProfileOverrideTarget&, const ProfileOverrideTarget&) = default;
};
using OverrideTarget = std::variant<PatchOverrideTarget, ProfileOverrideTarget>;

// How each section is read. NTP and the sniffer exist only in a profile's overrides.
struct GeneralSection {
    static models::OverrideEntries<models::GeneralOverrideKey, models::PatchQueltConfig>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.generalOverrideKeys, patch};
    }
};
struct DnsSection {
    static models::OverrideEntries<models::DnsOverrideKey, models::Dns>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.dnsOverrideKeys, patch.dns};
    }
    static models::OverrideEntries<models::DnsOverrideKey, models::Dns>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.dnsOverrideKeys, overrides.dns};
    }
};
struct NtpSection {
    static models::OverrideEntries<models::NtpOverrideKey, models::Ntp>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.ntpOverrideKeys, overrides.ntp};
    }
};
struct SnifferSection {
    static models::OverrideEntries<models::SnifferOverrideKey, models::Sniffer>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.snifferOverrideKeys, overrides.sniffer};
    }
};
struct TunSection {
    static models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.tunOverrideKeys, patch.tunOverride};
    }
    static models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.tunOverrideKeys, overrides.tun};
    }
};

namespace detail {
template <typename Section>
concept InProfiles = requires(const models::ProfileOverrides& overrides)
{
    Section::of(overrides);
};
template <typename Section>
concept InPatch = requires(const models::PatchQueltConfig& patch)
{
    Section::of(patch);
};

inline const models::ProfileOverrides& defaultOverrides()
{
    static const models::ProfileOverrides overrides;
    return overrides;
}
inline const models::PatchQueltConfig& defaultPatch()
{
    static const models::PatchQueltConfig patch;
    return patch;
}

template <typename Section>
auto defaultSection()
{
    if constexpr (InProfiles<Section>)
        return Section::of(defaultOverrides());
    else
        return Section::of(defaultPatch());
}
} // namespace detail

// selector(the section's value), watched: the build reruns only when the selected value
// changes. A profile that does not exist reads the default overrides.
template <typename Section, typename Selector>
auto watchOverride(const reactive::Ref& ref, const OverrideTarget& target, Selector selector)
{
    using Value = std::decay_t<decltype(selector(detail::defaultSection<Section>().model))>;
    if constexpr (detail::InProfiles<Section>) {
        if (const auto* profile = std::get_if<ProfileOverrideTarget>(&target)) {
            return ref.watch(
                profileProvider(profile->profileId)
                    .select([selector](const std::optional<models::Profile>& found) {
                        return Value(selector(
                            Section::of(found ? found->overrides : detail::defaultOverrides())
                                .model));
                    }));
        }
    }
    if constexpr (detail::InPatch<Section>) {
        return ref.watch(patchQueltConfigProvider.select(
            [selector](const auto& patch) { return Value(selector(Section::of(patch).model)); }));
    } else {
        return Value(selector(detail::defaultSection<Section>().model));
    }
}

} // namespace providers
