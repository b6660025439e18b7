#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/shape_border.h"

namespace toolkit {

// A rectangle whose corners are continuous superellipse curves; a very large radius makes a
// capsule.
class RoundedSuperellipseBorder final : public ShapeBorder {
public:
    explicit RoundedSuperellipseBorder(BorderRadius radius = {},
                                       BorderSide side = BorderSide::none())
        : ShapeBorder(side), m_radius(radius)
    {}

    [[nodiscard]] const BorderRadius& radius() const { return m_radius; }
    [[nodiscard]] std::shared_ptr<const ShapeBorder> withSide(BorderSide side) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              TextDirection direction) const override;

private:
    BorderRadius m_radius;
};

} // namespace toolkit
