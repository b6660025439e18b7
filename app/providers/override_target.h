/*
 * Gives the override pages one way to read and change a section, whichever storage holds it. In
 * each section type, of takes the keys and the model out of a storage, and with returns that
 * storage with new ones put in. The overloads a section has decide at compile time which storages
 * it can use, and the target then chooses between them at run time. watchOverride applies a
 * selector to what of returns; updateOverride chains of, the change and with inside the storage's
 * own write.
 */
#pragma once

#include "app/database/stores/profiles.h"
#include "app/models/quelt_config/default_profile_overrides.h"
#include "app/models/quelt_config/override_entries.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/ref.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>

// Where an override page's section lives: the settings overlay, which applies to every profile,
// or one custom profile's own overrides.
namespace providers {

// Carries no data, so two of them are always equal. As the first alternative of OverrideTarget it
// is also what a default-constructed target holds.
struct PatchOverrideTarget {
    friend bool operator==(const PatchOverrideTarget&, const PatchOverrideTarget&) = default;
};
struct ProfileOverrideTarget {
    std::int64_t profileId = 0;
    friend bool operator==(const ProfileOverrideTarget&, const ProfileOverrideTarget&) = default;
};
using OverrideTarget = std::variant<PatchOverrideTarget, ProfileOverrideTarget>;

// How each section is read from and put back into where it is stored. NTP and the sniffer
// exist only in a profile's overrides.
struct GeneralSection {
    static models::OverrideEntries<models::GeneralOverrideKey, models::PatchQueltConfig>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.generalOverrideKeys, patch};
    }
    // The stored patch is ignored because the model here is itself a whole patch. The entries must
    // therefore come from the current patch, as they do in updateOverride, or newer values of
    // other fields would be overwritten.
    static models::PatchQueltConfig
    with(const models::PatchQueltConfig&,
         const models::OverrideEntries<models::GeneralOverrideKey, models::PatchQueltConfig>&
             entries)
    {
        models::PatchQueltConfig patch = entries.model;
        // The model carries a key set of its own, and entries.keys replaces it. A change to the
        // keys has to be made in entries.keys; one made inside the model is lost.
        patch.generalOverrideKeys = entries.keys;
        return patch;
    }
};
// Has overloads for both storages, so the same selector or change works on the overlay and on a
// profile.
struct DnsSection {
    static models::OverrideEntries<models::DnsOverrideKey, models::Dns>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.dnsOverrideKeys, patch.dns};
    }
    static models::PatchQueltConfig
    with(models::PatchQueltConfig patch,
         const models::OverrideEntries<models::DnsOverrideKey, models::Dns>& entries)
    {
        // The patch is taken by value, so every field but these two is passed on as it was.
        patch.dnsOverrideKeys = entries.keys;
        patch.dns = entries.model;
        return patch;
    }
    static models::OverrideEntries<models::DnsOverrideKey, models::Dns>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.dnsOverrideKeys, overrides.dns};
    }
    static models::ProfileOverrides
    with(models::ProfileOverrides overrides,
         const models::OverrideEntries<models::DnsOverrideKey, models::Dns>& entries)
    {
        overrides.dnsOverrideKeys = entries.keys;
        overrides.dns = entries.model;
        return overrides;
    }
};
// With no overload for the patch, an overlay target reads the default entries and an update to it
// does nothing.
struct NtpSection {
    static models::OverrideEntries<models::NtpOverrideKey, models::Ntp>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.ntpOverrideKeys, overrides.ntp};
    }
    static models::ProfileOverrides
    with(models::ProfileOverrides overrides,
         const models::OverrideEntries<models::NtpOverrideKey, models::Ntp>& entries)
    {
        overrides.ntpOverrideKeys = entries.keys;
        overrides.ntp = entries.model;
        return overrides;
    }
};
struct SnifferSection {
    static models::OverrideEntries<models::SnifferOverrideKey, models::Sniffer>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.snifferOverrideKeys, overrides.sniffer};
    }
    static models::ProfileOverrides
    with(models::ProfileOverrides overrides,
         const models::OverrideEntries<models::SnifferOverrideKey, models::Sniffer>& entries)
    {
        overrides.snifferOverrideKeys = entries.keys;
        overrides.sniffer = entries.model;
        return overrides;
    }
};
// The overlay keeps this section in tunOverride and a profile keeps it in tun. Both have the type
// ProfileTun, which lets one selector serve either storage.
struct TunSection {
    static models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>
    of(const models::PatchQueltConfig& patch)
    {
        return {patch.tunOverrideKeys, patch.tunOverride};
    }
    static models::PatchQueltConfig
    with(models::PatchQueltConfig patch,
         const models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>& entries)
    {
        patch.tunOverrideKeys = entries.keys;
        patch.tunOverride = entries.model;
        return patch;
    }
    static models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>
    of(const models::ProfileOverrides& overrides)
    {
        return {overrides.tunOverrideKeys, overrides.tun};
    }
    static models::ProfileOverrides
    with(models::ProfileOverrides overrides,
         const models::OverrideEntries<models::TunOverrideKey, models::ProfileTun>& entries)
    {
        overrides.tunOverrideKeys = entries.keys;
        overrides.tun = entries.model;
        return overrides;
    }
};

namespace detail {
// Checks only that of accepts profile overrides, not that a matching with exists. A section that
// gains one overload needs the other too, or updateOverride fails to compile for it.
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

// Built once on first use and kept until the program ends, so the reference stays valid.
inline const models::PatchQueltConfig& defaultPatch()
{
    static const models::PatchQueltConfig patch;
    return patch;
}

// Prefers the profile defaults when a section has both storages. Callers use the result both as a
// fallback value and, through decltype, to name the section's entries type.
template <typename Section>
auto defaultSection()
{
    if constexpr (InProfiles<Section>)
        return Section::of(models::defaultProfileOverrides());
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
    // The compile-time test drops this block for a section that profiles do not have, where
    // Section::of would not compile. For such a section even a profile target falls through to the
    // overlay below.
    if constexpr (detail::InProfiles<Section>) {
        if (const auto* profile = std::get_if<ProfileOverrideTarget>(&target)) {
            return ref.watch(
                profileProvider(profile->profileId)
                    .select([selector](const std::optional<models::Profile>& found) {
                        // The entries made by of are temporary, and the selector may return a
                        // reference into their model. Converting to the decayed Value copies the
                        // result out before they are destroyed.
                        return Value(selector(Section::of(found ? found->overrides
                                                                : models::defaultProfileOverrides())
                                                  .model));
                    }));
        }
    }
    if constexpr (detail::InPatch<Section>) {
        return ref.watch(patchQueltConfigProvider.select(
            [selector](const auto& patch) { return Value(selector(Section::of(patch).model)); }));
    } else {
        // Reached by a section found only in profiles when the target is the overlay. Nothing is
        // watched, so this value causes no rerun.
        return Value(selector(detail::defaultSection<Section>().model));
    }
}

template <typename Section>
using EntriesOfSection = decltype(detail::defaultSection<Section>());

// Applies change to the section's stored entries inside the one storage write, which stores
// nothing for an equal result and nothing for a profile that no longer exists.
template <typename Section>
void updateOverride(
    reactive::Container& container, const OverrideTarget& target,
    const std::function<EntriesOfSection<Section>(const EntriesOfSection<Section>&)>& change)
{
    if constexpr (detail::InProfiles<Section>) {
        if (const auto* profile = std::get_if<ProfileOverrideTarget>(&target)) {
            // The change runs on the overrides handed in by the store, not on a copy read earlier
            // by the page. It is captured by reference and so is valid only during this call.
            container.read(profilesStoreProvider)
                ->updateById(profile->profileId, [&change](const models::Profile& stored) {
                    models::Profile changed = stored;
                    changed.overrides =
                        Section::with(stored.overrides, change(Section::of(stored.overrides)));
                    return changed;
                });
            // Without this return, a section with both storages, such as DNS, would go on to write
            // the overlay as well.
            return;
        }
    }
    if constexpr (detail::InPatch<Section>) {
        // Going through the holder's own update keeps its panel-mode rule in force for edits made
        // here. For a section found only in profiles this block is dropped, and change is never
        // called.
        container.notifier(patchQueltConfigProvider)
            ->updatePatchQueltConfig([&change](const models::PatchQueltConfig& stored) {
                return Section::with(stored, change(Section::of(stored)));
            });
    }
}

} // namespace providers
