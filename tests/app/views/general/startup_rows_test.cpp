/*
 * Checks the startup rows on their own, over a plain container without a preferences file: each
 * switch flips its own setting, and the on-demand row opens the page it was given.
 */
#include "app/views/general/startup_rows.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "tests/support/settings_row_stage.h"

#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace views::general {
namespace {

TEST(StartupRows, EachSwitchWritesItsOwnFieldOfTheApplicationSettings)
{
    using models::AppSettingProps;
    const struct {
        const char* title;
        // A pointer to member lets one loop read and flip a different flag for each title.
        bool AppSettingProps::*field;
    } cases[] = {
        {"Auto launch", &AppSettingProps::autoLaunch},
        {"Silent launch", &AppSettingProps::silentLaunch},
        {"Auto run", &AppSettingProps::autoRun},
        {"Minimize on exit", &AppSettingProps::minimizeOnExit},
    };
    reactive::Container container;
    test_support::SettingsRowStage stage(
        startupRows(container, std::make_shared<toolkit::Text>("On demand page")));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        // Read anew in each round, since earlier flips stay in place. Comparing the whole struct
        // also catches a switch that changes a second field.
        AppSettingProps expected = container.read(providers::appSettingProvider);
        expected.*row.field = !(expected.*row.field);
        stage.tapText(row.title);
        EXPECT_EQ(container.read(providers::appSettingProvider), expected);
    }

    stage.tapText("On demand");
    EXPECT_TRUE(stage.shows("On demand page"));
}

} // namespace
} // namespace views::general
