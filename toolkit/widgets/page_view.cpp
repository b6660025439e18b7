/*
 * Builds a snapping, page-by-page scroll view and converts between pixels and page numbers, one
 * page being one viewport extent. The controller creates positions that hold on to their page
 * across resizes, and its jumps and animations multiply the page by each position's extent. The
 * view wraps its scrollable in a notification listener, which turns scroll updates into tab
 * offsets and page change callbacks and sets the final tab index when scrolling ends.
 */
#include "toolkit/widgets/page_view.h"

#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/tab_controller.h"

#include <cmath>

namespace toolkit {

namespace {

// Keeps the page, not the pixels, when the viewport changes size.
class PagePosition final : public ScrollPosition {
public:
    // No starting pixels are given, because a page becomes pixels only once the viewport extent is
    // known.
    PagePosition(ScrollContext& context, ScrollPhysics::Ptr physics, double initialPage)
        : ScrollPosition(context, std::move(physics), std::nullopt), m_initialPage(initialPage)
    {}

    [[nodiscard]] double page() const
    {
        // With 600 pixels and an extent of 400 the page is 1.5. Without an extent or pixels there
        // is nothing to divide, so the initial page stands in.
        return viewportDimension() > 0.0 && hasPixels() ? pixels() / viewportDimension()
                                                        : m_initialPage;
    }

    bool applyViewportDimension(double extent) override
    {
        // Taken before the base stores the new extent, or old pixels would be divided by it. Page
        // 1.5 at extent 400 is 600 pixels; growing to 500 corrects that to 750.
        const double kept = page();
        if (extent == viewportDimension() && hasPixels())
            return true;
        ScrollPosition::applyViewportDimension(extent);
        correctPixels(kept * extent);
        return false;
    }

private:
    double m_initialPage;
};

double pageOf(const ScrollMetrics& metrics)
{
    return metrics.viewportDimension > 0.0 ? metrics.pixels / metrics.viewportDimension : 0.0;
}

} // namespace

double PageController::page() const
{
    if (positions().empty())
        return m_initialPage;
    // The cast relies on every attached position having come from `createScrollPosition` below.
    return static_cast<const PagePosition&>(position()).page();
}

void PageController::jumpToPage(int page)
{
    for (ScrollPosition* position : positions())
        position->jumpTo(page * position->viewportDimension());
}

void PageController::animateToPage(int page, std::chrono::milliseconds duration, const Curve& curve,
                                   std::function<void()> onDone)
{
    const std::vector<ScrollPosition*> moving = positions();
    if (moving.empty()) {
        if (onDone)
            onDone();
        return;
    }
    // The count is complete before the first animation starts, so one that ends at once cannot
    // trigger `onDone` early. With three positions it runs when the third ends.
    auto left = std::make_shared<std::size_t>(moving.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    for (ScrollPosition* position : moving) {
        // Copies of the callback share one counter and one `onDone` through the shared pointers.
        position->animateTo(page * position->viewportDimension(), duration, curve, [left, done] {
            if (--*left == 0 && *done)
                (*done)();
        });
    }
}

std::unique_ptr<ScrollPosition> PageController::createScrollPosition(ScrollContext& context,
                                                                     ScrollPhysics::Ptr physics,
                                                                     const ScrollPosition* old)
{
    // A replaced position hands over its page; when there is none, or it is of another kind, the
    // cast gives null and the initial page is used.
    const auto* previous = dynamic_cast<const PagePosition*>(old);
    return std::make_unique<PagePosition>(context, std::move(physics),
                                          previous ? previous->page() : m_initialPage);
}

ComponentPtr PageView::build(BuildContext&) const
{
    ScrollableOptions scrollable;
    scrollable.axisDirection =
        m_options.axis == Axis::Horizontal ? AxisDirection::Right : AxisDirection::Down;
    scrollable.controller = m_options.controller;
    // Static, so that each build without physics of its own passes the same object.
    static const ScrollPhysics::Ptr pageSnapping = std::make_shared<PageScrollPhysics>();
    scrollable.physics = m_options.physics ? m_options.physics : pageSnapping;
    const AxisDirection direction = scrollable.axisDirection;
    SliverChildBuilderDelegate pages = m_pages;
    ComponentPtr view = std::make_shared<Scrollable>(
        scrollable, [direction, pages](BuildContext&, ViewportOffset& offset) -> ComponentPtr {
            return std::make_shared<Viewport>(
                offset, direction,
                std::vector<ComponentPtr>{std::make_shared<SliverFillViewport>(pages)}, 0.0,
                // A page that fades in place undoes the offset exactly.
                ViewportPlacement::Exact);
        });
    TabController* tabs = m_options.tabController;
    auto onPageChanged = m_options.onPageChanged;
    // Shared by all copies of the listener callback. Below zero means no page has been seen yet,
    // so the first update records its page without reporting a change.
    auto lastPage = std::make_shared<int>(-1);
    return std::make_shared<NotificationListener<ScrollNotification>>(
        [tabs, onPageChanged, lastPage](ScrollNotification& notification) {
            // Scrolling from deeper down, such as a list inside a page, must not move the tabs or
            // count as a page change.
            if (notification.depth() != 0)
                return false;
            const double page = pageOf(notification.metrics());
            const int rounded = int(std::lround(page));
            if (dynamic_cast<ScrollUpdateNotification*>(&notification)) {
                // While the tab controller is changing its index itself, scroll updates leave it
                // alone, so the two do not drive each other.
                if (tabs && !tabs->indexIsChanging()) {
                    // From index 0, page 0.6 keeps the index and gives offset 0.6; page 1.2 is
                    // more than one away, so the index becomes 1 and the offset 0.2.
                    if (std::abs(page - tabs->index()) > 1.0)
                        tabs->setIndex(rounded);
                    tabs->setOffset(page - tabs->index());
                }
                if (rounded != *lastPage) {
                    const bool first = *lastPage < 0;
                    *lastPage = rounded;
                    if (!first && onPageChanged)
                        onPageChanged(rounded);
                }
            } else if (dynamic_cast<ScrollEndNotification*>(&notification) && tabs &&
                       !tabs->indexIsChanging()) {
                tabs->setIndex(rounded);
            }
            return false;
        },
        std::move(view));
}

} // namespace toolkit
