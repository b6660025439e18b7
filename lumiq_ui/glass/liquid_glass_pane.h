#pragma once

#include "lumiq_ui/glass/glass_profiles.h"
#include "lumiq_ui/glass/liquid_glass_glow.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_shape.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/box_shadow.h"

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class Canvas;
class PaintingContext;
} // namespace toolkit

namespace lumiq {

class GlassProgram;
class LiquidGlassLayer;

struct LiquidGlassPaneOptions {
    LiquidGlassGlow glow = {};
    // Panes of one group never see each other as backdrop.
    const void* group = nullptr;
    // A rectangle the backdrop capture keeps covering while the pane moves or morphs.
    std::optional<QRectF> hold = {};
    // The blur used while holding, when it should differ.
    std::optional<double> holdFrost = {};
    std::optional<LiquidGlassRim> rim = {};
    // Painted outside the pane only.
    std::vector<toolkit::BoxShadow> shadows = {};
    // Keep the blur constant on screen under a scaling transform.
    bool steadyFrost = false;
};

// The painter behind every glass surface: it puts a glass layer into the layer tree where the
// pane is painted, with the shape, look and glow the glass host and the layer need, and paints
// the pane's outside shadows beside it. One render box owns each pane and disposes of it.
class LiquidGlassPane final {
public:
    // Panes share the process' program; tests give one of their own.
    explicit LiquidGlassPane(GlassProgram& program);
    LiquidGlassPane();
    ~LiquidGlassPane();
    LiquidGlassPane(const LiquidGlassPane&) = delete;
    LiquidGlassPane& operator=(const LiquidGlassPane&) = delete;

    void paint(toolkit::PaintingContext& context, const QRectF& rect, const LiquidGlassShape& shape,
               const LiquidGlassStyle& style, const LiquidGlassPaneOptions& options = {});
    // Lets the layer go: it leaves the tree with the next paint of its parent.
    void detach();

    // The layer of the last paint, or null.
    [[nodiscard]] const std::shared_ptr<LiquidGlassLayer>& layer() const { return m_layer; }

private:
    GlassProgram& m_program;
    std::shared_ptr<LiquidGlassLayer> m_layer;
    // The outline whose profile was last measured, compared as the same shared path data.
    std::optional<QPainterPath> m_outline;
    EdgeProfile m_profile{};
};

// Shadows around a pane's outline, clipped to its outside so the glass never lies over them.
void paintOutsideShadows(toolkit::Canvas& canvas, const QRectF& rect,
                         const toolkit::BorderRadius& radius,
                         const std::vector<toolkit::BoxShadow>& shadows);

} // namespace lumiq
