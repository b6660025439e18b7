#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/render_sliver.h"
#include "toolkit/rendering/render_with_one_child.h"

namespace toolkit {

// Empty space around a sliver: before and after it along the main axis, and on both cross sides.
class RenderSliverPadding final : public RenderWithOneChild<RenderSliver, RenderSliver> {
public:
    explicit RenderSliverPadding(EdgeInsets padding) : m_padding(padding) {}

    [[nodiscard]] const EdgeInsets& padding() const { return m_padding; }
    void setPadding(const EdgeInsets& padding);

    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] double childScrollOffset(const RenderObject& child) const override;

protected:
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] double before() const;
    [[nodiscard]] double after() const;

    EdgeInsets m_padding;
};

} // namespace toolkit
