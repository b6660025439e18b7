/*
 * Draws three loading indicators: a spinning arc, three hopping shapes and a sweeping bar. A paint
 * call works out its whole frame from the animation values at that moment, so the painters carry
 * nothing from one frame to the next. RelayRise gives the relay painter its grow-in value and is
 * the one type here whose state changes when it is read. The shouldRepaint methods compare which
 * animations a painter reads, not their values, since ticks come through the listenable handed to
 * the base class.
 */
#include "lumiq_ui/indicators/loading_painters.h"

#include "lumiq_ui/indicators/clock_loop.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"

#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

constexpr double kLoaderPi = std::numbers::pi;

toolkit::Color faded(toolkit::Color color, double factor)
{
    return color.withAlpha(color.opacity() * std::clamp(factor, 0.0, 1.0));
}

// A closed outline through 96 points of a radius function about the origin.
template <typename Radius>
QPainterPath radialOutline(Radius radius)
{
    QPainterPath path;
    // The points lie 3.75 degrees apart, which gives each of the cookie's 12 lobes 8 points. Step
    // 96 would repeat the first point, so closing the path draws the last edge instead.
    for (int n = 0; n < 96; ++n) {
        const double theta = 2 * kLoaderPi * n / 96;
        const double r = radius(theta);
        const QPointF point(r * std::cos(theta), r * std::sin(theta));
        if (n == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Circle, cookie and squircle, in unit size; made once for the process.
const std::array<QPainterPath, 3>& relayShapes()
{
    static const std::array<QPainterPath, 3> kShapes = {
        radialOutline([](double) { return 1.0; }),
        radialOutline([](double theta) { return 1 + 0.055 * std::cos(12 * theta); }),
        radialOutline([](double theta) {
            return 0.92 / std::pow(std::pow(std::abs(std::cos(theta)), 4.5) +
                                       std::pow(std::abs(std::sin(theta)), 4.5),
                                   1 / 4.5);
        }),
    };
    return kShapes;
}

QPainterPath superellipseRect(const QRectF& rect, double radius)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(radius),
                                toolkit::CornerStyle::Superellipse);
}

} // namespace

RelayRise::RelayRise(ClockLoop& loop) : DerivedAnimation(loop), m_loop(loop), m_start(loop.now()) {}

double RelayRise::value() const
{
    // Once settled, the clock is no longer read, so a later change of it can't replay the rise.
    if (m_settled)
        return 1.0;
    const auto elapsed = m_loop.now() - m_start;
    if (elapsed >= kRelayRise) {
        m_settled = true;
        return 1.0;
    }
    return toolkit::curves::easeOutCubic().transform(
        std::max(0.0, double(elapsed.count()) / double(kRelayRise.count())));
}

void ArcPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    const double stroke = std::clamp(side / 9, 1.5, 4.0);
    // The ring's outer edge spans five sixths of the side: at 48 the stroke is 4 and the radius is
    // (40 - 4) / 2 = 18. Below a side of 1.8 no radius is left.
    const double radius = (side * 5 / 6 - stroke) / 2;
    if (radius <= 0)
        return;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    canvas.strokePath(ring, QPen(faded(m_color, 0.2).toQColor(), stroke));

    const double v = m_progress.value();
    const double k = 0.5 - 0.5 * std::cos(4 * kLoaderPi * v);
    if (m_reduceMotion) {
        canvas.strokePath(ring, QPen(faded(m_color, 0.3 + 0.5 * k).toQColor(), stroke));
        return;
    }
    // k is 0 at both ends of the loop and peaks at v = 0.25 and 0.75. With three whole turns
    // added, the arc is back at its first position at v = 1, so the loop has no visible seam.
    const double start = 2 * kLoaderPi * (3 * v + 0.14 * k);
    const double sweep = 2 * kLoaderPi * (0.1 + 0.52 * k);
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath arc;
    // Qt counts degrees anticlockwise; the arc's angles run clockwise on screen.
    arc.arcMoveTo(box, -start * 180 / kLoaderPi);
    arc.arcTo(box, -start * 180 / kLoaderPi, -sweep * 180 / kLoaderPi);
    QPen pen(m_color.toQColor(), stroke);
    pen.setCapStyle(Qt::RoundCap);
    canvas.strokePath(arc, pen);
}

bool ArcPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* arc = dynamic_cast<const ArcPainter*>(&old);
    return !arc || &arc->m_progress != &m_progress || arc->m_color != m_color ||
           arc->m_reduceMotion != m_reduceMotion;
}

void RelayPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    // A missing animation counts as fully shown. The smaller value is taken rather than the
    // product, so a rise and a presence that run together don't compound.
    const double shown =
        std::min(m_rise ? m_rise->value() : 1.0, m_presence ? m_presence->value() : 1.0);
    if (side <= 0 || shown <= 0)
        return;
    const double fade = std::min(3 * shown, 1.0);
    canvas.save();
    QTransform design;
    // From here on the drawing uses a 160-unit square with its origin in the middle, so a side of
    // 80 halves all sizes.
    design.translate(size.width() / 2, size.height() / 2);
    design.scale(side / 160 * shown, side / 160 * shown);
    canvas.transform(design);

    static const toolkit::CubicBezier kHop(0.3, 0.0, 0.3, 1.0);
    const double v = m_progress.value();
    for (int i = 0; i < 3; ++i) {
        const double x = (i - 1) * 52.0;
        // Each shape runs a sixth of a loop behind the one to its left. fmod keeps the sign, so v
        // = 0.1 gives the middle shape -0.067, which wraps to 0.933.
        double phase = std::fmod(v - i / 6.0, 1.0);
        if (phase < 0)
            phase += 1;
        canvas.fillPath(superellipseRect(QRectF(QPointF(x - 22, 38), QPointF(x + 22, 44)), 3),
                        faded(m_color, 0.4 * fade));
        double hop = 0;
        double alpha = fade;
        if (m_reduceMotion) {
            alpha = fade * (0.4 + 0.6 * (0.5 - 0.5 * std::cos(2 * kLoaderPi * phase)));
        } else if (phase < 0.25) {
            // The shape rises for a quarter of its loop, comes down over the next and rests for
            // the second half. The last one lands at v = 5/6, which leaves a moment with all three
            // at rest.
            hop = kHop.transform(phase / 0.25);
        } else if (phase < 0.5) {
            hop = 1 - kHop.transform(phase / 0.25 - 1);
        }
        QTransform place;
        place.translate(x, 6 - 30 * hop);
        place.scale(20, 20);
        canvas.fillPath(place.map(relayShapes()[std::size_t(i)]), faded(m_color, alpha));
    }
    canvas.restore();
}

bool RelayPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* relay = dynamic_cast<const RelayPainter*>(&old);
    return !relay || &relay->m_progress != &m_progress || relay->m_rise != m_rise ||
           relay->m_presence != m_presence || relay->m_color != m_color ||
           relay->m_reduceMotion != m_reduceMotion;
}

void LoadingBarPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double h = m_height.value();
    const double w = size.width();
    if (h <= 0 || w <= 0)
        return;
    const double fade = std::min(4 * h, 1.0);
    const double drawn = size.height() * h;
    canvas.fillRect(QRectF(0, 0, w, drawn), faded(m_color, 0.2 * fade));
    const double t = m_loop.value();
    if (m_reduceMotion) {
        canvas.fillRect(
            QRectF(0, 0, w, drawn),
            faded(m_color, fade * (0.3 + 0.5 * (0.5 - 0.5 * std::cos(2 * kLoaderPi * t)))));
        return;
    }
    static const toolkit::CubicBezier kSweepA(0.65, 0.8, 0.35, 0.95);
    static const toolkit::CubicBezier kSweepB(0.15, 0.55, 0.5, 1.0);
    // The first segment runs while t goes from 0 to 0.6 and the second from 0.45 to 1, so both are
    // under way between 0.45 and 0.6.
    const double a = kSweepA.transform(std::clamp(t / 0.6, 0.0, 1.0));
    const double b = kSweepB.transform(std::clamp((t - 0.45) / 0.55, 0.0, 1.0));
    // Both heads start at 0 and both tails end at or past 1, so a segment is empty at its start
    // and at its end, and the loop wraps unseen. With a = 0.5 the first covers 0.325 to 0.95 of
    // the width.
    const std::array<std::pair<double, double>, 2> segments = {
        std::pair{-0.35 + 1.35 * a, 1.9 * a},
        std::pair{-2 + 3.07 * b, 1.08 * b},
    };
    const toolkit::Color color = faded(m_color, fade);
    for (const auto& [tail, head] : segments) {
        const double left = std::clamp(tail, 0.0, 1.0) * w;
        const double right = std::clamp(head, 0.0, 1.0) * w;
        if (left < right)
            canvas.fillPath(superellipseRect(QRectF(left, 0, right - left, drawn), drawn / 2),
                            color);
    }
}

bool LoadingBarPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* bar = dynamic_cast<const LoadingBarPainter*>(&old);
    return !bar || &bar->m_height != &m_height || &bar->m_loop != &m_loop ||
           bar->m_color != m_color || bar->m_reduceMotion != m_reduceMotion;
}

} // namespace lumiq
