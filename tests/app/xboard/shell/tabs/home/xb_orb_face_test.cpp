/*
 * Feeds plain numbers and enum values to the functions behind the home tab's orb and layout and
 * compares what they return. Nothing is mounted and no clock runs, so each result depends on the
 * arguments alone.
 */
#include "app/xboard/shell/tabs/home/home_arrangement.h"
#include "app/xboard/shell/tabs/home/xb_orb_face.h"
#include "app/xboard/shell/tabs/home/xb_orb_rings.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

TEST(XbOrbFace, ThePopRisesToItsPeakAndSettlesAtRest)
{
    EXPECT_DOUBLE_EQ(orbPopScaleAt(0.0), 0.9);
    EXPECT_DOUBLE_EQ(orbPopScaleAt(1.0), 1.0);
    // The peak comes early: the ease-out reaches 45 % of the way well before 45 % of the time.
    double peak = 0;
    double peakAt = 0;
    // Samples 1001 evenly spaced times. The strict comparison below keeps the earliest time at
    // which the highest scale occurs.
    for (int step = 0; step <= 1000; ++step) {
        const double t = step / 1000.0;
        if (orbPopScaleAt(t) > peak) {
            peak = orbPopScaleAt(t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.08, 1e-3);
    EXPECT_LT(peakAt, 0.45);
}

TEST(XbOrbFace, SonarWavesGrowAndFadeHalfAPeriodApart)
{
    // The second wave runs half a period ahead: its radius is 0.72 + 0.62 * 0.5 = 1.03, and its
    // strength has halved from 0.5 to 0.25.
    EXPECT_EQ(sonarWavesAt(0.0), (std::vector<XbSonarWave>{{0.72, 0.5}, {0.72 + 0.31, 0.25}}));
    // A wave about to start over is too faint to draw.
    const std::vector<XbSonarWave> late = sonarWavesAt(0.49);
    // Stops the test here on a wrong size, because the next line indexes the vector.
    ASSERT_EQ(late.size(), 1u);
    EXPECT_NEAR(late[0].radiusFactor, 0.72 + 0.62 * 0.49, 1e-9);
}

TEST(XbOrbFace, AGuestIsAskedToLogInInsideAndToldWhyBelow)
{
    EXPECT_EQ(orbCaptionsOf(XbConnState::Disconnected, XbOrbViewer::Guest, XbOrbLabels::Inside),
              (XbOrbCaptions{"未连接，点击连接", "未登录", "点击登录"}));
    EXPECT_EQ(orbCaptionsOf(XbConnState::Disconnected, XbOrbViewer::Guest, XbOrbLabels::Below),
              (XbOrbCaptions{"未连接，点击连接", "未登录", "登录后开启加密保护"}));
    // Only the disconnected state speaks to the guest.
    EXPECT_EQ(orbCaptionsOf(XbConnState::Booting, XbOrbViewer::Guest, XbOrbLabels::Inside),
              orbCaptionsOf(XbConnState::Booting, XbOrbViewer::SignedIn, XbOrbLabels::Below));
}

TEST(HomeArrangement, TheTabsOwnWidthPicksTheArrangementAndTheContentWidth)
{
    EXPECT_EQ(homeArrangementFor(839), HomeArrangement::Mobile);
    EXPECT_EQ(homeArrangementFor(840), HomeArrangement::Desktop);
    // Each pair of widths straddles one breakpoint: 1679 still gets 1000, while 1680 already gets
    // 1240.
    const struct {
        double width;
        double content;
    } cases[] = {{1679, 1000}, {1680, 1240}, {2399, 1240}, {2400, 1480}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(homeContentMaxWidthFor(row.width), row.content);
    }
}

} // namespace
} // namespace xbpanel
