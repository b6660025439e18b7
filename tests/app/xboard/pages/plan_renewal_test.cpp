/*
 * Starts a renewal through openPlanRenewal() and follows it to the renewal form, the plan list, an
 * error with a retry, or nowhere at all. The profile names the running plan, and the plans fetched
 * after the tap decide whether it can still be renewed. Tests therefore set the profile, call
 * showButton(), wait for profileSettled() and only then tap; one test taps earlier on purpose.
 * Hits on the plan route tell a renewal that never began from one that failed.
 */
#include "app/xboard/pages/plans/plan_renew_loader.h"

#include "app/xboard/providers/panel_data_providers.h"

#include "lumiq_ui/controls/common_button.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kRenewalProfileRoute[] = "GET /api/v1/user/getSubscribe";
constexpr char kRenewalPlansRoute[] = "GET /api/v1/user/plan/fetch";

// The Mine tab's renewal action, reduced to its button.
class RenewButton final : public toolkit::StatelessComponent {
public:
    // Keeps a reference, so the container must outlive the button.
    explicit RenewButton(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The callback captures the context and the container but not this, so it does not depend
        // on the component object itself.
        toolkit::BuildContext* at = &context;
        reactive::Container* container = &m_container;
        return std::make_shared<toolkit::Align>(std::make_shared<lumiq::TextButton>(
            lumiq::LabelButtonOptions{
                .onPressed = [at, container] { openPlanRenewal(*at, *container); }},
            std::make_shared<toolkit::Text>(QStringLiteral("续费套餐"))));
    }

private:
    reactive::Container& m_container;
};

class PlanRenewalTest : public testing::PanelPageFixture {
protected:
    // Takes Json rather than a number so that a null can stand for a user without a plan.
    void runningPlan(const Json& planId)
    {
        Json body = TestPanel::defaultBody(kRenewalProfileRoute);
        body["data"]["plan_id"] = planId;
        panel.script(kRenewalProfileRoute, Script::json(body));
    }
    // Shows the button while the profile loads, as the Mine tab keeps it loaded.
    void showButton()
    {
        // The empty listener only keeps the profile in use. Calling showButton() again replaces
        // the earlier subscription.
        m_profile = container.listen(userProfileProvider, [](const auto*, const auto&) {});
        show([](reactive::Container& c) { return std::make_shared<RenewButton>(c); });
    }
    [[nodiscard]] bool profileSettled()
    {
        // Settled means no longer loading, which is also true after a failure; a test that cares
        // has to check hasError() as well.
        return waitFor([this] { return !container.read(userProfileProvider).isLoading(); });
    }
    void TearDown() override
    {
        // The subscription goes first, while the fixture's container is still there to be
        // unsubscribed from.
        m_profile = {};
        PanelPageFixture::TearDown();
    }
    bool renew()
    {
        const bool tapped = tapText(QStringLiteral("续费套餐"));
        tester->pumpAndSettle();
        return tapped;
    }

private:
    reactive::Subscription m_profile;
};

TEST_F(PlanRenewalTest, ThePlanOnSaleOpensInItsRenewalFormAndPaymentReplacesTheLoader)
{
    showButton();
    ASSERT_TRUE(profileSettled());
    ASSERT_TRUE(renew());
    ASSERT_TRUE(waitForText(QStringLiteral("确认续费")));
    EXPECT_TRUE(shows(QStringLiteral("续费当前套餐")));
    EXPECT_TRUE(shows(QStringLiteral("续费不改变套餐内容，仅延长有效期")));
    EXPECT_TRUE(shows(QStringLiteral("选择续费时长")));

    ASSERT_TRUE(tapText(QStringLiteral("确认续费")));
    ASSERT_TRUE(waitForText(QStringLiteral("订单详情")));
    tester->pumpAndSettle();
    // The loader's title is gone, so the payment page took its place instead of opening on top.
    EXPECT_FALSE(shows(QStringLiteral("续费当前套餐")));
}

TEST_F(PlanRenewalTest, APlanNoLongerSoldOrNoPlanAtAllShowsThePlanList)
{
    // 99 is an id the panel's default list does not sell, and null means no plan; both must end at
    // the plan list.
    for (const Json& planId : {Json(99), Json(nullptr)}) {
        SCOPED_TRACE(planId.dump());
        runningPlan(planId);
        // Drops the profile of the previous pass, which would otherwise still name the old plan.
        container.invalidate(userProfileProvider);
        showButton();
        ASSERT_TRUE(profileSettled());
        ASSERT_TRUE(renew());
        ASSERT_TRUE(waitForText(QStringLiteral("选择套餐")));
        EXPECT_TRUE(shows(QStringLiteral("购买 / 更改套餐")));
        EXPECT_FALSE(shows(QStringLiteral("确认续费")));
    }
}

TEST_F(PlanRenewalTest, NothingOpensWhileTheProfileLoadsOrAfterItFailed)
{
    Script held = Script::json(TestPanel::defaultBody(kRenewalProfileRoute));
    held.hang = true;
    panel.queue(kRenewalProfileRoute, held);
    container.invalidate(userProfileProvider);
    showButton();
    // Once the request hangs, the profile is certain to be loading when the button is tapped.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    ASSERT_TRUE(renew());
    EXPECT_TRUE(shows(QStringLiteral("续费套餐")));
    // No request for plans went out, so the tap was ignored rather than postponed.
    EXPECT_EQ(panel.hits(kRenewalPlansRoute), 0);
    // Lets the first load succeed, so that the refresh below fails with an earlier plan still
    // held.
    panel.releaseHangs();
    ASSERT_TRUE(profileSettled());

    // A refresh that failed keeps the earlier plan, which may no longer be the user's.
    panel.script(kRenewalProfileRoute, Script::refusal(500, "服务繁忙"));
    container.invalidate(userProfileProvider);
    ASSERT_TRUE(profileSettled());
    ASSERT_TRUE(container.read(userProfileProvider).hasError());
    ASSERT_TRUE(renew());
    EXPECT_TRUE(shows(QStringLiteral("续费套餐")));
    EXPECT_EQ(panel.hits(kRenewalPlansRoute), 0);
}

TEST_F(PlanRenewalTest, AFailedLoadOffersARetryInsideTheLoader)
{
    // The refusal is used up by the first request, so the retry gets the panel's default plans.
    panel.queue(kRenewalPlansRoute, Script::refusal(400, "套餐暂不可用"));
    showButton();
    ASSERT_TRUE(profileSettled());
    ASSERT_TRUE(renew());
    ASSERT_TRUE(waitForText(QStringLiteral("套餐暂不可用")));
    EXPECT_TRUE(shows(QStringLiteral("续费当前套餐")));
    ASSERT_TRUE(tapText(QStringLiteral("重试")));
    EXPECT_TRUE(waitForText(QStringLiteral("确认续费")));
}

} // namespace
} // namespace xbpanel
