#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/sliver_child_delegate.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace toolkit {

class TabController;

// The controller of a page view: its positions start on `initialPage` and tell the page they
// show, fractional mid-swipe.
class PageController final : public ScrollController {
public:
    explicit PageController(int initialPage = 0) : m_initialPage(initialPage) {}

    [[nodiscard]] int initialPage() const { return m_initialPage; }
    // The page shown (fractional mid-swipe); the initial page before the first layout.
    [[nodiscard]] double page() const;
    void jumpToPage(int page);
    // `onDone` runs once every position's animation has ended, however it ended.
    void animateToPage(int page, std::chrono::milliseconds duration, const Curve& curve,
                       std::function<void()> onDone = nullptr);

    [[nodiscard]] std::unique_ptr<ScrollPosition>
    createScrollPosition(ScrollContext& context, ScrollPhysics::Ptr physics,
                         const ScrollPosition* old) override;

private:
    int m_initialPage;
};

struct PageViewOptions {
    Axis axis = Axis::Horizontal;
    PageController* controller = nullptr;
    // Follows the page position, so tabs move with the swipe.
    TabController* tabController = nullptr;
    std::function<void(int page)> onPageChanged;
    // Page snapping of one's own (with more under it), on top of the scroll behaviour's
    // physics; a shared plain page snapping when none. Pass the same object on every build: a
    // new one makes a new scroll position, which cuts a running page move short.
    ScrollPhysics::Ptr physics;
};

// Pages as wide (or tall) as the view, one after the other, that a release snaps to: back to the
// page it started on when dragged less than half way, on to the next after a fling.
class PageView final : public StatelessComponent {
public:
    PageView(PageViewOptions options, SliverChildBuilderDelegate pages, Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options)),
          m_pages(std::move(pages))
    {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    PageViewOptions m_options;
    SliverChildBuilderDelegate m_pages;
};

} // namespace toolkit
