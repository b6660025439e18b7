#pragma once

#include "toolkit/rendering/render_single_child_box.h"

namespace toolkit {

// A box with at most one child at its origin that takes the child's size; without a child it is
// as small as allowed. Boxes that only change painting or hit testing derive from it.
class RenderProxyBox : public RenderSingleChildBox {
public:
    void paint(PaintingContext& context, QPointF offset) override;

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;
};

} // namespace toolkit
