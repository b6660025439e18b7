/*
 * Drives a messenger through a headless view whose clock the tests advance by hand, so a snack
 * bar's stay and its fade are checked at chosen moments. A probe built below the messenger hands
 * its build context to the tests, which reach the messenger through that context and then look for
 * the message among the texts the view shows. The timed cases end by checking that the view is
 * idle, which proves that no timer or animation outlives the snack bar. The case without a
 * messenger builds a view of its own.
 */
#include "app/xboard/widgets/xb_messenger.h"

#include "lumiq_ui/theme/theme.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using std::chrono::milliseconds;

constexpr QSizeF kXbMessengerView{800, 500};

// A messenger over a full-window page, as the panel's root places it.
class XbMessengerTest : public ::testing::Test {
protected:
    XbMessengerTest()
    {
        // The probe sits below the messenger, so a lookup that climbs from its context meets the
        // messenger. `context` stays null until the probe has been built.
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(), std::make_shared<XbMessenger>(pelaxon::testing::probe(
                                            [this](toolkit::BuildContext& c) { context = &c; }))));
        view.pump();
    }
    [[nodiscard]] std::optional<test_support::ShownText> find(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), kXbMessengerView));
    }

    toolkit::HeadlessView view{kXbMessengerView};
    toolkit::BuildContext* context = nullptr;
};

TEST_F(XbMessengerTest, ASnackBarFloatsAtTheBottomForFourSeconds)
{
    ASSERT_NE(XbMessenger::maybeOf(*context), nullptr);
    EXPECT_TRUE(view.isIdle());
    XbMessenger::show(*context, QStringLiteral("订单号已复制"));
    view.advance(milliseconds(300));
    const auto shown = find(QStringLiteral("订单号已复制"));
    ASSERT_TRUE(shown);
    // Near the bottom, and left-aligned in a card centred in the window.
    EXPECT_GT(shown->bounds.top(), kXbMessengerView.height() - 80);
    EXPECT_LT(shown->bounds.bottom(), kXbMessengerView.height() - XbMessenger::kMargin);
    const double cardLeft = (kXbMessengerView.width() - XbMessenger::kMaxWidth) / 2;
    EXPECT_NEAR(shown->bounds.left(), cardLeft + 16, 1);

    // 300 + 3600 is 3900 ms, still inside the four seconds. The step after it passes 4000 ms and
    // gives the exit fade 50 ms to spare.
    view.advance(milliseconds(3600));
    EXPECT_TRUE(find(QStringLiteral("订单号已复制")));
    view.advance(milliseconds(100) + XbMessenger::kExit + milliseconds(50));
    EXPECT_FALSE(find(QStringLiteral("订单号已复制")));
    EXPECT_EQ(XbMessenger::maybeOf(*context)->shown(), std::nullopt);
    view.advance(milliseconds(500));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(XbMessengerTest, ANewSnackBarReplacesTheShownOneAndKeepsItsOwnTime)
{
    XbMessengerState& messenger = *XbMessenger::maybeOf(*context);
    messenger.show(QStringLiteral("第一条"));
    view.advance(milliseconds(3000));
    messenger.show(QStringLiteral("第二条"));
    // No time passes here, so the first text has to go at once, without a fade of its own.
    view.pump();
    EXPECT_FALSE(find(QStringLiteral("第一条")));
    EXPECT_TRUE(find(QStringLiteral("第二条")));

    // The first one's four seconds end here; the second stays on its own.
    view.advance(milliseconds(1500));
    // The clock is at 4500 ms and the second message is 1500 ms old. A timer left over from the
    // first, due at 4000 ms, would have closed it by now.
    EXPECT_TRUE(find(QStringLiteral("第二条")));
    view.advance(milliseconds(2500) + XbMessenger::kExit + milliseconds(50));
    EXPECT_FALSE(find(QStringLiteral("第二条")));
    view.advance(milliseconds(500));
    EXPECT_TRUE(view.isIdle());

    // An empty message shows nothing; hiding fades the shown one out before its time.
    messenger.show(QString());
    EXPECT_EQ(messenger.shown(), std::nullopt);
    // The long stay matters: about half a second in, only hide() can account for the text being
    // gone.
    messenger.show(QStringLiteral("已复制"), milliseconds(10000));
    view.advance(milliseconds(500));
    messenger.hide();
    view.advance(XbMessenger::kExit + milliseconds(50));
    EXPECT_FALSE(find(QStringLiteral("已复制")));
    view.advance(milliseconds(500));
    EXPECT_TRUE(view.isIdle());
}

TEST(XbMessenger, WithoutOneShowingDoesNothing)
{
    toolkit::HeadlessView view({200, 200});
    toolkit::BuildContext* context = nullptr;
    view.setContent(
        pelaxon::testing::probe([&context](toolkit::BuildContext& c) { context = &c; }));
    view.pump();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(XbMessenger::maybeOf(*context), nullptr);
    // The static call has to accept that the lookup finds no messenger, so callers need not check
    // first.
    XbMessenger::show(*context, QStringLiteral("已复制"));
    view.pump();
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace xbpanel
