#pragma once

#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

namespace toolkit {

// A lazily built list whose children all have the same extent along the main axis (the
// viewport's own when none is given, as pages), so the children in the cache area follow from
// the scroll offset alone, and a jump builds only them.
class RenderSliverFixedExtentList final : public RenderSliverMultiBoxAdaptor {
public:
    RenderSliverFixedExtentList(SliverChildManager& manager, std::optional<double> itemExtent)
        : RenderSliverMultiBoxAdaptor(manager), m_itemExtent(itemExtent)
    {}

    [[nodiscard]] std::optional<double> itemExtent() const { return m_itemExtent; }
    void setItemExtent(std::optional<double> extent);

protected:
    void performLayout() override;

private:
    std::optional<double> m_itemExtent;
};

} // namespace toolkit
