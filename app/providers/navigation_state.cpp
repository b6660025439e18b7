/*
 * Derives the navigation in stages, each watching the one before it. The full page list comes from
 * the installed builder, a setting and whether there are proxies; the view's width then narrows it
 * to the main navigation, and the current page is checked against what is left. The last stage
 * packs page, items, view mode, locale and index into one state. The tools page's list branches
 * off from the full list, so it also holds pages that the main navigation leaves out.
 */
#include "app/providers/navigation_state.h"

#include "app/providers/profiles_provider.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"

#include <algorithm>
#include <cmath>

namespace providers {

bool NavigationItem::offeredIn(NavigationItemMode mode) const
{
    return std::ranges::find(modes, mode) != modes.end();
}

const reactive::Provider<std::shared_ptr<const NavigationBuilder>> navigationBuilderProvider{
    [](reactive::Ref&) { return std::shared_ptr<const NavigationBuilder>(); },
    reactive::Lifetime::Kept};

std::vector<NavigationItem> navigationItemsOf(const NavigationBuilder& builder, bool hasProxies,
                                              bool openLogs)
{
    using enum NavigationItemMode;
    using models::PageLabel;
    const auto item = [&](PageLabel label, std::vector<NavigationItemMode> modes) {
        return NavigationItem{builder.glyphOf(label), label, builder.builderOf(label),
                              std::move(modes)};
    };
    using Modes = std::vector<NavigationItemMode>;
    // A page that is switched off stays in the list with no modes, so offeredIn is false for it
    // everywhere. The list therefore keeps its eight entries and their order whatever the two
    // flags say.
    return {item(PageLabel::Dashboard, {Mobile, Desktop}),
            item(PageLabel::Proxies, hasProxies ? Modes{Mobile, Desktop} : Modes{}),
            item(PageLabel::Profiles, {Mobile, Desktop}),
            item(PageLabel::Requests, {Desktop, MoreFull}),
            item(PageLabel::Dns, {MoreFull}),
            item(PageLabel::Resources, {More}),
            item(PageLabel::Logs, openLogs ? Modes{Desktop, More} : Modes{}),
            item(PageLabel::Tools, {Desktop, Mobile})};
}

const reactive::Provider<std::vector<NavigationItem>> navigationItemsStateProvider{
    [](reactive::Ref& ref) -> std::vector<NavigationItem> {
        const auto builder = ref.watch(navigationBuilderProvider);
        if (!builder)
            return {};
        const bool openLogs = ref.watch(appSettingProvider.select(
            [](const models::AppSettingProps& app) { return app.openLogs; }));
        bool hasProxies = false;
        // Until initProvider is true the groups are not consulted, and having at least one profile
        // stands in for having proxies. Only the branch taken is watched.
        if (ref.watch(initProvider)) {
            hasProxies = ref.watch(currentGroupsStateProvider.select(
                [](const models::GroupsState& state) { return !state.empty(); }));
        } else {
            // Profiles that cannot be read (a damaged database) offer no proxies; the rest of
            // the navigation still shows, and follows the profiles once they can be read.
            try {
                hasProxies = ref.watch(profilesProvider.select(
                    [](const Profiles& profiles) { return !profiles.empty(); }));
            } catch (...) {
                // The selected watch threw, so the whole provider is watched just for the
                // dependency. Its value is dropped and a second throw is swallowed, which leaves
                // hasProxies false.
                try {
                    (void)ref.watch(profilesProvider);
                } catch (...) {
                }
            }
        }
        return navigationItemsOf(*builder, hasProxies, openLogs);
    }};

const reactive::Provider<std::vector<NavigationItem>> currentNavigationItemsStateProvider{
    [](reactive::Ref& ref) {
        const double width = ref.watch(viewWidthProvider);
        // NaN compares false with everything, so without the explicit test it would count as
        // mobile. A width of exactly 600 is mobile, 601 is desktop.
        const NavigationItemMode mode = std::isnan(width) || width > 600
                                            ? NavigationItemMode::Desktop
                                            : NavigationItemMode::Mobile;
        std::vector<NavigationItem> items;
        for (const NavigationItem& item : ref.watch(navigationItemsStateProvider)) {
            if (item.offeredIn(mode))
                items.push_back(item);
        }
        return items;
    }};

const reactive::Provider<models::PageLabel> shownPageLabelProvider{[](reactive::Ref& ref) {
    const models::PageLabel current = ref.watch(currentPageLabelProvider);
    const auto items = ref.watch(currentNavigationItemsStateProvider);
    // The empty test also guards front() below. With no items, as before a builder is installed,
    // the current page is kept.
    if (items.empty() || std::ranges::find(items, current, &NavigationItem::label) != items.end())
        return current;
    return items.front().label;
}};

const reactive::Provider<NavigationState> navigationStateProvider{[](reactive::Ref& ref) {
    const models::PageLabel shown = ref.watch(shownPageLabelProvider);
    std::vector<NavigationItem> items = ref.watch(currentNavigationItemsStateProvider);
    const auto found = std::ranges::find(items, shown, &NavigationItem::label);
    // The shown page is missing only when the list is empty, and then the index is 0. With
    // Dashboard, Proxies, Profiles and Tools offered on mobile, Profiles gives 2. The index is
    // taken before items is moved into the result.
    const std::int64_t index = found == items.end() ? 0 : found - items.begin();
    const auto locale = ref.watch(
        appSettingProvider.select([](const models::AppSettingProps& app) { return app.locale; }));
    return NavigationState{shown, std::move(items), ref.watch(viewModeProvider), locale, index};
}};

const reactive::Provider<std::vector<NavigationItem>> moreToolsSelectorStateProvider{
    [](reactive::Ref& ref) {
        const bool mobile = ref.watch(viewModeProvider) == models::ViewMode::Mobile;
        std::vector<NavigationItem> items;
        for (const NavigationItem& item : ref.watch(navigationItemsStateProvider)) {
            const bool more = item.offeredIn(NavigationItemMode::More) ||
                              item.offeredIn(NavigationItemMode::MoreFull);
            // A page that the desktop navigation already offers is left out here unless the view
            // is mobile. Requests, with Desktop and MoreFull, is thus listed only on mobile, while
            // Dns and Resources are listed in both.
            if (more && (mobile || !item.offeredIn(NavigationItemMode::Desktop)))
                items.push_back(item);
        }
        return items;
    }};

} // namespace providers
