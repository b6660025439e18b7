/*
 * Draws capsules that pulse while content loads, and sizes one to stand in for a line of text. The
 * pill's state owns a clock loop and lends it to a painter, which turns the loop's phase into the
 * fill's alpha, so a tick leads to painting without a rebuild. The text placeholder takes its
 * height from a real line of text and lays a pill over it.
 */
#include "lumiq_ui/indicators/skeleton.h"

#include "lumiq_ui/indicators/clock_loop.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

#include <cmath>
#include <numbers>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kSkeletonPulsePeriod{1600};
constexpr double kSkeletonCapsuleRadius = 1000.0;

// The pill is one flat fill, so its pulse is painted as the fill's alpha rather than through
// an opacity layer; only this painter repaints as the clock moves.
class SkeletonPillPainter final : public toolkit::CustomPainter {
public:
    // A null `pulse` means a steady, opaque pill. Otherwise the painter only borrows the loop,
    // which belongs to the state.
    SkeletonPillPainter(toolkit::Color color, ClockLoop* pulse)
        : CustomPainter(pulse), m_color(color), m_pulse(pulse)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double opacity = m_pulse ? SkeletonPill::opacityAt(m_pulse->value()) : 1.0;
        canvas.fillPath(
            toolkit::roundedPath(QRectF(QPointF(), size),
                                 toolkit::BorderRadius::circular(kSkeletonCapsuleRadius),
                                 toolkit::CornerStyle::Superellipse),
            m_color.scaleAlpha(opacity));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // The phase is not compared, because the moving clock already triggers painting; this
        // check covers what a rebuild can change.
        const auto* before = dynamic_cast<const SkeletonPillPainter*>(&old);
        return !before || before->m_color != m_color || before->m_pulse != m_pulse;
    }

private:
    toolkit::Color m_color;
    ClockLoop* m_pulse;
};

class SkeletonPillState final : public toolkit::StateOf<SkeletonPill> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Under reduced motion the loop stops, so a resting pill schedules no frames.
        const bool still = toolkit::MediaScope::disableAnimationsOf(context);
        if (still)
            m_pulse->stop();
        else
            m_pulse->start();
        const toolkit::Color color(colorSchemeOf(context).surfaceContainerHighest);
        // When still, the painter gets no clock, so the pill shows at full opacity instead of
        // freezing at whatever dimmer phase the loop had reached.
        return std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
                component().width(), component().height(),
                std::make_shared<toolkit::CustomPaint>(std::make_shared<SkeletonPillPainter>(
                    color, still ? nullptr : m_pulse.get())))));
    }

protected:
    void initState() override
    {
        m_pulse = std::make_unique<ClockLoop>(context(), kSkeletonPulsePeriod);
    }
    void dispose() override { m_pulse.reset(); }

private:
    std::unique_ptr<ClockLoop> m_pulse;
};

} // namespace

double SkeletonPill::opacityAt(double phase)
{
    // Phase 0 gives 1, 0.25 gives 0.75 and 0.5 gives 0.5; phase 1 is back at 1, so the loop wraps
    // without a jump.
    return 0.75 + 0.25 * std::cos(2.0 * std::numbers::pi * phase);
}

std::unique_ptr<toolkit::State> SkeletonPill::createState() const
{
    return std::make_unique<SkeletonPillState>();
}

toolkit::ComponentPtr SkeletonText::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = toolkit::DefaultTextStyle::of(context).style;
    if (m_style)
        style = style.merge(*m_style);
    // A text scale of 1.5 and a font size of 16 make the pill 24 high.
    const double pillHeight = toolkit::MediaScope::textScaleOf(context) *
                              style.fontSize.value_or(toolkit::TextStyle::kDefaultFontSize);
    // Only the width is fixed here. The single space gives the stack the height of one line in
    // this style, and the pill, laid over it, takes its infinite width from `m_width`.
    return std::make_shared<toolkit::ExcludeSemantics>(toolkit::ConstrainedBox::sized(
        m_width, std::nullopt,
        std::make_shared<toolkit::Stack>(
            std::vector<toolkit::ComponentPtr>{
                std::make_shared<toolkit::Text>(QStringLiteral(" "), style),
                toolkit::Positioned::fill(
                    std::make_shared<toolkit::Align>(std::make_shared<SkeletonPill>(
                        std::numeric_limits<double>::infinity(), pillHeight))),
            },
            toolkit::Alignment::topLeft)));
}

} // namespace lumiq
