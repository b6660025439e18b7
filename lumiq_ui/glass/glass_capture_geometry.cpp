#include "lumiq_ui/glass/glass_capture_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

// Downsampling stops at an eighth of the device resolution: past it the blur loses its shape.
constexpr int kMaxDownsample = 8;
// The longest side a capture may have in device pixels before it is downsampled further.
constexpr double kMaxCaptureSide = 2048.0;
// The blur a downsampled capture already carries, atlas pixels.
constexpr double kDownsampleBlur = 0.5;

QRectF inflatedBy(const QRectF& rect, double amount)
{
    return rect.adjusted(-amount, -amount, amount, amount);
}

// The rectangle grown outwards to whole pixels of a grid of `scale` pixels per unit.
QRectF onPixels(const QRectF& rect, double scale)
{
    return QRectF(QPointF(std::floor(rect.left() * scale), std::floor(rect.top() * scale)) / scale,
                  QPointF(std::ceil(rect.right() * scale), std::ceil(rect.bottom() * scale)) /
                      scale);
}

} // namespace

double paneScale(const QTransform& matrix)
{
    return std::max(std::abs(matrix.m11()), std::abs(matrix.m22()));
}

std::optional<GlassCaptureRegion> captureGeometry(const GlassCaptureInput& input, double dpr,
                                                  const QRectF& hostBounds,
                                                  std::optional<GlassCaptureGeometry>& held)
{
    const LiquidGlassStyle& style = input.style;
    double blur = input.kind == CaptureKind::Haze ? style.hazeBlur : style.blur;
    const double k = paneScale(input.matrix);
    GlassCaptureRegion region;
    region.device = input.matrix.mapRect(input.rect);
    if (k == 0 || region.device.isEmpty() || !region.device.intersects(hostBounds)) {
        held.reset();
        return std::nullopt;
    }
    QRectF covered = region.device;
    if (input.hold)
        covered |= input.matrix.mapRect(*input.hold);

    // Refraction pulling from outside the pane and the style's reach widen what it samples; the
    // blur and its spread widen what reaches into what it samples.
    const double reach = std::max(0.0, -style.refraction) + style.reach;
    const double spread = style.spread + blur;
    region.interest = inflatedBy(covered, (2.5 * spread + reach) * k);
    const double margin = (3 * spread + reach + 2) * k;
    const QRectF needed = inflatedBy(region.device, margin) & hostBounds;
    const QRectF capture = inflatedBy(covered, margin) & hostBounds;
    const double longest = std::max(capture.width(), capture.height());

    if (input.kind == CaptureKind::Main && input.hold && input.programLoaded && input.holdFrost)
        blur = std::min(blur, *input.holdFrost);
    int n = std::clamp(int(std::floor(blur * k * dpr / 2)), 1, kMaxDownsample);
    n = std::max(n, int(std::ceil(longest * dpr / kMaxCaptureSide)));
    const double s = dpr / n;
    const double o = blur * k * s;
    const double t = n >= 2 ? kDownsampleBlur : 0.0;
    const double w = o > t ? std::sqrt(o * o - t * t) : 0.0;

    if (input.hold && held && held->captureScale == s && w >= 0.9 * held->sigma &&
        w <= held->sigma && held->captureRect.contains(needed)) {
        region.geometry = *held;
        return region;
    }
    GlassCaptureGeometry& geometry = region.geometry;
    geometry.captureRect = onPixels(capture, s);
    geometry.captureScale = s;
    geometry.captureSize = QSize(int(std::lround(geometry.captureRect.width() * s)),
                                 int(std::lround(geometry.captureRect.height() * s)));
    geometry.baseSigma = std::max(o, t);
    geometry.sigma = w;
    if (input.hold)
        held = geometry;
    else
        held.reset();
    return region;
}

} // namespace lumiq
