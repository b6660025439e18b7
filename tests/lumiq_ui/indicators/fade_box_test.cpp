/*
 * Tests an entrance transition that fades and slides its child, and three boxes that cross from
 * one child to the next. The transition is driven by setting its animation by hand, and pixels and
 * taps are checked against the transition's own travel function. The boxes run inside
 * SwitchingBox, which counts the children in the box's stack: two while old and new overlap, one
 * at rest.
 */
#include "lumiq_ui/indicators/fade_box.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_stack.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/gesture_detector.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

constexpr toolkit::Color kPart{0xFF2040E0};

TEST(FadeSlideEnterTest, ThePartFadesInOverAQuarterAndRisesTwelvePixels)
{
    toolkit::HeadlessView view({200, 200});
    // Declared after the view because it takes the view's scheduler, so it is destroyed first.
    // That is why the content referring to it is replaced at the end of the test.
    toolkit::AnimationController entrance(view.scheduler());
    int taps = 0;
    toolkit::GestureCallbacks tapping;
    tapping.onTap = [&taps] { ++taps; };
    // A 40 × 40 part resting at (20, 20).
    view.setContent(testing::onPage(
        {20, 20}, std::make_shared<FadeSlideEnterTransition>(
                      entrance, 12, toolkit::Axis::Vertical,
                      std::make_shared<toolkit::GestureDetector>(
                          tapping, toolkit::DecoratedBox::colored(
                                       kPart, toolkit::ConstrainedBox::sized(40, 40))))));
    const struct {
        double value;
        double opacity;
        double below;
    } cases[] = {{0.0, 0.0, 12.0}, {0.25, 1.0, 2.0}, {0.5, 1.0, 0.6}, {1.0, 1.0, 0.0}};
    for (const auto& c : cases) {
        entrance.setValue(c.value);
        view.pump();
        EXPECT_DOUBLE_EQ(FadeSlideEnterTransition::opacityAt(c.value), c.opacity);
        // The expected distances are rounded figures, hence the third of a pixel of slack.
        EXPECT_NEAR(12 * FadeSlideEnterTransition::travelLeftAt(c.value), c.below, 0.35) << c.value;
        const QImage image = view.render();
        // The part's top edge is drawn where the travel left puts it.
        const int top = 20 + int(std::ceil(12 * FadeSlideEnterTransition::travelLeftAt(c.value)));
        if (c.opacity == 0) {
            EXPECT_EQ(image.pixel(40, top + 5), testing::kPage.argb());
        } else {
            EXPECT_EQ(image.pixel(40, top + 1), kPart.argb()) << c.value;
            EXPECT_NE(image.pixel(40, top - 2), kPart.argb()) << c.value;
        }
    }

    // During its rise the part is hit where it is drawn, not where it will rest.
    entrance.setValue(0.1);
    view.pump();
    const double below = 12 * FadeSlideEnterTransition::travelLeftAt(0.1);
    // More than 4 puts the first tap, 2 above the drawn edge, at least 2 inside the resting area
    // that starts at y 20. A hit test at the resting place would count that tap, so the zero below
    // tells the two apart.
    ASSERT_GT(below, 4);
    view.tap({40, 20 + below - 2});
    view.pump();
    EXPECT_EQ(taps, 0);
    view.tap({40, 20 + below + 2});
    view.pump();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(view.isIdle());
    // Let go of the animation before it goes.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.pump();
}

// How many children each kind of box shows while switching from one child to another.
struct SwitchingBox {
    using Make = std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)>;

    SwitchingBox(Make make, bool disableAnimations) : make(std::move(make))
    {
        // The facts go in before the first child, so the box is built under the setting being
        // tested.
        toolkit::MediaFacts facts;
        facts.size = QSizeF(200, 200);
        facts.disableAnimations = disableAnimations;
        view.setMediaFacts(facts);
        show("a");
    }
    // Only the key tells one child from the next, as type and size stay the same. A repeated key
    // is an update; a new one starts a switch.
    void show(const std::string& key)
    {
        view.setContent(testing::onPage(
            {0, 0}, make(std::make_shared<toolkit::Align>(
                        toolkit::ConstrainedBox::sized(40, 40), toolkit::Alignment::center,
                        std::nullopt, std::nullopt, toolkit::Key::value(key)))));
        view.pump();
    }
    [[nodiscard]] std::size_t shown()
    {
        // The page's own stack holds the box; the box's stack is the one inside it.
        std::vector<toolkit::RenderStack*> stacks;
        collect(view.root().renderView(), stacks);
        std::size_t children = 0;
        // The walk lists a parent before what is in it, so the last stack found is the innermost
        // one.
        stacks.back()->visitChildren([&children](toolkit::RenderObject&) { ++children; });
        return children;
    }
    static void collect(toolkit::RenderObject& node, std::vector<toolkit::RenderStack*>& out)
    {
        if (auto* found = dynamic_cast<toolkit::RenderStack*>(&node))
            out.push_back(found);
        node.visitChildren([&out](toolkit::RenderObject& child) { collect(child, out); });
    }

    Make make;
    toolkit::HeadlessView view{{200, 200}};
};

TEST(FadeBoxes, FadeAndFadeThroughHonourDisabledAnimationsWhileFadeScaleDoesNot)
{
    using std::chrono::milliseconds;
    const struct {
        const char* name;
        SwitchingBox::Make make;
        bool disabled;
        // Children expected 150 ms into a switch; 1 means the old child went at once, without a
        // fade.
        std::size_t midway;
    } cases[] = {
        {"fade", [](auto child) { return std::make_shared<FadeBox>(child); }, false, 2},
        {"fade disabled", [](auto child) { return std::make_shared<FadeBox>(child); }, true, 1},
        {"through", [](auto child) { return std::make_shared<FadeThroughBox>(child); }, false, 2},
        {"through disabled", [](auto child) { return std::make_shared<FadeThroughBox>(child); },
         true, 1},
        {"scale", [](auto child) { return std::make_shared<FadeScaleBox>(child); }, false, 2},
        {"scale disabled", [](auto child) { return std::make_shared<FadeScaleBox>(child); }, true,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchingBox box(c.make, c.disabled);
        EXPECT_EQ(box.shown(), 1u);
        // The same type and key updates the child in place.
        box.show("a");
        box.view.advance(milliseconds(16));
        EXPECT_EQ(box.shown(), 1u);
        box.show("b");
        box.view.advance(milliseconds(150));
        EXPECT_EQ(box.shown(), c.midway);
        // This makes 350 ms since the switch began, by which time the old child has to be gone in
        // every case.
        box.view.advance(milliseconds(200));
        EXPECT_EQ(box.shown(), 1u);
        EXPECT_TRUE(box.view.isIdle());
    }
}

} // namespace
} // namespace lumiq
