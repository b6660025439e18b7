/*
 * Implements the fade as a proxy box that paints its child into a fade layer kept from paint to
 * paint. Changes of the animation arrive through a subscription and mark the box for painting;
 * paint then reads the current value as an alpha of 0 to 255. Semantics use the same rounded
 * alpha, so both agree on when the child is gone.
 */
#include "lumiq_ui/glass/liquid_glass_fade.h"

#include "lumiq_ui/glass/liquid_glass_fade_layer.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

int fadeAlphaOf(double opacity)
{
    // Rounding decides what counts as invisible: 0.001 gives 0.255 and so 0, while 0.002 gives
    // 0.51 and so 1.
    return int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

class RenderLiquidGlassFade final : public toolkit::RenderProxyBox {
public:
    explicit RenderLiquidGlassFade(toolkit::Animation<double>& opacity) { setOpacity(opacity); }

    void setOpacity(toolkit::Animation<double>& opacity)
    {
        // An update with the same animation keeps the subscription and asks for no repaint.
        if (&opacity == m_opacity)
            return;
        m_opacity = &opacity;
        m_subscription = toolkit::ListenerSubscription(opacity, [this] { opacityChanged(); });
        opacityChanged();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        const int alpha = fadeAlphaOf(m_opacity->value());
        if (!child() || alpha == 0) {
            m_layer.reset();
            return;
        }
        if (!m_layer)
            m_layer = std::make_shared<LiquidGlassFadeLayer>();
        m_layer->removeAllChildren();
        m_layer->setAlpha(alpha);
        // The layer carries the offset, so the child is painted at the origin; passing it on as
        // well would shift the child twice.
        m_layer->setOffset(offset);
        context.pushLayer(
            m_layer,
            [this](toolkit::PaintingContext& inner, QPointF) {
                inner.paintChild(*child(), QPointF());
            },
            QPointF());
    }

    void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor) override
    {
        if (m_visible)
            RenderProxyBox::visitChildrenForSemantics(visitor);
    }

private:
    void opacityChanged()
    {
        markNeedsPaint();
        const bool visible = fadeAlphaOf(m_opacity->value()) != 0;
        // Semantics are updated only when the alpha reaches or leaves 0, not at each step of the
        // fade.
        if (visible != m_visible) {
            m_visible = visible;
            markNeedsSemanticsUpdate();
        }
    }

    toolkit::Animation<double>* m_opacity = nullptr;
    toolkit::ListenerSubscription m_subscription;
    std::shared_ptr<LiquidGlassFadeLayer> m_layer;
    bool m_visible = true;
};

} // namespace

std::unique_ptr<toolkit::RenderBox> LiquidGlassFade::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderLiquidGlassFade>(m_opacity);
}

void LiquidGlassFade::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderLiquidGlassFade&>(box).setOpacity(m_opacity);
}

} // namespace lumiq
