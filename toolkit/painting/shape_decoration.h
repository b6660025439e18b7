#pragma once

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/shape_border.h"

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class Canvas;

// A filled and outlined shape with shadows: shadows first, then the fill (gradient over colour),
// then the shape's side. Without a shape it is a plain rectangle.
struct ShapeDecoration {
    std::optional<Color> color;
    std::optional<Gradient> gradient;
    std::shared_ptr<const ShapeBorder> shape;
    std::vector<BoxShadow> shadows;

    [[nodiscard]] QPainterPath outerPath(const QRectF& rect, TextDirection direction) const;
    void paint(Canvas& canvas, const QRectF& rect, TextDirection direction) const;

    bool operator==(const ShapeDecoration& other) const;
};

} // namespace toolkit
