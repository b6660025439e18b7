/*
 * The policy alone decides the hit test, and only Pass consults the subtree.
 */
#include "toolkit/rendering/render_pointer_policy.h"

namespace toolkit {

bool RenderPointerPolicy::hitTest(HitTestResult& result, QPointF position)
{
    switch (m_policy) {
    case PointerPolicy::Pass:
        return RenderProxyBox::hitTest(result, position);
    case PointerPolicy::Ignore:
        return false;
    case PointerPolicy::Absorb:
        // Reports the hit without adding an entry to the result.
        return QRectF(QPointF(), size()).contains(position);
    }
    return false;
}

} // namespace toolkit
