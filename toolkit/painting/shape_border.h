#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/border_side.h"

#include <QPainterPath>
#include <QRectF>

#include <memory>

namespace toolkit {

class Canvas;

// An outlined shape with one border side: its outline for a rectangle, and how it strokes that
// side. Shapes are immutable and shared.
class ShapeBorder {
public:
    explicit ShapeBorder(BorderSide side) : m_side(side) {}
    virtual ~ShapeBorder() = default;

    [[nodiscard]] const BorderSide& side() const { return m_side; }
    [[nodiscard]] virtual std::shared_ptr<const ShapeBorder> withSide(BorderSide side) const = 0;

    // The outline of the shape in the rectangle.
    [[nodiscard]] QPainterPath outerPath(const QRectF& rect,
                                         TextDirection direction = TextDirection::LeftToRight) const
    {
        return pathInflatedBy(rect, 0.0, direction);
    }
    // The outline inside the part of the side that lies within the edge.
    [[nodiscard]] QPainterPath
    innerPath(const QRectF& rect, TextDirection direction = TextDirection::LeftToRight) const;
    // Strokes the side on the outline, placed by its stroke alignment; a none side paints
    // nothing. A shape that strokes only some of its edges draws them itself.
    virtual void paint(Canvas& canvas, const QRectF& rect,
                       TextDirection direction = TextDirection::LeftToRight) const;

    // A rectangle that the outline in `rect` holds wholly; empty when the shape cannot tell.
    [[nodiscard]] virtual QRectF heldRect(const QRectF&) const { return {}; }

    [[nodiscard]] virtual bool equals(const ShapeBorder& other) const = 0;

protected:
    // The outline of the shape grown outwards by delta (shrunk for negative delta) on every
    // side, with corner radii grown by the same amount.
    [[nodiscard]] virtual QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                                      TextDirection direction) const = 0;

private:
    BorderSide m_side;
};

} // namespace toolkit
