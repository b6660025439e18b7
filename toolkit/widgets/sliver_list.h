#pragma once

#include "toolkit/widgets/sliver_multi_box_adaptor.h"

namespace toolkit {

// A lazily built list of children of any extent.
class SliverList final : public SliverMultiBoxAdaptorComponent {
public:
    using SliverMultiBoxAdaptorComponent::SliverMultiBoxAdaptorComponent;
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
};

// A lazily built list whose children all have `itemExtent` along the main axis.
class SliverFixedExtentList final : public SliverMultiBoxAdaptorComponent {
public:
    SliverFixedExtentList(double itemExtent, SliverChildBuilderDelegate delegate, Key key = {})
        : SliverMultiBoxAdaptorComponent(std::move(delegate), std::move(key)),
          m_itemExtent(itemExtent)
    {}
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderObject& node) const override;

private:
    double m_itemExtent;
};

// Children as large as the viewport along its axis, one after the other: pages.
class SliverFillViewport final : public SliverMultiBoxAdaptorComponent {
public:
    using SliverMultiBoxAdaptorComponent::SliverMultiBoxAdaptorComponent;
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
};

} // namespace toolkit
