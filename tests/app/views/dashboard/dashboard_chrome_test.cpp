/*
 * Dashboard chrome is mounted piece by piece on a headless kit page and checked through the
 * geometry and pixels that result. A test hands a piece to the fixture's show(), searches the
 * element tree below the slot key by component type, then maps the render box found into view
 * coordinates. Because show() puts the piece 20 pixels from the view's left and top, that offset
 * recurs in the expected positions. The outline and fade tests sample a rendered image instead,
 * and the fade stops are also checked as a plain function.
 */
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_fade_out.h"
#include "app/views/dashboard/cards/dashboard_fit_text.h"
#include "app/views/dashboard/cards/dashboard_switch_row.h"

#include "app/views/dashboard/dashboard_glyphs.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/toggles/switch.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <functional>

namespace views::dashboard::chrome_test {
namespace {

using namespace std::chrono_literals;

// Maps the box's own rectangle through its transform up to the root, so a scale applied by an
// ancestor shows in the result, while box.size() still gives the size before scaling.
QRectF boundsInView(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// Chrome pieces alone on a kit page, at the top left of a box of the given width.
class DashboardChromeTest : public ::testing::Test {
protected:
    void show(double width, toolkit::ComponentPtr piece)
    {
        // The sized box fixes the width, and the Align inside it loosens that again, so a piece
        // may come out narrower than the box. Without it the "room to spare" text could not report
        // its natural width. The slot key sits on this inner Align, below the page's padding,
        // which keeps that padding out of find().
        page.mount(std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(20),
                toolkit::ConstrainedBox::sized(
                    width, std::nullopt,
                    std::make_shared<toolkit::Align>(piece, toolkit::Alignment::topLeft,
                                                     std::nullopt, std::nullopt, slot.key()))),
            toolkit::Alignment::topLeft));
    }
    template <typename T>
    toolkit::Element* find()
    {
        // The first match in depth-first order wins, parents before children; the walk goes on
        // afterwards but leaves it alone. The result is null when nothing matches, and show() must
        // have run first, since the slot has no context before that.
        toolkit::Element* found = nullptr;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (!found && dynamic_cast<const T*>(&element.component()))
                found = &element;
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*slot.currentContext()));
        return found;
    }
    // The natural width of a text in the style the tests fit.
    double naturalWidth(const QString& text)
    {
        double width = 0;
        // 1000 is far wider than the sample text, so the constraint does not shape the measured
        // width. This mounts the text in the fixture's page, and the next show() replaces it.
        show(1000, std::make_shared<toolkit::Text>(text, style));
        width = find<toolkit::Text>()->findRenderBox()->size().width();
        return width;
    }

    toolkit::TextStyle style = [] {
        toolkit::TextStyle big;
        big.fontSize = 28;
        return big;
    }();
    toolkit::HeadlessView view{{800, 300}};
    test_support::PageTester page{view};
    toolkit::GlobalKey slot;
};

TEST_F(DashboardChromeTest, FitTextShrinksUpToFourThirdsAndEllipsizesBeyondWithATooltip)
{
    const QString text = "1013.7 KB/s";
    const double natural = naturalWidth(text);
    ASSERT_GT(natural, 100);
    struct Case {
        const char* name;
        double width;
        bool tooltip;
        // None: whatever an ellipsized line takes.
        double shownWidth;
    };
    // Text may shrink to three quarters of its natural size, which is the same as being four
    // thirds as wide as its room. With a natural width of 160, a room of 128 or 120.5 still
    // shrinks it, while 112 would need a factor of 0.7, so the line is cut and gains a tooltip.
    // The extra 0.5 keeps the third case clear of rounding at the limit.
    const Case cases[] = {
        {"room to spare", natural + 20, false, natural},
        {"a little short: shrunk", natural * 0.8, false, natural * 0.8},
        {"four thirds: still shrunk", natural * 0.75 + 0.5, false, natural * 0.75 + 0.5},
        {"beyond: cut", natural * 0.7, true, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        show(row.width, std::make_shared<DashboardFitText>(text, style));
        EXPECT_EQ(find<lumiq::TooltipText>() != nullptr, row.tooltip);
        const toolkit::RenderBox& box = *find<DashboardFitText>()->findRenderBox();
        if (row.shownWidth > 0) {
            EXPECT_NEAR(box.size().width(), row.shownWidth, 0.5);
        }
        EXPECT_LE(boundsInView(box).right(), 20 + row.width + 0.5) << "never past its width";
    }
}

TEST_F(DashboardChromeTest, ACappedRowShrinksItsTrailingPartToItsShareRatherThanCutIt)
{
    // The trailing part wants 300 but gets 45% of what the spacing leaves: (400 - 8) * 0.45 =
    // 176.4. It is scaled by 176.4 / 300, so its height of 20 shows as 11.76. Its empty Padding
    // changes no size and serves as the type that find() looks for.
    show(400,
         dashboardCappedRow({.leading = toolkit::ConstrainedBox::sized(std::nullopt, 20),
                             .trailing = std::make_shared<toolkit::Padding>(
                                 toolkit::EdgeInsets{}, toolkit::ConstrainedBox::sized(300, 20)),
                             .trailingShare = 0.45,
                             .spacing = 8}));
    const toolkit::RenderBox& trailing = *find<toolkit::Padding>()->findRenderBox();
    const double share = (400 - 8) * 0.45;
    EXPECT_EQ(trailing.size(), QSizeF(300, 20)) << "laid out whole";
    const QRectF shown = boundsInView(trailing);
    EXPECT_NEAR(shown.width(), share, 0.01);
    EXPECT_NEAR(shown.height(), 20 * share / 300, 0.01);
    EXPECT_NEAR(shown.right(), 20 + 400, 0.01) << "aligned to the end";
}

TEST_F(DashboardChromeTest, ASwitchRowShowsItsBadgeOnlyWhenAskedAndSwitchesFromAnywhere)
{
    std::vector<bool> changes;
    for (const bool badge : {true, false}) {
        SCOPED_TRACE(badge ? "badge" : "no badge");
        show(360, std::make_shared<DashboardSwitchRow>(DashboardSwitchRowOptions{
                      .icon = shieldGlyph(),
                      .title = "System proxy",
                      .subtitle = "127.0.0.1:7890",
                      .value = false,
                      .onChanged = [&](bool on) { changes.push_back(on); },
                      .showBadge = badge}));
        EXPECT_EQ(find<lumiq::ShapeBadge>() != nullptr, badge);
        const QRectF row = boundsInView(*find<DashboardSwitchRow>()->findRenderBox());
        const QRectF knob = boundsInView(*find<lumiq::Switch>()->findRenderBox());
        // Half of the switch's 52 pixel slot is 26, and 12 is the gap to the row's end. A row
        // ending at x = 380 has its switch centred at 342.
        EXPECT_EQ(knob.center(), QPointF(row.right() - 12 - 26, row.center().y()))
            << "the switch's slot at the row's end";
        view.tap(knob.center());
        view.advance(400ms);
    }
    // The row's value stays false in both passes, since the callback records the change without
    // feeding it back. Both taps therefore ask for true.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(DashboardChromeTest, ACardsOutlineIsDrawnOverItsContent)
{
    const toolkit::Color red(0xFFFF0000);
    show(200, toolkit::ConstrainedBox::sized(
                  200, 120,
                  std::make_shared<DashboardCard>(
                      DashboardCardOptions{.padding = toolkit::EdgeInsets{},
                                           .side = toolkit::BorderSide{red, 3}},
                      toolkit::DecoratedBox::colored(toolkit::Color(0xFF0000FF)))));
    const QImage image = view.render();
    const double dpr = image.devicePixelRatio();
    // Takes logical coordinates and scales them to the image's device pixels, so the samples hold
    // at other pixel ratios.
    const auto at = [&](double x, double y) {
        return image.pixelColor(QPoint(int(x * dpr), int(y * dpr)));
    };
    // The outline is 3 wide, so 1.5 in from the left edge is its middle. With no padding the blue
    // content reaches under it, and would show here if it were painted last.
    EXPECT_GT(at(20 + 1.5, 20 + 60).red(), 200) << "the outline over the content's edge";
    EXPECT_LT(at(20 + 1.5, 20 + 60).blue(), 60);
    EXPECT_GT(at(20 + 100, 20 + 60).blue(), 200) << "the content inside it";
}

TEST(DashboardFadeOutTest, TheLast44PixelsFadeOrAllOfAShorterBox)
{
    struct Case {
        double height;
        std::array<double, 3> stops;
    };
    // The middle stop is where the fade starts, as a fraction of the height: (88 - 44) / 88 = 0.5.
    // At 44 or less it is 0, and an empty box gets 1 instead of a division by zero.
    const Case cases[] = {{0, {0, 1, 1}}, {30, {0, 0, 1}}, {44, {0, 0, 1}}, {88, {0, 0.5, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(dashboardFadeStops(c.height), c.stops) << c.height;
}

TEST_F(DashboardChromeTest, AFadeOut30HighFadesOverAllOfIt)
{
    show(200,
         toolkit::ConstrainedBox::sized(
             200, 30,
             std::make_shared<DashboardFadeOut>(std::make_shared<toolkit::SingleChildScrollView>(
                 toolkit::ScrollableOptions{},
                 toolkit::ConstrainedBox::sized(
                     200, 300, toolkit::DecoratedBox::colored(toolkit::Color(0xFF0000FF)))))));
    const QImage image = view.render();
    const double dpr = image.devicePixelRatio();
    // The blue box has no red: how far the page's red is gone says how much of the box shows.
    const auto redAt = [&](double y) {
        return image.pixelColor(QPoint(int(100 * dpr), int((20 + y) * dpr))).red();
    };
    // Sampled 10 pixels below the 30 high box, where the bare page shows. The page must have some
    // red, as it is the divisor: with a page red of 240, a reading of 120 gives a blueness of 0.5.
    const int page = redAt(40);
    const auto blueness = [&](double y) { return double(page - redAt(y)) / page; };
    EXPECT_GT(blueness(0.5), 0.9) << "opaque at the top";
    EXPECT_NEAR(blueness(15), 0.5, 0.1) << "half way down is half gone";
    EXPECT_LT(blueness(29.5), 0.1) << "gone at the bottom";
}

} // namespace
} // namespace views::dashboard::chrome_test
