/*
 * Wraps the child's painting in one host layer that is reused from paint to paint. The setters
 * store a value and request a repaint only when it differs; the layer itself is created, updated
 * or dropped in paint, so a change of the enabled flag takes effect there.
 */
#include "lumiq_ui/glass/render_liquid_glass_host.h"

#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/liquid_glass_host_layer.h"

#include "toolkit/rendering/painting_context.h"

namespace lumiq {

RenderLiquidGlassHost::RenderLiquidGlassHost(bool enabled, double devicePixelRatio,
                                             LiquidGlassQuality quality)
    : m_enabled(enabled), m_devicePixelRatio(devicePixelRatio), m_quality(quality)
{}

RenderLiquidGlassHost::~RenderLiquidGlassHost()
{
    dropHostLayer();
}

void RenderLiquidGlassHost::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    markNeedsPaint();
}

void RenderLiquidGlassHost::setDevicePixelRatio(double ratio)
{
    if (ratio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = ratio;
    markNeedsPaint();
}

void RenderLiquidGlassHost::setQuality(LiquidGlassQuality quality)
{
    if (quality == m_quality)
        return;
    m_quality = quality;
    markNeedsPaint();
}

void RenderLiquidGlassHost::dropHostLayer()
{
    // Without this check each paint of a disabled host would advance the pass number, although it
    // has no layer left to retire.
    if (!m_hostLayer)
        return;
    m_hostLayer.reset();
    advanceGlassCapturePass();
}

void RenderLiquidGlassHost::paint(toolkit::PaintingContext& context, QPointF offset)
{
    if (!m_enabled) {
        dropHostLayer();
        RenderProxyBox::paint(context, offset);
        return;
    }
    if (!m_hostLayer)
        m_hostLayer = std::make_shared<LiquidGlassHostLayer>();
    // The layer survives from the previous paint, so its old children must go before pushLayer
    // fills it again.
    m_hostLayer->removeAllChildren();
    m_hostLayer->setDevicePixelRatio(m_devicePixelRatio);
    m_hostLayer->setQuality(m_quality);
    m_hostLayer->setBounds(QRectF(offset, size()));
    context.pushLayer(
        m_hostLayer,
        [this](toolkit::PaintingContext& inner, QPointF at) { RenderProxyBox::paint(inner, at); },
        offset);
}

} // namespace lumiq
