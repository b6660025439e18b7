/*
 * Checks the sparkle that a press starts on an ink surface, from the numbers handed to its shader
 * program to its life on a real surface. The uniform tests call the pure function directly, while
 * the fixture taps or keys a surface and reads the count and origins of the running sparkles. The
 * last test runs sparkles without a surface to see how an absent program is reported.
 */
#include "lumiq_ui/press/press_sparkle.h"
#include "lumiq_ui/press/press_surface.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "reactive/failure_report.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using std::chrono::milliseconds;
using testing::onPage;
using toolkit::PointerDeviceKind;

// The centre is tied to the growth in u[7], not to the time t. With a growth of 0.25 the reach is
// 0.5 and the centre is (25, 15); from 0.5 on, the reach is capped at 1 and the centre rests at
// (50, 30), the middle of the 100 by 60 box.
TEST(SparkleUniforms, ACornerSparkleReachesTheMiddleAtHalfItsGrowth)
{
    const QSizeF size(100, 60);
    const toolkit::Color ink = toolkit::Color(0xFF336699).withAlpha(0.1);
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        SCOPED_TRACE(t);
        const auto u = sparkleUniforms(t, 250, QPointF(0, 0), size, ink);
        const double r = u[7];
        const double reach = std::min(2 * r, 1.0);
        EXPECT_NEAR(u[8], 50 * reach, 1e-3);
        EXPECT_NEAR(u[9], 30 * reach, 1e-3);
        EXPECT_NEAR(u[15], (250 + r) / 1000, 1e-6);
    }
    const auto start = sparkleUniforms(0, 250, QPointF(0, 0), size, ink);
    EXPECT_EQ(start[7], 0.0f);
    EXPECT_EQ(start[4], 0.0f);
    // An alpha held in eight bits can only come near 0.1: 26/255 is about 0.10196, which the
    // tolerance of 0.002 just admits.
    EXPECT_NEAR(start[3], 0.1, 0.002) << "the ink reaches the program at alpha 0.1";
    EXPECT_NEAR(start[10], std::hypot(100, 60) / 2 * 2.3, 1e-3);
    EXPECT_NEAR(start[11], 0.01, 1e-6);
    EXPECT_NEAR(start[14], 2.1 / 60, 1e-6);
    const auto end = sparkleUniforms(1, 250, QPointF(0, 0), size, ink);
    EXPECT_EQ(end[7], 1.0f);
    EXPECT_NEAR(end[4], 0.0, 1e-6);
    EXPECT_NEAR(end[5], 0.0, 1e-6);
}

// This is the case of a keyboard activation, which has no point to start from. At time 0 the
// centre is already half of 80 by 40.
TEST(SparkleUniforms, WithoutAnOriginTheSparkleGrowsFromTheMiddleFromTheFirstFrame)
{
    const auto u = sparkleUniforms(0, 10, std::nullopt, {80, 40}, toolkit::Color(0x1A000000));
    EXPECT_EQ(u[8], 40.0f);
    EXPECT_EQ(u[9], 20.0f);
}

class SparkleTest : public ::testing::Test {
protected:
    // The ticking flag changes only the ticker mode around the page, so a second call can mute a
    // surface that already has sparkles running.
    void show(TargetPlatform platform, bool ticking = true)
    {
        const auto surface = std::make_shared<PressSurface>(
            PressSurfaceOptions{.color = toolkit::Color(0xFF808080),
                                .shape = testing::square(),
                                .pressLook = PressLook::Ink,
                                .constraints = toolkit::BoxConstraints::tight({40, 40}),
                                .onPressed = [] {}},
            finder.leaf());
        view.setContent(std::make_shared<toolkit::TickerMode>(
            ticking, onPage({0, 0}, surface, testing::kitTheme(Brightness::Light, platform))));
        view.pump();
    }

    [[nodiscard]] std::size_t running() const { return finder.surface()->sparkles()->count(); }

    testing::SurfaceFinder finder;
    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(SparkleTest, ATapStartsOneThatEndsAfterItsTime)
{
    show(TargetPlatform::Android);
    view.tap({10, 30}, PointerDeviceKind::Touch);
    ASSERT_EQ(running(), 1u);
    EXPECT_EQ(finder.surface()->sparkles()->origins().front(), QPointF(10, 30));
    // The two steps bracket the lifetime: still running at 600 ms, gone by 630 ms.
    view.advance(milliseconds(600));
    EXPECT_EQ(running(), 1u);
    view.advance(milliseconds(30));
    EXPECT_EQ(running(), 0u);
    view.advance(milliseconds(300));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(SparkleTest, QuickTapsRunSideBySideInStartOrder)
{
    show(TargetPlatform::Android);
    view.tap({5, 5}, PointerDeviceKind::Touch);
    // 100 ms is well inside a sparkle's life, so the first one must still be there, and listed
    // ahead of the second.
    view.advance(milliseconds(100));
    view.tap({35, 35}, PointerDeviceKind::Touch);
    const auto origins = finder.surface()->sparkles()->origins();
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_EQ(origins[0], QPointF(5, 5));
    EXPECT_EQ(origins[1], QPointF(35, 35));
}

TEST_F(SparkleTest, KeyboardActivationStartsOneWithoutOrigin)
{
    show(TargetPlatform::Android);
    view.pressKey(Qt::Key_Tab);
    view.pressKey(Qt::Key_Space, {}, " ");
    ASSERT_EQ(running(), 1u);
    EXPECT_FALSE(finder.surface()->sparkles()->origins().front());
}

TEST_F(SparkleTest, MutingTickersDropsEveryRunningSparkle)
{
    show(TargetPlatform::Android);
    view.tap({5, 5}, PointerDeviceKind::Touch);
    view.tap({35, 35}, PointerDeviceKind::Touch);
    ASSERT_EQ(running(), 2u);
    // Muted sparkles are dropped, not paused: a paused one would keep its place in the count.
    show(TargetPlatform::Android, false);
    EXPECT_EQ(running(), 0u);
    EXPECT_TRUE(view.isIdle());
}

// The facts are set before the surface is shown, and the count is read straight after the tap
// without advancing the clock, so the sparkle may not wait for a frame to end.
TEST_F(SparkleTest, WithAnimationsOffASparkleEndsAtOnce)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    show(TargetPlatform::Android);
    view.tap({10, 10}, PointerDeviceKind::Touch);
    EXPECT_EQ(running(), 0u);
}

TEST_F(SparkleTest, TheWindowsThemeStartsNone)
{
    show(TargetPlatform::Windows);
    view.tap({10, 10}, PointerDeviceKind::Touch);
    EXPECT_EQ(running(), 0u);
}

// Both sparkles need the program, yet the second one must not repeat the failure report.
TEST(SparkleProgramLoad, AnAbsentProgramIsReportedOnceUnderTheKitsName)
{
    std::vector<reactive::Failure> reports;
    reactive::setFailureSink([&reports](const reactive::Failure& f) { reports.push_back(f); });
    SparkleProgram program;
    PressSparkles sparkles(program, 7);
    toolkit::BuildContext* context = nullptr;
    toolkit::HeadlessView view({50, 50});
    view.setContent(probe([&context](toolkit::BuildContext& c) { context = &c; }));
    view.pump();
    sparkles.addSparkle(QPointF(1, 1), *context);
    sparkles.addSparkle(std::nullopt, *context);
    // The sink refers to the local list, so it is taken down before the first assertion that can
    // leave the test early.
    reactive::setFailureSink({});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().label, "lumiq_ui");
    EXPECT_NE(reports.front().error.find("fragment_program_unavailable"), std::string::npos);
    EXPECT_EQ(program.program(), nullptr);
    EXPECT_EQ(sparkles.count(), 2u) << "the sparkles run without a program";
    // The view is declared after the sparkles and so is destroyed first. Dropping them here ends
    // them while the context they were started with still exists.
    sparkles.dropAll();
}

} // namespace
} // namespace lumiq
