#pragma once

#include "toolkit/rendering/render_single_child_box.h"

namespace toolkit {

// A box with at most one child placed at an offset that the subclass's layout sets.
class RenderShiftedBox : public RenderSingleChildBox {
public:
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
    [[nodiscard]] QPointF childOffset() const;
    void setChildOffset(QPointF offset);
};

} // namespace toolkit
