/*
 * Runs the activities that move a scroll position and sends their scroll notifications. A ticker
 * drives the ballistic and driven activities: each tick computes an offset, gives it to the
 * delegate's setPixels and reads the return value, where anything but zero means the move was
 * refused. A refusal or the end of the motion leads to goBallistic(0.0), which may replace and
 * destroy the running activity, so that call comes last in a tick.
 */
#include "toolkit/widgets/scroll_activity.h"

#include "toolkit/animation/curve.h"
#include "toolkit/physics/simulation.h"
#include "toolkit/widgets/scroll_drag_controller.h"
#include "toolkit/widgets/scroll_notification.h"

namespace toolkit {

namespace {

void send(Notification&& notification, BuildContext* context)
{
    // With a null context the notification is dropped, so callers need not check.
    if (context)
        notification.dispatch(*context);
}

double seconds(FrameTime time)
{
    return std::chrono::duration<double>(time).count();
}

} // namespace

void ScrollActivity::dispatchScrollStart(const ScrollMetrics& metrics, BuildContext* context)
{
    send(ScrollStartNotification(metrics, context), context);
}

void ScrollActivity::dispatchScrollUpdate(const ScrollMetrics& metrics, BuildContext* context,
                                          double delta)
{
    send(ScrollUpdateNotification(metrics, context, delta), context);
}

void ScrollActivity::dispatchOverscroll(const ScrollMetrics& metrics, BuildContext* context,
                                        double overscroll)
{
    // The last argument is the velocity, zero here; the ballistic override passes its own.
    send(OverscrollNotification(metrics, context, overscroll, 0.0), context);
}

void ScrollActivity::dispatchScrollEnd(const ScrollMetrics& metrics, BuildContext* context)
{
    send(ScrollEndNotification(metrics, context), context);
}

void HoldScrollActivity::cancel()
{
    // Taken first: the callback may replace this activity.
    auto onCanceled = std::exchange(m_onHoldCanceled, nullptr);
    // The position leaves the hold before the callback runs, so the callback already sees what
    // follows it.
    delegate().goBallistic(0.0);
    if (onCanceled)
        onCanceled();
}

DragScrollActivity::DragScrollActivity(ScrollActivityDelegate& delegate,
                                       std::unique_ptr<ScrollDragController> controller)
    : ScrollActivity(delegate), m_controller(std::move(controller))
{}

// Defined here because the header only forward-declares ScrollDragController, and unique_ptr needs
// the complete type to delete it.
DragScrollActivity::~DragScrollActivity() = default;

void DragScrollActivity::dispatchScrollStart(const ScrollMetrics& metrics, BuildContext* context)
{
    send(ScrollStartNotification(metrics, context, m_controller->startDetails()), context);
}

void DragScrollActivity::dispatchScrollUpdate(const ScrollMetrics& metrics, BuildContext* context,
                                              double delta)
{
    send(ScrollUpdateNotification(metrics, context, delta, m_controller->lastUpdate()), context);
}

void DragScrollActivity::dispatchOverscroll(const ScrollMetrics& metrics, BuildContext* context,
                                            double overscroll)
{
    send(OverscrollNotification(metrics, context, overscroll, 0.0, m_controller->lastUpdate()),
         context);
}

void DragScrollActivity::dispatchScrollEnd(const ScrollMetrics& metrics, BuildContext* context)
{
    send(ScrollEndNotification(metrics, context, m_controller->lastEnd()), context);
}

// The simulation must not be null: its velocity at time 0 is read at once, so velocity() is right
// before the first tick. The ticker's callback captures this, and the ticker starts only when all
// members are set.
BallisticScrollActivity::BallisticScrollActivity(ScrollActivityDelegate& delegate,
                                                 std::shared_ptr<const Simulation> simulation,
                                                 FrameScheduler& scheduler)
    : ScrollActivity(delegate), m_simulation(std::move(simulation)),
      m_ticker(scheduler, [this](FrameTime elapsed) { tick(elapsed); }),
      m_velocity(m_simulation->dx(0.0))
{
    m_ticker.start();
}

void BallisticScrollActivity::tick(FrameTime elapsed)
{
    const double t = seconds(elapsed);
    // Stored before the move, so an overscroll dispatched during setPixels carries this frame's
    // velocity.
    m_velocity = m_simulation->dx(t);
    // Read before the move as well, since the simulation belongs to this activity.
    const bool done = m_simulation->isDone(t);
    // A refused move or the end of the motion hands over; either may destroy this activity, so
    // nothing is touched after it.
    if (delegate().setPixels(m_simulation->x(t)) != 0.0) {
        delegate().goBallistic(0.0);
        return;
    }
    if (done)
        delegate().goBallistic(0.0);
}

void BallisticScrollActivity::dispatchOverscroll(const ScrollMetrics& metrics,
                                                 BuildContext* context, double overscroll)
{
    send(OverscrollNotification(metrics, context, overscroll, m_velocity), context);
}

// The curve is kept by reference, so it must outlive the activity.
DrivenScrollActivity::DrivenScrollActivity(ScrollActivityDelegate& delegate, double from, double to,
                                           std::chrono::milliseconds duration, const Curve& curve,
                                           FrameScheduler& scheduler, std::function<void()> onDone)
    : ScrollActivity(delegate), m_from(from), m_to(to), m_duration(duration), m_curve(curve),
      m_ticker(scheduler, [this](FrameTime elapsed) { tick(elapsed); }),
      m_onDone(std::move(onDone)), m_lastValue(from)
{
    m_ticker.start();
}

// Completion is reported on destruction, so onDone runs both when the target was reached and when
// another activity cut the run short.
DrivenScrollActivity::~DrivenScrollActivity()
{
    if (m_onDone)
        m_onDone();
}

void DrivenScrollActivity::tick(FrameTime elapsed)
{
    // For a duration of 200 ms, 50 ms elapsed gives 0.25, and later ticks stop at 1.0. A duration
    // of zero or less skips the division and ends on the first tick.
    const double progress =
        m_duration.count() > 0 ? std::min(1.0, seconds(elapsed) / seconds(m_duration)) : 1.0;
    const double value = m_from + (m_to - m_from) * m_curve.transform(progress);
    const double step = seconds(elapsed - m_lastElapsed);
    // Average speed since the last tick: from 100 to 300 over 200 ms on a linear curve, a first
    // tick at 50 ms gives 150, so 50 / 0.05 = 1000 pixels per second. A tick with no time passed
    // gives 0 instead of dividing by zero.
    m_velocity = step > 0.0 ? (value - m_lastValue) / step : 0.0;
    m_lastValue = value;
    m_lastElapsed = elapsed;
    if (delegate().setPixels(value) != 0.0 || progress >= 1.0)
        delegate().goBallistic(0.0);
}

} // namespace toolkit
