/*
 * Opens the transfer and withdrawal dialogs from the invite page and checks what they accept, what
 * they send to the panel and what the page does with the answer. Each test scripts the panel
 * first, opens a dialog through the fixture with a balance in cents, then types and taps as a user
 * would. Request counts and bodies prove whether something was sent, and toasts and the dialog's
 * presence show the outcome. Several tests also count reads of the user route, which tell whether
 * the figures were loaded again.
 */
#include "app/xboard/pages/invite/invite_commission_page.h"
#include "app/xboard/pages/invite/invite_glyphs.h"

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/panel_data_providers.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/popup/popup_menu.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

// These keys serve three uses on the panel: scripting an answer, counting hits and listing the
// requests received.
constexpr char kCommissionUserRoute[] = "GET /api/v1/user/info";
constexpr char kCommissionTransferRoute[] = "POST /api/v1/user/transfer";
constexpr char kCommissionWithdrawRoute[] = "POST /api/v1/user/ticket/withdraw";
constexpr char kCommissionConfigRoute[] = "GET /api/v1/user/comm/config";
constexpr char kCommissionRecordsRoute[] = "GET /api/v1/user/invite/details";

const QString kTransferTitle = QStringLiteral("划转到账户余额");
// This text is both the dialog's title and the label of the button that opens it, so seeing it
// does not prove that the dialog is open.
const QString kWithdrawTitle = QStringLiteral("佣金提现");

// The invite page of a user with a commission balance, in cents, and its dialogs.
class CommissionDialogsTest : public testing::PanelPageFixture {
protected:
    // The script has to be in place before the page is shown, because the page loads the user as
    // it appears. The account balance is fixed at 250 cents, shown as ¥2.50. Waiting for the
    // transfer button makes sure the page is ready for taps.
    void openInvite(long long commissionCents)
    {
        Json user = TestPanel::defaultBody(kCommissionUserRoute);
        user["data"]["commission_balance"] = commissionCents;
        user["data"]["balance"] = 250;
        panel.script(kCommissionUserRoute, Script::json(user));
        show([](reactive::Container& c) { return std::make_shared<InviteCommissionPage>(c); });
        ASSERT_TRUE(waitForText(QStringLiteral("划转到余额")));
    }
    // A failed ASSERT in a helper like this one leaves only the helper; the test that called it
    // runs on.
    void openTransfer(long long commissionCents)
    {
        openInvite(commissionCents);
        ASSERT_TRUE(tapText(QStringLiteral("划转到余额")));
        tester->pumpAndSettle();
        ASSERT_TRUE(shows(kTransferTitle));
    }
    // Needs at least 20000 cents: below ¥200 the page shows a hint in place of the withdrawal
    // button, and the tap would find nothing.
    void openWithdraw(long long commissionCents)
    {
        openInvite(commissionCents);
        ASSERT_TRUE(tapText(kWithdrawTitle));
        tester->pumpAndSettle();
        // The amount label is looked for because the title also stands on the button behind the
        // dialog.
        ASSERT_TRUE(shows(QStringLiteral("提现金额（整笔佣金）")));
        // The methods the panel names come in after the dialog opened.
        ASSERT_TRUE(
            waitFor([this] { return !container.read(withdrawConfigProvider).isLoading(); }));
        tester->pumpAndSettle();
    }
    // Taps outside the dialog, on its barrier.
    void tapOutside() { view->tap({8, 8}); }
    // Suits the transfer title. The withdrawal title would be found on the page's button even with
    // the dialog closed.
    [[nodiscard]] bool dialogOpen(const QString& title) { return shows(title); }
    // Waits until the service admits another commission operation: the one before has ended and
    // the dialog has had its answer.
    void waitForTheCommissionGroup()
    {
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        // An admitted probe is a real withdrawal request to the panel, so a test that uses this
        // helper cannot count withdrawals as well.
        ASSERT_TRUE(waitFor([&service] {
            const XbResult<bool> probe =
                test_support::resultOf(service->withdrawCommission("probe", "probe"));
            return probe.isSuccess();
        }));
        // Lets the late answer run its course and draws the result. Without this, a check that
        // something is not shown could pass merely because it came too early.
        test_support::drainIdle({&view->timers()});
        view->pump();
    }
};

// Amounts are typed in yuan and compared and sent in whole cents: 1250 appears as "12.50", "12.51"
// is one cent over and is refused, and the request carries the integer 1250. A refused amount
// stays in the field for correction.
TEST_F(CommissionDialogsTest, ATransferOpensWithTheWholeBalanceAndSendsItInCents)
{
    openTransfer(1250);
    EXPECT_TRUE(shows(QStringLiteral("¥12.50")));
    EXPECT_TRUE(shows(QStringLiteral("¥2.50")));
    // One cent more than the balance never reaches the panel; "全部" puts the balance back.
    EXPECT_EQ(fieldText(), QStringLiteral("12.50"));
    ASSERT_TRUE(replaceFieldText(QStringLiteral("12.51")));
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    EXPECT_TRUE(waitForText(QStringLiteral("划转金额不能超过佣金余额")));
    EXPECT_EQ(fieldText(), QStringLiteral("12.51"));
    ASSERT_TRUE(tapText(QStringLiteral("全部")));
    EXPECT_EQ(fieldText(), QStringLiteral("12.50"));
    EXPECT_EQ(panel.hits(kCommissionTransferRoute), 0);

    // Counted before the tap, so that just the reads caused by the transfer push the number up.
    const int reads = panel.hits(kCommissionUserRoute);
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    ASSERT_TRUE(waitForText(QStringLiteral("划转成功，已转入账户余额")));
    const auto sent = panel.requests(kCommissionTransferRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().jsonBody(), Json({{"transfer_amount", 1250}}));
    tester->pumpAndSettle();
    EXPECT_FALSE(dialogOpen(kTransferTitle));
    // The figures are read again.
    EXPECT_TRUE(waitFor([&] { return panel.hits(kCommissionUserRoute) > reads; }));
}

// Each case fails for a reason of its own: "0.00" is not a positive amount, "1" is 100 cents
// against a balance of 0, and "0.001" has three decimals. The opening value "0.00" is thus itself
// refused, so an unchanged field cannot be sent.
TEST_F(CommissionDialogsTest, AZeroBalanceRefusesEveryAmountWithoutARequest)
{
    struct Case {
        QString typed;
        QString message;
    };
    const std::vector<Case> cases{
        {QStringLiteral("0.00"), QStringLiteral("请输入有效的划转金额，最多两位小数")},
        {QStringLiteral("1"), QStringLiteral("划转金额不能超过佣金余额")},
        {QStringLiteral("0.001"), QStringLiteral("请输入有效的划转金额，最多两位小数")},
    };
    openTransfer(0);
    EXPECT_EQ(fieldText(), QStringLiteral("0.00"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(replaceFieldText(c.typed));
        ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
        EXPECT_TRUE(waitForText(c.message));
        tester->pumpAndSettle();
    }
    EXPECT_TRUE(dialogOpen(kTransferTitle));
    EXPECT_EQ(panel.hits(kCommissionTransferRoute), 0);
}

TEST_F(CommissionDialogsTest, APanelRefusalShowsItsWordsAndKeepsTheDialog)
{
    panel.script(kCommissionTransferRoute, Script::refusal(400, "佣金余额不足"));
    openTransfer(1250);
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    ASSERT_TRUE(waitForText(QStringLiteral("佣金余额不足")));
    EXPECT_TRUE(dialogOpen(kTransferTitle));
    // The label is back on the button, so the dialog has left its busy state and the user can try
    // again.
    EXPECT_TRUE(shows(QStringLiteral("确认划转")));
}

TEST_F(CommissionDialogsTest, AnUnconfirmedTransferReloadsFiguresAndRecordsAndCanBeSentAgain)
{
    // The records are on screen elsewhere; they reload when the dialog marks them stale.
    const reactive::Subscription records =
        container.listen(commissionRecordsProvider, [](const auto*, const auto&) {});
    // Success with data false is an answer that confirms nothing. It is queued for one request, so
    // the second transfer in this test gets the panel's usual success.
    panel.queue(kCommissionTransferRoute, Script::json({{"status", "success"}, {"data", false}}));
    openTransfer(1250);
    // The first load of the records has to be counted before the transfer; otherwise a count of 2
    // later would not prove a reload.
    ASSERT_TRUE(waitFor([this] { return panel.hits(kCommissionRecordsRoute) == 1; }));
    const int reads = panel.hits(kCommissionUserRoute);
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    ASSERT_TRUE(waitFor([&] { return panel.hits(kCommissionRecordsRoute) == 2; }));
    EXPECT_GT(panel.hits(kCommissionUserRoute), reads);
    tester->pumpAndSettle();
    EXPECT_TRUE(dialogOpen(kTransferTitle));
    EXPECT_FALSE(shows(QStringLiteral("划转成功，已转入账户余额")));
    // The buttons are enabled again: the next answer is a plain success.
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    ASSERT_TRUE(waitForText(QStringLiteral("划转成功，已转入账户余额")));
    EXPECT_EQ(panel.hits(kCommissionTransferRoute), 2);
}

// The transfer itself goes through, but its dialog is gone, so neither the success toast nor
// another read of the figures may follow.
TEST_F(CommissionDialogsTest, AnAnswerAfterTheDialogClosedShowsAndReloadsNothing)
{
    // A success, held until the dialog has been closed.
    Script success = Script::json({{"status", "success"}, {"data", true}});
    success.hang = true;
    panel.queue(kCommissionTransferRoute, success);
    openTransfer(1250);
    ASSERT_TRUE(tapText(QStringLiteral("确认划转")));
    // Makes sure the request has reached the panel. Closing earlier could test a transfer that was
    // never sent.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    // Closed while the answer is on its way; the dialog is still leaving when it comes.
    tapOutside();
    // A single pump starts the closing without finishing it; settling here would remove the dialog
    // before the answer arrives.
    view->pump();
    const int reads = panel.hits(kCommissionUserRoute);
    panel.releaseHangs();
    waitForTheCommissionGroup();
    EXPECT_FALSE(shows(QStringLiteral("划转成功，已转入账户余额")));
    // Compared only after the service is free again and the queue is drained, when a reload would
    // already have been counted.
    EXPECT_EQ(panel.hits(kCommissionUserRoute), reads);
    tester->pumpAndSettle();
    EXPECT_FALSE(dialogOpen(kTransferTitle));
}

TEST_F(CommissionDialogsTest, AWithdrawalSendsTheTrimmedAccountByThePanelsFirstMethod)
{
    // The panel names methods, none of them "支付宝": the first is in force.
    openWithdraw(20000);
    EXPECT_TRUE(shows(QStringLiteral("¥200.00")));
    EXPECT_TRUE(shows(QStringLiteral("alipay")));
    // An account made of blanks counts as empty and is refused without a request. Further down, "
    // a@b " goes out as "a@b".
    ASSERT_TRUE(replaceFieldText(QStringLiteral("   ")));
    ASSERT_TRUE(tapText(QStringLiteral("提交申请")));
    EXPECT_TRUE(waitForText(QStringLiteral("请输入收款账户")));
    EXPECT_EQ(panel.hits(kCommissionWithdrawRoute), 0);

    ASSERT_TRUE(replaceFieldText(QStringLiteral("  a@b ")));
    ASSERT_TRUE(tapText(QStringLiteral("提交申请")));
    ASSERT_TRUE(waitForText(QStringLiteral("提现申请已提交，请等待后台审核")));
    const auto sent = panel.requests(kCommissionWithdrawRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().jsonBody(),
              Json({{"withdraw_method", "alipay"}, {"withdraw_account", "a@b"}}));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("提现金额（整笔佣金）")));
}

// An empty list from the panel brings in the built-in methods with "支付宝" selected. Choosing "USDT"
// has to change the request and not just the label.
TEST_F(CommissionDialogsTest, WithoutPanelMethodsTheUsualThreeAreOfferedAndOneCanBeChosen)
{
    Json config = TestPanel::defaultBody(kCommissionConfigRoute);
    config["data"]["withdraw_methods"] = Json::array();
    panel.script(kCommissionConfigRoute, Script::json(config));
    openWithdraw(20000);
    ASSERT_TRUE(tapText(QStringLiteral("支付宝")));
    tester->pumpAndSettle();
    QStringList offered;
    // The search callback copies the items out of the open menu and returns true to accept it; the
    // box that was found is not needed. The lambda returns the items by value, and the range-for
    // keeps that value alive for the whole loop.
    for (const auto& item : [this] {
             lumiq::PopupMenuItems items;
             (void)boxOf<lumiq::PopupMenu>([&items](const lumiq::PopupMenu& menu) {
                 items = menu.items();
                 return true;
             });
             return items;
         }())
        offered << item->label;
    EXPECT_EQ(offered, QStringList({"支付宝", "USDT", "Paypal"}));
    ASSERT_TRUE(tapText(QStringLiteral("USDT")));
    tester->pumpAndSettle();
    ASSERT_TRUE(replaceFieldText(QStringLiteral("T-wallet")));
    ASSERT_TRUE(tapText(QStringLiteral("提交申请")));
    ASSERT_TRUE(waitForText(QStringLiteral("提现申请已提交，请等待后台审核")));
    const auto sent = panel.requests(kCommissionWithdrawRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().jsonBody().value("withdraw_method", ""), "USDT");
}

TEST_F(CommissionDialogsTest, TheHelpBadgeExplainsTheWithdrawalRules)
{
    // A balance of ¥1 is far below the withdrawal threshold, so the rules can be read by users who
    // cannot withdraw yet.
    openInvite(100);
    // The badge carries no text to tap, so it is found by its glyph.
    const auto badge = boxOf<lumiq::GlyphIcon>(
        [](const lumiq::GlyphIcon& icon) { return icon.glyph() == xbHelpGlyph(); });
    ASSERT_TRUE(badge);
    view->tap(badge->center());
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("佣金提现说明")));
    EXPECT_TRUE(shows(QStringLiteral("佣金余额 ≥ ¥200")));
    ASSERT_TRUE(tapText(QStringLiteral("知道了")));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("佣金提现说明")));
}

} // namespace
} // namespace xbpanel
