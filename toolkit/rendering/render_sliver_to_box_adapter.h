#pragma once

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_sliver.h"
#include "toolkit/rendering/render_with_one_child.h"

namespace toolkit {

// A sliver holding one box, which gets the viewport's cross extent and its own main extent.
class RenderSliverToBoxAdapter final : public RenderWithOneChild<RenderSliver, RenderBox> {
public:
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
};

} // namespace toolkit
