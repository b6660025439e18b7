/*
 * Lays out ScaffoldBar, AppBar and FloatingHeader in a headless view 400 wide and checks heights,
 * title placement, the loading strip and the painted fade. Most tests go through Bars::show(),
 * which aligns the content to the top left, so that global rectangles can be compared with plain
 * numbers. Tables of cases share one view and replace its content on each pass. The last test
 * bypasses show(), because it needs a plain white, tappable backdrop behind the header.
 */
#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/sheet/sheet_header.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"

#include "toolkit/painting/text_painter.h"
#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_pointer_policy.h"
#include "toolkit/rendering/render_stack.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::globalRectOf;

class Bars : public ::testing::Test {
protected:
    // The text scale is set on each call, so a test that leaves it out gets 1.0 again whatever an
    // earlier call used. The other media facts of the view are kept.
    void show(toolkit::ComponentPtr content, double textScale = 1.0)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        view.setContent(
            testing::inWindow(view, std::make_shared<toolkit::Align>(std::move(content),
                                                                     toolkit::Alignment::topLeft)));
        view.pump();
    }

    // Outlives the view whose bars listen to it.
    toolkit::ValueNotifier<bool> loading{true};
    toolkit::HeadlessView view{{400, 300}};
};

// The builder runs later, during the build, which is why it captures compact by value. The loading
// pointer is not owned and has to outlive the bar; null stands for a bar without a strip.
std::shared_ptr<ScaffoldBar> titledBar(bool compact,
                                       toolkit::ValueNotifier<bool>* loading = nullptr)
{
    return std::make_shared<ScaffoldBar>(ScaffoldBarOptions{
        .compact = compact,
        .builder = [compact](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<AppBar>(AppBarOptions{
                .title = std::make_shared<toolkit::Text>(QStringLiteral("Title")),
                .toolbarHeight =
                    compact ? std::optional<double>(ScaffoldBar::kCompactHeight) : std::nullopt});
        },
        .loading = loading});
}

TEST_F(Bars, ACompactBarHasNoFloatingHeader)
{
    struct Case {
        const char* name;
        bool compact;
        double height;
        bool scrim;
    };
    // The expected height is checked twice below: as the bar announces it through
    // preferredHeight() and as layout produces it with the height left free. The two must agree,
    // since a scaffold can reserve the first while the second is what is seen.
    const Case cases[] = {{"page", false, 72, true}, {"sheet", true, 48, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::GlobalKey box;
        auto bar = titledBar(row.compact);
        EXPECT_EQ(bar->preferredHeight(), row.height);
        show(std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{400, 400, 0, toolkit::kInfinity}, bar, box.key()));
        EXPECT_EQ(globalRectOf(box).height(), row.height);
        // The pointer policy serves as the mark of the floating header, so its absence from the
        // sheet's bar shows that no header was built there.
        EXPECT_EQ(testing::findRender<toolkit::RenderPointerPolicy>(*box.currentRenderBox()) !=
                      nullptr,
                  row.scrim);
    }
}

TEST_F(Bars, TheLoadingStripHangsBelowTheBarWithoutGrowingIt)
{
    toolkit::GlobalKey box;
    show(std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{400, 400, 0, toolkit::kInfinity}, titledBar(false, &loading),
        box.key()));
    EXPECT_EQ(globalRectOf(box).height(), 72);
    auto* stack = testing::findRender<toolkit::RenderStack>(*box.currentRenderBox());
    ASSERT_NE(stack, nullptr);
    toolkit::RenderBox* strip = nullptr;
    // Each visit overwrites the pointer, so the last child remains, which is the strip.
    stack->visitChildren([&strip](toolkit::RenderObject& child) {
        strip = static_cast<toolkit::RenderBox*>(&child);
    });
    ASSERT_NE(strip, nullptr);
    // Starts at 72, exactly where the bar ends, and so lies wholly outside the bar's box, whose
    // height stays 72.
    EXPECT_EQ(globalRectOf(*strip), QRectF(0, 72, 400, 3));
}

TEST_F(Bars, TheTitleKeepsItsSizeUnderLargeTextAndEndsInAnEllipsis)
{
    struct Case {
        const char* name;
        QString title;
        bool cut;
    };
    // Both titles go through the same checks, but only the overlong one, 6 * 23 = 138 characters,
    // runs out of room. That tells a title that may be cut from one that really was.
    const Case cases[] = {
        {"short", QStringLiteral("Title"), false},
        {"overlong", QString(QStringLiteral("A very long page title ")).repeated(6), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::GlobalKey box;
        show(std::make_shared<toolkit::ConstrainedBox>(
                 toolkit::BoxConstraints{400, 400, 0, toolkit::kInfinity},
                 std::make_shared<AppBar>(
                     AppBarOptions{.title = std::make_shared<toolkit::Text>(row.title)}),
                 box.key()),
             1.5);
        auto* title = testing::findRender<toolkit::RenderParagraph>(*box.currentRenderBox());
        ASSERT_NE(title, nullptr);
        // The view asks for 1.5, yet the paragraph is laid out at 1.0.
        EXPECT_EQ(title->options().textScale, 1.0);
        EXPECT_EQ(title->options().maxLines, 1);
        EXPECT_EQ(title->options().overflow, toolkit::TextOverflow::Ellipsis);
        EXPECT_EQ(title->painter().didExceedMaxLines(), row.cut);
        EXPECT_LE(globalRectOf(*title).right(), 400);
    }
}

TEST_F(Bars, ACentredTitleStandsInTheMiddleOfTheBarClearOfItsSlots)
{
    // A 400 wide desktop bar: the leading slot is 84 wide, the title box 20 high.
    struct Case {
        const char* name;
        bool leading;
        double actionsWidth;
        double titleWidth;
        bool centred;
        toolkit::TextDirection direction;
        double titleX;
    };
    using enum toolkit::TextDirection;
    // In the second case centring would put the title at 110 to 290, but the actions begin at 400
    // - 120 = 280, so it moves to 100. In the third the room is 400 - 84 - 120 = 196, less than
    // 240, so the title fills it from 84. Mirrored, the actions cover 0 to 120 and push the title
    // right, from 110 to 120. Without centring it starts 16 after the leading slot, at 84 + 16 =
    // 100.
    const Case cases[] = {
        {"centred on the bar, not between the slots", true, 40, 100, true, LeftToRight, 150},
        {"slid left to clear wide actions", true, 120, 180, true, LeftToRight, 100},
        {"cut to the room between the slots", true, 120, 240, true, LeftToRight, 84},
        {"mirrored", true, 120, 180, true, RightToLeft, 120},
        {"after the leading slot and its spacing", true, 40, 100, false, LeftToRight, 100},
        {"at the start without a leading slot", false, 40, 100, false, LeftToRight, 0},
        {"at the right edge without a leading slot", false, 40, 100, false, RightToLeft, 300},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::GlobalKey title;
        toolkit::GlobalKey actions;
        // Tight constraints fix the width of the actions, so the room left for the title is known
        // beforehand.
        std::vector<toolkit::ComponentPtr> actionRow{std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{row.actionsWidth, row.actionsWidth, 40, 40}, nullptr,
            actions.key())};
        show(std::make_shared<toolkit::DirectionScope>(
            row.direction,
            toolkit::ConstrainedBox::sized(
                400, std::nullopt,
                std::make_shared<AppBar>(AppBarOptions{
                    .leading = row.leading ? toolkit::ConstrainedBox::sized(40, 40) : nullptr,
                    .title = std::make_shared<toolkit::ConstrainedBox>(
                        toolkit::BoxConstraints{row.titleWidth, row.titleWidth, 20, 20}, nullptr,
                        title.key()),
                    .actions = actionRow,
                    .centerTitle = row.centred}))));
        const double room = 400 - (row.leading ? 84 : 0) - row.actionsWidth;
        // The top is (72 - 20) / 2 = 26, the title being centred in the height of the bar. Its
        // width is its own unless the room is smaller.
        EXPECT_EQ(globalRectOf(title), QRectF(row.titleX, 26, std::min(row.titleWidth, room), 20));
        EXPECT_EQ(globalRectOf(actions).left(),
                  row.direction == LeftToRight ? 400 - row.actionsWidth : 0);
    }
}

TEST_F(Bars, TheFloatingHeaderIsSolidAboveItsFadeAndClearBelowItsOverhang)
{
    const toolkit::Color ink(0xFF000000);
    int taps = 0;
    toolkit::PointerListenerCallbacks count;
    // Counts presses that reach the backdrop. Opaque hit testing is needed because the coloured
    // box has no child that could be hit in its place.
    count.onDown = [&taps](const toolkit::PointerEvent&) { ++taps; };
    view.setContent(std::make_shared<toolkit::Stack>(
        std::vector<toolkit::ComponentPtr>{
            std::make_shared<toolkit::Listener>(
                count, toolkit::DecoratedBox::colored(toolkit::Color(0xFFFFFFFF), nullptr),
                toolkit::HitTestBehavior::Opaque),
            std::make_shared<toolkit::Align>(
                std::make_shared<FloatingHeader>(ink, 0.5, 16.0,
                                                 toolkit::ConstrainedBox::sized(400, 100)),
                toolkit::Alignment::topLeft)},
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand));
    const QImage image = view.render();
    // One channel is enough, as black over white gives nothing but greys.
    const auto shade = [&image](int y) { return qRed(image.pixel(200, y)); };
    // Black over white down to y = 50, then fading to nothing at 116.
    EXPECT_EQ(shade(10), 0);
    // The header's child is 100 high and solid for a share of 0.5, hence to 50; the overhang of 16
    // carries the fade on to 116. Row 49 is therefore still fully black.
    EXPECT_EQ(shade(49), 0);
    EXPECT_GT(shade(80), shade(55));
    EXPECT_GE(shade(115), 250);
    EXPECT_EQ(shade(120), 255);
    view.tap({200, 40});
    view.tap({200, 110});
    // One tap falls on the solid part and one on the overhang between 100 and 116; both pass
    // through the header to what lies behind it.
    EXPECT_EQ(taps, 2);
}

} // namespace
} // namespace lumiq
