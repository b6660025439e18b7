/*
 * Checks how a form reports its issues: as a banner in a column, as a banner pinned in a scroll
 * view, behind a tip button and in the dialog that refuses a save. The banner cases measure boxes
 * on a headless stage, because height and position are what they promise. The dialog cases send
 * alerts to a recording presenter and read back the titles and messages it collected.
 */
#include "app/features/form/cannot_save_dialog.h"
#include "app/features/form/custom_issue_views.h"

#include "app/presentation/dialogs.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/error_banner.h"
#include "lumiq_ui/kit/inherited.h"

#include "reactive/spawn.h"
#include "tests/app/features/form/form_page_stage.h"
#include "tests/support/providers/recording_presenter.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using models::CustomIssue;
using testing::FormStage;

// Min lets the column end where its children end, and Align loosens the page's height so that Min
// can take effect. Without both, the banner's neighbours would say nothing about its own height.
// Stretch gives the children the full width.
toolkit::ComponentPtr column(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<toolkit::Align>(
        std::make_shared<toolkit::Flex>(options, std::move(children)), toolkit::Alignment::topLeft);
}

TEST(CustomIssuesBanner, ShowsOneIssueAloneSeveralAsBulletsAndNoneTakesNoHeight)
{
    const struct {
        const char* name;
        std::vector<CustomIssue> issues;
        std::optional<QString> shown;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"one",
         {CustomIssue::missingProxies({"HK", "JP"})},
         "These proxies or policies do not exist: HK, JP"},
        {"two",
         {CustomIssue::missingProxies({"HK"}), CustomIssue::emptyName()},
         "\u2022 These proxies or policies do not exist: HK\n\u2022 The name is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormStage stage([&] {
            return column({std::make_shared<CustomIssuesBanner>(c.issues),
                           std::make_shared<toolkit::Text>("below")});
        });
        // The banner is looked up in every case and dereferenced at once, so an empty issue list
        // must still build one. It is then a banner of height zero, not an absent one.
        const double bannerHeight = FormStage::boxOf(*stage.find<lumiq::ErrorBanner>()).height();
        if (c.shown) {
            // textBox compares a paragraph's whole text. The two-issue case therefore also fixes
            // the bullets, the line break and the fact that both issues share one paragraph.
            EXPECT_TRUE(stage.textBox(*c.shown));
            EXPECT_GT(bannerHeight, 0);
        } else {
            EXPECT_EQ(bannerHeight, 0);
        }
    }
}

TEST(SliverCustomIssuesBanner, StaysBelowTheBarOverTheRowsScrollingBeneathIt)
{
    static constexpr double kBarInset = 100;
    static constexpr double kRowExtent = 48;
    const QString text = "These proxies or policies do not exist: HK";
    // Declared ahead of the stage, because the scroll view keeps this controller's address and
    // must be gone before it.
    toolkit::ScrollController controller;
    std::vector<int> tappedRows;
    FormStage stage([&]() -> toolkit::ComponentPtr {
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &controller;
        return std::make_shared<lumiq::TopInsetScope>(
            kBarInset,
            std::make_shared<toolkit::CustomScrollView>(
                options,
                std::vector<toolkit::ComponentPtr>{
                    std::make_shared<SliverCustomIssuesBanner>(
                        std::vector{CustomIssue::missingProxies({"HK"})}),
                    std::make_shared<toolkit::SliverList>(toolkit::SliverChildBuilderDelegate{
                        [&tappedRows](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
                            // Opaque hit testing lets a row take a tap anywhere in its 48 of
                            // height, whether or not the text claims it. A tap that reaches no row
                            // was therefore stopped by something above the rows.
                            toolkit::GestureCallbacks tap;
                            tap.onTap = [&tappedRows, index] { tappedRows.push_back(index); };
                            return std::make_shared<toolkit::GestureDetector>(
                                tap,
                                toolkit::ConstrainedBox::sized(
                                    std::nullopt, kRowExtent,
                                    std::make_shared<toolkit::Text>(QString::number(index))),
                                toolkit::HitTestBehavior::Opaque);
                        },
                        200,
                        {}})}));
    });
    const std::optional<QRectF> resting = stage.textBox(text);
    ASSERT_TRUE(resting);
    const QRectF banner = FormStage::boxOf(*stage.find<lumiq::ErrorBanner>());
    // The banner's 24 of margin lies below the bar's inset, and the sides keep 16.
    EXPECT_EQ(banner.top(), kBarInset - 24);
    EXPECT_EQ(banner.left(), 16);
    // The stage is 900 wide, so the right edge is expected at 884.
    EXPECT_EQ(banner.right(), testing::kFormStageSize.width() - 16);
    // Row 0 starts exactly where the banner ends, so at rest the banner takes up room in the
    // scroll view and hides no row.
    EXPECT_EQ(stage.textBox("0")->top(), banner.bottom());

    // Scrolls by 20 * 48 = 960. The 200 rows are 9600 high against a view of 700, so the offset is
    // within range and rows now lie beneath the banner.
    controller.jumpTo(20 * kRowExtent);
    stage.tester.pumpAndSettle();
    // The box must equal the resting one exactly: the banner neither scrolls away nor shifts
    // towards the bar.
    EXPECT_EQ(stage.textBox(text), resting);
    stage.view.tap(resting->center());
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(tappedRows.empty());
    // Below the banner the rows take the taps again.
    stage.view.tap({resting->center().x(), banner.bottom() + 4});
    stage.tester.pumpAndSettle();
    // One tap reaches one row. The index is left open, as it depends on the banner's height.
    EXPECT_EQ(tappedRows.size(), 1u);
}

TEST(CustomIssueButton, ItsTipShowsTheIssuesAndTheSaveRefusalIsTitled)
{
    // Collects the alerts in a list that the test can read, in the order they were raised.
    auto presenter = std::make_shared<providers_test::RecordingPresenter>();
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The dialogs are built over the loaded words and the button is given the dialogs, so all of
    // them are declared before the stage and outlive it.
    presentation::Dialogs dialogs(*words);
    dialogs.setPresenter(presenter);
    FormStage stage([&] {
        return column({std::make_shared<CustomIssueButton>(
            std::vector{CustomIssue::reservedName("DIRECT")}, dialogs)});
    });
    toolkit::Element* tip = stage.find<lumiq::IconButton>(
        [](const lumiq::IconButton& button) { return button.options().tooltip == "Tip"; });
    ASSERT_TRUE(tip);
    stage.view.tap(FormStage::boxOf(*tip).center());
    stage.tester.pumpAndSettle();
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message,
              "DIRECT is a built-in policy name and cannot be used here");

    // The dialog's task is spawned rather than awaited, so the settle that follows has to run
    // before its alert can be read.
    reactive::spawn(showCannotSaveDialog(dialogs, "The name is empty"), "test");
    stage.tester.pumpAndSettle();
    // Alerts accumulate, so the refusal is entry 1, behind the tip's alert at entry 0.
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(presenter->alerts[1].title, "Can't save");
    EXPECT_EQ(presenter->alerts[1].message, "The name is empty");
}

} // namespace
} // namespace features::form
