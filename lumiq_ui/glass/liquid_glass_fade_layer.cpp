#include "lumiq_ui/glass/liquid_glass_fade_layer.h"

#include "toolkit/painting/offscreen_group.h"

#include <QImage>

namespace lumiq {

void LiquidGlassFadeLayer::compose(QPainter& painter) const
{
    if (m_alpha <= 0)
        return;
    painter.save();
    painter.translate(m_offset);
    if (m_alpha >= 255) {
        composeChildren(painter);
    } else {
        toolkit::composeOffscreen(
            painter, std::nullopt, [this](QPainter& inner) { composeChildren(inner); },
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
