#include "lumiq_ui/lists/line_chart.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumiq {
namespace {

constexpr toolkit::Color kLine{0xFF0000FF};
// The chart is 200 × 102 at (20, 20), so that 100 pixels lie between its top gap and bottom.
constexpr double kChartLeft = 20;
constexpr double kChartBottom = 122;

LineChartOptions chartOf(std::vector<double> values, long long version, int capacity = 30)
{
    LineChartOptions options;
    options.values = std::move(values);
    options.version = version;
    options.capacity = capacity;
    options.minScale = 8192;
    options.color = kLine;
    return options;
}

toolkit::ComponentPtr chartScene(LineChartOptions options)
{
    return testing::onPage(
        {kChartLeft, 20},
        toolkit::ConstrainedBox::sized(200, 102, std::make_shared<LineChart>(std::move(options))));
}

QImage freshImage(LineChartOptions options)
{
    toolkit::HeadlessView view({240, 140});
    view.setContent(chartScene(std::move(options)));
    view.pump();
    return view.render();
}

bool isLine(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60;
}

// The middle of the line's pixels in one column, or -1 without any.
double lineAt(const QImage& image, int x)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (isLine(image.pixel(x, y))) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return first < 0 ? -1.0 : (first + last + 1) / 2.0;
}

TEST(LineChart, ScalesToTheFloorAndDrawsTheSmoothedNewestSampleOnTheRightEdge)
{
    std::vector<double> spike(30, 0.0);
    spike.back() = 8192;
    const QImage image = freshImage(chartOf(spike, 30));
    // The newest smoothed value is 8192 over the kernel's weights from the centre outwards.
    const double newest = 8192 / (1 + 0.800737 + 0.411112 + 0.135335 + 0.028566);
    EXPECT_NEAR(newest, 3448, 0.5);
    EXPECT_NEAR(lineAt(image, 219), kChartBottom - newest / 8192 * 100, 1.0);
    // Far from the spike the line lies on the bottom.
    EXPECT_NEAR(lineAt(image, 100), kChartBottom - 0.5, 0.6);
}

TEST(LineChart, ZeroAndUnusableSamplesLieOnTheBottomEdgeWithNoFill)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QImage zeros = freshImage(chartOf(std::vector<double>(30, 0.0), 30));
    EXPECT_TRUE(isLine(zeros.pixel(100, int(kChartBottom) - 1)));
    EXPECT_TRUE(testing::near(zeros.pixel(100, int(kChartBottom) - 3), testing::kPage.argb()))
        << "an empty fill";
    const QImage unusable = freshImage(chartOf({-5, nan, inf, -inf, -1e9, 0}, 6));
    EXPECT_EQ(unusable, zeros);
}

TEST(LineChart, AShortHistoryStartsAtZeroOnTheLeftAndRisesWhereItsSamplesBegin)
{
    const QImage image = freshImage(chartOf(std::vector<double>(10, 8192), 10));
    EXPECT_NEAR(lineAt(image, 25), kChartBottom - 0.5, 0.6);
    EXPECT_LT(lineAt(image, 215), kChartBottom - 90);
    // Where the samples begin, two thirds across, the line climbs.
    EXPECT_LT(lineAt(image, 160), lineAt(image, 120) - 10);
}

TEST(LineChart, FollowsTheVersionAndStartsAfreshWhenItCannot)
{
    // Four samples across, so five hidden ones feed the left edge's smoothing.
    const std::vector<double> history{100, 900, 300, 800, 500, 700, 200};
    const auto first = [&history](std::size_t from, std::size_t to) {
        return std::vector<double>(history.begin() + std::ptrdiff_t(from),
                                   history.begin() + std::ptrdiff_t(to));
    };
    toolkit::HeadlessView view({240, 140});
    const auto show = [&view](LineChartOptions options) {
        view.setContent(chartScene(std::move(options)));
        view.pump();
        return view.render();
    };
    const QImage start = show(chartOf(first(0, 6), 6, 4));
    EXPECT_EQ(start, freshImage(chartOf(first(0, 6), 6, 4)));

    EXPECT_EQ(show(chartOf({1, 2, 3}, 6, 4)), start) << "an unchanged version changes nothing";

    // The caller's bounded list has dropped the oldest sample; the chart keeps it.
    const QImage shifted = show(chartOf(first(1, 7), 7, 4));
    EXPECT_EQ(shifted, freshImage(chartOf(first(0, 7), 7, 4)));
    EXPECT_NE(shifted, freshImage(chartOf(first(1, 7), 7, 4)));

    const struct {
        const char* name;
        LineChartOptions options;
    } afresh[] = {
        {"a jump past the list's length", chartOf({400, 400, 400}, 11, 4)},
        {"a version going back", chartOf({50, 900}, 2, 4)},
        {"another capacity", chartOf({50, 900}, 3, 6)},
    };
    for (const auto& c : afresh)
        EXPECT_EQ(show(c.options), freshImage(c.options)) << c.name;
}

} // namespace
} // namespace lumiq
