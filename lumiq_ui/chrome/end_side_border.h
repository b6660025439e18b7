#pragma once

#include "toolkit/painting/shape_border.h"

namespace lumiq {

// A rectangle that strokes only its end edge (the right one in left-to-right text): the
// divider a side panel draws towards the content it floats over.
class EndSideBorder final : public toolkit::ShapeBorder {
public:
    explicit EndSideBorder(toolkit::BorderSide side) : ShapeBorder(side) {}

    [[nodiscard]] std::shared_ptr<const ShapeBorder>
    withSide(toolkit::BorderSide side) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;
    void paint(toolkit::Canvas& canvas, const QRectF& rect,
               toolkit::TextDirection direction) const override;

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              toolkit::TextDirection direction) const override;
};

} // namespace lumiq
