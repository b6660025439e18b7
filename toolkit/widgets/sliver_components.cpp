/*
 * Creates the render objects behind the viewport and the simple slivers, and copies changed
 * settings into those that have any. The viewport and the padding push their values on update; the
 * box adapter and the pinned header have no settings of their own, so they only create.
 */
#include "toolkit/widgets/sliver_components.h"

#include "toolkit/rendering/render_sliver_padding.h"
#include "toolkit/rendering/render_sliver_pinned_header.h"
#include "toolkit/rendering/render_sliver_to_box_adapter.h"
#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/media_scope.h"

namespace toolkit {

std::unique_ptr<RenderObject> Viewport::createRenderObject(BuildContext& context) const
{
    auto viewport = std::make_unique<RenderViewport>(*m_offset, m_axisDirection);
    // Creation runs the update too, so the pixel ratio and cache extent are set from the start.
    updateRenderObject(context, *viewport);
    return viewport;
}

void Viewport::updateRenderObject(BuildContext& context, RenderObject& node) const
{
    auto& viewport = static_cast<RenderViewport&>(node);
    // Exact placement passes 0.0 and doesn't read the media scope at all.
    viewport.setDevicePixelRatio(m_placement == ViewportPlacement::WholeDevicePixels
                                     ? MediaScope::devicePixelRatioOf(context)
                                     : 0.0);
    viewport.setOffset(*m_offset);
    viewport.setAxisDirection(m_axisDirection);
    // An unset cache extent falls back to the render viewport's default.
    viewport.setCacheExtent(m_cacheExtent.value_or(RenderViewport::kDefaultCacheExtent));
}

std::unique_ptr<RenderObject> SliverToBoxAdapter::createRenderObject(BuildContext&) const
{
    return std::make_unique<RenderSliverToBoxAdapter>();
}

std::unique_ptr<RenderObject> SliverPinnedHeader::createRenderObject(BuildContext&) const
{
    return std::make_unique<RenderSliverPinnedHeader>();
}

std::unique_ptr<RenderObject> SliverPadding::createRenderObject(BuildContext&) const
{
    return std::make_unique<RenderSliverPadding>(m_padding);
}

void SliverPadding::updateRenderObject(BuildContext&, RenderObject& node) const
{
    static_cast<RenderSliverPadding&>(node).setPadding(m_padding);
}

} // namespace toolkit
