#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"

namespace lumiq {

// Paints a glyph at a fill between its outlined (0) and filled (1) look, scaled from the 24-unit
// grid to the shorter side of the size, from the top left. A translucent colour, or details cut
// out of a filled body, is drawn inside one layer, so crossing strokes do not darken and the
// cut-outs erase only the glyph. Other painters may call paint() directly. What it records for a
// glyph, scale, fill and colour is recorded once and kept (GlyphPictureCache), and drawn as a
// repeated picture whose pixels replay keeps (PictureRasterCache).
class GlyphPainter final : public toolkit::CustomPainter {
public:
    GlyphPainter(GlyphPtr glyph, double fill, toolkit::Color color)
        : m_glyph(std::move(glyph)), m_fill(fill), m_color(color)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

    static constexpr double kGrid = 24.0;

private:
    void record(toolkit::Canvas& canvas, double scale) const;

    GlyphPtr m_glyph;
    double m_fill;
    toolkit::Color m_color;
};

} // namespace lumiq
