/*
 * Builds a small fixed-size box around a custom painter that strokes one of four window symbols.
 * The component resolves a single colour from the themes and hands it, with the symbol, to a
 * painter whose state never changes afterwards, so comparing two painters' fields is enough to
 * decide on a repaint. All strokes share one pen, and rectangles are inset by half its width to
 * land on whole pixels.
 */
#include "lumiq_ui/icons/caption_icon.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPen>

#include <cmath>

namespace lumiq {
namespace {

constexpr double kSide = 10;
// How far the restore symbol's back square peeks out above and to the right of the front one.
constexpr double kBackOffset = 2;

QPainterPath rounded(const QRectF& rect)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(1),
                                toolkit::CornerStyle::Superellipse);
}

class CaptionGlyphPainter final : public toolkit::CustomPainter {
public:
    CaptionGlyphPainter(CaptionGlyph glyph, toolkit::Color color) : m_glyph(glyph), m_color(color)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        QPen pen(m_color.toQColor(), 1.0);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        // Half a pixel in from every edge, so that one-pixel strokes cover whole pixels.
        const QRectF r = QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (m_glyph) {
        case CaptionGlyph::Minimize: {
            // Rounding down and adding a half centres the stroke in a pixel row: a height of 10
            // gives y = 5.5, which covers the row from 5 to 6.
            const double y = std::floor(size.height() / 2) + 0.5;
            QPainterPath line({0, y});
            line.lineTo(size.width(), y);
            canvas.strokePath(line, pen);
            return;
        }
        case CaptionGlyph::Maximize:
            canvas.strokePath(rounded(r), pen);
            return;
        case CaptionGlyph::Restore: {
            // In a 10 × 10 box the front square spans (0.5, 2.5) to (7.5, 9.5), and the back one,
            // shifted by the offset, (2.5, 0.5) to (9.5, 7.5).
            const QRectF front(QPointF(r.left(), r.top() + kBackOffset),
                               QPointF(r.right() - kBackOffset, r.bottom()));
            canvas.strokePath(rounded(front), pen);
            QPainterPath outside;
            // With the odd-even rule the inner rectangle counts as a hole, so the clip admits
            // everything but the front square and its stroke. Without it the back square's hidden
            // edges would show through the front one.
            outside.setFillRule(Qt::OddEvenFill);
            outside.addRect(QRectF(QPointF(), size).adjusted(-1, -1, 1, 1));
            outside.addRect(front.adjusted(-0.5, -0.5, 0.5, 0.5));
            canvas.save();
            canvas.clipPath(outside);
            canvas.strokePath(rounded(front.translated(kBackOffset, -kBackOffset)), pen);
            canvas.restore();
            return;
        }
        case CaptionGlyph::Close: {
            pen.setCapStyle(Qt::RoundCap);
            QPainterPath cross(r.topLeft());
            cross.lineTo(r.bottomRight());
            cross.moveTo(r.topRight());
            cross.lineTo(r.bottomLeft());
            canvas.strokePath(cross, pen);
            return;
        }
        }
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* other = dynamic_cast<const CaptionGlyphPainter*>(&old);
        return !other || other->m_glyph != m_glyph || other->m_color != m_color;
    }

private:
    CaptionGlyph m_glyph;
    toolkit::Color m_color;
};

} // namespace

toolkit::ComponentPtr CaptionIcon::build(toolkit::BuildContext& context) const
{
    // The argument of value_or is evaluated first, so the colour scheme is looked up even when the
    // icon theme sets a colour.
    const toolkit::Color color = explicitIconThemeOf(context).color.value_or(
        toolkit::Color(colorSchemeOf(context).onSurface));
    return toolkit::ConstrainedBox::sized(
        kSide, kSide,
        std::make_shared<toolkit::CustomPaint>(
            std::make_shared<CaptionGlyphPainter>(m_glyph, color)));
}

} // namespace lumiq
