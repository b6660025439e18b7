/*
 * Tests the illustration at two levels. The painter is run at a fixed moment of an entrance and
 * the recorded drawing commands are examined, which gives exact outlines without pixels. The
 * widget is then shown in a headless view, where rendered images and the idle state show when it
 * moves, which colour it uses and which seed decides its look. A fixed seed or reduced motion
 * keeps those images repeatable.
 */
#include "lumiq_ui/indicators/empty_illustration.h"
#include "lumiq_ui/indicators/illustration_seed_scope.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::DisplayList;
using Choice = EmptyIllustrationPainter::Choice;

constexpr toolkit::Color kArt{0xFF3050D0};
constexpr double kSide = 160;

// Borrows the search glyph and differs by reporting itself as an error, so that the colour choice
// can be tested.
class ErrorArt final : public Illustration {
public:
    [[nodiscard]] GlyphPtr glyph() const override { return searchIllustration().glyph(); }
    [[nodiscard]] bool isError() const override { return true; }
};

// Records one frame of the entrance at moment t, from 0 at its start to 1 at rest, on a square of
// 160. The stopped animation holds t still, so no scheduler or view is needed.
DisplayList artAt(Choice choice, double t)
{
    toolkit::StoppedAnimation at(t);
    DisplayList list;
    toolkit::Canvas canvas(list);
    EmptyIllustrationPainter(choice, searchIllustration().glyph(), kArt, at)
        .paint(canvas, {kSide, kSide});
    return list;
}

// The backdrop is the first thing filled.
QRectF backdropBounds(const DisplayList& list)
{
    for (const auto& command : list.commands()) {
        if (const auto* fill = std::get_if<DisplayList::FillPath>(&command))
            return fill->path.boundingRect();
    }
    // An empty rectangle, whose zero width fails the size checks if nothing was filled.
    return {};
}

// Works because the glyph is recorded as a picture while the backdrop is a filled path.
bool drawsGlyph(const DisplayList& list)
{
    return std::any_of(list.commands().begin(), list.commands().end(), [](const auto& command) {
        return std::holds_alternative<DisplayList::DrawPicture>(command);
    });
}

TEST(EmptyIllustrationPainterTest, AtRestEveryEntranceShowsTheFullArtworkUnturned)
{
    for (const auto entrance :
         {IllustrationEntrance::Spin, IllustrationEntrance::Morph, IllustrationEntrance::Orbit}) {
        const DisplayList list = artAt({entrance, 0, 0}, 1.0);
        const QRectF backdrop = backdropBounds(list);
        // 0.72 × 160 is 115.2, the width of the whole backdrop.
        EXPECT_NEAR(backdrop.width(), 0.72 * kSide, 0.5);
        EXPECT_NEAR(backdrop.center().x(), kSide / 2, 0.5);
        EXPECT_NEAR(backdrop.center().y(), kSide / 2, 0.5);
        EXPECT_TRUE(drawsGlyph(list));
        // The glyph's square of 0.4 × S is placed centred.
        bool placed = false;
        for (const auto& command : list.commands()) {
            // The glyph is 64 wide, which leaves (160 - 64) / 2 = 48 on each side, or 0.3 × 160.
            // One transform with that offset among the recorded commands is enough.
            if (const auto* move = std::get_if<DisplayList::Transform>(&command))
                placed = placed || (std::abs(move->matrix.dx() - 0.3 * kSide) < 1e-9 &&
                                    std::abs(move->matrix.dy() - 0.3 * kSide) < 1e-9);
        }
        EXPECT_TRUE(placed);
    }
}

TEST(EmptyIllustrationPainterTest, EachEntranceStartsFromItsOwnPose)
{
    // The spin starts with the rounded square at 0.6 of its size, turned by a sixth of a turn.
    QPainterPath rest;
    // The outline at rest serves as the model from which the starting pose is worked out below.
    const DisplayList resting = artAt({IllustrationEntrance::Spin, 3, 0}, 1.0);
    for (const auto& command : resting.commands()) {
        if (const auto* fill = std::get_if<DisplayList::FillPath>(&command)) {
            rest = fill->path;
            break;
        }
    }
    // These calls act on a point in reverse order: the centre moves to the origin, the shape is
    // scaled to 0.6 and turned by 60 degrees, and the centre moves back. Without the two moves it
    // would turn about the corner of the canvas.
    QTransform pose;
    pose.translate(kSide / 2, kSide / 2);
    pose.rotateRadians(-std::numbers::pi / 3);
    pose.scale(0.6, 0.6);
    pose.translate(-kSide / 2, -kSide / 2);
    const QRectF expected = pose.map(rest).boundingRect();
    const QRectF spin = backdropBounds(artAt({IllustrationEntrance::Spin, 3, 0}, 0.0));
    EXPECT_NEAR(spin.width(), expected.width(), 0.5);
    EXPECT_NEAR(spin.left(), expected.left(), 0.5);
    // A turned square has wider bounds than an upright one of equal size, so this fails if the
    // shape is scaled but not turned.
    EXPECT_GT(spin.width(), 0.6 * rest.boundingRect().width() + 2);

    const DisplayList orbit = artAt({IllustrationEntrance::Orbit, 0, 0}, 0.0);
    // The orbit's backdrop starts at 0.3 of its full width, 34.56, and the glyph is not drawn yet.
    EXPECT_NEAR(backdropBounds(orbit).width(), 0.3 * 0.72 * kSide, 0.5);
    EXPECT_FALSE(drawsGlyph(orbit));

    // The morph starts as the circle at half size, whatever shape it becomes.
    const QRectF morph = backdropBounds(artAt({IllustrationEntrance::Morph, 1, 0}, 0.0));
    EXPECT_NEAR(morph.width(), 0.5 * 0.72 * kSide, 0.5);
    EXPECT_NEAR(morph.height(), 0.5 * 0.72 * kSide, 0.5);
}

TEST(EmptyIllustrationTest, ReducedMotionRestsAtOnceAndAnErrorIsDrawnInTheErrorColour)
{
    toolkit::HeadlessView view({300, 300});
    toolkit::MediaFacts facts = view.root().mediaFacts();
    // Set before the content is, so the very first build already knows that motion is reduced and
    // the view is idle after one frame.
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    view.setContent(testing::onPage(
        {20, 20}, std::make_shared<EmptyIllustration>(std::make_shared<ErrorArt>(),
                                                      EmptyIllustrationOptions{.seed = 7})));
    view.pump();
    EXPECT_TRUE(view.isIdle());
    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    const toolkit::Color error(scheme.error);
    // Inside every backdrop, left of the glyph: the error colour at 15 % over the page.
    const QRgb pixel = view.render().pixel(20 + 80 - 40, 20 + 80);
    // Mixes one channel over the page: a white page gives 255 × 0.85 = 216.75, and an error
    // channel of 200 adds 30, which rounds to 247. The pixel is 40 left of the centre, beyond the
    // glyph's half width of 32.
    const auto blend = [](int page, int art) { return int(std::lround(page * 0.85 + art * 0.15)); };
    EXPECT_TRUE(testing::near(pixel,
                              qRgb(blend(255, qRed(error.argb())), blend(255, qGreen(error.argb())),
                                   blend(255, qBlue(error.argb()))),
                              3));
}

TEST(EmptyIllustrationTest, ASettledPagePlaysTheEntranceOnceAndThenRests)
{
    toolkit::HeadlessView view({300, 300});
    // The shared pointer is given a deleter that does nothing, because searchIllustration() hands
    // out an object this test does not own.
    const auto art = std::make_shared<EmptyIllustration>(
        std::shared_ptr<const Illustration>(&searchIllustration(), [](const Illustration*) {}),
        EmptyIllustrationOptions{.seed = 7});
    view.setContent(testing::onPage({20, 20}, art));
    view.pump();
    // Kept from the first frame, so that the later comparison proves the picture changed and not
    // merely that time passed.
    const QImage start = view.render();
    EXPECT_FALSE(view.isIdle());
    view.advance(milliseconds(1000));
    EXPECT_TRUE(view.isIdle());
    EXPECT_NE(view.render(), start);
    // Rebuilt, it stays at rest.
    view.setContent(testing::onPage({20, 20}, art));
    // The same component is placed again after its entrance has ended; staying idle after this
    // frame means the entrance did not restart.
    view.pump();
    EXPECT_TRUE(view.isIdle());
}

// At rest at once, so that only the look it picked shows.
QImage restingArt(toolkit::ComponentPtr art)
{
    // Each call makes a view of its own, so no state from an earlier picture carries over and two
    // results can be compared as whole images.
    toolkit::HeadlessView view({200, 200});
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    view.setContent(testing::onPage({20, 20}, std::move(art)));
    view.pump();
    return view.render();
}

TEST(EmptyIllustrationTest, AScopeSeedsTheArtworkThatSetsNoSeedOfItsOwn)
{
    // Passing nullopt leaves the seed unset, the case in which the surrounding scope should supply
    // it.
    const auto art = [](std::optional<std::uint32_t> seed) {
        return std::make_shared<EmptyIllustration>(
            std::shared_ptr<const Illustration>(&searchIllustration(), [](const Illustration*) {}),
            EmptyIllustrationOptions{.seed = seed});
    };
    const QImage seven = restingArt(art(7));
    const QImage nine = restingArt(art(9));
    // If both seeds looked alike, the comparisons below would hold even with the scope or the own
    // seed ignored.
    ASSERT_NE(seven, nine) << "the two seeds pick different looks";
    EXPECT_EQ(restingArt(std::make_shared<IllustrationSeedScope>(7, art(std::nullopt))), seven);
    EXPECT_EQ(restingArt(std::make_shared<IllustrationSeedScope>(7, art(9))), nine)
        << "its own seed wins";
}

} // namespace
} // namespace lumiq
