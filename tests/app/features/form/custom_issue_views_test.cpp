#include "app/features/form/cannot_save_dialog.h"
#include "app/features/form/custom_issue_views.h"

#include "app/presentation/dialogs.h"

#include "lumiq_ui/common_button.h"
#include "lumiq_ui/error_banner.h"

#include "reactive/spawn.h"
#include "tests/app/features/form/form_page_stage.h"
#include "tests/support/providers/recording_presenter.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace form {
namespace {

using models::CustomIssue;
using testing::FormStage;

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
        const double bannerHeight = FormStage::boxOf(*stage.find<lumiq::ErrorBanner>()).height();
        if (c.shown) {
            EXPECT_TRUE(stage.textBox(*c.shown));
            EXPECT_GT(bannerHeight, 0);
        } else {
            EXPECT_EQ(bannerHeight, 0);
        }
    }
}

TEST(CustomIssueButton, ItsTipShowsTheIssuesAndTheSaveRefusalIsTitled)
{
    auto presenter = std::make_shared<providers_test::RecordingPresenter>();
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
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
    stage.settle();
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message,
              "DIRECT is a built-in policy name and cannot be used here");

    reactive::spawn(showCannotSaveDialog(dialogs, "The name is empty"), "test");
    stage.settle();
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(presenter->alerts[1].title, "Can't save");
    EXPECT_EQ(presenter->alerts[1].message, "The name is empty");
}

} // namespace
} // namespace form
