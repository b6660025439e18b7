/*
 * Checks a completion row, a connected segment button and a title menu button by their laid-out
 * boxes and rendered pixels. show() puts a control at (20, 20) on a white page, and the expected
 * coordinates are built up from that origin. One view serves a whole test, so a case starts from
 * what the previous case left on screen, pointer position included. Text is examined through the
 * paragraphs found in the render tree, colours through single pixels compared with the theme's
 * scheme.
 */
#include "lumiq_ui/controls/completion_row.h"
#include "lumiq_ui/controls/dashboard_connected_button.h"
#include "lumiq_ui/controls/title_menu_button.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/render_view.h"
#include "toolkit/rendering/render_flex.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::near;

// Every paragraph below the node, in paint order.
void collectParagraphs(toolkit::RenderObject& node, std::vector<toolkit::RenderParagraph*>& found)
{
    // The node is tested before its children, so a label that precedes its detail in the tree also
    // precedes it in the result.
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&node))
        found.push_back(paragraph);
    node.visitChildren([&found](toolkit::RenderObject& child) { collectParagraphs(child, found); });
}

// Holds a single view for the test's lifetime, so repeated calls of show() replace the content of
// a live tree instead of starting from an empty one.
class AppControls : public ::testing::Test {
protected:
    // The content at (20, 20) on a white page, under the light kit theme.
    void show(toolkit::ComponentPtr content,
              toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        testing::showOnPage(
            view, std::make_shared<toolkit::DirectionScope>(direction, std::move(content)));
    }
    // The pointers lead into the current render tree, and a later show() may replace what they
    // point to. Collect them again after each one.
    [[nodiscard]] std::vector<toolkit::RenderParagraph*> paragraphs()
    {
        std::vector<toolkit::RenderParagraph*> found;
        collectParagraphs(view.root().renderView(), found);
        return found;
    }
    [[nodiscard]] const ColorScheme& scheme() const { return theme->colorScheme(); }

    // Serves only as the source of expected colours. show() does not pass it on, so the comparison
    // rests on kitTheme() giving the same scheme for the page.
    std::shared_ptr<const ThemeData> theme = testing::kitTheme();
    // Outlives the view whose segments listen to it.
    toolkit::ValueNotifier<bool> selected{false};
    // Declared last and therefore destroyed first, while the notifier above it still exists.
    toolkit::HeadlessView view{{360, 200}};
};

// Fixes the label and leaves open the two widths that decide the layout. The default detail makes
// a row with two paragraphs whenever there is room.
CompletionRowOptions suggestion(double labelWidth, double availableWidth, QString detail = "Rule")
{
    return {.label = "DOMAIN-SUFFIX",
            .detail = std::move(detail),
            .labelWidth = labelWidth,
            .availableWidth = availableWidth};
}

TEST_F(AppControls, ACompletionRowShowsItsDetailOnlyWithRoomBesideTheLabel)
{
    struct Case {
        const char* name;
        double labelWidth;
        double availableWidth;
        QString detail;
        double labelBox;
        bool detailShown;
    };
    // The detail needs more than labelWidth + 16. With a label of 120, 137 shows it and 136 does
    // not. Below the label's own width the label shrinks to what is available: 100 instead of 120.
    const Case cases[] = {
        {"room to spare", 120, 300, "Rule", 120, true},
        {"one past the gap", 120, 137, "Rule", 120, true},
        {"exactly the gap", 120, 136, "Rule", 120, false},
        {"narrower than the label column", 120, 100, "Rule", 100, false},
        {"no detail", 120, 300, "", 120, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The box stays 300 wide in every case. What varies is the width the options announce, and
        // it is this value that decides, not the room the row really has.
        show(toolkit::ConstrainedBox::sized(300, std::nullopt,
                                            std::make_shared<CompletionRow>(suggestion(
                                                row.labelWidth, row.availableWidth, row.detail))));
        const auto found = paragraphs();
        // A hidden detail is absent from the tree, not merely empty. The assertion also guards the
        // indexing below: the label is at 0 and the detail at 1.
        ASSERT_EQ(found.size(), row.detailShown ? 2u : 1u);
        EXPECT_EQ(found[0]->text().toPlainText(), "DOMAIN-SUFFIX");
        EXPECT_EQ(found[0]->size().width(), row.labelBox);
        EXPECT_EQ(found[0]->options().maxLines, 2);
        if (row.detailShown) {
            // At the row's end, 10 in from its edge.
            EXPECT_EQ(found[1]->transformTo(nullptr).map(QPointF(found[1]->size().width(), 0)).x(),
                      20 + 300 - 10);
            EXPECT_EQ(found[1]->options().overflow, toolkit::TextOverflow::Ellipsis);
        }
    }
}

TEST_F(AppControls, TheSelectedCompletionRowLiesOnThePrimaryContainer)
{
    struct Case {
        const char* name;
        bool selected;
        QRgb background;
        Argb label;
        Argb detail;
    };
    // An unselected row is expected to show the page's own colour behind its text, and to keep its
    // detail fainter than the label by using a different scheme colour.
    const Case cases[] = {
        {"selected", true, scheme().primaryContainer, scheme().onPrimaryContainer,
         scheme().onPrimaryContainer},
        {"not selected", false, testing::kPage.argb(), scheme().onSurface,
         scheme().onSurfaceVariant},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Room for the detail is ample here (300 against 120 + 16), so both text colours can be
        // read.
        CompletionRowOptions options = suggestion(120, 300);
        options.selected = row.selected;
        show(toolkit::ConstrainedBox::sized(300, std::nullopt,
                                            std::make_shared<CompletionRow>(options)));
        const auto found = paragraphs();
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0]->text().style.color, toolkit::Color(row.label));
        EXPECT_EQ(found[1]->text().style.color, toolkit::Color(row.detail));
        // Inside the row, in the gap between the label column and the detail.
        EXPECT_TRUE(near(view.render().pixel(20 + 10 + 120 + 8, 25), row.background));
    }
}

// A 100 × 48 segment of a group with outer radius 20 and inner radius 4 at (20, 20).
toolkit::ComponentPtr segment(bool first, bool last, bool selected, int* presses = nullptr)
{
    // The tight 100 × 48 box puts the corners at known pixels: right edge at 120, bottom edge at
    // 68. The counter is captured as a pointer, so it must still exist when the segment is last
    // pressed.
    return toolkit::ConstrainedBox::sized(
        100, 48,
        std::make_shared<DashboardConnectedButton>(
            DashboardConnectedButtonOptions{.selected = selected,
                                            .isFirst = first,
                                            .isLast = last,
                                            .outerRadius = 20,
                                            .innerRadius = 4,
                                            .restColor = toolkit::Color(0xFF000000),
                                            .onPressed =
                                                [presses] {
                                                    // The handler is set even when no counter was given;
                                                    // a null pointer just means that presses go
                                                    // uncounted.
                                                    if (presses)
                                                        ++*presses;
                                                },
                                            .label = "Rule mode"}));
}

TEST_F(AppControls, ASegmentRoundsItsOuterEdgesAndBothOnSelection)
{
    using enum toolkit::TextDirection;
    struct Case {
        const char* name;
        bool first;
        bool last;
        toolkit::TextDirection direction;
        bool selectedLater;
        bool leftRound;
        bool rightRound;
    };
    // First and last refer to the reading direction: the first segment is round on the left in
    // left-to-right text and on the right in right-to-left. Selection rounds both sides wherever
    // the segment stands.
    const Case cases[] = {
        {"alone in its group", true, true, LeftToRight, false, true, true},
        {"first", true, false, LeftToRight, false, true, false},
        {"first, right to left", true, false, RightToLeft, false, false, true},
        {"last", false, true, LeftToRight, false, false, true},
        {"between two", false, false, LeftToRight, false, false, false},
        {"between two, selected", false, false, LeftToRight, true, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        show(segment(row.first, row.last, false), row.direction);
        // The segment is shown unselected first and then selected, so the case goes through the
        // change itself. The 300 ms let shape and colour arrive before the picture is taken.
        if (row.selectedLater) {
            show(segment(row.first, row.last, true), row.direction);
            view.advance(milliseconds(300));
        }
        const QImage image = view.render();
        // 4 in from a corner lies outside a 20 corner and inside a 4 one.
        const auto rounded = [&image](int x, int y) {
            // A rounded corner is cut away and shows the page. The centre of pixel (24, 24) lies
            // 15.5 from (40, 40) along both axes, about 21.9 away and thus beyond a radius of 20.
            return near(image.pixel(x, y), testing::kPage.argb(), 8);
        };
        EXPECT_EQ(rounded(24, 24), row.leftRound);
        EXPECT_EQ(rounded(24, 63), row.leftRound);
        // 115 and 63 mirror 24 on the far sides: their pixel centres are also 4.5 in from the
        // edges at 120 and 68.
        EXPECT_EQ(rounded(115, 24), row.rightRound);
        EXPECT_EQ(rounded(115, 63), row.rightRound);
        // The segment's centre, (20 + 50, 20 + 24), which no corner radius reaches.
        const QRgb middle = image.pixel(70, 44);
        EXPECT_TRUE(near(middle, row.selectedLater ? scheme().primary : 0xFF000000))
            << std::hex << middle;
    }
}

TEST_F(AppControls, ASegmentTurnsPrimaryOverItsSelectionTimeAndReportsPresses)
{
    int presses = 0;
    // The builder listens to the notifier, so setting the value rebuilds the segment in place. The
    // counter's address goes into every rebuilt segment, and presses before or after a change add
    // to the same number.
    show(std::make_shared<toolkit::ListenableBuilder>(
        selected, [this, &presses](toolkit::BuildContext&) {
            return segment(true, false, selected.value(), &presses);
        }));
    selected.setValue(true);
    // Builds the selected segment without letting time pass, so the first measurement below is
    // taken at the start of the transition.
    view.pump();
    const toolkit::Color primary(scheme().primary);
    // Sum of the three channel differences from primary: 0 once the colour has fully arrived,
    // larger the further it still has to go.
    const auto distance = [this, &primary] {
        const QRgb pixel = view.render().pixel(70, 44);
        return std::abs(qRed(pixel) - qRed(primary.argb())) +
               std::abs(qGreen(pixel) - qGreen(primary.argb())) +
               std::abs(qBlue(pixel) - qBlue(primary.argb()));
    };
    const int atStart = distance();
    view.advance(milliseconds(100));
    const int partWay = distance();
    view.advance(milliseconds(200));
    EXPECT_GT(atStart, partWay);
    // More than 12 at 100 ms rules out a colour that jumped to its goal, while at most 6 at 300 ms
    // leaves 2 per channel for rounding.
    EXPECT_GT(partWay, 12);
    EXPECT_LE(distance(), 6);

    view.tap({70, 44});
    view.advance(milliseconds(600));
    EXPECT_EQ(presses, 1);
}

TEST_F(AppControls, TheTitleButtonSetsItsChevronByDensityAndShowsNoHover)
{
    struct Case {
        const char* name;
        TitleMenuButton::Density density;
        double chevron;
        double spacing;
    };
    const Case cases[] = {{"dense", TitleMenuButton::Density::Dense, 16, 2},
                          {"regular", TitleMenuButton::Density::Regular, 20, 4}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        int taps = 0;
        show(std::make_shared<TitleMenuButton>("Profiles", row.density, [&taps] { ++taps; }));
        // Takes the first flex below the view, which must be the button's own row. The two
        // assertions check this before its children are used.
        auto* flex = testing::findRender<toolkit::RenderFlex>(view.root().renderView());
        ASSERT_NE(flex, nullptr);
        ASSERT_EQ(flex->children().size(), 2u);
        const toolkit::RenderBox& title = *flex->children()[0];
        const toolkit::RenderBox& chevron = *flex->children()[1];
        EXPECT_EQ(chevron.size(), QSizeF(row.chevron, row.chevron));
        // Both offsets are relative to the flex, so the chevron's left edge less the title's right
        // edge is the gap itself, wherever the button stands on the page.
        EXPECT_EQ(chevron.parentData()->offset.x() -
                      (title.parentData()->offset.x() + title.size().width()),
                  row.spacing);

        // Two in from the row's left end at half its height, turned into view coordinates for the
        // pointer.
        const QPointF middle =
            flex->transformTo(nullptr).map(QPointF(2, flex->size().height() / 2));
        const QImage before = view.render();
        view.hover(middle);
        view.advance(milliseconds(200));
        // Whole images are compared, so a change anywhere in the view would count as a hover
        // effect, not just one under the pointer. The 200 ms give a fading tint time to appear.
        EXPECT_EQ(view.render(), before);
        view.tap(middle);
        view.advance(milliseconds(300));
        EXPECT_EQ(taps, 1);
        // The next case uses the same view and takes its picture before hovering, so the pointer
        // must not still be resting there.
        view.mouseLeave();
    }
}

} // namespace
} // namespace lumiq
