#pragma once

#include "toolkit/painting/border_radius.h"

#include <QRectF>
#include <QSizeF>

namespace lumiq {

// The moving frame of a container transform at one moment: where the container is drawn in the
// route, its corners, and the shadow under it.
struct ContainerFrame {
    QRectF rect;
    toolkit::BorderRadius radius;
    double shadowBlur = 0.0;
    double shadowDy = 0.0;

    bool operator==(const ContainerFrame&) const = default;
};

// The opening frame at progress v: the source grows as one zooming card whose width and scale
// are tied, only its height is interpolated on its own. At 0 it is the source with its radius,
// blur 3 and offset −3; at 1 the whole route, square, blur 40 and offset 10. A source without
// width falls back to the lerp frame.
[[nodiscard]] ContainerFrame zoomFrame(const QRectF& source, const toolkit::BorderRadius& radius,
                                       QSizeF size, double v);
// The closing frame at progress v: every edge, corner and shadow value interpolated.
[[nodiscard]] ContainerFrame lerpFrame(const QRectF& source, const toolkit::BorderRadius& radius,
                                       QSizeF size, double v);
// A close that began part-way through an opening starts from the zoom frame it had reached and
// fades into the lerp frame as it nears 0: lerp + (zoomStart − lerpStart) × v / startValue.
[[nodiscard]] ContainerFrame reverseFrame(const ContainerFrame& lerp,
                                          const ContainerFrame& lerpStart,
                                          const ContainerFrame& zoomStart, double v,
                                          double startValue);

// The closed view is fully opaque up to 0.35 and gone at 1; the open view fades in by 0.65.
// Neither is faded once the route rests open.
[[nodiscard]] double closedViewOpacity(double v, bool completed);
[[nodiscard]] double openViewOpacity(double v, bool completed);

// How much a card route that recedes under the route above is scaled at secondary value s, for
// a route of the given width.
[[nodiscard]] double recessionScale(double width, double secondary);
// The rectangle scaled by `factor` about the centre of a box of the given size.
[[nodiscard]] QRectF scaledAbout(const QRectF& rect, QSizeF box, double factor);

} // namespace lumiq
