#pragma once

#include "app/models/core/proxies_page_states.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/stored_scroll_controller.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace widgets {
class OwnedTabController;
}

namespace views::proxies {
class ProxiesTabMemory;
}

namespace views::proxies {

// The tab layout of the proxies page: the strip of group names and, below it, one page per
// group to swipe through, each its cards in a grid. It opens on the current profile's current
// group and stores every tab the user settles on back there. Each group's grid keeps its
// scroll offset for the program's run, per profile, even when the group leaves the list for a
// while.
class ProxiesTabView final : public toolkit::StatefulComponent {
public:
    // A seed fixes the random look of the empty and no-results artwork.
    ProxiesTabView(reactive::Container& container, std::optional<std::uint32_t> illustrationSeed,
                   toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_illustrationSeed(illustrationSeed)
    {}

    // The grids' offsets by storage key, kept while the program runs.
    [[nodiscard]] static ScrollOffsetStore& pageListStoreMap();

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::optional<std::uint32_t> m_illustrationSeed;
};

// What the page reaches through the layout's key, for its actions on the current tab.
class ProxiesTabViewState final : public ui::ScreenState<ProxiesTabView> {
public:
    ProxiesTabViewState();
    ~ProxiesTabViewState() override;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // The group of the tab shown; none without tabs.
    [[nodiscard]] std::optional<std::string> currentGroup() const;
    QCoro::Task<void> delayTestCurrentGroup();
    // Scrolls the shown group's grid so that the row of its selected proxy starts at the top;
    // nothing when the group does not list its selection.
    void scrollToGroupSelected();

protected:
    void initState() override;
    void dispose() override;

private:
    // What one build read of the page's state; the pages are laid out from it.
    struct Shown {
        models::ProxiesTabState state;
        models::ProxiesLayout layout = models::ProxiesLayout::Standard;
    };

    // The page's state now, for what happens outside a build.
    [[nodiscard]] models::ProxiesTabState tabState() const;
    void followTabs(const models::ProxiesTabControllerState& next);
    void tabMoved(std::optional<int> index);
    void pruneControllers(const models::GroupsState& groups);
    void collectRetiredGrids();
    [[nodiscard]] StoredScrollController& controllerFor(const std::string& group);
    void afterFrame(std::function<void()> work);
    toolkit::ComponentPtr content(toolkit::BuildContext& context,
                                  std::shared_ptr<const Shown> shown);
    toolkit::ComponentPtr pages(toolkit::BuildContext& context, double width, const Shown& shown);

    std::optional<std::vector<std::string>> m_tabNames;
    // Of the last layout, for the scroll to a group's selection.
    int m_columns = 1;
    // Counts the tab controllers made, so that the strip and the pages of a new one are new
    // elements rather than old ones handed another controller.
    int m_generation = 0;
    std::unique_ptr<widgets::OwnedTabController> m_tabs;
    std::vector<std::unique_ptr<widgets::OwnedTabController>> m_retiredTabs;
    toolkit::ListenerSubscription m_followingTab;
    std::map<std::string, std::unique_ptr<StoredScrollController>> m_grids;
    std::vector<std::unique_ptr<StoredScrollController>> m_retiredGrids;
    bool m_collecting = false;
    std::unique_ptr<proxies::ProxiesTabMemory> m_memory;
};

} // namespace views::proxies
