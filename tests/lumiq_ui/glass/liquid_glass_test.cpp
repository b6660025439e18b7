/*
 * Checks how a glass pane turns its options into the shape and glow its layer holds, how scope
 * settings are looked up, and how a button background is built. Most tests call show(), which
 * builds a page with one glass and pumps it, then read the layer's pane through box(). A repeated
 * show() updates the same pane, so animation and clip state carry over from one call to the next.
 * The press tests move the view's clock with step().
 */
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_clipper.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/widgets/pointer_components.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using toolkit::Color;

// Counts how often it is asked for an outline; `revision` decides whether it re-clips.
class CountingClipper final : public LiquidGlassClipper {
public:
    // The counter belongs to the caller, so clippers made one after another add to the same count.
    CountingClipper(int revision, int& clips) : m_revision(revision), m_clips(clips) {}

    [[nodiscard]] QPainterPath clip(QSizeF size) const override
    {
        ++m_clips;
        QPainterPath path;
        // The ellipse touches all four sides, so the outline's bounding box equals the glass
        // rectangle.
        path.addEllipse(QRectF(QPointF(), size));
        return path;
    }
    [[nodiscard]] bool shouldReclip(const LiquidGlassClipper& old) const override
    {
        // The cast is unchecked: a CountingClipper may only be replaced by another one.
        return static_cast<const CountingClipper&>(old).m_revision != m_revision;
    }

private:
    int m_revision;
    int& m_clips;
};

// Counts the topmost glass layers. A glass layer ends the descent, so glass nested inside it is
// not counted again.
int countGlassLayers(const toolkit::Layer& layer)
{
    if (dynamic_cast<const LiquidGlassLayer*>(&layer))
        return 1;
    int count = 0;
    if (const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer))
        for (const auto& child : container->children())
            count += countGlassLayers(*child);
    return count;
}

class LiquidGlassTest : public ::testing::Test {
protected:
    // The glass at (10, 10) on the page, with an opaque child that takes the pointer.
    void show(LiquidGlassOptions options, QSizeF size = {100, 40})
    {
        toolkit::ComponentPtr child = std::make_shared<toolkit::Listener>(
            toolkit::PointerListenerCallbacks{}, nullptr, toolkit::HitTestBehavior::Opaque);
        // The tree has the same shape on every call, which lets the pane keep its state when only
        // the options or the size change.
        view.setContent(testing::onPage(
            {10, 10}, toolkit::ConstrainedBox::sized(
                          size.width(), size.height(),
                          std::make_shared<LiquidGlass>(std::move(options), std::move(child)))));
        view.pump();
    }
    LiquidGlassOptions pressed(bool down)
    {
        LiquidGlassOptions options;
        options.pressed = down;
        return options;
    }
    RenderLiquidGlass& box()
    {
        return *testing::findRender<RenderLiquidGlass>(view.root().renderView());
    }
    // Returns a copy, so a value read earlier does not change with later frames. The glass must
    // have a layer, which an empty one lacks.
    LiquidGlassGlow glow() { return box().glassLayer()->pane().glow; }
    // The press animation starts with the frame after the build that changed it; the pump
    // shows the frame at the end of the step.
    void step(std::chrono::milliseconds time)
    {
        view.advance(time);
        view.pump();
    }

    toolkit::HeadlessView view{{200, 100}};
};

TEST_F(LiquidGlassTest, WithoutARadiusEveryCornerIsHalfTheShorterSide)
{
    show({});
    // The shorter side is 40, which gives 20. The rectangle includes the page offset of (10, 10).
    EXPECT_EQ(box().glassLayer()->pane().radius, toolkit::BorderRadius::circular(20));
    EXPECT_EQ(box().glassLayer()->pane().rect, QRectF(10, 10, 100, 40));

    LiquidGlassOptions cornered;
    // Four different values, so a swapped corner would show.
    cornered.borderRadius = toolkit::BorderRadius{4, 6, 8, 10};
    show(cornered);
    EXPECT_EQ(box().glassLayer()->pane().radius, (toolkit::BorderRadius{4, 6, 8, 10}));
}

TEST_F(LiquidGlassTest, APressBrightensTheGlowAndAReleaseFadesItWhileItSwells)
{
    // About 28.3 for the 100 by 40 glass. The glow's radius is 2h, about 56.6, while pressed and
    // grows to 5h, about 141.4, as it fades.
    const double h = 40 / std::numbers::sqrt2;
    show(pressed(false));
    EXPECT_EQ(glow().intensity, 0);

    show(pressed(true));
    step(60ms);
    // Halfway through the 120 ms press only the range is checked, which leaves the easing curve
    // free.
    EXPECT_GT(glow().intensity, 0);
    EXPECT_LT(glow().intensity, 0.16);
    step(60ms);
    EXPECT_DOUBLE_EQ(glow().intensity, 0.16);
    EXPECT_DOUBLE_EQ(glow().radius, 2 * h);

    show(pressed(false));
    // Read before time advances: releasing must not make the radius jump.
    EXPECT_DOUBLE_EQ(glow().radius, 2 * h) << "the release starts at the pressed glow";
    // The release takes 360 ms, three times as long as the press, so this is its middle.
    step(180ms);
    EXPECT_GT(glow().intensity, 0);
    EXPECT_LT(glow().intensity, 0.16);
    EXPECT_GT(glow().radius, 2 * h);
    EXPECT_LT(glow().radius, 5 * h);
    step(180ms);
    EXPECT_EQ(glow().intensity, 0);
    EXPECT_DOUBLE_EQ(glow().radius, 5 * h);
    view.advance(100ms);
    EXPECT_TRUE(view.isIdle()) << "a faded glow asks for no frames";
}

TEST_F(LiquidGlassTest, TheGlowStaysWhereTheFingerWasUntilItHasFaded)
{
    show(pressed(false));
    // Pointer positions are in view coordinates and the glow's centre is in the glass's own: (40,
    // 30) less the offset (10, 10) gives (30, 20).
    view.pointerDown({40, 30});
    show(pressed(true));
    step(120ms);
    EXPECT_EQ(glow().center, QPointF(30, 20));
    view.pointerMove({50, 30});
    view.pump();
    EXPECT_EQ(glow().center, QPointF(40, 20)) << "the glow follows a moving pointer";

    view.pointerUp({50, 30});
    show(pressed(false));
    step(100ms);
    EXPECT_EQ(glow().center, QPointF(40, 20)) << "a pointer-up while fading keeps the centre";
    // With the 100 ms before, this completes the 360 ms fade.
    step(260ms);
    view.pump();
    // (50, 20) is the middle of the 100 by 40 glass and differs from the last pointer position, so
    // the reset is visible.
    EXPECT_EQ(glow().center, QPointF(50, 20)) << "faded out, the glow forgets the pointer";
}

TEST_F(LiquidGlassTest, AnExplicitGlowIgnoresThePress)
{
    LiquidGlassOptions options;
    options.glow = LiquidGlassGlow{QPointF(5, 6), 30, 0.06, 0.7};
    show(options);
    options.pressed = true;
    show(options);
    // As long as a full press animation, so a press that did affect the glow would have changed it
    // by now.
    step(120ms);
    EXPECT_EQ(glow(), *options.glow);
}

TEST_F(LiquidGlassTest, AnEmptyGlassLeavesNoGlassLayer)
{
    show({});
    (void)view.render();
    // A layer must exist first; otherwise the null check below would not show that it was removed.
    ASSERT_NE(box().glassLayer(), nullptr);
    show({}, {0, 40});
    (void)view.render();
    EXPECT_EQ(box().glassLayer(), nullptr);
    ASSERT_NE(view.root().renderView().layer(), nullptr);
    // The layer tree is searched as well, since the box could drop its pointer while the layer
    // stayed attached.
    EXPECT_EQ(countGlassLayers(*view.root().renderView().layer()), 0);
}

TEST_F(LiquidGlassTest, AClipperGivesTheOutlineAndIsAskedAgainOnlyToReclip)
{
    int clips = 0;
    LiquidGlassOptions options;
    options.clipper = std::make_shared<CountingClipper>(1, clips);
    show(options);
    EXPECT_EQ(box().glassLayer()->pane().kind, LiquidGlassLayer::ShapeKind::Outline);
    EXPECT_EQ(box().glassLayer()->pane().path.boundingRect(), QRectF(10, 10, 100, 40));
    EXPECT_EQ(clips, 1);

    // A different object with the same revision: shouldReclip() answers false and the old outline
    // is kept.
    options.clipper = std::make_shared<CountingClipper>(1, clips);
    options.style.blur = 3; // repaints, without a new outline
    show(options);
    EXPECT_EQ(clips, 1);
    options.clipper = std::make_shared<CountingClipper>(2, clips);
    show(options);
    EXPECT_EQ(clips, 2);
    // The clipper is the same object as before, so the size alone causes the third clip.
    show(options, {120, 40});
    EXPECT_EQ(clips, 3) << "a new size needs a new outline";
}

TEST_F(LiquidGlassTest, WithoutAScopeGlassIsOffAtUltraQuality)
{
    struct Case {
        const char* name;
        // Holds only the settings; its child is null, and the loop builds the real scope around
        // the probe.
        std::optional<LiquidGlassScope> scope;
        bool enabled;
        LiquidGlassQuality quality;
    };
    // The last two rows show that the settings are independent: a scope without a quality still
    // enables glass, and a disabled scope still reports its quality.
    const Case cases[] = {
        {"no scope", std::nullopt, false, LiquidGlassQuality::Ultra},
        {"standard", LiquidGlassScope(true, LiquidGlassQuality::Standard, nullptr), true,
         LiquidGlassQuality::Standard},
        {"no quality", LiquidGlassScope(true, std::nullopt, nullptr), true,
         LiquidGlassQuality::Ultra},
        {"off", LiquidGlassScope(false, LiquidGlassQuality::Standard, nullptr), false,
         LiquidGlassQuality::Standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so a probe that never ran would fail the
        // case.
        bool enabled = !c.enabled;
        LiquidGlassQuality quality{};
        const LiquidGlassScope* found = nullptr;
        toolkit::ComponentPtr probe = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            enabled = LiquidGlassScope::isEnabledOf(context);
            quality = LiquidGlassScope::qualityOf(context);
            found = LiquidGlassScope::maybeOf(context);
        });
        if (c.scope)
            probe = std::make_shared<LiquidGlassScope>(c.scope->enabled(), c.scope->quality(),
                                                       std::move(probe));
        view.setContent(std::move(probe));
        view.pump();
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(quality, c.quality);
        EXPECT_EQ(found != nullptr, c.scope.has_value());
    }
}

TEST_F(LiquidGlassTest, AGlassBackgroundIsPressedWithItsButton)
{
    // The builder's callback captures this by reference, so it must outlive the calls to
    // background.
    const LiquidGlassStyle pressedStyle = LiquidGlassStyle{}.withBlur(9);
    const ButtonBackgroundBuilder background =
        LiquidGlass::backgroundBuilder([&](const InteractionStateSet& states) {
            return states.contains(InteractionState::Pressed) ? pressedStyle : LiquidGlassStyle{};
        });
    // Borrowed from the probe's build. It is used while that probe is still the view's content.
    toolkit::BuildContext* context = nullptr;
    view.setContent(pelaxon::testing::probe([&](toolkit::BuildContext& c) { context = &c; }));
    view.pump();
    // Hovered is passed along with Pressed to show that another state does not hide the press.
    const auto glass = std::dynamic_pointer_cast<const LiquidGlass>(
        background(*context, {InteractionState::Pressed, InteractionState::Hovered}, nullptr));
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->options().pressed);
    EXPECT_EQ(glass->options().style, pressedStyle);
    EXPECT_TRUE(glass->options().shadows.empty());
    const auto idle =
        std::dynamic_pointer_cast<const LiquidGlass>(background(*context, {}, nullptr));
    EXPECT_FALSE(idle->options().pressed);
}

} // namespace
} // namespace lumiq
