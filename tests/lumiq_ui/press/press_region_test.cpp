/*
 * Drives a 40 by 40 press region in a headless view and checks its overlay colours, its tap,
 * press, hover and focus callbacks, and what it still does without a tap callback. The fixture
 * puts the region at the top left of the page; a test then sends pointer or key input, advances
 * the view's clock, and reads pixels or the values its callbacks recorded. Overlays fade over
 * time, so the clock has to be advanced before a settled colour can be read.
 */
#include "lumiq_ui/press/press_region.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::kPage;
using testing::near;
using testing::onPage;
using toolkit::Color;
using toolkit::PointerDeviceKind;
using S = InteractionState;

// Together the cases fix an order: pressed beats focus, and focus beats hover. The first flag lets
// hover show and the second lets a press show, while focus has no flag. With {true, false} on a
// hovered and pressed region the press is passed over and the hover colour 0x0A000000 comes out.
// An empty optional means no overlay.
TEST(StateOverlayColours, ResolveByStateFlagsAndBrightness)
{
    const struct {
        const char* name;
        StateOverlay overlay;
        InteractionStateSet states;
        Brightness brightness;
        std::optional<Color> expected;
    } cases[] = {
        {"focus shows whatever the flags",
         {false, false},
         {S::Focused},
         Brightness::Light,
         Color(0x1F000000)},
        {"no flags, hovered", {false, false}, {S::Hovered}, Brightness::Light, std::nullopt},
        {"pressed wins",
         {true, true},
         {S::Hovered, S::Pressed},
         Brightness::Light,
         Color(0x66BCBCBC)},
        {"hover stays while pressing",
         {true, false},
         {S::Hovered, S::Pressed},
         Brightness::Light,
         Color(0x0A000000)},
        {"pressed over focus, dark",
         {true, true},
         {S::Pressed, S::Focused},
         Brightness::Dark,
         Color(0x40CCCCCC)},
        {"focus, dark",
         {true, true},
         {S::Focused, S::Hovered},
         Brightness::Dark,
         Color(0x1FFFFFFF)},
        {"hover, dark", {true, false}, {S::Hovered}, Brightness::Dark, Color(0x0AFFFFFF)},
        {"nothing", {true, true}, {}, Brightness::Dark, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.overlay.resolve(c.states, c.brightness), c.expected);
    }
}

class PressRegionTest : public ::testing::Test {
protected:
    // Calling this again while a region is on the page hands over new options, which is how tests
    // disable a region or replace its callbacks midway.
    void show(PressRegionOptions options)
    {
        view.setContent(
            onPage({0, 0}, std::make_shared<PressRegion>(std::move(options),
                                                         toolkit::ConstrainedBox::sized(40, 40))));
        view.pump();
    }

    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(PressRegionTest, OverlaysCrossFadeInFiftyMilliseconds)
{
    std::vector<bool> pressed;
    show({.onTap = [] {},
          .onPressedChanged = [&pressed](bool value) { pressed.push_back(value); },
          .overlayColor = StateOverlay{}});
    view.pointerDown({20, 20}, PointerDeviceKind::Touch);
    EXPECT_EQ(pressed, std::vector<bool>{true});
    EXPECT_EQ(view.render().pixel(20, 20), kPage.argb()) << "the fade starts from nothing";
    // The fade starts at the next frames, a little after the press.
    view.advance(milliseconds(40));
    const QRgb half = view.render().pixel(20, 20);
    // Only some change is asked for here, because the exact mix after 40 ms depends on which frame
    // started the fade.
    EXPECT_NE(half, kPage.argb());
    view.advance(milliseconds(60));
    // 0x66BCBCBC over white.
    const QRgb full = view.render().pixel(20, 20);
    // 0x66 is an alpha of 0.4 and 0xBC is 188, so a channel comes to 188 * 0.4 + 255 * 0.6, about
    // 228.
    EXPECT_TRUE(near(full, qRgb(228, 228, 228))) << std::hex << full;
    // The overlay darkens the page, so a lower red is further into the fade. This tells a fade
    // from a jump to the full colour.
    EXPECT_LT(qRed(full), qRed(half));

    view.pointerUp({20, 20}, PointerDeviceKind::Touch);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
    view.advance(milliseconds(40));
    EXPECT_GT(qRed(view.render().pixel(20, 20)), qRed(full));
    // With the 40 ms before it this makes 100 ms, twice the fade, which leaves room for its late
    // start.
    view.advance(milliseconds(60));
    EXPECT_EQ(view.render().pixel(20, 20), kPage.argb());
    EXPECT_TRUE(view.isIdle());
}

TEST_F(PressRegionTest, TheHoverColourReplacesTheOverlayOnlyWhenHoveredAlone)
{
    show({.onTap = [] {}, .overlayColor = StateOverlay{}, .hoverColor = Color(0xFF00FF00)});
    view.hover({20, 20});
    view.advance(milliseconds(100));
    EXPECT_EQ(view.render().pixel(20, 20), 0xFF00FF00);
    // The pointer has not left, so the region is now hovered and pressed together. The hover
    // colour must give way completely to the press overlay, since any green left over would miss
    // the grey 228.
    view.pointerDown({20, 20});
    view.advance(milliseconds(100));
    EXPECT_TRUE(near(view.render().pixel(20, 20), qRgb(228, 228, 228)));
    view.pointerUp({20, 20});
    view.mouseLeave();
    view.advance(milliseconds(60));
}

// Leaving out onTap is what disables a region. The enclosing mouse region's Grab cursor must then
// show through, and the opaque green must stay unmixed although the region is both hovered and
// tapped.
TEST_F(PressRegionTest, ADisabledRegionDefersTheCursorTakesNoTapAndStillPaintsItsBackground)
{
    std::vector<bool> pressed;
    view.setContent(onPage(
        {0, 0}, std::make_shared<toolkit::MouseRegion>(
                    toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Grab,
                    std::make_shared<PressRegion>(
                        PressRegionOptions{.onPressedChanged =
                                               [&pressed](bool value) { pressed.push_back(value); },
                                           .color = Color(0xFF00FF00),
                                           .overlayColor = StateOverlay{}},
                        toolkit::ConstrainedBox::sized(40, 40)))));
    view.pump();
    view.hover({20, 20});
    view.pump();
    EXPECT_EQ(view.cursor(), toolkit::MouseCursor::Grab);
    view.tap({20, 20});
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(view.render().pixel(20, 20), 0xFF00FF00);
    view.mouseLeave();
}

TEST_F(PressRegionTest, ATapSendsTheTapEventBeforeItsCallbackAndADisabledRegionNone)
{
    std::vector<std::string> order;
    view.root().pipelineOwner().setSemanticsEventHandler(
        [&order](toolkit::RenderObject&, toolkit::SemanticsEvent) { order.push_back("event"); });
    // Pointer and key activation share one list, so a second event from either path, or a tap that
    // ran ahead of its event, would break the expected sequence.
    show({.onTap = [&order] { order.push_back("tap"); }});
    view.tap({20, 20});
    view.pressKey(Qt::Key_Tab);
    view.pressKey(Qt::Key_Return);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "tap", "event", "tap"}));

    order.clear();
    show({.color = Color(0xFF00FF00)});
    view.tap({20, 20});
    EXPECT_TRUE(order.empty());
}

TEST_F(PressRegionTest, OnlyAnEnabledRegionReportsHoverAndOnlyAFocusableOneTakesKeys)
{
    const struct {
        const char* name;
        bool enabled;
        bool focusable;
    } cases[] = {
        {"enabled, focusable", true, true},
        {"enabled, kept out of focus", true, false},
        {"disabled", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int taps = 0;
        std::vector<bool> hovers;
        std::vector<bool> focus;
        PressRegionOptions options{
            .onHover = [&hovers](bool hovered) { hovers.push_back(hovered); },
            .onFocusChange = [&focus](bool focused) { focus.push_back(focused); },
            .overlayColor = StateOverlay{false, false},
            .focusable = c.focusable};
        // The callback is set only for enabled cases, because its presence is the switch between
        // enabled and disabled.
        if (c.enabled)
            options.onTap = [&taps] { ++taps; };
        show(std::move(options));
        view.hover({20, 20});
        view.mouseLeave();
        view.pressKey(Qt::Key_Tab);
        view.advance(milliseconds(100));
        // The focus overlay shows whatever the flags say: 0x1F000000 over white.
        EXPECT_EQ(near(view.render().pixel(20, 20), qRgb(224, 224, 224)), c.enabled && c.focusable);
        // Tab has already offered focus to the region, so Return counts as a tap only if the
        // region accepted it.
        view.pressKey(Qt::Key_Return);
        EXPECT_EQ(hovers, (c.enabled ? std::vector<bool>{true, false} : std::vector<bool>{}));
        EXPECT_EQ(focus,
                  (c.enabled && c.focusable ? std::vector<bool>{true} : std::vector<bool>{}));
        EXPECT_EQ(taps, c.enabled && c.focusable ? 1 : 0);
        // The callbacks refer to locals of this pass, so the region leaves the page before those
        // go out of scope. The next case also starts without the old hover or focus.
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        view.advance(milliseconds(100));
    }
}

// Whether a callback's own captures were still there when it looked, after its owner replaced
// the region it was handed to. Kept outside the callback, whose captures are what is watched.
std::weak_ptr<const int> watchedCapture;
bool captureGoneMidCall = false;

// Replacing the options drops the stored callback while that same callback is still running. The
// region must keep it alive until the call returns and release it afterwards, so the capture is
// checked once during the call and once after it.
TEST_F(PressRegionTest, ATapWhoseOwnerReplacesTheOptionsAtOnceRunsToItsEndWithItsCaptures)
{
    // The owner hands the region new options at once, as one that rebuilds in the callback does.
    const auto replaceThenLook = [this] {
        show({.onTap = [] {}});
        captureGoneMidCall = watchedCapture.expired();
    };
    const struct {
        const char* name;
        std::function<void()> deliver;
    } cases[] = {
        {"tapped",
         [this] {
             view.tap({20, 20});
         }},
        {"activated by key",
         [this] {
             view.pressKey(Qt::Key_Tab);
             view.pressKey(Qt::Key_Return);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto capture = std::make_shared<const int>(1);
        watchedCapture = capture;
        captureGoneMidCall = false;
        show({.onTap = [capture, replaceThenLook] { replaceThenLook(); }});
        // From here the callback holds the only strong reference, so the weak pointer expires
        // exactly when the last copy of the callback is gone.
        capture.reset();
        c.deliver();
        EXPECT_TRUE(watchedCapture.expired()) << "the region let go of the replaced callback";
        EXPECT_FALSE(captureGoneMidCall);
        view.advance(milliseconds(100));
    }
}

// The second page nests the region one level deeper under the same key, so it moves within the
// tree instead of staying in place. The move must not be taken for an activation.
TEST_F(PressRegionTest, MovedUnderAGlobalKeyItDoesNotTap)
{
    int taps = 0;
    toolkit::GlobalKey key;
    // Builds a new component on each call but always with the same key, which is what links the
    // two pages.
    const auto region = [&] {
        return std::make_shared<PressRegion>(PressRegionOptions{.onTap = [&taps] { ++taps; }},
                                             toolkit::ConstrainedBox::sized(40, 40), key.key());
    };
    view.setContent(onPage({0, 0}, region()));
    view.pump();
    view.setContent(
        onPage({0, 0}, std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(10), region())));
    view.pump();
    ASSERT_NE(key.currentContext(), nullptr);
    EXPECT_EQ(taps, 0);
}

} // namespace
} // namespace lumiq
