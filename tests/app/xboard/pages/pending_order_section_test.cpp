#include "app/xboard/pages/orders/pending_order_section.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

namespace xbpanel {
namespace {

constexpr char kPendingCancelRoute[] = "POST /api/v1/user/order/cancel";
const QString kPendingQuestion = QStringLiteral("确定要取消这笔待支付订单吗？取消后需重新下单。");

class PendingSectionOnPanelTest : public testing::PanelPageFixture {
protected:
    void showSection()
    {
        show([](reactive::Container& c) { return std::make_shared<PendingOrderSection>(c); });
    }
    // Opens the question from the banner; its confirm button is the last "取消订单" painted.
    void askToCancel()
    {
        ASSERT_TRUE(waitForText(QStringLiteral("有待支付订单")));
        ASSERT_TRUE(tapText(QStringLiteral("取消订单")));
        tester->pumpAndSettle();
        ASSERT_TRUE(shows(kPendingQuestion));
    }
};

TEST_F(PendingSectionOnPanelTest, AQuestionAnsweredAfterSigningOutAndInSendsNoCancel)
{
    showSection();
    askToCancel();
    signOut();
    ASSERT_TRUE(signIn("second-token"));
    ASSERT_TRUE(tapText(QStringLiteral("取消订单")));
    tester->pumpAndSettle();
    // Neither the question nor any toast: the signed-out session's holder hides the banner.
    EXPECT_TRUE(test_support::shownTexts(*view).empty());

    // The same answer on a section of the new session cancels, and is the only request the
    // panel saw.
    showSection();
    askToCancel();
    ASSERT_TRUE(tapText(QStringLiteral("取消订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("订单已取消")));
    const auto cancels = panel.requests(kPendingCancelRoute);
    ASSERT_EQ(cancels.size(), 1U);
    EXPECT_EQ(cancels.front().jsonBody().value("trade_no", ""), "T1001");
}

} // namespace
} // namespace xbpanel
