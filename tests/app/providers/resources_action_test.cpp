/*
 * Tests the passes that bring geo files, icon sets, scripts and rule providers up to date: one
 * that takes only what is due, and one that takes everything. Icon sets and scripts are fetched
 * from a local test server, the core is a fake, and refreshing a rule provider is a lambda that
 * records the provider and can be held open. The clock is fixed at kNow, so an item's age is exact
 * and an update shows as a lastUpdateTime equal to kNow.
 */
#include "app/providers/actions/resources_action.h"

#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;

constexpr std::int64_t kHour = 3'600'000;
const models::DateTime kNow = models::DateTime::fromMillisecondsSinceEpoch(1'714'525'387'000);

// hoursAgo(25) lies 25 * 3,600,000 = 90,000,000 ms before kNow.
models::DateTime hoursAgo(std::int64_t hours)
{
    return models::DateTime::fromMillisecondsSinceEpoch(kNow.millisecondsSinceEpoch() -
                                                        hours * kHour);
}

// The services and stored items are base classes, so they are built before the members below that
// use them and destroyed after those members.
class ResourcesActionTest : public ::testing::Test,
                            protected providers_test::ActionTestServices,
                            protected providers_test::StoredItemsFixture {
protected:
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~ResourcesActionTest() override { test_support::drainIdle(); }
    ResourcesActionTest()
    {
        serve("/icons.json", R"({"icons": [{"url": "https://cdn.test/a.png"}]})");
        // An unclosed brace is not valid JSON, so an icon set with this address fails to update.
        serve("/broken.json", "{");
        serve("/tidy.js", "function main(c) { return c; }");
        server.start();
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
        QDir().mkpath(rules.path());
    }

    // Despite the field's name, the switch is not for geo files alone: the first test shows it
    // holding back icon sets and rule providers too. The tests rely on it being off until this is
    // called.
    void autoUpdate(bool on)
    {
        container.notifier(patchQueltConfigProvider)
            ->updatePatchQueltConfig([on](const models::PatchQueltConfig& config) {
                auto changed = config;
                changed.geoAutoUpdate = on;
                return changed;
            });
    }
    [[nodiscard]] std::vector<std::int64_t> refreshedIds() const
    {
        std::vector<std::int64_t> ids;
        for (const models::QueltProvider& provider : refreshed)
            ids.push_back(provider.id);
        return ids;
    }

    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(&core), dialogsOverride(),
         currentProfileProvider.overrideWithValue(std::optional<models::Profile>())},
        timers};
    providers_test::RecordingApplier applier;
    QTemporaryDir data;
    QTemporaryDir rules;
    GeoResourceAction geo{container, data.path()};
    // Starts well above the ids 1 to 8 that the tests store, so a generated id cannot clash with
    // them.
    std::int64_t nextId = 500;
    IconSetsAction iconSets{{feeds.iconSets(), request, dialogs.words(),
                             [this] { return nextId++; }, [] { return kNow; }}};
    ScriptsAction scripts{container,
                          {feeds.scripts(), applier, request, data.path(), [] { return kNow; }}};
    std::vector<models::QueltProvider> refreshed;
    // While set, a refresh waits here until the test completes it, which keeps a whole pass under
    // way.
    std::optional<reactive::SharedCompleter<void>> refreshGate;
    // Declared last because its ports are built from the members above, and members are
    // initialized in order of declaration.
    ResourcesAction action{container,
                           {geo, iconSets, scripts,
                            [this](models::QueltProvider provider) -> QCoro::Task<void> {
                                // Recorded before the wait, so a test can tell from refreshed that
                                // the pass has reached the gate.
                                refreshed.push_back(std::move(provider));
                                if (refreshGate)
                                    co_await refreshGate->future();
                            },
                            feeds.iconSets(), feeds.scripts(), feeds.queltProviders(), rules.path(),
                            [] { return kNow; }}};
};

// Runs the same items through two passes, first with the switch off and then on, so the second
// proves that the first had work to leave undone. Icon sets aged 25 and 23 hours fall on either
// side of the limit, and one that was never updated counts as due. The script without an address
// stays as it is even after 100 hours.
TEST_F(ResourcesActionTest, OnlyDueItemsAreUpdatedAndNothingWhileAutoUpdateIsOff)
{
    feeds.iconSets().put({1, "Old", server.url("/icons.json"), {}, hoursAgo(25), 0});
    feeds.iconSets().put({2, "Fresh", server.url("/icons.json"), {}, hoursAgo(23), 1});
    feeds.iconSets().put({3, "Never", server.url("/icons.json"), {}, std::nullopt, 2});
    feeds.scripts().put({4, "Tidy", hoursAgo(25), server.url("/tidy.js"), 0});
    feeds.scripts().put({5, "Local", hoursAgo(100), std::nullopt, 1});
    const models::QueltProvider missingFile{6, "missing", "https://rules.test/a", {}, {}, 0};
    const models::QueltProvider freshFile{7, "fresh", "https://rules.test/b", {}, {}, 1};
    const models::QueltProvider local{8, "local", "", {}, {}, 2};
    // Rule providers are stored here without an update time, so the file makes the difference: 7
    // has one and is left alone, while 6 has none and is refreshed. The name comes from the
    // provider itself, which keeps the test free of the naming scheme.
    test_support::writeFile(rules.filePath(QString::fromStdString(freshFile.fileName())), "x");
    for (const auto& provider : {missingFile, freshFile, local})
        feeds.queltProviders().put(provider);

    outcome(action.updateDueResources())->get();
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(feeds.iconSets().currentOrEmpty()[0].lastUpdateTime, hoursAgo(25));

    autoUpdate(true);
    outcome(action.updateDueResources())->get();
    const auto sets = feeds.iconSets().currentOrEmpty();
    EXPECT_EQ(sets[0].lastUpdateTime, kNow);
    EXPECT_EQ(sets[1].lastUpdateTime, hoursAgo(23));
    EXPECT_EQ(sets[2].lastUpdateTime, kNow);
    EXPECT_EQ(feeds.scripts().currentOrEmpty()[0].lastUpdateTime, kNow);
    EXPECT_EQ(feeds.scripts().currentOrEmpty()[1].lastUpdateTime, hoursAgo(100));
    EXPECT_EQ(refreshedIds(), std::vector<std::int64_t>{6});
}

TEST_F(ResourcesActionTest, AnOverlappingDueUpdateIsDroppedAndAFailureDoesNotStopTheRest)
{
    autoUpdate(true);
    feeds.iconSets().put({1, "Broken", server.url("/broken.json"), {}, std::nullopt, 0});
    feeds.queltProviders().put({6, "missing", "https://rules.test/a", {}, {}, 0});
    refreshGate.emplace();

    // Started without waiting for its end, since it cannot finish before the gate is completed.
    auto first = test_support::start(action.updateDueResources());
    test_support::processUntil([&] { return !refreshed.empty(); });
    // The gate is still closed, so this call can only end because it does not join or repeat the
    // pass under way; the count stays at 1.
    outcome(action.updateDueResources())->get();
    EXPECT_EQ(refreshed.size(), 1u);

    refreshGate->complete();
    test_support::processUntil([&] { return first->done; });
    first->get();
    refreshGate.reset();
    // Shows that a call is dropped only while another pass runs. The recording lambda writes no
    // file, so provider 6 is still due and the count rises to 2.
    outcome(action.updateDueResources())->get();
    EXPECT_EQ(refreshed.size(), 2u);
}

// The switch is left off and the script is only an hour old, yet it is updated: this pass asks
// neither about the setting nor about age.
TEST_F(ResourcesActionTest, UpdateAllSkipsHeldItemsAndNamesEachFailure)
{
    feeds.iconSets().put({1, "Busy", server.url("/icons.json"), {}, std::nullopt, 0});
    feeds.iconSets().put({2, "Broken", server.url("/broken.json"), {}, std::nullopt, 1});
    feeds.iconSets().put({3, "File", "", {}, std::nullopt, 2});
    feeds.queltProviders().put({6, "remote", "https://rules.test/a", {}, {}, 0});
    feeds.queltProviders().put({8, "local", "", {}, {}, 1});
    feeds.scripts().put({4, "Tidy", hoursAgo(1), server.url("/tidy.js"), 0});
    // Holds the key as if another update of icon set 1 were running. The returned value is needed
    // to release it at the end.
    const std::int64_t busy = container.notifier(updatingKeysProvider)->acquire("icon_set_1");

    const auto failures = outcome(action.updateAll())->get();
    // The held icon set is skipped without being reported, so the broken one is the only failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].label, "Broken");
    EXPECT_EQ(feeds.iconSets().currentOrEmpty()[0].lastUpdateTime, std::nullopt);
    EXPECT_EQ(core.argumentsOf(CoreMethod::GeoUpdate).size(), 4u);
    EXPECT_EQ(refreshedIds(), std::vector<std::int64_t>{6});
    EXPECT_EQ(feeds.scripts().currentOrEmpty()[0].lastUpdateTime, kNow);
    const std::set<std::string> held = container.read(updatingKeysProvider);
    EXPECT_TRUE(held.contains("icon_set_1"));
    // Keys taken during the pass are given back, also for icon set 2, whose update failed; the key
    // the test holds is not touched.
    for (const std::string key : {"icon_set_2", "rule_provider_6", "script_4"})
        EXPECT_FALSE(held.contains(key)) << key;
    container.notifier(updatingKeysProvider)->release("icon_set_1", busy);
}

} // namespace
} // namespace providers
