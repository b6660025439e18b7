/*
 * Checks which recogniser wins when several compete for one pointer: tap against drag, tap against
 * double tap, and tap against a recogniser that claims late. Each test builds a small scene in a
 * headless view, sends it synthetic pointer events and moves the view's clock by hand, so the time
 * limits are met to the millisecond. Callbacks add to counters that outlive the view, and the
 * expectations read those counters once the outcome is settled.
 */
#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/gestures/long_press_gesture_recognizer.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/gesture_detector.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using testing::filled;
using testing::layers;
using testing::placed;
using testing::viewOf;

// The centre of kInnerRect, so a press here lands on the inner target and on whatever lies around
// it.
constexpr QPointF kInner(150, 150);
const QRectF kInnerRect(100, 100, 100, 100);

struct Counts {
    int tapDown = 0;
    int tap = 0;
    int tapCancel = 0;
    int doubleTap = 0;
    int dragStart = 0;
    int longPress = 0;
};

// The callbacks keep a reference to counts, which must therefore be declared before the view that
// holds them.
GestureCallbacks tapCallbacks(Counts& counts)
{
    GestureCallbacks callbacks;
    callbacks.onTapDown = [&counts](const TapDetails&) { ++counts.tapDown; };
    callbacks.onTap = [&counts] { ++counts.tap; };
    callbacks.onTapCancel = [&counts] { ++counts.tapCancel; };
    return callbacks;
}

// A vertical drag over the whole view with a tap target inside it.
ComponentPtr tapInVerticalDrag(Counts& counts, GestureCallbacks inner)
{
    GestureCallbacks outer;
    outer.onVerticalDragStart = [&counts](const DragStartDetails&) { ++counts.dragStart; };
    return std::make_shared<GestureDetector>(
        outer,
        layers({filled(), placed(kInnerRect, std::make_shared<GestureDetector>(inner, filled()))}));
}

TEST(GestureArena, TapInVerticalDragWinsWithinTheSlopAndLosesPastIt)
{
    struct Case {
        const char* name;
        double travel;
        int taps;
        int cancels;
        int drags;
    };
    // Travel of 17 and 19 brackets the slop closely. The tap and the drag exclude each other: in
    // each row either the tap counts once, or its cancel and the drag's start do.
    const Case cases[] = {
        {"still", 0, 1, 0, 0},
        {"within the slop", 17, 1, 0, 0},
        {"past the slop", 19, 0, 1, 1},
        {"far past", 80, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts counts;
        auto view = viewOf(tapInVerticalDrag(counts, tapCallbacks(counts)));
        view->pointerDown(kInner, PointerDeviceKind::Touch);
        // Held past the press timeout, so the press has shown and a loss must cancel it.
        view->advance(milliseconds(120));
        EXPECT_EQ(counts.tapDown, 1);
        view->pointerMove(kInner + QPointF(0, c.travel), PointerDeviceKind::Touch);
        view->advance(milliseconds(10));
        // Repeats the same position, so it adds no travel: the outcome still rests on c.travel
        // alone.
        view->pointerMove(kInner + QPointF(0, c.travel), PointerDeviceKind::Touch);
        view->pointerUp(kInner + QPointF(0, c.travel), PointerDeviceKind::Touch);
        // Lets any timer left after the release run out, so that a late or doubled callback would
        // show in the counts.
        view->advance(milliseconds(500));
        EXPECT_EQ(counts.tap, c.taps);
        EXPECT_EQ(counts.tapCancel, c.cancels);
        EXPECT_EQ(counts.dragStart, c.drags);
    }
}

TEST(GestureArena, LongPressFiresAtExactlyItsTimeAndOnlyForItsDevices)
{
    struct Case {
        const char* name;
        PointerDeviceKind kind;
        // No value means that every kind of device is accepted.
        std::optional<std::set<PointerDeviceKind>> devices;
        bool fires;
    };
    const Case cases[] = {
        {"mouse, any device", PointerDeviceKind::Mouse, std::nullopt, true},
        {"touch, touch only", PointerDeviceKind::Touch, std::set{PointerDeviceKind::Touch}, true},
        {"mouse, touch only", PointerDeviceKind::Mouse, std::set{PointerDeviceKind::Touch}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        // The first function makes the recogniser and the second configures it. Both the device
        // set and the counter are reached by reference, so they must outlive the view.
        const auto factory = GestureFactory::of<LongPressGestureRecognizer>(
            [](GestureBinding& binding) {
                return std::make_unique<LongPressGestureRecognizer>(binding);
            },
            [&](LongPressGestureRecognizer& press, BuildContext&) {
                press.setSupportedDevices(c.devices);
                press.onLongPressStart = [&fired](const TapDetails&) { ++fired; };
            });
        auto view = viewOf(
            std::make_shared<RawGestureDetector>(std::vector<GestureFactory>{factory}, filled()));
        view->pointerDown(kInner, c.kind);
        // One millisecond short of the limit: 499 must not fire and 499 + 1 = 500 must, which pins
        // the time from both sides.
        view->advance(milliseconds(499));
        EXPECT_EQ(fired, 0);
        view->advance(milliseconds(1));
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        view->pointerUp(kInner, c.kind);
        // Neither the release nor more time may fire it again, or fire it late for a device it
        // does not accept.
        view->advance(milliseconds(600));
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
}

// Stands in for a real scrollable: it reports its dimensions as known, and only its answer on
// accepting user offsets varies, so a test can have an enclosing scrollable that does not scroll.
class FakeScrollable final : public EnclosingScrollable {
public:
    explicit FakeScrollable(bool scrolls) : m_scrolls(scrolls) {}
    bool hasContentDimensions() const override { return true; }
    bool acceptsUserOffset() const override { return m_scrolls; }

private:
    bool m_scrolls;
};

TEST(GestureArena, DelayedPressInAScrollableShowsWhenHeldAndLosesToAnEarlierDrag)
{
    // dragAt is when the finger moves, if it does; shownAt is when the press must first show, with
    // milliseconds::max() meaning never.
    struct Case {
        const char* name;
        bool scrolls;
        std::optional<milliseconds> dragAt;
        milliseconds shownAt;
    };
    const Case cases[] = {
        {"held in a scrollable", true, std::nullopt, milliseconds(150)},
        {"dragged at 100 ms", true, milliseconds(100), milliseconds::max()},
        {"held where nothing scrolls", false, std::nullopt, milliseconds(100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScrollable scrollable(c.scrolls);
        Counts counts;
        GestureCallbacks inner = tapCallbacks(counts);
        // The longer delay applies only inside something that scrolls: the press then shows at 150
        // ms, but at 100 ms where the scrollable accepts no offset.
        inner.scrollPressDelay = milliseconds(150);
        auto view = viewOf(
            std::make_shared<ScrollableScope>(&scrollable, tapInVerticalDrag(counts, inner)));
        std::optional<milliseconds> shown;
        view->pointerDown(kInner, PointerDeviceKind::Touch);
        // Steps of one millisecond make the recorded time exact. In the drag case the move comes
        // at 100 ms, before the press is due at 150, and its 40 points are past the slop, so the
        // drag wins and the press never shows.
        for (milliseconds t(1); t <= milliseconds(300); ++t) {
            view->advance(milliseconds(1));
            if (c.dragAt && t == *c.dragAt)
                view->pointerMove(kInner + QPointF(0, 40), PointerDeviceKind::Touch);
            // Keeps only the first time seen, as tapDown stays above zero from then on.
            if (counts.tapDown && !shown)
                shown = t;
        }
        if (c.shownAt == milliseconds::max())
            EXPECT_FALSE(shown);
        else
            EXPECT_EQ(shown, c.shownAt);
        view->pointerUp(kInner, PointerDeviceKind::Touch);
    }
}

// Claims the gesture when the pointer is lifted.
class AcceptOnRelease final : public OneSequenceGestureRecognizer {
public:
    using OneSequenceGestureRecognizer::OneSequenceGestureRecognizer;
    // Counts the times the arena declared this recogniser the winner, not the times it asked to
    // be.
    int wins = 0;

protected:
    void addAllowedPointer(const PointerEvent& down) override { startTrackingPointer(down); }
    void handleEvent(const PointerEvent& event) override
    {
        // The claim is made while the up event is still being handled and the pointer still
        // tracked; only afterwards does the recogniser let the pointer go.
        if (event.isUp())
            resolve(GestureDisposition::Accepted);
        stopTrackingIfPointerNoLongerDown(event);
    }
    void gestureAccepted(PointerId) override { ++wins; }
    void didStopTrackingLastPointer(PointerId) override {}
};

TEST(GestureArena, RecogniserWinningOnReleaseBeatsTapOnTheSameBox)
{
    Counts counts;
    // Does not own the recogniser: it is set when the factory runs and is valid only while the
    // view keeps the recogniser alive.
    AcceptOnRelease* release = nullptr;
    const std::vector<GestureFactory> factories = {
        // The tap joins first, so a plain sweep would make it the winner.
        GestureFactory::of<TapGestureRecognizer>(
            [](GestureBinding& binding) { return std::make_unique<TapGestureRecognizer>(binding); },
            [&counts](TapGestureRecognizer& tap, BuildContext&) {
                tap.onTap = [&counts] { ++counts.tap; };
            }),
        GestureFactory::of<AcceptOnRelease>(
            [&release](GestureBinding& binding) {
                auto made = std::make_unique<AcceptOnRelease>(binding);
                release = made.get();
                return made;
            },
            [](AcceptOnRelease&, BuildContext&) {}),
    };
    auto view = viewOf(std::make_shared<RawGestureDetector>(factories, filled()));
    view->tap(kInner);
    view->advance(milliseconds(500));
    EXPECT_EQ(counts.tap, 0);
    // Stops the test before the pointer is used if the factory never ran.
    ASSERT_TRUE(release);
    EXPECT_EQ(release->wins, 1);
}

// The second finger lands on the same box while the first is still down and lifts before it, so
// its whole press falls within the first one. The detector must report a single press and a single
// tap.
TEST(GestureArena, SecondPointerStartsNoSecondTap)
{
    Counts counts;
    auto view = viewOf(std::make_shared<GestureDetector>(tapCallbacks(counts), filled()));
    view->pointerDown(kInner, PointerDeviceKind::Touch, 0);
    view->pointerDown(kInner + QPointF(10, 10), PointerDeviceKind::Touch, 1);
    view->advance(milliseconds(20));
    view->pointerUp(kInner + QPointF(10, 10), PointerDeviceKind::Touch, 1);
    view->pointerUp(kInner, PointerDeviceKind::Touch, 0);
    view->advance(milliseconds(500));
    EXPECT_EQ(counts.tap, 1);
    EXPECT_EQ(counts.tapDown, 1);
}

// With a double tap possible, a lone tap cannot be reported at once: a second one may still
// follow. Two taps 250 ms apart give one double tap and no single ones; at 350 ms they give two
// single taps and no double.
TEST(GestureArena, TapsCloserThanTheDoubleClickIntervalMakeADoubleTap)
{
    struct Case {
        const char* name;
        milliseconds apart;
        int taps;
        int doubleTaps;
    };
    const Case cases[] = {
        {"250 ms apart", milliseconds(250), 0, 1},
        {"350 ms apart", milliseconds(350), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts counts;
        GestureCallbacks callbacks = tapCallbacks(counts);
        callbacks.onDoubleTap = [&counts] { ++counts.doubleTap; };
        auto view = viewOf(std::make_shared<GestureDetector>(callbacks, filled()));
        view->tap(kInner, PointerDeviceKind::Mouse, milliseconds(10));
        // The interval includes the first tap's own 10 ms, so 250 ms apart leaves 240 to wait.
        view->advance(c.apart - milliseconds(10));
        view->tap(kInner, PointerDeviceKind::Mouse, milliseconds(10));
        // Long enough for the last tap's wait for a partner to end; the view must then be idle,
        // with no timer left running.
        view->advance(milliseconds(1000));
        EXPECT_EQ(counts.tap, c.taps);
        EXPECT_EQ(counts.doubleTap, c.doubleTaps);
        EXPECT_TRUE(view->isIdle());
    }
}

} // namespace
} // namespace toolkit
