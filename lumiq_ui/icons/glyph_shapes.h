#pragma once

#include "lumiq_ui/icons/glyph.h"

#include <vector>

// Short constructors for drawing glyphs in code: every glyph table reads as a list of shapes on the
// 24 × 24 grid rather than a list of make_shared calls.
namespace lumiq::glyph_shapes {

[[nodiscard]] GlyphShapePtr box(GlyphRole role, double left, double top, double right,
                                double bottom, double radius, GlyphFill fill = GlyphFill::Outline);
[[nodiscard]] GlyphShapePtr circle(GlyphRole role, double x, double y, double radius,
                                   GlyphFill fill = GlyphFill::Outline);
[[nodiscard]] GlyphShapePtr polyline(GlyphRole role, std::vector<GlyphVertex> points,
                                     GlyphClosure closure = GlyphClosure::Open);
// A straight stroke from (x1, y1) to (x2, y2).
[[nodiscard]] GlyphShapePtr line(GlyphRole role, double x1, double y1, double x2, double y2);
// Path data in the SVG "d" syntax.
[[nodiscard]] GlyphShapePtr path(GlyphRole role, const char* data,
                                 GlyphFill fill = GlyphFill::Outline);
[[nodiscard]] GlyphPtr glyphOf(std::vector<GlyphShapePtr> shapes, bool directional = false);

} // namespace lumiq::glyph_shapes
