/*
 * Tests the children first, then adds this box to the result if its behaviour or a child's hit
 * calls for it.
 */
#include "toolkit/rendering/render_hit_test_proxy_box.h"

#include "toolkit/rendering/hit_test_result.h"

namespace toolkit {

bool RenderHitTestProxyBox::hitTest(HitTestResult& result, QPointF position)
{
    if (!QRectF(QPointF(), size()).contains(position))
        return false;
    const bool hit = hitTestChildren(result, position) || m_behavior == HitTestBehavior::Opaque;
    // A translucent box without a hit child is listed, yet the answer stays false.
    if (hit || m_behavior == HitTestBehavior::Translucent)
        result.add({this, position});
    return hit;
}

} // namespace toolkit
