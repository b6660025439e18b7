#include "app/features/settings_rows/hosts_item.h"
#include "app/features/settings_rows/policy_item.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "tests/support/settings_row_stage.h"

#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace features::settings_rows {
namespace {

const TextMap kRouter{{"router.lan", "192.168.1.1"}};
const TextMap kTwoHosts{{"router.lan", "192.168.1.1"}, {"nas.lan", "192.168.1.2"}};

// A map editor that records what it was asked for; the test closes it with a result.
MapEditorPage recordingEditor(std::vector<MapEditorRequest>& requests)
{
    return [&requests](const MapEditorRequest& request) -> toolkit::ComponentPtr {
        requests.push_back(request);
        return std::make_shared<toolkit::Text>("Map editor");
    };
}

void closeEditorWith(test_support::SettingsRowStage& stage, toolkit::RouteResult result)
{
    ASSERT_EQ(stage.routes(), 2u);
    stage.navigatorKey.currentState<toolkit::NavigatorState>()->pop(std::move(result));
    stage.tester.pumpAndSettle();
}

void storeHosts(reactive::Container& container, const TextMap& hosts)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([&hosts](models::PatchQueltConfig config) {
            config.hosts = hosts;
            return config;
        });
}

TEST(HostsItem, CountsTheHostsAndStoresOnlyAMapTheEditorClosesWith)
{
    const struct {
        const char* name;
        TextMap hosts;
        QString subtitle;
        toolkit::RouteResult result;
        TextMap stored;
        QString subtitleAfter;
    } cases[] = {
        {"none, edited", {}, "None", std::any(kRouter), kRouter, "1 item"},
        {"one, left without a result", kRouter, "1 item", std::nullopt, kRouter, "1 item"},
        {"two, closed with something else", kTwoHosts, "2 items", std::any(QString("router.lan")),
         kTwoHosts, "2 items"},
        {"two, emptied", kTwoHosts, "2 items", std::any(TextMap{}), {}, "None"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reactive::Container container;
        storeHosts(container, row.hosts);
        std::vector<MapEditorRequest> requests;
        test_support::SettingsRowStage stage(
            {std::make_shared<HostsItem>(container, recordingEditor(requests))});
        EXPECT_TRUE(stage.shows(row.subtitle));
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().title, "Hosts");
        EXPECT_EQ(requests.back().map, row.hosts);
        EXPECT_EQ(requests.back().keyMaxLength, 512);
        EXPECT_EQ(requests.back().valueMaxLength, 2048);

        stage.tapText("Hosts");
        EXPECT_TRUE(stage.shows("Map editor"));
        closeEditorWith(stage, row.result);
        EXPECT_EQ(container.read(providers::patchQueltConfigProvider).hosts, row.stored);
        stage.settleUntil([&] { return stage.shows(row.subtitleAfter); });
        EXPECT_TRUE(stage.shows(row.subtitleAfter));
    }
}

TEST(PolicyItem, StoresAnEditedMapOnlyWhenItsEntriesDiffer)
{
    const TextMap current{{"+.lan", "192.168.1.1"}, {"geosite:cn", "223.5.5.5"}};
    const struct {
        const char* name;
        toolkit::RouteResult result;
        std::vector<TextMap> writes;
    } cases[] = {
        {"the same entries", std::any(current), {}},
        {"the same entries in another order",
         std::any(TextMap{{"geosite:cn", "223.5.5.5"}, {"+.lan", "192.168.1.1"}}),
         {}},
        {"one value changed",
         std::any(TextMap{{"+.lan", "192.168.1.1"}, {"geosite:cn", "119.29.29.29"}}),
         {TextMap{{"+.lan", "192.168.1.1"}, {"geosite:cn", "119.29.29.29"}}}},
        {"one entry fewer",
         std::any(TextMap{{"+.lan", "192.168.1.1"}}),
         {TextMap{{"+.lan", "192.168.1.1"}}}},
        {"not a map", std::any(QString("+.lan")), {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reactive::Container container;
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&current](models::PatchQueltConfig config) {
                config.dns.nameserverPolicy = current;
                return config;
            });
        std::vector<TextMap> writes;
        std::vector<MapEditorRequest> requests;
        test_support::SettingsRowStage stage({std::make_shared<PolicyItem>(
            container,
            form::ConfigItemParts<TextMap>{
                .selector = providers::patchQueltConfigProvider.select(
                    [](const models::PatchQueltConfig& config) {
                        return config.dns.nameserverPolicy;
                    }),
                .title = [](const l10n::AppLocalizations&) { return "Nameserver policy"; },
                .onChanged = [&writes](reactive::Container&,
                                       const TextMap& map) { writes.push_back(map); }},
            "Domains resolved by their own servers", recordingEditor(requests))});
        EXPECT_TRUE(stage.shows("2 items"));
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().description, "Domains resolved by their own servers");
        EXPECT_EQ(requests.back().keyMaxLength, 512);
        EXPECT_EQ(requests.back().valueMaxLength, 2048);

        stage.tapText("Nameserver policy");
        closeEditorWith(stage, row.result);
        EXPECT_EQ(writes, row.writes);
    }
}

} // namespace
} // namespace features::settings_rows
