#include "app/xboard/shell/adapters/xb_nodes_adapter.h"

#include "app/core/core_method_exception.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/home_latency.h"
#include "app/xboard/view_models/xb_measuring_nodes.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/fake_store_feed.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <deque>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using test_support::drainIdle;
using test_support::processUntil;

// Holds every delay test on its way to the stand-in core until the test lets it through or
// answers it itself, and counts how many are out at once; every other call goes straight on.
class HeldDelayTests final : public core::CoreHandlerInterface {
public:
    // What was asked, and the completer its caller waits on. Copies of a completer share one
    // result, so invoke() can wait on its copy while answer(), fail() or forward() settles
    // another.
    struct Held {
        records::Json arguments;
        reactive::SharedCompleter<records::Json> reply;
    };

    explicit HeldDelayTests(core::CoreHandlerInterface& core) : m_core(core) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        if (method != CoreMethod::ProxyTestDelay) {
            // The name must be read here, because the arguments are moved into the call below.
            if (method == CoreMethod::ProxySelect)
                selected.push_back(arguments.at("proxy-name").get<std::string>());
            ++passing;
            // Counts down on a return and on a throw alike, so a failed call cannot leave a test
            // waiting for passing to reach zero.
            const auto answered = qScopeGuard([this] { --passing; });
            auto call = m_core.invoke(method, std::move(arguments), timeout);
            co_return co_await std::move(call);
        }
        // Entries are appended in order of arrival and stay after their answer, so an index names
        // one test for good and held.size() counts all the tests ever sent.
        held.push_back({std::move(arguments), reactive::SharedCompleter<records::Json>()});
        const reactive::SharedCompleter<records::Json> reply = held.back().reply;
        // Raised before the wait and lowered on both ways out, so out is the number of tests at
        // the gate or in the core right now, and maxOut its peak.
        maxOut = std::max(maxOut, ++out);
        try {
            records::Json answer = co_await reply;
            --out;
            co_return answer;
        } catch (...) {
            --out;
            throw;
        }
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    // The oldest test that still waits.
    [[nodiscard]] std::size_t nextWaiting() const
    {
        // A test that was let through stays incomplete until the core replies. Without m_passed it
        // would be found here again and sent to the core twice.
        for (std::size_t index = 0; index < held.size(); ++index)
            if (!held[index].reply.isCompleted() && !m_passed.contains(index))
                return index;
        throw std::runtime_error("no delay test waits");
    }
    [[nodiscard]] bool anyWaiting() const
    {
        return std::ranges::any_of(held, [](const Held& h) { return !h.reply.isCompleted(); });
    }
    void passToCore(std::size_t index)
    {
        m_passed.insert(index);
        // The coroutine gets its own copies of the arguments and the completer. Its task is not
        // kept, so the result or the error comes back only through the completer.
        forward(m_core, held[index].arguments, held[index].reply);
    }
    void answer(std::size_t index, std::optional<std::int64_t> value)
    {
        // The reply repeats the name and address that were asked for, and a test without a figure
        // carries a JSON null as its value rather than leaving the key out.
        const records::Json& asked = held[index].arguments;
        held[index].reply.complete({{"name", asked.at("proxy-name")},
                                    {"url", asked.at("test-url")},
                                    {"value", value ? records::Json(*value) : records::Json()}});
    }
    // A call that ran out of time, or one the core failed with code.
    void fail(std::size_t index, const std::string& code)
    {
        // Only "timeout" becomes the exception for a call that got no reply in time; any other
        // code is wrapped as an error the core reported, with the code as its message too.
        held[index].reply.fail(
            code == "timeout"
                ? std::make_exception_ptr(core::CoreTimeoutException("proxy.testDelay timed out"))
                : std::make_exception_ptr(
                      core::CoreMethodException(core::codes::fromCore(code), code)));
    }

    // Fails every test still held, as a core that went quiet would; whether there was one.
    bool failHeld()
    {
        bool failed = false;
        // The size is read again on each round, so a test that arrives while an earlier one is
        // being failed is failed as well.
        for (std::size_t index = 0; index < held.size(); ++index) {
            if (!held[index].reply.isCompleted() && !m_passed.contains(index)) {
                fail(index, "timeout");
                failed = true;
            }
        }
        return failed;
    }

    // A deque, because push_back leaves references to its elements valid: an entry can be in use
    // while its answer causes the next test to arrive. A vector could move the entries.
    std::deque<Held> held;
    std::vector<std::string> selected;
    // Calls let through to the core that have not been answered yet.
    int passing = 0;
    int out = 0;
    int maxOut = 0;

private:
    static QCoro::Task<void> forward(core::CoreHandlerInterface& core, records::Json arguments,
                                     reactive::SharedCompleter<records::Json> reply)
    {
        try {
            auto call = core.invoke(CoreMethod::ProxyTestDelay, std::move(arguments));
            // Both outcomes must settle the completer. If an exception ended this coroutine
            // unseen, the caller in invoke() would wait for ever and out would never come down.
            reply.complete(co_await std::move(call));
        } catch (...) {
            reply.fail(std::current_exception());
        }
    }

    core::CoreHandlerInterface& m_core;
    std::set<std::size_t> m_passed;
};

// The page a delay test asks for, served on loopback.
class ProbeOrigin : public network_test::LocalHttpServer {
public:
    ProbeOrigin()
    {
        // The route is set up before the server starts, and its path has to match the testUrl the
        // fixture puts into the configuration, or the core would measure another answer.
        server.Get("/generate_204", [](const httplib::Request&, httplib::Response& response) {
            response.status = 204;
        });
        start();
    }
};

// now is the member the core itself reports as chosen, as distinct from a pick kept in the
// profile. Left out, the group has no reported choice, like GLOBAL in the fixture.
models::Group groupOf(std::string name, models::GroupType type, std::vector<std::string> members,
                      std::optional<std::string> now = std::nullopt)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.hidden = false;
    group.now = std::move(now);
    for (std::string& member : members) {
        models::Proxy proxy;
        proxy.name = std::move(member);
        proxy.type = "Shadowsocks";
        group.all.push_back(std::move(proxy));
    }
    return group;
}

// Counts from 1: nodesNamed("m", 25) gives m1 to m25.
std::vector<std::string> nodesNamed(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index)
        names.push_back(prefix + std::to_string(index));
    return names;
}

struct Progress {
    int done;
    int total;
    bool operator==(const Progress&) const = default;
};

class NodesAdapterTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // The delay tests the test left held end before the container does (the selections' home
    // latency measurements among them): a caller still suspended then would never be resumed.
    ~NodesAdapterTest() override
    {
        // A failed measurement may start the next one.
        do
            drainIdle();
        while (core.failHeld());
    }
    NodesAdapterTest()
    {
        models::Profile first = models::Profile::create(1);
        first.currentGroupName = "Many";
        // Auto is a fallback group, so this stored choice is what makes a2 its pinned node. The
        // core's reported choice below is a2 as well, and the two agree at the start.
        first.selectedMap.set("Auto", "a2");
        profiles.set({first, models::Profile::create(2)});
        container.notifier(providers::currentProfileIdProvider)->setState(1);
        models::PatchQueltConfig overlay;
        // Points the delay tests at the local page. Stored delays are looked up by this address
        // and the node name, so storedDelay() has to use the same one.
        overlay.testUrl = origin.url("/generate_204");
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
        container.notifier(providers::groupsProvider)
            ->setState({groupOf("Many", models::GroupType::Selector, nodesNamed("m", 25), "m1"),
                        groupOf("Auto", models::GroupType::Fallback, {"a1", "a2", "a3"}, "a2"),
                        groupOf("Solo", models::GroupType::Selector, {"m1"}, "m1"),
                        groupOf("GLOBAL", models::GroupType::Selector, {"Many", "Auto"})});
        container.notifier(providers::runTimeProvider)->setState(0);
        container.notifier(authStateProvider)->applyState(AuthState::Authenticated);
    }

    void setMode(models::Mode mode)
    {
        // Starts from the current overlay and changes the mode alone; a fresh one would lose the
        // test address set in the constructor.
        models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
        overlay.mode = mode;
        container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
    }
    [[nodiscard]] bool measuring(const std::string& node)
    {
        return container.read(xbMeasuringNodesProvider).contains(node);
    }
    [[nodiscard]] std::optional<std::int64_t> storedDelay(const std::string& node)
    {
        // Results are collected before they reach the data source. Without the flush a test could
        // read the state from before its last answer.
        action.delayTests().flushDelayResults();
        return container.read(providers::delayDataSourceProvider)
            .delayOf(origin.url("/generate_204"), node);
    }
    [[nodiscard]] XbDelayBadge badgeOf(const std::string& node)
    {
        action.delayTests().flushDelayResults();
        return container.read(xbNodeDelayBadgeProvider({node, std::nullopt}));
    }
    std::shared_ptr<test_support::Pending<void>> startGroupTest(const std::string& group)
    {
        // The callback notes each step, so a test can check both how often progress was reported
        // and its last value. An error of the group test stays in the returned handle until get()
        // is called.
        return test_support::start(adapter.testGroup(group, [this](int done, int total) {
            progress.push_back({done, total});
        }));
    }
    // A figure from an earlier measurement, which a new one has to replace or clear.
    void latencyShown(std::int64_t delay)
    {
        const std::shared_ptr<HomeLatencyNotifier> latency =
            container.notifier(homeLatencyProvider);
        // complete() takes what beginMeasurement() returned, which ties the figure to its
        // measurement; going through both leaves the holder as a finished measurement would.
        latency->complete(latency->beginMeasurement(), delay);
    }
    void waitForHeld(std::size_t count)
    {
        processUntil([&] { return core.held.size() >= count; });
    }

    // The page server and the core come before the container, and the container before the action
    // and the adapter, so each outlives its users. The clock and the debouncer come from the base
    // class, which is built before all members.
    ProbeOrigin origin;
    core_test::StandinCore standin;
    HeldDelayTests core{standin.handler};
    providers::FakeStoreFeed<providers::Profiles> profiles;
    reactive::Container container{{providers::coreHandlerProvider.overrideWithValue(&core),
                                   providers::profilesFeedProvider.overrideWithValue(&profiles)},
                                  timers};
    // Keeps a listener on these providers for the whole test. Declared after the container,
    // because the initialiser already listens on it and the subscriptions have to go before it
    // does.
    std::vector<reactive::Subscription> watching = [this] {
        std::vector<reactive::Subscription> all;
        const auto ignore = [](const auto*, const auto&) {};
        all.push_back(container.listen(xbMeasuringNodesProvider, ignore));
        all.push_back(container.listen(homeLatencyProvider, ignore));
        all.push_back(container.listen(authStateProvider, ignore));
        all.push_back(container.listen(providers::delayDataSourceProvider, ignore));
        return all;
    }();
    providers_test::RecordingProviderActions providerActions;
    providers::ProxiesAction action{
        container, debouncer,
        providers::ProxiesActionPorts{standin.home.path() + "/data",
                                      [this](const models::Profile& profile) {
                                          // Stands in for saving a profile: copies the rows,
                                          // replaces the one with the same id and publishes the
                                          // list, so a pick shows up in what the providers read. A
                                          // profile with an unknown id is not added.
                                          std::vector<models::Profile> rows = *profiles.current();
                                          for (models::Profile& row : rows)
                                              if (row.id == profile.id)
                                                  row = profile;
                                          profiles.set(std::move(rows));
                                      },
                                      providerActions}};
    XbNodesAdapter adapter{container, action};
    std::vector<Progress> progress;
};

TEST_F(NodesAdapterTest, TheViewListsTheShownGroupsAndNamesGlobalInGlobalMode)
{
    XbNodesView view = container.read(xbNodesViewProvider);
    EXPECT_FALSE(view.global);
    EXPECT_EQ(view.currentGroupName, "Many");
    ASSERT_EQ(view.groups.size(), 4u);
    EXPECT_EQ(view.groups[1].kind, XbGroupKind::Fallback);
    EXPECT_EQ(view.groups[1].nodes.front(), (XbNodeItem{"a1", "Shadowsocks", std::nullopt}));

    setMode(models::Mode::Global);
    view = container.read(xbNodesViewProvider);
    EXPECT_TRUE(view.global);
    // The profile still names "Many" as its group; global mode takes precedence over that choice.
    EXPECT_EQ(view.currentGroupName, "GLOBAL");
}

TEST_F(NodesAdapterTest, TappingThePinnedNodeOfAnAutomaticGroupRemovesThePin)
{
    struct Case {
        const char* name;
        const char* group;
        XbGroupKind kind;
        const char* tapped;
        const char* sent;
    };
    const Case cases[] = {
        {"pinned node of a fallback group", "Auto", XbGroupKind::Fallback, "a2", ""},
        {"another node of a fallback group", "Auto", XbGroupKind::Fallback, "a3", "a3"},
        {"the chosen node of a selector", "Solo", XbGroupKind::Selector, "m1", "m1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the count afresh, so that the pick of this case is the first entry and the
        // restoring pick below the second.
        core.selected.clear();
        adapter.pickNode(c.group, c.tapped, c.kind);
        // A choice is held back for kSelectionDelay. Unless the clock is moved, nothing reaches
        // the core and the wait below cannot end.
        timers.advance(providers::ProxiesAction::kSelectionDelay);
        processUntil([&] { return !core.selected.empty(); });
        EXPECT_EQ(core.selected, std::vector<std::string>{c.sent});
        EXPECT_EQ(container.read(providers::proxyNameProvider(c.group)), c.sent);
        // Put the pin back for the next case.
        adapter.pickNode("Auto", "a2", XbGroupKind::Selector);
        // The pick above passes the selector kind on purpose. After the third case Auto is still
        // pinned to a2, and the same tap with the fallback kind would remove that pin instead of
        // setting it.
        timers.advance(providers::ProxiesAction::kSelectionDelay);
        processUntil([&] { return core.selected.size() == 2; });
    }
    EXPECT_FALSE(container.read(xbIsAutomaticProvider("Auto")));
    EXPECT_EQ(container.read(xbSelectedNodeNameProvider("Auto")), "a2");
    // The core's answers to the choices arrive before the core goes away with the fixture.
    processUntil([&] { return core.passing == 0; });
}

TEST_F(NodesAdapterTest, TwentyFiveNodesKeepAtMostTenTestsAtTheCore)
{
    const auto test = startGroupTest("Many");
    waitForHeld(10);
    // The wait ends as soon as ten tests are held. Letting the loop run dry gives an eleventh the
    // chance to arrive, so the count of ten is a real limit and not just an early look.
    drainIdle();
    EXPECT_EQ(core.held.size(), 10u);
    // A node is marked when its own test starts, not when the group test does, so m11 is still
    // unmarked while it queues.
    EXPECT_TRUE(measuring("m10"));
    EXPECT_FALSE(measuring("m11"));
    const records::Json& first = core.held.front().arguments;
    EXPECT_EQ(first.at("proxy-name"), "m1");
    EXPECT_EQ(first.at("test-url"), origin.url("/generate_204"));

    for (std::size_t finished = 0; finished < 25; ++finished) {
        // Each round lets the oldest test through and waits for its progress step. That frees one
        // place, and the next node moves up: after the first round m11 is at the gate, after the
        // fifteenth m25, and the last ten rounds only empty it.
        core.passToCore(core.nextWaiting());
        processUntil([&] { return progress.size() > finished; });
    }
    processUntil([&] { return test->done; });
    test->get();
    EXPECT_EQ(core.held.size(), 25u);
    EXPECT_EQ(core.maxOut, 10);
    ASSERT_EQ(progress.size(), 25u);
    EXPECT_EQ(progress.back(), (Progress{25, 25}));
    EXPECT_TRUE(container.read(xbMeasuringNodesProvider).empty());
    EXPECT_GT(storedDelay("m25").value_or(-1), 0) << "the stand-in core measured the page";

    const auto missing = startGroupTest("Nowhere");
    processUntil([&] { return missing->done; });
    EXPECT_ANY_THROW(missing->get());
    try {
        // get() throws again on each call, so the first one can check that it fails and this one
        // can look at the message.
        missing->get();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "group not found: Nowhere");
    }
}

TEST_F(NodesAdapterTest, AProfileSwitchDuringAGroupTestMeasuresNothingMore)
{
    const auto test = startGroupTest("Many");
    waitForHeld(10);
    for (std::size_t index = 0; index < 3; ++index)
        core.answer(index, 120);
    // Three answers free three places, so m11 to m13 start: 10 + 3 makes 13 tests sent, with ten
    // of them still open.
    processUntil([&] { return progress.size() == 3 && core.held.size() == 13; });

    container.notifier(providers::currentProfileIdProvider)->setState(2);
    // Answers all ten open tests, which now belong to the profile that was left. The size is read
    // on each round, so a test started wrongly would be answered too and then show in the count of
    // 13.
    for (std::size_t index = 3; index < core.held.size(); ++index)
        core.answer(index, 90);
    processUntil([&] { return test->done; });
    drainIdle();

    // Must not throw: a profile switch ends the group test early but is not an error. The late
    // answers add no progress, so it stays at 3 of 25.
    test->get();
    EXPECT_EQ(core.held.size(), 13u) << "no node started after the switch";
    EXPECT_EQ(progress.back(), (Progress{3, 25}));
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_TRUE(container.read(xbMeasuringNodesProvider).empty());
}

TEST_F(NodesAdapterTest, TheHomeFigureIsTheBestOfThreeAndANodeMeasuredTwiceStaysMarked)
{
    const auto group = startGroupTest("Solo");
    waitForHeld(1);
    // The second test for m1, at index 1, while the group's own at index 0 is still open. The mark
    // has to count its users, or the first to finish would clear it for both.
    const auto home = test_support::start(adapter.measureHomeLatency(std::string("m1")));
    waitForHeld(2);
    EXPECT_TRUE(measuring("m1"));
    EXPECT_EQ(badgeOf("m1").kind, XbDelayBadge::Kind::Measuring);

    core.answer(0, 310);
    processUntil([&] { return group->done; });
    EXPECT_TRUE(measuring("m1")) << "the home measurement still runs";

    const std::optional<std::int64_t> attempts[] = {480, std::nullopt, 395};
    for (std::size_t attempt = 0; attempt < 3; ++attempt) {
        // The attempts run one after another, so the next is held only once the last was answered:
        // index 1 gets 480, index 2 no figure and index 3 395.
        waitForHeld(2 + attempt);
        core.answer(1 + attempt, attempts[attempt]);
    }
    processUntil([&] { return home->done; });
    EXPECT_FALSE(measuring("m1"));
    // The smallest of the attempts that gave a figure; the empty one in the middle neither counts
    // nor ends the measurement.
    EXPECT_EQ(container.read(homeLatencyProvider).delay, 395);
    // The later result replaces the group test's 310 although that was smaller. The best is taken
    // within one measurement, not across several.
    EXPECT_EQ(storedDelay("m1"), 395);
    // The badge does not show the stored delay as it is: 395 reads "98 ms" here.
    EXPECT_EQ(badgeOf("m1"), (XbDelayBadge{XbDelayBadge::Kind::Figure, "98 ms"}));
    EXPECT_EQ(core.held[1].arguments.at("timeout"),
              container.read(providers::appSettingProvider).delayTestTimeout);
}

TEST_F(NodesAdapterTest, AttemptsWithoutAnswerStoreATimeoutAndOtherFailuresStoreNothing)
{
    struct Case {
        const char* name;
        const char* node;
        std::vector<const char*> failures;
        std::optional<std::int64_t> stored;
    };
    const Case cases[] = {
        {"no answer three times", "a1", {"timeout", "no_response", "empty_result"}, -1},
        {"a refused test", "a3", {"invalid_arguments"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a figure in place first. Otherwise an empty delay at the end could simply mean that
        // nothing had ever been measured.
        latencyShown(250);
        // Held tests pile up over the cases, so indexes count from here: the first case fails 0 to
        // 2, the second fails 3.
        const std::size_t before = core.held.size();
        const auto home = test_support::start(adapter.measureHomeLatency(std::string(c.node)));
        for (std::size_t attempt = 0; attempt < c.failures.size(); ++attempt) {
            waitForHeld(before + attempt + 1);
            core.fail(before + attempt, c.failures[attempt]);
        }
        processUntil([&] { return home->done; });
        // Shows which failures are tried again. The three codes for a missing answer use up all
        // three attempts, while a refused test ends the measurement after one. The cases use
        // different nodes, so the -1 stored for a1 cannot show up for a3.
        EXPECT_EQ(core.held.size(), before + c.failures.size());
        EXPECT_EQ(container.read(homeLatencyProvider).delay, std::nullopt);
        EXPECT_EQ(storedDelay(c.node), c.stored);
        EXPECT_EQ(badgeOf(c.node).text, c.stored ? "超时" : "");
    }
}

TEST_F(NodesAdapterTest, PickingAnotherNodeDropsTheFigureOfTheFirstPick)
{
    adapter.pickNode("Many", "m3", XbGroupKind::Selector);
    // The measurement starts with the pick itself. The clock is not moved in this test, so the
    // delay that holds back the choice does not hold back the latency test.
    waitForHeld(1);
    EXPECT_EQ(core.held[0].arguments.at("proxy-name"), "m3");
    adapter.pickNode("Many", "m4", XbGroupKind::Selector);
    waitForHeld(2);
    EXPECT_EQ(core.held[1].arguments.at("proxy-name"), "m4");

    // The answer for m3 comes after m4 was picked. It must neither become the home figure nor lead
    // to another attempt for m3.
    core.answer(0, 200);
    core.answer(1, 150);
    for (std::size_t next = 2; next < 4; ++next) {
        // Both remaining attempts belong to m4. With the one for m3 and the first for m4 that
        // makes 1 + 3 = 4 tests; a fifth would mean that m3 had gone on.
        waitForHeld(next + 1);
        core.answer(next, 150);
    }
    processUntil([&] { return !measuring("m3") && !measuring("m4"); });
    EXPECT_EQ(container.read(homeLatencyProvider).delay, 150);
    EXPECT_EQ(core.held.size(), 4u) << "the first pick gave up after its first attempt";
}

} // namespace
} // namespace xbpanel

namespace xbpanel {
namespace {

// Needs no container: the line is worked out from the groups, the picks and the mode alone. The
// result names the innermost group together with its node, not the group where the search began.
TEST(CurrentLine, FollowsTheChoicesFromTheEntryGroupDownToANode)
{
    models::Group hidden = groupOf("Hidden", models::GroupType::Selector, {"h1"}, "h1");
    hidden.hidden = true;
    // The order matters. Rule mode has to pass over the hidden group and GLOBAL to enter at Proxy,
    // and the two groups that choose each other stand last so they can be cut out below.
    const std::vector<models::Group> groups = {
        hidden,
        groupOf("GLOBAL", models::GroupType::Selector, {"Proxy", "g1"}, "g1"),
        groupOf("Proxy", models::GroupType::Selector, {"Auto", "p1"}, "p1"),
        groupOf("Auto", models::GroupType::URLTest, {"a1", "a2"}, "a2"),
        groupOf("Loop", models::GroupType::Selector, {"Loop2"}, "Loop2"),
        groupOf("Loop2", models::GroupType::Selector, {"Loop"}, "Loop"),
    };
    struct Case {
        const char* name;
        models::SelectedMap picks;
        models::Mode mode;
        std::optional<XbCurrentLine> line;
    };
    const Case cases[] = {
        {"the core's choice", {}, models::Mode::Rule, XbCurrentLine{"Proxy", "p1"}},
        {"through a nested group",
         {{"Proxy", "Auto"}},
         models::Mode::Rule,
         XbCurrentLine{"Auto", "a2"}},
        {"global mode enters at GLOBAL", {}, models::Mode::Global, XbCurrentLine{"GLOBAL", "g1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pick goes before the core's choice: Proxy reports p1, but the pick "Auto" leads on
        // into that group, which has no pick of its own and so gives its reported a2.
        EXPECT_EQ(currentLineOf(groups, c.picks, c.mode), c.line);
    }
    // Only Loop and Loop2 are left, each choosing the other. The walk has to notice that it comes
    // back to a group and give no line, or it would never end.
    const std::vector<models::Group> circle(groups.begin() + 4, groups.end());
    EXPECT_EQ(currentLineOf(circle, {}, models::Mode::Rule), std::nullopt);
}

} // namespace
} // namespace xbpanel
