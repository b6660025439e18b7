/*
 * Drives the welcome dialog on a 600 by 720 stage and checks that nothing but its two buttons can
 * answer it. The fixture starts the dialog's coroutine and leaves it pending, so the tests watch
 * its completion flag while they tap around it. One test taps outside the card before each button;
 * the other opens the legal pages on top and comes back with Escape.
 */
#include "app/xboard/shell/welcome/xb_welcome_dialog.h"

#include "tests/app/xboard/shell/sheets/sheet_stage.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using testing::SheetStage;

class WelcomeDialogTest : public ::testing::Test {
protected:
    // Replaces the previous answer, so a test may call it again once the earlier dialog has
    // closed.
    void open()
    {
        answer = test_support::start(showXbWelcomeDialog(*stage.page));
        stage.tester.pumpAndSettle();
        ASSERT_TRUE(stage.shows(QStringLiteral("欢迎使用")));
    }
    void tapAndSettle(const QString& text)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(stage.tapText(text)) << text.toStdString();
        stage.tester.pumpAndSettle();
    }

    SheetStage stage{{600, 720}};
    std::shared_ptr<test_support::Pending<bool>> answer;
};

TEST_F(WelcomeDialogTest, TheBarrierHoldsAndOnlyAgreeingAnswersYes)
{
    struct Case {
        const char* button;
        bool accepted;
    };
    for (const Case row : {Case{"退出", false}, Case{"同意并开始", true}}) {
        SCOPED_TRACE(row.button);
        open();
        // Above, below and beside the card.
        for (const QPointF outside : {QPointF(300, 10), QPointF(300, 712), QPointF(5, 360)}) {
            stage.view->tap(outside);
            stage.tester.pumpAndSettle();
        }
        EXPECT_FALSE(answer->done);
        EXPECT_TRUE(stage.shows(QStringLiteral("欢迎使用")));

        tapAndSettle(QString::fromUtf8(row.button));
        ASSERT_TRUE(answer->done);
        EXPECT_EQ(answer->get(), row.accepted);
        EXPECT_FALSE(stage.shows(QStringLiteral("欢迎使用")));
    }
}

TEST_F(WelcomeDialogTest, ALegalLinkOpensItsPageAboveTheDialogAndBackReturnsToIt)
{
    struct Case {
        const char* link;
        const char* firstLine;
    };
    open();
    for (const Case row :
         {Case{"用户协议", "一、服务说明"}, Case{"隐私政策", "一、我们收集的信息"}}) {
        SCOPED_TRACE(row.link);
        const QString firstLine = QString::fromUtf8(row.firstLine);
        tapAndSettle(QString::fromUtf8(row.link));
        ASSERT_TRUE(stage.shows(firstLine));
        const auto heading = stage.text(QStringLiteral("最近更新 2026-06-20"));
        ASSERT_TRUE(heading);
        // Both legal pages carry the same date line, so its place above this page's own first line
        // is checked too.
        EXPECT_LT(heading->bounds.bottom(), stage.text(firstLine)->bounds.top());
        // The page covers the dialog: its buttons are out of reach.
        stage.view->tap(QPointF(450, 560));
        stage.tester.pumpAndSettle();
        EXPECT_FALSE(answer->done);

        // Escape must close the page alone; had it reached the dialog as well, the title would be
        // gone or the answer done.
        stage.view->pressKey(Qt::Key_Escape);
        stage.tester.pumpAndSettle();
        EXPECT_FALSE(stage.shows(firstLine));
        EXPECT_TRUE(stage.shows(QStringLiteral("欢迎使用")));
        EXPECT_FALSE(answer->done);
    }
    tapAndSettle(QStringLiteral("同意并开始"));
    ASSERT_TRUE(answer->done);
    EXPECT_TRUE(answer->get());
}

} // namespace
} // namespace xbpanel
