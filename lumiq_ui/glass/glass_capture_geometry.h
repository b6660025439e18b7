#pragma once

#include "lumiq_ui/glass/liquid_glass_style.h"

#include <QRect>
#include <QRectF>
#include <QTransform>

#include <optional>

namespace lumiq {

// Which of a pane's captures: the main one, or the more blurred haze some styles lay over it.
enum class CaptureKind { Main, Haze };

// Where and how finely a pane's backdrop is captured. The capture rect is in the host's logical
// coordinates and lies on whole atlas pixels; the atlas holds `captureScale` pixels per logical
// pixel, so a blurred capture is drawn at a fraction of the device resolution and its blur
// shrinks by what the downsampling already blurred.
struct GlassCaptureGeometry {
    QRectF captureRect;
    double captureScale = 1.0;
    // The blur before the downsampling's share was taken off, atlas pixels.
    double baseSigma = 0.0;
    // The blur the capture's band applies, atlas pixels.
    double sigma = 0.0;
    // The slot the capture fills in the atlas, pixels.
    QSize captureSize;

    bool operator==(const GlassCaptureGeometry&) const = default;
};

// What the geometry of one capture is worked out from.
struct GlassCaptureInput {
    // The style after the quality's and steady frost's adjustments.
    LiquidGlassStyle style;
    // The pane in its layer's coordinates, and the rectangle it keeps covering while it holds.
    QRectF rect;
    std::optional<QRectF> hold;
    std::optional<double> holdFrost;
    // Whether the pane is drawn by the glass program, which honours the hold frost.
    bool programLoaded = false;
    // From the pane's layer to the host's coordinates.
    QTransform matrix;
    CaptureKind kind = CaptureKind::Main;
};

// A visible capture: the pane's rectangle on the host, the region whose overlap with other panes
// puts it above them, and its geometry.
struct GlassCaptureRegion {
    QRectF device;
    QRectF interest;
    GlassCaptureGeometry geometry;
};

// The larger of the matrix' absolute x and y scales: how large the pane is drawn on the host.
[[nodiscard]] double paneScale(const QTransform& matrix);

// The capture of a pane under a host of device pixel ratio `dpr` and `hostBounds`, or none when
// the pane is not visible there. `held` is the layer's remembered geometry for this kind of
// capture: while the pane holds, a geometry that still covers what the pane needs at about the
// same blur is kept, so a moving or morphing pane does not capture afresh every frame. Without a
// hold nothing is remembered.
[[nodiscard]] std::optional<GlassCaptureRegion>
captureGeometry(const GlassCaptureInput& input, double dpr, const QRectF& hostBounds,
                std::optional<GlassCaptureGeometry>& held);

} // namespace lumiq
