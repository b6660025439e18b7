/*
 * Tests the loading indicators at two levels. Painters run alone with stopped animations and draw
 * into a display list, whose fills, strokes and transforms are then inspected, so one moment of a
 * loop can be checked without a clock. Whole indicators are mounted in a headless view, where time
 * is stepped and pixels are read to check their phase, their entrance and the space they take. A
 * last test finds the window height at which artwork changes size.
 */
#include "lumiq_ui/indicators/clock_loop.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/loading_painters.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/widgets/flex_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::Color;
using toolkit::DisplayList;
using toolkit::StoppedAnimation;

constexpr Color kInk{0xFF1060D0};

// Copies the commands of one kind in the order recorded. Other kinds are skipped, so an index into
// the result counts within that kind alone.
template <typename T>
std::vector<T> loadingCommands(const DisplayList& list)
{
    std::vector<T> found;
    for (const auto& command : list.commands()) {
        if (const auto* match = std::get_if<T>(&command))
            found.push_back(*match);
    }
    return found;
}

// Records the drawing instead of turning it into pixels, so alphas and matrices can be read as
// numbers.
DisplayList paintedBy(const toolkit::CustomPainter& painter, QSizeF size)
{
    DisplayList list;
    toolkit::Canvas canvas(list);
    painter.paint(canvas, size);
    return list;
}

// The alpha fractions of what a list fills and strokes, in order.
std::vector<double> alphasOf(const DisplayList& list)
{
    // Fills and strokes share one sequence, so index 0 is what is painted first, whichever way it
    // is drawn.
    std::vector<double> alphas;
    for (const auto& command : list.commands()) {
        if (const auto* fill = std::get_if<DisplayList::FillPath>(&command))
            alphas.push_back(fill->brush.color().alphaF());
        else if (const auto* stroke = std::get_if<DisplayList::StrokePath>(&command))
            alphas.push_back(stroke->pen.color().alphaF());
    }
    return alphas;
}

// Columns of the image, from `from` on, in which some pixel is not the white page.
std::pair<int, int> inkedColumns(const QImage& image)
{
    // The scan covers the whole width. One pixel darker than grey 250 is enough for a column to
    // count, which leaves out the faintest edge blending. An image without ink gives {-1, -1}.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 250) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(ArcPainterTest, AnArcWithNoRoomDrawsNothing)
{
    StoppedAnimation progress(0.3);
    const ArcPainter arc(progress, kInk, false);
    EXPECT_TRUE(paintedBy(arc, {0, 0}).isEmpty());
    // 2 × 5/6 is less than the thinnest stroke.
    EXPECT_TRUE(paintedBy(arc, {1.5, 1.5}).isEmpty());
    EXPECT_FALSE(paintedBy(arc, {24, 24}).isEmpty());
}

TEST(ArcPainterTest, UnderReducedMotionEveryFormPulsesInPlace)
{
    // The values follow one wave, 0.5 - 0.5 × cos(2π × progress), which is 0 at the start and 1
    // half-way. The relay shape takes 0.4 + 0.6 × wave and the bar 0.3 + 0.5 × wave, so at 0.25,
    // where the wave is 0.5, they give 0.7 and 0.55. The ring runs the wave at double speed: at
    // 0.25 it is already at its peak of 0.8, and at 0.5 it is back at 0.3.
    const struct {
        double progress;
        double arcRing;
        double relayFirst;
        double bar;
    } cases[] = {
        // The ring twice per cycle, relay shapes and the bar once.
        {0.0, 0.3, 0.4, 0.3},
        {0.125, 0.55, 0.4 + 0.6 * (0.5 - 0.5 * std::cos(2 * M_PI * 0.125)), 0.3 + 0.5 * 0.1464},
        {0.25, 0.8, 0.7, 0.55},
        {0.5, 0.3, 1.0, 0.8},
    };
    for (const auto& c : cases) {
        StoppedAnimation progress(c.progress);
        const auto arc = alphasOf(paintedBy(ArcPainter(progress, kInk, true), {24, 24}));
        // Two marks are drawn: a faint one whose alpha stays at 0.2, then the one that pulses.
        ASSERT_EQ(arc.size(), 2u);
        EXPECT_NEAR(arc[0], 0.2, 0.01);
        EXPECT_NEAR(arc[1], c.arcRing, 0.01) << c.progress;

        StoppedAnimation at(c.progress);
        const DisplayList relay =
            paintedBy(RelayPainter(at, at, nullptr, nullptr, kInk, true), {128, 128});
        const auto fills = loadingCommands<DisplayList::FillPath>(relay);
        // The fills come in pairs with the shape second, hence the odd indices 1, 3 and 5 below.
        ASSERT_EQ(fills.size(), 6u);
        EXPECT_NEAR(fills[1].brush.color().alphaF(), c.relayFirst, 0.01) << c.progress;
        for (const std::size_t shape : {1u, 3u, 5u}) {
            // No shape hops: each stays on its rest line.
            EXPECT_NEAR(fills[shape].path.boundingRect().center().y(), 6, 0.5) << c.progress;
        }

        StoppedAnimation full(1.0);
        const auto bar = alphasOf(paintedBy(LoadingBarPainter(at, full, at, kInk, true), {200, 3}));
        ASSERT_EQ(bar.size(), 2u);
        EXPECT_NEAR(bar[1], c.bar, 0.01) << c.progress;
    }
}

TEST(ArcPainterTest, ARelayInAPresenceShrinksAndFadesWithIt)
{
    StoppedAnimation progress(0.9);
    for (const double shown : {0.0, 0.2, 0.5}) {
        StoppedAnimation presence(shown);
        const DisplayList list = paintedBy(
            RelayPainter(progress, progress, nullptr, &presence, kInk, false), {128, 128});
        // Nothing is recorded at zero presence, so there is no transform or alpha to index.
        if (shown == 0) {
            EXPECT_TRUE(list.isEmpty());
            continue;
        }
        const auto transforms = loadingCommands<DisplayList::Transform>(list);
        ASSERT_EQ(transforms.size(), 1u);
        // The artwork is 160 units wide, so 128 pixels scale it by 0.8, and the presence
        // multiplies that: 0.16 at 0.2 and 0.4 at 0.5.
        EXPECT_NEAR(transforms[0].matrix.m11(), 128.0 / 160 * shown, 1e-12);
        // The fade goes three times as fast as the scale and stops at 1. At 0.2 the factor is 0.6,
        // which gives alphas of 0.24 and 0.6; at 0.5 it is already 1, which gives 0.4 and 1.
        const double fade = std::min(3 * shown, 1.0);
        const auto alphas = alphasOf(list);
        EXPECT_NEAR(alphas[0], 0.4 * fade, 0.01) << shown;
        EXPECT_NEAR(alphas[1], fade, 0.01) << shown;
    }
}

TEST(ArcPainterTest, TheBarShowsNoSegmentAtTheLoopStartAndTheSecondOnlyAfter45Percent)
{
    // Held at 1 so that the loop is the one thing that varies between cases.
    StoppedAnimation full(1.0);
    const struct {
        double loop;
        std::size_t segments;
    } cases[] = {{0.0, 0}, {0.3, 1}, {0.45, 1}, {0.5, 2}, {0.8, 1}};
    // Both segments are on the track at 0.5, which makes three fills with the track; by 0.8 one of
    // them has gone.
    for (const auto& c : cases) {
        StoppedAnimation loop(c.loop);
        const DisplayList list =
            paintedBy(LoadingBarPainter(loop, full, loop, kInk, false), {200, 3});
        // The track comes first.
        EXPECT_EQ(loadingCommands<DisplayList::FillPath>(list).size(), c.segments + 1) << c.loop;
    }
}

class LoadingTest : public ::testing::Test {
protected:
    // Puts each component at its own point on a themed page, with only left and top fixed. An
    // empty list clears the page and so removes the indicators shown before.
    void show(std::vector<std::pair<QPointF, toolkit::ComponentPtr>> placed)
    {
        std::vector<toolkit::ComponentPtr> children;
        for (auto& [at, child] : placed) {
            toolkit::Positioned::Edges edges;
            edges.left = at.x();
            edges.top = at.y();
            children.push_back(std::make_shared<toolkit::Positioned>(edges, std::move(child)));
        }
        view.setContent(std::make_shared<Theme>(
            testing::kitTheme(),
            toolkit::DecoratedBox::colored(testing::kPage,
                                           std::make_shared<toolkit::Stack>(std::move(children)))));
        view.pump();
    }

    toolkit::HeadlessView view{{300, 300}};
};

TEST_F(LoadingTest, IndicatorsMadeApartMoveInStep)
{
    for (const bool relay : {false, true}) {
        const auto indicator = [relay] {
            return std::make_shared<ActivityIndicator>(
                ActivityIndicatorOptions{.size = 40, .relay = relay});
        };
        // Kept and passed in again below, so this one runs on while the other starts 1000 ms
        // later.
        const auto first = indicator();
        show({{{10, 10}, first}});
        view.advance(milliseconds(1000));
        show({{{10, 10}, first}, {{10, 150}, indicator()}});
        // Past the later one's rise.
        view.advance(milliseconds(300));
        // Twelve steps of 97 ms compare the pair at scattered points over more than a second, so a
        // match at a single moment is not enough.
        for (int frame = 0; frame < 12; ++frame) {
            view.advance(milliseconds(97));
            const QImage image = view.render();
            EXPECT_EQ(image.copy(10, 10, 100, 100), image.copy(10, 150, 100, 100))
                << relay << " at frame " << frame;
        }
        show({});
        // With both indicators gone, nothing may go on asking for frames.
        view.advance(milliseconds(100));
        EXPECT_TRUE(view.isIdle());
    }
}

TEST_F(LoadingTest, ARelayRisesOverItsFirst240Milliseconds)
{
    // A window 300 high gives artwork of 120 and a relay of 96; its pads span 148 of 160 units.
    show(
        {{{20, 20}, std::make_shared<ActivityIndicator>(ActivityIndicatorOptions{.relay = true})}});
    view.advance(milliseconds(40));
    // 40 of 240 ms is a sixth of the rise. The eased value scales the resting width of 148 × 96 /
    // 160 = 88.8 pixels, and the checks allow 2 pixels for soft edges.
    const double rise = toolkit::curves::easeOutCubic().transform(40.0 / 240);
    const auto [first, last] = inkedColumns(view.render());
    EXPECT_NEAR(last - first + 1, 148 * 96.0 / 160 * rise, 2.0);

    view.advance(milliseconds(2000));
    const auto [restFirst, restLast] = inkedColumns(view.render());
    EXPECT_NEAR(restLast - restFirst + 1, 148 * 96.0 / 160, 2.0);
}

TEST_F(LoadingTest, ABarTurnedOffShrinksUpwardsAndThenTakesNoSpace)
{
    constexpr Color kBelow{0xFFE02020};
    // The red strip under the bar shows how much height the bar takes: it starts at y 23 below a
    // full bar and at y 20 below none.
    const auto showBar = [&](bool active) {
        show(
            {{{20, 20},
              toolkit::ConstrainedBox::sized(
                  200, std::nullopt,
                  toolkit::Flex::column({std::make_shared<LoadingBar>(active),
                                         toolkit::DecoratedBox::colored(
                                             kBelow, toolkit::ConstrainedBox::sized(200, 10))}))}});
    };
    showBar(true);
    QImage image = view.render();
    // Active from the start: at full height at once, with what lies below pushed down by 3.
    EXPECT_NE(image.pixel(100, 22), testing::kPage.argb());
    EXPECT_EQ(image.pixel(100, 23), kBelow.argb());

    showBar(false);
    view.advance(milliseconds(120));
    image = view.render();
    EXPECT_NE(image.pixel(100, 20), testing::kPage.argb());
    // Page colour here, and not red, means the bar is drawn thinner while its 3 pixels of height
    // are still held.
    EXPECT_EQ(image.pixel(100, 22), testing::kPage.argb());

    view.advance(milliseconds(150));
    image = view.render();
    EXPECT_EQ(image.pixel(100, 20), kBelow.argb());
    EXPECT_TRUE(view.isIdle());

    // On again it grows back in with its sweep running.
    showBar(true);
    EXPECT_FALSE(view.isIdle());
    view.advance(milliseconds(300));
    EXPECT_EQ(view.render().pixel(100, 23), kBelow.argb());
}

TEST(IllustrationExtentTest, LowWindowsGetSmallerArtwork)
{
    // The step lies between 559 and 560, so both neighbours are listed to pin it.
    const struct {
        double height;
        double extent;
    } cases[] = {{400, 120}, {559, 120}, {560, 160}, {900, 160}};
    for (const auto& c : cases) {
        toolkit::HeadlessView view({300, c.height});
        // Written while the probe builds; it would stay 0 if the probe were not built.
        double extent = 0;
        view.setContent(pelaxon::testing::probe(
            [&extent](toolkit::BuildContext& context) { extent = illustrationExtentOf(context); }));
        view.pump();
        EXPECT_EQ(extent, c.extent) << c.height;
    }
}

} // namespace
} // namespace lumiq
