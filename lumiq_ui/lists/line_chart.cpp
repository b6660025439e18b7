/*
 * Draws a series of samples as a smoothed, filled line that ends with the newest sample at the
 * right edge. The state keeps an immutable series of cleaned and smoothed samples, and each build
 * hands it to a new painter together with the current capacity, floor and colour. When the
 * component changes, the state appends just the new samples or, if it cannot tell which ones those
 * are, builds the series again. A changed series is a new object, so the painter detects new data
 * by comparing pointers.
 */
#include "lumiq_ui/lists/line_chart.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace lumiq {

namespace {

// The smoothing kernel: a Gaussian of 1.5 samples cut at 2.5 deviations.
constexpr int kChartKernelRadius = 4;
constexpr double kChartLineWidth = 2.0;
constexpr double kChartFillAlpha = 0.14;
constexpr double kChartTopGap = 2.0;
constexpr double kChartSlopeLimit = 3.0;

// One half of the symmetric kernel, indexed by distance: about 1, 0.80, 0.41, 0.14 and 0.03. The
// weights do not add up to one, so the caller divides by the sum of those it used.
const std::array<double, kChartKernelRadius + 1>& chartKernel()
{
    static const std::array<double, kChartKernelRadius + 1> kernel = [] {
        std::array<double, kChartKernelRadius + 1> weights{};
        for (int k = 0; k <= kChartKernelRadius; ++k)
            weights[std::size_t(k)] = std::exp(-double(k * k) / 4.5);
        return weights;
    }();
    return kernel;
}

// NaN, infinities and negative values become 0. The painter relies on this: its slope limits are
// multiples of the smoothed values and must not be negative.
double sampleOrZero(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// The samples the chart draws, with `kChartKernelRadius` + 1 more left of the visible ones
// that only feed the smoothing at the left edge, and their smoothed values. Shared by the
// painters of one state until the next sample arrives.
class ChartSeries final {
public:
    explicit ChartSeries(std::vector<double> values)
        : m_values(std::move(values)), m_smoothed(smooth())
    {}

    // The newest `length` of `values`, padded with zeros on the left.
    static std::shared_ptr<const ChartSeries> from(std::span<const double> values,
                                                   std::size_t length)
    {
        // With `length` 7, the values {3, 5} become {0, 0, 0, 0, 0, 3, 5}; of a longer input just
        // the last 7 remain.
        std::vector<double> kept(length, 0.0);
        const std::size_t count = std::min(values.size(), length);
        std::transform(values.end() - std::ptrdiff_t(count), values.end(),
                       kept.end() - std::ptrdiff_t(count), sampleOrZero);
        return std::make_shared<const ChartSeries>(std::move(kept));
    }

    [[nodiscard]] std::shared_ptr<const ChartSeries> appended(std::span<const double> added) const
    {
        std::vector<double> joined = m_values;
        joined.reserve(joined.size() + added.size());
        std::transform(added.begin(), added.end(), std::back_inserter(joined), sampleOrZero);
        // The length stays the same, so as many of the oldest samples drop out as were added.
        // Everything is smoothed again, because new samples also change the averages of the last
        // four old ones.
        return from(joined, m_values.size());
    }

    [[nodiscard]] const std::vector<double>& smoothed() const { return m_smoothed; }

private:
    [[nodiscard]] std::vector<double> smooth() const
    {
        const auto& kernel = chartKernel();
        const int n = int(m_values.size());
        std::vector<double> result(m_values.size(), 0.0);
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            double weights = 0.0;
            for (int j = std::max(0, i - kChartKernelRadius);
                 j <= std::min(i + kChartKernelRadius, n - 1); ++j) {
                const double weight = kernel[std::size_t(std::abs(j - i))];
                sum += weight * m_values[std::size_t(j)];
                weights += weight;
            }
            // Near the ends the window is cut short, and dividing by the weights used keeps a
            // constant series constant there. The newest points still move: a 10 after zeros shows
            // as about 4.2, then settles at about 2.7 once four zeros follow it.
            result[std::size_t(i)] = sum / weights;
        }
        return result;
    }

    // Must stay declared before `m_smoothed`, whose initializer reads it through smooth().
    std::vector<double> m_values;
    std::vector<double> m_smoothed;
};

class LineChartPainter final : public toolkit::CustomPainter {
public:
    LineChartPainter(std::shared_ptr<const ChartSeries> series, int capacity, double minScale,
                     toolkit::Color color)
        : m_series(std::move(series)), m_capacity(capacity), m_minScale(minScale), m_color(color)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const std::vector<double>& s = m_series->smoothed();
        const int n = int(s.size());
        const double width = size.width();
        const double height = size.height();
        const double step = width / double(m_capacity - 1);
        // The newest sample lies at `width`. With capacity + 5 samples, index 5 lies at 0 and the
        // first five lie left of the edge; the slope at index 5 needs the smoothed value at 4,
        // whose window reaches back to index 0.
        const auto x = [&](int i) { return width - double(n - 1 - i) * step; };

        // Slopes limited to three times the value keep every control point above the baseline.
        std::vector<double> slopes(s.size(), 0.0);
        for (int i = 1; i + 1 < n; ++i) {
            const double limit = kChartSlopeLimit * s[std::size_t(i)];
            // For smoothed values 0, 1, 10 the middle slope would be 5 and is limited to 3, so the
            // control point before it is 1 - 3/3 = 0 instead of -0.67. The two end slopes stay 0.
            slopes[std::size_t(i)] =
                std::clamp((s[std::size_t(i + 1)] - s[std::size_t(i - 1)]) / 2.0, -limit, limit);
        }

        // Built with values pointing up, then scaled so that the top fits.
        QPainterPath line;
        line.moveTo(x(0), -s[0]);
        for (int i = 1; i < n; ++i) {
            const std::size_t at = std::size_t(i);
            line.cubicTo(x(i - 1) + step / 3.0, -(s[at - 1] + slopes[at - 1] / 3.0),
                         x(i) - step / 3.0, -(s[at] - slopes[at] / 3.0), x(i), -s[at]);
        }
        // The bounds include the samples left of the visible area, so a peak that has just
        // scrolled out still holds the scale down. A positive floor keeps the divisor above zero
        // when every sample is 0.
        const double scale = std::max(m_minScale, -line.boundingRect().top());
        QTransform placed;
        placed.translate(0, height);
        // Points are scaled first and then moved down: at height 102 and scale 50, a value of 50
        // goes from -50 to -100 and then to 2, just under the top gap. The pen is applied after
        // this mapping, so its width is not stretched.
        placed.scale(1.0, (height - kChartTopGap) / scale);
        const QPainterPath drawn = placed.map(line);

        QPainterPath fill = drawn;
        fill.lineTo(x(n - 1), height);
        fill.lineTo(x(0), height);
        fill.closeSubpath();

        canvas.save();
        canvas.clipRect(QRectF(QPointF(), size));
        canvas.fillPath(fill, m_color.scaleAlpha(kChartFillAlpha));
        QPen pen(m_color.toQColor(), kChartLineWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        canvas.strokePath(drawn, pen);
        canvas.restore();
    }

    // The floor takes part too: a new one rescales the picture even for the same samples.
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const LineChartPainter*>(&old);
        return !before || before->m_series != m_series || before->m_capacity != m_capacity ||
               before->m_minScale != m_minScale || before->m_color != m_color;
    }

private:
    std::shared_ptr<const ChartSeries> m_series;
    int m_capacity;
    double m_minScale;
    toolkit::Color m_color;
};

class LineChartState final : public toolkit::StateOf<LineChart> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const LineChartOptions& options = component().options();
        return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<toolkit::CustomPaint>(
            std::make_shared<LineChartPainter>(m_series, capacityOf(options), options.minScale,
                                               options.color),
            nullptr, nullptr, QSizeF(toolkit::kInfinity, toolkit::kInfinity)));
    }

protected:
    void initState() override { rebuild(); }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const LineChartOptions& before = static_cast<const LineChart&>(old).options();
        const LineChartOptions& now = component().options();
        // The version is taken as a running count of samples: going from 100 to 103 means the last
        // three values are new. A lower version, or more new samples than `values` holds, leaves
        // no way to continue the old series. An equal version keeps the series, while build()
        // still passes on a new colour or floor.
        const long long added = now.version - before.version;
        if (capacityOf(now) != capacityOf(before) || added < 0 ||
            std::cmp_greater(added, now.values.size())) {
            rebuild();
            return;
        }
        if (added > 0)
            m_series = m_series->appended(std::span(now.values).last(std::size_t(added)));
    }

private:
    // At least 2, since the painter divides the width by capacity - 1. The series length and the
    // painter's step must both come from this value, or the samples would no longer line up with
    // the left edge.
    static int capacityOf(const LineChartOptions& options) { return std::max(2, options.capacity); }

    void rebuild()
    {
        const LineChartOptions& options = component().options();
        m_series = ChartSeries::from(options.values,
                                     std::size_t(capacityOf(options) + kChartKernelRadius + 1));
    }

    // Set in initState() before the first build, then replaced and never modified, since earlier
    // painters may still share it.
    std::shared_ptr<const ChartSeries> m_series;
};

} // namespace

std::unique_ptr<toolkit::State> LineChart::createState() const
{
    return std::make_unique<LineChartState>();
}

} // namespace lumiq
