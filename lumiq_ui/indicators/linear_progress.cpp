/*
 * Paints a progress bar from spans given as fractions of its width. The state owns a clock loop
 * that runs while no value is set, and each build creates a painter with the colours, the clamped
 * value, the text direction and a pointer to that loop. Without a value the loop drives repaints
 * directly, with no rebuild. One routine, segment, draws the track, the fill and the moving spans,
 * so mirroring for right-to-left text happens in a single place.
 */
#include "lumiq_ui/indicators/linear_progress.h"

#include "lumiq_ui/indicators/clock_loop.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/interval.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumiq {
namespace {

QPainterPath pill(const QRectF& rect)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(1000),
                                toolkit::CornerStyle::Superellipse);
}

double curveOver(double t, double begin, double end, const toolkit::CubicBezier& curve)
{
    // Rescales the part of the cycle between begin and end to 0..1 and holds the ends outside it.
    // With begin 0 and end 750/1800, t = 0.25 goes into the curve as 0.6. The two bounds must
    // differ, as their difference is the divisor.
    return curve.transform(std::clamp((t - begin) / (end - begin), 0.0, 1.0));
}

class LinearProgressPainter final : public toolkit::CustomPainter {
public:
    // The base class gets the loop as its repaint source only when there is no value, so a
    // determinate painter doesn't listen to it. The loop isn't owned, and it must not be null when
    // the value is absent, because paint then reads it.
    LinearProgressPainter(toolkit::Color track, toolkit::Color indicator,
                          std::optional<double> value, toolkit::TextDirection direction,
                          ClockLoop* loop)
        : CustomPainter(value ? nullptr : loop), m_track(track), m_indicator(indicator),
          m_value(value), m_direction(direction), m_loop(loop)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        segment(canvas, size, 0, 1, m_track);
        if (m_value) {
            segment(canvas, size, 0, *m_value, m_indicator);
            return;
        }
        canvas.save();
        // A short span near an end is a narrow pill whose corners differ from the track's, so the
        // clip keeps it inside the track's outline.
        canvas.clipPath(pill(QRectF(QPointF(), size)));
        const LinearProgressSegments at = linearProgressSegmentsAt(m_loop->value());
        segment(canvas, size, at.tail1, at.head1, m_indicator);
        segment(canvas, size, at.tail2, at.head2, m_indicator);
        canvas.restore();
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // The loop is left out of the comparison because the state keeps one loop for its whole
        // life. A switch between a value and none still shows up as a change of m_value.
        const auto* bar = dynamic_cast<const LinearProgressPainter*>(&old);
        return !bar || bar->m_track != m_track || bar->m_indicator != m_indicator ||
               bar->m_value != m_value || bar->m_direction != m_direction;
    }

private:
    void segment(toolkit::Canvas& canvas, QSizeF size, double from, double to,
                 toolkit::Color color) const
    {
        // Covers a value of 0, which leaves the bare track, and a moving span that hasn't started
        // (both ends 0) or has finished (both ends 1).
        if (to - from <= 0)
            return;
        const double w = size.width();
        const bool rtl = m_direction == toolkit::TextDirection::RightToLeft;
        // Right to left, the span is measured from the right edge and its ends swap roles: 0 to
        // 0.25 of a width of 200 is 0..50 left to right, but 150..200 here.
        const double left = rtl ? (1 - to) * w : from * w;
        const double right = rtl ? (1 - from) * w : to * w;
        canvas.fillPath(pill(QRectF(left, 0, right - left, size.height())), color);
    }

    toolkit::Color m_track;
    toolkit::Color m_indicator;
    std::optional<double> m_value;
    toolkit::TextDirection m_direction;
    ClockLoop* m_loop;
};

class LinearProgressState final : public toolkit::StateOf<LinearProgressIndicator> {
protected:
    void initState() override
    {
        // Created for a determinate bar too, so that a later update without a value only has to
        // start it.
        m_loop = std::make_unique<ClockLoop>(context(), kLinearProgressCycle);
        if (!component().options().value)
            m_loop->start();
    }

    void didUpdateComponent(const toolkit::Component&) override
    {
        // Runs on every update without comparing against the old component, so start and stop have
        // to accept a loop already in the wanted state.
        if (component().options().value)
            m_loop->stop();
        else
            m_loop->start();
    }

    void dispose() override { m_loop.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const LinearProgressOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        std::optional<double> clamped;
        if (options.value)
            clamped = std::clamp(*options.value, 0.0, 1.0);
        auto painter = std::make_shared<LinearProgressPainter>(
            options.trackColor.value_or(toolkit::Color(scheme.secondaryContainer)),
            toolkit::Color(scheme.primary), clamped, toolkit::DirectionScope::of(context),
            m_loop.get());
        toolkit::SemanticsData semantics;
        if (options.value)
            semantics.value = progressPercentText(*options.value);
        toolkit::BoxConstraints box;
        box.minWidth = std::numeric_limits<double>::infinity();
        box.minHeight = options.minHeight;
        // The repaint boundary keeps the ticking bar's painting apart from its surroundings.
        return std::make_shared<toolkit::Semantics>(
            std::move(semantics),
            std::make_shared<toolkit::RepaintBoundary>(std::make_shared<toolkit::ConstrainedBox>(
                box, std::make_shared<toolkit::CustomPaint>(std::move(painter)))));
    }

private:
    std::unique_ptr<ClockLoop> m_loop;
};

} // namespace

// In milliseconds of the 1800 cycle, head 1 runs over 0-750, tail 1 over 333-1083, head 2 over
// 1000-1567 and tail 2 over 1267-1800. At t = 0.5 (900 ms) head 1 has arrived, tail 1 is still
// closing up and segment 2 hasn't begun; both show between 1000 and 1083. All four are 0 at the
// start and 1 at the end, so both segments are empty when the cycle wraps. The values must stay in
// the struct's field order, since they're matched by position.
LinearProgressSegments linearProgressSegmentsAt(double t)
{
    static const toolkit::CubicBezier kTail1(0.4, 0.0, 1.0, 1.0);
    static const toolkit::CubicBezier kHead1(0.2, 0.0, 0.8, 1.0);
    static const toolkit::CubicBezier kTail2(0.1, 0.0, 0.45, 1.0);
    static const toolkit::CubicBezier kHead2(0.0, 0.0, 0.65, 1.0);
    return {
        curveOver(t, 333.0 / 1800, 1083.0 / 1800, kTail1),
        curveOver(t, 0.0, 750.0 / 1800, kHead1),
        curveOver(t, 1267.0 / 1800, 1.0, kTail2),
        curveOver(t, 1000.0 / 1800, 1567.0 / 1800, kHead2),
    };
}

QString progressPercentText(double value)
{
    // Takes the value as given, without a clamp: 0.125 becomes 12.5 and reads 13%, and 1.2 reads
    // 120%.
    return QString::number(static_cast<long long>(std::round(value * 100))) + QStringLiteral("%");
}

std::unique_ptr<toolkit::State> LinearProgressIndicator::createState() const
{
    return std::make_unique<LinearProgressState>();
}

} // namespace lumiq
