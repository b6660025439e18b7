#pragma once

#include "app/providers/runtime_value.h"

#include "reactive/provider.h"

namespace presentation {
class Picker;
}
namespace reactive {
class Container;
}

namespace providers {

class CommonAction;
class CoreAction;
class GeoResourceAction;
class IconSetsAction;
class MitmModulesAction;
class ProfilesAction;
class ProxiesAction;
class QueltProvidersAction;
class ResourcesAction;
class ScriptsAction;
class SetupAction;

// The actions screens call, as start-up made them. Start-up sets them once its actions exist;
// until then, and in a container that never got them, they are absent.
struct ScreenActions {
    SetupAction* setup = nullptr;
    CoreAction* core = nullptr;
    CommonAction* common = nullptr;
    ProxiesAction* proxies = nullptr;
    ProfilesAction* profiles = nullptr;
    presentation::Picker* picker = nullptr;
    QueltProvidersAction* queltProviders = nullptr;
    ResourcesAction* resources = nullptr;
    GeoResourceAction* geo = nullptr;
    MitmModulesAction* mitmModules = nullptr;
    ScriptsAction* scripts = nullptr;
    IconSetsAction* iconSets = nullptr;

    friend bool operator==(const ScreenActions&, const ScreenActions&) = default;
};

class ScreenActionsHolder final : public RuntimeValue<ScreenActions> {};

inline const reactive::NotifierProvider<ScreenActionsHolder> screenActionsProvider{
    reactive::Lifetime::Kept};

// How a screen reaches an action when the user asks for it: read then, never watched. Asking
// before start-up set the actions is a set-up fault: std::logic_error.
[[nodiscard]] SetupAction& setupActionOf(reactive::Container& container);
[[nodiscard]] CoreAction& coreActionOf(reactive::Container& container);
[[nodiscard]] CommonAction& commonActionOf(reactive::Container& container);
[[nodiscard]] ProxiesAction& proxiesActionOf(reactive::Container& container);
[[nodiscard]] ProfilesAction& profilesActionOf(reactive::Container& container);
[[nodiscard]] presentation::Picker& pickerOf(reactive::Container& container);
[[nodiscard]] QueltProvidersAction& queltProvidersActionOf(reactive::Container& container);
[[nodiscard]] ResourcesAction& resourcesActionOf(reactive::Container& container);
[[nodiscard]] GeoResourceAction& geoResourceActionOf(reactive::Container& container);
[[nodiscard]] MitmModulesAction& mitmModulesActionOf(reactive::Container& container);
[[nodiscard]] ScriptsAction& scriptsActionOf(reactive::Container& container);
[[nodiscard]] IconSetsAction& iconSetsActionOf(reactive::Container& container);

} // namespace providers
