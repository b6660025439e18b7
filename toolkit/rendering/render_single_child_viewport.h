#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/rendering/viewport_offset.h"

namespace toolkit {

// A box that shows a window of its one child at the offset its ViewportOffset gives. The child
// may be as long as it likes along the main axis and takes the cross-axis constraints. The box
// is its child's size within its own constraints, and its intrinsic sizes are the child's, so
// content that fits needs no scrolling and a dialog can size itself to it.
class RenderSingleChildViewport final : public RenderShiftedBox, public RevealingViewport {
public:
    RenderSingleChildViewport(ViewportOffset& offset, AxisDirection axisDirection);
    ~RenderSingleChildViewport() override;

    [[nodiscard]] ViewportOffset& offset() const { return *m_offset; }
    void setOffset(ViewportOffset& offset);
    [[nodiscard]] AxisDirection axisDirection() const { return m_axisDirection; }
    void setAxisDirection(AxisDirection direction);

    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] RevealedOffset
    offsetToReveal(const RenderObject& target, double alignment,
                   std::optional<QRectF> rect = std::nullopt) const override;

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    [[nodiscard]] bool vertical() const { return axisOf(m_axisDirection) == Axis::Vertical; }
    [[nodiscard]] double along(QSizeF size) const
    {
        return vertical() ? size.height() : size.width();
    }
    // The constraints with the main axis unbounded.
    [[nodiscard]] BoxConstraints childConstraints(const BoxConstraints& constraints) const;

    ViewportOffset* m_offset;
    ListenerSubscription m_offsetSubscription;
    AxisDirection m_axisDirection;
};

} // namespace toolkit
