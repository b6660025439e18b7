#pragma once

#include "toolkit/rendering/render_sliver.h"

namespace toolkit {

// A sliver holding one box, which gets the viewport's cross extent and its own main extent.
class RenderSliverToBoxAdapter final : public RenderSliver {
public:
    [[nodiscard]] RenderBox* child() const { return m_child; }
    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override;
    void performLayout() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

private:
    RenderBox* m_child = nullptr;
};

} // namespace toolkit
