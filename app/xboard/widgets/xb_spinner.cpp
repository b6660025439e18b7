#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/indicators/clock_loop.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <numbers>

namespace xbpanel {
namespace {

constexpr double kXbRingTrackAlpha = 0.28;
constexpr double kXbRingSweep = 0.55 * std::numbers::pi;

class XbRingPainter final : public toolkit::CustomPainter {
public:
    XbRingPainter(toolkit::Color color, double strokeWidth, lumiq::ClockLoop* turn)
        : CustomPainter(turn), m_color(color), m_strokeWidth(strokeWidth), m_turn(turn)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double radius = (std::min(size.width(), size.height()) - m_strokeWidth) / 2;
        if (radius <= 0)
            return;
        const QPointF centre(size.width() / 2, size.height() / 2);
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath track;
        track.addEllipse(box);
        canvas.strokePath(track,
                          QPen(m_color.scaleAlpha(kXbRingTrackAlpha).toQColor(), m_strokeWidth));

        // The arc starts at the top and is turned by the loop's phase, clockwise on screen.
        const double turn = m_turn ? m_turn->value() * 360.0 : 0.0;
        QPainterPath arc;
        arc.arcMoveTo(box, 90.0 - turn);
        arc.arcTo(box, 90.0 - turn, -kXbRingSweep * 180.0 / std::numbers::pi);
        canvas.strokePath(
            arc, QPen(QBrush(m_color.toQColor()), m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const XbRingPainter*>(&old);
        return !before || before->m_color != m_color || before->m_strokeWidth != m_strokeWidth ||
               before->m_turn != m_turn;
    }

private:
    toolkit::Color m_color;
    double m_strokeWidth;
    lumiq::ClockLoop* m_turn;
};

class XbSpinnerState final : public toolkit::StateOf<XbSpinner> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool still = toolkit::MediaScope::disableAnimationsOf(context);
        if (still)
            m_turn->stop();
        else
            m_turn->start();
        const XbSpinner& spinner = component();
        return std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
                spinner.size(), spinner.size(),
                std::make_shared<toolkit::CustomPaint>(std::make_shared<XbRingPainter>(
                    spinner.color(), spinner.strokeWidth(), still ? nullptr : m_turn.get())))));
    }

protected:
    void initState() override
    {
        m_turn = std::make_unique<lumiq::ClockLoop>(context(), XbSpinner::kPeriod);
    }
    void dispose() override { m_turn.reset(); }

private:
    std::unique_ptr<lumiq::ClockLoop> m_turn;
};

} // namespace

std::unique_ptr<toolkit::State> XbSpinner::createState() const
{
    return std::make_unique<XbSpinnerState>();
}

} // namespace xbpanel
