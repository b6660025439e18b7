/*
 * Drives the press effect with simulated touch, mouse and hover input and checks the values it
 * settles on. A leaf inside the element records its build context, and the tests look upwards from
 * there for the effect's state and for the render box that applies it. Springs move when the view
 * is advanced or settled, so a typical test holds a pointer, waits, checks, releases and expects
 * an idle view. The second fixture sets a fixed press instead and checks scale, hit testing and
 * visual bounds.
 */
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/motion/spring_presets.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/render_view.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/transform_layer.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::PointerDeviceKind;

// Walks up from the given object, itself included, to the nearest press transform, or returns null
// if there is none. The loop ends on a match or on null, which is what makes the static_cast
// valid.
RenderPressTransform* enclosingTransform(toolkit::RenderObject* at)
{
    while (at && !dynamic_cast<RenderPressTransform*>(at))
        at = at->parent();
    return static_cast<RenderPressTransform*>(at);
}

// Whether any transform layer lies in the layer tree.
bool hasTransformLayer(const toolkit::Layer& layer)
{
    if (dynamic_cast<const toolkit::TransformLayer*>(&layer))
        return true;
    const auto* container = dynamic_cast<const toolkit::ContainerLayer*>(&layer);
    if (!container)
        return false;
    return std::any_of(container->children().begin(), container->children().end(),
                       [](const auto& child) { return hasTransformLayer(*child); });
}

class ElasticPressTest : public ::testing::Test {
protected:
    // A 100 × 40 element at (20, 20) whose taps are counted; its content holds the finder's
    // leaf.
    void show(ElasticPressOptions options = {}, toolkit::ComponentPtr content = nullptr)
    {
        // The detector lies inside the press effect, so the count shows whether taps still reach
        // the element. Content passed in must contain finder.leaf() too, because state() and box()
        // start from it.
        toolkit::GestureCallbacks taps;
        taps.onTap = [this] { ++tapped; };
        toolkit::ComponentPtr element =
            toolkit::ConstrainedBox::sized(100, 40,
                                           std::make_shared<toolkit::GestureDetector>(
                                               std::move(taps), content ? content : finder.leaf(),
                                               toolkit::HitTestBehavior::Opaque));
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<ElasticPress>(std::move(options), std::move(element))));
        view.pump();
    }

    // Needs the leaf to have been built below an ElasticPress, as it is after show().
    [[nodiscard]] ElasticPressState& state()
    {
        return *ElasticPress::maybeStateOf(*finder.context());
    }
    [[nodiscard]] RenderPressTransform& box()
    {
        return *enclosingTransform(finder.context()->findRenderObject());
    }

    // The probe captures the Finder's address and stores the context there at each build, so the
    // Finder must outlive the view. Being declared before the view ensures that.
    struct Finder {
        toolkit::ComponentPtr leaf()
        {
            return pelaxon::testing::probe([this](toolkit::BuildContext& c) { at = &c; });
        }
        [[nodiscard]] toolkit::BuildContext* context() const { return at; }
        toolkit::BuildContext* at = nullptr;
    } finder;
    int tapped = 0;
    toolkit::HeadlessView view{{200, 100}};
    test_support::PageTester tester{view};
};

TEST_F(ElasticPressTest, ADragPullsWithinTheSoftLimitAndSpringsBack)
{
    show();
    view.pointerDown({70, 40}, PointerDeviceKind::Touch);
    // From the element's centre the finger moves right in 20 steps of 5 px, 16 ms apart, 100 px in
    // all.
    for (int x = 75; x <= 170; x += 5) {
        view.pointerMove({double(x), 40}, PointerDeviceKind::Touch);
        view.advance(milliseconds(16));
    }
    view.advance(milliseconds(600));
    // 0.21875 × the 40 px side is the limit; 100 px of drag reach rubberBand(100, 8.75).
    EXPECT_NEAR(state().pull().x(), rubberBand(100, 8.75), 1e-3);
    // The literal pins rubberBand() itself; the check above would follow that function to whatever
    // it returned.
    EXPECT_NEAR(state().pull().x(), 7.55, 0.01);
    EXPECT_EQ(state().pull().y(), 0.0);
    EXPECT_EQ(box().values().pull, state().pull());
    EXPECT_GT(box().values().press, 0.97);
    view.pointerUp({170, 40}, PointerDeviceKind::Touch);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(state().pull(), QPointF());
    EXPECT_EQ(state().pressAmount(), 0.0);
    EXPECT_TRUE(box().isAtRest());
}

TEST_F(ElasticPressTest, AVeryShortTapStillShowsAFullPressBeforeReturning)
{
    show();
    double highest = 0;
    int heard = 0;
    // The peak has to be caught while the springs run, since the values are back at 0 once the
    // view has settled.
    const std::function<void()> stop =
        ElasticPress::listenToPressTransforms(*finder.context()->findRenderObject(), [&] {
            ++heard;
            highest = std::max(highest, box().values().lift);
        });
    // The finger is down for 1 ms, yet the lift must still climb to at least 0.975 before it
    // returns.
    view.tap({70, 40}, PointerDeviceKind::Touch, milliseconds(1));
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
    EXPECT_GE(highest, 0.975);
    EXPECT_EQ(state().pressAmount(), 0.0);
    EXPECT_EQ(tapped, 1) << "the press handles no gesture of its own";
    stop();
    const int before = heard;
    view.tap({70, 40}, PointerDeviceKind::Touch);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(heard, before) << "a removed listener hears nothing";
}

TEST_F(ElasticPressTest, HoverSwellsByFourTenthsAndDoesNotAddToAPress)
{
    // Two hover regions, side by side, covering the element.
    show({},
         toolkit::Flex::row(
             {std::make_shared<ElasticHover>(toolkit::ConstrainedBox::sized(50, 40, finder.leaf())),
              std::make_shared<ElasticHover>(toolkit::ConstrainedBox::sized(50, 40))}));
    view.hover({40, 40});
    view.advance(milliseconds(1500));
    EXPECT_NEAR(state().pressAmount(), 0.4, 1e-3);
    view.hover({100, 40});
    // A hover that ended with the first region and began anew in the second would show as a dip
    // here, 100 ms after the crossing.
    view.advance(milliseconds(100));
    EXPECT_NEAR(state().pressAmount(), 0.4, 1e-3) << "moving across regions keeps the swell";
    view.pointerDown({100, 40});
    view.advance(milliseconds(1500));
    // The press takes the place of the swell: 1.0, not 1.4.
    EXPECT_NEAR(state().pressAmount(), 1.0, 1e-3);
    view.pointerUp({100, 40});
    // The mouse has to leave as well, because a pointer still hovering would hold the amount at
    // 0.4.
    view.mouseLeave();
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(state().pressAmount(), 0.0);
}

TEST_F(ElasticPressTest, DisabledItIgnoresPressesAndHoverButPassesTapsAndFollowsTrackTo)
{
    show({.enabled = false});
    view.pointerDown({70, 40}, PointerDeviceKind::Touch);
    view.advance(milliseconds(100));
    EXPECT_EQ(state().pressAmount(), 0.0);
    view.pointerUp({70, 40}, PointerDeviceKind::Touch);
    EXPECT_EQ(tapped, 1);
    // Asks the same of the state directly, without pointer events: pressAt() and setHovered()
    // change nothing while disabled, but trackTo() still pulls.
    state().pressAt({70, 40});
    state().setHovered(true);
    view.advance(milliseconds(300));
    EXPECT_EQ(state().pressAmount(), 0.0);
    state().trackTo({70, 80});
    view.advance(milliseconds(300));
    EXPECT_GT(state().pull().y(), 0.0) << "the pull is measured from the origin (0, 0)";
    state().release();
    state().setHovered(false);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ElasticPressTest, OnlyThePrimaryButtonPresses)
{
    show();
    view.pointerDown({70, 40}, PointerDeviceKind::Mouse, 0, Qt::RightButton);
    view.advance(milliseconds(200));
    EXPECT_EQ(state().pressAmount(), 0.0);
    view.pointerUp({70, 40}, PointerDeviceKind::Mouse, 0, Qt::RightButton);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ElasticPressTest, PullFromEdgesPullsOnlyOutsideTheSurface)
{
    show({.pullFromEdges = true});
    // The element covers (20, 20) to (120, 60), so the move to (100, 50) stays inside it and pulls
    // nothing, though the finger has gone 70 px sideways.
    view.pointerDown({30, 30}, PointerDeviceKind::Touch);
    view.pointerMove({100, 50}, PointerDeviceKind::Touch);
    view.advance(milliseconds(300));
    EXPECT_EQ(state().pull(), QPointF());
    // x 130 is 10 px past the right edge, and those 10 px make the pull, not the 100 px since the
    // touch began.
    view.pointerMove({130, 50}, PointerDeviceKind::Touch);
    view.advance(milliseconds(600));
    EXPECT_NEAR(state().pull().x(), rubberBand(10, 8.75), 1e-3);
    view.pointerUp({130, 50}, PointerDeviceKind::Touch);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ElasticPressTest, AtRestNoTransformLayerIsPushed)
{
    show();
    view.pump();
    // This also shows that the page pushes no transform layer of its own, so the one found during
    // the press belongs to the press.
    EXPECT_FALSE(hasTransformLayer(*view.root().renderView().layer()));
    view.pointerDown({70, 40}, PointerDeviceKind::Touch);
    view.advance(milliseconds(50));
    EXPECT_TRUE(hasTransformLayer(*view.root().renderView().layer()));
    view.pointerUp({70, 40}, PointerDeviceKind::Touch);
    tester.pumpAndSettle();
    EXPECT_TRUE(view.isIdle());
    view.pump();
    EXPECT_FALSE(hasTransformLayer(*view.root().renderView().layer()));
}

TEST_F(ElasticPressTest, UnderAMutedTickerModeItSchedulesNoFrame)
{
    // Built here and not with show(), because the ticker mode has to lie above the ElasticPress to
    // mute it.
    view.setContent(testing::onPage(
        {20, 20}, std::make_shared<toolkit::TickerMode>(
                      false, std::make_shared<ElasticPress>(
                                 ElasticPressOptions{},
                                 toolkit::ConstrainedBox::sized(100, 40, finder.leaf())))));
    view.pump();
    state().pressAt({70, 40});
    state().release();
    // Checked without a pump in between, since a pump would run a scheduled frame and so hide it.
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
}

// A 100 × 40 element held still at a press, made of two halves that record their touches.
class PressTransformTest : public ::testing::Test {
protected:
    void show(QSizeF size, double press)
    {
        // Both probes write to the same leaf field, so it ends up with the half built last, which
        // the visual rect test expects to be the end half.
        const auto half = [this, size](const char* name) {
            toolkit::PointerListenerCallbacks callbacks;
            callbacks.onDown = [this, name](const toolkit::PointerEvent&) { reached = name; };
            return std::make_shared<toolkit::Listener>(
                callbacks,
                toolkit::ConstrainedBox::sized(
                    size.width() / 2, size.height(),
                    pelaxon::testing::probe([this](toolkit::BuildContext& c) { leaf = &c; })),
                toolkit::HitTestBehavior::Opaque);
        };
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        view.setContent(
            testing::onPage({50, 50}, std::make_shared<PressTransform>(
                                          PressTransformValues{.press = press},
                                          toolkit::Flex::row({half("start"), half("end")}, row))));
        view.pump();
    }
    void touch(QPointF at)
    {
        // Cleared first, so a touch that reaches neither half reads as no value and not as the
        // half touched before.
        reached.reset();
        view.pointerDown(at, PointerDeviceKind::Touch);
        view.pointerUp(at, PointerDeviceKind::Touch);
    }

    std::optional<std::string> reached;
    toolkit::BuildContext* leaf = nullptr;
    toolkit::HeadlessView view{{300, 200}};
};

TEST_F(PressTransformTest, TravelGrowsTheLongerSideCappedAtAQuarter)
{
    struct Case {
        const char* name;
        QSizeF size;
        double scale;
    };
    // At full press the 100 px side grows by 16 px, a factor of 1.16. The same 16 px on a 40 px
    // side would give 1.4, so the cap of 1.25 applies there.
    for (const Case& c : {Case{"100 x 40", {100, 40}, 1.16}, Case{"40 x 40", {40, 40}, 1.25}}) {
        SCOPED_TRACE(c.name);
        show(c.size, 1);
        const RenderPressTransform* box = enclosingTransform(leaf->findRenderObject());
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->pressMatrix().m11(), c.scale, 1e-12);
        EXPECT_NEAR(box->pressMatrix().m22(), c.scale, 1e-12);
    }
}

TEST_F(PressTransformTest, ATouchJustOutsideAPressedElementReachesItsNearestPoint)
{
    show({100, 40}, 1);
    // Pressed, the element at (50, 50) reaches 8 px further out sideways and 3.2 px up and down.
    const struct {
        const char* name;
        QPointF at;
        std::optional<std::string> reached;
    } cases[] = {{"left of it", {45, 60}, "start"},
                 {"right of it, above", {155, 48}, "end"},
                 {"beyond the enlarged area", {40, 60}, std::nullopt}};
    // At rest the element covers (50, 50) to (150, 90), and pressed (42, 46.8) to (158, 93.2). The
    // first two points lie in the added rim and reach the half beside them; (40, 60) lies beyond
    // it and reaches nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch(c.at);
        EXPECT_EQ(reached, c.reached);
    }
    show({100, 40}, 0);
    touch({45, 60});
    EXPECT_FALSE(reached) << "at rest it is a plain box";
}

TEST_F(PressTransformTest, VisualRectFollowsEveryPressTransformAbove)
{
    show({100, 40}, 1);
    // The last leaf fills the end half of the element, which grows by 1.16 about its centre.
    const QRectF rect = visualRectOf(*leaf->findRenderBox());
    // The rect is in the leaf's own coordinates. Its left edge is the element's centre line, which
    // growth leaves in place, so left stays 0. The size becomes 50 × 1.16 = 58 by 40 × 1.16 =
    // 46.4, and half of the extra 6.4 px puts the top at -3.2.
    EXPECT_NEAR(rect.left(), -0.0, 1e-9);
    EXPECT_NEAR(rect.top(), -3.2, 1e-9);
    EXPECT_NEAR(rect.width(), 58, 1e-9);
    EXPECT_NEAR(rect.height(), 46.4, 1e-9);

    // With no press transform above it, the leaf's visual rect is its plain 10 px box, so the
    // comparison is exact.
    toolkit::HeadlessView plain({100, 100});
    toolkit::BuildContext* alone = nullptr;
    plain.setContent(testing::onPage(
        {10, 10}, pelaxon::testing::probe([&alone](toolkit::BuildContext& c) { alone = &c; })));
    plain.pump();
    EXPECT_EQ(visualRectOf(*alone->findRenderBox()), QRectF(0, 0, 10, 10));
}

} // namespace
} // namespace lumiq
