/*
 * Supplies the end test and the physics that hold a feed at its end: after a layout change the old
 * metrics decide whether to move, the new ones where to.
 */
#include "lumiq_ui/scroll/follow_end_scroll_physics.h"

namespace lumiq {

bool isAtScrollEnd(const toolkit::ScrollMetrics& metrics)
{
    // Overscroll counts as the end, and the tolerance absorbs rounding: with an extent of 500,
    // 499.9 does not count.
    return metrics.pixels >= metrics.maxScrollExtent - 1e-10;
}

toolkit::ScrollPhysics::Ptr FollowEndScrollPhysics::withParent(Ptr parent) const
{
    return std::make_shared<FollowEndScrollPhysics>(m_shouldFollow, std::move(parent));
}

double
FollowEndScrollPhysics::adjustPositionForNewDimensions(const toolkit::ScrollMetrics& oldPosition,
                                                       const toolkit::ScrollMetrics& newPosition,
                                                       bool isScrolling, double velocity) const
{
    if (m_shouldFollow && m_shouldFollow() && isAtScrollEnd(oldPosition))
        return newPosition.maxScrollExtent;
    return ClampingScrollPhysics::adjustPositionForNewDimensions(oldPosition, newPosition,
                                                                 isScrolling, velocity);
}

} // namespace lumiq
