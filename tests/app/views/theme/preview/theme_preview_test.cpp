/*
 * Checks the miniature theme preview in two ways: by painting single miniatures and comparing
 * pixels, and by reading the looks of the miniatures that the live preview has mounted. The second
 * way searches the render tree for custom paints with a MiniScreenPainter, so a cross-fade appears
 * as two miniatures and a page transition as changing values within one look. Settings reach the
 * live preview through the container, and taps are aimed at its bar by positions worked out from
 * the miniature's bounds. The tests advance the view to sample an animation midway and again once
 * it has ended.
 */
#include "app/views/theme/preview/mini_screen.h"
#include "app/views/theme/preview/theme_live_preview.h"

#include "app/providers/settings_holders.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace views::theme {
namespace {

using namespace std::chrono_literals;

// The seed colour is fixed, so two looks made here for the same brightness differ only in what a
// test changes afterwards.
MiniScreenLook restingLook(lumiq::Brightness brightness = lumiq::Brightness::Light)
{
    MiniScreenLook look;
    look.scheme = lumiq::ColorScheme::fromSeed(brightness, 0xFF007AFF);
    return look;
}

struct ShownMiniature {
    MiniScreenLook look;
    QRectF bounds;
};

// Bounds are mapped to the coordinates of the whole view, the ones view.tap() takes. A custom
// paint with another painter is skipped, but its children are still searched.
void collectMiniatures(toolkit::RenderObject& at, std::vector<ShownMiniature>& found)
{
    if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&at))
        if (const auto* mini = dynamic_cast<const MiniScreenPainter*>(paint->painter()))
            found.push_back({mini->look(), paint->transformTo(nullptr).mapRect(
                                               QRectF(QPointF(), paint->size()))});
    at.visitChildren([&found](toolkit::RenderObject& child) { collectMiniatures(child, found); });
}

class MiniScreenPaintTest : public ::testing::Test {
protected:
    QImage paint(toolkit::ComponentPtr screen)
    {
        lumiq::testing::showOnPage(view, toolkit::ConstrainedBox::sized(kWidth, kHeight, screen));
        // The cut has the miniature's size, so the tests can address points from its own corner.
        // It ends at 180 by 320, inside the view of 220 by 360.
        return view.render().copy(20, 20, kWidth, kHeight);
    }
    QImage paint(const MiniScreenLook& look) { return paint(std::make_shared<MiniScreen>(look)); }

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 300;
    toolkit::HeadlessView view{QSizeF(220, 360)};
};

TEST_F(MiniScreenPaintTest, PagesWrapAndADockedBarIgnoresGlass)
{
    MiniScreenLook fifth = restingLook();
    fifth.page = 5;
    MiniScreenLook second = restingLook();
    second.page = 1;
    // There are four pages, so page 5 is drawn as 5 % 4 = 1.
    EXPECT_EQ(paint(fifth), paint(second));

    MiniScreenLook docked = restingLook();
    docked.floatingBar = false;
    MiniScreenLook dockedGlass = docked;
    dockedGlass.glass = true;
    EXPECT_EQ(paint(docked), paint(dockedGlass));

    // A floating bar without glass is a capsule above the page with its shadow under it.
    MiniScreenLook floating = restingLook();
    const QImage plain = paint(floating);
    floating.glass = true;
    EXPECT_NE(paint(floating), plain);
}

TEST_F(MiniScreenPaintTest, TheSplitShowsTheDarkScreenRightOfItsDiagonal)
{
    const QImage split = paint(std::make_shared<MiniSplitScreen>(
        std::make_shared<MiniScreen>(restingLook(lumiq::Brightness::Light)),
        std::make_shared<MiniScreen>(restingLook(lumiq::Brightness::Dark))));
    // Points on the page's margin, where only the page colour shows.
    const double u = kWidth / 20.0;
    // The two page colours lie on either side of mid grey, which is enough to tell which screen
    // shows at a point.
    const auto isDark = [&split](double x, double y) {
        return qGray(split.pixel(static_cast<int>(x), static_cast<int>(y))) < 128;
    };
    struct Case {
        double x;
        double y;
        bool dark;
    };
    // With u = 160 / 20 = 8, the upper points are (104, 4) and (120, 4) and the lower ones (40,
    // 296) and (56, 296). The diagonal must therefore cross the top edge between 104 and 120 and
    // the bottom edge between 40 and 56, leaning to the left on its way down.
    for (const Case& c : {Case{0.65 * kWidth, 0.5 * u, false}, Case{0.75 * kWidth, 0.5 * u, true},
                          Case{0.25 * kWidth, kHeight - 0.5 * u, false},
                          Case{0.35 * kWidth, kHeight - 0.5 * u, true}})
        EXPECT_EQ(isDark(c.x, c.y), c.dark) << c.x << ", " << c.y;
}

class LivePreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lumiq::testing::showOnPage(
            view, toolkit::ConstrainedBox::sized(400, 420,
                                                 std::make_shared<ThemeLivePreview>(container)));
        // Gives the first frames time to come to rest, so each test starts from one still
        // miniature.
        view.advance(1s);
    }
    void TearDown() override
    {
        // The container is declared after the view and so destroyed before it. The preview refers
        // to the container and has to be unmounted while both exist.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }
    std::vector<ShownMiniature> shown()
    {
        view.pump();
        std::vector<ShownMiniature> found;
        collectMiniatures(view.root().renderView(), found);
        return found;
    }
    // Taps the bar slot of a page on the one miniature shown.
    void tapSlot(int page)
    {
        const std::vector<ShownMiniature> miniatures = shown();
        // During a cross-fade there are two miniatures and the target would be ambiguous. A
        // failure here leaves only this helper, not the calling test.
        ASSERT_EQ(miniatures.size(), 1u);
        const QRectF bounds = miniatures.front().bounds;
        // For a miniature 160 wide, u is 8 and a slot is (160 - 24) / 4 = 34, so page 2 is tapped
        // at 12 + 34 * 2.5 = 97 from the left and 24 above the bottom.
        const double u = bounds.width() / 20;
        const double slot = (bounds.width() - 3 * u) / 4;
        view.tap(QPointF(bounds.left() + 1.5 * u + slot * (page + 0.5), bounds.bottom() - 3 * u));
    }
    // The change edits a copy by reference, and returning that copy is what hands the new settings
    // to the holder.
    template <typename Change>
    void changeApp(Change change)
    {
        container.notifier(providers::appSettingProvider)->update([&change](auto props) {
            change(props);
            return props;
        });
    }
    template <typename Change>
    void changeTheme(Change change)
    {
        container.notifier(providers::themeSettingProvider)->update([&change](auto props) {
            change(props);
            return props;
        });
    }

    toolkit::HeadlessView view{QSizeF(440, 460)};
    reactive::Container container{{}, view.timers()};
};

TEST_F(LivePreviewTest, QuickTapsChainTheirTransitionsAndClearThePreviousPageAtTheEnd)
{
    // Choosing a new animation plays it once by itself, which moves the page. The starting page is
    // read only after that run has had a second to end.
    changeApp([](auto& props) { props.tabAnimation = models::TabAnimation::Slide; });
    view.advance(1s);
    const int settledPage = shown().front().look.page;

    tapSlot(settledPage);
    view.advance(10ms);
    EXPECT_FALSE(shown().front().look.previousPage) << "the page shown already changes nothing";

    // The remainder keeps both targets in range: from page 3 they are 0 and 1.
    const int first = (settledPage + 1) % 4;
    const int second = (settledPage + 2) % 4;
    tapSlot(first);
    view.advance(50ms);
    MiniScreenLook moving = shown().front().look;
    EXPECT_EQ(moving.page, first);
    EXPECT_EQ(moving.previousPage, settledPage);
    EXPECT_GT(moving.progress, 0.0);
    EXPECT_LT(moving.progress, 1.0);

    // The first transition is still running here, as its progress below 1 has just shown.
    tapSlot(second);
    view.advance(50ms);
    moving = shown().front().look;
    EXPECT_EQ(moving.page, second);
    EXPECT_EQ(moving.previousPage, first) << "the second starts from the page of the first";

    view.advance(1s);
    EXPECT_EQ(shown().front().look.page, second);
    EXPECT_FALSE(shown().front().look.previousPage);
    EXPECT_TRUE(view.isIdle()) << "the controller stops with its transition";
}

TEST_F(LivePreviewTest, ColoursBlendWithoutACrossFadeAndABarChangeCrossFadesWithoutBlending)
{
    const lumiq::ColorScheme before = shown().front().look.scheme;
    changeTheme([](auto& props) { props.primaryColor = 0xFFFF2D55; });
    view.advance(150ms);
    std::vector<ShownMiniature> miniatures = shown();
    ASSERT_EQ(miniatures.size(), 1u) << "no cross-fade for a colour";
    const lumiq::Argb halfway = miniatures.front().look.scheme.primary;
    view.advance(1s);
    const lumiq::ColorScheme after = shown().front().look.scheme;
    EXPECT_NE(halfway, before.primary);
    // Differing from both ends shows that the colour is on its way at this point, neither
    // unchanged nor already replaced.
    EXPECT_NE(halfway, after.primary);
    EXPECT_TRUE(view.isIdle());

    // Flips the current value, so there is a real change whichever way the bar starts.
    changeApp([](auto& props) { props.floatingNavigationBar = !props.floatingNavigationBar; });
    view.advance(150ms);
    miniatures = shown();
    ASSERT_EQ(miniatures.size(), 2u) << "the old and the new bar cross-fade";
    for (const ShownMiniature& miniature : miniatures)
        EXPECT_EQ(miniature.look.scheme, after) << "no colour blend for a bar";
    view.advance(1s);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(LivePreviewTest, ANewTabAnimationShowsItselfAndAnUnrelatedChangeRepaintsNothing)
{
    view.advance(1s);
    // The count is kept by the painter's class, not by one painter, so it is taken only once the
    // view is at rest.
    const long paints = MiniScreenPainter::paintCount();
    // This writes to the same holder as the colours do, yet the setting is not part of what a
    // miniature draws.
    changeTheme([](auto& props) { props.sidebarBlur = !props.sidebarBlur; });
    view.advance(1s);
    view.pump();
    EXPECT_EQ(MiniScreenPainter::paintCount(), paints);

    const int page = shown().front().look.page;
    changeApp([](auto& props) { props.tabAnimation = models::TabAnimation::Slide; });
    view.advance(50ms);
    const MiniScreenLook moving = shown().front().look;
    EXPECT_EQ(moving.page, (page + 1) % 4);
    EXPECT_EQ(moving.previousPage, page);
    EXPECT_EQ(moving.tabAnimation, models::TabAnimation::Slide);
    view.advance(1s);
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace views::theme
