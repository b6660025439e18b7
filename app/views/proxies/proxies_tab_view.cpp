/*
 * Shows the proxy groups as tabs, each with a card grid of its own. Listeners set up in initState
 * drive the state: followTabs replaces the tab controller when the group names change, tabMoved
 * stores the group of the chosen tab, and pruneControllers drops the grids of groups that left.
 * Controllers still in use on screen are not destroyed at once but moved to retired lists and
 * released after a frame. build, content and pages then lay out the strip and the grids from one
 * snapshot, with the generation number tying both to the current tab controller.
 */
#include "app/views/proxies/proxies_tab_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/delay_test_action.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/views/proxies/proxies_list_geometry.h"
#include "app/views/proxies/proxies_tab_start.h"
#include "app/views/proxies/proxy_card.h"
#include "app/views/proxies/proxy_group_view.h"
#include "app/widgets/group_tabs/group_tabs.h"
#include "app/widgets/group_tabs/owned_tab_controller.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/navigation/tab_view.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_position.h"

#include <QString>

#include <algorithm>

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

constexpr double kStripGap = 16;

} // namespace

// One store for the whole process, made on first use. It outlives the view's state, so the scroll
// offsets are still there when the page is opened again.
ScrollOffsetStore& ProxiesTabView::pageListStoreMap()
{
    static ScrollOffsetStore kStore;
    return kStore;
}

std::unique_ptr<toolkit::State> ProxiesTabView::createState() const
{
    return std::make_unique<ProxiesTabViewState>();
}

ProxiesTabViewState::ProxiesTabViewState() = default;
ProxiesTabViewState::~ProxiesTabViewState() = default;

// Sets up the three listeners. The one on the tab names fires at once, so that the tabs can exist
// before the first build; the other two wait for a change.
void ProxiesTabViewState::initState()
{
    listen(providers::currentProfileIdProvider, [this](const auto*, const auto&) {
        setState([&] {
            // Another profile's grids keep offsets of their own.
            for (auto& [name, grid] : m_grids)
                m_retiredGrids.push_back(std::move(grid));
            // The entries hold null pointers after the moves. Clearing the map makes controllerFor
            // create new controllers, whose storage keys name the new profile.
            m_grids.clear();
            collectRetiredGrids();
        });
    });
    listen(
        providers::proxiesTabControllerStateProvider,
        [this](const auto*, const auto& next) { followTabs(next); }, reactive::Fire::Immediately);
    listen(providers::proxiesTabStateProvider,
           [this](const auto*, const auto& next) { pruneControllers(next.groups); });
}

// The subscription goes first, as it listens to the controller disposed next. Retired controllers
// are disposed here too, because the callback from afterFrame no longer runs once the state is
// gone. Dropping the memory also cancels a store that still waits for its frame.
void ProxiesTabViewState::dispose()
{
    m_followingTab.reset();
    if (m_tabs)
        m_tabs->dispose();
    for (auto& retired : m_retiredTabs)
        retired->dispose();
    m_memory.reset();
}

void ProxiesTabViewState::followTabs(const models::ProxiesTabControllerState& next)
{
    // A new current group alone, which is what storing a tab gives back, keeps the tabs.
    if (m_tabNames && *m_tabNames == next.groupNames)
        return;
    const std::optional<std::size_t> start = proxies::startingTab(next);
    // Without groups the old tabs stay while the empty state shows.
    if (!start)
        return;
    // Remembered only when there is a tab to start on. If the names go from A, B to none and back
    // to A, B, the list still matches and the same tabs and their position carry on.
    m_tabNames = next.groupNames;
    setState([&] {
        // Stops listening to the old controller before it is retired, so that a late move of it
        // cannot reach tabMoved.
        m_followingTab.reset();
        if (m_tabs) {
            // The strip and the pages still hold it until the frame that replaces them.
            m_retiredTabs.push_back(std::move(m_tabs));
            afterFrame([this] {
                for (auto& retired : m_retiredTabs)
                    retired->dispose();
                m_retiredTabs.clear();
            });
        }
        // The number is part of the keys of the strip and the pages, so both are created afresh
        // with the new controller and do not carry on with the old one.
        ++m_generation;
        m_tabs = std::make_unique<widgets::OwnedTabController>(
            scheduler(), int(next.groupNames.size()), int(*start));
        m_followingTab =
            toolkit::ListenerSubscription(m_tabs->controller(), [this] { tabMoved({}); });
    });
    // The start tab is passed by hand, as no move has been reported for it. This stores the
    // fallback: with groups A and B and a current group C that is gone, the start is 0 and A
    // becomes the current group.
    tabMoved(int(*start));
}

// Stores the group at the given tab or, without an index, at the controller's present one.
void ProxiesTabViewState::tabMoved(std::optional<int> index)
{
    if (!m_tabs || m_tabs->isDisposed())
        return;
    const int at = index.value_or(m_tabs->controller().index());
    const models::ProxiesTabState state = tabState();
    // The tabs may be older than the groups, since they stay when the groups run out; an index
    // past the end stores nothing.
    if (at < 0 || std::size_t(at) >= state.groups.size())
        return;
    const std::string& name = state.groups[std::size_t(at)].name();
    // Storing the group the profile already names would change nothing.
    if (name == state.currentGroupName)
        return;
    // Made on the first store and then kept, because a waiting store is dropped when the memory it
    // belongs to is destroyed.
    if (!m_memory) {
        reactive::Container& container = component().container();
        m_memory = std::make_unique<proxies::ProxiesTabMemory>(
            container, providers::proxiesActionOf(container));
    }
    m_memory->tabChanged(name);
}

// The group of the selected tab by the latest state. None before the tabs exist, after their
// disposal, or when the index lies outside the present groups.
std::optional<std::string> ProxiesTabViewState::currentGroup() const
{
    if (!m_tabs || m_tabs->isDisposed())
        return std::nullopt;
    const int at = m_tabs->controller().index();
    const models::ProxiesTabState state = tabState();
    if (at < 0 || std::size_t(at) >= state.groups.size())
        return std::nullopt;
    return state.groups[std::size_t(at)].name();
}

// Reads without subscribing, for use in callbacks; build watches the same provider itself.
models::ProxiesTabState ProxiesTabViewState::tabState() const
{
    return container().read(providers::proxiesTabStateProvider);
}

// The group is fixed before the wait, so changing the tab during the test does not change what is
// tested. The name lives in the coroutine's frame until the test is done.
QCoro::Task<void> ProxiesTabViewState::delayTestCurrentGroup()
{
    const std::optional<std::string> group = currentGroup();
    if (!group)
        co_return;
    auto test =
        providers::proxiesActionOf(component().container()).delayTests().testGroupDelays(*group);
    co_await test;
}

void ProxiesTabViewState::scrollToGroupSelected()
{
    const std::optional<std::string> group = currentGroup();
    if (!group)
        return;
    // Looks the controller up without creating one. A grid that was never laid out, or is not
    // attached now, has no position to scroll.
    const auto grid = m_grids.find(*group);
    if (grid == m_grids.end() || !grid->second->hasClients())
        return;
    const models::ProxiesTabState state = tabState();
    const auto shown = std::ranges::find_if(
        state.groups, [&](const models::GroupView& view) { return view.name() == *group; });
    if (shown == state.groups.end())
        return;
    std::vector<std::string> names;
    names.reserve((*shown).size());
    for (const models::Proxy& proxy : *shown)
        names.push_back(proxy.name);
    const std::optional<std::string> selected =
        component().container().read(providers::selectedProxyNameProvider(*group));
    lumiq::Measure& measure = lumiq::Measure::of(context());
    // Uses the column count of the last layout, since the row follows from the place of the
    // selected name in the grid: with 3 columns, the name at index 7 is in the third row.
    const auto row = selectedRowOffset(m_columns, names, selected.value_or(""),
                                       proxyCardExtentWithGap(measure, state.proxyCardType));
    if (!row)
        return;
    const toolkit::ScrollPosition& position = grid->second->position();
    // Each grid holds a single group, so no group offset is added. The clamp stops at the end of
    // the grid: a row at 900 with a maximum of 700 scrolls to 700.
    grid->second->animateTo(
        std::clamp(*row, position.minScrollExtent(), position.maxScrollExtent()),
        kScrollToSelectedMotion, toolkit::curves::easeOutCubic());
}

// Drops the controllers of groups that are no longer listed. Each is moved to the retired list
// before its entry is erased, as erasing it first would destroy a controller that a grid may still
// use.
void ProxiesTabViewState::pruneControllers(const models::GroupsState& groups)
{
    for (auto it = m_grids.begin(); it != m_grids.end();) {
        const bool listed = std::ranges::any_of(
            groups, [&](const models::GroupView& view) { return view.name() == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        m_retiredGrids.push_back(std::move(it->second));
        it = m_grids.erase(it);
    }
    collectRetiredGrids();
}

// Destroys the retired controllers nothing is attached to and, while some remain, looks again
// after the next frame.
void ProxiesTabViewState::collectRetiredGrids()
{
    // A grid that left may still show while the empty state fades in over it.
    std::erase_if(m_retiredGrids, [](const std::unique_ptr<StoredScrollController>& grid) {
        return !grid->hasClients();
    });
    // The flag keeps a single check pending, however many calls come in during a frame. It is
    // cleared before the check runs, so that the check can book the next one.
    if (m_retiredGrids.empty() || m_collecting)
        return;
    m_collecting = true;
    afterFrame([this] {
        m_collecting = false;
        collectRetiredGrids();
    });
}

// Returns the group's controller, creating it on first use. The storage key takes the profile
// current at that moment and is not updated later, which is why a change of profile has to empty
// the map.
StoredScrollController& ProxiesTabViewState::controllerFor(const std::string& group)
{
    std::unique_ptr<StoredScrollController>& grid = m_grids[group];
    if (!grid)
        grid = std::make_unique<StoredScrollController>(
            ProxiesTabView::pageListStoreMap(),
            groupGridStorageKey(container().read(providers::currentProfileIdProvider), group));
    return *grid;
}

// Runs work once the next frame is done, unless the state has gone by then. The guard is needed
// because the callers capture this.
void ProxiesTabViewState::afterFrame(std::function<void()> work)
{
    toolkit::FrameScheduler& frames = scheduler();
    frames.addPostFrameCallback(
        [alive = this->alive(), work = std::move(work)](toolkit::FrameTime) {
            if (alive.isAlive())
                work();
        });
    // Asks for a frame, as the callback would otherwise wait until something else caused one.
    frames.scheduleFrame();
}

toolkit::ComponentPtr ProxiesTabViewState::build(toolkit::BuildContext& context)
{
    // The card extents follow the text scale.
    (void)toolkit::MediaScope::textScaleOf(context);
    // Reduced to a yes or no, so further typing in a search does not count as a change; spaces
    // alone are no search.
    const auto searching =
        providers::queryProvider(models::QueryTag::Proxies).select([](const std::string& query) {
            return !QString::fromStdString(query).trimmed().isEmpty();
        });
    auto shown = std::make_shared<const Shown>(
        Shown{.state = watch(providers::proxiesTabStateProvider),
              .layout = watch(providers::proxiesStyleSettingProvider.select(
                  [](const models::ProxiesStyleProps& style) { return style.layout; }))});
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    // Missing tabs count as empty too, because content and pages use m_tabs without checking it.
    const bool empty = shown->state.groups.empty() || !m_tabs;
    lumiq::NullStatusSwitcherOptions status;
    status.isEmpty = empty;
    status.filtered = watch(searching);
    status.illustrationSeed = component().illustrationSeed();
    lumiq::NullStatusOptions placeholder;
    placeholder.message = QString::fromStdString(words.nullTip(words.proxies()));
    placeholder.illustrationSeed = component().illustrationSeed();
    status.emptyStatus = std::make_shared<lumiq::NullStatus>(
        ui::nullStatusIllustration(ui::NullStatusIllustration::Proxies), std::move(placeholder));
    return std::make_shared<lumiq::NullStatusSwitcher>(
        std::move(status), empty ? nullptr : content(context, std::move(shown)));
}

// Puts the tab strip above the pages. The snapshot is shared with the layout callback, which runs
// after this method has returned.
toolkit::ComponentPtr ProxiesTabViewState::content(toolkit::BuildContext& context,
                                                   std::shared_ptr<const Shown> shown)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    std::vector<QString> names;
    names.reserve(shown->state.groups.size());
    // In the order of the groups, which is also the order of the pages, so one tab index fits
    // both.
    for (const models::GroupView group : shown->state.groups)
        names.push_back(QString::fromStdString(group.name()));
    const toolkit::Color ground(
        lumiq::colorIn(lumiq::SurfaceLevel::Page, lumiq::colorSchemeOf(context)));
    auto strip = std::make_shared<widgets::GroupTabs>(
        widgets::GroupTabsOptions{.controller = m_tabs.get(),
                                  .names = std::move(names),
                                  .menuTooltip = QString::fromStdString(words.proxyGroup()),
                                  .ground = ground},
        toolkit::Key::value("strip." + std::to_string(m_generation)));
    // Space for the frame's header, which lies over the top of the page.
    const double top = lumiq::headerExtentOf(context);
    toolkit::FlexOptions column;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(
        {std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, top, 0, kStripGap},
                                            std::move(strip)),
         toolkit::Flexible::expanded(std::make_shared<toolkit::LayoutBuilder>(
             [this, shown](toolkit::BuildContext& inner,
                           const toolkit::BoxConstraints& constraints) {
                 return pages(inner, constraints.maxWidth, *shown);
             }))},
        column);
}

toolkit::ComponentPtr ProxiesTabViewState::pages(toolkit::BuildContext&, double width,
                                                 const Shown& shown)
{
    // Kept in a member for scrollToGroupSelected. The side padding is taken off first, and a
    // window narrower than both paddings counts as width 0.
    m_columns = proxyColumnsFor(shown.layout, std::max(0.0, width - 2 * kPageSidePadding));
    const models::GroupsState& groups = shown.state.groups;
    std::vector<ComponentPtr> children;
    children.reserve(groups.size());
    // One page per group, each with its own scroll controller, so a grid keeps its position while
    // another tab is shown.
    for (std::size_t index = 0; index < groups.size(); ++index)
        children.push_back(std::make_shared<ProxyGroupView>(
            component().container(),
            ProxyGroupView::Options{.groups = groups,
                                    .group = index,
                                    .controller = &controllerFor(groups[index].name()),
                                    .columns = m_columns,
                                    .cardType = shown.state.proxyCardType}));
    return std::make_shared<lumiq::TabBarView>(
        m_tabs->controller(), std::move(children),
        toolkit::Key::value("pages." + std::to_string(m_generation)));
}

} // namespace views::proxies
