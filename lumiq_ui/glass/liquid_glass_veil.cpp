/*
 * Lays an animated colour behind a child, inside a layer of its own that also carries the colour
 * and its rect. Each change of the animation marks the box for repaint, and paint then reads the
 * current value, refills the layer and paints the child after it. The component hands its
 * animation to the render box on creation and on every update.
 */
#include "lumiq_ui/glass/liquid_glass_veil.h"

#include "lumiq_ui/glass/liquid_glass_veil_layer.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace lumiq {

namespace {

class RenderLiquidGlassVeil final : public toolkit::RenderProxyBox {
public:
    explicit RenderLiquidGlassVeil(toolkit::Animation<toolkit::Color>& color) { setColor(color); }

    void setColor(toolkit::Animation<toolkit::Color>& color)
    {
        // An update with the same animation object keeps the running subscription and causes no
        // repaint.
        if (&color == m_color)
            return;
        m_color = &color;
        m_subscription = toolkit::ListenerSubscription(color, [this] { markNeedsPaint(); });
        markNeedsPaint();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        const toolkit::Color color = m_color->value();
        // A transparent veil needs no layer, so the old one is let go and the child is painted
        // alone.
        if (color.isTransparent()) {
            m_layer.reset();
            RenderProxyBox::paint(context, offset);
            return;
        }
        if (!m_layer)
            m_layer = std::make_shared<LiquidGlassVeilLayer>();
        const QRectF rect(offset, size());
        // The layer is reused between paints, so the children of the last paint must go before
        // pushLayer records the new fill.
        m_layer->removeAllChildren();
        m_layer->setColor(color);
        m_layer->setRect(rect);
        context.pushLayer(
            m_layer,
            [rect, color](toolkit::PaintingContext& inner, QPointF) {
                inner.canvas().fillRect(rect, color);
            },
            offset);
        RenderProxyBox::paint(context, offset);
    }

private:
    toolkit::Animation<toolkit::Color>* m_color = nullptr;
    toolkit::ListenerSubscription m_subscription;
    std::shared_ptr<LiquidGlassVeilLayer> m_layer;
};

} // namespace

std::unique_ptr<toolkit::RenderBox> LiquidGlassVeil::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderLiquidGlassVeil>(m_color);
}

void LiquidGlassVeil::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderLiquidGlassVeil&>(box).setColor(m_color);
}

} // namespace lumiq
