/*
 * Covers the icon grid from its column arithmetic to its gestures, scrolling and building ahead.
 * `gridPage` puts a grid below a spacer in a scroll view, and an IconViewStage hosts it so that
 * tests can find labels, read pixels and send pointers. Expected positions are worked out from the
 * same measures throughout: a margin of 16, gaps of 8, squares of 56 and a label 6 below. Most
 * tests therefore let the stage settle before they look at it.
 */
#include "app/widgets/icons/icon_grid.h"

#include "tests/app/widgets/icons/icon_view_stage.h"
#include "tests/support/toolkit/text_pictures.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/sliver_components.h"

#include <gtest/gtest.h>

#include <map>

namespace views::profiles {
namespace {

using namespace std::chrono_literals;
using icon_views_test::IconViewStage;
using models::IconSetIcon;

// Height of the spacer ahead of the grid. It makes the grid start away from the top, so each
// expected y has to include it.
constexpr double kGridTop = 20;

// The names are chosen for their labels: "icon_7.png" is shown as "icon 7", which is the text the
// tests search for.
std::vector<IconSetIcon> numberedIcons(int count)
{
    std::vector<IconSetIcon> icons;
    for (int i = 0; i < count; ++i)
        icons.push_back({"icon_" + std::to_string(i) + ".png",
                         "https://icons.test/" + std::to_string(i) + ".png"});
    return icons;
}

// Leaving out both callbacks gives a grid that is a mere preview. `selected` is compared with the
// address of an icon and not with its name.
toolkit::ComponentPtr gridPage(std::vector<IconSetIcon> icons, std::string selected,
                               IconCallback onSelect = {}, IconCallback onDelete = {})
{
    return std::make_shared<IconGridScrollView>(std::vector<toolkit::ComponentPtr>{
        std::make_shared<toolkit::SliverToBoxAdapter>(
            toolkit::ConstrainedBox::sized(std::nullopt, kGridTop)),
        std::make_shared<SliverIconGrid>(std::move(icons), std::move(selected), std::move(onSelect),
                                         std::move(onDelete))});
}

// Margins take 32 of the width. At 400 that leaves 368: three columns would be 117 wide, four are
// (368 - 24) / 4 = 86. A tile of exactly 88 is allowed, as at 600, while one unit more would make
// six columns 88.17 wide and so forces a seventh. A width of 32 leaves nothing, yet still gives
// one column, of width 0.
TEST(IconGridLayout, TakesTheFewestColumnsWhoseTilesAreAtMost88Wide)
{
    const struct {
        double width;
        int columns;
        double tileWidth;
    } cases[] = {
        {400, 4, 86}, {600, 6, 88}, {601, 7, (569.0 - 48) / 7},
        {120, 1, 88}, {32, 1, 0},   {1280, 14, (1248.0 - 104) / 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const IconGridLayout layout = IconGridLayout::across(c.width, 16);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_DOUBLE_EQ(layout.tileWidth, c.tileWidth);
        // The height does not depend on the width: 56 for the square, 6 for the gap and the label
        // line of 16 passed in.
        EXPECT_DOUBLE_EQ(layout.cellHeight, 62 + 16);
    }
}

// Only the last extension is removed and underscores become spaces. A name such as ".hidden" stays
// whole, since removing its extension would leave nothing. An icon without a name takes its label
// from the loaded messages, so the expected text depends on the English locale.
TEST(IconGrid, LabelsAnIconByItsFileNameOrAsALocalImage)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const struct {
        IconSetIcon icon;
        const char* label;
    } cases[] = {
        {{"flag_us.svg", "https://i.test/flag_us.svg"}, "flag us"},
        {{".hidden", "https://i.test/.hidden"}, ".hidden"},
        {{"Hong_Kong.tar.png", "https://i.test/x"}, "Hong Kong.tar"},
        {{"", "data:image/png;base64,AA"}, "Local image"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iconLabel(*words, c.icon), c.label) << c.icon.name;
}

TEST(IconGrid, LaysFourColumnsOf86AcrossA400WideViewWithOneLabelLinePerCell)
{
    IconViewStage stage({400, 600},
                        [](toolkit::BuildContext&) { return gridPage(numberedIcons(9), ""); });
    stage.tester.pumpAndSettle();
    // Taken from the theme and not written as a number, so the expected rows follow the footnote
    // style if its line height changes.
    const double line =
        lumiq::Measure(1.0, lumiq::testing::kitTheme()).lineHeight(lumiq::AppTextStyle::Footnote);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto bounds = stage.textBounds(QString("icon %1").arg(i));
        ASSERT_TRUE(bounds);
        // For icon 6 this gives column 2 and row 1: its centre is at 16 + 2 * 94 + 43 = 247, and
        // its label starts one line height below 152.
        const int column = i % 4;
        const int row = i / 4;
        EXPECT_NEAR(bounds->center().x(), 16 + column * (86 + 8) + 43, 0.5);
        EXPECT_NEAR(bounds->top(), kGridTop + row * (56 + 6 + line + 8) + 56 + 6, 0.5);
    }
}

TEST(IconGrid, MarksOnlyTheSelectedIconWithABadgeOverItsCorner)
{
    const std::vector<IconSetIcon> icons{{"a.png", "https://i.test/a.png"}, {"blank.png", ""}};
    // The square of the first tile: centred in its 86-wide cell.
    const QRectF square(16 + 15, kGridTop, 56, 56);
    // On the badge's middle line: 2 outside the square lies on the disc, 6 outside past it.
    const QPoint outsideCorner = (square.topRight() + QPointF(2, 7)).toPoint();
    // The square's right edge is at 87, so the two samples are at x 89 and 93, both on y 27. One
    // must show the badge and the other the bare page, which limits how far the badge may reach.
    const QPoint pastBadge = (square.topRight() + QPointF(6, 7)).toPoint();
    // The badge is recognised by the theme's primary colour, so a sample has to hit its plain disc
    // and not the mark drawn in it.
    const toolkit::Color primary(lumiq::testing::kitTheme()->colorScheme().primary);
    const struct {
        const char* name;
        std::string selected;
        bool marked;
    } cases[] = {
        {"selected", "https://i.test/a.png", true},
        {"another address", "https://i.test/b.png", false},
        {"empty value, even beside an icon without address", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, so no badge can remain from the selection before.
        IconViewStage stage({400, 300},
                            [&](toolkit::BuildContext&) { return gridPage(icons, c.selected); });
        stage.tester.pumpAndSettle();
        const QImage shown = stage.view.render();
        EXPECT_EQ(shown.pixel(outsideCorner) == primary.argb(), c.marked);
        EXPECT_EQ(shown.pixel(pastBadge), lumiq::testing::kPage.argb());
        // The second tile never carries one.
        const QPoint secondCorner = (square.topRight() + QPointF(94 + 2, 7)).toPoint();
        // Tiles repeat every 94, the 86 of a cell and its gap of 8. This matters most in the last
        // case, where the second icon's empty address equals the empty selection and still must
        // not be marked.
        EXPECT_EQ(shown.pixel(secondCorner), lumiq::testing::kPage.argb());
    }
}

// Each case checks both lists, so a gesture that reached the wrong callback, or both, would fail
// as surely as one that did nothing.
TEST(IconGrid, TapsSelectAndLongPressesOrRightClicksDeleteOnlyWithTheirCallbacks)
{
    enum class Gesture { Tap, LongPress, RightClick };
    const struct {
        const char* name;
        Gesture gesture;
        bool withCallbacks;
        std::vector<std::string> selected;
        std::vector<std::string> deleted;
    } cases[] = {
        {"tap", Gesture::Tap, true, {"https://icons.test/1.png"}, {}},
        {"long press", Gesture::LongPress, true, {}, {"https://icons.test/1.png"}},
        {"right click", Gesture::RightClick, true, {}, {"https://icons.test/1.png"}},
        {"tap on a preview", Gesture::Tap, false, {}, {}},
        {"long press on a preview", Gesture::LongPress, false, {}, {}},
        {"right click on a preview", Gesture::RightClick, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the stage, whose callbacks write to both lists by reference.
        std::vector<std::string> selected;
        std::vector<std::string> deleted;
        IconViewStage stage({400, 300}, [&](toolkit::BuildContext&) {
            if (!c.withCallbacks)
                return gridPage(numberedIcons(3), "");
            return gridPage(
                numberedIcons(3), "",
                [&](const IconSetIcon& icon) { selected.push_back(icon.url); },
                [&](const IconSetIcon& icon) { deleted.push_back(icon.url); });
        });
        stage.tester.pumpAndSettle();
        // Middle of the second tile's square, at (153, 48), which belongs to the icon with address
        // 1.png.
        const QPointF second(16 + 94 + 43, kGridTop + 28);
        switch (c.gesture) {
        case Gesture::Tap:
            stage.view.tap(second);
            break;
        case Gesture::LongPress:
            stage.view.pointerDown(second, toolkit::PointerDeviceKind::Touch);
            // The finger stays down for 800 ms, long enough to count as a long press. Lifting it
            // afterwards must not add a tap, which is why this case expects nothing selected.
            stage.view.advance(800ms);
            stage.view.pointerUp(second, toolkit::PointerDeviceKind::Touch);
            break;
        case Gesture::RightClick:
            // A right click deletes through its own button and needs no waiting time.
            stage.view.pointerDown(second, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
            stage.view.pointerUp(second, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
            break;
        }
        stage.tester.pumpAndSettle();
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(deleted, c.deleted);
    }
}

// Compares the recorded picture of each label before and after a scroll. Equal entries mean the
// rows were moved as they were; a grid that painted its labels anew for each offset would give
// different ones.
TEST(IconGrid, ScrolledMovesTheRowsItShowsWithoutRecordingThemAgain)
{
    IconViewStage stage({400, 600},
                        [](toolkit::BuildContext&) { return gridPage(numberedIcons(60), ""); });
    stage.tester.pumpAndSettle();
    const auto before = testing::textPictures(stage.view.root().renderView());
    ASSERT_TRUE(before.contains("icon 5"));
    stage.view.pointerDown({200, 400}, toolkit::PointerDeviceKind::Touch);
    // Four moves of 15 take the finger from 400 to 340, with a frame after each so that the grid
    // scrolls in steps and has several chances to record again.
    for (int step = 1; step <= 4; ++step) {
        stage.view.pointerMove({200, 400.0 - 15 * step}, toolkit::PointerDeviceKind::Touch);
        stage.view.advance(16ms);
    }
    stage.view.pointerUp({200, 340}, toolkit::PointerDeviceKind::Touch);
    stage.tester.pumpAndSettle();
    ASSERT_LT(stage.textBounds("icon 5")->top(), 200 - 30) << "the grid scrolled";
    const auto after = testing::textPictures(stage.view.root().renderView());
    // With four columns these labels belong to the first, second and third row.
    for (const QString label : {"icon 0", "icon 5", "icon 10"}) {
        SCOPED_TRACE(label.toStdString());
        ASSERT_TRUE(after.contains(label));
        EXPECT_EQ(after.at(label), before.at(label));
    }
}

// Building far ahead during a page transition would cost frames, so the grid waits for its route.
// The stage starts without content, which leaves the pushed page as the only source of labels.
TEST(IconGridScrollView, BuildsOnlyTheVisibleRowsUntilItsRouteHasArrived)
{
    IconViewStage stage({400, 300}, [](toolkit::BuildContext&) { return nullptr; });
    stage.tester.pumpAndSettle();
    // Counts the label texts found in the view; a comparison that holds adds 1.
    const auto laidOutLabels = [&stage] {
        int count = 0;
        for (const test_support::ShownText& text : test_support::shownTexts(stage.view))
            count += text.text.startsWith("icon ");
        return count;
    };
    auto* navigator = stage.navigatorKey.currentState<toolkit::NavigatorState>();
    (void)navigator->push(std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
        return toolkit::DecoratedBox::colored(lumiq::testing::kPage,
                                              gridPage(numberedIcons(400), ""));
    }));
    // Two short frames build the page while its transition has just begun. Below the spacer 280
    // remain, and a row takes 70 plus a text line, so parts of at most four rows of four fit.
    stage.view.advance(16ms);
    stage.view.advance(16ms);
    const int whileArriving = laidOutLabels();
    EXPECT_GT(whileArriving, 0);
    EXPECT_LE(whileArriving, 4 * 4) << "three and a bit rows show in 300";
    ASSERT_TRUE(stage.settleUntil([&] { return laidOutLabels() > whileArriving; }))
        << "rows beyond the view are built ahead once it has arrived";
    // Building ahead has to come to an end: with 400 icons the view must still reach a state in
    // which it asks for no more frames.
    EXPECT_TRUE(stage.settleUntil([&] { return stage.view.isIdle(); }));
}

} // namespace
} // namespace views::profiles
