/*
 * Creates the element and the render object of an estimating list and passes a changed estimator
 * on to the render object.
 */
#include "lumiq_ui/sliver_list/estimating_sliver_list.h"

#include "lumiq_ui/sliver_list/element.h"

namespace lumiq {

std::unique_ptr<toolkit::Element> EstimatingSliverList::createElement() const
{
    return std::make_unique<EstimatingSliverElement>();
}

std::unique_ptr<toolkit::RenderObject>
EstimatingSliverList::createRenderObject(toolkit::BuildContext& context) const
{
    // The render object keeps a reference to the element, because the element owns the extents
    // that layout reads and writes.
    return std::make_unique<RenderEstimatingSliverList>(
        static_cast<EstimatingSliverElement&>(managerOf(context)), context.scheduler(),
        m_estimateExtent);
}

void EstimatingSliverList::updateRenderObject(toolkit::BuildContext&,
                                              toolkit::RenderObject& node) const
{
    static_cast<RenderEstimatingSliverList&>(node).setEstimateExtent(m_estimateExtent);
}

} // namespace lumiq
