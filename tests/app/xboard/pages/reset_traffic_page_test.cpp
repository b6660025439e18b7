#include "app/xboard/pages/plans/reset_traffic_page.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kResetPlansRoute[] = "GET /api/v1/user/plan/fetch";
constexpr char kResetOrderRoute[] = "POST /api/v1/user/order/save";

class ResetTrafficPageTest : public testing::PanelPageFixture {
protected:
    void open(std::optional<std::string> planName = std::nullopt)
    {
        show([planName](reactive::Container& c) {
            return std::make_shared<ResetTrafficPage>(c, 1, planName);
        });
    }
    // The panel's plan 1 without its traffic reset price.
    void dropTheResetPrice()
    {
        Json plans = TestPanel::defaultBody(kResetPlansRoute);
        plans["data"][0]["reset_price"] = nullptr;
        panel.script(kResetPlansRoute, Script::json(plans));
    }
};

TEST_F(ResetTrafficPageTest, TheOfferNamesTheListedPlanAndAnOrderReplacesThePage)
{
    open();
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    EXPECT_TRUE(shows(QStringLiteral("¥5.00")));
    EXPECT_TRUE(shows(QStringLiteral("一次性恢复 100 GB 流量")));
    EXPECT_TRUE(shows(QStringLiteral(
        "购买后立即重置当前套餐「基础套餐」的已用流量，恢复至 100 GB（套餐到期时间不变）。")));

    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("订单详情")));
    settle();
    EXPECT_FALSE(shows(QStringLiteral("购买流量重置包")));
    const std::vector<xboard::testing::RecordedRequest> sent = panel.requests(kResetOrderRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("reset_price"), std::string::npos) << sent[0].body;
}

TEST_F(ResetTrafficPageTest, APlanWithoutAResetPriceOffersOnlyTheWayBack)
{
    dropTheResetPrice();
    open("我的套餐");
    ASSERT_TRUE(waitForText(QStringLiteral("当前套餐不支持单独购买流量重置包")));
    settle();
    EXPECT_TRUE(shows(QStringLiteral("返回")));
    EXPECT_FALSE(shows(QStringLiteral("提交订单")));
}

TEST_F(ResetTrafficPageTest, SigningOutLeavesOnlyTheAccountChangedState)
{
    Script held = Script::json(TestPanel::defaultBody(kResetPlansRoute));
    held.hang = true;
    panel.queue(kResetPlansRoute, held);
    open("我的套餐");
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    signOut();
    EXPECT_TRUE(waitForText(QStringLiteral("账号状态已变化")));
    // The plans that come afterwards change nothing.
    panel.releaseHangs();
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 0; }));
    settle();
    EXPECT_TRUE(shows(QStringLiteral("账号状态已变化")));
    EXPECT_FALSE(shows(QStringLiteral("提交订单")));
}

TEST_F(ResetTrafficPageTest, AnOrderWhoseAnswerWasLostLeadsToTheOrderListOnce)
{
    panel.script(kResetOrderRoute, Script::dropped());
    open("我的套餐");
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("我的订单")));
    EXPECT_EQ(panel.hits(kResetOrderRoute), 1);
    settle();
    EXPECT_FALSE(shows(QStringLiteral("购买流量重置包")));
}

class ResetTrafficWideTest : public testing::PanelPageFixture {
protected:
    ResetTrafficWideTest() : PanelPageFixture({ResetTrafficPage::kWideFrom, 900}) {}
};

TEST_F(ResetTrafficWideTest, FromEightHundredFortyTheOfferIsNarrowedAndHoldsItsButton)
{
    show([](reactive::Container& c) { return std::make_shared<ResetTrafficPage>(c, 1); });
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    settle();
    const auto title = text(QStringLiteral("流量重置包"));
    const auto button = text(QStringLiteral("提交订单"));
    ASSERT_TRUE(title && button);
    const double side = (ResetTrafficPage::kWideFrom - ResetTrafficPage::kWideWidth) / 2;
    EXPECT_GE(title->bounds.left(), side);
    // Right under the offer card, not at the window's foot.
    EXPECT_LT(button->bounds.bottom(), title->bounds.bottom() + 120);
}

} // namespace
} // namespace xbpanel
