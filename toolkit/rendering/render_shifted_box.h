#pragma once

#include "toolkit/rendering/render_box.h"

namespace toolkit {

// A box with at most one child placed at an offset that the subclass's layout sets.
class RenderShiftedBox : public RenderBox {
public:
    [[nodiscard]] RenderBox* child() const { return m_child; }
    void setChild(RenderBox* child);

    void visitChildren(const std::function<void(RenderBox&)>& visitor) override;
    void setChildren(const std::vector<RenderBox*>& children) override;
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
    [[nodiscard]] QPointF childOffset() const;
    void setChildOffset(QPointF offset);

private:
    RenderBox* m_child = nullptr;
};

} // namespace toolkit
