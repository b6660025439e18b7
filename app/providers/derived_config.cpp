/*
 * Computes read-only values from the settings, profile and runtime holders through watching
 * providers. Profile lookups build on each other: the current id picks a member of
 * profileProvider, and the selected choices come from that profile. Core parameters combine the
 * overlay with the app and network settings, and updateParamsProvider also takes in the result of
 * coreOptionsProvider. Where a provider needs only a part of a holder, it watches that part
 * through select(), so unrelated changes do not recompute it.
 */
#include "app/providers/derived_config.h"

#include "app/models/common/trimmed_text.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include <algorithm>

namespace providers {
namespace {

bool isTrayModifier(models::KeyboardModifier modifier)
{
    using enum models::KeyboardModifier;
    return modifier == Control || modifier == Alt || modifier == Shift || modifier == Meta;
}

// Answers a copy of the first profile with the id, and none both for a missing id and for an id no
// profile has.
std::optional<models::Profile> profileWithId(const Profiles& profiles,
                                             std::optional<std::int64_t> id)
{
    if (!id)
        return std::nullopt;
    const auto found = std::ranges::find(profiles, *id, &models::Profile::id);
    return found == profiles.end() ? std::nullopt : std::optional(*found);
}

} // namespace

models::SelectedMap toSelectedMap(const records::OrderedMap<std::string, std::string>& selections)
{
    models::SelectedMap map;
    for (const auto& [group, proxy] : selections)
        map.emplace(group, proxy);
    return map;
}

const reactive::ProviderFamily<std::optional<models::Profile>, std::optional<std::int64_t>>
    profileProvider{[](reactive::Ref& ref, const std::optional<std::int64_t>& id) {
        // The selection runs the lookup itself, so a change to another profile yields an equal
        // result and does not reach those who watch this one.
        return ref.watch(profilesProvider.select(
            [id](const Profiles& profiles) { return profileWithId(profiles, id); }));
    }};

const reactive::Provider<std::optional<models::Profile>> currentProfileProvider{
    [](reactive::Ref& ref) {
        // The inner watch supplies the key of the outer one: when the current id changes, this
        // recomputes and follows the profile of the new id.
        return ref.watch(profileProvider(ref.watch(currentProfileIdProvider)));
    }};

const reactive::ProviderFamily<models::ExtendType, std::optional<std::int64_t>> extendTypeProvider{
    [](reactive::Ref& ref, const std::optional<std::int64_t>& id) {
        return ref.watch(
            profileProvider(id).select([](const std::optional<models::Profile>& profile) {
                return profile ? profile->extendType : models::ExtendType::Standard;
            }));
    }};

const reactive::Provider<models::ProfilesState> profilesStateProvider{[](reactive::Ref& ref) {
    return models::ProfilesState{ref.watch(profilesProvider), ref.watch(currentProfileIdProvider)};
}};

const reactive::Provider<records::OrderedMap<std::string, std::string>> selectedMapProvider{
    [](reactive::Ref& ref) {
        const std::optional<models::Profile> profile = ref.watch(currentProfileProvider);
        return profile ? profile->selectedMap : records::OrderedMap<std::string, std::string>{};
    }};

const reactive::Provider<std::map<std::string, std::int64_t>> profileProvidersProvider{
    [](reactive::Ref& ref) {
        std::map<std::string, std::int64_t> byName;
        for (const models::Profile& profile : ref.watch(profilesProvider)) {
            if (profile.type == models::ProfileType::Custom)
                continue;
            std::string label = models::trimmed(profile.label);
            // Labels are compared after trimming, and a blank one falls back to the URL's host or
            // the id. Assignment overwrites: with labels "A " (id 1) and "A" (id 2), the map ends
            // as "A" to 2.
            byName[label.empty() ? profile.urlHostOrId() : label] = profile.id;
        }
        return byName;
    }};

const reactive::Provider<bool> isStartProvider{[](reactive::Ref& ref) {
    // Only the presence of a run time is selected, so the ticker's counting from one value to the
    // next does not notify watchers; starting and stopping does.
    return ref.watch(runTimeProvider.select(
        [](const std::optional<std::int64_t>& runTime) { return runTime.has_value(); }));
}};

const reactive::Provider<bool> suspendProvider{[](reactive::Ref& ref) {
    const std::optional<std::string> ssid = ref.watch(currentSSIDProvider);
    const std::vector<std::string> excluded = ref.watch(excludeSSIDsProvider);
    // Without a known network name the answer is false. The name must match an excluded entry
    // exactly, including case and blanks.
    return ssid && std::ranges::find(excluded, *ssid) != excluded.end();
}};

const reactive::Provider<models::CoreOptions> coreOptionsProvider{[](reactive::Ref& ref) {
    const models::PatchQueltConfig overlay = ref.watch(patchQueltConfigProvider);
    const models::AppSettingProps app = ref.watch(appSettingProvider);
    return models::CoreOptions::derive(overlay, app.checkCertificate, app.delayTestTimeout);
}};

const reactive::Provider<models::UpdateParams> updateParamsProvider{[](reactive::Ref& ref) {
    // Selecting the credentials keeps changes to other network settings from rebuilding the update
    // parameters.
    const auto authentication =
        ref.watch(networkSettingProvider.select([](const models::NetworkProps& network) {
            return network.authentication.toCredentials();
        }));
    return models::toUpdateParams(ref.watch(patchQueltConfigProvider), authentication,
                                  ref.watch(coreOptionsProvider));
}};

const reactive::Provider<models::SetupPatch> setupPatchProvider{[](reactive::Ref& ref) {
    // Overlay changes that leave the setup view equal do not produce a new patch.
    const auto view = ref.watch(patchQueltConfigProvider.select(
        [](const models::PatchQueltConfig& overlay) { return models::setupViewOf(overlay); }));
    const models::NetworkProps network = ref.watch(networkSettingProvider);
    return models::SetupPatch{network.appendSystemDns, network.bypassPrivateRoute, view};
}};

const reactive::ProviderFamily<std::string, std::optional<std::string>> realTestUrlProvider{
    [](reactive::Ref& ref, const std::optional<std::string>& testUrl) {
        // A usable given URL returns before the overlay is watched, so that result does not depend
        // on the overlay at all. Given "  ", the trimmed text is empty and the overlay's URL is
        // used, which may itself be blank.
        if (testUrl) {
            std::string given = models::trimmed(*testUrl);
            if (!given.empty())
                return given;
        }
        return models::trimmed(ref.watch(patchQueltConfigProvider.select(
            [](const models::PatchQueltConfig& overlay) { return overlay.testUrl; })));
    }};

const reactive::ProviderFamily<models::HotKeyAction, models::HotAction> getHotKeyActionProvider{
    [](reactive::Ref& ref, const models::HotAction& action) {
        for (const models::HotKeyAction& binding : ref.watch(hotKeyActionsProvider)) {
            if (binding.action == action)
                return binding;
        }
        // The unbound answer still carries the requested action, so a caller can tell which action
        // it belongs to.
        models::HotKeyAction unbound;
        unbound.action = action;
        return unbound;
    }};

const reactive::Provider<std::map<models::HotAction, models::HotKeyAction>> trayHotKeysProvider{
    [](reactive::Ref& ref) {
        const auto failures = ref.watch(hotKeyFailuresProvider);
        std::map<models::HotAction, models::HotKeyAction> shown;
        for (const models::HotKeyAction& binding : ref.watch(hotKeyActionsProvider)) {
            // A binding without modifiers is skipped too; the explicit test is needed because
            // all_of is true for an empty range. Skipped bindings do not touch the map, so a later
            // unusable binding leaves an earlier usable one of the same action in place.
            if (!binding.key || failures.contains(binding.action) || binding.modifiers.empty() ||
                !std::ranges::all_of(binding.modifiers, isTrayModifier))
                continue;
            shown[binding.action] = binding;
        }
        return shown;
    }};

} // namespace providers
