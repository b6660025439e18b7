/*
 * Draws the disc in one of two states: a ring painted from the pull, or the running spinner. Both
 * take the same size, brand colour and stroke width, so one can replace the other in place. The
 * painter holds only a colour and a pull and draws afresh from them, so a new pull means a new
 * painter, which shouldRepaint compares with the last one.
 */
#include "app/xboard/widgets/xb_refresh_disc.h"

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace xbpanel {
namespace {

// As the spinner's, so that the ring turns into the spinner without a jump.
constexpr double kXbPullTrackAlpha = 0.28;
// The share of the circle the arc covers once the ring is full.
constexpr double kXbPullFullSweep = 0.8;

// The ring while the finger pulls: the arc grows clockwise from the top with the pull and
// turns a little further on as the pull goes past full.
class XbPullRingPainter final : public toolkit::CustomPainter {
public:
    XbPullRingPainter(toolkit::Color color, double pull) : m_color(color), m_pull(pull) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // A stroke lies half on each side of its path, so the radius is shortened by half a stroke
        // to keep the ring inside its box: 22 wide with a stroke of 2.5 gives 9.75.
        const double stroke = XbRefreshIndicator::kStrokeWidth;
        const double radius = (std::min(size.width(), size.height()) - stroke) / 2;
        if (radius <= 0)
            return;
        // The pull may go past 1. Opacity and arc length use the clamped value and stop growing
        // there, while the start angle below uses the pull itself and turns on.
        const double filled = std::clamp(m_pull, 0.0, 1.0);
        const QPointF centre(size.width() / 2, size.height() / 2);
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath track;
        track.addEllipse(box);
        // The track fades in with the pull and reaches the spinner's opacity just as the ring
        // fills.
        canvas.strokePath(track,
                          QPen(m_color.scaleAlpha(kXbPullTrackAlpha * filled).toQColor(), stroke));
        if (filled <= 0)
            return;
        // Qt counts degrees counter-clockwise from three o'clock, so 90 is the top and a negative
        // sweep runs clockwise. A pull of 0.5 starts at 30 and sweeps -144; 1 starts at -30 and
        // sweeps -288; 1.5 starts at -90 with the same sweep.
        const double start = 90.0 - 120.0 * std::max(m_pull, 0.0);
        const double sweep = -360.0 * kXbPullFullSweep * filled;
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, sweep);
        canvas.strokePath(arc, QPen(QBrush(m_color.scaleAlpha(0.35 + 0.65 * filled).toQColor()),
                                    stroke, Qt::SolidLine, Qt::RoundCap));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type gives null here and counts as changed.
        const auto* before = dynamic_cast<const XbPullRingPainter*>(&old);
        return !before || before->m_color != m_color || before->m_pull != m_pull;
    }

private:
    toolkit::Color m_color;
    double m_pull;
};

} // namespace

toolkit::ComponentPtr XbRefreshDisc::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color brand = xbBrandColor(context);
    toolkit::ComponentPtr ring;
    if (m_spinning) {
        ring = std::make_shared<XbSpinner>(brand, kRingSize, XbRefreshIndicator::kStrokeWidth);
    } else {
        ring =
            toolkit::ConstrainedBox::sized(kRingSize, kRingSize,
                                           std::make_shared<toolkit::CustomPaint>(
                                               std::make_shared<XbPullRingPainter>(brand, m_pull)));
    }
    // Half the side as corner radius turns the square card into a circle.
    const XbSurfaceLook look{.fill = tokens.card,
                             .border = tokens.outline,
                             .radius = kSize / 2,
                             .shadows = {tokens.shadowRaised}};
    // The padding centres the ring: (40 - 22) / 2 leaves 9 on each side. The disc is decoration,
    // so it is kept out of the accessibility tree.
    return std::make_shared<toolkit::ExcludeSemantics>(toolkit::ConstrainedBox::sized(
        kSize, kSize,
        xbSurface(look, toolkit::EdgeInsets::all((kSize - kRingSize) / 2), std::move(ring))));
}

} // namespace xbpanel
