#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/render_sliver.h"

namespace toolkit {

// Empty space around a sliver: before and after it along the main axis, and on both cross sides.
class RenderSliverPadding final : public RenderSliver {
public:
    explicit RenderSliverPadding(EdgeInsets padding) : m_padding(padding) {}

    [[nodiscard]] const EdgeInsets& padding() const { return m_padding; }
    void setPadding(const EdgeInsets& padding);
    [[nodiscard]] RenderSliver* child() const { return m_child; }

    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;
    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] double childScrollOffset(const RenderObject& child) const override;

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override;
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] double before() const;
    [[nodiscard]] double after() const;

    EdgeInsets m_padding;
    RenderSliver* m_child = nullptr;
};

} // namespace toolkit
