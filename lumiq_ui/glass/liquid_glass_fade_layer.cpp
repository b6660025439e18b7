#include "lumiq_ui/glass/liquid_glass_fade_layer.h"

#include "toolkit/painting/layer_reach.h"
#include "toolkit/painting/offscreen_group.h"

#include <QImage>

namespace lumiq {

namespace {

// How far past their layers' reach, in device pixels, the children may still draw: glyphs
// overhang the bounds their runs report.
constexpr int kGlyphOverhang = 128;

// What of the painter's coordinates the children may draw in: their reach widened by what glyphs
// may overhang it, in whole device pixels; none where it cannot be told, and the group then
// covers the whole target.
std::optional<QRectF> groupBounds(const std::vector<std::shared_ptr<toolkit::Layer>>& children,
                                  const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const std::optional<QRectF> reach = toolkit::layersReach(children);
    if (!reach || device.type() > QTransform::TxScale)
        return std::nullopt;
    const QRect pixels = device.mapRect(*reach).toAlignedRect().adjusted(
        -kGlyphOverhang, -kGlyphOverhang, kGlyphOverhang, kGlyphOverhang);
    return device.inverted().mapRect(QRectF(pixels));
}

} // namespace

void LiquidGlassFadeLayer::compose(QPainter& painter) const
{
    if (m_alpha <= 0)
        return;
    painter.save();
    painter.translate(m_offset);
    if (m_alpha >= 255) {
        composeChildren(painter);
    } else {
        // The group covers only what the children may draw: a faded bar needs no image the size
        // of the window, which would be cleared, faded and drawn back in every frame.
        toolkit::composeOffscreen(
            painter, groupBounds(children(), painter),
            [this](QPainter& inner) { composeChildren(inner); },
            [this](QImage& group, QPoint) {
                QPainter fade(&group);
                fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                fade.fillRect(group.rect(), QColor(0, 0, 0, m_alpha));
            });
    }
    painter.restore();
}

std::optional<QTransform> LiquidGlassFadeLayer::ownTransform() const
{
    return QTransform::fromTranslate(m_offset.x(), m_offset.y());
}

toolkit::LayerEffect LiquidGlassFadeLayer::effect() const
{
    toolkit::LayerEffect effect;
    effect.opacity = m_alpha / 255.0;
    return effect;
}

} // namespace lumiq
