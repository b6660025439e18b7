/*
 * One flag gates both painting and hit testing here; layout stays with the proxy base, so flipping
 * the flag asks for a repaint only.
 */
#include "toolkit/rendering/render_offstage.h"

namespace toolkit {

void RenderOffstage::setOffstage(bool offstage)
{
    if (offstage == m_offstage)
        return;
    m_offstage = offstage;
    markNeedsPaint();
}

void RenderOffstage::paint(PaintingContext& context, QPointF offset)
{
    if (!m_offstage)
        RenderProxyBox::paint(context, offset);
}

bool RenderOffstage::hitTest(HitTestResult& result, QPointF position)
{
    return !m_offstage && RenderProxyBox::hitTest(result, position);
}

} // namespace toolkit
