/*
 * Wraps the glyph shape constructors in functions that return shared pointers, so that shapes can
 * be listed inline and gathered into a glyph.
 */
#include "lumiq_ui/icons/glyph_shapes.h"

#include <QRectF>

#include <memory>

namespace lumiq::glyph_shapes {

GlyphShapePtr box(GlyphRole role, double left, double top, double right, double bottom,
                  double radius, GlyphFill fill)
{
    // The arguments are opposite corners, not a size: 4, 6, 20, 18 gives a box 16 wide and 12
    // high.
    return std::make_shared<GlyphBox>(role, QRectF(QPointF(left, top), QPointF(right, bottom)),
                                      radius, fill);
}

GlyphShapePtr circle(GlyphRole role, double x, double y, double radius, GlyphFill fill)
{
    return std::make_shared<GlyphCircle>(role, x, y, radius, fill);
}

GlyphShapePtr polyline(GlyphRole role, std::vector<GlyphVertex> points, GlyphClosure closure)
{
    return std::make_shared<GlyphPolyline>(role, std::move(points), closure);
}

GlyphShapePtr line(GlyphRole role, double x1, double y1, double x2, double y2)
{
    return polyline(role, {{x1, y1}, {x2, y2}});
}

GlyphShapePtr path(GlyphRole role, const char* data, GlyphFill fill)
{
    // Only the text is stored here; it is parsed when the shape's path is first asked for.
    return std::make_shared<GlyphPath>(role, QString::fromLatin1(data), fill);
}

GlyphPtr glyphOf(std::vector<GlyphShapePtr> shapes, bool directional)
{
    return std::make_shared<const Glyph>(Glyph{std::move(shapes), directional});
}

} // namespace lumiq::glyph_shapes
