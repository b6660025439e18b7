/*
 * Draws the hue and lightness area with its marker, and makes it pickable by placing the painting
 * inside a PickArea. The painter lays a vertical white-to-black shade over a horizontal run of
 * hues, then puts the marker on top. The view holds no state: a pick goes out through the
 * callback, and the marker moves when the view is built again with a new fraction.
 */
#include "app/widgets/palette/spectrum_view.h"

#include "app/widgets/palette/color_models.h"
#include "app/widgets/palette/pick_area.h"

#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace widgets {
namespace {

// Width over height: an area 240 wide is 200 high.
constexpr double kSpectrumRatio = 1.2;
constexpr double kSpectrumCornerRadius = 8;
constexpr double kSpectrumMarkerRadius = 14;
constexpr double kSpectrumMarkerInset = 3;
constexpr double kMarkerShadowSigma = 2.5;
constexpr double kMarkerShadowAlpha = 0.28;

class SpectrumPainter final : public toolkit::CustomPainter {
public:
    SpectrumPainter(lumiq::Argb color, PickFraction marker) : m_color(color), m_marker(marker) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QRectF box(QPointF(), size);
        const QPainterPath outline =
            lumiq::superellipseShape(kSpectrumCornerRadius)->outerPath(box);
        QLinearGradient hues(box.topLeft(), box.topRight());
        // Seven stops 60 degrees apart, blended in between; the last wraps from 360 to 0, so both
        // edges are red. Lightness 0.5 is where a fully saturated hue is purest.
        for (int step = 0; step <= 6; ++step) {
            const HslColor hue{1, double((step * 60) % 360), 1, 0.5};
            hues.setColorAt(step / 6.0, toolkit::Color(hue.toArgb()).toQColor());
        }
        canvas.fillPath(outline, QBrush(hues));
        // The shade is clear at half height, where the pure hue shows, and turns to solid white at
        // the top and solid black at the bottom. It has to be painted after the hues.
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(0.5, QColor(255, 255, 255, 0));
        shade.setColorAt(0.5, QColor(0, 0, 0, 0));
        shade.setColorAt(1, Qt::black);
        canvas.fillPath(outline, QBrush(shade));
        // Scales the fractions to the painted size, so the marker keeps its place when the area is
        // resized: (0.25, 0.5) in 240 by 200 lands at (60, 100).
        paintColorMarker(canvas, {m_marker.x * size.width(), m_marker.y * size.height()},
                         kSpectrumMarkerRadius, kSpectrumMarkerInset, m_color);
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const SpectrumPainter*>(&old);
        // Both values count, as the marker can move while the colour stays the same, for instance
        // along the white top edge.
        return !previous || previous->m_color != m_color || previous->m_marker != m_marker;
    }

private:
    lumiq::Argb m_color;
    PickFraction m_marker;
};

} // namespace

void paintColorMarker(toolkit::Canvas& canvas, QPointF centre, double radius, double inset,
                      lumiq::Argb color)
{
    QPainterPath shadow;
    // One unit lower than the disc, so the shadow shows mostly below it.
    shadow.addEllipse(centre + QPointF(0, 1), radius, radius);
    canvas.drawShadow(shadow, toolkit::Color(0xFF000000).withAlpha(kMarkerShadowAlpha),
                      kMarkerShadowSigma);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    canvas.fillPath(disc, toolkit::Color(0xFFFFFFFF));
    QPainterPath inner;
    // The inset is the width of the white rim: radius 14 and inset 3 leave a coloured disc of
    // radius 11. The rim keeps the marker visible on a background of its own colour.
    inner.addEllipse(centre, radius - inset, radius - inset);
    canvas.fillPath(inner, toolkit::Color(color));
}

toolkit::ComponentPtr SpectrumView::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::AspectRatio>(
        kSpectrumRatio, std::make_shared<PickArea>(
                            m_onPick, std::make_shared<toolkit::CustomPaint>(
                                          std::make_shared<SpectrumPainter>(m_color, m_marker))));
}

} // namespace widgets
