/*
 * Wraps a child so that a press or a drag on it reports a clamped position together with the
 * area's size. The size is taken from the layout constraints, and the same handler serves the
 * press and the moves.
 */
#include "app/widgets/palette/pick_area.h"

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/pointer_components.h"

#include <algorithm>

namespace widgets {

toolkit::ComponentPtr PickArea::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::LayoutBuilder>(
        [onPick = m_onPick, child = m_child](toolkit::BuildContext&,
                                             const toolkit::BoxConstraints& constraints) {
            // Takes the largest allowed size as the area's size, so the parent has to give bounded
            // constraints that the child fills.
            const QSizeF size(constraints.maxWidth, constraints.maxHeight);
            auto pickAt = [onPick, size](const toolkit::PointerEvent& event) {
                const QPointF at = event.localPosition();
                // In an area of 240 by 200, a pointer at (-12, 90) reports (0, 90). The size goes
                // along so that the receiver can turn the point into fractions.
                onPick(
                    {std::clamp(at.x(), 0.0, size.width()), std::clamp(at.y(), 0.0, size.height())},
                    size);
            };
            toolkit::PointerListenerCallbacks callbacks;
            callbacks.onDown = pickAt;
            callbacks.onMove = pickAt;
            // Claims the drag, so that a scrolling page around the picker does not take it.
            toolkit::GestureCallbacks claim;
            // Does nothing on purpose: having a handler is what makes the detector compete for the
            // drag, while the listener does the picking.
            claim.onPanUpdate = [](const toolkit::DragUpdateDetails&) {};
            return std::make_shared<toolkit::MouseRegion>(
                toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Click,
                std::make_shared<toolkit::Listener>(
                    std::move(callbacks),
                    std::make_shared<toolkit::GestureDetector>(std::move(claim), child,
                                                               toolkit::HitTestBehavior::Opaque),
                    toolkit::HitTestBehavior::Opaque));
        });
}

} // namespace widgets
