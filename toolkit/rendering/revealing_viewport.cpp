/*
 * Turns a target's place in the content into the scroll offset that shows it and its rectangle
 * after scrolling.
 */
#include "toolkit/rendering/revealing_viewport.h"

namespace toolkit {

RevealedOffset RevealingViewport::revealAt(AxisDirection direction, double extent, double leading,
                                           double targetExtent, QRectF now, double alignment)
{
    // A target of 100 at 500 in a 300 viewport, alignment 0.5, gives offset 400; nothing here
    // clamps it.
    const double offset = leading - (extent - targetExtent) * alignment;
    double along = leading - offset;
    if (isReversed(direction))
        along = extent - along - targetExtent;
    const QRectF placed = axisOf(direction) == Axis::Vertical
                              ? QRectF(now.left(), along, now.width(), targetExtent)
                              : QRectF(along, now.top(), targetExtent, now.height());
    return {offset, placed};
}

} // namespace toolkit
