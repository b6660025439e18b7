/*
 * Drives hover, touch and theming through a headless view and checks the geometry, colours and
 * timing that result. The group fixture lays out icon buttons and captures the hover mark from
 * inside the first one's icon; each test then moves the pointer and advances the view frame by
 * frame. Animated values are compared with a spring simulation built in the test rather than with
 * recorded numbers. The tests outside the fixture look up render objects instead and read their
 * sizes, offsets and painted pixels.
 */
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/tonal/hover_mark.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/render_view.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

void nothing() {}

// Whether values sampled once a frame follow a spring from `start` to `end` at rest, allowing
// the first sample to fall one frame either side of the spring's start.
bool followsSpring(const std::vector<double>& samples, toolkit::SpringDescription spring,
                   double start, double end)
{
    const toolkit::SpringSimulation simulation(spring, start, end, 0);
    // Sample k is compared at (k + 1 + shift) * 16 ms, so the first one may stand for 0, 16 or 32
    // ms. One shift has to fit the whole series: a curve that starts on time and drifts later
    // matches none of the three.
    for (int shift = -1; shift <= 1; ++shift) {
        bool all = true;
        // Stops at the first sample that is off by 2e-3 or more. An empty series would pass, so
        // callers have to sample at least one frame.
        for (std::size_t k = 0; k < samples.size() && all; ++k)
            all = std::abs(samples[k] - simulation.x((int(k) + 1 + shift) * 0.016)) < 2e-3;
        if (all)
            return true;
    }
    return false;
}

// Tests call show() first, because `mark` is filled in only while the first button's icon is
// built. It stays null if the lookup there finds no mark.
class TonalGroupTest : public ::testing::Test {
protected:
    // Bar buttons of 44 × 44 in a group at (20, 20); the first one's icon hands out the mark.
    void show(std::size_t buttons = 2, bool clipSecond = false)
    {
        std::vector<toolkit::ComponentPtr> children;
        for (std::size_t i = 0; i < buttons; ++i) {
            // The probe sits inside the first button, so its context lies below the group and the
            // lookup can reach what the group provides. The other buttons get a plain box of the
            // same kind of size, as one capture is enough.
            toolkit::ComponentPtr icon =
                i == 0 ? pelaxon::testing::probe([this](toolkit::BuildContext& c) {
                    mark = HoverMarkScope::maybeOf(c);
                })
                       : toolkit::ConstrainedBox::sized(24, 24);
            toolkit::ComponentPtr button = std::make_shared<IconButton>(
                IconButtonOptions{.onPressed = nothing, .icon = std::move(icon)});
            // Only the left 20 px of the second button show, as if scrolled half out of view.
            if (i == 1 && clipSecond)
                button = std::make_shared<toolkit::ClipPath>(
                    [](QSizeF size) {
                        // The path is in the button's own coordinates: 20 of its 44 px remain,
                        // over the full height.
                        QPainterPath path;
                        path.addRect(0, 0, 20, size.height());
                        return path;
                    },
                    button);
            children.push_back(std::move(button));
        }
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<TonalButtonGroup>(TonalButtonSize::Bar, children)));
        // Builds and lays out the content, so that `mark` is set and the buttons have their places
        // before a test hovers.
        view.pump();
    }
    // Takes the getter as a member pointer so that one loop serves both fade() and slide(). The
    // view advances before each reading, so the first sample lies one 16 ms frame after the call;
    // 8 frames cover 128 ms.
    std::vector<double> sampleFrames(double (HoverMark::*value)() const, int frames = 8)
    {
        std::vector<double> samples;
        for (int i = 0; i < frames; ++i) {
            view.advance(milliseconds(16));
            samples.push_back((mark.get()->*value)());
        }
        return samples;
    }

    toolkit::HeadlessView view{QSizeF(240, 100)};
    std::shared_ptr<HoverMark> mark;
};

// The probe looks for a mark and gets null: a group of one offers none, whereas the two buttons of
// the next test do get one.
TEST_F(TonalGroupTest, HasNoMarkWithASingleButton)
{
    show(1);
    EXPECT_EQ(mark, nullptr);
}

TEST_F(TonalGroupTest, TheMarkSlidesBetweenButtonsAndFadesWhereItStands)
{
    // Slide and fade are each checked against a spring of their own, so driving one with the
    // other's spring would not pass.
    const toolkit::SpringDescription slide{1, 2350, 92.10591729091024};
    const auto fade = toolkit::SpringDescription::withDurationAndBounce(0.38);
    show();
    ASSERT_NE(mark, nullptr);
    // The first hover shows the mark at once where the button is, deflated by 2 and 4.
    view.hover({42, 42});
    // Sampling has to follow the hover directly, since the expected curve starts at the moment the
    // pointer arrives.
    EXPECT_TRUE(followsSpring(sampleFrames(&HoverMark::fade), fade, 0, 1));
    view.advance(milliseconds(1000));
    // The rectangle is in the group's coordinates. The button covers 0 to 44 both ways, so 2 px
    // off each side and 4 px off top and bottom leave 40 × 36 at (2, 4).
    EXPECT_EQ(mark->currentRect(), QRectF(2, 4, 40, 36));

    // Onto the second button: it slides there, fully visible all the while.
    view.hover({86, 42});
    // slide() is progress from 0 to 1, not a position, so the same check works whatever the
    // distance. The samples are taken before the fade check because they are what moves time on.
    const std::vector<double> slid = sampleFrames(&HoverMark::slide);
    EXPECT_TRUE(followsSpring(slid, slide, 0, 1));
    EXPECT_GT(mark->fade(), 0.99);
    view.advance(milliseconds(1000));
    // The second button starts at 44, right after the first, and the 2 px inset puts the mark at
    // 46.
    EXPECT_EQ(mark->currentRect(), QRectF(46, 4, 40, 36));

    // Leaving the group fades it where it stands.
    view.mouseLeave();
    EXPECT_TRUE(followsSpring(sampleFrames(&HoverMark::fade), fade, 1, 0));
    EXPECT_EQ(mark->currentRect(), QRectF(46, 4, 40, 36));
    view.advance(milliseconds(2000));
    // Once faded out, the mark reports no rectangle at all rather than an empty one, and the view
    // has no animation left to run.
    EXPECT_EQ(mark->currentRect(), std::nullopt);
    EXPECT_TRUE(view.isIdle());

    // Once gone it appears directly at the next button, without sliding from the last.
    view.hover({42, 42});
    view.advance(milliseconds(16));
    // One frame after the hover the progress is already complete. Had the mark kept its old place
    // as a starting point, this would still be near 0.
    EXPECT_EQ(mark->slide(), 1.0);
    view.advance(milliseconds(1000));
    EXPECT_EQ(mark->currentRect(), QRectF(2, 4, 40, 36));
}

TEST_F(TonalGroupTest, TheMarkKeepsToTheVisiblePartOfAClippedButton)
{
    show(2, true);
    // View x 70 is 50 in the group, inside the visible strip from 44 to 64. Taking 2 px off each
    // end of that strip gives 46 to 62, hence the width of 16 instead of 40.
    view.hover({70, 42});
    view.advance(milliseconds(1000));
    EXPECT_EQ(mark->currentRect(), QRectF(46, 4, 16, 36));
}

TEST_F(TonalGroupTest, TouchNeverMovesTheMark)
{
    show();
    view.pointerDown({42, 42}, toolkit::PointerDeviceKind::Touch);
    view.pointerUp({42, 42}, toolkit::PointerDeviceKind::Touch);
    // Waits long enough for a fade to show, so a mark that had been started by the touch would be
    // seen in fade().
    view.advance(milliseconds(1000));
    EXPECT_EQ(mark->owner(), nullptr);
    EXPECT_EQ(mark->fade(), 0.0);
}

// The bar size reaches the button through the theme and also sets the icon size that the probe
// reads. The section size is given to the button directly and is checked by its least height and
// the label's inset.
TEST(TonalButton, SizesButtonsAsTheirPlace)
{
    toolkit::HeadlessView view(QSizeF(300, 120));
    std::optional<double> iconSize;
    const auto icon = pelaxon::testing::probe(
        [&iconSize](toolkit::BuildContext& c) { iconSize = toolkit::IconThemeScope::of(c).size; });
    view.setContent(testing::onPage(
        {20, 20},
        std::make_shared<TonalButtonTheme>(
            TonalBackground::Own, TonalMaterial::Surface, TonalButtonSize::Bar,
            std::make_shared<IconButton>(IconButtonOptions{.onPressed = nothing, .icon = icon}))));
    view.pump();
    const auto* bar = testing::findRender<RenderCardSurface>(view.root().renderView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->size(), QSizeF(44, 44));
    EXPECT_EQ(iconSize, 24.0);

    view.setContent(
        testing::onPage({20, 20}, std::make_shared<TonalButton>(TonalButtonSize::Section, nullptr,
                                                                "Label", nothing)));
    view.pump();
    // Looked up anew, because setContent has replaced the tree that `bar` pointed into.
    const auto* section = testing::findRender<RenderCardSurface>(view.root().renderView());
    const auto* label = testing::findRender<toolkit::RenderParagraph>(view.root().renderView());
    ASSERT_TRUE(section && label);
    EXPECT_GE(section->size().height(), 36);
    // Maps the label's origin into the button's coordinates, so the 14 px is the space before the
    // text wherever the button stands on the page.
    EXPECT_EQ(label->transformTo(section).map(QPointF()).x(), 14);
}

TEST(TonalButton, BecomesAPaneOfTheGooItLiesIn)
{
    toolkit::HeadlessView view(QSizeF(300, 120));
    toolkit::FlexOptions row;
    // The row shrinks to its buttons, which lets the outline be their width alone: 44 + 3 + 44 =
    // 91.
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = 3;
    const auto button = [] {
        return std::make_shared<IconButton>(IconButtonOptions{
            .onPressed = nothing, .icon = toolkit::ConstrainedBox::sized(24, 24)});
    };
    const toolkit::Color body(0xFF2040C0);
    view.setContent(testing::onPage(
        {20, 20}, std::make_shared<GooSurface>(
                      GooSurfaceOptions{body},
                      std::make_shared<TonalButtonTheme>(
                          TonalBackground::Own, TonalMaterial::Surface, TonalButtonSize::Bar,
                          toolkit::Flex::row({button(), button()}, row)))));
    view.pump();
    const auto* surface = testing::findRender<RenderGooSurface>(view.root().renderView());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->outline().boundingRect(), QRectF(0, 0, 91, 44));
    // The buttons paint no background of their own over the body, joined across the gap.
    const QImage image = view.render();
    // Both points must show the body colour. (42, 42) is the middle of the first button, whose
    // icon is a bare box; x 65 is 45 in the group, inside the 3 px gap from 44 to 47, so the goo
    // has to bridge it.
    EXPECT_EQ(image.pixel(42, 42), body.argb());
    EXPECT_EQ(image.pixel(65, 42), body.argb());
}

} // namespace
} // namespace lumiq
