#include "app/features/settings_rows/port_item.h"
#include "app/features/settings_rows/ua_item.h"

#include "app/providers/settings_holders.h"

#include "lumiq_ui/sheet/side_sheet.h"

#include "reactive/container.h"
#include "tests/support/settings_row_stage.h"

#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace features::settings_rows {
namespace {

TEST(UaItem, ShowsTheOverlaysUserAgentOrDefault)
{
    const struct {
        const char* name;
        std::optional<std::string> userAgent;
        QString subtitle;
    } cases[] = {
        {"none set", std::nullopt, "Default"},
        {"set", "Pelaxon/2.1", "Pelaxon/2.1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reactive::Container container;
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&row](models::PatchQueltConfig config) {
                config.globalUa = row.userAgent;
                return config;
            });
        test_support::SettingsRowStage stage(
            {std::make_shared<UaItem>(container, std::make_shared<toolkit::Text>("Agents"))});
        EXPECT_TRUE(stage.shows(row.subtitle));
        stage.tapText("User-Agent");
        EXPECT_TRUE(stage.shows("Agents"));
    }
}

TEST(PortItem, ShowsTheMixedPortAndOpensTheFormAsASheetOnTheWideLayout)
{
    reactive::Container container;
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
            config.mixedPort = 7890;
            return config;
        });
    test_support::SettingsRowStage stage(
        {std::make_shared<PortItem>(container, [](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<toolkit::Text>("Port form");
        })});
    EXPECT_TRUE(stage.shows("7890"));

    stage.tapText("Port");
    ASSERT_EQ(stage.routes(), 2u);
    EXPECT_TRUE(dynamic_cast<lumiq::ModalSideSheetRoute*>(
        stage.navigatorKey.currentState<toolkit::NavigatorState>()->history().back().get()));
    EXPECT_TRUE(stage.shows("Port form"));
}

} // namespace
} // namespace features::settings_rows
