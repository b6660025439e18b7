/*
 * Drives a NavigationSidebar, and once a bare SidebarPane, in a headless view and checks geometry,
 * motion, tooltips and the ways of opening and closing. A test calls show() with a Setup: the
 * first call mounts the page and later ones rebuild it in place, so that a changed selection or
 * expansion animates instead of starting afresh. Time moves by explicit advance() calls, which
 * ties the expected values to exact moments. Results are read back from the render, semantics and
 * element trees; sidebarKey marks the sidebar in place, and buttons outside its subtree count as
 * the floating copy.
 */
#include "lumiq_ui/chrome/navigation_sidebar.h"
#include "lumiq_ui/chrome/navigation_sidebar_pane.h"
#include "lumiq_ui/controls/tooltip.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/rendering/render_decorated_box.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/overlay.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::globalRectOf;

// Taps by touch leave no mouse resting on a button, whose tooltip would be on its way.
constexpr toolkit::PointerDeviceKind kTouch = toolkit::PointerDeviceKind::Touch;

// Built on the first call and shared by the destinations after that, as no test here looks at the
// drawing itself.
GlyphPtr sidebarTestGlyph()
{
    static const GlyphPtr kGlyph = [] {
        auto glyph = std::make_shared<Glyph>();
        glyph->shapes.push_back(std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8));
        return glyph;
    }();
    return kGlyph;
}

// Three lines at least at the label's 156 of an expanded row.
const QString kLongLabel = "Connections, rules and every request made since the start";

// Indices run from 0 to 3, and with the toggle a sidebar has five buttons. The tooltip test relies
// on the last label being the one that does not fit its row.
std::vector<SidebarDestination> sidebarTestDestinations()
{
    return {{sidebarTestGlyph(), "Home"},
            {sidebarTestGlyph(), "Proxies"},
            {sidebarTestGlyph(), "Profiles"},
            {sidebarTestGlyph(), kLongLabel}};
}

// Collects root itself, if it matches, and its descendants, parents before children. The match is
// a dynamic_cast, so subclasses of Box count too. The pointers belong to the render tree and
// should be used before the next rebuild.
template <typename Box>
std::vector<Box*> boxesBelow(toolkit::RenderObject& root)
{
    std::vector<Box*> found;
    // A std::function and not auto, because the lambda calls itself through its captured name.
    std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& node) {
        if (auto* box = dynamic_cast<Box*>(&node))
            found.push_back(box);
        node.visitChildren(walk);
    };
    walk(root);
    return found;
}

// The rectangles of the sidebar buttons' accessibility nodes (the buttons without their gaps),
// top to bottom, in place and floating alike.
std::vector<QRectF> buttonRects(toolkit::RenderObject& root)
{
    std::vector<QRectF> rects;
    for (toolkit::RenderBox* box : boxesBelow<toolkit::RenderBox>(root)) {
        const toolkit::SemanticsData* node = box->semantics();
        // An unset button flag counts as false. Asking for a container as well narrows the match
        // to boxes that form a node, so that one button gives one rectangle.
        if (node && node->isButton.value_or(false) && node->isContainer)
            rects.push_back(globalRectOf(*box));
    }
    return rects;
}

class NavigationSidebars : public ::testing::Test {
protected:
    // Outlives the view, whose host listens to it.
    toolkit::ValueNotifier<int> revision;

    // The defaults describe a collapsed left-to-right sidebar on its first destination that
    // handles its own toggle; tests name just the fields that differ.
    struct Setup {
        int selected = 0;
        bool expanded = false;
        // The owner keeps the expanded flag (a toggle callback) or leaves it to the sidebar.
        bool ownerToggles = false;
        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    };

    void show(Setup setup)
    {
        // Stored before anything is built, because page() reads m_setup while the builder runs and
        // not when show() is called.
        m_setup = setup;
        if (!m_mounted) {
            m_mounted = true;
            auto host = std::make_shared<toolkit::ListenableBuilder>(
                revision, [this](toolkit::BuildContext&) { return page(); });
            view.setContent(testing::inWindow(
                view, std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{
                          std::make_shared<toolkit::OverlayEntry>(
                              [host](toolkit::BuildContext&) { return host; })})));
        } else {
            // The number itself means nothing: changing it notifies the builder, which runs page()
            // again under the same mounted elements. Calling setContent() here instead would put
            // the running state of the sidebar at risk.
            revision.setValue(revision.value() + 1);
        }
        view.pump();
    }

    [[nodiscard]] toolkit::ComponentPtr page()
    {
        // Stays an empty function unless the owner toggles, and that emptiness is what tells the
        // sidebar to open its own floating pane. The callback merely counts; the expanded flag
        // changes when a test calls show() again.
        std::function<void()> toggle;
        if (m_setup.ownerToggles)
            toggle = [this] { ++toggles; };
        auto sidebar = std::make_shared<NavigationSidebar>(
            sidebarTestDestinations(), m_setup.selected, m_setup.expanded,
            [this](int index) {
                picked.push_back(index);
                // Still fully open when told of the pick.
                openWhenPicked = floatingButtons() > 0;
            },
            std::move(toggle));
        toolkit::FlexOptions row;
        // Stretching gives the sidebar the full height of the row. The content takes the width
        // left over, so in left-to-right its left edge shows how much room the sidebar occupies in
        // place.
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::DirectionScope>(
            m_setup.direction,
            toolkit::Flex::row({std::make_shared<toolkit::ConstrainedBox>(
                                    toolkit::BoxConstraints{}, sidebar, sidebarKey.key()),
                                toolkit::Flexible::expanded(testing::filling(contentKey))},
                               row));
    }

    [[nodiscard]] toolkit::RenderObject& root() { return view.root().renderView(); }

    // The buttons of the floating copy: those in the view but not in the sidebar.
    [[nodiscard]] int floatingButtons()
    {
        // The sidebar's subtree is part of the whole tree, so the unsigned subtraction cannot
        // wrap. With the pane open it is 10 - 5 = 5, and without it 5 - 5 = 0.
        return int(buttonRects(root()).size() - buttonRects(*sidebarKey.currentRenderBox()).size());
    }

    // The tooltips of the sidebar's buttons in order, the toggle's first; empty for none.
    [[nodiscard]] std::vector<QString> tooltips()
    {
        // Tooltips are looked up among the elements, since a message belongs to the component.
        // Empty messages are kept, so that a position in the result still names its button.
        std::vector<QString> found;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (const auto* tooltip = dynamic_cast<const Tooltip*>(&element.component()))
                found.push_back(tooltip->message());
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*sidebarKey.currentContext()));
        return found;
    }

    // The selection pills: the decorated boxes with nothing in them (the focus rings have their
    // buttons).
    [[nodiscard]] std::vector<QRectF> pills()
    {
        std::vector<QRectF> found;
        for (auto* box : boxesBelow<toolkit::RenderDecoratedBox>(*sidebarKey.currentRenderBox())) {
            if (!box->child())
                found.push_back(globalRectOf(*box));
        }
        return found;
    }
    [[nodiscard]] QRectF pill()
    {
        // Gives a null rectangle unless there is exactly one pill, so a missing or doubled pill
        // fails a size check instead of passing by way of the first one found.
        const std::vector<QRectF> found = pills();
        return found.size() == 1 ? found.front() : QRectF();
    }

    toolkit::HeadlessView view{{600, 400}};
    toolkit::GlobalKey sidebarKey;
    toolkit::GlobalKey contentKey;
    std::vector<int> picked;
    bool openWhenPicked = false;
    int toggles = 0;

private:
    Setup m_setup;
    bool m_mounted = false;
};

TEST_F(NavigationSidebars, CollapsedIsAStripOfFortyHighButtonsWithThePillAtTheStartEdge)
{
    for (const auto direction :
         {toolkit::TextDirection::LeftToRight, toolkit::TextDirection::RightToLeft}) {
        SCOPED_TRACE(direction == toolkit::TextDirection::RightToLeft ? "rtl" : "ltr");
        show({.direction = direction});
        const QRectF sidebar = globalRectOf(sidebarKey);
        // The 40 of a button with 4 on either side.
        EXPECT_EQ(sidebar.width(), 48);
        const std::vector<QRectF> buttons = buttonRects(*sidebarKey.currentRenderBox());
        ASSERT_EQ(buttons.size(), 5u);
        for (const QRectF& button : buttons) {
            EXPECT_EQ(button.size(), QSizeF(40, 40));
            EXPECT_EQ(button.left(), sidebar.left() + 4);
        }
        // 4 above the toggle, 2 around every button, 8 between the toggle and the list.
        EXPECT_EQ(buttons[0].top(), 6);
        EXPECT_EQ(buttons[1].top() - buttons[0].bottom(), 2 + 8 + 2);
        EXPECT_EQ(buttons[2].top() - buttons[1].bottom(), 4);
        // The top of the first destination's row, gap included. A row is 2 + 40 + 2 = 44 high, so
        // a pill of 16 centred in it starts (44 - 16) / 2 = 14 below this line.
        const double column = buttons[1].top() - 2;
        const QRectF mark = pill();
        EXPECT_EQ(mark.size(), QSizeF(3, 16));
        EXPECT_EQ(mark.top() - column, 14);
        if (direction == toolkit::TextDirection::LeftToRight)
            EXPECT_EQ(mark.left() - sidebar.left(), 4);
        else
            EXPECT_EQ(sidebar.right() - mark.right(), 4);
        // Only a new sidebar: the switch of direction asks for one more frame.
        if (direction == toolkit::TextDirection::LeftToRight) {
            EXPECT_TRUE(view.isIdle());
        }
    }
}

TEST_F(NavigationSidebars, HalfwayOpenThePaneIs134WideWithLabelsAtOneSixth)
{
    // The pane is built directly with a fixed t, so no animation has to be stopped midway. Its
    // width is left free, and at 0.5 it lies halfway between the collapsed 48 and the expanded
    // 220: 48 + 172 / 2 = 134.
    toolkit::GlobalKey pane;
    view.setContent(
        testing::inWindow(view, std::make_shared<toolkit::Align>(
                                    std::make_shared<toolkit::ConstrainedBox>(
                                        toolkit::BoxConstraints{0, toolkit::kInfinity, 400, 400},
                                        std::make_shared<SidebarPane>(SidebarPaneOptions{
                                            .t = 0.5, .destinations = sidebarTestDestinations()}),
                                        pane.key()),
                                    toolkit::Alignment::topLeft)));
    view.pump();
    EXPECT_EQ(globalRectOf(pane).width(), 134);
    int labels = 0;
    for (toolkit::RenderOpacity* fade :
         boxesBelow<toolkit::RenderOpacity>(*pane.currentRenderBox())) {
        // Fades without text in them are not labels and are passed over.
        if (boxesBelow<toolkit::RenderParagraph>(*fade).empty())
            continue;
        ++labels;
        EXPECT_NEAR(fade->opacity(), 1.0 / 6, 1e-12);
    }
    // Proves that the loop met the four destination labels; with none found, the opacity checks
    // above would have passed without running.
    EXPECT_EQ(labels, 4);
}

TEST_F(NavigationSidebars, ThePillLeadsWithItsLowerEdgeAndFollowsWithItsUpperOne)
{
    show({.selected = 0});
    const double column = buttonRects(*sidebarKey.currentRenderBox())[1].top() - 2;
    const auto upper = [&] { return pill().top() - column; };
    // Taking off the resting height of 16 puts both edges on one scale: each reads 14 at rest on
    // the first row and 2 * 44 + 14 = 102 on the third. Different readings mean a stretched pill.
    const auto lower = [&] { return pill().bottom() - 16 - column; };
    show({.selected = 2});
    // The motion starts on the next frame.
    view.advance(milliseconds(16));
    // Milliseconds since the motion's first frame. Between 192 and 304 the lower edge has arrived
    // while the upper one is still under way. Arrival is compared exactly, so the motion has to
    // end on 102 itself and not just near it.
    const struct {
        int at;
        bool upperMoved;
        bool upperArrived;
        bool lowerArrived;
    } moments[] = {
        {96, false, false, false}, {112, false, false, false}, {128, true, false, false},
        {176, true, false, false}, {192, true, false, true},   {304, true, false, true},
        {320, true, true, true},
    };
    int elapsed = 0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.at);
        // The table holds absolute times, while advance() takes a step: from 128 to 176 it moves
        // 48.
        view.advance(milliseconds(moment.at - elapsed));
        elapsed = moment.at;
        EXPECT_EQ(upper() > 14, moment.upperMoved);
        EXPECT_EQ(upper() == 102, moment.upperArrived);
        EXPECT_EQ(lower() == 102, moment.lowerArrived);
        EXPECT_LE(lower(), 102);
    }
    EXPECT_EQ(pill().height(), 16);
    view.advance(milliseconds(100));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(NavigationSidebars, ASelectionPastTheLastDestinationShowsNoPill)
{
    // The last valid index is 3, so 4 is the first one past the end.
    show({.selected = 4});
    EXPECT_TRUE(pills().empty());
}

TEST_F(NavigationSidebars, OnlyAFullyExpandedPaneDropsTheTooltipsOfLabelsItShowsWhole)
{
    const std::vector<QString> everyLabel{"Expand", "Home", "Proxies", "Profiles", kLongLabel};
    show({.ownerToggles = true});
    EXPECT_EQ(tooltips(), everyLabel);
    show({.expanded = true, .ownerToggles = true});
    // Partway through the opening: the toggle's tooltip has already switched to the new state, but
    // the destinations keep theirs until the pane is fully open.
    view.advance(milliseconds(16 + 112));
    std::vector<QString> opening = everyLabel;
    opening.front() = "Collapse";
    EXPECT_EQ(tooltips(), opening);
    view.advance(milliseconds(300));
    // The three short labels are readable in full and lose their tooltips. The long one is still
    // cut at full width, so its tooltip stays.
    EXPECT_EQ(tooltips(), (std::vector<QString>{"Collapse", "", "", "", kLongLabel}));
}

TEST_F(NavigationSidebars, AnOwnerThatTogglesIsAskedAndTheSidebarFollowsItsFlag)
{
    show({.ownerToggles = true});
    // The centre of the toggle: 4 + 20 across and 6 + 20 down.
    view.tap({24, 26}, kTouch);
    EXPECT_EQ(toggles, 1);
    // With a toggle callback the tap is passed to the owner, and no floating pane opens beside it.
    EXPECT_EQ(floatingButtons(), 0);
    show({.expanded = true, .ownerToggles = true});
    view.advance(milliseconds(16));
    // Strict bounds on the width at this moment show that it grows gradually and does not jump
    // from 48 to 220.
    view.advance(milliseconds(112));
    const double halfway = globalRectOf(sidebarKey).width();
    EXPECT_GT(halfway, 48);
    EXPECT_LT(halfway, 220);
    view.advance(milliseconds(200));
    EXPECT_EQ(globalRectOf(sidebarKey).width(), 220);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(NavigationSidebars, TheFloatingPaneClosesOnATapOutsideEscapeAPickOrTheToggle)
{
    const struct {
        const char* name;
        std::function<void(toolkit::HeadlessView&)> close;
        std::vector<int> picked;
    } ways[] = {
        {"tap outside",
         [](toolkit::HeadlessView& v) {
             // Well to the right of the 220 that an expanded pane takes up.
             v.tap({400, 200}, kTouch);
         },
         {}},
        {"escape", [](toolkit::HeadlessView& v) { v.pressKey(Qt::Key_Escape); }, {}},
        {"pick",
         [](toolkit::HeadlessView& v) {
             // The first destination is centred at 58 + 20 = 78, and two rows of 44 further down
             // is index 2. An x of 100 lies outside the strip of 48, so the tap can land on the
             // floating copy alone.
             v.tap({100, 78 + 2 * 44}, kTouch);
         },
         {2}},
        {"toggle",
         [](toolkit::HeadlessView& v) {
             v.tap({24, 26}, kTouch);
         },
         {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        picked.clear();
        // From the second way on this rebuilds the sidebar that the previous way closed, so the
        // loop also shows that the pane can be opened again.
        show({});
        view.tap({24, 26}, kTouch);
        view.advance(milliseconds(300));
        ASSERT_EQ(floatingButtons(), 5);
        // Still collapsed in place, with the content beside it.
        EXPECT_EQ(globalRectOf(sidebarKey).width(), 48);
        EXPECT_EQ(globalRectOf(contentKey).left(), 48);

        way.close(view);
        // Checked before time advances: the pick is reported with the tap and does not wait for
        // the pane to finish closing.
        EXPECT_EQ(picked, way.picked);
        if (!way.picked.empty()) {
            EXPECT_TRUE(openWhenPicked);
        }
        view.advance(milliseconds(300));
        EXPECT_EQ(floatingButtons(), 0);
        EXPECT_TRUE(view.isIdle());
    }
}

TEST_F(NavigationSidebars, AnOwnerTakingOverTheToggleRemovesTheFloatingPaneAtOnce)
{
    show({});
    view.tap({24, 26}, kTouch);
    view.advance(milliseconds(300));
    ASSERT_EQ(floatingButtons(), 5);
    show({.ownerToggles = true});
    // No time has passed since the rebuild, so the pane is dropped without the closing motion that
    // the other ways of closing are given 300 ms for.
    EXPECT_EQ(floatingButtons(), 0);
    view.advance(milliseconds(300));
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace lumiq
