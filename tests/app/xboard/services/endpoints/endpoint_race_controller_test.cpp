#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include "app/common/installation.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/endpoints/endpoint_probe.h"
#include "tests/support/await_task.h"
#include "tests/support/panel/silent_sentry_runtime.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

struct ProbeScript {
    reactive::Milliseconds delay{0};
    bool healthy = false;
    bool throws = false;
};

class EndpointRaceTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    std::map<std::string, ProbeScript> scripts;
    std::map<std::string, int> probes;
    std::vector<std::string> apiChanges;
    int candidatesChanged = 0;
    EndpointRaceController controller{
        [this](std::string url) { return probe(std::move(url)); },
        {.onApiChanged = [this](const std::string& url) { apiChanges.push_back(url); }},
        timers};

    void SetUp() override
    {
        controller.setServiceHooks({.endpointCandidatesChanged = [this] { ++candidatesChanged; }});
    }
    QCoro::Task<bool> probe(std::string url)
    {
        ++probes[url];
        const ProbeScript script = scripts[url];
        if (script.delay.count())
            co_await timers.sleep(script.delay);
        if (script.throws)
            throw std::runtime_error("probe failed");
        co_return script.healthy;
    }
    template <typename T>
    auto run(QCoro::Task<T> task)
    {
        auto pending = test_support::start(std::move(task));
        for (int turn = 0; turn < 200 && !pending->done; ++turn) {
            QCoreApplication::processEvents();
            timers.advance(250ms);
        }
        return pending->get();
    }
};

TEST_F(EndpointRaceTest, FirstPassingTakesTheFirstHealthyAnswerByTime)
{
    scripts["a"] = {.delay = 2s, .healthy = true};
    scripts["b"] = {.delay = 1s, .healthy = true};
    scripts["c"] = {.throws = true};
    EXPECT_EQ(run(controller.firstPassing({"a", "b", "c"})), "b");
    EXPECT_EQ(run(controller.firstPassing({"c"})), std::nullopt);
    scripts["d"] = {.delay = 3s};
    EXPECT_EQ(run(controller.firstPassing({"c", "d"})), std::nullopt);
    EXPECT_EQ(run(controller.firstPassing({})), std::nullopt);
}

TEST_F(EndpointRaceTest, RaceApiPicksTheOnlyHealthyCandidate)
{
    SentryBootstrap reporting(std::make_unique<test::SilentSentryRuntime>());
    common::Installation<SentryBootstrap> installed(reporting);
    scripts["https://b"] = {.healthy = true};
    controller.markStarted();
    auto ready = test_support::start(controller.ready());
    run(controller.raceApi({{"https://a"}, {"https://b"}, {"https://c"}}));
    EXPECT_EQ(controller.currentApi(), "https://b");
    EXPECT_EQ(apiChanges, std::vector<std::string>{"https://b"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(ready->done);
    EXPECT_EQ(controller.raceAttempts(), 1);
    EXPECT_EQ(reporting.tag("endpoint.race_attempts"), "1");
}

TEST_F(EndpointRaceTest, BehindAVpnASlowOverseasEndpointBeatsAFastCnOne)
{
    scripts["https://cn"] = {.healthy = true};
    scripts["https://overseas"] = {.delay = 4s, .healthy = true};
    const std::vector<BootstrapEndpoint> candidates{
        {"https://cn", BootstrapRegion::Cn}, {"https://overseas", BootstrapRegion::Overseas}};
    controller.setVpnActive(true);
    run(controller.raceApi(candidates));
    EXPECT_EQ(controller.currentApi(), "https://overseas");
    controller.resetForNetworkChange(false);
    controller.setApiCandidates({});
    run(controller.raceApi(candidates));
    EXPECT_EQ(controller.currentApi(), "https://cn");
    // The overseas probe that lost the second race still sleeps on the clock; it ends here.
    timers.advance(4s);
    QCoreApplication::processEvents();
}

TEST_F(EndpointRaceTest, ANetworkResetDropsARunningRace)
{
    scripts["https://a"] = {.delay = 3s, .healthy = true};
    auto race = test_support::start(controller.raceApi({{"https://a"}}));
    QCoreApplication::processEvents();
    controller.resetForNetworkChange();
    run(controller.ready());
    for (int turn = 0; turn < 20 && !race->done; ++turn) {
        QCoreApplication::processEvents();
        timers.advance(500ms);
    }
    EXPECT_TRUE(race->done);
    EXPECT_EQ(controller.currentApi(), std::nullopt);
    EXPECT_TRUE(apiChanges.empty());
}

TEST_F(EndpointRaceTest, ConcurrentFailOversProbeEachUrlOnce)
{
    scripts["https://b"] = {.delay = 1s};
    scripts["https://c"] = {.delay = 1s, .healthy = true};
    controller.setApiCandidates({{"https://a"}, {"https://b"}, {"https://c"}});
    controller.adoptEndpoint("https://a");
    auto first = test_support::start(controller.failOverApi());
    run(controller.failOverApi());
    EXPECT_TRUE(first->done);
    EXPECT_EQ(probes["https://a"], 0);
    EXPECT_EQ(probes["https://b"], 1);
    EXPECT_EQ(probes["https://c"], 1);
    EXPECT_EQ(controller.currentApi(), "https://c");
}

TEST_F(EndpointRaceTest, FiveSwitchesWithinHalfAnHourStartOneRace)
{
    const std::vector<BootstrapEndpoint> candidates{{"https://a"}, {"https://b"}};
    controller.setApiCandidates(candidates);
    scripts["https://a"] = {.healthy = true};
    scripts["https://b"] = {.healthy = true};
    // Rechecks do not count as switches.
    EXPECT_EQ(run(controller.recheckApi([] { return true; })), true);
    for (int i = 0; i < 4; ++i) {
        controller.acceptRecoveredApi(i % 2 ? "https://a" : "https://b");
        timers.advance(5min);
    }
    EXPECT_EQ(controller.recordedSwitches(), 4u);
    EXPECT_EQ(controller.raceAttempts(), 0);
    controller.acceptRecoveredApi(controller.currentApi() == "https://a" ? "https://b"
                                                                         : "https://a");
    EXPECT_EQ(controller.recordedSwitches(), 0u);
    run(controller.ready());
    EXPECT_EQ(controller.raceAttempts(), 1);
}

TEST_F(EndpointRaceTest, OldSwitchesLeaveTheWindow)
{
    controller.setApiCandidates({{"https://a"}, {"https://b"}});
    for (int i = 0; i < 6; ++i) {
        controller.acceptRecoveredApi(i % 2 ? "https://a" : "https://b");
        timers.advance(10min);
    }
    EXPECT_EQ(controller.raceAttempts(), 0);
    EXPECT_LE(controller.recordedSwitches(), 4u);
}

TEST_F(EndpointRaceTest, AdoptingANonCandidateChangesNothing)
{
    controller.setApiCandidates({{"https://a"}});
    const long long generation = controller.apiGeneration();
    controller.adoptEndpoint("https://elsewhere");
    EXPECT_EQ(controller.currentApi(), std::nullopt);
    EXPECT_EQ(controller.apiGeneration(), generation);
    EXPECT_TRUE(apiChanges.empty());
    controller.adoptEndpoint("https://a");
    EXPECT_EQ(controller.currentApi(), "https://a");
    EXPECT_GT(controller.apiGeneration(), generation);
}

TEST_F(EndpointRaceTest, ReplacedCandidatesForgetTheCurrentUrlQuietly)
{
    controller.setApiCandidates({{"https://a"}});
    controller.adoptEndpoint("https://a");
    apiChanges.clear();
    const int changesBefore = candidatesChanged;
    controller.setApiCandidates({{"https://b"}});
    EXPECT_EQ(controller.currentApi(), std::nullopt);
    EXPECT_EQ(candidatesChanged, changesBefore + 1);
    EXPECT_TRUE(apiChanges.empty());
}

TEST_F(EndpointRaceTest, ASubscriptionRaceOvertakenByNewCandidatesIsDropped)
{
    scripts["https://s1"] = {.delay = 2s, .healthy = true};
    std::vector<std::string> changes;
    EndpointRaceController subscriptions(
        [this](std::string url) { return probe(std::move(url)); },
        {.onSubscriptionChanged = [&](const std::string& url) { changes.push_back(url); }}, timers);
    auto race = test_support::start(subscriptions.raceSubscription({{"https://s1"}}));
    subscriptions.setCandidates({}, {{"https://s2"}});
    for (int turn = 0; turn < 20 && !race->done; ++turn) {
        QCoreApplication::processEvents();
        timers.advance(500ms);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(subscriptions.currentSubscription(), std::nullopt);
}

TEST(EndpointProbe, HealthNeedsADataObjectAndNoFailure)
{
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool healthy;
    };
    const Case cases[] = {
        {"plain", 200, R"({"data": {}})", true},
        {"success true", 204, R"({"data": {"a": 1}, "success": true})", true},
        {"success false", 200, R"({"data": {}, "success": false})", false},
        {"status fail", 200, R"({"data": {}, "status": "fail"})", false},
        {"data a list", 200, R"({"data": []})", false},
        {"no data", 200, R"({"success": true})", false},
        {"server error", 500, R"({"data": {}})", false},
        {"not JSON", 200, "<html>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isHealthyConfigAnswer(c.status, c.body), c.healthy);
    }
}

} // namespace
} // namespace xbpanel
