#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/tween.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace lumiq {

// Marks a route whose own dialogs stack above it on its navigator (alerts, form sheets), so
// that a dialog opened from inside one is not pushed beneath it.
class AlertHostRoute {
public:
    virtual ~AlertHostRoute() = default;
};

// The navigator that dialogs opened from the context belong on: that of the innermost route
// around it that is an alert host, looking out through nested navigators; else the root one.
[[nodiscard]] toolkit::NavigatorState* alertNavigatorOf(toolkit::BuildContext& context);

// Where a dialog opened without a context is shown: a context inside the alert navigator of
// whatever holds the keyboard focus, or inside `root` when nothing does (or the focus sits
// outside every alert host). None while `root` has no overlay yet.
[[nodiscard]] toolkit::BuildContext* alertHostContext(toolkit::NavigatorState& root);

// The alert motion's parts, shared by every route that mixes it in.
namespace alert_motion {
inline constexpr std::chrono::milliseconds kDuration{404};
// The page fading in while it shrinks from 120 % to its size; on the way out it fades where
// it stands.
[[nodiscard]] toolkit::ComponentPtr transition(toolkit::Animation<double>& curved,
                                               toolkit::ComponentPtr page);
// A colourless barrier that takes every press (and dismisses when the route lets it), under a
// glass veil of the given colour when there is one.
[[nodiscard]] toolkit::ComponentPtr barrier(toolkit::ModalRoute& route,
                                            toolkit::Animation<toolkit::Color>* veil);
// The alert spring forwards, flipped on the way back.
[[nodiscard]] const toolkit::Curve& forwardCurve();
[[nodiscard]] const toolkit::Curve& reverseCurve();
} // namespace alert_motion

// Brings a popup route's page in with the alert motion: a critically damped spring over
// 404 ms, the page shrinking from 1.2 while it fades in, and a barrier veiled in the route's
// barrier colour along the same curve.
template <typename Route>
class AlertMotionRouteMixin : public Route {
public:
    using Route::Route;

    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override
    {
        return alert_motion::kDuration;
    }
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::ComponentPtr child) override
    {
        return alert_motion::transition(curvedAnimation(), std::move(child));
    }

    // The route's animation along the alert curve; made on first use.
    [[nodiscard]] toolkit::Animation<double>& curvedAnimation()
    {
        if (!m_curved) {
            m_curved = std::make_unique<toolkit::CurvedAnimation>(
                this->animation(), alert_motion::forwardCurve(), &alert_motion::reverseCurve());
        }
        return *m_curved;
    }

protected:
    toolkit::ComponentPtr buildBarrier(toolkit::BuildContext&) override
    {
        if (this->isOffstage())
            return alert_motion::barrier(*this, nullptr);
        if (!m_veil) {
            const toolkit::Color color = this->barrierColor();
            m_veil = std::make_unique<toolkit::TweenAnimation<toolkit::Color>>(
                curvedAnimation(), toolkit::Tween<toolkit::Color>{color.withAlpha(0), color});
        }
        return alert_motion::barrier(*this, m_veil.get());
    }

private:
    // Kept until the route itself goes: the barrier and page boxes built on them may outlive
    // the route's dispose by a frame.
    std::unique_ptr<toolkit::CurvedAnimation> m_curved;
    std::unique_ptr<toolkit::TweenAnimation<toolkit::Color>> m_veil;
};

// Shows a dialog over the nearest navigator of the context: dimmed and veiled behind, closed by
// a tap outside when dismissible (then with no result), in the alert motion. The dialog reads
// its surface colours from the block level on a dark scheme and the card level on a light one.
QCoro::Task<toolkit::RouteResult> showAlert(toolkit::BuildContext& context,
                                            toolkit::ComponentPtr child, bool dismissible = true);

} // namespace lumiq
