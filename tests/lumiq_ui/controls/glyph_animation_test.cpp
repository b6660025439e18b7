#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/icons/caption_icon.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/render_view.h"
#include "toolkit/rendering/render_transform.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::onPage;
using toolkit::Color;

constexpr Color kInk{0xFF205080};

// A 24-unit box that fills in as the glyph is selected.
GlyphPtr boxGlyph()
{
    static const GlyphPtr kBox = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphBox>(GlyphRole::Body, QRectF(2, 2, 20, 20), 3)}});
    return kBox;
}

class AnimatedGlyphTest : public ::testing::Test {
protected:
    void show(bool selected, bool ticking = true)
    {
        view.setContent(onPage(
            {20, 20}, std::make_shared<toolkit::TickerMode>(
                          ticking, std::make_shared<toolkit::IconThemeScope>(
                                       toolkit::IconThemeData{.color = kInk, .size = 24.0},
                                       std::make_shared<AnimatedGlyph>(boxGlyph(), selected)))));
        view.pump();
    }
    [[nodiscard]] bool centreFilled() { return view.render().pixel(32, 32) == kInk.argb(); }
    [[nodiscard]] double scale()
    {
        return testing::findRender<toolkit::RenderTransform>(view.root().renderView())
            ->effectiveTransform()
            .m11();
    }

    toolkit::HeadlessView view{{80, 80}};
};

TEST_F(AnimatedGlyphTest, CreatedSelectedItIsFilledAtOnce)
{
    show(true);
    EXPECT_TRUE(centreFilled());
    EXPECT_TRUE(view.isIdle());
    show(false);
    view.advance(milliseconds(400));
    EXPECT_FALSE(centreFilled());
    EXPECT_EQ(scale(), 1.0) << "deselecting does not pop";
    EXPECT_TRUE(view.isIdle());
}

TEST_F(AnimatedGlyphTest, QuickTogglesPopOnce)
{
    show(false);
    show(true);
    view.advance(milliseconds(40));
    show(false);
    view.advance(milliseconds(40));
    show(true);
    int pops = 0;
    double previous = scale();
    double largest = previous;
    for (int frame = 0; frame < 40; ++frame) {
        view.advance(milliseconds(16));
        const double now = scale();
        // 400 ms after the first selection: a pop restarted by the last toggle would still run.
        if (frame == 19) {
            EXPECT_EQ(now, 1.0);
        }
        if (previous == 1.0 && now > 1.0)
            ++pops;
        largest = std::max(largest, now);
        previous = now;
    }
    // The first pop was already running when the toggles ended.
    EXPECT_EQ(pops, 0);
    EXPECT_NEAR(largest, 1.1, 0.01);
    EXPECT_EQ(scale(), 1.0);
    EXPECT_TRUE(centreFilled());
    EXPECT_TRUE(view.isIdle());
}

TEST_F(AnimatedGlyphTest, MutedByTickerModeItSchedulesNoFrame)
{
    show(false, false);
    show(true, false);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    show(true, true);
    view.advance(milliseconds(400));
    EXPECT_TRUE(centreFilled());
    EXPECT_TRUE(view.isIdle());
}

// Caption symbols drawn ten times larger, so that each logical unit is 10 pixels.
class CaptionIconTest : public ::testing::Test {
protected:
    QImage render(CaptionGlyph glyph, std::optional<Color> color = std::nullopt)
    {
        toolkit::ComponentPtr icon = std::make_shared<CaptionIcon>(glyph);
        if (color)
            icon = std::make_shared<toolkit::IconThemeScope>(toolkit::IconThemeData{.color = color},
                                                             icon);
        view.setContent(onPage({0, 0}, icon));
        return view.render();
    }

    toolkit::HeadlessView view{{10, 10}, 10.0};
};

TEST_F(CaptionIconTest, TheMinimizeLineLiesOnHalfPixelsAcrossTheBox)
{
    const QImage image = render(CaptionGlyph::Minimize);
    const Argb onSurface = testing::kitTheme()->colorScheme().onSurface;
    // y = 5.5 ± 0.5: rows 50 to 59 of 100.
    for (const int x : {0, 50, 99}) {
        EXPECT_EQ(image.pixel(x, 50), onSurface) << x;
        EXPECT_EQ(image.pixel(x, 59), onSurface) << x;
        EXPECT_EQ(image.pixel(x, 49), testing::kPage.argb()) << x;
        EXPECT_EQ(image.pixel(x, 60), testing::kPage.argb()) << x;
    }
}

TEST_F(CaptionIconTest, TheCloseCrossSpansFromHalfToNineAndAHalf)
{
    const QImage image = render(CaptionGlyph::Close, kInk);
    // Round caps of radius 0.5 around the ends at 0.5 and 9.5 leave the very corners clear.
    for (const QPoint inked :
         {QPoint(3, 3), QPoint(96, 96), QPoint(96, 3), QPoint(3, 96), QPoint(50, 50)})
        EXPECT_EQ(image.pixel(inked), kInk.argb()) << inked.x() << "," << inked.y();
    for (const QPoint clear : {QPoint(0, 0), QPoint(99, 99), QPoint(99, 0), QPoint(0, 99)})
        EXPECT_EQ(image.pixel(clear), testing::kPage.argb()) << clear.x() << "," << clear.y();
}

TEST_F(CaptionIconTest, RestoreShowsTheBackSquareOnlyWhereItPeeksOut)
{
    const QImage image = render(CaptionGlyph::Restore, kInk);
    // The front square's top edge at y = 2.5 and the back square's at 0.5; the back square's
    // left edge would cross the front square's inside at x = 2.5, y = 5.
    EXPECT_EQ(image.pixel(40, 25), kInk.argb());
    EXPECT_EQ(image.pixel(60, 5), kInk.argb());
    EXPECT_EQ(image.pixel(25, 50), testing::kPage.argb());
}

} // namespace
} // namespace lumiq
