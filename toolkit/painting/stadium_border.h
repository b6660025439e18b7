#pragma once

#include "toolkit/painting/shape_border.h"

namespace toolkit {

// A capsule: the shorter side of the rectangle is a half circle at each end.
class StadiumBorder final : public ShapeBorder {
public:
    explicit StadiumBorder(BorderSide side = BorderSide::none()) : ShapeBorder(side) {}

    [[nodiscard]] std::shared_ptr<const ShapeBorder> withSide(BorderSide side) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              TextDirection direction) const override;
};

} // namespace toolkit
