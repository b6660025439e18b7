/*
 * Exercises the kit's scrollbar through painted geometry, pointer input and simulated time: its
 * width, scrubbing, fading, paging, insets, and its place in nested views and sheets. OwnBar wraps
 * a scroll view in a Scrollbar that shares its controller and records the rates it reports; other
 * tests mount a BarStage or a sheet directly. Input goes in through the headless view, and results
 * are read from the controller or the painter after time has been advanced. In OwnBar one pixel of
 * thumb is worth five of content, as 640 px of travel cover 3,200 px of scrolling.
 */
#include "tests/lumiq_ui/scroll/scrollbar_stage.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/sheet/sheet_model.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"

#include "tests/support/build_probe.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_position.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::BarStage;
using testing::scrolling;
constexpr auto kTouch = toolkit::PointerDeviceKind::Touch;
constexpr auto kMouse = toolkit::PointerDeviceKind::Mouse;

// A kit bar of its own around a 4,000 px scroll view: its 160 px thumb starts at (392, 0).
struct OwnBar {
    explicit OwnBar(TargetPlatform platform, bool alwaysShowThumb = false) : stage(platform)
    {
        ScrollbarOptions options;
        options.controller = &controller;
        options.alwaysShowThumb = alwaysShowThumb;
        // Marks the view as having its bar already, so the behaviour on the stage adds no second
        // one and stage.bar() finds exactly one.
        options.ownBar = true;
        // A number is the rate now in force; an empty value says the scrub is over.
        options.onScrub = [this](std::optional<double> rate) { rates.push_back(rate); };
        stage.show(std::make_shared<Scrollbar>(options, scrolling(controller)));
    }

    // The thumb taken at (395, 80), the finger moved `aside` to the left and then 100 down,
    // and lifted at once (fast enough to fling).
    void scrub(toolkit::PointerDeviceKind kind, double aside)
    {
        QPointF at(395, 80);
        stage.view.pointerDown(at, kind);
        stage.view.advance(milliseconds(16));
        // The sideways move comes first, so the rate it selects holds for the whole 100 px
        // downward, and the expected offset is a plain product.
        at.rx() -= aside;
        stage.view.pointerMove(at, kind);
        for (int i = 0; i < 4; ++i) {
            stage.view.advance(milliseconds(16));
            at.ry() += 25;
            stage.view.pointerMove(at, kind);
        }
        stage.view.pointerUp(at, kind);
    }

    [[nodiscard]] int clicks()
    {
        return stage.view.root().gestures().haptics().count(toolkit::HapticKind::SelectionClick);
    }

    toolkit::ScrollController controller;
    BarStage stage;
    std::vector<std::optional<double>> rates;
};

TEST(Scrollbar, TheThumbIsSixThickAndTenWhileHoveredOrDragged)
{
    OwnBar bar(TargetPlatform::Windows);
    toolkit::HeadlessView& view = bar.stage.view;
    // Looks the painter up on each call, so a rebuild that replaces it does no harm. The thumb has
    // a rectangle even while the bar is faded out.
    const auto thumbWidth = [&] { return bar.stage.bar().thumbRect()->width(); };
    EXPECT_EQ(thumbWidth(), 6);
    EXPECT_EQ(bar.stage.bar().thumbRect()->right(), 398);

    view.hover(QPointF(395, 80));
    view.advance(milliseconds(200));
    EXPECT_EQ(thumbWidth(), 10);
    view.hover(QPointF(200, 80));
    view.advance(milliseconds(200));
    EXPECT_EQ(thumbWidth(), 6);

    // Dragged, it stays wide however far the pointer strays.
    view.hover(QPointF(395, 80));
    view.advance(milliseconds(200));
    view.pointerDown(QPointF(395, 80), kMouse);
    view.advance(milliseconds(16));
    // 295 px left of where it was taken, far off the thumb, so hovering can't be what keeps it
    // wide.
    view.pointerMove(QPointF(100, 120), kMouse);
    view.advance(milliseconds(200));
    EXPECT_EQ(thumbWidth(), 10);
    view.pointerUp(QPointF(100, 120), kMouse);
    view.mouseLeave();
    view.advance(milliseconds(200));
    EXPECT_EQ(thumbWidth(), 6);
}

TEST(Scrollbar, OnATouchThemeAThumbDraggedWellAsideScrubsAtAQuarterAndDoesNotFling)
{
    OwnBar bar(TargetPlatform::Android, true);
    bar.scrub(kTouch, 100);
    // 100 px of finger at a quarter move the thumb 25 px: 5 px of content each.
    EXPECT_EQ(bar.controller.offset(), 125);
    bar.stage.view.advance(milliseconds(1000));
    EXPECT_EQ(bar.controller.offset(), 125);
    // The press reports 1, the move aside 0.25 and the release an empty value. Going from 1
    // straight to 0.25 is one change of rate, so one click, although it passes 0.5.
    EXPECT_EQ(bar.rates, (std::vector<std::optional<double>>{1.0, 0.25, std::nullopt}));
    EXPECT_EQ(bar.clicks(), 1);
}

TEST(Scrollbar, OnADesktopThemeTheRateStaysOneAndNoHapticIsAsked)
{
    OwnBar bar(TargetPlatform::Windows, true);
    bar.scrub(kMouse, 100);
    // At full rate 100 px of thumb are 500 px of content, four times what the touch theme gives
    // for the same path.
    EXPECT_EQ(bar.controller.offset(), 500);
    EXPECT_EQ(bar.rates, (std::vector<std::optional<double>>{1.0, std::nullopt}));
    EXPECT_EQ(bar.clicks(), 0);
    // Released at speed, the content flings on.
    bar.stage.view.advance(milliseconds(2000));
    EXPECT_GT(bar.controller.offset(), 500);
}

TEST(Scrollbar, ScrubRatesHalveEvery48PixelsDownToAnEighth)
{
    // The rate halves at each full 48 px: 47 px leave it at 1, 48 make it 0.5, 100 hold two steps
    // for 0.25, and 144 hold three for 0.125. 1,000 px show that it goes no lower. With `false`,
    // as on desktop themes, the distance has no effect.
    const struct {
        double aside;
        double rate;
    } cases[] = {{0, 1}, {47, 1}, {48, 0.5}, {100, 0.25}, {144, 0.125}, {1000, 0.125}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scrollbar::scrubRateFor(c.aside, true), c.rate) << c.aside;
        EXPECT_EQ(Scrollbar::scrubRateFor(c.aside, false), 1.0) << c.aside;
    }
}

TEST(Scrollbar, BehavioursPutABarOnlyOnVerticalViewsOfTheirPlatforms)
{
    const std::shared_ptr<const toolkit::ScrollBehavior> base =
        std::make_shared<BaseScrollBehavior>();
    const std::shared_ptr<const toolkit::ScrollBehavior> shown =
        std::make_shared<ShowBarScrollBehavior>();
    const std::shared_ptr<const toolkit::ScrollBehavior> hidden =
        std::make_shared<HiddenBarScrollBehavior>();
    // The base behaviour goes by platform and axis, ShowBarScrollBehavior overrides the platform
    // but not the axis, and HiddenBarScrollBehavior leaves the bar out even on Windows. Up counts
    // as vertical just as Down does.
    const struct {
        const char* name;
        std::shared_ptr<const toolkit::ScrollBehavior> behavior;
        TargetPlatform platform;
        toolkit::AxisDirection axis;
        std::size_t bars;
    } cases[] = {
        {"base on windows", base, TargetPlatform::Windows, toolkit::AxisDirection::Down, 1},
        {"base on macOS", base, TargetPlatform::MacOS, toolkit::AxisDirection::Up, 1},
        {"base on iOS", base, TargetPlatform::IOS, toolkit::AxisDirection::Down, 0},
        {"base on android", base, TargetPlatform::Android, toolkit::AxisDirection::Down, 0},
        {"base horizontal", base, TargetPlatform::Linux, toolkit::AxisDirection::Right, 0},
        {"shown on android", shown, TargetPlatform::Android, toolkit::AxisDirection::Down, 1},
        {"shown horizontal", shown, TargetPlatform::Windows, toolkit::AxisDirection::Right, 0},
        {"hidden on windows", hidden, TargetPlatform::Windows, toolkit::AxisDirection::Down, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller outlives the stage whose scroll view detaches from it as it ends.
        toolkit::ScrollController controller;
        BarStage stage(c.platform, c.behavior);
        stage.show(scrolling(controller, 4000, c.axis));
        // Stops here on a wrong count, because bar() below takes the first element.
        ASSERT_EQ(stage.bars().size(), c.bars);
        // A bar the behaviour built hears its own scroll view.
        if (c.bars == 1) {
            controller.jumpTo(300);
            stage.view.advance(milliseconds(300));
            EXPECT_EQ(stage.bar().fadeOpacity(), 1);
        }
    }
}

TEST(Scrollbar, AViewWithItsOwnBarGetsNoSecondWhileANestedViewStillGetsOne)
{
    // The controllers outlive the stage whose scroll views detach from them as it ends.
    toolkit::ScrollController outer;
    toolkit::ScrollController inner;
    BarStage stage;
    ScrollbarOptions options;
    options.controller = &outer;
    options.ownBar = true;
    toolkit::ScrollableOptions scrollable;
    scrollable.controller = &outer;
    // The inner view has 1,000 px of content in a 300 px box and so scrolls by itself. `ownBar`
    // speaks for the outer view alone: three bars would mean it was ignored, one that it reached
    // the nested view too.
    auto nested = toolkit::ConstrainedBox::sized(400, 300, scrolling(inner, 1000));
    stage.show(std::make_shared<Scrollbar>(
        options, std::make_shared<toolkit::SingleChildScrollView>(scrollable, nested)));
    const auto bars = stage.bars();
    ASSERT_EQ(bars.size(), 2u);
    // The nested one is the one the behaviour built, 300 px tall.
    EXPECT_EQ(bars[1]->metrics()->viewportDimension, 300);
}

TEST(Scrollbar, TheBarClearsTheFloatingBarWhileTheViewKeepsItsPadding)
{
    toolkit::ScrollController controller;
    BarStage stage;
    toolkit::EdgeInsets seen;
    ScrollbarOptions options;
    options.controller = &controller;
    options.ownBar = true;
    options.padding.bottom = 30;
    toolkit::MediaFacts facts;
    // Three insets are in play: 20 from the media, 120 from the floating bar and 30 from the
    // options. The probe inside the scroll view must still see the media's 20, untouched by the
    // other two.
    facts.padding.top = 20;
    toolkit::ScrollableOptions scrollable;
    scrollable.controller = &controller;
    auto view = std::make_shared<toolkit::SingleChildScrollView>(
        scrollable, toolkit::Flex::column(std::vector<toolkit::ComponentPtr>{
                        pelaxon::testing::probe([&seen](toolkit::BuildContext& context) {
                            seen = toolkit::MediaScope::paddingOf(context);
                        }),
                        toolkit::ConstrainedBox::sized(400, 4000, nullptr)}));
    stage.show(std::make_shared<FloatingBarScope>(
                   120, std::make_shared<Scrollbar>(options, std::move(view))),
               facts);
    EXPECT_EQ(seen, facts.padding);
    // The track runs from 120 (the floating bar) to 770 (30 over the bottom).
    const QRectF track = *stage.bar().trackRect();
    // The top is 120 and not 140: the media's 20 isn't added to the floating bar. The bottom is
    // 800 − 30.
    EXPECT_EQ(track.top(), 120);
    EXPECT_EQ(track.bottom(), 770);
}

TEST(Scrollbar, TheThumbShowsWhileScrollingAndFadesToIdleAfterward)
{
    OwnBar bar(TargetPlatform::Windows);
    toolkit::HeadlessView& view = bar.stage.view;
    EXPECT_EQ(bar.stage.bar().fadeOpacity(), 0);
    view.wheel(QPointF(200, 400), QPoint(0, -120));
    view.advance(milliseconds(300));
    EXPECT_EQ(bar.stage.bar().fadeOpacity(), 1);
    EXPECT_GT(bar.controller.offset(), 0);
    // Two steps: the first waits out the delay after the last scroll, and the second leaves time
    // for the fade itself.
    view.advance(milliseconds(1200));
    view.advance(milliseconds(300));
    EXPECT_EQ(bar.stage.bar().fadeOpacity(), 0);
    EXPECT_TRUE(view.isIdle());
}

TEST(Scrollbar, APressOnTheTrackPagesTowardsIt)
{
    OwnBar bar(TargetPlatform::Windows);
    // The bar starts faded out, so a wheel turn brings it up before the press.
    bar.stage.view.wheel(QPointF(200, 400), QPoint(0, -120));
    bar.stage.view.advance(milliseconds(300));
    // Read once the wheel has settled, so the test doesn't depend on how far a notch scrolls.
    const double start = bar.controller.offset();
    bar.stage.view.tap(QPointF(395, 700));
    bar.stage.view.advance(milliseconds(300));
    // The press at y 700 is below the thumb and moves the content by one page of 640 px, not to
    // the place pressed. That is less than the 800 px viewport, so 160 px stay in sight.
    EXPECT_EQ(bar.controller.offset(), start + 640);
}

TEST(Scrollbar, InASheetTheBarWaitsForTheLargestDetentButADragInProgressKeepsIt)
{
    testing::SheetStage stage(QSizeF(400, 800));
    toolkit::ScrollController* controller = nullptr;
    auto route = stage.open([&controller](toolkit::BuildContext&, toolkit::ScrollController& own) {
        // The sheet makes the controller and hands it to the builder; its address is kept so the
        // test can read the offset later.
        controller = &own;
        ScrollbarOptions options;
        options.controller = &own;
        options.alwaysShowThumb = true;
        options.ownBar = true;
        return std::make_shared<Scrollbar>(options, scrolling(own));
    });
    std::vector<const toolkit::ScrollbarPainter*> found;
    testing::collectBars(stage.view().root().renderView(), found);
    ASSERT_EQ(found.size(), 1u);
    const toolkit::ScrollbarPainter& bar = *found.front();
    // Worked out anew on each call, as the thumb moves during the test. It is in the painter's
    // coordinates, which hitsThumb() takes.
    const auto thumbCentre = [&bar] { return bar.thumbRect()->center(); };
    // Short of the largest detent the bar is transparent and can't be grabbed, in spite of
    // alwaysShowThumb.
    EXPECT_EQ(bar.color().alpha(), 0);
    EXPECT_FALSE(bar.hitsThumb(thumbCentre(), kMouse));

    route->model()->stepBy(1);
    stage.nav.tester->pumpAndSettle();
    EXPECT_GT(bar.color().alpha(), 0);
    EXPECT_TRUE(bar.hitsThumb(thumbCentre(), kMouse));

    // Pointer events need view coordinates, and the sheet places the bar away from the view's
    // origin.
    const QPointF inView = testing::thumbCentreInView(stage.view().root().renderView());
    stage.view().pointerDown(inView, kMouse);
    stage.view().advance(milliseconds(16));
    stage.view().pointerMove(inView + QPointF(0, 5), kMouse);
    stage.view().advance(milliseconds(16));
    stage.view().pointerMove(inView + QPointF(0, 10), kMouse);
    // Proves that the drag has taken hold; without one in progress the checks after the sheet
    // steps down would mean nothing.
    ASSERT_GT(controller->offset(), 0);
    route->model()->stepBy(-1);
    // The sheet has left its largest detent, but the pointer is still down, so the bar has to stay
    // visible and grabbable.
    stage.view().advance(milliseconds(500));
    EXPECT_TRUE(bar.hitsThumb(thumbCentre(), kMouse));
    EXPECT_GT(bar.color().alpha(), 0);
    stage.view().pointerUp(inView + QPointF(0, 10), kMouse);
    stage.nav.tester->pumpAndSettle();
    // With the drag over, the detent decides again and the bar withdraws.
    EXPECT_FALSE(bar.hitsThumb(thumbCentre(), kMouse));
    EXPECT_EQ(bar.color().alpha(), 0);
}

} // namespace
} // namespace lumiq
