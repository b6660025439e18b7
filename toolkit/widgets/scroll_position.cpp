#include "toolkit/widgets/scroll_position.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_context.h"
#include "toolkit/widgets/scroll_drag_controller.h"
#include "toolkit/widgets/scroll_notification.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace toolkit {

namespace {

bool nearEqual(double a, double b)
{
    return std::abs(a - b) < 1e-10;
}

} // namespace

ScrollPosition::ScrollPosition(ScrollContext& context, ScrollPhysics::Ptr physics,
                               std::optional<double> initialPixels)
    : m_context(&context), m_physics(std::move(physics)), m_pixels(initialPixels)
{
    m_activity = std::make_unique<IdleScrollActivity>(*this);
}

ScrollPosition::~ScrollPosition()
{
    *m_alive = false;
    // Activities must not call back into a position being destroyed.
    m_activity.reset();
}

ScrollMetrics ScrollPosition::metrics() const
{
    return {m_minScrollExtent, m_maxScrollExtent, pixels(), m_viewportDimension, axisDirection()};
}

AxisDirection ScrollPosition::axisDirection() const
{
    return m_context->axisDirection();
}

void ScrollPosition::beginActivity(std::unique_ptr<ScrollActivity> activity)
{
    const bool wasScrolling = isScrolling();
    std::unique_ptr<ScrollActivity> previous = std::exchange(m_activity, std::move(activity));
    BuildContext* context = m_context->notificationContext();
    if (wasScrolling && !m_activity->isScrolling())
        previous->dispatchScrollEnd(metrics(), context);
    previous.reset();
    if (!wasScrolling && m_activity->isScrolling())
        m_activity->dispatchScrollStart(metrics(), context);
}

double ScrollPosition::setPixels(double newPixels)
{
    if (newPixels == pixels())
        return 0.0;
    const double overscroll = m_physics->applyBoundaryConditions(metrics(), newPixels);
    const double old = pixels();
    m_pixels = newPixels - overscroll;
    if (pixels() != old) {
        notifyListeners();
        m_activity->dispatchScrollUpdate(metrics(), m_context->notificationContext(),
                                         pixels() - old);
    }
    if (overscroll != 0.0)
        m_activity->dispatchOverscroll(metrics(), m_context->notificationContext(), overscroll);
    return overscroll;
}

void ScrollPosition::correctBy(double correction)
{
    m_pixels = pixels() + correction;
}

bool ScrollPosition::applyViewportDimension(double viewportExtent)
{
    if (viewportExtent != m_viewportDimension) {
        m_viewportDimension = viewportExtent;
        m_viewportChanged = true;
    }
    return true;
}

bool ScrollPosition::applyContentDimensions(double minScrollExtent, double maxScrollExtent)
{
    if (m_hasContentDimensions && nearEqual(minScrollExtent, m_minScrollExtent) &&
        nearEqual(maxScrollExtent, m_maxScrollExtent) && !m_viewportChanged)
        return true;
    const ScrollMetrics old = metrics();
    const bool hadDimensions = std::exchange(m_hasContentDimensions, true);
    m_minScrollExtent = minScrollExtent;
    m_maxScrollExtent = maxScrollExtent;
    if (hadDimensions) {
        const double adjusted = m_physics->adjustPositionForNewDimensions(
            old, metrics(), isScrolling(), m_activity->velocity());
        if (adjusted != pixels()) {
            correctPixels(adjusted);
            return false;
        }
    }
    m_viewportChanged = false;
    m_activity->applyNewDimensions();
    if (hadDimensions)
        notifyMetricsChanged();
    return true;
}

void ScrollPosition::notifyMetricsChanged()
{
    // Layout is running: listeners hear of it once the frame is over.
    m_context->scheduler().addPostFrameCallback([this, alive = m_alive](FrameTime) {
        if (*alive && m_context->notificationContext())
            ScrollMetricsNotification(metrics(), m_context->notificationContext())
                .dispatch(*m_context->notificationContext());
    });
}

void ScrollPosition::updateUserScrollDirection(ScrollDirection direction)
{
    if (direction == m_userScrollDirection)
        return;
    m_userScrollDirection = direction;
    if (BuildContext* context = m_context->notificationContext())
        UserScrollNotification(metrics(), context, direction).dispatch(*context);
}

bool ScrollPosition::shouldAcceptUserOffset() const
{
    return m_physics->shouldAcceptUserOffset(metrics());
}

void ScrollPosition::moveAsOneScroll(double target)
{
    BuildContext* context = m_context->notificationContext();
    const double old = pixels();
    m_activity->dispatchScrollStart(metrics(), context);
    m_pixels = target;
    notifyListeners();
    m_activity->dispatchScrollUpdate(metrics(), context, target - old);
    m_activity->dispatchScrollEnd(metrics(), context);
}

void ScrollPosition::jumpTo(double target)
{
    goIdle();
    if (target != pixels())
        moveAsOneScroll(target);
    goBallistic(0.0);
}

void ScrollPosition::animateTo(double target, std::chrono::milliseconds duration,
                               const Curve& curve, std::function<void()> onDone)
{
    if (nearEqual(target, pixels()) || duration.count() <= 0) {
        jumpTo(target);
        if (onDone)
            onDone();
        return;
    }
    beginActivity(std::make_unique<DrivenScrollActivity>(
        *this, pixels(), target, duration, curve, m_context->scheduler(), std::move(onDone)));
}

void ScrollPosition::pointerScroll(double delta)
{
    if (delta == 0.0) {
        goBallistic(0.0);
        return;
    }
    const double target = std::clamp(pixels() + delta, m_minScrollExtent, m_maxScrollExtent);
    if (target == pixels())
        return;
    goIdle();
    updateUserScrollDirection(delta > 0.0 ? ScrollDirection::Reverse : ScrollDirection::Forward);
    moveAsOneScroll(target);
    goBallistic(0.0);
}

HoldScrollActivity& ScrollPosition::hold(std::function<void()> onHoldCanceled)
{
    auto activity = std::make_unique<HoldScrollActivity>(*this, std::move(onHoldCanceled));
    HoldScrollActivity& result = *activity;
    beginActivity(std::move(activity));
    return result;
}

ScrollDragController& ScrollPosition::drag(const DragStartDetails& details,
                                           std::function<void()> onDragCanceled)
{
    auto activity = std::make_unique<DragScrollActivity>(
        *this, createDragController(details, std::move(onDragCanceled)));
    ScrollDragController& controller = activity->controller();
    beginActivity(std::move(activity));
    return controller;
}

std::unique_ptr<ScrollDragController>
ScrollPosition::createDragController(const DragStartDetails& details,
                                     std::function<void()> onDragCanceled)
{
    return std::make_unique<ScrollDragController>(*this, details, std::move(onDragCanceled));
}

void ScrollPosition::applyUserOffset(double delta)
{
    updateUserScrollDirection(delta > 0.0 ? ScrollDirection::Forward : ScrollDirection::Reverse);
    setPixels(pixels() - m_physics->applyPhysicsToUserOffset(metrics(), delta));
}

void ScrollPosition::goIdle()
{
    const ScrollActivity& current = *m_activity;
    if (typeid(current) != typeid(IdleScrollActivity))
        beginActivity(std::make_unique<IdleScrollActivity>(*this));
}

void ScrollPosition::goBallistic(double velocity)
{
    auto simulation = m_hasContentDimensions
                          ? m_physics->createBallisticSimulation(metrics(), velocity)
                          : nullptr;
    if (simulation) {
        beginActivity(std::make_unique<BallisticScrollActivity>(*this, std::move(simulation),
                                                                m_context->scheduler()));
        return;
    }
    goIdle();
    updateUserScrollDirection(ScrollDirection::Idle);
}

} // namespace toolkit
