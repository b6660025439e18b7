/*
 * Creates the render objects of the lazily built lists, giving each the element from managerOf as
 * the manager that builds its children on demand.
 */
#include "toolkit/widgets/sliver_list.h"

#include "toolkit/rendering/render_sliver_fixed_extent_list.h"
#include "toolkit/rendering/render_sliver_list.h"

namespace toolkit {

std::unique_ptr<RenderObject> SliverList::createRenderObject(BuildContext& context) const
{
    return std::make_unique<RenderSliverList>(managerOf(context));
}

std::unique_ptr<RenderObject> SliverFixedExtentList::createRenderObject(BuildContext& context) const
{
    return std::make_unique<RenderSliverFixedExtentList>(managerOf(context), m_itemExtent);
}

void SliverFixedExtentList::updateRenderObject(BuildContext&, RenderObject& node) const
{
    // Only the extent is carried over here; the manager stays the one given at creation.
    static_cast<RenderSliverFixedExtentList&>(node).setItemExtent(m_itemExtent);
}

std::unique_ptr<RenderObject> SliverFillViewport::createRenderObject(BuildContext& context) const
{
    // Shares the fixed extent render object, but passes no extent in place of a number.
    return std::make_unique<RenderSliverFixedExtentList>(managerOf(context), std::nullopt);
}

} // namespace toolkit
