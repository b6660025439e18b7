#include "toolkit/rendering/render_tap_region.h"

#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/tap_region_registry.h"

namespace toolkit {

RenderTapRegion::RenderTapRegion(TapRegionRegistry* registry, QString group,
                                 std::function<void()> onTapOutside)
    : m_registry(registry), m_group(std::move(group)), m_onTapOutside(std::move(onTapOutside))
{
    if (m_registry)
        m_registry->add(*this);
}

RenderTapRegion::~RenderTapRegion()
{
    if (m_registry)
        m_registry->remove(*this);
}

bool RenderTapRegion::hitTest(HitTestResult& result, QPointF position)
{
    if (!QRectF(QPointF(), size()).contains(position))
        return false;
    const bool childHit = hitTestChildren(result, position);
    result.add({this, position});
    return childHit;
}

} // namespace toolkit
