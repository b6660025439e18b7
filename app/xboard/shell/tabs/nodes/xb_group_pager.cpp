/*
 * Shows a header, a tab strip and swipeable pages inside a navigator of its own, and keeps the
 * selected tab and the parent's chosen group in step. A user's swipe or tab tap travels from the
 * controller through selectionChanged() to onSelected, one frame later; a choice by the parent
 * arrives in didUpdateComponent() and moves the controller. m_reported and m_programmatic stop one
 * direction from echoing into the other, and m_generation drops deferred work that a later choice
 * has overtaken.
 */
#include "app/xboard/shell/tabs/nodes/xb_group_pager.h"

#include "app/widgets/group_tabs/group_tabs.h"
#include "app/widgets/group_tabs/owned_tab_controller.h"
#include "app/xboard/shell/tabs/nodes/xb_group_menu_observer.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/navigation/tab_view.h"

#include "reactive/lifetime_token.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/tap_region.h"

#include <algorithm>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// A group's page, built only when the pages reach it.
class GroupPage final : public toolkit::StatelessComponent {
public:
    // The base is initialised before the members, so the key reads group.name before group is
    // moved from.
    GroupPage(XbGroupViewBuilder builder, XbGroupSummary group)
        : StatelessComponent(toolkit::Key::value(group.name)), m_builder(std::move(builder)),
          m_group(std::move(group))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_builder(context, m_group);
    }

private:
    XbGroupViewBuilder m_builder;
    XbGroupSummary m_group;
};

// Gives the first match, or 0 for an unknown name: in A, B, C, "C" gives 2 and "X" gives 0.
// Callers index the list with the result, so it must hold at least one group.
[[nodiscard]] int indexOfName(const std::vector<XbGroupSummary>& groups, const std::string& name)
{
    const auto found = std::ranges::find_if(
        groups, [&name](const XbGroupSummary& group) { return group.name == name; });
    return found == groups.end() ? 0 : int(found - groups.begin());
}

class XbGroupPagerState final : public toolkit::StateOf<XbGroupPager> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::ListenableBuilder>(
            m_menuOpen, [this](toolkit::BuildContext&) -> ComponentPtr {
                // Stays empty while nothing is open, so outside taps are acted on only when there
                // is a menu to close.
                std::function<void()> outside;
                if (m_menuOpen.value())
                    outside = [this] { closeMenu(); };
                toolkit::NavigatorOptions nested;
                // The same route object and key are passed on each rebuild, so a change of
                // m_menuOpen keeps the navigator and its open popups.
                nested.initialRouteObject = m_root;
                nested.observers = {m_observer.get()};
                return std::make_shared<toolkit::TapRegion>(
                    QStringLiteral("xb-group-pager"), std::move(outside),
                    std::make_shared<toolkit::Navigator>(std::move(nested), m_navigator.key()));
            });
    }

protected:
    void initState() override
    {
        m_observer = std::make_unique<XbGroupMenuObserver>([this](bool open) {
            if (!m_disposed && isMounted())
                m_menuOpen.setValue(open);
        });
        const XbGroupTabsOptions& options = component().options();
        const int index = indexOfName(options.groups, options.selectedName);
        // Starting from the initial group keeps a first notification for that same group from
        // being reported as a choice.
        m_reported = options.groups[std::size_t(index)].name;
        m_controller = std::make_unique<widgets::OwnedTabController>(
            scheduler(), int(options.groups.size()), index);
        m_listening = toolkit::ListenerSubscription(m_controller->controller(),
                                                    [this] { selectionChanged(); });
        m_root = std::make_shared<toolkit::PageRoute>(
            [this](toolkit::BuildContext&) { return rootPage(); });
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const XbGroupTabsOptions& before = static_cast<const XbGroupPager&>(old).options();
        const XbGroupTabsOptions& now = component().options();
        // Raised before the early return, because new groups or builders must reach the root page
        // even when the selection is unchanged.
        m_rebuilt.setValue(m_rebuilt.value() + 1);
        if (before.selectedName == now.selectedName && before.targetRevision == now.targetRevision)
            return;
        // Cancels a swipe report still waiting for its frame, so the parent's newer choice wins.
        const int generation = ++m_generation;
        const int index = indexOfName(now.groups, now.selectedName);
        m_reported = now.groups[std::size_t(index)].name;
        toolkit::TabController& tabs = m_controller->controller();
        // Compared before the controller moves. When the parent merely confirms a swipe, index
        // already matches and the revision is the same, so menus stay open; a revision going from
        // 4 to 5 on the same group closes them without any animation.
        const bool reset = before.targetRevision != now.targetRevision || index != tabs.index();
        if (index != tabs.index()) {
            // Covers notifications sent during the call; later ones for this group are stopped by
            // m_reported.
            m_programmatic = true;
            m_controller->animateToIfValid(index);
            m_programmatic = false;
        }
        auto* navigator = m_navigator.currentState<toolkit::NavigatorState>();
        if (reset && navigator && navigator->canPop())
            afterFrame(generation, [this] { closeAllMenus(); });
    }

    // The flag and the generation change first, so late observer calls and pending frame work do
    // nothing; the listener is detached before its controller is disposed.
    void dispose() override
    {
        m_disposed = true;
        ++m_generation;
        m_listening.reset();
        m_controller->dispose();
    }

private:
    // Runs work after the next frame if generation is still the latest. The lifetime token is
    // checked first, since this may no longer exist by then. The explicit scheduleFrame() keeps
    // the work from waiting until something else needs a frame.
    void afterFrame(int generation, std::function<void()> work)
    {
        toolkit::FrameScheduler& frames = scheduler();
        frames.addPostFrameCallback([alive = m_lifetime.watch(), this, generation,
                                     work = std::move(work)](toolkit::FrameTime) {
            if (alive.isAlive() && isMounted() && generation == m_generation)
                work();
        });
        frames.scheduleFrame();
    }

    void selectionChanged()
    {
        if (!isMounted() || m_programmatic || m_controller->isDisposed())
            return;
        const int index = m_controller->controller().index();
        const std::string& name = component().options().groups[std::size_t(index)].name;
        if (name == m_reported)
            return;
        m_reported = name;
        // Swiping from A to B and back to A before the frame ends leaves only the report for A, as
        // B's generation is outdated.
        const int generation = ++m_generation;
        afterFrame(generation, [this, name] {
            const auto& groups = component().options().groups;
            const int at = m_controller->controller().index();
            // The groups may have been replaced since the swipe, so the tab must still exist and
            // carry the same name.
            if (at < int(groups.size()) && groups[std::size_t(at)].name == name &&
                component().options().onSelected)
                component().options().onSelected(name);
        });
    }

    // Pops only the topmost popup; canPop() protects the root page.
    void closeMenu()
    {
        if (auto* navigator = m_navigator.currentState<toolkit::NavigatorState>();
            navigator && navigator->canPop())
            navigator->pop();
    }

    // Pops until one entry, the root page, is left.
    void closeAllMenus()
    {
        auto* navigator = m_navigator.currentState<toolkit::NavigatorState>();
        while (navigator && navigator->history().size() > 1)
            navigator->pop();
    }

    // The navigator builds its first page once; the pager's own builds reach it through
    // m_rebuilt.
    ComponentPtr rootPage()
    {
        return std::make_shared<toolkit::ListenableBuilder>(
            m_rebuilt, [this](toolkit::BuildContext& context) -> ComponentPtr {
                const XbGroupTabsOptions& options = component().options();
                std::vector<QString> names;
                std::vector<ComponentPtr> pages;
                // Names and pages are filled in the same order, since tabs and pages are matched
                // by index.
                for (const XbGroupSummary& group : options.groups) {
                    names.push_back(QString::fromStdString(group.name));
                    pages.push_back(std::make_shared<GroupPage>(options.pageBuilder, group));
                }
                toolkit::FlexOptions column;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::Flex::column(
                    {std::make_shared<toolkit::ListenableBuilder>(
                         m_controller->controller(),
                         [this](toolkit::BuildContext& context) -> ComponentPtr {
                             // Read again here because a tab change reruns this inner builder
                             // alone, without rebuilding the pages.
                             const XbGroupTabsOptions& now = component().options();
                             const int index = m_controller->controller().index();
                             return now.headerBuilder(context, now.groups[std::size_t(index)]);
                         }),
                     std::make_shared<widgets::GroupTabs>(
                         widgets::GroupTabsOptions{.controller = m_controller.get(),
                                                   .names = std::move(names),
                                                   .menuTooltip = QStringLiteral("线路分组"),
                                                   .ground = XbTokens::of(context).background}),
                     toolkit::ConstrainedBox::sized(std::nullopt, 16),
                     toolkit::Flexible::expanded(std::make_shared<lumiq::TabBarView>(
                         m_controller->controller(), std::move(pages)))},
                    column);
            });
    }

    std::unique_ptr<widgets::OwnedTabController> m_controller;
    // Name of the group last reported to the parent or set by it.
    std::string m_reported;
    std::unique_ptr<XbGroupMenuObserver> m_observer;
    toolkit::GlobalKey m_navigator;
    std::shared_ptr<toolkit::PageRoute> m_root;
    toolkit::ValueNotifier<bool> m_menuOpen{false};
    toolkit::ValueNotifier<int> m_rebuilt{0};
    toolkit::ListenerSubscription m_listening;
    bool m_disposed = false;
    bool m_programmatic = false;
    // Number of the latest selection change from either side; deferred work carries the number it
    // was started with.
    int m_generation = 0;
    // Declared last and so destroyed first, before the members that deferred work would use.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> XbGroupPager::createState() const
{
    return std::make_unique<XbGroupPagerState>();
}

} // namespace xbpanel
