#include "app/xboard/shell/notices/xb_notice_pill.h"

#include "app/xboard/models/time_text.h"
#include "app/xboard/providers/notice_read_store.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/shell/notices/xb_notice_sheet.h"
#include "app/xboard/util/user_id_hash.h"

#include "tests/app/xboard/shell/sheets/account_sheet_fixture.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/page_route.h"

#include <QDateTime>

namespace xbpanel {
namespace {

using records::Json;
using xboard::testing::Script;

constexpr char kNoticeRoute[] = "GET /api/v1/user/notice/fetch";

Json noticeRow(long long id, const char* title, long long createdAt, long long updatedAt,
               int show = 1)
{
    return Json{{"id", id},     {"title", title},          {"content", "<p>内容</p>"},
                {"show", show}, {"created_at", createdAt}, {"updated_at", updatedAt}};
}

Json noticePage(Json rows)
{
    return Json{{"current_page", 1},
                {"per_page", 50},
                {"total", rows.size()},
                {"last_page", 1},
                {"data", std::move(rows)}};
}

XbNotice readNotice(long long id, long long updatedAt)
{
    XbNotice notice;
    notice.id = id;
    notice.updatedAtSeconds = updatedAt;
    return notice;
}

// The large pill at the top of a page, over the test panel with a signed-in account.
class NoticePillTest : public testing::AccountSheetFixture {
protected:
    void SetUp() override
    {
        AccountSheetFixture::SetUp();
        script(Json::array({noticeRow(1, "春节安排", 1700000000, 100),
                            noticeRow(2, "线路维护", 1700000100, 200),
                            noticeRow(3, "草稿", 1700000200, 300, 0)}));
        markReady();
        signIn("token-a");
    }

    void script(Json rows)
    {
        panel.script(kNoticeRoute, Script::json(noticePage(std::move(rows))));
    }
    // The client holds the account's token, from which the read marks take their key.
    void signIn(const std::string& token)
    {
        const long long revision = sdk.currentSession().revision;
        ASSERT_TRUE(test_support::resultOf(sdk.setTokenIfCurrent(token, revision)));
        auth()->applyState(AuthState::Authenticated);
    }
    // Puts the pill on a page of its own over the stage's page.
    void showPill()
    {
        reactive::Container& panel = container;
        reactive::spawn(
            toolkit::Navigator::of(*stage.page)
                ->push(std::make_shared<toolkit::PageRoute>(
                    [&panel](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                        return std::make_shared<XbBrandTheme>(
                            testing::kSheetStageBrand,
                            std::make_shared<toolkit::Align>(
                                std::make_shared<XbNoticePill>(panel, XbNoticePillForm::Large),
                                toolkit::Alignment::topCenter));
                    })),
            "notice pill page");
        stage.tester.pumpAndSettle();
    }
    [[nodiscard]] bool pillShown() { return stage.shows(QStringLiteral("有新公告")); }
    [[nodiscard]] bool awaitPill(bool shown)
    {
        return waitFor([this, shown] { return pillShown() == shown; });
    }
    void refresh() { container.invalidate(noticeStateProvider); }
    [[nodiscard]] std::map<long long, long long> marksOf(const std::string& token)
    {
        return NoticeReadStore(preferences).readMarks(userIdHashOf(token));
    }
};

TEST_F(NoticePillTest, ATapMarksTheCurrentNoticesReadHidesThePillAndShowsThem)
{
    showPill();
    ASSERT_TRUE(awaitPill(true));
    ASSERT_TRUE(stage.tapText(QStringLiteral("有新公告")));
    ASSERT_TRUE(waitForText(QStringLiteral("我知道了")));
    EXPECT_EQ(marksOf("token-a"), (std::map<long long, long long>{{1, 100}, {2, 200}}))
        << "exactly the listed notices, at their update stamps";
    EXPECT_TRUE(preferences.getString("xb_notice_read_v1_" + userIdHashOf("token-a")).has_value());
    EXPECT_TRUE(stage.shows(QStringLiteral("公告")));
    EXPECT_TRUE(stage.shows(QStringLiteral("春节安排")));
    EXPECT_TRUE(stage.shows(QStringLiteral("线路维护")));
    EXPECT_FALSE(stage.shows(QStringLiteral("草稿"))) << "a notice not to be shown never lists";
    EXPECT_TRUE(awaitPill(false)) << "the pill goes while the sheet is still open";

    ASSERT_TRUE(stage.tapText(QStringLiteral("我知道了")));
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.shows(QStringLiteral("我知道了")));
    EXPECT_FALSE(pillShown());
}

TEST_F(NoticePillTest, AnEditedNoticeOrAnotherAccountShowsThePillAgain)
{
    NoticeReadStore(preferences)
        .markAllRead({readNotice(1, 100), readNotice(2, 200)}, userIdHashOf("token-a"));
    showPill();
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(pillShown()) << "everything read";

    script(Json::array(
        {noticeRow(1, "春节安排", 1700000000, 100), noticeRow(2, "线路维护", 1700000100, 250)}));
    refresh();
    EXPECT_TRUE(awaitPill(true)) << "notice 2 was edited after it was read";

    script(Json::array({noticeRow(1, "春节安排", 1700000000, 100)}));
    refresh();
    ASSERT_TRUE(awaitPill(false));
    ASSERT_TRUE(test_support::resultOf(sdk.clearToken(sdk.currentSession().revision)));
    auth()->applyState(AuthState::Unauthenticated);
    signIn("token-b");
    // As a login does: the next read builds the service for the new session.
    container.invalidate(xboardServiceProvider);
    refresh();
    EXPECT_TRUE(awaitPill(true)) << "the first account's marks are not the second's";
}

TEST_F(NoticePillTest, ANoticeWithoutACreationTimeIsDatedToday)
{
    script(Json::array({noticeRow(7, "无日期", 0, 10)}));
    refresh();
    showPill();
    ASSERT_TRUE(awaitPill(true));
    ASSERT_TRUE(stage.tapText(QStringLiteral("有新公告")));
    ASSERT_TRUE(waitForText(QStringLiteral("无日期")));
    EXPECT_TRUE(stage.shows(QString::fromStdString(formatDate(QDateTime::currentDateTime()))));
}

} // namespace
} // namespace xbpanel
