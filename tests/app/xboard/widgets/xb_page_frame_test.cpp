/*
 * Checks how pages are pushed and framed: the window of time that holds back a second push, the
 * page's entry animation, the width given to its content, and the bottom bar's buttons. Each test
 * builds a themed navigator with show(), pushes pages from the home page's context, advances the
 * view's clock and then reads the route history or the texts on screen. The push window is shared
 * by the whole process, so it is reset before a test and again wherever a loop needs a fresh
 * start.
 */
#include "app/xboard/widgets/xb_bottom_action_bar.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/transition_route.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using std::chrono::milliseconds;

constexpr toolkit::Color kXbFrameBrand{0xFFD92E1A};

// A home page under a kit theme and a navigator, with the home's context kept for pushes.
class XbPageFrameTest : public ::testing::Test {
protected:
    // The push window outlives a fixture. Without this, the last push of one test could hold the
    // first push of the next.
    void SetUp() override { XbPushWindow::shared().forget(); }

    // Replaces any earlier view. Only the default home sets `context`; after a call with a `home`
    // of its own, navigator() and push() have no context from the new view to work with.
    void show(QSizeF size, toolkit::ComponentPtr home = nullptr, bool reducedMotion = false)
    {
        view = std::make_unique<toolkit::HeadlessView>(size);
        // Starts from the facts the view already has, so the animation flag is the only one that
        // differs between cases.
        toolkit::MediaFacts facts = view->root().mediaFacts();
        facts.disableAnimations = reducedMotion;
        view->setMediaFacts(facts);
        toolkit::ComponentPtr page =
            home ? home
                 : pelaxon::testing::probe([this](toolkit::BuildContext& c) { context = &c; });
        toolkit::NavigatorOptions options;
        // The route builder holds the page by value, because the navigator may call it after
        // show() has returned.
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        view->setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(),
                std::make_shared<toolkit::Navigator>(std::move(options)))));
        view->pump();
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() { return *toolkit::Navigator::of(*context); }
    void push(const QString& text, XbPushMode mode = XbPushMode::Over)
    {
        (void)pushXbPage(*context, std::make_shared<toolkit::Text>(text), kXbFrameBrand, mode);
    }
    [[nodiscard]] QStringList pages()
    {
        QStringList texts;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            texts << shown.text;
        return texts;
    }

    std::unique_ptr<toolkit::HeadlessView> view;
    toolkit::BuildContext* context = nullptr;
};

TEST_F(XbPageFrameTest, ASecondPushWithin500MsIsIgnored)
{
    struct Case {
        const char* name;
        int apartMs;
        std::size_t routes;
    };
    // The home page counts as a route: 2 means home and "one", 3 means that "two" was let in as
    // well.
    const Case cases[] = {
        {"200 ms apart opens one page", 200, 2},
        {"600 ms apart opens two", 600, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XbPushWindow::shared().forget();
        show({400, 400});
        push("one");
        view->advance(milliseconds(c.apartMs));
        push("two");
        // Gives the last page time to come in before the history is counted.
        view->advance(milliseconds(400));
        EXPECT_EQ(navigator().history().size(), c.routes);
    }
}

TEST_F(XbPageFrameTest, AReplacingPushIsNotHeldAndDoesNotMoveTheWindow)
{
    show({400, 400});
    push("one");
    view->advance(milliseconds(100));
    // Only 100 ms after "one", where a push in the default mode would be dropped.
    push("two", XbPushMode::Replace);
    view->advance(milliseconds(300));
    // "two" took "one"'s place once it was in.
    EXPECT_EQ(navigator().history().size(), 2u);
    EXPECT_EQ(pages(), QStringList{"two"});

    // The window still counts from "one" (t = 0): a push at 400 ms is held, one at 500 ms is not.
    push("three");
    // The clock now reads 500 ms. Had the replacing push at 100 ms restarted the window, "four"
    // would be just 400 ms into it and would be held; it opens, so the window still dates from
    // "one".
    view->advance(milliseconds(100));
    EXPECT_EQ(navigator().history().size(), 2u);
    push("four");
    view->advance(milliseconds(300));
    EXPECT_EQ(navigator().history().size(), 3u);
}

TEST_F(XbPageFrameTest, UnderReducedMotionThePageIsInOnTheNextFrame)
{
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced);
        XbPushWindow::shared().forget();
        show({400, 400}, nullptr, reduced);
        push("page");
        // A frame without any passing of time. A page that animates has not arrived yet, while one
        // under reduced motion must already be at 1.0.
        view->pump();
        auto* route = dynamic_cast<toolkit::TransitionRoute*>(navigator().currentRoute());
        // The animation is read through TransitionRoute, so a page pushed on any other kind of
        // route stops the test here.
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->animation().value() == 1.0, reduced);
        view->advance(milliseconds(300));
        EXPECT_EQ(route->animation().value(), 1.0);
    }
}

TEST_F(XbPageFrameTest, ContentWidthFollowsTheWindowUnlessCapped)
{
    struct Case {
        const char* name;
        double window;
        std::optional<double> maxWidth;
        double width;
    };
    // Without a cap the content is as wide as the window up to 760; a given maxWidth takes the
    // place of 760. It never exceeds the window, so 1000 on 500 gives 500.
    const Case cases[] = {
        {"599 wide: full width", 599, std::nullopt, 599},
        {"600 wide: at most 760", 600, std::nullopt, 600},
        {"1000 wide: 760, centred", 1000, std::nullopt, 760},
        {"maxWidth 1000 on 1280", 1280, 1000.0, 1000},
        {"maxWidth 1000 on 500", 500, 1000.0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body asks for infinite width and so fills whatever the frame allows. Its text starts
        // at the left edge of that space, which lets the text's position stand for the width.
        show({c.window, 500}, std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
                                  .title = QStringLiteral("标题"),
                                  .body = toolkit::ConstrainedBox::sized(
                                      toolkit::kInfinity, 40,
                                      std::make_shared<toolkit::Text>(QStringLiteral("主体"))),
                                  .maxWidth = c.maxWidth}));
        view->advance(milliseconds(300));
        const std::optional<test_support::ShownText> body =
            test_support::findShownText(*view, QStringLiteral("主体"), QRectF(0, 0, 5000, 5000));
        ASSERT_TRUE(body);
        // Centred content leaves half the spare room on the left: (1000 - 760) / 2 = 120, and
        // (1280 - 1000) / 2 = 140. Where the content fills the window the result is 0.
        EXPECT_NEAR(body->bounds.left(), (c.window - c.width) / 2, 0.5);
    }
}

TEST_F(XbPageFrameTest, ALoadingBottomBarIgnoresItsMainButtonButStillCloses)
{
    int pressed = 0;
    show({400, 600});
    // Builds a new page for each round, since `loading` is fixed when the bar's options are made.
    // The counter is taken by reference, so a press shows up in the test.
    const auto page = [&](bool loading) {
        return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
            .title = QStringLiteral("页面"),
            .body = std::make_shared<toolkit::Text>(QStringLiteral("主体")),
            .bottomBar = std::make_shared<XbBottomActionBar>(
                XbBottomActionBarOptions{.label = QStringLiteral("提交"),
                                         .onPressed = [&] { ++pressed; },
                                         .loading = loading,
                                         .secondaryLabel = QStringLiteral("返回")})});
    };
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading);
        XbPushWindow::shared().forget();
        pressed = 0;
        (void)pushXbPage(*context, page(loading), kXbFrameBrand);
        view->advance(milliseconds(300));
        const auto submit =
            test_support::findShownText(*view, QStringLiteral("提交"), QRectF(0, 0, 400, 600));
        ASSERT_TRUE(submit);
        view->tap(submit->bounds.center());
        view->advance(milliseconds(300));
        EXPECT_EQ(pressed, loading ? 0 : 1);

        // Searches only the lower half of the 600 high window, where the bottom bar is.
        const auto back =
            test_support::findShownText(*view, QStringLiteral("返回"), QRectF(0, 300, 400, 300));
        ASSERT_TRUE(back);
        view->tap(back->bounds.center());
        view->advance(milliseconds(400));
        // Only the home page is left, in the loading round too, so the next round pushes from the
        // same start.
        EXPECT_EQ(navigator().history().size(), 1u);
    }
}

} // namespace
} // namespace xbpanel
