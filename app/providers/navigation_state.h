#pragma once

#include "app/enum/app_state_enums.h"

#include "reactive/provider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The main navigation: which pages are offered where, and which one is shown.
namespace providers {

// Where an item is offered: in the main navigation of a narrow or a wide view, or on the tools
// page instead.
enum class NavigationItemMode { Mobile, Desktop, More, MoreFull };

// One page of the main navigation. Its glyph and page builder belong to the screens; the state
// only passes them along and compares them by identity.
struct NavigationItem {
    std::shared_ptr<const void> glyph;
    models::PageLabel label = models::PageLabel::Dashboard;
    std::shared_ptr<const void> builder;
    std::vector<NavigationItemMode> modes;

    [[nodiscard]] bool offeredIn(NavigationItemMode mode) const;
    friend bool operator==(const NavigationItem&, const NavigationItem&) = default;
};

// What the screens give each page: its glyph and builder.
class NavigationBuilder {
public:
    virtual ~NavigationBuilder() = default;
    [[nodiscard]] virtual std::shared_ptr<const void> glyphOf(models::PageLabel label) const = 0;
    [[nodiscard]] virtual std::shared_ptr<const void> builderOf(models::PageLabel label) const = 0;
};

// The screens' builder; none until they install it, and no items meanwhile.
extern const reactive::Provider<std::shared_ptr<const NavigationBuilder>> navigationBuilderProvider;

// The eight pages in navigation order with their modes.
[[nodiscard]] std::vector<NavigationItem> navigationItemsOf(const NavigationBuilder& builder,
                                                            bool hasProxies, bool openLogs);

struct NavigationState {
    models::PageLabel pageLabel = models::PageLabel::Dashboard;
    std::vector<NavigationItem> navigationItems;
    models::ViewMode viewMode = models::ViewMode::Mobile;
    std::optional<std::string> locale;
    std::int64_t currentIndex = 0;
    friend bool operator==(const NavigationState&, const NavigationState&) = default;
};

extern const reactive::Provider<std::vector<NavigationItem>> navigationItemsStateProvider;
// The items of the main navigation for the view's width: desktop above 600, mobile otherwise.
extern const reactive::Provider<std::vector<NavigationItem>> currentNavigationItemsStateProvider;
// The current page, or the first item when the current page is not among the items.
extern const reactive::Provider<models::PageLabel> shownPageLabelProvider;
extern const reactive::Provider<NavigationState> navigationStateProvider;
// The items of the tools page.
extern const reactive::Provider<std::vector<NavigationItem>> moreToolsSelectorStateProvider;

} // namespace providers
