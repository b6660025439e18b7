/*
 * Drives the sheet model with a recording route and a clock that is pumped by hand, so drags,
 * releases and springs give exact numbers without any widgets. Travel above the first detent shows
 * up in the model's own extent, while travel below it is written to the route's animation value.
 * The activity tells whether the sheet rests, settles or is held. A viewport has to be set before
 * the extents mean anything, and a settling sheet moves only when the clock is pumped.
 */
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/sheet_spring.h"

#include "tests/support/lumiq_ui/fake_frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumiq {
namespace {

using testing::FakeFrameClock;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Records requests instead of animating: a spring or a dismissal only stores its velocity, so the
// value stays where the drag left it and a test can check both.
class FakeSheetRoute final : public SheetRoute {
public:
    std::vector<double> detents() const override { return detentFractions; }
    bool fitsContent() const override { return false; }
    double animationValue() const override { return value; }
    bool isPopping() const override { return popping; }
    void setAnimationValue(double newValue) override
    {
        value = newValue;
        // Listeners run synchronously, before the setter returns. They must not add or remove
        // listeners meanwhile, since the loop walks the live vector.
        for (const auto& [id, listener] : listeners)
            listener();
    }
    void springToShown(double velocity) override { springsToShown.push_back(velocity); }
    void dismissWithVelocity(double velocity) override { dismissals.push_back(velocity); }
    ListenerId addAnimationListener(std::function<void()> listener) override
    {
        listeners.emplace_back(next, std::move(listener));
        return next++;
    }
    void removeAnimationListener(ListenerId id) override
    {
        // An unknown id removes nothing, and ids are not reused because the counter only grows.
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }

    std::vector<double> detentFractions = {0.5625, 0.9};
    // Starts fully shown, so a test begins at the first detent without an opening animation.
    double value = 1.0;
    bool popping = false;
    std::vector<double> springsToShown;
    std::vector<double> dismissals;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners;
    ListenerId next = 0;
};

// A sheet on an 800 × 400 viewport with detents 0.5625 and 0.9 (450 and 720).
class SheetModelTest : public ::testing::Test {
protected:
    SheetModelTest() { model.setViewport(800, 400, 0); }

    FakeSheetRoute route;
    FakeFrameClock clock;
    // Declared last because it is built from the route and the clock; members are destroyed in
    // reverse order, so both still exist while it goes away.
    SheetModel model{route, clock};
};

TEST_F(SheetModelTest, DetentsFollowViewportContentAndKeyboard)
{
    struct Case {
        const char* name;
        double content;
        double keyboard;
        std::vector<double> extents;
    };
    // With content 300 and a 100 px keyboard the slack of 150 absorbs the keyboard with a
    // soft knee: 450 + (−50 + 75)² / 300 − 100.
    const Case cases[] = {
        {"unlimited content", kInfinity, 0, {450, 720}},
        {"content 600", 600, 0, {450, 600}},
        {"content 300 keeps the first detent as a floor", 300, 0, {450, 450}},
        {"content 300 with a keyboard",
         300,
         100,
         {450 + 625.0 / 300 - 100, 450 + 625.0 / 300 - 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setViewport(800, 400, c.keyboard);
        model.setContentHeight(c.content);
        const std::vector<double> extents = model.detentExtents();
        ASSERT_EQ(extents.size(), c.extents.size());
        for (std::size_t i = 0; i < extents.size(); ++i)
            EXPECT_NEAR(extents[i], c.extents[i], 1e-9) << i;
    }
    // Here the content height is set before the keyboard appears, the reverse of the loop's order,
    // and the result has to be the same.
    model.setViewport(800, 400, 0);
    model.setContentHeight(300);
    model.setViewport(800, 400, 100);
    EXPECT_NEAR(model.detentExtents()[0], 352.08, 0.005);
    model.setViewport(800, 400, 0);
    model.setContentHeight(kInfinity);
    EXPECT_EQ(model.maxExtent(), 720.0);
}

TEST_F(SheetModelTest, SettleCloseToTheDetentRestsAtOnce)
{
    // The extent is already on detent 0 and a speed of 5 is too small to start a spring, so no
    // frames are requested.
    model.settleTo(0, 5);
    EXPECT_TRUE(std::holds_alternative<SheetResting>(model.activity()));
    EXPECT_FALSE(clock.anyTicking());
    EXPECT_FALSE(model.settling().value());
}

TEST_F(SheetModelTest, SettlingRunsFrameByFrameToTheDetent)
{
    int notifications = 0;
    model.addListener([&] { ++notifications; });
    model.settleTo(1, 0);
    ASSERT_TRUE(std::holds_alternative<SheetSettling>(model.activity()));
    EXPECT_TRUE(model.settling().value());
    // Expansion follows the target detent, not the position: it is already true while the extent
    // is still 450.
    EXPECT_TRUE(model.expanded().value());
    EXPECT_EQ(model.currentExtent(), 450.0);
    clock.pump(3);
    const double extent = model.currentExtent();
    EXPECT_GT(extent, 450);
    EXPECT_LT(extent, 720);
    // Counts just the frames after the first three. The limit of 120 catches a spring that does
    // not come to an end.
    const int frames = clock.pumpUntilIdle();
    EXPECT_LT(frames, 120);
    EXPECT_TRUE(std::holds_alternative<SheetResting>(model.activity()));
    // Exact equality is intended: the last frame has to land on the detent itself, not merely near
    // it.
    EXPECT_EQ(model.currentExtent(), 720.0);
    EXPECT_FALSE(model.settling().value());
    EXPECT_GT(notifications, frames);
}

TEST_F(SheetModelTest, FlingAwayStartsFromRestStrongFlingTowardsBounces)
{
    // The target lies above, so a negative velocity points away from it; it is dropped to zero and
    // the spring does not overshoot.
    model.settleTo(1, -300);
    auto settling = std::get<SheetSettling>(model.activity());
    EXPECT_EQ(settling.dampingRatio, 1.0);
    EXPECT_EQ(settling.velocity, 0.0);

    // Returns to 450 first, so that the next settle covers the full 720 − 450 = 270 that the
    // velocity limit is based on.
    model.settleTo(0, 0);
    clock.pumpUntilIdle();
    model.settleTo(1, 100000);
    settling = std::get<SheetSettling>(model.activity());
    EXPECT_NEAR(settling.dampingRatio, 0.8, 1e-12);
    // The huge fling is cut to 0.75 × 270 = 202.5 times the spring's omega.
    EXPECT_NEAR(settling.velocity, 0.75 * kSheetOmega * 270, 1e-9);
}

TEST_F(SheetModelTest, DragPastTheLastDetentStretchesThenSettlesBack)
{
    model.settleTo(1, 0);
    clock.pumpUntilIdle();
    // The whole 50 counts as consumed although the sheet moves less: 0.55 × 50 / 70 ≈ 0.393, so
    // the band is 70 × (1 − 1 / 1.393) ≈ 19.7 and the extent about 739.7.
    EXPECT_EQ(model.dragBy(50, true), 50.0);
    // stretchRoom(720) = 790 − 720 = 70: the rubber band of 50 within 70.
    const double band = 70 * (1 - 1 / (0.55 * 50 / 70 + 1));
    EXPECT_NEAR(model.currentExtent(), 720 + band, 1e-9);

    // Without stretching the excess is not consumed.
    model.release(0);
    clock.pumpUntilIdle();
    EXPECT_EQ(model.currentExtent(), 720.0);
    EXPECT_EQ(model.dragBy(30, false), 0.0);
    EXPECT_EQ(model.currentExtent(), 720.0);
}

TEST_F(SheetModelTest, DragBelowTheFirstDetentPullsTheRouteAndDismisses)
{
    // At the first detent the sheet floats: its drag scale is 1 − 16 / 400.
    const double scale = 1 - 16.0 / 400;
    EXPECT_NEAR(model.captureDragScale(), scale, 1e-12);
    // Finger travel is multiplied by the captured scale of 0.96, so dividing by it here moves the
    // sheet by exactly 90. The route value becomes 1 − 90 / 450 = 0.8, and the return value stays
    // in finger units.
    const double consumed = model.dragBy(-90 / scale);
    EXPECT_NEAR(consumed, -90 / scale, 1e-9);
    EXPECT_NEAR(route.value, 1 - 90.0 / 450, 1e-12);
    EXPECT_NEAR(model.lift().value(), 90, 1e-9);

    // Drags add up: 90 + 200 = 290 of 450 is past halfway, which leaves the value at about 0.356.
    model.dragBy(-200 / scale);
    EXPECT_NEAR(route.value, 1 - 290.0 / 450, 1e-12);
    model.release(-100 / scale);
    ASSERT_EQ(route.dismissals.size(), 1u);
    // The release velocity is scaled like the drag and then divided by the first detent's 450,
    // since the route works in fractions of that height.
    EXPECT_NEAR(route.dismissals[0], -100.0 / 450, 1e-12);
    EXPECT_TRUE(std::holds_alternative<SheetResting>(model.activity()));
}

TEST_F(SheetModelTest, ReleaseExactlyHalfwayDismisses)
{
    model.captureDragScale();
    model.dragBy(-225 / model.dragScale());
    ASSERT_NEAR(route.value * 450, 225, 1e-9);
    model.release(0);
    EXPECT_EQ(route.dismissals.size(), 1u);

    // A separate route and clock keep the first dismissal out of this half. A pull of 100 of 450
    // stays short of halfway, so the release springs back.
    FakeSheetRoute other;
    FakeFrameClock otherClock;
    SheetModel springsBack(other, otherClock);
    springsBack.setViewport(800, 400, 0);
    springsBack.captureDragScale();
    springsBack.dragBy(-100 / springsBack.dragScale());
    springsBack.release(0);
    EXPECT_TRUE(other.dismissals.empty());
    ASSERT_EQ(other.springsToShown.size(), 1u);
    EXPECT_EQ(other.springsToShown[0], 0.0);
}

TEST_F(SheetModelTest, WheelStepsBetweenDetentsAndStopsAtTheEnds)
{
    // There is no detent below index 0, so the step leaves the sheet resting.
    model.stepBy(-1);
    EXPECT_TRUE(std::holds_alternative<SheetResting>(model.activity()));
    model.stepBy(1);
    ASSERT_TRUE(std::holds_alternative<SheetSettling>(model.activity()));
    EXPECT_EQ(std::get<SheetSettling>(model.activity()).index, 1u);
    clock.pumpUntilIdle();
    model.stepBy(1);
    EXPECT_TRUE(std::holds_alternative<SheetResting>(model.activity()));
    EXPECT_EQ(std::get<SheetResting>(model.activity()).index, 1u);
    model.stepBy(-1);
    EXPECT_EQ(std::get<SheetSettling>(model.activity()).index, 0u);
}

TEST_F(SheetModelTest, PoppingWhileSettlingFreezesTheSheet)
{
    model.settleTo(1, 0);
    clock.pump(4);
    const double extent = model.currentExtent();
    // The flag is set before the model is told, so the handler already finds the route popping.
    route.popping = true;
    model.handleRouteReverse();
    const auto* holding = std::get_if<SheetHolding>(&model.activity());
    ASSERT_NE(holding, nullptr);
    EXPECT_FALSE(holding->interactive);
    EXPECT_EQ(model.currentExtent(), extent);
    // More frames must not move the sheet, which shows that the spring was stopped and not just
    // relabelled.
    clock.pump(3);
    EXPECT_EQ(model.currentExtent(), extent);
    // Drags are swallowed and releases ignored while the route pops.
    EXPECT_EQ(model.dragBy(40), 40.0);
    EXPECT_EQ(model.currentExtent(), extent);
    model.release(1000);
    EXPECT_TRUE(route.dismissals.empty());
}

TEST_F(SheetModelTest, ExpandedIsPublishedAfterLayout)
{
    // The clock now reports that layout is running, so the change of the expanded value has to
    // wait for a post-frame callback.
    clock.setInPersistentCallbacks(true);
    model.settleTo(1, 0);
    EXPECT_FALSE(model.expanded().value());
    EXPECT_EQ(clock.pendingPostFrameCallbacks(), 1u);
    model.stepBy(1);
    // A further step while one publication is pending must not queue a second.
    EXPECT_EQ(clock.pendingPostFrameCallbacks(), 1u);
    clock.runPostFrameCallbacks();
    EXPECT_TRUE(model.expanded().value());
}

TEST(SheetModel, DeferredPublicationAfterDestructionDoesNothing)
{
    FakeSheetRoute route;
    FakeFrameClock clock;
    {
        SheetModel model(route, clock);
        model.setViewport(800, 400, 0);
        clock.setInPersistentCallbacks(true);
        model.settleTo(1, 0);
        // The publication is still pending when the model leaves its scope, so the callback below
        // runs without a living model.
        ASSERT_EQ(clock.pendingPostFrameCallbacks(), 1u);
    }
    clock.runPostFrameCallbacks();
    // Destroying the model must also have removed its listener from the route.
    EXPECT_TRUE(route.listeners.empty());
}

TEST_F(SheetModelTest, KeyboardShrinksDetachment)
{
    EXPECT_EQ(model.detachment(), 1.0);
    model.setViewport(800, 400, 60);
    // A 60 px keyboard halves the detachment, and at 200 px it is held at 0 and does not turn
    // negative.
    EXPECT_NEAR(model.detachment(), 0.5, 1e-12);
    model.setViewport(800, 400, 200);
    EXPECT_EQ(model.detachment(), 0.0);
    EXPECT_EQ(model.dragScale(), 1.0);
}

} // namespace
} // namespace lumiq
