#include "toolkit/widgets/scroll_controller.h"

#include "toolkit/widgets/scroll_position.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

ScrollController::~ScrollController() = default;

ScrollPosition& ScrollController::position() const
{
    assert(m_positions.size() == 1 && "the controller must have exactly one position");
    return *m_positions.front();
}

double ScrollController::offset() const
{
    return position().pixels();
}

void ScrollController::jumpTo(double offset)
{
    for (ScrollPosition* position : std::vector(m_positions))
        position->jumpTo(offset);
}

void ScrollController::animateTo(double offset, std::chrono::milliseconds duration,
                                 const Curve& curve)
{
    for (ScrollPosition* position : std::vector(m_positions))
        position->animateTo(offset, duration, curve);
}

std::unique_ptr<ScrollPosition> ScrollController::createScrollPosition(ScrollContext& context,
                                                                       ScrollPhysics::Ptr physics,
                                                                       const ScrollPosition* old)
{
    const double initial = old && old->hasPixels() ? old->pixels() : m_initialScrollOffset;
    return std::make_unique<ScrollPosition>(context, std::move(physics), initial);
}

void ScrollController::attach(ScrollPosition& position)
{
    m_positions.push_back(&position);
    m_subscriptions.emplace_back(position, [this] { notifyListeners(); });
}

void ScrollController::detach(ScrollPosition& position)
{
    const auto it = std::find(m_positions.begin(), m_positions.end(), &position);
    if (it == m_positions.end())
        return;
    m_subscriptions.erase(m_subscriptions.begin() + (it - m_positions.begin()));
    m_positions.erase(it);
}

} // namespace toolkit
