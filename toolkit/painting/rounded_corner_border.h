#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/painting/shape_border.h"

namespace toolkit {

// A rectangle with rounded corners of the given style.
template <CornerStyle Style>
class RoundedCornerBorder final : public ShapeBorder {
public:
    explicit RoundedCornerBorder(BorderRadius radius = {}, BorderSide side = BorderSide::none())
        : ShapeBorder(side), m_radius(radius)
    {}

    [[nodiscard]] const BorderRadius& radius() const { return m_radius; }
    [[nodiscard]] std::shared_ptr<const ShapeBorder> withSide(BorderSide side) const override;
    [[nodiscard]] QRectF heldRect(const QRectF& rect) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              TextDirection direction) const override;

private:
    BorderRadius m_radius;
};

extern template class RoundedCornerBorder<CornerStyle::Circular>;
extern template class RoundedCornerBorder<CornerStyle::Superellipse>;

// Circular corners.
using RoundedRectangleBorder = RoundedCornerBorder<CornerStyle::Circular>;
// Continuous superellipse corners; a very large radius makes a capsule.
using RoundedSuperellipseBorder = RoundedCornerBorder<CornerStyle::Superellipse>;

} // namespace toolkit
