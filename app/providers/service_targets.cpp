#include "app/providers/service_targets.h"

#include "app/providers/settings_holders.h"

#include <algorithm>

namespace providers {

std::vector<models::ServiceTarget> orderedServiceTargets(const std::vector<std::string>& order)
{
    std::vector<models::ServiceTarget> targets;
    const auto add = [&](models::ServiceTarget target) {
        if (std::ranges::find(targets, target) == targets.end())
            targets.push_back(target);
    };
    for (const std::string& name : order)
        if (const auto target = records::tryFromWire<models::ServiceTarget>(name))
            add(*target);
    for (const auto& entry : records::kWireTable<models::ServiceTarget>.entries)
        add(entry.value);
    return targets;
}

std::vector<models::ServiceTarget>
enabledServiceTargets(const std::vector<models::ServiceTarget>& ordered,
                      const std::vector<std::string>& disabled)
{
    std::vector<models::ServiceTarget> enabled;
    for (const models::ServiceTarget target : ordered)
        if (std::ranges::find(disabled, records::toWire(target)) == disabled.end())
            enabled.push_back(target);
    return enabled.empty() ? ordered : enabled;
}

const reactive::Provider<std::vector<models::ServiceTarget>> serviceTargetsProvider{
    [](reactive::Ref& ref) {
        return orderedServiceTargets(ref.watch(appSettingProvider.select(
            [](const models::AppSettingProps& props) { return props.serviceOrder; })));
    }};

const reactive::Provider<std::vector<models::ServiceTarget>> enabledServiceTargetsProvider{
    [](reactive::Ref& ref) {
        return enabledServiceTargets(
            ref.watch(serviceTargetsProvider),
            ref.watch(appSettingProvider.select(
                [](const models::AppSettingProps& props) { return props.disabledServices; })));
    }};

} // namespace providers
