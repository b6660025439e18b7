#include "toolkit/widgets/scroll_drag_controller.h"

#include "toolkit/widgets/scroll_activity.h"

namespace toolkit {

ScrollDragController::ScrollDragController(ScrollActivityDelegate& delegate, DragStartDetails start,
                                           std::function<void()> onDragCanceled)
    : m_delegate(&delegate), m_start(std::move(start)), m_onDragCanceled(std::move(onDragCanceled))
{}

ScrollDragController::~ScrollDragController()
{
    if (m_onDragCanceled)
        m_onDragCanceled();
}

double ScrollDragController::sign() const
{
    return isReversed(m_delegate->axisDirection()) ? -1.0 : 1.0;
}

void ScrollDragController::update(const DragUpdateDetails& details)
{
    m_lastUpdate = adjustUpdate(details);
    const double delta = m_lastUpdate->primaryDelta.value_or(0.0);
    if (delta == 0.0)
        return;
    m_delegate->applyUserOffset(delta * sign());
}

void ScrollDragController::end(const DragEndDetails& details)
{
    m_lastEnd = adjustEnd(details);
    // The content keeps moving with the finger: a downward release scrolls towards the start.
    const double velocity = -m_lastEnd->primaryVelocity.value_or(0.0) * sign();
    m_onDragCanceled = nullptr;
    m_delegate->goBallistic(velocity);
}

void ScrollDragController::cancel()
{
    m_onDragCanceled = nullptr;
    m_delegate->goBallistic(0.0);
}

} // namespace toolkit
