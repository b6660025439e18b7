#include "lumiq_ui/chrome/end_side_border.h"

#include "toolkit/painting/canvas.h"

#include <QPen>

namespace lumiq {

std::shared_ptr<const toolkit::ShapeBorder> EndSideBorder::withSide(toolkit::BorderSide side) const
{
    return std::make_shared<EndSideBorder>(side);
}

bool EndSideBorder::equals(const ShapeBorder& other) const
{
    const auto* border = dynamic_cast<const EndSideBorder*>(&other);
    return border && border->side() == side();
}

void EndSideBorder::paint(toolkit::Canvas& canvas, const QRectF& rect,
                          toolkit::TextDirection direction) const
{
    const toolkit::BorderSide& stroke = side();
    // Width 0 is a hairline here, one device pixel, rather than nothing; half a logical pixel
    // in keeps it on the grid at ratio 1 instead of smeared across the edge.
    if (stroke.style == toolkit::BorderStyle::None || stroke.width < 0)
        return;
    const double offset = stroke.width > 0 ? stroke.strokeOffset() : -0.5;
    const double x = direction == toolkit::TextDirection::RightToLeft ? rect.left() - offset
                                                                      : rect.right() + offset;
    QPainterPath line;
    line.moveTo(x, rect.top());
    line.lineTo(x, rect.bottom());
    QPen pen(stroke.color.toQColor(), stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    canvas.strokePath(line, pen);
}

QPainterPath EndSideBorder::pathInflatedBy(const QRectF& rect, double delta,
                                           toolkit::TextDirection) const
{
    QPainterPath path;
    path.addRect(rect.adjusted(-delta, -delta, delta, delta));
    return path;
}

} // namespace lumiq
