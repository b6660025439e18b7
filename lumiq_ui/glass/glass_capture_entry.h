#pragma once

#include "lumiq_ui/glass/glass_capture_geometry.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/color.h"
#include "toolkit/painting/layer.h"

#include <QRect>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

class LiquidGlassLayer;

// One capture of a pane: where it lies, its geometry, its slot in its level's atlas and the
// covering veil its replay folded out of the pixels.
struct GlassCapture {
    CaptureKind kind = CaptureKind::Main;
    GlassCaptureRegion region;
    QRect slot;
    toolkit::Color veil;
};

// A glass pane found beneath a host, with everything its captures are drawn from.
struct GlassCaptureEntry {
    std::shared_ptr<LiquidGlassLayer> layer;
    // The style after the quality's and steady frost's adjustments.
    LiquidGlassStyle style;
    // From the pane's layer to the host's coordinates.
    QTransform matrix;
    // The nearest ancestor whose children are composed apart from what lies beneath it; the
    // pane sees only what that layer holds. Null for the host itself.
    std::shared_ptr<const toolkit::Layer> boundary;
    // From the coordinates the boundary is placed in to the host's.
    QTransform boundaryMatrix;
    // The containers from the host down to the pane's parent.
    std::vector<const toolkit::Layer*> ancestors;
    // Panes at a depth see the glass of the panes of lower depths beneath them.
    int depth = 0;
    GlassCapture main;
    std::optional<GlassCapture> haze;
};

} // namespace lumiq
