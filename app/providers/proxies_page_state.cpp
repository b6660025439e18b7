/*
 * Derives what the proxies page shows from the searched groups, the current profile and the style
 * settings. Two helpers supply the parts that the list state and the tab state share. The tab
 * state feeds the controller state, which in turn feeds the delay-testing flag, so a change
 * travels down that chain. Where one field of a larger value matters, it is watched through
 * select, so that changes to the other fields do not cause a rebuild.
 */
#include "app/providers/proxies_page_state.h"

#include "app/providers/derived_config.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include <optional>

namespace providers {
namespace {

models::ProxyCardType watchCardType(reactive::Ref& ref)
{
    return ref.watch(proxiesStyleSettingProvider.select(
        [](const models::ProxiesStyleProps& style) { return style.cardType; }));
}

models::GroupsState watchSearchedGroups(reactive::Ref& ref)
{
    // The inner watch yields the search text, which then picks the family member for the outer
    // watch; a new text moves the holder to another member.
    return ref.watch(
        filterGroupsStateProvider(ref.watch(queryProvider(models::QueryTag::Proxies))));
}

} // namespace

const reactive::Provider<records::OrderedSet<std::string>> unfoldSetProvider{
    [](reactive::Ref& ref) {
        return ref.watch(
            currentProfileProvider.select([](const std::optional<models::Profile>& profile) {
                return profile ? profile->unfoldSet : records::OrderedSet<std::string>{};
            }));
    }};

const reactive::Provider<models::ProxiesListState> proxiesListStateProvider{[](reactive::Ref& ref) {
    return models::ProxiesListState{watchSearchedGroups(ref), ref.watch(unfoldSetProvider),
                                    watchCardType(ref)};
}};

const reactive::Provider<models::ProxiesTabState> proxiesTabStateProvider{[](reactive::Ref& ref) {
    const auto currentGroupName =
        ref.watch(currentProfileProvider.select([](const std::optional<models::Profile>& profile) {
            return profile ? profile->currentGroupName : std::nullopt;
        }));
    return models::ProxiesTabState{watchSearchedGroups(ref), currentGroupName, watchCardType(ref)};
}};

const reactive::Provider<models::ProxiesTabControllerState> proxiesTabControllerStateProvider{
    [](reactive::Ref& ref) {
        // Names and current group are taken from one tab state, so the two belong together.
        const models::ProxiesTabState tabs = ref.watch(proxiesTabStateProvider);
        models::ProxiesTabControllerState state{{}, tabs.currentGroupName};
        state.groupNames.reserve(tabs.groups.size());
        for (const models::GroupView group : tabs.groups)
            state.groupNames.push_back(group.name());
        return state;
    }};

const reactive::Provider<bool> currentGroupDelayTestingProvider{[](reactive::Ref& ref) {
    const auto current = ref.watch(proxiesTabControllerStateProvider.select(
        [](const models::ProxiesTabControllerState& state) { return state.currentGroupName; }));
    // Without a current group the && stops early and the set of groups under test is not watched
    // at all in that build.
    return current && ref.watch(delayTestingGroupsProvider).contains(*current);
}};

const reactive::Provider<models::GroupsRefreshTrigger> needUpdateGroupsProvider{
    [](reactive::Ref& ref) {
        // Reduced to a bool, so moving between two other pages leaves it false and triggers
        // nothing.
        const bool isProxies = ref.watch(currentPageLabelProvider.select(
            [](models::PageLabel label) { return label == models::PageLabel::Proxies; }));
        const auto sortType = ref.watch(proxiesStyleSettingProvider.select(
            [](const models::ProxiesStyleProps& style) { return style.sortType; }));
        return models::GroupsRefreshTrigger{isProxies, ref.watch(sortNumProvider), sortType};
    }};

} // namespace providers
