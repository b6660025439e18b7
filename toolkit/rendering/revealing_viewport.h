#pragma once

#include "toolkit/rendering/axis_direction.h"

#include <QRectF>

#include <optional>

namespace toolkit {

class RenderObject;

// Where a viewport should scroll to show a rectangle of a descendant: the offset, and the
// rectangle in the viewport's coordinates once scrolled there.
struct RevealedOffset {
    double offset = 0.0;
    QRectF rect;
};

// A render node that scrolls its content and can say where to scroll to show a part of it;
// what a scrollable asks when something inside it wants to be seen.
class RevealingViewport {
public:
    virtual ~RevealingViewport() = default;

    // The offset at which `rect` (in the target's coordinates; its whole box when none) sits
    // `alignment` of the way from the leading edge (0) to the trailing edge (1). The target must
    // be a descendant.
    [[nodiscard]] virtual RevealedOffset
    offsetToReveal(const RenderObject& target, double alignment,
                   std::optional<QRectF> rect = std::nullopt) const = 0;

protected:
    // The answer for a target that starts `leading` into the content (measured from the
    // content's leading edge, whichever way the axis runs) and is `targetExtent` long, in a
    // viewport `extent` long; `now` is the target's rectangle in the viewport as it sits, whose
    // cross-axis place scrolling keeps.
    [[nodiscard]] static RevealedOffset revealAt(AxisDirection direction, double extent,
                                                 double leading, double targetExtent, QRectF now,
                                                 double alignment);
};

} // namespace toolkit
