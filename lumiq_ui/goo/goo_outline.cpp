/*
 * Joins a row of pills into one outline by adding a neck between each neighbouring pair that is
 * close enough. A neck is found by sweeping x between the facing end caps and bisecting for the
 * upper and lower edge of the smooth union of the two pills. Stretches where the blend changes the
 * edge become polygons, which are then united with the pills. The sweep expects the first
 * rectangle of a pair on the left, and the possibility check must pass before tracing.
 */
#include "lumiq_ui/goo/goo_outline.h"

#include "lumiq_ui/goo/goo_field.h"

#include "toolkit/painting/rounded_path.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// Enough for a neck edge well below a device pixel.
constexpr int kBisections = 16;
constexpr double kSampleStep = 0.5;

double shorterSide(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

QPainterPath pillPath(const QRectF& rect)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(shorterSide(rect) / 2),
                                toolkit::CornerStyle::Superellipse);
}

// Traces the neck between two pills along an axis that runs from the centre of the left pill's
// right cap to the centre of the right pill's left cap.
class NeckTracer {
public:
    NeckTracer(const QRectF& left, const QRectF& right, double reach)
        : m_a(left), m_b(right), m_k(reach), m_xa(left.right() - shorterSide(left) / 2),
          m_xb(right.left() + shorterSide(right) / 2),
          m_halfHeight(std::max(left.height(), right.height()) / 2 + reach)
    {}

    [[nodiscard]] bool isPossible() const
    {
        // The second condition also keeps the divisions by the axis length in trace and axisY away
        // from zero. The gap between the pills must be smaller than the reach.
        return m_k > 0 && m_xb > m_xa && m_b.left() - m_a.right() < m_k;
    }

    // The result may have two pieces. For level pills with a reach of 10, a gap of 8 gives 4 - 2.5
    // = 1.5 halfway, which is outside, so each pill only bulges towards the other; a gap of 4
    // gives 2 - 2.5 = -0.5, and the neck holds together.
    [[nodiscard]] QPainterPath trace()
    {
        const double span = m_xb - m_xa;
        // Rounding up keeps each step at 0.5 or less: a span of 10.3 takes 21 steps.
        const int count = std::max(2, static_cast<int>(std::ceil(span / kSampleStep)));
        std::optional<double> previousX;
        bool previousInside = false;
        for (int i = 0; i <= count; ++i) {
            const double x = m_xa + i * span / count;
            const bool inside = isInside({x, axisY(x)});
            bool inNeck = false;
            QPointF top;
            QPointF bottom;
            if (inside) {
                top = {x, edge(x, -1)};
                bottom = {x, edge(x, +1)};
                // Where the two pills differ by the blend or more, the union is just the pills.
                inNeck = !(isBeyondBlend(top) && isBeyondBlend(bottom));
            }
            if (inNeck) {
                // A piece that begins after an outside sample starts at a point on the axis. The
                // tip goes into the upper edge alone, since the lower edge joins it when the
                // polygon closes.
                if (m_top.empty() && previousX && !previousInside)
                    m_top.append(onAxis(tip(x, *previousX)));
                m_top.append(top);
                m_bottom.append(bottom);
            } else if (!m_top.empty()) {
                // If the axis is still inside, the piece ended because the blend stopped
                // mattering, and it is cut off straight with no tip.
                if (!inside)
                    m_top.append(onAxis(tip(*previousX, x)));
                close();
            }
            previousX = x;
            previousInside = inside;
        }
        // Closes a piece that reaches the last sample; otherwise this does nothing.
        close();
        return m_path;
    }

private:
    [[nodiscard]] double axisY(double x) const
    {
        const double ya = m_a.center().y();
        const double yb = m_b.center().y();
        return ya + (yb - ya) * (x - m_xa) / (m_xb - m_xa);
    }
    [[nodiscard]] QPointF onAxis(double x) const { return {x, axisY(x)}; }
    [[nodiscard]] bool isInside(QPointF p) const
    {
        return smoothMin(pillDistance(p, m_a), pillDistance(p, m_b), m_k) < 0;
    }
    [[nodiscard]] bool isBeyondBlend(QPointF p) const
    {
        return std::abs(pillDistance(p, m_a) - pillDistance(p, m_b)) >= m_k;
    }
    // The union's edge above (-1) or below (+1) the axis at x.
    [[nodiscard]] double edge(double x, int direction) const
    {
        // The search relies on the axis being inside at x, which trace checks first, and on the
        // upper bound lying beyond the edge: half the taller pill plus the reach.
        double low = 0;
        double high = m_halfHeight;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (low + high) / 2;
            if (isInside({x, axisY(x) + direction * middle}))
                low = middle;
            else
                high = middle;
        }
        return axisY(x) + direction * (low + high) / 2;
    }
    // Where the axis leaves the union between an inside and an outside x.
    [[nodiscard]] double tip(double insideX, double outsideX) const
    {
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (insideX + outsideX) / 2;
            if (isInside(onAxis(middle)))
                insideX = middle;
            else
                outsideX = middle;
        }
        return (insideX + outsideX) / 2;
    }
    void close()
    {
        if (m_top.empty())
            return;
        QPolygonF polygon = m_top;
        // The upper edge runs left to right, so the lower one is reversed to lead back and form a
        // single loop.
        std::reverse(m_bottom.begin(), m_bottom.end());
        polygon << m_bottom;
        m_path.addPolygon(polygon);
        m_path.closeSubpath();
        m_top.clear();
        m_bottom.clear();
    }

    QRectF m_a;
    QRectF m_b;
    double m_k;
    double m_xa;
    double m_xb;
    double m_halfHeight;
    QPolygonF m_top;
    QPolygonF m_bottom;
    QPainterPath m_path;
};

} // namespace

std::optional<QPainterPath> gooNeck(const QRectF& left, const QRectF& right, double reach)
{
    NeckTracer tracer(left, right, reach);
    if (!tracer.isPossible())
        return std::nullopt;
    QPainterPath neck = tracer.trace();
    if (neck.isEmpty())
        return std::nullopt;
    return neck;
}

QPainterPath gooOutlinePath(const std::vector<QRectF>& rects, const std::vector<double>& reaches)
{
    QPainterPath path;
    // Pills of touching panes overlap; the overlap must stay filled.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : rects)
        path.addPath(pillPath(rect));
    // Reach j - 1 belongs to the pair j - 1 and j, so three rectangles use two reaches. Pairs
    // without a reach get no neck, and surplus reaches are ignored.
    for (std::size_t j = 1; j < rects.size() && j - 1 < reaches.size(); ++j) {
        if (const auto neck = gooNeck(rects[j - 1], rects[j], reaches[j - 1]))
            path = path.united(*neck);
    }
    return path;
}

} // namespace lumiq
