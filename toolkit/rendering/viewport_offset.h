#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/axis_direction.h"

namespace toolkit {

// How far a viewport has scrolled, and the viewport's half of the bargain with whatever moves
// it: during layout the viewport reports its own extent and then the extent of its content; the
// offset may refuse the content's extents (by changing its pixels, say to stay in range), which
// makes the viewport lay out once more. Listeners hear every change of the pixels.
class ViewportOffset : public ChangeNotifier {
public:
    [[nodiscard]] virtual double pixels() const = 0;
    [[nodiscard]] virtual bool hasPixels() const = 0;
    [[nodiscard]] virtual ScrollDirection userScrollDirection() const = 0;

    // Returns whether the offset accepts the extent as it stands.
    virtual bool applyViewportDimension(double viewportExtent) = 0;
    // Returns whether the offset accepts the extents without a change; false asks for another
    // layout.
    virtual bool applyContentDimensions(double minScrollExtent, double maxScrollExtent) = 0;
    // Shifts the pixels during layout without telling anyone: the viewport is laying out anyway.
    virtual void correctBy(double correction) = 0;
};

} // namespace toolkit
