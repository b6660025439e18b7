#include "app/providers/screen_actions.h"

#include "reactive/container.h"

#include <stdexcept>

namespace providers {
namespace {

template <typename Action>
Action& presentAction(Action* action, const char* name)
{
    if (action == nullptr)
        throw std::logic_error(std::string("the state container has no ") + name + " action yet");
    return *action;
}

} // namespace

SetupAction& setupActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).setup, "setup");
}

CoreAction& coreActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).core, "core");
}

CommonAction& commonActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).common, "common");
}

ProxiesAction& proxiesActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).proxies, "proxies");
}

ProfilesAction& profilesActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).profiles, "profiles");
}

presentation::Picker& pickerOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).picker, "picker");
}

QueltProvidersAction& queltProvidersActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).queltProviders, "rule providers");
}

ResourcesAction& resourcesActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).resources, "resources");
}

GeoResourceAction& geoResourceActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).geo, "geo resources");
}

MitmModulesAction& mitmModulesActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).mitmModules, "modules");
}

ScriptsAction& scriptsActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).scripts, "scripts");
}

IconSetsAction& iconSetsActionOf(reactive::Container& container)
{
    return presentAction(container.read(screenActionsProvider).iconSets, "icon sets");
}

} // namespace providers
