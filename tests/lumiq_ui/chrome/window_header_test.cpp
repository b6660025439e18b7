/*
 * Tests the window header and two pieces shown with it: its layout above the page, the update
 * notes text and the disclaimer page. The bar's tests share a fixture whose show() mounts the bar
 * in a headless window; they then read rectangles through global keys, compare rendered pixels or
 * send pointer input in simulated time. The layout and notes tests build small views of their own
 * and capture a build context from inside the tree. The disclaimer test starts an asynchronous
 * task, answers the pushed page and drains microtasks before it reads the result.
 */
#include "lumiq_ui/chrome/disclaimer_prompt.h"
#include "lumiq_ui/chrome/update_notes_span.h"
#include "lumiq_ui/chrome/window_header_bar.h"
#include "lumiq_ui/chrome/window_header_layout.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/caption_icon.h"
#include "lumiq_ui/theme/typography.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"
#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using std::chrono::milliseconds;
using testing::globalRectOf;

constexpr toolkit::Color kBackdrop(0xFFFF0000);

// A 400 wide window holding only the header bar at its top, over a red backdrop.
class HeaderBar : public ::testing::Test {
protected:
    // Mounts the bar anew with the given options and lays it out at once. The theme is kept in
    // m_theme so that scheme() answers for what was last shown; calling scheme() before the first
    // show() would dereference a null pointer.
    void show(WindowHeaderBarOptions options, std::shared_ptr<const ThemeData> theme = {},
              double textScale = 1.0)
    {
        // The facts are copied and changed in one field, so the window's other media facts stay as
        // they were. They are set on each call because a text scale left from an earlier case
        // would otherwise carry over.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        m_theme = theme ? std::move(theme) : testing::kitTheme();
        // The bottom edge stays unset: the bar is stretched across the window but chooses its own
        // height, so the 32 expected below is measured and not imposed by the stack.
        toolkit::Positioned::Edges top;
        top.left = top.top = top.right = 0.0;
        view.setContent(std::make_shared<Theme>(
            m_theme,
            toolkit::DecoratedBox::colored(
                kBackdrop,
                std::make_shared<toolkit::Stack>(
                    std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                        top, std::make_shared<WindowHeaderBar>(std::move(options), bar.key()))},
                    toolkit::Alignment::topLeft, toolkit::StackFit::Expand))));
        view.pump();
    }

    // Three caption buttons in a row, each keyed; the icon is the given one, else a glyph.
    [[nodiscard]] toolkit::ComponentPtr captionButtons(toolkit::ComponentPtr icon = {})
    {
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        std::vector<toolkit::ComponentPtr> buttons;
        const CaptionGlyph glyphs[] = {CaptionGlyph::Minimize, CaptionGlyph::Maximize,
                                       CaptionGlyph::Close};
        for (int i = 0; i < 3; ++i) {
            // The three buttons add to one counter, so captionPresses tells how many presses there
            // were but not which button took them. A given icon is one component shared by all
            // three.
            buttons.push_back(std::make_shared<IconButton>(
                IconButtonOptions{.onPressed = [this] { ++captionPresses; },
                                  .icon = icon ? icon : std::make_shared<CaptionIcon>(glyphs[i])},
                buttonKeys[i].key()));
        }
        return toolkit::Flex::row(std::move(buttons), row);
    }

    [[nodiscard]] const ColorScheme& scheme() const { return m_theme->colorScheme(); }

    toolkit::GlobalKey bar;
    toolkit::GlobalKey buttonKeys[3];
    int captionPresses = 0;
    toolkit::HeadlessView view{{400, 100}};

private:
    std::shared_ptr<const ThemeData> m_theme;
};

// The bar must stay 32 high and its buttons 46 wide whatever would normally scale a control: text
// size, visual density in either direction, or an icon of 60 × 60 that exceeds the button both
// ways.
TEST_F(HeaderBar, CaptionButtonsKeepTheirSizeAtAnyTextScaleOrDensity)
{
    struct Case {
        const char* name;
        double textScale;
        VisualDensity density;
        bool oversizedIcon = false;
    };
    const Case cases[] = {
        {"standard", 1.0, {}},      {"large text", 2.0, {}},
        {"compact", 1.0, {-2, -2}}, {"comfortable, larger text", 1.5, {-1, -1}},
        {"spacious", 1.0, {2, 2}},  {"an icon larger than the button", 1.0, {}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        show({.actions = captionButtons(row.oversizedIcon ? toolkit::ConstrainedBox::sized(60, 60)
                                                          : nullptr)},
             ThemeData::create({.colorScheme = ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4),
                                .visualDensity = row.density}),
             row.textScale);
        EXPECT_EQ(globalRectOf(bar), QRectF(0, 0, 400, 32));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The buttons are counted back from the right edge: 400 - 46 × 3 = 262 for the first,
            // then 308 and 354, so the last one ends exactly at 400.
            EXPECT_EQ(globalRectOf(buttonKeys[i]), QRectF(400 - 46 * (3 - i), 0, 46, 32));
        }
    }
}

// Without an opacity the bar must hide the red backdrop. With 0.5 the expected colour is worked
// out by blending the fill at half alpha over that backdrop, which a bar blended over some other
// opaque surface would miss.
TEST_F(HeaderBar, ABackgroundOpacityShowsAPartlyTransparentControlFill)
{
    struct Case {
        const char* name;
        std::optional<double> opacity;
    };
    for (const Case row : {Case{"opaque", std::nullopt}, Case{"half", 0.5}}) {
        SCOPED_TRACE(row.name);
        show({.backgroundOpacity = row.opacity});
        const QImage image = view.render();
        const toolkit::Color fill(scheme().controlFill());
        // Over an opaque surface the fill is opaque too; otherwise the backdrop shows through.
        const toolkit::Color expected =
            row.opacity ? toolkit::Color::alphaBlend(fill.withAlpha(*row.opacity), kBackdrop)
                        : fill;
        // This point lies inside the bar and clear of the hairline in row 31. The channels may
        // differ by 1 because blending rounds to whole steps.
        const QRgb pixel = image.pixel(100, 12);
        EXPECT_NEAR(qRed(pixel), qRed(expected.argb()), 1);
        EXPECT_NEAR(qGreen(pixel), qGreen(expected.argb()), 1);
        EXPECT_NEAR(qBlue(pixel), qBlue(expected.argb()), 1);
        // The hairline along the bottom, and nothing of the bar below it.
        EXPECT_NE(image.pixel(100, 31), pixel);
        // The bar covers rows 0 to 31, so row 32 is the first that must be pure backdrop.
        EXPECT_EQ(image.pixel(100, 32), kBackdrop.argb());
    }
}

TEST_F(HeaderBar, APanMovesTheWindowAndADoubleTapCallsBack)
{
    int drags = 0;
    int doubleTaps = 0;
    show({.onStartDragging = [&drags] { ++drags; },
          .onDoubleTap = [&doubleTaps] { ++doubleTaps; },
          .actions = captionButtons()});

    view.pointerDown({100, 16});
    // Ten moves of 4 pixels, 8 ms apart, make one pan of 40 pixels. The callback must run once for
    // the whole pan, not once for each move.
    for (int x = 104; x <= 140; x += 4) {
        view.advance(milliseconds(8));
        view.pointerMove({double(x), 16});
    }
    view.pointerUp({140, 16});
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(doubleTaps, 0);

    // The pause keeps the release of the pan from being paired with the first tap below. The 60 ms
    // between the taps is short enough to make them a double tap.
    view.advance(milliseconds(500));
    view.tap({100, 16});
    view.advance(milliseconds(60));
    view.tap({100, 16});
    view.advance(milliseconds(500));
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_EQ(drags, 1);

    // A drag that starts on a caption button belongs to the button, not to the window.
    const QPointF close = globalRectOf(buttonKeys[2]).center();
    // The close button's centre is at (377, 16). The drag ends 40 pixels to the left at 337, which
    // is over the middle button, so the release must not count as a press; the single press
    // expected at the end comes from the tap that follows.
    view.pointerDown(close);
    for (int dx = 4; dx <= 40; dx += 4) {
        view.advance(milliseconds(8));
        view.pointerMove(close - QPointF(dx, 0));
    }
    view.pointerUp(close - QPointF(40, 0));
    view.tap(close);
    view.advance(milliseconds(500));
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(captionPresses, 1);
}

TEST(WindowHeaderLayoutTest, TheContentFillsTheWindowBelowTheHeaderWhichHasAnOverlay)
{
    toolkit::HeadlessView view({400, 300});
    toolkit::GlobalKey header;
    toolkit::OverlayState* headerOverlay = nullptr;
    const auto show = [&](const toolkit::GlobalKey& content) {
        // The box fixes the header's height at 32 and leaves its width free up to infinity. Of the
        // window's 300 that leaves 268 for the content.
        view.setContent(std::make_shared<WindowHeaderLayout>(
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{0, toolkit::kInfinity, 32, 32},
                probe([&headerOverlay](toolkit::BuildContext& context) {
                    // Looked up while the header builds, because the overlay is found through the
                    // header's own ancestors; the pointer stays null if there is none above it.
                    headerOverlay = toolkit::Overlay::of(context);
                }),
                header.key()),
            testing::filling(content)));
        view.pump();
    };
    toolkit::GlobalKey first;
    show(first);
    EXPECT_EQ(globalRectOf(header), QRectF(0, 0, 400, 32));
    EXPECT_EQ(globalRectOf(first), QRectF(0, 32, 400, 268));
    EXPECT_NE(headerOverlay, nullptr);

    // A new child shows at once, in the same place.
    toolkit::GlobalKey second;
    show(second);
    // A key whose component has left the tree gives an empty rectangle, which shows that the old
    // content was removed and not just covered.
    EXPECT_EQ(globalRectOf(first), QRectF());
    EXPECT_EQ(globalRectOf(second), QRectF(0, 32, 400, 268));
}

TEST(UpdateNotes, TheTagTitlesTheBodysChangeLogOrItsHyphenList)
{
    toolkit::TextStyle red;
    red.color = toolkit::Color(0xFFFF0000);
    // An empty optional means that the reader found no change log, and the hyphen list is then
    // used instead.
    const UpdateNotesReader noLog = [](const QString&) {
        return std::optional<std::vector<toolkit::TextSpan>>();
    };
    // The first run begins with a line break of its own. The text expected from this reader has
    // two breaks between the tag and "Fixes", so the title's breaks and this one must not add up
    // to three.
    const UpdateNotesReader log = [&red](const QString&) {
        return std::optional<std::vector<toolkit::TextSpan>>(
            {{"\nFixes\n", red, {}}, {"• Faster start\n", {}, {}}});
    };
    struct Case {
        const char* name;
        std::optional<QString> body;
        UpdateNotesReader reader;
        QString text;
    };
    // An item needs a hyphen first on its line, after optional blanks, then a blank and some text.
    // So "  -\tsecond  " becomes "- second ", while "-", "- ", "-no blank" and "x - not an item"
    // are dropped. With no body, the runs of the log reader do not appear either.
    const Case cases[] = {
        {"no hyphen lines", "Just prose.\nMore prose.", {}, "v2.1 \n\n"},
        {"no body", std::nullopt, log, "v2.1 \n\n"},
        {"hyphen list",
         "Intro\n- first\n  -\tsecond  \n-\n- \n-no blank\nx - not an item\n\t - third",
         {},
         "v2.1 \n\n- first \n- second \n- third \n"},
        {"reader finds nothing", "- only item", noLog, "v2.1 \n\n- only item \n"},
    };
    toolkit::HeadlessView view({100, 100});
    toolkit::BuildContext* context = nullptr;
    // The text styles are resolved from a context below the theme. The captured pointer is valid
    // while this content stays mounted, so the view has to outlive the loop.
    view.setContent(std::make_shared<Theme>(
        testing::kitTheme(),
        probe([&context](toolkit::BuildContext& built) { context = &built; })));
    view.pump();
    ASSERT_NE(context, nullptr);
    const toolkit::TextStyle& title = resolveTextStyle(AppTextStyle::Title2, *context);
    const toolkit::TextStyle& line = resolveTextStyle(AppTextStyle::Subheadline, *context);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const toolkit::TextSpan span = updateNotesSpan(*context, "v2.1", row.body, row.reader);
        EXPECT_EQ(span.toPlainText(), row.text);
        EXPECT_EQ(span.style, title);
        // Even without any item the span must have a child, and back() on an empty list would be
        // undefined.
        ASSERT_FALSE(span.children.empty());
        EXPECT_EQ(span.children.back().style.fontSize, line.fontSize);
    }
    // The body holds a valid hyphen item, yet the reader's runs win over it.
    const toolkit::TextSpan fromLog = updateNotesSpan(*context, "v2.1", "- ignored", log);
    EXPECT_EQ(fromLog.toPlainText(), "v2.1 \n\nFixes\n• Faster start\n");
    ASSERT_EQ(fromLog.children.size(), 2u);
    EXPECT_EQ(fromLog.children[0].style, red) << "the reader's runs keep their own styles";
}

TEST(Disclaimer, CompletesWithTrueOnlyWhenThePageAnswersTrue)
{
    struct Case {
        const char* name;
        bool mobile;
        // An empty outer optional stands for leaving by the back key; a filled one is the value
        // the page is popped with.
        std::optional<std::any> answer;
        bool accepted;
    };
    const Case cases[] = {
        {"accepted on the desktop", false, std::any(true), true},
        {"accepted in the mobile layout", true, std::any(true), true},
        {"refused", false, std::any(false), false},
        {"closed by back on the desktop", false, std::nullopt, false},
        {"closed by back in the mobile layout", true, std::nullopt, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        testing::KitNavigatorView nav(
            std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
                return toolkit::DecoratedBox::colored(toolkit::Color(0xFFFFFFFF));
            }),
            QSizeF(400, 400), row.mobile);
        int built = 0;
        // The task stays pending until the page is popped, so the page must be pumped in and
        // answered before the result is read.
        auto pending = test_support::start(showDisclaimer(nav.key, [&built] {
            ++built;
            return toolkit::DecoratedBox::colored(toolkit::Color(0xFF0000FF));
        }));
        nav.tester->pumpAndSettle();
        EXPECT_EQ(built, 1);
        ASSERT_EQ(nav.navigator().history().size(), 2u);
        if (row.answer)
            nav.navigator().pop(*row.answer);
        else
            EXPECT_TRUE(nav.navigator().handleBackRequest());
        // The first drain lets the waiting task see the pop, the pumping runs the leaving
        // animation, and the second drain delivers what its end completes.
        testing::drainMicrotasks();
        nav.tester->pumpAndSettle();
        testing::drainMicrotasks();
        ASSERT_TRUE(pending->done);
        EXPECT_EQ(pending->get(), row.accepted);
        EXPECT_EQ(nav.navigator().history().size(), 1u);
    }

    // Before the navigator is built there is nothing to show it on.
    toolkit::GlobalKey unbuilt;
    // With a key that has no navigator the task must finish at once with false, without any frame
    // or drain; waiting here would never end.
    auto pending = test_support::start(
        showDisclaimer(unbuilt, [] { return toolkit::DecoratedBox::colored(kBackdrop); }));
    ASSERT_TRUE(pending->done);
    EXPECT_FALSE(pending->get());
}

} // namespace
} // namespace lumiq
