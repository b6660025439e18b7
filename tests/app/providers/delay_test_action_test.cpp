/*
 * Tests the delay test action: how it queues tests, limits how many run at once, publishes results
 * in time windows and handles cancellation or a lost core. A fake core records the calls that
 * reach it and holds them open until the test answers, so the number in flight can be counted.
 * Time comes from a virtual timer service that moves only when a test advances it. A test
 * typically starts a run, waits for calls, answers or fails them by index, and then reads the
 * pending marks and the delay table from the container.
 */
#include "app/providers/actions/delay_test_action.h"

#include "app/core/core_handler_interface.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace providers {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;

// Holds every delay test until the test answers it, as a core busy measuring would.
class GatedDelayCore final : public core::CoreHandlerInterface {
public:
    // One held request: what was asked, the time limit given to the call, and the completer that
    // ends it.
    struct Call {
        models::TestDelayParams params;
        std::optional<reactive::Milliseconds> timeout;
        reactive::SharedCompleter<records::Json> answer;
    };

    // Methods other than the delay test get an empty reply at once, so they cannot block a run. A
    // delay test is recorded in arrival order and stays suspended until its completer is answered
    // or failed.
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method != core::CoreMethod::ProxyTestDelay)
            co_return records::Json();
        models::TestDelayParams params{arguments.at("proxy-name").get<std::string>(),
                                       arguments.at("test-url").get<std::string>(),
                                       arguments.at("timeout").get<std::int64_t>()};
        calls.push_back(
            Call{std::move(params), timeout, reactive::SharedCompleter<records::Json>()});
        // Copied before suspending, because later calls can grow the vector and move its elements.
        // A reference to the entry would then dangle, while the copy still shares its result with
        // the one answer() completes.
        const reactive::SharedCompleter<records::Json> answer = calls.back().answer;
        co_return co_await answer;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { co_return {}; }
    QCoro::Task<core::CoreLifecycleResult> restart() override { co_return {}; }

    // The index is the order in which calls reached the core, not a proxy number. The reply
    // repeats the recorded name and url, so it matches the request it answers.
    void answer(std::size_t index, std::int64_t value)
    {
        const models::TestDelayParams& params = calls.at(index).params;
        calls[index].answer.complete(
            records::Json{{"name", params.proxyName}, {"url", params.testUrl}, {"value", value}});
    }

    std::vector<Call> calls;
};

std::vector<models::Proxy> proxiesNamed(const std::vector<std::string>& names)
{
    std::vector<models::Proxy> proxies;
    for (const std::string& name : names)
        proxies.push_back({name, "Shadowsocks", std::nullopt, std::nullopt});
    return proxies;
}

// A count of 3 gives p0, p1 and p2, so a name also tells the place in the queue.
std::vector<models::Proxy> numberedProxies(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("p" + std::to_string(i));
    return proxiesNamed(names);
}

class DelayTestActionTest : public ::testing::Test {
protected:
    DelayTestActionTest() { container.notifier(currentProfileIdProvider)->setState(1); }

    DelayTestPhases pending() { return container.read(pendingDelayTestsProvider); }
    std::optional<models::DelayTestPhase> phaseOf(const std::string& proxy)
    {
        // Marks are kept per url and proxy name together, so the same proxy tested against another
        // url has a mark of its own.
        return pending().phaseOf(delayTestKey(kUrl, proxy));
    }
    int countOf(models::DelayTestPhase phase) { return static_cast<int>(pending().count(phase)); }
    std::optional<std::int64_t> delayOf(const std::string& url, const std::string& name)
    {
        return container.read(delayDataSourceProvider).delayOf(url, name);
    }
    // The wait accepts more calls than asked for, and the drain afterwards lets surplus ones
    // arrive. Exact counts checked after it would otherwise miss a call that was still on its way.
    void waitForCalls(std::size_t count)
    {
        processUntil([&] { return core.calls.size() >= count; });
        test_support::drainIdle();
    }

    static constexpr const char* kUrl = "https://t.test";
    // The container uses the timers and the core, and the action uses the container, so the
    // declaration order matters: each is destroyed before what it relies on.
    reactive::VirtualTimerService timers;
    GatedDelayCore core;
    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(&core),
         profilesProvider.overrideWithValue({models::Profile::create(1)})},
        timers};
    DelayTestAction action{container};
};

TEST_F(DelayTestActionTest, AHundredProxiesRunThirtyTwoAtOnceAndPublishOncePerWindow)
{
    auto run = test_support::start(action.testDelays({{numberedProxies(100), kUrl}}));
    waitForCalls(32);
    EXPECT_EQ(core.calls.size(), 32u);
    EXPECT_EQ(countOf(models::DelayTestPhase::Running), 32);
    // 100 proxies less the 32 that run leave 68 waiting.
    EXPECT_EQ(countOf(models::DelayTestPhase::Queued), 68);
    EXPECT_EQ(core.calls[0].params, (models::TestDelayParams{"p0", kUrl, 8000}));
    // Two limits apply: 8000 goes to the core as part of the test's parameters, while the call as
    // a whole is given 30 seconds.
    EXPECT_EQ(core.calls[0].timeout, reactive::Milliseconds(30s));

    core.answer(0, 120);
    waitForCalls(33);
    EXPECT_EQ(core.calls[32].params.proxyName, "p32") << "the queue starts in order";
    // The first answer opens a 300 ms window. The second comes at 200 ms, nothing may show at 299
    // ms, and both results appear at 300 ms. If the second answer restarted the window, they would
    // wait until 500 ms.
    timers.advance(200ms);
    core.answer(1, 130);
    waitForCalls(34);
    timers.advance(99ms);
    // p0 has been answered but keeps its running mark, since marks and delays change together when
    // the window closes.
    EXPECT_EQ(phaseOf("p0"), models::DelayTestPhase::Running);
    EXPECT_FALSE(delayOf(kUrl, "p0"));
    timers.advance(1ms);
    EXPECT_FALSE(phaseOf("p0")) << "a later result does not push the window back";
    EXPECT_FALSE(phaseOf("p1"));
    EXPECT_EQ(phaseOf("p33"), models::DelayTestPhase::Running);
    EXPECT_EQ(delayOf(kUrl, "p1"), 130);

    for (std::size_t i = 2; i < 100; ++i) {
        // An answer frees a slot for the next test. Before answer i, i calls have ended, so i + 32
        // should have started: 34 for i = 2, and 100 from i = 68 on, where the queue is empty.
        waitForCalls(std::min<std::size_t>(i + 32, 100));
        core.answer(i, 200);
    }
    processUntil([&] { return run->done; });
    EXPECT_EQ(run->get().size(), 100u);
    EXPECT_TRUE(pending().empty()) << "the end of a run publishes without waiting";
    EXPECT_EQ(delayOf(kUrl, "p99"), 200);
}

TEST_F(DelayTestActionTest, AGroupMemberIsTestedAsItsSelectionAndEachKeyOnce)
{
    // Auto currently selects fast and has its own url, so testing Auto means testing fast at that
    // url. That equals the second batch's entry, and hk is listed twice, which leaves two calls
    // out of four entries.
    models::Group automatic;
    automatic.type = models::GroupType::URLTest;
    automatic.name = "Auto";
    automatic.testUrl = "https://auto.test";
    automatic.now = "fast";
    automatic.all = proxiesNamed({"slow", "fast"});
    container.notifier(groupsProvider)->setState({automatic});

    auto run =
        test_support::start(action.testDelays({{proxiesNamed({"Auto", "hk", "hk"}), kUrl},
                                               {proxiesNamed({"fast"}), "https://auto.test"}}));
    waitForCalls(2);
    ASSERT_EQ(core.calls.size(), 2u);
    EXPECT_EQ(core.calls[0].params.proxyName, "fast");
    EXPECT_EQ(core.calls[0].params.testUrl, "https://auto.test");
    EXPECT_EQ(core.calls[1].params.proxyName, "hk");
    EXPECT_EQ(core.calls[1].params.testUrl, kUrl);
    core.answer(0, 10);
    core.answer(1, 20);
    processUntil([&] { return run->done; });
    EXPECT_EQ(run->get().size(), 2u);
}

TEST_F(DelayTestActionTest, ALostCoreEndsTheRunAndLeavesNoProxyMarked)
{
    auto run = test_support::start(action.testDelays({{numberedProxies(40), kUrl}}));
    waitForCalls(32);
    core.calls[0].answer.fail(std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("transport_disconnected"), "pipe closed")));
    // The other 31 calls are answered normally after the loss, to show that their results are
    // dropped and no queued test takes a freed slot.
    for (std::size_t i = 1; i < 32; ++i)
        core.answer(i, 50);
    processUntil([&] { return run->done; });
    EXPECT_EQ(core.calls.size(), 32u) << "the queued tests are never sent";
    EXPECT_TRUE(run->get().empty()) << "answers after the loss belong to a cancelled run";
    EXPECT_TRUE(pending().empty());
}

TEST_F(DelayTestActionTest, CancellingDropsLateResultsAndClearsTheMarks)
{
    auto run = test_support::start(action.testDelays({{numberedProxies(3), kUrl}}));
    waitForCalls(3);
    // The marks must be gone when this returns, before any answer has come in.
    action.cancelDelayJobs();
    EXPECT_TRUE(pending().empty());
    // The calls are still held by the core, so they are answered to let the cancelled run finish.
    for (std::size_t i = 0; i < 3; ++i)
        core.answer(i, 50);
    processUntil([&] { return run->done; });
    // Moves well past the 300 ms window, so a late result waiting to be published would show up
    // here.
    timers.advance(1s);
    EXPECT_TRUE(run->get().empty());
    EXPECT_FALSE(delayOf(kUrl, "p0"));
    EXPECT_TRUE(pending().empty());
}

TEST_F(DelayTestActionTest, AGroupUnderTestIsNotTestedAgainAndItsSearchLimitsTheMembers)
{
    models::Group group;
    group.name = "Proxy";
    group.testUrl = kUrl;
    group.all = proxiesNamed({"HK 1", "HK 2", "JP 1"});
    container.notifier(groupsProvider)->setState({group});
    // The search lives while the proxies page shows it.
    const auto query = queryProvider(models::QueryTag::Proxies);
    const reactive::Subscription shown =
        container.listen(query, [](const std::string*, const std::string&) {});
    // The lower-case search matches HK 1 and HK 2 but not JP 1, so two of the three members are
    // tested.
    container.notifier(query)->setState(std::string("hk"));
    const std::int64_t sortBefore = container.read(sortNumProvider);

    auto first = test_support::start(action.testGroupDelays("Proxy"));
    auto second = test_support::start(action.testGroupDelays("Proxy"));
    auto missing = test_support::start(action.testGroupDelays("Nowhere"));
    waitForCalls(2);
    // The second run ends at once because the group is already marked as under test, and the third
    // because no such group exists. Neither may add calls.
    EXPECT_TRUE(second->done && missing->done);
    EXPECT_EQ(core.calls.size(), 2u);
    EXPECT_TRUE(container.read(delayTestingGroupsProvider).contains("Proxy"));
    core.answer(0, 10);
    core.answer(1, 20);
    processUntil([&] { return first->done; });
    // One step up, although the group was asked for twice: the refused run must not move the
    // number.
    EXPECT_EQ(container.read(sortNumProvider), sortBefore + 1);
    EXPECT_TRUE(container.read(delayTestingGroupsProvider).empty());
}

TEST_F(DelayTestActionTest, ACoreReportedDelayReachesTheTableWithinAWindowAndMarksNothing)
{
    // A delay the core reports on its own waits for the same 300 ms window, but as no test was
    // started for it, it must leave no pending mark.
    action.addDelay({"hk", kUrl, 99});
    timers.advance(299ms);
    EXPECT_FALSE(delayOf(kUrl, "hk"));
    timers.advance(1ms);
    EXPECT_EQ(delayOf(kUrl, "hk"), 99);
    EXPECT_TRUE(pending().empty());
}

TEST_F(DelayTestActionTest, NothingToTestAnswersAtOnceWithoutARun)
{
    EXPECT_TRUE(test_support::resultOf(action.testDelays({})).empty());
    // A proxy with an empty name counts as nothing to test, just like an empty batch list.
    EXPECT_TRUE(test_support::resultOf(action.testDelays({{proxiesNamed({""}), kUrl}})).empty());
    EXPECT_TRUE(core.calls.empty());
    EXPECT_TRUE(pending().empty());
}

} // namespace
} // namespace providers
