#include "app/xboard/shell/tabs/home/xb_orb_rings.h"

#include "app/xboard/widgets/xb_surface.h"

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
#include <cmath>
#include <numbers>

namespace xbpanel {
namespace {

constexpr double kSonarStroke = 2.0;
constexpr double kArcSweep = 2.094;

QRectF circleBox(QSizeF size, double radius)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

class XbSonarPainter final : public toolkit::CustomPainter {
public:
    XbSonarPainter(toolkit::Color color, lumiq::ClockLoop* phase)
        : CustomPainter(phase), m_color(color), m_phase(phase)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double radius = std::min(size.width(), size.height()) / 2;
        for (const XbSonarWave& wave : sonarWavesAt(m_phase ? m_phase->value() : 0.0)) {
            QPainterPath ring;
            ring.addEllipse(circleBox(size, radius * wave.radiusFactor));
            canvas.strokePath(ring, QPen(m_color.scaleAlpha(wave.alpha).toQColor(), kSonarStroke));
        }
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const XbSonarPainter*>(&old);
        return !before || before->m_color != m_color || before->m_phase != m_phase;
    }

private:
    toolkit::Color m_color;
    lumiq::ClockLoop* m_phase;
};

class XbProgressPainter final : public toolkit::CustomPainter {
public:
    XbProgressPainter(XbConnState state, toolkit::Color color, lumiq::ClockLoop* phase)
        : CustomPainter(phase), m_state(state), m_color(color), m_phase(phase)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double radius = (std::min(size.width(), size.height()) - XbProgressRing::kStroke) / 2;
        if (radius <= 0)
            return;
        const QRectF box = circleBox(size, radius);
        QPainterPath path;
        toolkit::Color color = m_color;
        switch (m_state) {
        case XbConnState::Connected:
            path.addEllipse(box);
            break;
        case XbConnState::Booting:
            color = color.scaleAlpha(0.5);
            [[fallthrough]];
        case XbConnState::Connecting: {
            // Starts at three o'clock and turns clockwise on screen, as angles grow downwards.
            const double start = (m_phase ? m_phase->value() : 0.0) * 360.0;
            path.arcMoveTo(box, -start);
            path.arcTo(box, -start, -kArcSweep * 180.0 / std::numbers::pi);
            break;
        }
        case XbConnState::Disconnected:
        case XbConnState::Paused:
            return;
        }
        canvas.strokePath(path, QPen(QBrush(color.toQColor()), XbProgressRing::kStroke,
                                     Qt::SolidLine, Qt::RoundCap));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const XbProgressPainter*>(&old);
        return !before || before->m_state != m_state || before->m_color != m_color ||
               before->m_phase != m_phase;
    }

private:
    XbConnState m_state;
    toolkit::Color m_color;
    lumiq::ClockLoop* m_phase;
};

toolkit::ComponentPtr paintedSquare(double size, std::shared_ptr<toolkit::CustomPainter> painter)
{
    return std::make_shared<toolkit::ExcludeSemantics>(
        std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
            size, size, std::make_shared<toolkit::CustomPaint>(std::move(painter)))));
}

class XbSonarLayerState final : public toolkit::StateOf<XbSonarLayer> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool still = toolkit::MediaScope::disableAnimationsOf(context);
        if (still)
            m_phase->stop();
        else
            m_phase->start();
        return paintedSquare(
            component().size(),
            std::make_shared<XbSonarPainter>(component().color(), still ? nullptr : m_phase.get()));
    }

protected:
    void initState() override
    {
        m_phase = std::make_unique<lumiq::ClockLoop>(context(), XbSonarLayer::kPeriod);
    }
    void dispose() override { m_phase.reset(); }

private:
    std::unique_ptr<lumiq::ClockLoop> m_phase;
};

class XbProgressRingState final : public toolkit::StateOf<XbProgressRing> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbConnState state = component().state();
        const bool spins = (state == XbConnState::Connecting || state == XbConnState::Booting) &&
                           !toolkit::MediaScope::disableAnimationsOf(context);
        if (spins)
            m_spin->start();
        else
            m_spin->stop();
        return paintedSquare(component().size(),
                             std::make_shared<XbProgressPainter>(state, component().color(),
                                                                 spins ? m_spin.get() : nullptr));
    }

protected:
    void initState() override
    {
        m_spin = std::make_unique<lumiq::ClockLoop>(context(), XbProgressRing::kPeriod);
    }
    void dispose() override { m_spin.reset(); }

private:
    std::unique_ptr<lumiq::ClockLoop> m_spin;
};

} // namespace

std::vector<XbSonarWave> sonarWavesAt(double phase)
{
    std::vector<XbSonarWave> waves;
    for (const double offset : {0.0, 0.5}) {
        const double m = std::fmod(offset + phase, 1.0);
        const double alpha = std::clamp((1.0 - m) * 0.5, 0.0, 0.5);
        if (alpha <= 0.01)
            continue;
        waves.push_back({0.72 + 0.62 * m, alpha});
    }
    return waves;
}

std::unique_ptr<toolkit::State> XbSonarLayer::createState() const
{
    return std::make_unique<XbSonarLayerState>();
}

toolkit::ComponentPtr XbTrackRing::build(toolkit::BuildContext&) const
{
    return toolkit::ConstrainedBox::sized(
        m_size, m_size,
        xbSurface({.fill = toolkit::Color(0x00000000),
                   .border = m_color,
                   .borderWidth = 3,
                   .radius = m_size / 2},
                  toolkit::EdgeInsets{},
                  toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt)));
}

std::unique_ptr<toolkit::State> XbProgressRing::createState() const
{
    return std::make_unique<XbProgressRingState>();
}

} // namespace xbpanel
