#pragma once

#include "lumiq_ui/sliver_list/render_object.h"

#include "toolkit/widgets/sliver_multi_box_adaptor.h"

namespace lumiq {

class ListController;

// A lazily built list sliver for items of any extent: it estimates the items it has not laid
// out and keeps what is on screen still while it measures them.
class EstimatingSliverList final : public toolkit::SliverMultiBoxAdaptorComponent {
public:
    EstimatingSliverList(toolkit::SliverChildBuilderDelegate delegate,
                         RenderEstimatingSliverList::Estimator estimateExtent,
                         ListController* listController = nullptr, toolkit::Key key = {})
        : SliverMultiBoxAdaptorComponent(std::move(delegate), std::move(key)),
          m_estimateExtent(std::move(estimateExtent)), m_listController(listController)
    {}

    [[nodiscard]] ListController* listController() const { return m_listController; }

    [[nodiscard]] std::unique_ptr<toolkit::Element> createElement() const override;
    [[nodiscard]] std::unique_ptr<toolkit::RenderObject>
    createRenderObject(toolkit::BuildContext& context) const override;
    // Takes the new estimator without a new layout: estimates already stored stand.
    void updateRenderObject(toolkit::BuildContext& context,
                            toolkit::RenderObject& node) const override;

private:
    RenderEstimatingSliverList::Estimator m_estimateExtent;
    ListController* m_listController;
};

} // namespace lumiq
