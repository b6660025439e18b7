/*
 * Tests the floating navigation bar at three levels: the pure slot arithmetic, the bar alone at a
 * fixed place and size, and the whole dock at the bottom of a view. The bar tests build a stage,
 * send pointer events at computed slot centres, and compare the reported indices with the state's
 * animated values, such as lens, lift, swell and stretch. Most values spring or ease, so a test
 * settles the view before it expects a resting value. The owner's selection is never fed back: the
 * callback just records the index, and the bar keeps the selection it was built with until the
 * next show().
 */
#include "lumiq_ui/chrome/navigation_dock.h"

#include "lumiq_ui/chrome/navigation_dock_bar.h"
#include "lumiq_ui/chrome/navigation_dock_geometry.h"
#include "lumiq_ui/chrome/navigation_dock_pill.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/pointer_dispatcher.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/pointer_components.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::findRender;
using testing::globalRectOf;
using toolkit::PointerDeviceKind;
using toolkit::TextDirection;

constexpr QPointF kBarOrigin{40, 40};
constexpr double kBarHeight = 62;

std::vector<NavigationDockDestination> destinations(int count)
{
    static const GlyphPtr kDot = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8)}});
    std::vector<NavigationDockDestination> list;
    for (int i = 0; i < count; ++i)
        list.push_back({kDot, QString("Page %1").arg(i)});
    return list;
}

// The tests name the fields they change in designated initialisers, which must follow the order of
// declaration.
struct Stage {
    int count = 4;
    int selected = 0;
    double width = 300;
    bool glass = false;
    TextDirection direction = TextDirection::LeftToRight;
};

// A bar of a given size at (40, 40), with the touch pointer that last went down on it recorded so
// that a test can cancel it.
class DockBars : public ::testing::Test {
protected:
    void show(const Stage& stage)
    {
        // Kept because slotCentre() computes from the stage; it must describe the bar now in the
        // view.
        m_stage = stage;
        toolkit::PointerListenerCallbacks record;
        // The id is known only once the press arrives, and cancelPointer() needs it.
        record.onDown = [this](const toolkit::PointerEvent& event) { pointer = event.pointer; };
        toolkit::ComponentPtr content = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{kBarOrigin.x(), kBarOrigin.y(), 0, 0},
            std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(
                    stage.width, kBarHeight,
                    std::make_shared<toolkit::Listener>(
                        std::move(record),
                        std::make_shared<FloatingNavigationBar>(
                            destinations(stage.count), stage.selected,
                            [this](int index) { picked.push_back(index); }, bar.key()),
                        toolkit::HitTestBehavior::Translucent)),
                toolkit::Alignment::topLeft));
        content = std::make_shared<toolkit::DirectionScope>(stage.direction, std::move(content));
        if (stage.glass)
            content = std::make_shared<LiquidGlassScope>(
                true, LiquidGlassQuality::Standard,
                std::make_shared<LiquidGlassHost>(true, std::move(content)));
        view.setContent(testing::inWindow(view, std::move(content)));
        view.pump();
    }

    [[nodiscard]] FloatingNavigationBarState& state()
    {
        // Valid only after show(), since the key has no state before the bar is built.
        return *bar.currentState<FloatingNavigationBarState>();
    }

    // The centre of slot `index` in the view, for the stage's direction.
    [[nodiscard]] QPointF slotCentre(int index) const
    {
        const DockSlots geometry = DockSlots::of(m_stage.width, m_stage.count);
        // Distance from the leading edge to the slot's centre. With 4 items in a width of 360 the
        // inset is 4 and the pitch 86, so item 1 lies at 4 + 4 + 1.5 * 86 = 137. Right to left
        // that becomes 360 - 137 = 223 from the left edge.
        const double leading =
            DockSlots::kContentInset + geometry.inset + (index + 0.5) * geometry.pitch;
        const double x =
            m_stage.direction == TextDirection::RightToLeft ? m_stage.width - leading : leading;
        return kBarOrigin + QPointF(x, kBarHeight / 2);
    }

    // Moves the finger in steps of 8 ms, so that the velocity it leaves is that of the last few.
    void drag(QPointF from, QPointF to, int steps,
              PointerDeviceKind kind = PointerDeviceKind::Touch)
    {
        // Starts at 1 because the press is already at `from`, and ends exactly at `to`. Time
        // advances before each move, so the moves carry distinct times: 30 pixels in 3 steps is 10
        // pixels per 8 ms, or 1250 a second.
        for (int i = 1; i <= steps; ++i) {
            view.advance(milliseconds(8));
            view.pointerMove(from + (to - from) * i / steps, kind);
        }
    }

    [[nodiscard]] int clicks()
    {
        // A running total for the view: a further show() does not reset it.
        return view.root().gestures().haptics().count(toolkit::HapticKind::SelectionClick);
    }

    [[nodiscard]] int glassPanes()
    {
        // Counts from the bar's own box downwards, so glass outside the bar is left out.
        int found = 0;
        std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& node) {
            if (dynamic_cast<RenderLiquidGlass*>(&node))
                ++found;
            node.visitChildren(walk);
        };
        walk(*bar.currentRenderBox());
        return found;
    }

    // The resting lens and the hover highlight, in paint order.
    [[nodiscard]] RenderDockPill& lensPill()
    {
        return *findRender<RenderDockPill>(*bar.currentRenderBox());
    }

    toolkit::GlobalKey bar;
    std::vector<int> picked;
    toolkit::PointerId pointer = 0;
    // Declared after the list and pointer id that its callbacks write to, so it is destroyed
    // before them. The tester below takes a reference to it and must follow it.
    toolkit::HeadlessView view{{500, 200}};
    test_support::PageTester tester{view};

private:
    Stage m_stage;
};

TEST(DockSlotsTest, PlacesTheSlotsAndTheLensForTheBarWidth)
{
    struct Case {
        const char* name;
        double width;
        int count;
        DockSlots expected;
    };
    // The inner width is the bar's width less 4 on each side. At 300 it is 292; less an inset of 4
    // at both ends that leaves 284 for three slots, and the lens is 8 wider than a slot. At 250 it
    // is 242, where the lens keeps 84 and the slots give way: the outer lenses touch the edges, so
    // three pitches share 242 - 84 = 158. A count of 0 is laid out like 1.
    const Case cases[] = {
        {"three share a wide bar", 300, 3, {4, 284.0 / 3 + 8, 284.0 / 3}},
        {"four in a narrow bar keep a full lens", 250, 4, {(84 - 158.0 / 3) / 2, 84, 158.0 / 3}},
        {"one fills the inner width", 200, 1, {4, 192, 184}},
        {"none", 200, 0, {4, 192, 184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DockSlots geometry = DockSlots::of(c.width, c.count);
        EXPECT_NEAR(geometry.inset, c.expected.inset, 1e-9);
        EXPECT_NEAR(geometry.lensWidth, c.expected.lensWidth, 1e-9);
        EXPECT_NEAR(geometry.pitch, c.expected.pitch, 1e-9);
    }
    // The lens centred on the outer geometry of a crowded bar touches the inner edges exactly.
    const DockSlots crowded = DockSlots::of(250, 4);
    // 54 is the bar's height of 62 less 4 above and below, and 242 is the inner width.
    EXPECT_NEAR(crowded.lensRect(54, 0, 0, 0).left(), 0, 1e-9);
    EXPECT_NEAR(crowded.lensRect(54, 3, 0, 0).right(), 242, 1e-9);
}

TEST(DockSlotsTest, PutsEveryPositionAtTheFirstIndexWhenTheSlotsHaveNoWidth)
{
    struct Case {
        const char* name;
        double width;
        int count;
    };
    // These widths leave nothing to share: two in 92 have 84 inside, all of it taken by the lens,
    // so the pitch is 0; five in 60 have 52, so it is negative. Dividing by such a pitch would
    // give an infinite or reversed index.
    const Case cases[] = {
        {"two in 92", 92, 2}, {"five in 60", 60, 5}, {"one in 16", 16, 1}, {"one in 4", 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DockSlots geometry = DockSlots::of(c.width, c.count);
        ASSERT_LE(geometry.pitch, 0);
        for (const double x : {-20.0, 0.0, c.width / 2, c.width, c.width + 50}) {
            const double f =
                geometry.fractionalIndex(x, c.width, c.count, TextDirection::LeftToRight);
            EXPECT_EQ(f, 0.0);
            EXPECT_EQ(dockIndexAt(f, c.count), 0);
        }
    }
}

TEST(DockSlotsTest, SoftensTheIndexPastBothEndsAndMirrorsItRightToLeft)
{
    const DockSlots geometry = DockSlots::of(300, 3);
    const auto at = [&](double x, TextDirection direction) {
        return geometry.fractionalIndex(x, 300, 3, direction);
    };
    // The 8 is the content inset of 4 plus the slot inset of 4, so this x is the centre of item 1.
    EXPECT_NEAR(at(8 + 1.5 * geometry.pitch, TextDirection::LeftToRight), 1, 1e-9);
    EXPECT_NEAR(at(300 - (8 + 0.5 * geometry.pitch), TextDirection::RightToLeft), 0, 1e-9);
    // The overshoot stays below 0.35 of an item however far the finger goes: even 5000 past the
    // end of three items gives less than 2.35.
    for (const double past : {50.0, 500.0, 5000.0}) {
        SCOPED_TRACE(past);
        const double beyond = at(300 + past, TextDirection::LeftToRight);
        EXPECT_GT(beyond, 2);
        EXPECT_LT(beyond, 2.35);
        const double before = at(-past, TextDirection::LeftToRight);
        EXPECT_LT(before, 0);
        EXPECT_GT(before, -0.35);
        // A point left of the bar, read right to left, is as far past the last item as its mirror
        // image is left to right.
        EXPECT_NEAR(at(-past, TextDirection::RightToLeft), beyond, 1e-9);
    }
}

TEST_F(DockBars, SelectsTheItemAPressStartedOnWhenItNeverMovesFar)
{
    const double halfSlot = DockSlots::of(300, 4).pitch / 2;
    struct Case {
        const char* name;
        // Where the press starts, from the centre of item 2, and how far it wanders.
        double start;
        QPointF wander;
    };
    // Presses near an edge of the slot that wander over it into the next one.
    const Case cases[] = {{"still", 0, {0, 0}},
                          {"over the trailing edge", halfSlot - 3, {17, 10}},
                          {"over the leading edge", 3 - halfSlot, {-17, -20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picked.clear();
        show({.count = 4, .selected = 0});
        const QPointF start = slotCentre(2) + QPointF(c.start, 0);
        view.pointerDown(start, PointerDeviceKind::Touch);
        drag(start, start + c.wander, 4);
        view.pointerUp(start + c.wander, PointerDeviceKind::Touch);
        EXPECT_EQ(picked, std::vector<int>{2});
        // A press that stays a press gives no haptic click, even when it crosses an edge.
        EXPECT_EQ(clicks(), 0);
        tester.pumpAndSettle();
        // The lens rests on the chosen item although the bar was built with item 0 selected and
        // has not been rebuilt.
        EXPECT_NEAR(state().lens().value(), 2, 1e-9);
        EXPECT_EQ(state().lift().value(), 0);
    }
}

TEST_F(DockBars, DraggingPastTheLastItemSoftensTheLensAndStretchesTheBarWithinLimits)
{
    show({.count = 4, .selected = 0});
    view.pointerDown(slotCentre(0), PointerDeviceKind::Touch);
    // Each step covers about 40 and a slot is about 70 wide, so no step jumps over an item and
    // every boundary is seen.
    drag(slotCentre(0), slotCentre(3) + QPointF(600, 0), 20);
    // Settles with the finger still down, so the values below are the held ones and not those
    // after a release.
    tester.pumpAndSettle();
    EXPECT_GT(state().lens().value(), 3);
    EXPECT_LT(state().lens().value(), 3.35);
    EXPECT_GT(state().stretch().value(), 0);
    // The limit is 0.21875 * 62, about 13.6 pixels.
    EXPECT_LT(state().stretch().value(), 0.21875 * kBarHeight);
    // One click at every item boundary the finger crossed.
    EXPECT_EQ(clicks(), 3);
    view.pointerUp(slotCentre(3) + QPointF(600, 0), PointerDeviceKind::Touch);
    EXPECT_EQ(picked, std::vector<int>{3});
    tester.pumpAndSettle();
    EXPECT_NEAR(state().lens().value(), 3, 1e-9);
    EXPECT_NEAR(state().stretch().value(), 0, 1e-9);
}

TEST_F(DockBars, AQuickFlickCarriesTheSelectionOneItemOnAtMost)
{
    struct Case {
        const char* name;
        double flick;
        int steps;
        int expected;
    };
    // Slots are 86 wide: every flick ends inside item 1.
    const Case cases[] = {
        {"held still", 0, 3, 1}, {"flicked", 30, 3, 2}, {"flicked hard", 40, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picked.clear();
        show({.count = 4, .selected = 0, .width = 360});
        view.pointerDown(slotCentre(0), PointerDeviceKind::Touch);
        drag(slotCentre(0), slotCentre(1), 6);
        // A pause ends whatever speed the drag had.
        view.advance(milliseconds(100));
        const QPointF end = slotCentre(1) + QPointF(c.flick, 0);
        // With no flick, nothing moves after the pause, so the release has no speed and picks the
        // item below it.
        if (c.flick > 0)
            drag(slotCentre(1), end, c.steps);
        view.pointerUp(end, PointerDeviceKind::Touch);
        EXPECT_EQ(picked, std::vector<int>{c.expected});
        tester.pumpAndSettle();
    }
}

TEST_F(DockBars, ACancelledPressCallsNothingAndSendsTheLensBack)
{
    show({.count = 4, .selected = 1});
    view.pointerDown(slotCentre(3), PointerDeviceKind::Touch);
    // The drag has moved the lens away from item 1, so its return there must come from the cancel.
    drag(slotCentre(3), slotCentre(2), 4);
    view.root().pointers().cancelPointer(pointer);
    tester.pumpAndSettle();
    EXPECT_TRUE(picked.empty());
    EXPECT_NEAR(state().lens().value(), 1, 1e-9);
    EXPECT_EQ(state().lift().value(), 0);
    EXPECT_EQ(state().swell().value(), 0);
}

TEST_F(DockBars, AReleaseOverTheSelectedItemCallsNothingButKeyboardActivationDoes)
{
    show({.count = 4, .selected = 2});
    view.tap(slotCentre(2), PointerDeviceKind::Touch);
    tester.pumpAndSettle();
    EXPECT_TRUE(picked.empty());
    // Focus goes through the items in order: the third Tab reaches item 2, the one already
    // selected.
    for (int i = 0; i < 3; ++i)
        view.pressKey(Qt::Key_Tab);
    view.pressKey(Qt::Key_Space);
    EXPECT_EQ(picked, std::vector<int>{2});
}

TEST_F(DockBars, HoverLeansTheLensAtMostATenthOfAnItem)
{
    show({.count = 4, .selected = 1});
    const double halfSlot = DockSlots::of(300, 4).pitch / 2;
    // Half a pixel short of the slot's edge, where the lean is nearly at its limit: 0.1 of an item
    // for the lens and 0.05 for the content.
    view.hover(slotCentre(1) + QPointF(halfSlot - 0.5, 0));
    tester.pumpAndSettle();
    EXPECT_GT(state().lens().value(), 1.09);
    EXPECT_LE(state().lens().value(), 1.1);
    EXPECT_NEAR(state().hoverShow().value(), 1, 1e-9);
    EXPECT_NEAR(state().swell().value(), 0.4, 1e-9);
    EXPECT_GT(state().itemLean(1).value(), 0.04);
    EXPECT_LE(state().itemLean(1).value(), 0.05);
    // Over another item the lens stays under the selected one; the content there leans instead.
    view.hover(slotCentre(3) - QPointF(halfSlot / 2, 0));
    tester.pumpAndSettle();
    EXPECT_NEAR(state().lens().value(), 1, 1e-9);
    EXPECT_NEAR(state().itemLean(1).value(), 0, 1e-9);
    // The pointer is on the leading side of item 3, so its content leans towards lower indices,
    // hence below 0.
    EXPECT_LT(state().itemLean(3).value(), 0);
    view.mouseLeave();
    tester.pumpAndSettle();
    EXPECT_NEAR(state().hoverShow().value(), 0, 1e-9);
    EXPECT_NEAR(state().swell().value(), 0, 1e-9);
    EXPECT_NEAR(state().itemLean(3).value(), 0, 1e-9);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(DockBars, LiftsAGlassLensOnlyUnderGlass)
{
    for (const bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "glass" : "flat");
        show({.count = 4, .selected = 0, .glass = glass});
        // Counted before the press, so that the end of the test can show that the lifted lens has
        // been removed again.
        const int resting = glassPanes();
        view.pointerDown(slotCentre(2), PointerDeviceKind::Touch);
        view.advance(milliseconds(300));
        // The state lifts with or without glass; just the extra pane depends on it.
        ASSERT_TRUE(state().lifted());
        // The bar's own glass, and under glass the lifted lens above the items.
        EXPECT_EQ(resting, glass ? 1 : 0);
        EXPECT_EQ(glassPanes(), glass ? 2 : 0);
        view.pointerUp(slotCentre(2), PointerDeviceKind::Touch);
        tester.pumpAndSettle();
        EXPECT_FALSE(state().lifted());
        EXPECT_EQ(glassPanes(), resting);
    }
}

TEST_F(DockBars, MirrorsPositionsFlickAndLeanRightToLeft)
{
    // Indexed by the flag below: 0 for left to right, 1 for right to left.
    QRectF lens[2];
    for (const TextDirection direction : {TextDirection::LeftToRight, TextDirection::RightToLeft}) {
        const bool rtl = direction == TextDirection::RightToLeft;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        picked.clear();
        show({.count = 4, .selected = 0, .width = 360, .direction = direction});
        tester.pumpAndSettle();
        lens[rtl] = lensPill().rect();
        // A drag towards the trailing end, then a flick on: the selection goes one further.
        view.pointerDown(slotCentre(0), PointerDeviceKind::Touch);
        drag(slotCentre(0), slotCentre(1), 6);
        view.advance(milliseconds(100));
        // The trailing end is on the left in right to left, so the same flick has the opposite
        // sign. Both directions must go from item 1 to item 2.
        const QPointF flick = slotCentre(1) + QPointF(rtl ? -30 : 30, 0);
        drag(slotCentre(1), flick, 3);
        view.pointerUp(flick, PointerDeviceKind::Touch);
        EXPECT_EQ(picked, std::vector<int>{2});
        tester.pumpAndSettle();
        // Hovering the trailing half of the selected slot leans the lens towards the trailing end.
        show({.count = 4, .selected = 2, .width = 360, .direction = direction});
        view.hover(slotCentre(2) + QPointF(rtl ? -30 : 30, 0));
        tester.pumpAndSettle();
        // Lean is measured in item order and not in screen pixels, so it is positive in both
        // directions. 30 is about 0.7 of the half slot of 43, which puts the lens past 0.05, half
        // its limit.
        EXPECT_GT(state().lens().value(), 2.05);
        EXPECT_GT(state().itemLean(2).value(), 0.02);
        view.mouseLeave();
        tester.pumpAndSettle();
    }
    // The resting lens under the first item sits at the other end of the inner area.
    EXPECT_NEAR(lens[1].left(), 352 - lens[0].right(), 1e-9);
    EXPECT_NEAR(lens[1].width(), lens[0].width(), 1e-9);
}

TEST_F(DockBars, RestsWithNoTimerAndNoFrame)
{
    show({.count = 3, .selected = 0, .glass = true});
    EXPECT_TRUE(view.isIdle());
    view.hover(slotCentre(1));
    view.pointerDown(slotCentre(1));
    // Passes the mouse explicitly, because drag() moves a touch pointer by default.
    drag(slotCentre(1), slotCentre(2), 5, PointerDeviceKind::Mouse);
    view.pointerUp(slotCentre(2));
    view.mouseLeave();
    tester.pumpAndSettle();
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_TRUE(view.isIdle());
}

TEST_F(DockBars, ABarTooNarrowForItsSlotsSelectsTheFirstItemFromAnywhere)
{
    // 90 leaves 82 inside, less than the lens's 84, so the pitch is negative and positions cannot
    // be told apart.
    show({.count = 3, .selected = 2, .width = 90});
    for (const double x : {2.0, 45.0, 88.0}) {
        view.tap(kBarOrigin + QPointF(x, kBarHeight / 2), PointerDeviceKind::Touch);
        tester.pumpAndSettle();
    }
    // All three taps are reported, although the lens already rests on item 0 after the first: a
    // release is compared with the selection the bar was given, 2, and not with the lens.
    EXPECT_EQ(picked, (std::vector<int>{0, 0, 0}));
    EXPECT_NEAR(state().lens().value(), 0, 1e-9);
}

// Unlike the stage above, the dock chooses the bar's size and place itself from the view, the
// inset and the text scale, so the tests work from the rectangle show() returns.
class Docks : public ::testing::Test {
protected:
    // The dock at the bottom of the view; returns the bar's rectangle in it.
    QRectF show(int count, double bottomInset = 0, double textScale = 1)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.padding.bottom = bottomInset;
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        view.setContent(testing::inWindow(
            view, std::make_shared<toolkit::Align>(
                      std::make_shared<NavigationDock>(
                          destinations(count), 0, [this](int index) { picked.push_back(index); }),
                      toolkit::Alignment::bottomCenter)));
        view.pump();
        return globalRectOf(*findRender<RenderPressTransform>(view.root().renderView()));
    }

    std::vector<int> picked;
    toolkit::HeadlessView view{{500, 300}};
};

TEST_F(Docks, CentresABarAsWideAsItsDestinationsNeedAboveTheSafeArea)
{
    struct Case {
        const char* name;
        int count;
        double bottomInset;
        double textScale;
        QRectF bar;
    };
    // Each item takes 86 and the ends 16 together: three need 274, and (500 - 274) / 2 = 113
    // centres them. Five run from margin to margin, 500 - 2 * 21 = 458. Below the bar lies the
    // larger of 21 and the inset, not their sum, so 34 replaces 21. Larger text raises the height
    // from 62 to 67 while the bottom edge stays in place.
    const Case cases[] = {
        {"three", 3, 0, 1, {113, 300 - 21 - 62, 274, 62}},
        {"four over a tall inset", 4, 34, 1, {70, 300 - 34 - 62, 360, 62}},
        {"five take the width", 5, 0, 1, {21, 300 - 21 - 62, 458, 62}},
        {"larger text", 3, 0, 1.5, {113, 300 - 21 - 67, 274, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.count, c.bottomInset, c.textScale), c.bar);
    }
}

TEST_F(Docks, TakesATouchJustOutsideThePillOnTheNearestItem)
{
    const QRectF bar = show(3);
    const DockSlots geometry = DockSlots::of(bar.width(), 3);
    // Here 113 + 4 + 4 + 2.5 * 86 = 336, in view coordinates.
    const double lastCentre = bar.left() + 4 + geometry.inset + 2.5 * geometry.pitch;
    view.tap({lastCentre, bar.bottom() + 6}, PointerDeviceKind::Touch);
    view.tap({bar.right() + 7, bar.center().y()}, PointerDeviceKind::Touch);
    // 9 below the bar is out of reach, while 6 below and 7 beside it still count, so the list
    // holds two entries and not three.
    view.tap({lastCentre, bar.bottom() + 9}, PointerDeviceKind::Touch);
    EXPECT_EQ(picked, (std::vector<int>{2, 2}));
}

} // namespace
} // namespace lumiq
