#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/media_scope.h"

#include <QAccessibleInterface>

#include <functional>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::KitNavigatorView;

// A 1,000 × 900 wide window whose home page hands out its context.
struct FormSheetStage {
    explicit FormSheetStage(double keyboard = 0)
        : nav(std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                  return pelaxon::testing::probe(
                      [this](toolkit::BuildContext& context) { home = &context; });
              }),
              QSizeF(1000, 900), false)
    {
        toolkit::MediaFacts facts;
        facts.size = QSizeF(1000, 900);
        facts.viewInsets.bottom = keyboard;
        nav.view->setMediaFacts(facts);
        nav.view->pump();
    }

    // Opens a form whose content spans the card's width and is `height` high (or as high as
    // the card may be), and returns the card's rectangle once it has come in.
    QRectF open(double height)
    {
        task.emplace(showFormSheet(
            [this, height](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
                modal = SheetProvider::isModalSheetOf(context);
                return std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, height, height},
                    nullptr, content.key());
            },
            *home));
        nav.tester->pumpAndSettle();
        route = dynamic_cast<FormSheetRoute*>(nav.navigator().currentRoute());
        return testing::globalRect(content);
    }

    toolkit::BuildContext* home = nullptr;
    KitNavigatorView nav;
    toolkit::GlobalKey content;
    std::optional<QCoro::Task<toolkit::RouteResult>> task;
    FormSheetRoute* route = nullptr;
    bool modal = false;
};

TEST(FormSheet, IsACardOfAtMost440By720CentredInsideA40PixelMargin)
{
    FormSheetStage stage;
    // 1,000 − 2 × 40 leaves 920 across, 900 − 2 × 40 leaves 820 down.
    EXPECT_EQ(stage.open(toolkit::kInfinity), QRectF(280, 90, 440, 720));
    ASSERT_TRUE(stage.route);
    EXPECT_TRUE(stage.modal);
}

// The form is one screen to assistive technology, apart from the page behind and its barrier.
TEST(FormSheet, ItsContentLiesUnderANodeThatScopesTheRoute)
{
    FormSheetStage stage;
    (void)stage.open(200);
    std::function<QAccessibleInterface*(QAccessibleInterface*)> findPane =
        [&findPane](QAccessibleInterface* node) -> QAccessibleInterface* {
        if (!node)
            return nullptr;
        if (node->role() == QAccessible::Pane)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* found = findPane(node->child(i)))
                return found;
        return nullptr;
    };
    QAccessibleInterface* screen = findPane(stage.nav.view->accessibleRoot());
    ASSERT_TRUE(screen);
    // The whole space the card is centred in, inside the window.
    EXPECT_EQ(screen->rect().size(), QSize(1000, 900));
}

TEST(FormSheet, TheKeyboardRaisesTheBottomOfTheSpaceTheCardIsCentredIn)
{
    FormSheetStage without;
    const QRectF low = without.open(300);
    EXPECT_EQ(low, QRectF(280, 40 + (820 - 300) / 2.0, 440, 300));
    FormSheetStage with(120);
    const QRectF raised = with.open(300);
    // The space ends 40 above the keyboard: its middle, and the card's, rise by half of it.
    EXPECT_EQ(raised, low.translated(0, -60));
    FormSheetStage tall(120);
    EXPECT_EQ(tall.open(toolkit::kInfinity), QRectF(280, 40, 440, 900 - 120 - 80));
}

TEST(FormSheet, ABarrierTapRunsAnInstalledDismissHandlerInsteadOfClosing)
{
    FormSheetStage stage;
    stage.open(300);
    ASSERT_TRUE(stage.route);
    int asked = 0;
    stage.route->dismissHandler().replaceValue([&asked]() -> QCoro::Task<void> {
        ++asked;
        co_return;
    });
    stage.nav.view->tap(QPointF(20, 20));
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(stage.route->isActive());
    stage.route->dismissHandler().replaceValue({});
    stage.nav.view->tap(QPointF(20, 20));
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(stage.nav.navigator().history().size(), 1u);
    EXPECT_TRUE(stage.nav.view->isIdle());
}

} // namespace
} // namespace lumiq
