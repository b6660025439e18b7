/*
 * Drives real widget trees in a headless view to check how an alert is laid out, veils its page,
 * animates and finds its navigator. start() builds the page and records its context, open() shows
 * a dialog through that context and lets the opening finish, and boundsOf() then reads where a
 * keyed box landed. start() therefore has to run before open() or showAlert(), which dereference
 * the page context. Buttons made by confirmation() report through one string, and a pending handle
 * tells when the alert's route has completed. The curve test stands alone and needs no view.
 */
#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/motion/spring_presets.h"

#include "tests/support/await_task.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_transform.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// Pins four points of the curve within 0.0005, then its two ends exactly, because an animation
// that ended slightly off 1 would leave its target short.
TEST(AlertCurve, ItRisesFastAndEndsOnOneWithoutOvershoot)
{
    const SpringCurve& curve = springs::alertCurve();
    const struct {
        double t, value;
    } cases[] = {{0.1, 0.2361}, {0.25, 0.6712}, {0.5, 0.9449}, {0.75, 0.9929}};
    for (const auto& c : cases)
        EXPECT_NEAR(curve.transform(c.t), c.value, 0.0005) << c.t;
    EXPECT_EQ(curve.transform(0), 0.0);
    EXPECT_EQ(curve.transform(1), 1.0);
    // 1001 samples, both ends included, so that an overshoot between the pinned points would show
    // as well.
    for (int i = 0; i <= 1000; ++i)
        EXPECT_LE(curve.transform(i / 1000.0), 1.0);
}

// A white page in a navigator under a kit theme; `page` is the page's context once built.
class AlertTest : public ::testing::Test {
protected:
    // Can be called again within a test: the new view takes the old one's place, and `page` is
    // assigned afresh when the probe is built under the new navigator.
    void start(QSizeF size, Brightness brightness = Brightness::Light)
    {
        view = std::make_unique<toolkit::HeadlessView>(size);
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                return toolkit::DecoratedBox::colored(
                    testing::kPage, pelaxon::testing::probe([this](toolkit::BuildContext& context) {
                        page = &context;
                    }));
            });
        view->setContent(std::make_shared<Theme>(testing::kitTheme(brightness),
                                                 std::make_shared<toolkit::Navigator>(options)));
        view->pump();
    }

    // A confirmation with Cancel and the given confirming label.
    std::shared_ptr<AlertDialog> confirmation(const QString& confirm, bool destructive = false)
    {
        // The label is captured by value since the handler runs long after confirmation() has
        // returned. The keys belong to the fixture, so a test can find the buttons without holding
        // the dialog.
        const auto button = [this](const QString& label, toolkit::GlobalKey& key) {
            return std::make_shared<TextButton>(
                LabelButtonOptions{.onPressed = [this, label] { pressed = label; }},
                std::make_shared<toolkit::Text>(label), key.key());
        };
        return std::make_shared<AlertDialog>(AlertDialogOptions{
            .title = "Delete profile",
            .content = std::make_shared<toolkit::Text>("The profile and its files go."),
            .actions = {button("Cancel", cancelKey), button(confirm, confirmKey)},
            .destructive = destructive});
    }

    // Needs start() first. The 500 ms carry the view past the opening animation, so bounds and
    // pixels read afterwards are those of the settled dialog.
    void open(toolkit::ComponentPtr dialog, bool dismissible = true)
    {
        alert = test_support::start(showAlert(*page, std::move(dialog), dismissible));
        view->advance(milliseconds(500));
    }

    // Gives the box in view coordinates, with the transforms above it applied. The key's widget
    // must be laid out at that moment, as the render box is used without a null check.
    [[nodiscard]] QRectF boundsOf(const toolkit::GlobalKey& key) const
    {
        toolkit::RenderBox* box = key.currentRenderBox();
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }

    std::unique_ptr<toolkit::HeadlessView> view;
    toolkit::BuildContext* page = nullptr;
    toolkit::GlobalKey cancelKey;
    toolkit::GlobalKey confirmKey;
    QString pressed;
    // Completes through the event loop and not by advancing the view, hence the wait on `done`
    // before its result is read.
    std::shared_ptr<test_support::Pending<toolkit::RouteResult>> alert;
};

TEST_F(AlertTest, TwoShortActionsShareARowAndAWideOneStacksThem)
{
    start({1200, 800});
    open(confirmation("Delete"));
    const QRectF cancel = boundsOf(cancelKey);
    const QRectF confirm = boundsOf(confirmKey);
    // 2 × 154 is 308, which leaves 8 between the buttons in the 316 wide area.
    EXPECT_DOUBLE_EQ(cancel.width(), 154);
    EXPECT_DOUBLE_EQ(confirm.width(), 154);
    EXPECT_DOUBLE_EQ(cancel.top(), confirm.top());
    // The 316 wide actions area of a 348 card centred in the window.
    EXPECT_DOUBLE_EQ(cancel.left(), (1200 - 348) / 2.0 + 16);
    // The area runs from 442 to 758: 426 + 16 on the left, 774 - 16 on the right.
    EXPECT_DOUBLE_EQ(confirm.right(), (1200 + 348) / 2.0 - 16);

    view->tap(confirm.center());
    view->advance(milliseconds(500));
    EXPECT_EQ(pressed, "Delete");

    // The longer label no longer fits half the area. The same keys now stand for the second
    // dialog's buttons, so their bounds are read again.
    open(confirmation("Delete the files too"));
    const QRectF stackedCancel = boundsOf(cancelKey);
    const QRectF stackedConfirm = boundsOf(confirmKey);
    EXPECT_DOUBLE_EQ(stackedCancel.width(), 316);
    EXPECT_DOUBLE_EQ(stackedConfirm.width(), 316);
    // Stacking puts the confirming action on top and Cancel below it, though Cancel comes first in
    // the list of actions.
    EXPECT_DOUBLE_EQ(stackedCancel.top(), stackedConfirm.bottom() + AlertActions::kGap);
}

TEST_F(AlertTest, ANarrowScreenNarrowsTheCardBelowItsMinimum)
{
    start({300, 600});
    open(confirmation("OK"));
    // 300 less 40 on each side, less the actions' padding of 16 on each side.
    EXPECT_DOUBLE_EQ(boundsOf(cancelKey).left(), 40 + 16);
    // The card is 220 wide here, and its actions run from 56 to 244.
    EXPECT_DOUBLE_EQ(boundsOf(confirmKey).right(), 300 - 40 - 16);
}

TEST_F(AlertTest, TheBarrierVeilsThePageAndATapOnItClosesOnlyWhenDismissible)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        SCOPED_TRACE(int(brightness));
        start({600, 600}, brightness);
        open(confirmation("OK"));
        // The scrim (black) at 0.2 or 0.48 over the white page.
        const int expected = brightness == Brightness::Dark ? 133 : 204;
        // (5, 5) is far outside the card, which spans 126 to 474 across this window. White under
        // black stays grey, so the red channel alone tells the strength: 255 × 0.8 is 204 and 255
        // × 0.52 is about 133.
        EXPECT_NEAR(qRed(view->render().pixel(5, 5)), expected, 2);

        view->tap({5, 5});
        view->advance(milliseconds(500));
        // The pop completes the push through the event loop.
        ASSERT_TRUE(test_support::waitUntil([this] { return alert->done; }));
        // A dismissal by the barrier completes the route without a result.
        EXPECT_FALSE(alert->get().has_value());
        EXPECT_EQ(view->render().pixel(5, 5), 0xFFFFFFFF);
    }

    // Continues in the dark view of the last pass, whose page was just seen to be clear again, so
    // a veil found below can only come from this second alert.
    open(confirmation("OK"), false);
    view->tap({5, 5});
    view->advance(milliseconds(500));
    EXPECT_NE(view->render().pixel(5, 5), 0xFFFFFFFF);
}

TEST_F(AlertTest, ACompactDialogHasAWiderFieldArea)
{
    start({1200, 800});
    // Marks the content box, which sets a height of 40 and no width, so that its measured width is
    // what the dialog grants it.
    const toolkit::GlobalKey field;
    open(std::make_shared<AlertDialog>(
        AlertDialogOptions{.title = "Rename",
                           .content = std::make_shared<toolkit::ConstrainedBox>(
                               toolkit::BoxConstraints{},
                               toolkit::ConstrainedBox::sized(std::nullopt, 40), field.key()),
                           .compact = true}));
    // The field fills the 316 wide area: the 348 card less 16 on each side.
    EXPECT_DOUBLE_EQ(boundsOf(field).width(), 316);
    EXPECT_DOUBLE_EQ(boundsOf(field).left(), (1200 - 348) / 2.0 + 16);
}

TEST_F(AlertTest, ClosingWhileOpeningFadesAtTheScaleItHad)
{
    start({600, 600});
    // Calls showAlert() directly, because open() would run the animation to its end and leave
    // nothing to interrupt.
    alert = test_support::start(showAlert(*page, confirmation("OK")));
    view->pump();
    // Horizontal scale of the first transform found in the render tree. Without one it gives 0,
    // which fails the bounds below instead of dereferencing null.
    const auto scale = [this] {
        const auto* box = testing::findRender<toolkit::RenderTransform>(view->root().renderView());
        return box ? box->effectiveTransform().m11() : 0.0;
    };
    // About a quarter of the opening: the dialog is still shrinking towards its size.
    view->advance(milliseconds(100));
    const double opening = scale();
    EXPECT_GT(opening, 1.03);
    EXPECT_LT(opening, 1.2);

    toolkit::Navigator::of(*page)->pop();
    // Closing from a quarter of the way runs about 100 ms.
    view->advance(milliseconds(30));
    // Read twice, 30 and 60 ms into the closing: an unchanged scale at both moments shows that
    // only the fade is running.
    EXPECT_DOUBLE_EQ(scale(), opening);
    view->advance(milliseconds(30));
    EXPECT_DOUBLE_EQ(scale(), opening);
    view->advance(milliseconds(500));
    EXPECT_TRUE(view->isIdle());
}

TEST_F(AlertTest, ADialogOpenedFromAnAlertStacksOnItsNavigator)
{
    start({600, 600});
    // A bare probe stands in for the dialog, which yields a context lying inside the alert's own
    // route.
    toolkit::BuildContext* inner = nullptr;
    alert = test_support::start(showAlert(
        *page,
        pelaxon::testing::probe([&inner](toolkit::BuildContext& context) { inner = &context; })));
    view->advance(milliseconds(500));
    ASSERT_NE(inner, nullptr);
    // From inside the alert the lookup gives the navigator that already holds it, so a further
    // dialog lands above. From the plain page it gives the root navigator.
    EXPECT_EQ(alertNavigatorOf(*inner), toolkit::Navigator::of(*page));
    EXPECT_EQ(alertNavigatorOf(*page),
              toolkit::Navigator::of(*page, toolkit::NavigatorLookup::Root));
}

} // namespace
} // namespace lumiq
