/*
 * Pushes and pops card routes in a headless view and checks them in two ways: by animation value
 * and status frame by frame, and by the pixels of a rendered image. CardView builds the themed
 * navigator. The striped pages make a sideways shift or a shrink readable at a single pixel, and
 * RecedingCard uncovers the card beneath it. The pixel tests first let the push settle and then
 * freeze the top route with holdValue, since a value set during the push would compete with the
 * running spring. Theme brightness matters only to the edge shadow test.
 */
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/physics/spring_simulation.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// Opaque, with no channel in common: red has a blue of 0 and blue a red of 0, so one channel of a
// pixel tells which colour covers it and how far a veil darkens it.
constexpr toolkit::Color kRed{0xFFFF0000};
constexpr toolkit::Color kBlue{0xFF0000FF};

// A page of one colour with a 100 px wide blue stripe along its left edge, so that a shift
// shows.
toolkit::ComponentPtr stripedPage(toolkit::Color color = kRed)
{
    // `right` stays unset, so the width of 100 decides where the stripe ends.
    toolkit::Positioned::Edges stripe;
    stripe.left = 0;
    stripe.top = 0;
    stripe.bottom = 0;
    stripe.width = 100;
    // The stripe has to come after the page colour, as later children of a stack paint over
    // earlier ones.
    return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
        std::make_shared<toolkit::Positioned>(toolkit::Positioned::Edges{0, 0, 0, 0, {}, {}},
                                              toolkit::DecoratedBox::colored(color, nullptr)),
        std::make_shared<toolkit::Positioned>(stripe,
                                              toolkit::DecoratedBox::colored(kBlue, nullptr)),
    });
}

// A card that makes the card below recede, with nothing of its own painted.
class RecedingCard final : public CardRoute {
public:
    [[nodiscard]] bool recedesPrevious() const override { return true; }
    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext&) override
    {
        return toolkit::ConstrainedBox::sized(1, 1);
    }
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>&,
                                                         toolkit::Animation<double>&,
                                                         toolkit::ComponentPtr child) override
    {
        // Colour 0 has zero alpha, so what a test reads through this card is the card below,
        // shrunk and veiled.
        return cardTransition(context, toolkit::Color(0), std::move(child));
    }
};

// The order of the fields matters: `tester` is made from `*view` and so must follow it, and it is
// also destroyed before it. `key` comes first and outlives the tree that uses it.
struct CardView {
    explicit CardView(toolkit::RoutePtr first, double width = 400,
                      Brightness brightness = Brightness::Light)
        : view(std::make_unique<toolkit::HeadlessView>(QSizeF(width, 200)))
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::move(first);
        view->setContent(std::make_shared<Theme>(
            testing::kitTheme(brightness),
            std::make_shared<ViewScope>(QSizeF(width, 200), true, QSizeF(),
                                        std::make_shared<toolkit::Navigator>(options, key.key()))));
        // Builds the tree once, so that navigator() finds a state behind the key; it dereferences
        // that state without a check.
        view->pump();
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *key.currentState<toolkit::NavigatorState>();
    }

    toolkit::GlobalKey key;
    std::unique_ptr<toolkit::HeadlessView> view;
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*view);
};

std::shared_ptr<CardPageRoute> card(toolkit::Color color = kRed)
{
    // The colour is captured by value because the builder runs long after this function has
    // returned.
    return std::make_shared<CardPageRoute>(
        [color](toolkit::BuildContext&) { return stripedPage(color); });
}

int red(const QImage& image, int x, int y = 100)
{
    return qRed(image.pixel(x, y));
}

TEST(CardRoute, APushSpringsInWithoutOvershootAndCompletesOnlyOnArrival)
{
    // Started at 9 a second, the spring has to settle in 420 to 480 ms.
    EXPECT_NEAR(double(CardRoute::springSettleDuration(CardRoute::pushSpring(), 9.0).count()), 450,
                30);
    CardView nav(card());
    auto top = card(kBlue);
    (void)nav.navigator().push(top);
    // The first frame builds the page and stands still; the second is the first one to move.
    nav.view->advance(milliseconds(16));
    nav.view->advance(milliseconds(16));
    // The first moving frame reads the spring one frame period in, started at 9 a second.
    const toolkit::SpringSimulation expected(CardRoute::pushSpring(), 0.0, 1.0, 9.0,
                                             {0.001, 0.001, 0.01});
    // 0.016666 s is one 60 Hz frame in whole microseconds. The same spring computed here must
    // agree to a millionth, so a start one frame late or at another speed fails.
    EXPECT_NEAR(top->animation().value(), expected.x(0.016666), 1e-6);
    double previous = 0;
    while (!top->animation().isCompleted()) {
        // Checked before each step: as long as the route is not completed it must still be running
        // forward. A route that turned back or was dismissed ends the test here instead of looping
        // on.
        ASSERT_EQ(top->animation().status(), toolkit::AnimationStatus::Forward);
        nav.view->advance(milliseconds(16));
        // A value that never falls and never passes 1 is what rules out an overshoot.
        ASSERT_GE(top->animation().value(), previous);
        ASSERT_LE(top->animation().value(), 1.0);
        previous = top->animation().value();
    }
    // Compared exactly: the spring only approaches its target, so the route has to land on 1
    // itself.
    EXPECT_EQ(top->animation().value(), 1.0);
    nav.tester->pumpAndSettle();
    EXPECT_TRUE(nav.view->isIdle());

    // Popped halfway through its push, a page reports its way back at once.
    auto next = card(kBlue);
    (void)nav.navigator().push(next);
    nav.view->advance(milliseconds(80));
    // Makes sure that the pop below meets a page already well under way.
    ASSERT_GT(next->animation().value(), 0.2);
    nav.navigator().pop();
    // Read before another frame runs, so the status has to change within pop() itself.
    EXPECT_EQ(next->animation().status(), toolkit::AnimationStatus::Reverse);
    nav.tester->pumpAndSettle();
    EXPECT_FALSE(next->isActive());
    EXPECT_TRUE(nav.view->isIdle());
}

TEST(CardRoute, ACoveredCardShiftsAsideUnderAVeilOnWholePixels)
{
    CardView nav(card());
    auto top = card(kBlue);
    (void)nav.navigator().push(top);
    nav.tester->pumpAndSettle();
    // Freezes the top card halfway, with its left edge at 400 × 0.5 = 200.
    top->controller().holdValue(0.5);
    QImage image = nav.view->render();
    // 0.3 × 400 × 0.5 = 60 px aside: the stripe ends at 40; black at 0.05 over red.
    EXPECT_EQ(qBlue(image.pixel(35, 100)), 242);
    // 255 × 0.95 = 242.25, read as 242. The samples at 35 and 45 lie on either side of the shifted
    // stripe's edge at 40, and 150 is still left of the top card.
    EXPECT_EQ(red(image, 45), 242);
    EXPECT_EQ(red(image, 150), 242);
    EXPECT_EQ(qBlue(image.pixel(205, 100)), 255) << "the top card from 200 on";

    // A third of the way in, the top card starts on a whole pixel (266.67 rounds to 267).
    top->controller().holdValue(1.0 / 3.0);
    image = nav.view->render();
    EXPECT_EQ(qBlue(image.pixel(267, 100)), 255);
    // The two neighbours pin the edge: a start at 266 would turn this pixel fully blue, and a
    // start at 268 would leave pixel 267 uncovered.
    EXPECT_NE(qBlue(image.pixel(266, 100)), 255);
    EXPECT_EQ(qRed(image.pixel(267, 100)), 0);
}

TEST(CardRoute, ACardUnderARecedingCardShrinksAtMostAFifthUnderAStrongerVeil)
{
    struct Case {
        double width;
        // Pixels lost on each side at half cover. At 400 wide, 34.667 / 2 / 2 = 8.67. At 150 wide
        // the same loss would be 23 % of the width, so the limit of a fifth applies: 150 × 0.2 / 2
        // / 2 = 7.5.
        double inset;
    };
    // Half covered: 34.667 / 2 px off each side of a 400 wide card (0.91333 at full cover), at
    // most a tenth of a narrow one (a fifth at full cover).
    for (const Case row : {Case{400, 8.67}, Case{150, 7.5}}) {
        SCOPED_TRACE(row.width);
        CardView nav(card(), row.width);
        auto top = std::make_shared<RecedingCard>();
        (void)nav.navigator().push(top);
        nav.tester->pumpAndSettle();
        top->controller().holdValue(0.5);
        const QImage image = nav.view->render();
        // Keeps both samples clear of the blended edge: an inset of 8.67 gives 10 and 7, one of
        // 7.5 gives 9 and 6. The inner one still falls on the blue stripe.
        const int inside = int(std::ceil(row.inset)) + 1;
        const int outside = int(std::floor(row.inset)) - 1;
        // 255 × (1 − 0.075) = 235.9, read as 236.
        EXPECT_EQ(qBlue(image.pixel(inside, 100)), 236) << "blue under black at 0.15 × 0.5";
        EXPECT_NE(qBlue(image.pixel(outside, 100)), 236) << "the page colour beside the card";
        EXPECT_EQ(qRed(image.pixel(inside, 100)), 0);
    }
}

TEST(CardRoute, APageUnderARecedingCardReportsWhereItIsDrawn)
{
    // Set by the probe when the page is built. It is declared before `nav`, so the reference in
    // the builder stays valid as long as the tree.
    toolkit::BuildContext* spot = nullptr;
    CardView nav(std::make_shared<CardPageRoute>([&spot](toolkit::BuildContext&) {
        toolkit::Positioned::Edges at;
        at.left = 100;
        at.top = 50;
        return std::make_shared<toolkit::Stack>(
            std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                at, pelaxon::testing::probe(
                        [&spot](toolkit::BuildContext& context) { spot = &context; }))});
    }));
    auto top = std::make_shared<RecedingCard>();
    (void)nav.navigator().push(top);
    nav.tester->pumpAndSettle();
    // Just short of full cover; the expected scale below uses the same value.
    top->controller().holdValue(0.999999);
    nav.view->pump();
    // Scaled to 0.91333 about its centre, the spot 100 px in lies 91.33 px into the card.
    const double scale = 1 - 34.667 / 400 * 0.999999;
    // Maps the spot's own origin. With a scale of 0.91333 in a 400 × 200 view it should come out
    // near (108.67, 54.33) instead of the (100, 50) of its layout.
    const QPointF reported = spot->findRenderBox()->transformTo(nullptr).map(QPointF());
    EXPECT_NEAR(reported.x(), 200 - 200 * scale + 100 * scale, 0.01);
    EXPECT_NEAR(reported.y(), 100 - 100 * scale + 50 * scale, 0.01);
}

TEST(CardRoute, TheEdgeShadowShowsOnlyOnAMovingCardInALightScheme)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        SCOPED_TRACE(brightness == Brightness::Light ? "light" : "dark");
        // A plain page below, not a card: it gets no veil, which would darken its red as well and
        // could be taken for the shadow.
        CardView nav(std::make_shared<toolkit::PageRoute>(
                         [](toolkit::BuildContext&) { return stripedPage(); }),
                     400, brightness);
        auto top = card(kBlue);
        (void)nav.navigator().push(top);
        nav.tester->pumpAndSettle();
        top->controller().holdValue(0.5);
        QImage image = nav.view->render();
        // 5 px left of the top card's edge at 200, where unshaded red reads 255.
        const bool shaded = red(image, 195) < 255;
        EXPECT_EQ(shaded, brightness == Brightness::Light);
    }
}

TEST(CardPageRoute, PublishesItsBarItemsAndSnapshotsWhileItMoves)
{
    CardView nav(card());
    auto top = card(kBlue);
    // Before the push the items already have the value they return to at rest.
    EXPECT_EQ(top->barItems().value(), (BarItems{false, false, true, std::nullopt}));
    (void)nav.navigator().push(top);
    nav.tester->pumpAndSettle();
    EXPECT_EQ(top->barItems().value(), (BarItems{false, false, true, std::nullopt}));
    EXPECT_FALSE(top->motionSnapshot().allowSnapshotting());

    nav.navigator().pop();
    EXPECT_EQ(top->animation().status(), toolkit::AnimationStatus::Reverse);
    // Snapshots follow the status, which has just turned to Reverse, while the bar items follow
    // the value, which no frame has moved yet.
    EXPECT_TRUE(top->motionSnapshot().allowSnapshotting());
    EXPECT_TRUE(top->barItems().value().shown) << "still exactly at 1";
    // One frame is enough: unlike a push, a pop has no page to build first and moves at once.
    nav.view->advance(milliseconds(16));
    EXPECT_LT(top->animation().value(), 1.0);
    EXPECT_FALSE(top->barItems().value().shown);
    EXPECT_TRUE(top->barItems().value().moving);
    nav.tester->pumpAndSettle();
}

} // namespace
} // namespace lumiq
