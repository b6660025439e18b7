/*
 * Checks what LumiqScaffold and AppBarClearance tell the content below a bar and where they place
 * it. A probe built by reader() copies the padding and inset scopes visible at its position into a
 * Seen, while global keys give the matching rectangles, so a test can compare what the body was
 * told with where it was put. Room that the layout has already taken up must be reported as zero,
 * or the body would clear it twice. Two further groups cover scrolling to a focused item and the
 * pixels painted behind the title.
 */
#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/app_bar_clearance.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/theme/surface_level.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using testing::globalRectOf;

// What a page's body is told about the chrome over it.
struct Seen {
    toolkit::EdgeInsets padding;
    toolkit::EdgeInsets viewInsets;
    // Empty means that no such scope was found above the body, which differs from a scope that
    // reports 0.
    std::optional<double> floatingBar;
    std::optional<double> topInset;
    // A value that no expectation uses, so a reader that was never built cannot pass for one that
    // saw an inset of 0.
    double bottomInset = -1;
};

// The values are taken anew whenever the probe is built, so one Seen can serve several layouts in
// turn and holds the latest. It is captured by reference and must be alive for as long as builds
// can happen.
toolkit::ComponentPtr reader(Seen& seen)
{
    return probe([&seen](toolkit::BuildContext& context) {
        seen = {toolkit::MediaScope::paddingOf(context), toolkit::MediaScope::viewInsetsOf(context),
                FloatingBarScope::maybeHeightOf(context), TopInsetScope::maybeInsetOf(context),
                BottomInsetScope::insetOf(context)};
    });
}

// With a key the app bar is wrapped in a box that allows any size, which makes it measurable
// without constraining it. The key is used when the builder runs, so it has to live until then.
std::shared_ptr<const ScaffoldBar> barOf(toolkit::GlobalKey* key = nullptr, bool compact = false)
{
    return std::make_shared<ScaffoldBar>(ScaffoldBarOptions{
        .compact = compact, .builder = [key](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            auto title = std::make_shared<toolkit::Text>(QStringLiteral("Title"));
            if (!key)
                return std::make_shared<AppBar>(AppBarOptions{.title = title});
            return std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{0, toolkit::kInfinity, 0, toolkit::kInfinity},
                std::make_shared<AppBar>(AppBarOptions{.title = title}), key->key());
        }});
}

class Scaffold : public ::testing::Test {
protected:
    void show(toolkit::ComponentPtr content)
    {
        view.setContent(testing::inWindow(view, std::move(content)));
        view.pump();
    }

    toolkit::HeadlessView view{{400, 800}};
};

TEST_F(Scaffold, PublishesTheBarOverThePageToTheBodyOrToTheHeader)
{
    // The second inset is the top one. The bar's 72 comes on top of it, which gives the 104
    // expected below.
    testing::setPadding(view, {0, 32, 0, 0});
    toolkit::GlobalKey bar;
    toolkit::GlobalKey body;
    Seen seen;
    show(std::make_shared<LumiqScaffold>(
        ScaffoldOptions{.appBar = barOf(&bar), .body = testing::filling(body, reader(seen))}));
    EXPECT_EQ(seen.padding.top, 104);
    EXPECT_EQ(seen.floatingBar, 104);
    // The body runs under the bar, which is confined to the window padding and its own height.
    EXPECT_EQ(globalRectOf(body), QRectF(0, 0, 400, 800));
    EXPECT_LE(globalRectOf(bar).height(), 104);

    toolkit::GlobalKey header;
    toolkit::GlobalKey below;
    show(std::make_shared<LumiqScaffold>(
        ScaffoldOptions{.appBar = barOf(),
                        .body = testing::filling(below, reader(seen)),
                        .header = [&header](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                            return std::make_shared<toolkit::ConstrainedBox>(
                                toolkit::BoxConstraints::tightFor(400, 40), nullptr, header.key());
                        }}));
    EXPECT_EQ(globalRectOf(header).top(), 104);
    // The header takes its 40 directly under the bar, 104 + 40 = 144, and the body follows it
    // instead of running beneath.
    EXPECT_EQ(globalRectOf(below).top(), 144);
    EXPECT_EQ(seen.padding.top, 0);
    // Comparing an optional with 0 fails if it is empty, so the scaffold has to publish an
    // explicit zero here and not merely leave the value out.
    EXPECT_EQ(seen.floatingBar, 0);
    EXPECT_EQ(seen.topInset, 0);
}

TEST_F(Scaffold, InAFormSheetTakesOnlyItsContentsHeightUnderTheSheetsToolBar)
{
    testing::setPadding(view, {0, 32, 0, 0});
    toolkit::GlobalKey frame;
    Seen seen;
    // Fixed at 100 high, so that whatever the frame measures beyond that was added by the
    // scaffold.
    auto body = std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints::tightFor(std::nullopt, 100), reader(seen));
    show(std::make_shared<SheetProvider>(
        SheetType::FormSheet,
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0, 400, 0, 800},
            std::make_shared<LumiqScaffold>(
                ScaffoldOptions{.appBar = barOf(nullptr, true), .body = body}),
            frame.key()))));
    EXPECT_EQ(seen.floatingBar, 68);
    // No frame stretches it: the scaffold is as high as the body and the window padding it
    // clears, which the body no longer sees.
    EXPECT_EQ(seen.padding.top, 0);
    // The body's 100 and the window's 32. The bar is reported to the body through the scope and
    // adds nothing to the height.
    EXPECT_EQ(globalRectOf(frame).height(), 132);
}

TEST_F(Scaffold, AFootRaisesTheBottomInsetEvenWhileHidden)
{
    struct Case {
        const char* name;
        bool hidden;
    };
    for (const Case row : {Case{"shown", false}, Case{"hidden", true}}) {
        SCOPED_TRACE(row.name);
        Seen seen;
        bool footBuilt = false;
        // The outer scope's 10 must be added to and not replaced: 10 + 64 = 74.
        show(std::make_shared<BottomInsetScope>(
            10.0, std::make_shared<LumiqScaffold>(ScaffoldOptions{
                      .body = reader(seen),
                      .foot = probe([&footBuilt](toolkit::BuildContext&) { footBuilt = true; }),
                      .footHidden = row.hidden,
                      .footExtent = 64})));
        EXPECT_EQ(seen.bottomInset, 74);
        // A hidden foot is not built at all, yet its extent still counts above. The inset
        // therefore comes from footExtent and not from a measured foot, and the body does not
        // shift when the foot appears or goes.
        EXPECT_EQ(footBuilt, !row.hidden);
    }
}

TEST_F(Scaffold, EndsTheBodyAboveTheKeyboardUnlessAskedNotTo)
{
    // The 300 is the bottom view inset, which stands for the keyboard.
    testing::setPadding(view, {}, 300);
    struct Case {
        const char* name;
        std::optional<bool> resize;
        double height;
        double keyboard;
    };
    // Either the scaffold takes the keyboard's room, 800 - 300 = 500, and reports no inset, or it
    // leaves the full 800 and passes the 300 on for the body to deal with.
    const Case cases[] = {
        {"by default", std::nullopt, 500, 0},
        {"asked not to", false, 800, 300},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::GlobalKey body;
        Seen seen;
        show(std::make_shared<LumiqScaffold>(ScaffoldOptions{
            .body = testing::filling(body, reader(seen)), .resizeToAvoidBottomInset = row.resize}));
        EXPECT_EQ(globalRectOf(body).height(), row.height);
        EXPECT_EQ(seen.viewInsets.bottom, row.keyboard);
    }
}

TEST(ScaffoldFocus, ScrollsAKeyboardFocusedItemOutFromUnderTheBar)
{
    struct Case {
        const char* name;
        toolkit::FocusHighlightMode mode;
        double offset;
    };
    // Item 3 starts at 3 * 50 = 150 in the list. To bring its top to the bar's lower edge the
    // offset has to be 150 - 72 = 78. With the pointer mode the list stays at the 98 it was moved
    // to.
    const Case cases[] = {
        {"keyboard", toolkit::FocusHighlightMode::Keyboard, 78},
        {"touch", toolkit::FocusHighlightMode::Pointer, 98},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::ScrollController controller;
        // Held through unique_ptr, so the raw pointers given to the Focus components stay valid
        // while the vector grows.
        std::vector<std::unique_ptr<toolkit::FocusNode>> nodes;
        // Goes before the controller and the nodes it holds.
        toolkit::HeadlessView view({400, 800});
        std::vector<toolkit::ComponentPtr> items;
        // The list is 30 * 50 = 1500 high in a view of 800, so the offsets used here lie well
        // inside the scroll range.
        for (int i = 0; i < 30; ++i) {
            nodes.push_back(std::make_unique<toolkit::FocusNode>());
            toolkit::FocusOptions focus;
            focus.node = nodes.back().get();
            items.push_back(
                std::make_shared<toolkit::Focus>(focus, toolkit::ConstrainedBox::sized(400, 50)));
        }
        toolkit::ScrollableOptions scrolling;
        scrolling.controller = &controller;
        view.setContent(
            testing::inWindow(view, std::make_shared<LumiqScaffold>(ScaffoldOptions{
                                        .appBar = barOf(),
                                        .body = std::make_shared<toolkit::SingleChildScrollView>(
                                            scrolling, toolkit::Flex::column(std::move(items)))})));
        view.pump();
        // Item 3 starts 20 under the bar's bottom edge at 72.
        controller.position().jumpTo(98);
        view.pump();
        // The mode has to be in place before focus is requested, as it decides whether the focused
        // item is scrolled into view.
        view.root().focusManager().setHighlightMode(row.mode);
        nodes[3]->requestFocus();
        view.pump();
        view.pump();
        EXPECT_EQ(controller.position().pixels(), row.offset);
    }
}

TEST(ScaffoldBarBackground, RowsScrolledUnderTheBarDoNotShowThroughItsTitle)
{
    struct Case {
        const char* name;
        Brightness brightness;
    };
    const Case cases[] = {{"light", Brightness::Light}, {"dark", Brightness::Dark}};
    // A strong red, so any row shining through the bar would change the pixels compared below.
    const toolkit::Color rowInk(0xFFFF0000);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::HeadlessView view({400, 800});
        std::vector<toolkit::ComponentPtr> rows;
        // The rows adjoin without gaps and reach 2000 in all, so once scrolled there is red behind
        // the whole height of the bar.
        for (int i = 0; i < 40; ++i)
            rows.push_back(
                toolkit::DecoratedBox::colored(rowInk, toolkit::ConstrainedBox::sized(400, 50)));
        view.setContent(testing::inWindow(
            view,
            std::make_shared<LumiqScaffold>(ScaffoldOptions{
                .appBar = barOf(),
                .body = std::make_shared<toolkit::SingleChildScrollView>(
                    toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(rows)))}),
            false, row.brightness));
        view.pump();
        view.wheel({200, 400}, {0, -240});
        view.pump();
        const QImage image = view.render();
        // The positions below are in logical units, while the image is addressed in device pixels,
        // hence the factor.
        const double dpr = image.devicePixelRatio();
        // Taken from the theme of the same brightness as the window, so the comparison holds in
        // light and dark alike.
        const QColor page(
            colorIn(SurfaceLevel::Page, testing::kitTheme(row.brightness)->colorScheme()));
        // Right of the title, over its whole height: the page's colour, not the rows'.
        for (const double y : {2.0, 36.0, 70.0})
            EXPECT_EQ(image.pixelColor(QPoint(int(300 * dpr), int(y * dpr))), page) << y;
        // Below the bar's overhang the rows show again.
        EXPECT_EQ(image.pixelColor(QPoint(int(300 * dpr), int(100 * dpr))), QColor(rowInk.argb()));
    }
}

TEST_F(Scaffold, AppBarClearanceStartsItsChildBelowThePagesBar)
{
    testing::setPadding(view, {0, 24, 0, 0});
    toolkit::GlobalKey child;
    Seen seen;
    show(std::make_shared<AppBarClearance>(testing::filling(child, reader(seen))));
    // The window's 24 and the bar's 72. There is no scaffold in this tree, so the clearance adds
    // the bar's height itself.
    EXPECT_EQ(globalRectOf(child).top(), 96);
    // Both amounts are used up by the offset, so the child is told zero and does not move down a
    // second time.
    EXPECT_EQ(seen.padding.top, 0);
    EXPECT_EQ(seen.floatingBar, 0);
}

} // namespace
} // namespace lumiq
