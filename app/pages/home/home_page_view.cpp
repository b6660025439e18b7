/*
 * Keeps a page view on the page of the current section and, for a far move on the mobile layout,
 * reorders the pages while the transition runs. Two kinds of position are in play: the display
 * position that the page controller counts in, and the item position in the component's items. The
 * state's page order maps one to the other, and they are equal while it is unset. A changed
 * current label or a changed list of labels leads to toPage, which jumps or animates, and build
 * looks pages up through the same order.
 */
#include "app/pages/home/home_page_view.h"

#include "app/pages/home/fade_tab_page.h"
#include "app/pages/home/navigation_page.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace home {
namespace {

using namespace std::chrono_literals;

constexpr auto kHomeFadeDuration = 220ms;
constexpr auto kHomeSlideDuration = 300ms;

// Compares the labels in sequence and ignores the items' other fields, so a reordered list counts
// as different.
bool sameLabels(const std::vector<providers::NavigationItem>& a,
                const std::vector<providers::NavigationItem>& b)
{
    return std::ranges::equal(a, b, {}, &providers::NavigationItem::label,
                              &providers::NavigationItem::label);
}

class HomePageViewState final : public ui::ScreenState<HomePageView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        static const toolkit::ScrollPhysics::Ptr still =
            std::make_shared<toolkit::NeverScrollableScrollPhysics>(
                std::make_shared<toolkit::PageScrollPhysics>());
        toolkit::PageViewOptions options;
        options.controller = m_controller.get();
        options.physics = still;
        toolkit::SliverChildBuilderDelegate pages;
        pages.childCount = int(component().items().size());
        const bool fade = watch(providers::appSettingProvider.select(
            [](const models::AppSettingProps& settings) { return isFade(settings); }));
        pages.builder = [this, fade](toolkit::BuildContext&, int display) -> toolkit::ComponentPtr {
            const int position = itemAt(display);
            return std::make_shared<FadeTabPage>(m_controller, display, fade,
                                                 component().pageBuilder()(position));
        };
        // Keys are made from labels, so a page is found by its section even while two pages are
        // exchanged. The item index goes through itemAt to become a display position: under the
        // order [3, 1, 2, 0, 4], item 0 is reported at 3.
        pages.findChildIndex = [this](const toolkit::Key& key) -> std::optional<int> {
            const auto& items = component().items();
            for (std::size_t index = 0; index < items.size(); ++index) {
                if (NavigationPage::keyFor(items[index].label) == key)
                    return itemAt(int(index));
            }
            return std::nullopt;
        };
        return std::make_shared<toolkit::PageView>(std::move(options), std::move(pages));
    }

protected:
    void initState() override
    {
        // An empty list gives position -1, which is raised to 0 to be usable as a page index.
        m_controller = std::make_shared<toolkit::PageController>(
            std::max(0, positionOfLabel(container().read(providers::currentPageLabelProvider),
                                        component().items())));
        listen(providers::currentPageLabelProvider,
               [this](const models::PageLabel* before, const models::PageLabel& label) {
                   if (!before || *before != label)
                       toPage(label);
               });
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (sameLabels(static_cast<const HomePageView&>(old).items(), component().items()))
            return;
        // The order belongs to the old list; kept for a shorter one, it could send itemAt to a
        // position the new items do not have.
        m_pageOrder.reset();
        toPage(container().read(providers::currentPageLabelProvider), true);
    }

private:
    [[nodiscard]] static bool isFade(const models::AppSettingProps& settings)
    {
        return settings.tabAnimation == models::TabAnimation::Fade;
    }

    // The item shown at a display position. The exchange is its own inverse, so the same lookup
    // turns an item position into its display position.
    [[nodiscard]] int itemAt(int display) const
    {
        if (m_pageOrder && display >= 0 && std::size_t(display) < m_pageOrder->size())
            return (*m_pageOrder)[std::size_t(display)];
        return display;
    }

    // From item 0 to item 4 of five, the order becomes [3, 1, 2, 0, 4]: the jump to display 3
    // still shows item 0, and the animation from 3 to 4 crosses one page. Backwards from 4 to 1,
    // the neighbour is 2. The target takes no part in the exchange, so dropping the order
    // afterwards does not move it.
    void toPage(models::PageLabel label, bool ignoreAnimation = false)
    {
        if (!isMounted())
            return;
        const int target = positionOfLabel(label, component().items());
        if (target < 0)
            return;
        const bool fade = isFade(container().read(providers::appSettingProvider));
        const bool mobile = container().read(providers::isMobileViewProvider);
        // Raised before any jump or animation below, so that the end callback of an earlier
        // transition no longer matches and leaves the new order alone.
        const int generation = ++m_jumpGeneration;
        int current = target;
        // The controller's page is fractional in mid-transition, so the nearest page counts as the
        // current one. Without clients, current stays equal to target.
        if (m_controller->hasClients())
            current = int(std::lround(m_controller->page()));
        if (m_pageOrder) {
            // An earlier change was cut short: put the page it left on screen back in its place.
            current = itemAt(current);
            setState([this] { m_pageOrder.reset(); });
            m_controller->jumpToPage(current);
        }
        if (!mobile || ignoreAnimation) {
            m_controller->jumpToPage(target);
            return;
        }
        if (std::abs(target - current) > 1) {
            const int neighbour = current < target ? target - 1 : target + 1;
            setState([&] {
                m_pageOrder = swappedOrder(int(component().items().size()), neighbour, current);
            });
            m_controller->jumpToPage(neighbour);
        }
        // The callback may run after this state is gone, so the alive token is tested before
        // anything that reaches through `this`.
        m_controller->animateToPage(
            target, fade ? kHomeFadeDuration : kHomeSlideDuration,
            fade ? toolkit::curves::easeInOut() : toolkit::curves::easeOut(),
            [this, generation, alive = alive()] {
                // A later change that started meanwhile cleans up after itself.
                if (alive.isAlive() && isMounted() && generation == m_jumpGeneration && m_pageOrder)
                    setState([this] { m_pageOrder.reset(); });
            });
    }

    std::shared_ptr<toolkit::PageController> m_controller;
    // Item position by display position, set for a far transition and unset otherwise. It holds a
    // single exchange, which itemAt relies on to work in both directions.
    std::optional<std::vector<int>> m_pageOrder;
    int m_jumpGeneration = 0;
};

} // namespace

models::PageLabel resolveShownLabel(models::PageLabel label,
                                    const std::vector<providers::NavigationItem>& items)
{
    // The empty test has to stay ahead of the fallback, as front() is undefined on an empty
    // vector.
    if (items.empty() ||
        std::ranges::find(items, label, &providers::NavigationItem::label) != items.end())
        return label;
    return items.front().label;
}

int positionOfLabel(models::PageLabel label, const std::vector<providers::NavigationItem>& items)
{
    const models::PageLabel shown = resolveShownLabel(label, items);
    const auto found = std::ranges::find(items, shown, &providers::NavigationItem::label);
    return found == items.end() ? -1 : int(found - items.begin());
}

// For (5, 3, 0) the result is [3, 1, 2, 0, 4]. If either position is out of range the order stays
// natural, and a negative count gives an empty one.
std::vector<int> swappedOrder(int count, int a, int b)
{
    std::vector<int> order(std::size_t(std::max(0, count)));
    std::iota(order.begin(), order.end(), 0);
    if (a >= 0 && b >= 0 && a < count && b < count)
        std::swap(order[std::size_t(a)], order[std::size_t(b)]);
    return order;
}

std::unique_ptr<toolkit::State> HomePageView::createState() const
{
    return std::make_unique<HomePageViewState>();
}

} // namespace home
