/*
 * Checks the holders of runtime state: bounded lists of logs, traffic and requests, busy flags,
 * the delay table, delay test phases, proxy providers and the values seeded at start-up. Each test
 * takes a notifier from a fresh container, changes the state through it and reads the result back
 * as a snapshot. Two promises return throughout: a change that alters nothing notifies nobody, and
 * a snapshot someone has kept does not change afterwards. Where notifications are counted, the
 * counter is created after the preparing writes, so only later changes are seen.
 */
#include "app/providers/app_state_overrides.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/external_providers.h"
#include "app/providers/latest_traffic.h"
#include "app/providers/loading.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"

#include "tests/app/providers/notifications.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace providers {
namespace {

using namespace std::chrono_literals;

models::Log logLine(std::string payload)
{
    models::Log log;
    log.payload = std::move(payload);
    return log;
}

models::ExternalProvider provider(std::string name, std::int64_t count)
{
    models::ExternalProvider made;
    made.name = std::move(name);
    made.count = count;
    return made;
}

// All delays share one test URL, which the delay tests use again when they look up a value. An
// empty value is a delay without a result.
models::Delay delay(std::string name, std::optional<std::int64_t> value)
{
    return models::Delay{std::move(name), "https://t", value};
}

// The record is shared and const, so a list that changes one entry has to put a new record in its
// place and can go on sharing the others.
std::shared_ptr<const models::TrackerInfo>
connection(std::string id, std::optional<std::int64_t> downloadSpeed = {})
{
    models::TrackerInfo info;
    info.id = std::move(id);
    info.downloadSpeed = downloadSpeed;
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

// Logs "0" to "5000" are 5001 entries, so the limit of 5000 has already dropped "0" when the loop
// ends. Adding "last" then drops "1", which leaves "2" in front.
TEST(RuntimeState, TheFiveThousandAndFirstLogDropsTheOldest)
{
    reactive::Container container;
    auto logs = container.notifier(logsProvider);
    for (int i = 0; i < 5001; ++i)
        logs->add(logLine(std::to_string(i)));
    const auto before = container.read(logsProvider);
    logs->add(logLine("last"));
    const auto after = container.read(logsProvider);

    EXPECT_EQ(after.size(), 5000u);
    EXPECT_EQ(after[0]->payload, "2");
    EXPECT_EQ(after[4999]->payload, "last");
    // Sequence numbers go on counting while old entries fall out, so an index shifts but a
    // sequence still names the same log.
    EXPECT_EQ(after[4999]->sequence, after[4998]->sequence + 1);
    // Dropping the oldest entry and appending the new one count as a single change.
    EXPECT_EQ(after.version(), before.version() + 1);
}

TEST(RuntimeState, TheLatestTrafficIsTheNewestSampleOrZero)
{
    reactive::Container container;
    EXPECT_EQ(latestTraffic(container.read(trafficsProvider)), models::Traffic{});
    auto traffics = container.notifier(trafficsProvider);
    traffics->add({1, 2});
    traffics->add({3, 4});
    EXPECT_EQ(latestTraffic(container.read(trafficsProvider)), (models::Traffic{3, 4}));
}

TEST(RuntimeState, TrafficOfUnknownConnectionsTellsNobody)
{
    reactive::Container container;
    auto requests = container.notifier(requestsProvider);
    requests->add(connection("a"));
    // Created after the add, which would otherwise be counted as a change.
    Notifications changes(container, requestsProvider);

    requests->applyTraffic({{"x", {.download = 1, .upload = 2}}});

    EXPECT_EQ(changes.count, 0);
}

// An id can occur more than once when a connection is listed again. Here b stands at 0 and 2, and
// traffic for b must reach only index 2, the newest.
TEST(RuntimeState, TrafficUpdatesTheNewestEntryOfEachIdInPlace)
{
    reactive::Container container;
    auto requests = container.notifier(requestsProvider);
    for (const auto& info :
         {connection("b"), connection("a"), connection("b", 900), connection("c")})
        requests->add(info);
    const auto before = container.read(requestsProvider);

    requests->applyTraffic(
        {{"b", {.download = 10, .upload = 20}}, {"c", {.download = 30, .upload = 40}}});

    const auto list = container.read(requestsProvider);
    ASSERT_EQ(list.size(), 4u);
    // Two ids were updated in one call, yet the version rises by one.
    EXPECT_EQ(list.version(), before.version() + 1);
    EXPECT_EQ(list[0]->download, 0) << "the older entry of b stays";
    EXPECT_EQ(list[1]->id, "a");
    EXPECT_EQ(list[2]->id, "b");
    EXPECT_EQ(list[2]->download, 10);
    EXPECT_EQ(list[2]->upload, 20);
    EXPECT_EQ(list[2]->downloadSpeed, 900) << "speeds are not traffic";
    EXPECT_EQ(list[3]->id, "c");
    EXPECT_EQ(list[3]->upload, 40);
    // The list before shows what it showed, and the records traffic left alone are the same
    // records in both: the new list did not copy them.
    EXPECT_EQ(before[2]->download, 0);
    EXPECT_EQ(before[3]->upload, 0);
    EXPECT_EQ(list[0], before[0]);
    EXPECT_EQ(list[1], before[1]);
}

// A busy flag stays up for at least a second after its start, so a short task does not make it
// flicker. Started at 0 and stopped at 200 ms, it is still up at 999 ms and goes down at 1000 ms.
TEST(RuntimeState, ABusyFlagStaysUpForASecond)
{
    // Declared before the container that uses it, so it is destroyed after it.
    reactive::VirtualTimerService timers;
    reactive::Container container({}, timers);
    const auto busy = loadingProvider(models::LoadingTag::Profiles);
    auto loading = container.notifier(busy);

    loading->start();
    timers.advance(200ms);
    loading->stop();
    EXPECT_TRUE(container.read(busy));
    timers.advance(799ms);
    EXPECT_TRUE(container.read(busy));
    timers.advance(1ms);
    EXPECT_FALSE(container.read(busy));

    // Counting from here, the first stop would lower the flag at 1000 ms. The start at 500 ms
    // cancels that, and the second is measured anew, so after the stop at 1000 ms the flag falls
    // at 1500 ms.
    loading->start();
    loading->stop();
    timers.advance(500ms);
    loading->start();
    timers.advance(500ms);
    EXPECT_TRUE(container.read(busy)) << "a later start outlives the earlier stop";
    loading->stop();
    timers.advance(500ms);
    EXPECT_FALSE(container.read(busy));
}

TEST(RuntimeState, SortNumAnswersTheValueBeforeItsRaise)
{
    reactive::Container container;
    EXPECT_EQ(container.notifier(sortNumProvider)->add(), 0);
    EXPECT_EQ(container.read(sortNumProvider), 1);
}

// Seeding must cover each runtime holder in a fixed order, followed by the settings. The list
// compares the addresses of the provider definitions, so two providers of the same type cannot be
// mistaken for each other.
TEST(RuntimeState, StartUpSeedsTheRuntimeHoldersThenTheSettings)
{
    const common::AppState state = common::AppState::initial(models::Brightness::Light, 10);
    const std::vector<reactive::Override> overrides =
        buildStartupOverrides(state, models::Config{}, false);
    const std::vector<const reactive::detail::Definition*> expected = {
        &initProvider,
        &currentPageLabelProvider,
        &packagesProvider,
        &sortNumProvider,
        &viewSizeProvider,
        &sideWidthProvider,
        &delayDataSourceProvider,
        &groupsProvider,
        &systemBrightnessProvider,
        &runTimeProvider,
        &providersProvider,
        &localIpProvider,
        &requestsProvider,
        &versionProvider,
        &logsProvider,
        &trafficsProvider,
        &totalTrafficProvider,
        &authorizedTunEnableProvider,
        &systemUiOverlayStyleStateProvider,
        &coreStatusProvider};
    // Twenty runtime holders and twelve more entries make 32. This has to be an ASSERT, since the
    // loop below indexes the overrides by the length of the expected list.
    ASSERT_EQ(overrides.size(), expected.size() + 12);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(overrides[i].definition, expected[i]) << i;
    EXPECT_EQ(overrides.back().definition, &excludeSSIDsProvider);

    // Seeded and unseeded containers differ on purpose: a started app is already Connecting, while
    // a container without seeds reads Disconnected.
    reactive::Container seeded(overrides);
    EXPECT_EQ(seeded.read(coreStatusProvider), models::CoreStatus::Connecting);
    EXPECT_EQ(seeded.read(versionProvider), 10);
    EXPECT_EQ(seeded.read(requestsProvider).maxLength(), 2000u);
    EXPECT_EQ(seeded.read(logsProvider).maxLength(), 5000u);
    EXPECT_EQ(seeded.read(trafficsProvider).maxLength(), 30u);
    reactive::Container unseeded;
    EXPECT_EQ(unseeded.read(coreStatusProvider), models::CoreStatus::Disconnected);
    // dnsQueriesProvider is not in the list of seeded runtime holders above, so its limit is
    // checked where it comes from the provider itself.
    EXPECT_EQ(unseeded.read(dnsQueriesProvider).maxLength(), 3000u);
}

// Both limits belong to the narrower mode: 600 is still Mobile and 840 still Laptop. A NaN width
// compares false with either limit and so ends in the last mode, Desktop.
TEST(RuntimeState, ViewModeFollowsTheWidth)
{
    struct Case {
        double width;
        models::ViewMode mode;
    };
    const Case cases[] = {{600, models::ViewMode::Mobile},
                          {600.5, models::ViewMode::Laptop},
                          {840, models::ViewMode::Laptop},
                          {840.5, models::ViewMode::Desktop},
                          {std::numeric_limits<double>::quiet_NaN(), models::ViewMode::Desktop}};
    // One container serves all rows, so each row also shows that the derived modes are worked out
    // again when the size changes.
    reactive::Container container;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        container.notifier(viewSizeProvider)->setState({c.width, 400});
        EXPECT_EQ(container.read(viewModeProvider), c.mode);
        EXPECT_EQ(container.read(isMobileViewProvider), c.mode == models::ViewMode::Mobile);
    }
}

// A key carries a count of holds and a count of running tests. It is Running while a test runs,
// Queued while it is only held, and gone when no hold is left.
TEST(RuntimeState, DelayTestPhasesFollowTheCounts)
{
    reactive::Container container;
    auto pending = container.notifier(pendingDelayTestsProvider);
    Notifications changes(container, pendingDelayTestsProvider);
    const std::string a = delayTestKey("https://t", "a");
    const std::string b = delayTestKey("https://t", "b");

    pending->update({.started = {a}});
    EXPECT_TRUE(container.read(pendingDelayTestsProvider).empty()) << "started unacquired";
    EXPECT_EQ(changes.count, 0);

    // Acquiring takes effect before starting within one update, otherwise the start of a would be
    // ignored like the unacquired one above. Afterwards a has two holds and one running test, b
    // one hold.
    pending->update({.acquired = {a, a, b}, .started = {a}});
    EXPECT_EQ(changes.count, 1) << "one update publishes once";
    EXPECT_EQ(container.read(pendingDelayTestsProvider).phaseOf(a),
              models::DelayTestPhase::Running);
    EXPECT_EQ(container.read(pendingDelayTestsProvider).phaseOf(b), models::DelayTestPhase::Queued);

    // Finishing ends the running test and its hold together: a goes from two holds to one and is
    // Queued again. Releasing b takes its only hold, so it has no phase.
    pending->update({.finished = {a}, .released = {b}});
    const auto phases = container.read(pendingDelayTestsProvider);
    EXPECT_EQ(phases.phaseOf(a), models::DelayTestPhase::Queued) << "the second hold stays";
    EXPECT_FALSE(phases.phaseOf(b));
    EXPECT_EQ(changes.count, 2);
}

// Many keys of two test URLs taken in one step, interleaved: each URL's table grows while its
// entries are being marked, and one name under both URLs stays two tests.
TEST(RuntimeState, InterleavedTestUrlsKeepTheirOwnPhases)
{
    reactive::Container container;
    auto pending = container.notifier(pendingDelayTestsProvider);
    DelayTestChanges start;
    // 300 names under two URLs give 600 keys. One of them is started, which leaves 599 queued.
    for (int i = 0; i < 300; ++i) {
        start.acquired.push_back(delayTestKey("https://one", std::to_string(i)));
        start.acquired.push_back(delayTestKey("https://two", std::to_string(i)));
    }
    start.started = {delayTestKey("https://two", "7")};
    pending->update(start);
    auto phases = container.read(pendingDelayTestsProvider);
    EXPECT_EQ(phases.count(models::DelayTestPhase::Queued), 599u);
    EXPECT_EQ(phases.phaseOf(delayTestKey("https://two", "7")), models::DelayTestPhase::Running);
    EXPECT_EQ(phases.phaseOf(delayTestKey("https://one", "7")), models::DelayTestPhase::Queued);
    // A URL without a name is not a key, so it answers no phase even though tests of that URL
    // exist.
    EXPECT_FALSE(phases.phaseOf("https://two"));

    // The started key is both finished and released here although it had a single hold; the
    // surplus must not upset the counts or leave an entry behind.
    pending->update({.finished = start.started, .released = start.acquired});
    EXPECT_TRUE(container.read(pendingDelayTestsProvider).empty());
    // Asks for more than empty(): whatever the table keeps inside must also compare equal to a new
    // one.
    EXPECT_EQ(container.read(pendingDelayTestsProvider), DelayTestPhases());
}

// Equality covers the absent value as well: applying b without a result a second time is no
// change. Going from 120 to -1 is one.
TEST(RuntimeState, AnEqualDelayLeavesTheStateAlone)
{
    reactive::Container container;
    auto delays = container.notifier(delayDataSourceProvider);
    delays->apply({delay("a", 120), delay("b", std::nullopt)});
    Notifications changes(container, delayDataSourceProvider);

    delays->apply({delay("a", 120), delay("b", std::nullopt)});
    EXPECT_EQ(changes.count, 0);
    delays->apply({delay("a", -1)});
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(container.read(delayDataSourceProvider).delayOf("https://t", "a"), -1);
}

// The holders change their tables in place while nobody keeps one, so this guards the copy.
TEST(RuntimeState, AKeptDelaySnapshotNeverChanges)
{
    reactive::Container container;
    auto delays = container.notifier(delayDataSourceProvider);
    auto pending = container.notifier(pendingDelayTestsProvider);
    const std::string a = delayTestKey("https://t", "a");
    delays->apply({delay("a", 120)});
    pending->update({.acquired = {a}});
    // From here on the holders share their tables with these copies, so the next change has to
    // copy before it writes.
    const DelayTable keptDelays = container.read(delayDataSourceProvider);
    const DelayTestPhases keptPhases = container.read(pendingDelayTestsProvider);

    // Changes one entry and adds another, since either could show up in a table that was still
    // shared.
    delays->apply({delay("a", 90), delay("b", 40)});
    pending->update({.started = {a}});
    EXPECT_EQ(keptDelays.delayOf("https://t", "a"), 120);
    EXPECT_FALSE(keptDelays.delayOf("https://t", "b"));
    EXPECT_EQ(keptPhases.phaseOf(a), models::DelayTestPhase::Queued);
    EXPECT_EQ(container.read(delayDataSourceProvider).delayOf("https://t", "a"), 90);
    EXPECT_EQ(container.read(pendingDelayTestsProvider).phaseOf(a),
              models::DelayTestPhase::Running);

    // Removing the last entry is a write too, and the kept phases must not lose theirs.
    pending->update({.finished = {a}});
    EXPECT_TRUE(container.read(pendingDelayTestsProvider).empty());
    EXPECT_EQ(keptPhases.phaseOf(a), models::DelayTestPhase::Queued);
}

// The namesake is replaced at its place in the list. An unknown name such as p3 is not appended,
// and an empty value is ignored, so the list keeps its two entries.
TEST(RuntimeState, AProviderReplacesOnlyItsNamesake)
{
    reactive::Container container(
        {providersProvider.overrideWithValue({provider("p1", 1), provider("p2", 2)})});
    auto providers = container.notifier(providersProvider);

    providers->setProvider(provider("p2", 5));
    providers->setProvider(provider("p3", 7));
    providers->setProvider(std::nullopt);

    const auto list = container.read(providersProvider);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].count, 1);
    EXPECT_EQ(list[1].count, 5);
}

// tryAdd both asks and claims: false means that a test of the group is already under way and the
// caller should not begin another. The group can be claimed again after remove.
TEST(RuntimeState, AGroupIsUnderDelayTestOnceAtATime)
{
    reactive::Container container;
    auto testing = container.notifier(delayTestingGroupsProvider);
    EXPECT_TRUE(testing->tryAdd("Proxy"));
    EXPECT_FALSE(testing->tryAdd("Proxy"));
    testing->remove("Proxy");
    EXPECT_TRUE(testing->tryAdd("Proxy"));
}

} // namespace
} // namespace providers
