#pragma once

#include "app/models/common/hot_key_action.h"
#include "app/models/core/compute_groups_state.h"
#include "app/models/core/core_options.h"
#include "app/models/core/setup_patch.h"
#include "app/models/core/update_params.h"
#include "app/models/profile/profile.h"
#include "app/models/profile/profiles_state.h"

#include "reactive/provider.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Values derived from the settings, the profiles and the runtime state for the setup and the
// core. Each recomputes when a watched part changes and notifies only on a different result.
namespace providers {

extern const reactive::ProviderFamily<std::optional<models::Profile>, std::optional<std::int64_t>>
    profileProvider;
// The profile whose id is current; none when no profile has it.
extern const reactive::Provider<std::optional<models::Profile>> currentProfileProvider;
// The profile's extension mode; standard without a profile.
extern const reactive::ProviderFamily<models::ExtendType, std::optional<std::int64_t>>
    extendTypeProvider;
extern const reactive::Provider<models::ProfilesState> profilesStateProvider;
// The current profile's choices by group name; empty without a current profile.
extern const reactive::Provider<records::OrderedMap<std::string, std::string>> selectedMapProvider;
// The same choices in the form the group computations look them up.
[[nodiscard]] models::SelectedMap
toSelectedMap(const records::OrderedMap<std::string, std::string>& selections);
// Display name to id of every profile a custom profile can use as a proxy provider (all but
// custom ones); a later profile of the same name replaces an earlier one.
extern const reactive::Provider<std::map<std::string, std::int64_t>> profileProvidersProvider;

// The core is taken as running while the runtime ticker counts.
extern const reactive::Provider<bool> isStartProvider;
// The current Wi-Fi network is one on which the proxy stays off.
extern const reactive::Provider<bool> suspendProvider;

extern const reactive::Provider<models::CoreOptions> coreOptionsProvider;
extern const reactive::Provider<models::UpdateParams> updateParamsProvider;
extern const reactive::Provider<models::SetupPatch> setupPatchProvider;
// The given URL trimmed when not blank, else the overlay's test URL.
extern const reactive::ProviderFamily<std::string, std::optional<std::string>> realTestUrlProvider;

// The first binding of the action; an unbound one when there is none.
extern const reactive::ProviderFamily<models::HotKeyAction, models::HotAction>
    getHotKeyActionProvider;
// The bindings the tray shows: bound to a key, with modifiers only among control, alt, shift
// and meta, and not refused by the system; a later binding of an action replaces an earlier.
extern const reactive::Provider<std::map<models::HotAction, models::HotKeyAction>>
    trayHotKeysProvider;

} // namespace providers
