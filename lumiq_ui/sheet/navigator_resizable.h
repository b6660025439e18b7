#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <QSizeF>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace toolkit {
class FrameScheduler;
class ModalRoute;
class Route;
class TransitionRoute;
} // namespace toolkit

namespace lumiq {

// The measured content sizes of a navigator's pages, and the size its box shows: settled on
// one page's size, or following a route's animation from one size to another while a page is
// pushed, popped or dragged back. Listeners hear of every change of the size shown.
class RouteSizes final : public toolkit::ChangeNotifier,
                         public std::enable_shared_from_this<RouteSizes> {
public:
    explicit RouteSizes(toolkit::FrameScheduler& scheduler) : m_scheduler(scheduler) {}
    ~RouteSizes() override;

    [[nodiscard]] toolkit::FrameScheduler& scheduler() const { return m_scheduler; }
    // The size shown now; the last finite one while the current one is not known.
    [[nodiscard]] QSizeF currentSize();

    void settleOn(toolkit::Route* route);
    void reportSize(const toolkit::Route& route, QSizeF size);
    void forgetRoute(const toolkit::Route& route);

    // The route's hooks.
    void routeInstalled(const toolkit::Route& route, const toolkit::Route* below);
    void routeAdded(toolkit::Route& route);
    void routePushed(toolkit::TransitionRoute& route);
    // `next` now lies directly above `route` (after a removal or replacement in between), so a
    // drag of `next` aims at `route`'s size.
    void routeAboveChanged(const toolkit::Route& route, const toolkit::Route* next);
    // A route above `route` started leaving.
    void revealFrom(toolkit::Route& route, toolkit::Route* leaving);
    void beginDrag(toolkit::TransitionRoute& route);
    void endDrag(const toolkit::Route& route);

private:
    // A size between two ends read afresh at each evaluation, over a route's animation.
    struct SizeMotion {
        std::function<QSizeF()> begin;
        std::function<QSizeF()> end;
        toolkit::Animation<double>* progress = nullptr;
        const toolkit::Route* owner = nullptr;
        [[nodiscard]] std::optional<QSizeF> value() const;
    };

    void follow(SizeMotion motion);
    void dropMotion();
    void settleOnTop();
    void whenStatus(toolkit::TransitionRoute& route, toolkit::AnimationStatus status,
                    toolkit::Route* settle);
    [[nodiscard]] QSizeF sizeOf(const toolkit::Route* route) const;

    toolkit::FrameScheduler& m_scheduler;
    std::map<const toolkit::Route*, QSizeF> m_sizes;
    std::map<const toolkit::Route*, const toolkit::Route*> m_below;
    toolkit::Route* m_current = nullptr;
    std::optional<SizeMotion> m_motion;
    toolkit::ListenerId m_motionListener = 0;
    const toolkit::Route* m_dragging = nullptr;
    std::optional<QSizeF> m_lastSize;
    // One status watch per route, dropped when the route goes.
    std::map<const toolkit::Route*, std::pair<toolkit::TransitionRoute*, toolkit::ListenerId>>
        m_watches;
};

// Gives the pages of a navigator their route sizes.
class RouteSizesScope final : public toolkit::InheritedComponent {
public:
    RouteSizesScope(std::shared_ptr<RouteSizes> sizes, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_sizes(std::move(sizes))
    {}

    // Read without depending: routes look it up once, when installed.
    [[nodiscard]] static std::shared_ptr<RouteSizes> maybeOf(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const RouteSizesScope&>(old).m_sizes != m_sizes;
    }

private:
    std::shared_ptr<RouteSizes> m_sizes;
};

// A box around a navigator that is as large as its top page's content, and moves between the
// pages' sizes along their motion.
class NavigatorResizable final : public toolkit::StatefulComponent {
public:
    explicit NavigatorResizable(toolkit::ComponentPtr navigator) : m_navigator(std::move(navigator))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& navigator() const { return m_navigator; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_navigator;
};

// Measures a page's content and reports its size for the page's route.
[[nodiscard]] toolkit::ComponentPtr contentBoundary(std::weak_ptr<RouteSizes> sizes,
                                                    const toolkit::Route& route,
                                                    toolkit::ComponentPtr child);

// A navigator route's part in the route sizes: the table is found when the route is installed,
// and the route's hooks and drag-back gesture feed it.
class ResizableNavigatorRoute {
public:
    virtual ~ResizableNavigatorRoute();

    [[nodiscard]] std::shared_ptr<RouteSizes> routeSizes() const { return m_sizes.lock(); }

protected:
    // From install: `isDragging` tells whether the route's own drag-back gesture runs.
    void attachSizes(toolkit::TransitionRoute& route, std::function<bool()> isDragging);
    // From dispose.
    void detachSizes();

private:
    // The table goes with its navigator's box, which may go before or after the route.
    std::weak_ptr<RouteSizes> m_sizes;
    toolkit::TransitionRoute* m_route = nullptr;
    toolkit::ListenerId m_gestureListener = 0;
    bool m_dragReported = false;
};

} // namespace lumiq
