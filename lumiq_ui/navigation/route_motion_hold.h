#pragma once

#include "reactive/lifetime_token.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class ModalRoute;
}

namespace lumiq {

class RouteMotion;

// Whether any route around the context moves now: a push, a pop, a route above coming or
// going, a sheet covering the page, or a drag on one of their navigators.
[[nodiscard]] bool isRouteMovingOf(toolkit::BuildContext& context);

// Lets a page that receives a stream of updates run each only while the routes around it are
// still: at once when nothing moves, otherwise the latest update is kept and run once the
// motion has ended and the frames have settled. A state owns one, calls its
// `didChangeDependencies` from its own and destroys it (or calls `detach`) when disposed.
class RouteMotionHold final {
public:
    explicit RouteMotionHold(toolkit::State& state);
    ~RouteMotionHold();
    RouteMotionHold(const RouteMotionHold&) = delete;
    RouteMotionHold& operator=(const RouteMotionHold&) = delete;

    void didChangeDependencies();
    // Runs now unless a route moves; a held callback replaces an older one.
    void runHeld(std::function<void()> callback);
    // The same, but a route about to start from 0 does not hold it.
    void runHeldWhileAdvancing(std::function<void()> callback);
    void detach();

private:
    void run(std::function<void()> callback, bool whileAdvancing);
    void releaseHeld();
    void releaseNow();
    void releaseAfterSettling();

    toolkit::State& m_state;
    toolkit::ModalRoute* m_route = nullptr;
    std::unique_ptr<RouteMotion> m_motion;
    std::function<void()> m_pending;
    int m_generation = 0;
    bool m_held = false;
    // Last, so that a settling that ends after the hold has gone releases nothing.
    reactive::LifetimeToken m_lifetime;
};

// Builds a freshly pushed list with no cache area beyond what is visible until the routes
// around it have arrived and the frames have settled, then with the scroll view's own.
class ArrivalCacheExtentBuilder final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(std::optional<double> cacheExtent)>;

    explicit ArrivalCacheExtentBuilder(Builder builder, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_builder(std::move(builder))
    {}

    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Builder m_builder;
};

} // namespace lumiq
