/*
 * Tests the loading, retry, error and data states of the async view, and the banner, skeleton bar
 * and spinner it goes with. Each test mounts real components in a headless view under the kit
 * theme and moves time by hand, so animations can be checked at exact moments. Whether the view is
 * idle shows if anything still asks for frames, which a resting page must not do.
 */
#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_skeleton.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_sync_banner.h"

#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace xbpanel {
namespace {

using std::chrono::milliseconds;

const QString kXbBodyData = QStringLiteral("数据");
const QString kXbBodyError = QStringLiteral("加载失败");
// The view's own banner text: body never passes it in, so it has to match what the view shows
// while retrying.
const QString kXbBodyRetrying = QStringLiteral("正在刷新服务，请稍候…");

toolkit::ComponentPtr underXbTheme(toolkit::ComponentPtr child)
{
    return std::make_shared<lumiq::Theme>(lumiq::testing::kitTheme(), std::move(child));
}

// Options with just the state left open. The builder's text and the error text differ, so the
// texts on screen tell which branch was built. The retry callback does nothing.
XbAsyncViewOptions body(bool loading, bool retrying, std::shared_ptr<const std::exception> error)
{
    return {.loading = loading,
            .retrying = retrying,
            .loadError = std::move(error),
            .onRetry = [] {},
            .builder = [](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<toolkit::Text>(kXbBodyData);
            },
            .errorText = kXbBodyError};
}

// The texts on screen, in the order shownTexts reports them; the comparisons below depend on that
// order.
QStringList textsOf(toolkit::HeadlessView& view)
{
    QStringList texts;
    for (const test_support::ShownText& shown : test_support::shownTexts(view))
        texts << shown.text;
    return texts;
}

// The opacities of every opacity box on screen, outermost first.
void opacities(toolkit::RenderObject& at, std::vector<double>& found)
{
    // Adds a box before going into its children, and goes on below it, so nested fades are all
    // collected.
    if (auto* box = dynamic_cast<toolkit::RenderOpacity*>(&at))
        found.push_back(box->opacity());
    at.visitChildren([&found](toolkit::RenderObject& child) { opacities(child, found); });
}

TEST(XbAsyncView, EachStateShowsOnlyItsOwnView)
{
    // This message must not reach the page: an ordinary exception shows the page's error text
    // instead.
    const auto failure = std::make_shared<std::runtime_error>("socket closed");
    xboard::BusinessError refusal;
    refusal.message = "余额不足";
    const auto domain = std::make_shared<XbDomainError>(refusal);
    struct Case {
        const char* name;
        XbAsyncViewOptions options;
        XbBodyState state;
        QStringList texts;
    };
    // The rows fix the precedence: retrying, then loading, then error, then data. The loading row
    // expects no text, as a skeleton has none.
    const Case cases[] = {
        {"retrying with an error: the banner alone",
         body(false, true, failure),
         XbBodyState::Retrying,
         {kXbBodyRetrying}},
        {"retrying wins over loading",
         body(true, true, nullptr),
         XbBodyState::Retrying,
         {kXbBodyRetrying}},
        {"loading wins over an error", body(true, false, failure), XbBodyState::Loading, {}},
        {"data", body(false, false, nullptr), XbBodyState::Data, {kXbBodyData}},
        {"another failure shows the page's text",
         body(false, false, failure),
         XbBodyState::Error,
         {kXbBodyError, QStringLiteral("重试")}},
        {"a domain error shows its user message",
         body(false, false, domain),
         XbBodyState::Error,
         {QString::fromStdString(domain->userMessage()), QStringLiteral("重试")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is checked apart from the screen, so a failure tells a wrong choice from a
        // wrong rendering.
        EXPECT_EQ(XbAsyncView::stateOf(c.options), c.state);
        toolkit::HeadlessView view({400, 600});
        view.setContent(underXbTheme(std::make_shared<XbAsyncView>(c.options)));
        view.pump();
        EXPECT_EQ(textsOf(view), c.texts);
    }
}

TEST(XbAsyncView, LoadingToDataCrossFadesOnceIn280Ms)
{
    toolkit::HeadlessView view({400, 600});
    // Puts the new options into the same headless view. The switch can then be seen as a change of
    // state; a new view for each call would open on data with nothing to fade from.
    const auto show = [&](XbAsyncViewOptions options) {
        view.setContent(underXbTheme(std::make_shared<XbAsyncView>(std::move(options))));
        view.pump();
    };
    show(body(true, false, nullptr));
    show(body(false, false, nullptr));
    // Half of the 280 ms.
    view.advance(milliseconds(140));
    std::vector<double> midway;
    opacities(view.root().renderView(), midway);
    // The margins leave out boxes that are fully shown or hidden, so a match means a fade is
    // really under way.
    EXPECT_TRUE(std::any_of(midway.begin(), midway.end(),
                            [](double opacity) { return opacity > 0.05 && opacity < 0.95; }));
    // Already complete in mid-fade, since the outgoing skeleton adds no text.
    EXPECT_EQ(textsOf(view), QStringList{kXbBodyData});

    // The fade ends 280 ms after its first frame; then nothing is left to do.
    int elapsed = 140;
    // Moves on in 10 ms steps from 140 until nothing is pending. The cap at 1000 ends the loop if
    // the animation never does.
    while (!view.isIdle() && elapsed < 1000) {
        view.advance(milliseconds(10));
        elapsed += 10;
    }
    // Ending sooner would mean a shortened fade. The 60 ms of slack above 280 covers the first
    // frame and the step size, but not a second fade started after the first.
    EXPECT_GE(elapsed, 280);
    EXPECT_LE(elapsed, 340);
    // A rebuild in the same state starts nothing.
    show(body(false, false, nullptr));
    EXPECT_TRUE(view.isIdle());
}

TEST(XbSyncBanner, SpansNarrowAreasAndShrinksFrom840)
{
    // The last width that is spanned and the first at which the banner shrinks.
    for (const double width : {839.0, 840.0}) {
        SCOPED_TRACE(width);
        toolkit::HeadlessView view({width, 200});
        // Stretch makes the column give the banner its full width, so any shrinking has to come
        // from the banner itself.
        view.setContent(underXbTheme(
            toolkit::Flex::column({std::make_shared<XbSyncBanner>(QStringLiteral("同步中"))},
                                  {.direction = toolkit::Axis::Vertical,
                                   .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch})));
        view.pump();
        const auto text =
            test_support::findShownText(view, QStringLiteral("同步中"), QRectF(0, 0, width, 200));
        ASSERT_TRUE(text);
        // The text starts after the 14 padding, the 14 spinner and the 9 gap of the banner,
        // which spans the area or, shrunk to its content, is centred in it.
        const double bannerWidth = 14 + 14 + 9 + text->bounds.width() + 14;
        // For example, a text 36 wide at 840 makes a banner of 87, which starts at (840 - 87) / 2
        // = 376.5, so the text starts at 413.5. At 839 the banner starts at 0 and the text at 37.
        const double bannerLeft = width < XbSyncBanner::kWideFrom ? 0.0 : (width - bannerWidth) / 2;
        EXPECT_NEAR(text->bounds.left(), bannerLeft + 37, 0.5);
    }
}

TEST(XbSkeletonBar, WidthFactorIsClampedToTheArea)
{
    struct Case {
        double factor;
        double width;
    };
    // In an area 200 wide, 1.3 is held to 1 and gives 200, -0.2 is held to 0 and gives no width,
    // and 0.5 gives 100.
    for (const Case& c : {Case{1.3, 200}, Case{-0.2, 0}, Case{0.5, 100}}) {
        SCOPED_TRACE(c.factor);
        toolkit::HeadlessView view({200, 100});
        view.setContent(underXbTheme(
            toolkit::Flex::column({std::make_shared<XbSkeletonBar>(c.factor, 12, 6)},
                                  {.direction = toolkit::Axis::Vertical,
                                   .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch})));
        view.pump();
        // The bar paints itself, so the size of its paint box is the width on screen.
        auto* painted =
            lumiq::testing::findRender<toolkit::RenderCustomPaint>(view.root().renderView());
        ASSERT_NE(painted, nullptr);
        EXPECT_EQ(painted->size().width(), c.width);
    }
}

TEST(XbPageIdle, OnlyVisibleSpinnersAndSkeletonsKeepFramesComing)
{
    struct Case {
        const char* name;
        toolkit::ComponentPtr content;
        bool idle;
    };
    // Makes a new component for each row, so the visible and hidden cases share nothing.
    const auto spinner = [] { return std::make_shared<XbSpinner>(kXbWarningAccent, 14, 2.2); };
    const auto skeleton = [] { return std::make_shared<XbSkeletonView>(XbSkeletonKind::List); };
    // The hidden rows wrap the same content in a disabled TickerMode, which mutes the animations
    // below it. That is what lets a page kept off screen stop asking for frames.
    const Case cases[] = {
        {"a still page", std::make_shared<XbAsyncView>(body(false, false, nullptr)), true},
        {"an error page",
         std::make_shared<XbAsyncView>(
             body(false, false, std::make_shared<std::runtime_error>("x"))),
         true},
        {"a spinner", spinner(), false},
        {"a skeleton", skeleton(), false},
        {"a hidden spinner", std::make_shared<toolkit::TickerMode>(false, spinner()), true},
        {"a hidden skeleton", std::make_shared<toolkit::TickerMode>(false, skeleton()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HeadlessView view({400, 600});
        view.setContent(underXbTheme(c.content));
        view.pump();
        // Longer than the 280 ms fade, so a one-off animation would be over and only a repeating
        // one can still keep the view busy.
        view.advance(milliseconds(500));
        EXPECT_EQ(view.isIdle(), c.idle);
    }
}

} // namespace
} // namespace xbpanel
