/*
 * Tests a pressable surface from input to outcome: when a press shows, how its value ramps and
 * fades, when the callback runs, and how focus, nesting, disabling and rebuilding change that. The
 * fixture gives each surface a controller watched by a log, counts callback runs, and finds the
 * surface again through a leaf placed inside it. Tests send input, advance the view's clock and
 * compare the log, the count, the press value or rendered pixels. Showing a page again updates the
 * options midway, which several tests use to disturb a press or a fade.
 */
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/remote_focus_adapter.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/scroll_view.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::near;
using testing::onPage;
using toolkit::Color;
using toolkit::PointerDeviceKind;

constexpr Color kGrey{0xFF808080};

// Records every state the surface reports, and whether pressed was ever seen.
struct StateLog {
    // The listener keeps this object's address, so a log must stay where it was built and not be
    // copied or moved.
    StateLog()
    {
        subscription = toolkit::ListenerSubscription(
            controller, [this] { everPressed = everPressed || has(InteractionState::Pressed); });
    }
    [[nodiscard]] bool has(InteractionState state) const
    {
        return controller.states().contains(state);
    }

    InteractionStatesController controller;
    // Stays true once set, so it also catches a press that came and went between two checks. A
    // test that looks at a second gesture has to clear it first.
    bool everPressed = false;
    // Declared last and therefore destroyed first, which ends the listening before the controller
    // and the flag it uses are gone.
    toolkit::ListenerSubscription subscription;
};

class PressSurfaceTest : public ::testing::Test {
protected:
    // The common starting point, which tests change field by field. The tight 40 by 40 box puts
    // {20, 20} in the middle of the surface.
    PressSurfaceOptions options(PressLook look)
    {
        return {.color = kGrey,
                .shape = testing::square(),
                .pressLook = look,
                .constraints = toolkit::BoxConstraints::tight({40, 40}),
                .onPressed = [this] { ++invocations; },
                .statesController = &log.controller};
    }

    toolkit::ComponentPtr surface(PressSurfaceOptions options)
    {
        return std::make_shared<PressSurface>(std::move(options), finder.leaf());
    }

    void show(toolkit::ComponentPtr content)
    {
        view.setContent(std::make_shared<RemoteFocusAdapter>(RemoteFocus::Off,
                                                             onPage({0, 0}, std::move(content))));
        view.pump();
    }

    // A scrollable list whose first item is the surface.
    toolkit::ComponentPtr inList(toolkit::ComponentPtr item)
    {
        toolkit::SliverChildBuilderDelegate items;
        // Twenty items of 40 make 800 px in a 100 px list, so there is enough content for a drag
        // to scroll.
        items.childCount = 20;
        items.builder = [item](toolkit::BuildContext&, int index) {
            return index == 0 ? item : toolkit::ConstrainedBox::sized(40, 40);
        };
        return toolkit::ConstrainedBox::sized(
            100, 100, std::make_shared<toolkit::ListView>(toolkit::ScrollViewOptions{}, items));
    }

    [[nodiscard]] double pressValue() const { return finder.surface()->pressValue(); }

    // The log and the finder come before the view, so the view, and the surface reporting to them,
    // is destroyed first.
    StateLog log;
    int invocations = 0;
    testing::SurfaceFinder finder;
    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(PressSurfaceTest, InsideAScrollableAPressShowsAfterItsDelayAndNotWhenAScrollWins)
{
    show(inList(surface(options(PressLook::Tint))));
    view.pointerDown({20, 20}, PointerDeviceKind::Touch);
    // The 140 and 160 ms checks bracket the delay. Inside a list the press has to wait, since the
    // pointer may still turn out to be scrolling.
    view.advance(milliseconds(140));
    EXPECT_FALSE(log.everPressed);
    view.advance(milliseconds(20));
    EXPECT_TRUE(log.has(InteractionState::Pressed));
    // The tint look has no ramp: its value is full as soon as the press shows.
    EXPECT_EQ(pressValue(), 1.0);
    view.pointerUp({20, 20}, PointerDeviceKind::Touch);
    view.advance(milliseconds(300));
    EXPECT_FALSE(log.has(InteractionState::Pressed));
    EXPECT_EQ(invocations, 1);

    log.everPressed = false;
    view.pointerDown({20, 20}, PointerDeviceKind::Touch);
    view.advance(milliseconds(20));
    // Ten moves, from 18 down to -36, at 10 ms apiece; with the 20 ms before them the pointer is
    // down for 120 ms, less than the delay. The long wait afterwards would also expose a delayed
    // press that was not called off.
    for (int y = 18; y >= -40; y -= 6) {
        view.pointerMove({20, double(y)}, PointerDeviceKind::Touch);
        view.advance(milliseconds(10));
    }
    view.pointerUp({20, -40}, PointerDeviceKind::Touch);
    // Long enough for the fling and the scrollbar to settle.
    view.advance(milliseconds(5000));
    EXPECT_FALSE(log.everPressed) << "the scroll took the pointer before the delay ran out";
    EXPECT_EQ(invocations, 1);
    EXPECT_EQ(view.timers().pendingCount(), 0u);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
}

// Outside a scrollable there is no delay, so the state is pressed at once while the value climbs
// to 1 over about 200 ms. The callback runs on release without waiting for the fade, but the
// pressed state lasts until the fade has reached 0.
TEST_F(PressSurfaceTest, AMouseInkPressShowsFromTheDownAndFadesOutAfterTheClick)
{
    show(surface(options(PressLook::Ink)));
    view.pointerDown({20, 20});
    EXPECT_TRUE(log.has(InteractionState::Pressed));
    // Frames fall every 16 ms, so the linear ramps are checked a frame loose.
    view.advance(milliseconds(100));
    EXPECT_NEAR(pressValue(), 0.5, 0.15);
    view.advance(milliseconds(150));
    EXPECT_EQ(pressValue(), 1.0);
    view.pointerUp({20, 20});
    EXPECT_EQ(invocations, 1);
    view.advance(milliseconds(100));
    EXPECT_NEAR(pressValue(), 0.5, 0.15);
    EXPECT_TRUE(log.has(InteractionState::Pressed));
    view.advance(milliseconds(140));
    EXPECT_EQ(pressValue(), 0.0);
    EXPECT_FALSE(log.has(InteractionState::Pressed));
    EXPECT_EQ(view.timers().pendingCount(), 0u);
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
}

// Guards two sides of one rule. A fade already under way must keep its own clock when a disabled
// surface is rebuilt, and a press still held must start to fade when the surface is disabled.
TEST_F(PressSurfaceTest, AnInkFadeDisabledMidWayEndsInItsOwnTimeThoughRebuiltEveryFrame)
{
    show(surface(options(PressLook::Ink)));
    view.pointerDown({20, 20});
    view.advance(milliseconds(250));
    view.pointerUp({20, 20});
    view.advance(milliseconds(50));
    // Makes sure the fade is really midway, at about three quarters, or the rebuilds below would
    // prove nothing.
    ASSERT_GT(pressValue(), 0.0);
    PressSurfaceOptions disabled = options(PressLook::Ink);
    disabled.disabled = true;
    // Every rebuild hands the disabled surface its options again, as a style change does.
    for (int frame = 0; frame < 12; ++frame) {
        show(surface(disabled));
        // Twelve frames of 16 ms are 192 ms, which with the 50 ms already spent passes the 200 ms
        // of the fade. If a rebuild started the fade afresh, it would never get further than one
        // frame.
        view.advance(milliseconds(16));
    }
    EXPECT_EQ(pressValue(), 0.0) << "the fade ran out 200 ms after the release";
    EXPECT_FALSE(log.has(InteractionState::Pressed));

    // Pressed again while fading out, it is no longer on its way out: disabling fades it.
    show(surface(options(PressLook::Ink)));
    view.pointerDown({20, 20});
    view.advance(milliseconds(250));
    view.pointerUp({20, 20});
    view.advance(milliseconds(50));
    // This second down must clear the memory of the earlier release. Otherwise the surface would
    // think a fade was already running and leave the value at 1 when disabled.
    view.pointerDown({20, 20});
    view.advance(milliseconds(250));
    ASSERT_EQ(pressValue(), 1.0);
    show(surface(disabled));
    view.advance(milliseconds(250));
    EXPECT_EQ(pressValue(), 0.0);
    view.pointerUp({20, 20});
}

TEST_F(PressSurfaceTest, APressWhoseOwnerReplacesTheOptionsAtOnceRunsToItsEndWithItsCaptures)
{
    auto capture = std::make_shared<const int>(1);
    const std::weak_ptr<const int> watched = capture;
    bool goneMidCall = false;
    PressSurfaceOptions first = options(PressLook::Tint);
    // The callback replaces the options it was stored in while it is running, so the surface has
    // to hold on to it until the call is over.
    first.onPressed = [this, capture, &watched, &goneMidCall] {
        show(surface(options(PressLook::Tint)));
        goneMidCall = watched.expired();
    };
    // The options are moved in so that the test keeps no copy of the callback; a copy left here
    // would keep the capture alive and the expiry check would fail.
    show(surface(std::move(first)));
    capture.reset();
    view.tap({20, 20});
    EXPECT_TRUE(watched.expired()) << "the surface let go of the replaced callback";
    EXPECT_FALSE(goneMidCall);
}

// Black turns to white and is redirected to blue after 60 ms. The new change must start from the
// grey on screen, not from either of the earlier end colours.
TEST_F(PressSurfaceTest, ASecondColourChangeStartsFromTheColourShown)
{
    PressSurfaceOptions look = options(PressLook::None);
    look.color = Color(0xFF000000);
    show(surface(look));
    look.color = Color(0xFFFFFFFF);
    show(surface(look));
    view.advance(milliseconds(60));
    const QRgb shown = view.render().pixel(5, 5);
    EXPECT_GT(qRed(shown), 0);
    EXPECT_LT(qRed(shown), 255);
    look.color = Color(0xFF0000FF);
    show(surface(look));
    // Showing the page pumps a frame, which may move the colour a little, so the match is near and
    // not exact.
    EXPECT_TRUE(near(view.render().pixel(5, 5), shown)) << "no jump back to black";
    view.advance(milliseconds(300));
    EXPECT_EQ(view.render().pixel(5, 5), 0xFF0000FF);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(PressSurfaceTest, TheContentsTextAndIconsFollowAChangeOfForeground)
{
    std::optional<Color> text;
    std::optional<Color> icon;
    // The probe writes down what it sees at its latest build, so the values move during the change
    // only if the content is rebuilt as the colour moves.
    const auto content = pelaxon::testing::probe([&](toolkit::BuildContext& c) {
        text = toolkit::DefaultTextStyle::of(c).style.color;
        icon = toolkit::IconThemeScope::of(c).color;
    });
    PressSurfaceOptions look = options(PressLook::None);
    look.foregroundColor = Color(0xFF000000);
    // The style carries no colour of its own, so whatever colour the text gets comes from the
    // foreground.
    look.textStyle = std::make_shared<const toolkit::TextStyle>();
    look.iconSize = 18;
    show(std::make_shared<PressSurface>(look, content));
    EXPECT_EQ(text, Color(0xFF000000));
    look.foregroundColor = Color(0xFFFFFFFF);
    show(std::make_shared<PressSurface>(look, content));
    view.advance(milliseconds(60));
    // Stops the test before the optionals are dereferenced below.
    ASSERT_TRUE(text && icon);
    EXPECT_GT(text->red(), 0);
    EXPECT_LT(text->red(), 255);
    EXPECT_EQ(icon, text);
    view.advance(milliseconds(300));
    EXPECT_EQ(text, Color(0xFFFFFFFF));
    EXPECT_EQ(icon, Color(0xFFFFFFFF));
    EXPECT_TRUE(view.isIdle());
}

// The surface follows the first pointer alone. The second pointer's release may neither run the
// callback nor end the press that the first one still holds.
TEST_F(PressSurfaceTest, ASecondPointerIsIgnored)
{
    show(surface(options(PressLook::Tint)));
    view.pointerDown({10, 10}, PointerDeviceKind::Touch, 0);
    view.pointerDown({30, 30}, PointerDeviceKind::Touch, 1);
    view.pointerUp({30, 30}, PointerDeviceKind::Touch, 1);
    EXPECT_EQ(invocations, 0);
    EXPECT_TRUE(log.has(InteractionState::Pressed));
    view.pointerUp({10, 10}, PointerDeviceKind::Touch, 0);
    EXPECT_EQ(invocations, 1);
    view.advance(milliseconds(300));
    EXPECT_TRUE(view.isIdle());
}

// An enabled inner surface keeps the press to itself, so the outer one does not even show it. A
// disabled inner surface lets the same tap reach the outer one.
TEST_F(PressSurfaceTest, OnlyTheInnermostEnabledSurfaceReacts)
{
    for (const bool innerEnabled : {true, false}) {
        SCOPED_TRACE(innerEnabled ? "inner enabled" : "inner disabled");
        int inner = 0;
        invocations = 0;
        PressSurfaceOptions outer = options(PressLook::Tint);
        outer.constraints = toolkit::BoxConstraints::tight({80, 80});
        PressSurfaceOptions nested = options(PressLook::Tint);
        // The shared log must hear from the outer surface only, or a press of the inner one would
        // be counted as the outer's.
        nested.statesController = nullptr;
        nested.onPressed = [&inner] { ++inner; };
        nested.disabled = !innerEnabled;
        show(std::make_shared<PressSurface>(
            outer, std::make_shared<PressSurface>(nested, toolkit::ConstrainedBox::sized(10, 10))));
        log.everPressed = false;
        view.tap({40, 40}, PointerDeviceKind::Touch);
        view.advance(milliseconds(300));
        EXPECT_EQ(inner, innerEnabled ? 1 : 0);
        EXPECT_EQ(invocations, innerEnabled ? 0 : 1);
        EXPECT_EQ(log.everPressed, !innerEnabled);
    }
}

// With directional navigation a disabled surface can still be reached by focus, though Return does
// nothing on it. With traditional navigation Tab does not stop there.
TEST_F(PressSurfaceTest, ADisabledSurfaceNeitherPressesNorInvokesButTakesFocusOnlyWhenDirectional)
{
    for (const auto mode :
         {toolkit::NavigationMode::Directional, toolkit::NavigationMode::Traditional}) {
        const bool directional = mode == toolkit::NavigationMode::Directional;
        SCOPED_TRACE(directional ? "directional" : "traditional");
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.navigationMode = mode;
        view.setMediaFacts(facts);
        StateLog states;
        PressSurfaceOptions disabled = options(PressLook::Tint);
        disabled.disabled = true;
        disabled.statesController = &states.controller;
        show(surface(disabled));
        EXPECT_TRUE(states.has(InteractionState::Disabled));
        view.tap({20, 20});
        view.pressKey(Qt::Key_Tab);
        view.pressKey(Qt::Key_Return);
        view.pump();
        EXPECT_FALSE(states.everPressed);
        EXPECT_EQ(invocations, 0);
        EXPECT_EQ(states.has(InteractionState::Focused), directional);
        // The surface reports to a controller that lives only for this pass, so it is removed
        // while that controller still exists.
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        view.pump();
    }
}

// All three ways in must lead to the same result: one callback run and one tap event sent by the
// surface's own render object, or neither when disabled.
TEST_F(PressSurfaceTest, EveryActivationSendsOneTapEventFromItsBoxAndADisabledSurfaceNone)
{
    const struct {
        const char* name;
        std::function<void(toolkit::HeadlessView&)> activate;
    } ways[] = {
        {"pointer tap",
         [](toolkit::HeadlessView& view) {
             view.tap({20, 20});
         }},
        {"activate key",
         [](toolkit::HeadlessView& view) {
             view.pressKey(Qt::Key_Tab);
             view.pressKey(Qt::Key_Space);
         }},
        {"accessibility tap",
         [](toolkit::HeadlessView& view) {
             QAccessibleInterface* node = view.accessibleRoot()->child(0);
             // A disabled surface may offer no node or no action, so both are checked. This cannot
             // hide a failure in the enabled case, where the callback count would stay at 0.
             if (node && node->actionInterface())
                 node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    std::vector<const toolkit::RenderObject*> origins;
    view.root().pipelineOwner().setSemanticsEventHandler(
        [&origins](toolkit::RenderObject& box, toolkit::SemanticsEvent event) {
            EXPECT_EQ(event, toolkit::SemanticsEvent::Tap);
            origins.push_back(&box);
        });
    for (const bool enabled : {true, false}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (enabled ? "" : ", disabled"));
            origins.clear();
            invocations = 0;
            PressSurfaceOptions surfaceOptions = options(PressLook::Tint);
            surfaceOptions.disabled = !enabled;
            show(surface(surfaceOptions));
            way.activate(view);
            EXPECT_EQ(invocations, enabled ? 1 : 0);
            EXPECT_EQ(origins, enabled ? std::vector<const toolkit::RenderObject*>{finder.surface()}
                                       : std::vector<const toolkit::RenderObject*>{});
            // Removing the surface drops its focus, so the next way in starts from a page with
            // nothing focused.
            view.setContent(toolkit::ConstrainedBox::sized(1, 1));
            view.advance(milliseconds(300));
        }
    }
}

// The surface is shown once and not handed new options afterwards, so a slop remembered from when
// it was built would fail the second pass.
TEST_F(PressSurfaceTest, TapsAreJudgedByTheSlopTheMediaFactsGiveNow)
{
    show(surface(options(PressLook::Tint)));
    // A 30 px slide: past the default slop, within a slop of 40.
    for (const double slop : {toolkit::defaults::kTouchSlop, 40.0}) {
        SCOPED_TRACE(slop);
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.gestureSettings.touchSlop = slop;
        view.setMediaFacts(facts);
        view.pump();
        invocations = 0;
        view.pointerDown({5, 20}, PointerDeviceKind::Touch);
        // The slide ends at x = 35, still inside the 40 px surface, so only the slop can decide
        // whether this is a tap.
        view.pointerMove({35, 20}, PointerDeviceKind::Touch);
        view.pointerUp({35, 20}, PointerDeviceKind::Touch);
        EXPECT_EQ(invocations, slop > 30 ? 1 : 0);
        view.advance(milliseconds(300));
    }
}

// A null shape must work for the background and for the ink of a press alike, so the picture is
// taken while the press is still ramping up.
TEST_F(PressSurfaceTest, WithoutAShapeItPaintsAndPressesAsARectangle)
{
    PressSurfaceOptions plain = options(PressLook::Ink);
    plain.shape = nullptr;
    show(surface(std::move(plain)));
    view.pointerDown({20, 20});
    view.advance(milliseconds(100));
    const QImage image = view.render();
    EXPECT_NE(image.pixel(2, 2), image.pixel(80, 80));
    view.pointerUp({20, 20});
    EXPECT_EQ(invocations, 1);
}

} // namespace
} // namespace lumiq
