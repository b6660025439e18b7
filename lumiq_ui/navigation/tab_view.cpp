/*
 * Keeps a page view and a tab controller in step, with either able to lead. A change of the
 * controller's index comes in through its animation listener and ends in `moveToTarget`, which
 * animates the pages; a swipe comes in through scroll notifications and ends in `followScroll`,
 * which writes the offset and index back. Two counters stop the directions from feeding each
 * other: `m_pageMoves` covers animated moves, `m_selfScrolls` covers changes made within a call.
 * `m_targetIndex` is the index the pages were last matched with or sent to.
 */
#include "lumiq_ui/navigation/tab_view.h"

#include "lumiq_ui/kit/keyed_subtree.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/page_view.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/tab_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kTabPageMove{300};

const toolkit::CubicBezier& tabPageMoveCurve()
{
    static const toolkit::CubicBezier curve{0.25, 0.1, 0.25, 1.0};
    return curve;
}

class TabBarViewState final : public toolkit::StateLifetime<TabBarView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::PageViewOptions options;
        options.controller = m_pageController.get();
        options.physics = m_physics;
        toolkit::SliverChildBuilderDelegate pages;
        pages.childCount = int(m_pages.size());
        // The builder holds its own copy of the list, so a later swap in `m_pages` shows only
        // after a rebuild.
        pages.builder = [shown = m_pages](toolkit::BuildContext&, int index) {
            return shown[std::size_t(index)];
        };
        return std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
            [this](toolkit::ScrollNotification& notification) {
                followScroll(notification);
                // False lets the notification travel on to listeners further up.
                return false;
            },
            std::make_shared<toolkit::PageView>(std::move(options), std::move(pages)));
    }

protected:
    void initState() override
    {
        // `follow` sets `m_controller`, which the next line reads to choose the starting page.
        follow(component().controller());
        m_targetIndex = m_controller->index();
        m_pageController = std::make_unique<toolkit::PageController>(m_targetIndex);
        m_pages = keyedPages();
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const TabBarView&>(old);
        if (&before.controller() != &component().controller()) {
            follow(component().controller());
            m_targetIndex = m_controller->index();
            jumpTo(m_targetIndex);
        }
        // A page move in flight keeps its pages until it ends.
        if (before.children() != component().children() && m_pageMoves == 0)
            m_pages = keyedPages();
    }

    void dispose() override
    {
        unfollow();
        m_pageController.reset();
    }

private:
    [[nodiscard]] std::vector<toolkit::ComponentPtr> keyedPages() const
    {
        std::vector<toolkit::ComponentPtr> pages;
        const auto& children = component().children();
        pages.reserve(children.size());
        for (std::size_t index = 0; index < children.size(); ++index) {
            const toolkit::ComponentPtr& child = children[index];
            // A null child, or one without a key, takes its position as key, so a keyless third
            // child gets 2. The key travels with the page when `moveToTarget` swaps entries.
            toolkit::Key key = child && !child->key().isNull()
                                   ? child->key()
                                   : toolkit::Key::value(static_cast<long long>(index));
            toolkit::SemanticsData panel;
            panel.isContainer = true;
            pages.push_back(std::make_shared<KeyedSubtree>(
                std::move(key), std::make_shared<toolkit::Semantics>(panel, child)));
        }
        return pages;
    }

    void follow(toolkit::TabController& controller)
    {
        if (m_controller == &controller)
            return;
        unfollow();
        m_controller = &controller;
        m_animationListener =
            m_controller->animation().addListener([this] { followTabAnimation(); });
    }

    void unfollow()
    {
        // The listener captures `this`, so it has to be removed before the state goes or follows
        // another controller.
        if (m_controller)
            m_controller->animation().removeListener(m_animationListener);
        m_controller = nullptr;
    }

    void jumpTo(int page)
    {
        // The jump may send scroll notifications before it returns; the raised counter makes
        // `followScroll` ignore them.
        ++m_selfScrolls;
        m_pageController->jumpToPage(page);
        --m_selfScrolls;
    }

    // Runs `then` once the move has ended, if the view is still there.
    void animateTo(int page, std::function<void()> then)
    {
        // A count and not a flag, because a second move can start before the first has ended.
        ++m_pageMoves;
        m_pageController->animateToPage(page, kTabPageMove, tabPageMoveCurve(),
                                        [this, alive = alive(), then = std::move(then)] {
                                            if (!alive.isAlive())
                                                return;
                                            --m_pageMoves;
                                            then();
                                        });
    }

    void restorePages()
    {
        setState([this] { m_pages = keyedPages(); });
    }

    // The tab controller moved: a tab selected elsewhere (its index changing) takes the pages
    // along; a swipe that the view itself reported does not.
    void followTabAnimation()
    {
        if (m_selfScrolls > 0 || !m_controller->indexIsChanging())
            return;
        // The controller's animation can notify many times during one index change; the stored
        // target lets only the first notice start a move.
        if (m_controller->index() == m_targetIndex)
            return;
        m_targetIndex = m_controller->index();
        moveToTarget();
    }

    void moveToTarget()
    {
        if (m_pageController->page() == double(m_targetIndex))
            return;
        // Further than the next page, the page left behind goes next to the target, on its
        // side, and the move starts there.
        const int previous = m_controller->previousIndex();
        const int entry = previous < m_targetIndex ? m_targetIndex - 1 : m_targetIndex + 1;
        const auto shown = [this](int index) {
            return index >= 0 && std::size_t(index) < m_pages.size();
        };
        // Going from tab 0 to 3 gives entry 2: pages 0 and 2 trade places, the jump to 2 shows
        // page 0's content, and the animation covers only the last step to 3. From 4 to 1 the
        // entry is also 2, this time on the target's right. The range checks keep the swap away
        // from an index that has no page.
        if (std::abs(m_targetIndex - previous) != 1 && shown(previous) && shown(entry)) {
            setState([this, previous, entry] {
                std::swap(m_pages[std::size_t(entry)], m_pages[std::size_t(previous)]);
            });
            jumpTo(entry);
        }
        // Puts swapped pages back in order and takes up children that changed during the move.
        animateTo(m_targetIndex, [this] { restorePages(); });
    }

    void followScroll(const toolkit::ScrollNotification& notification)
    {
        // Scrolling that the view started itself is ignored, and a depth other than 0 belongs to a
        // scroll view nested inside a page.
        if (m_pageMoves > 0 || m_selfScrolls > 0 || notification.depth() != 0 || !m_controller)
            return;
        // Setting the index or offset can notify `followTabAnimation` before this returns; the
        // counter keeps it from moving the pages in answer.
        ++m_selfScrolls;
        const double page = m_pageController->page();
        const int rounded = int(std::lround(page));
        if (dynamic_cast<const toolkit::ScrollUpdateNotification*>(&notification)) {
            if (!m_controller->indexIsChanging()) {
                // One swipe can pass more than one page before it ends. With index 0 and the pages
                // at 1.2, the index becomes 1 and the offset 0.2.
                if (std::abs(page - m_controller->index()) > 1.0) {
                    m_controller->setIndex(rounded);
                    m_targetIndex = m_controller->index();
                }
                setOffsetFrom(page);
            }
        } else if (dynamic_cast<const toolkit::ScrollEndNotification*>(&notification)) {
            // Setting the same index would cut a running tab animation short.
            if (rounded != m_controller->index())
                m_controller->setIndex(rounded);
            m_targetIndex = m_controller->index();
            // While an index change is still animating, the offset is left to the controller.
            if (!m_controller->indexIsChanging())
                setOffsetFrom(page);
        }
        --m_selfScrolls;
    }

    void setOffsetFrom(double page)
    {
        // With index 2 and the pages at 1.7 the offset is -0.3.
        const double offset = std::clamp(page - m_controller->index(), -1.0, 1.0);
        if (offset != m_controller->offset())
            m_controller->setOffset(offset);
    }

    toolkit::TabController* m_controller = nullptr;
    toolkit::ListenerId m_animationListener = 0;
    std::unique_ptr<toolkit::PageController> m_pageController;
    // Tabs end at their edges: a bounce would show nothing beyond the first or last page.
    const toolkit::ScrollPhysics::Ptr m_physics = std::make_shared<toolkit::PageScrollPhysics>(
        std::make_shared<toolkit::ClampingScrollPhysics>());
    std::vector<toolkit::ComponentPtr> m_pages;
    int m_targetIndex = 0;
    // Page moves the view started that have not ended.
    int m_pageMoves = 0;
    // Changes of the controller or the page position the view is making itself.
    int m_selfScrolls = 0;
};

} // namespace

std::unique_ptr<toolkit::State> TabBarView::createState() const
{
    return std::make_unique<TabBarViewState>();
}

} // namespace lumiq
