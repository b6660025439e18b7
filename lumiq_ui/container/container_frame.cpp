/*
 * Turns a progress value into the moving rectangle, corners and shadow of a container that grows
 * from a source rectangle into a full route. It keeps no state between calls, so whatever a frame
 * depends on comes in as an argument. An opening follows zoomFrame and a plain close follows
 * lerpFrame, while reverseFrame joins the two with frames the caller captured when the close
 * began. The opacity functions work from the same progress value.
 */
#include "lumiq_ui/container/container_frame.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr double kContainerStartBlur = 3.0;
constexpr double kContainerEndBlur = 40.0;
constexpr double kContainerStartDy = -3.0;
constexpr double kContainerEndDy = 10.0;
constexpr double kContainerFadeSpan = 0.65;
constexpr double kContainerRecedeInset = 34.667;
constexpr double kContainerMaxRecede = 0.2;

double lerpScalar(double a, double b, double t)
{
    return a + (b - a) * t;
}

toolkit::BorderRadius scaledRadius(const toolkit::BorderRadius& r, double f)
{
    return {r.topLeft * f, r.topRight * f, r.bottomRight * f, r.bottomLeft * f};
}

toolkit::BorderRadius addedRadius(const toolkit::BorderRadius& a, const toolkit::BorderRadius& b,
                                  double f)
{
    return {a.topLeft + b.topLeft * f, a.topRight + b.topRight * f,
            a.bottomRight + b.bottomRight * f, a.bottomLeft + b.bottomLeft * f};
}

} // namespace

ContainerFrame zoomFrame(const QRectF& source, const toolkit::BorderRadius& radius, QSizeF size,
                         double v)
{
    if (source.width() <= 0 || size.width() <= 0)
        return lerpFrame(source, radius, size, v);
    const QRectF whole(QPointF(), size);
    // A source 100 wide in a route 400 wide gives s0 = 0.25; at v = 0.5, c is 0.625 and the frame
    // 250 wide.
    const double s0 = source.width() / size.width();
    const double c = s0 + (1.0 - s0) * v;
    const QPointF centre = source.center() + (whole.center() - source.center()) * v;
    // The height is interpolated at the route's own scale and multiplied by c afterwards. With s0
    // = 0.25, a source 50 high counts as 200; halfway to 800 that is 500, drawn as 312.5, where a
    // plain interpolation would give 425.
    const double h = lerpScalar(source.height() / s0, size.height(), v);
    const double w = size.width() * c;
    ContainerFrame frame;
    frame.rect = QRectF(centre.x() - w / 2, centre.y() - h * c / 2, w, h * c);
    // Dividing by s0 first cancels the later factor c, which equals s0 at v = 0, so the first
    // frame has exactly the source's corners. Blur and offset below work the same way.
    frame.radius =
        scaledRadius(lerpValue(scaledRadius(radius, 1.0 / s0), toolkit::BorderRadius{}, v), c);
    frame.shadowBlur = lerpScalar(kContainerStartBlur / s0, kContainerEndBlur, v) * c;
    frame.shadowDy = lerpScalar(kContainerStartDy / s0, kContainerEndDy, v) * c;
    return frame;
}

ContainerFrame lerpFrame(const QRectF& source, const toolkit::BorderRadius& radius, QSizeF size,
                         double v)
{
    const QRectF whole(QPointF(), size);
    ContainerFrame frame;
    frame.rect = QRectF(QPointF(lerpScalar(source.left(), whole.left(), v),
                                lerpScalar(source.top(), whole.top(), v)),
                        QPointF(lerpScalar(source.right(), whole.right(), v),
                                lerpScalar(source.bottom(), whole.bottom(), v)));
    // Only the corners use a clamped v; the edges and shadow follow a progress outside 0 to 1.
    frame.radius = lerpValue(radius, toolkit::BorderRadius{}, std::clamp(v, 0.0, 1.0));
    frame.shadowBlur = lerpScalar(kContainerStartBlur, kContainerEndBlur, v);
    frame.shadowDy = lerpScalar(kContainerStartDy, kContainerEndDy, v);
    return frame;
}

ContainerFrame reverseFrame(const ContainerFrame& lerpNow, const ContainerFrame& lerpStart,
                            const ContainerFrame& zoomStart, double v, double startValue)
{
    // At v = startValue k is 1, the lerp parts cancel and the zoom frame remains. With startValue
    // 0.6 and v = 0.3, half the difference is left.
    const double k = startValue != 0 ? v / startValue : 0.0;
    ContainerFrame frame;
    frame.rect = QRectF(
        QPointF(lerpNow.rect.left() + (zoomStart.rect.left() - lerpStart.rect.left()) * k,
                lerpNow.rect.top() + (zoomStart.rect.top() - lerpStart.rect.top()) * k),
        QPointF(lerpNow.rect.right() + (zoomStart.rect.right() - lerpStart.rect.right()) * k,
                lerpNow.rect.bottom() + (zoomStart.rect.bottom() - lerpStart.rect.bottom()) * k));
    frame.radius =
        addedRadius(lerpNow.radius, addedRadius(zoomStart.radius, lerpStart.radius, -1.0), k);
    frame.shadowBlur = lerpNow.shadowBlur + (zoomStart.shadowBlur - lerpStart.shadowBlur) * k;
    frame.shadowDy = lerpNow.shadowDy + (zoomStart.shadowDy - lerpStart.shadowDy) * k;
    return frame;
}

double closedViewOpacity(double v, bool completed)
{
    // The two fades overlap: at v = 0.5 both views have opacity 0.5 / 0.65, about 0.77.
    return completed ? 0.0 : std::clamp((1.0 - v) / kContainerFadeSpan, 0.0, 1.0);
}

double openViewOpacity(double v, bool completed)
{
    return completed ? 1.0 : std::clamp(v / kContainerFadeSpan, 0.0, 1.0);
}

double recessionScale(double width, double secondary)
{
    if (width <= 0)
        return 1.0;
    // At width 400 and secondary 1 the scale is about 0.913; below a width of about 173 the cap of
    // 0.2 takes over.
    return 1.0 - std::min(kContainerRecedeInset / width, kContainerMaxRecede) * secondary;
}

QRectF scaledAbout(const QRectF& rect, QSizeF box, double factor)
{
    const QPointF c = QRectF(QPointF(), box).center();
    return QRectF(c + (rect.topLeft() - c) * factor, c + (rect.bottomRight() - c) * factor);
}

} // namespace lumiq
