/*
 * Puts one glass layer into the tree on each paint and draws shadows around the pane. The shape
 * variant becomes a clamped radius or a path moved to the rect's origin, the style and options are
 * copied beside it, and the finished Pane replaces the layer's former one before the layer is
 * appended. Shadows of a holding pane are painted after that step. The layer object is reused
 * between paints until detach, which lets it keep its recorded pictures and held geometry.
 */
#include "lumiq_ui/glass/liquid_glass_pane.h"

#include "lumiq_ui/glass/glass_program.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/painting_context.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

QPainterPath superellipse(const QRectF& rect, const toolkit::BorderRadius& radius)
{
    return toolkit::roundedPath(rect, radius, toolkit::CornerStyle::Superellipse);
}

toolkit::BorderRadius clampedToHalfShorterSide(const toolkit::BorderRadius& radius,
                                               const QRectF& rect)
{
    // The outer max keeps the limit at zero for a rect of negative size, since std::clamp needs a
    // low bound no greater than the high one. A 200 by 40 rect has a limit of 20, so a corner of
    // 30 becomes 20 and one of 8 stays.
    const double limit = std::max(0.0, std::min(rect.width(), rect.height()) / 2);
    const auto clamp = [limit](double r) { return std::clamp(r, 0.0, limit); };
    return {clamp(radius.topLeft), clamp(radius.topRight), clamp(radius.bottomRight),
            clamp(radius.bottomLeft)};
}

} // namespace

LiquidGlassPane::LiquidGlassPane(GlassProgram& program) : m_program(program) {}
LiquidGlassPane::LiquidGlassPane() : LiquidGlassPane(GlassProgram::shared()) {}
LiquidGlassPane::~LiquidGlassPane() = default;

void paintOutsideShadows(toolkit::Canvas& canvas, const QRectF& rect,
                         const toolkit::BorderRadius& radius,
                         const std::vector<toolkit::BoxShadow>& shadows)
{
    // The clip must reach as far as the farthest shadow: offset length plus spread plus twice the
    // blur radius. An offset of (3, 4), spread 2 and blur 10 give 5 + 2 + 20 = 27 on each side.
    double extent = 0.0;
    for (const toolkit::BoxShadow& shadow : shadows)
        extent = std::max(extent, std::hypot(shadow.offset.x(), shadow.offset.y()) +
                                      shadow.spreadRadius + 2 * shadow.blurRadius);
    QPainterPath outside;
    outside.addRect(rect.adjusted(-extent, -extent, extent, extent));
    outside.addPath(superellipse(rect, radius));
    // With the odd-even rule the pane's outline inside the larger rect becomes a hole, which keeps
    // the shadows off the glass.
    outside.setFillRule(Qt::OddEvenFill);
    canvas.save();
    canvas.clipPath(outside);
    for (const toolkit::BoxShadow& shadow : shadows) {
        const double spread = shadow.spreadRadius;
        const QRectF shifted =
            rect.translated(shadow.offset).adjusted(-spread, -spread, spread, spread);
        canvas.drawShadow(superellipse(shifted, radius.inflated(spread)), shadow.color,
                          shadow.blurSigma());
    }
    canvas.restore();
}

void LiquidGlassPane::paint(toolkit::PaintingContext& context, const QRectF& rect,
                            const LiquidGlassShape& shape, const LiquidGlassStyle& style,
                            const LiquidGlassPaneOptions& options)
{
    if (!m_layer)
        m_layer = std::make_shared<LiquidGlassLayer>();
    LiquidGlassLayer::Pane pane;
    if (const auto* corners = std::get_if<LiquidGlassCorners>(&shape)) {
        m_outline.reset();
        pane.radius = clampedToHalfShorterSide(corners->radius, rect);
        pane.kind = LiquidGlassLayer::ShapeKind::Corners;
        // Shadows of a still pane lie in the picture beneath it; those of a holding pane follow
        // it (below), since what lies beneath it is captured while it moves.
        if (!options.hold && !options.shadows.empty())
            paintOutsideShadows(context.canvas(), rect, pane.radius, options.shadows);
    } else if (const auto* outline = std::get_if<LiquidGlassOutline>(&shape)) {
        // The profile is measured again only when the path differs from the last one. The other
        // shape kinds reset m_outline, so an outline that follows them is measured afresh.
        if (!m_outline || *m_outline != outline->path) {
            m_outline = outline->path;
            m_profile = edgeProfile(outline->path, QPointF(rect.width() / 2, rect.height() / 2));
        }
        pane.kind = LiquidGlassLayer::ShapeKind::Outline;
        pane.path = outline->path.translated(rect.topLeft());
        pane.profile = m_profile;
    } else {
        const auto& goo = std::get<LiquidGlassGoo>(shape);
        m_outline.reset();
        pane.kind = LiquidGlassLayer::ShapeKind::Goo;
        pane.path = goo.path.translated(rect.topLeft());
        pane.goo = gooBlock(goo);
    }
    pane.program = m_program.program();
    pane.rect = rect;
    pane.style = style;
    pane.glow = options.glow;
    pane.hold = options.hold;
    pane.holdFrost = options.holdFrost;
    pane.steadyFrost = options.steadyFrost;
    pane.rim = options.rim;
    pane.group = options.group;
    // Copied before pane is moved from, because the shadows of a holding pane still need it below.
    const toolkit::BorderRadius radius = pane.radius;
    m_layer->setPane(std::move(pane));
    context.appendLayer(m_layer);
    if (options.hold && !options.shadows.empty())
        paintOutsideShadows(context.canvas(), rect, radius, options.shadows);
}

void LiquidGlassPane::detach()
{
    m_layer.reset();
}

} // namespace lumiq
