#include "app/core/core_service.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_failure_levels.h"
#include "app/core/helper_client.h"
#include "tests/support/core/core_test_support.h"
#include "tests/support/core/helper_daemon.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>

namespace core {
namespace {

using namespace core_test;
using test_support::drainIdle;

// Answers every call from a script and records what was sent.
class ScriptedHandler final : public CoreHandlerInterface {
public:
    // The request is recorded before a scripted failure is thrown, so what was sent can be
    // inspected even for a call that fails. A set failure wins over answer and stays in force
    // until the test clears it.
    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        sent.push_back({method, arguments});
        timeouts.push_back(timeout);
        if (failure)
            std::rethrow_exception(failure);
        co_return answer;
    }
    QCoro::Task<CoreLifecycleResult> start() override { co_return CoreLifecycleResult{}; }
    QCoro::Task<CoreLifecycleResult> restart() override { co_return CoreLifecycleResult{}; }

    records::Json answer;
    std::exception_ptr failure;
    // Both lists grow by one entry per invoke, so the same index in sent and timeouts describes
    // the same call.
    std::vector<std::pair<CoreMethod, records::Json>> sent;
    std::vector<std::optional<reactive::Milliseconds>> timeouts;
};

// Reduces an error to comparable text: the code of a CoreMethodException, what() of another
// standard exception, or "none" for a null pointer.
std::string codeOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CoreMethodException& exception) {
        return exception.code();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return "none";
}

TEST(CoreHandlerInterface, ConvertsResultsAsEachMethodNeeds)
{
    ScriptedHandler handler;
    // A count that arrives as the floating-point number 12.0 must still convert to the integer 12.
    handler.answer = 12.0;
    EXPECT_EQ(resultOf(handler.connectionCount()), 12);

    // Null is judged by method: configValidate turns it into an empty optional, while calls that
    // must return a value fail with empty_result.
    handler.answer = nullptr;
    EXPECT_EQ(resultOf(handler.configValidate("/a.yaml")), std::nullopt);
    EXPECT_EQ(codeOf(errorOf(handler.coreInitialized())), "empty_result");
    EXPECT_EQ(codeOf(errorOf(handler.configRead("/a.yaml"))), "empty_result");

    // A value of the wrong type has its own code, so it can be told from a missing one.
    handler.answer = "text";
    EXPECT_EQ(codeOf(errorOf(handler.coreInitialized())), "invalid_response");

    // Only the first item survives: the second has its index as the string "3" and the third is a
    // bare 5. Malformed items are dropped without failing the call, which leaves {2: "bad"}.
    handler.answer = records::Json::parse(R"([{"index":2,"message":"bad"},
                                               {"index":"3","message":"x"}, 5])");
    const auto issues = resultOf(handler.filterValidate({"a", "b"}));
    EXPECT_EQ(issues, (std::map<std::int64_t, std::string>{{2, "bad"}}));
    EXPECT_EQ(handler.sent.back().second, records::Json::parse(R"({"filters":["a","b"]})"));

    // An empty proxy list is answered without asking the core, so the number of sent requests must
    // not change.
    const std::size_t before = handler.sent.size();
    EXPECT_TRUE(resultOf(handler.validateProxies({})).empty());
    EXPECT_EQ(handler.sent.size(), before);
}

TEST(CoreHandlerInterface, GivesSlowMethodsTheirOwnTimeOutsAndReadsConnectionLists)
{
    using namespace std::chrono_literals;
    ScriptedHandler handler;
    handler.answer = records::Json::object();
    (void)errorOf(handler.proxyTestDelay({}));
    (void)errorOf(handler.routeCheck({}));
    models::ServiceCheckParams services;
    // The requested 1000 goes with the 11 s expected for the third call; the first two calls are
    // given no time-out here and get 30 s and 25 s.
    services.timeout = 1000;
    handler.answer = records::Json::array();
    resultOf(handler.probeServices(services));
    EXPECT_EQ(handler.timeouts[0], reactive::Milliseconds(30s));
    EXPECT_EQ(handler.timeouts[1], reactive::Milliseconds(25s));
    EXPECT_EQ(handler.timeouts[2], reactive::Milliseconds(11s));

    // Items that are not objects are skipped; a listing without a list is empty.
    for (const char* answer : {R"({"connections":[3, "x"]})", R"({"connections":"none"})", "[3]"}) {
        SCOPED_TRACE(answer);
        handler.answer = records::Json::parse(answer);
        EXPECT_TRUE(resultOf(handler.connectionList()).empty());
    }
}

TEST(CoreHandlerInterface, LogsFailuresOfLoggedCallsAtTheirLevel)
{
    ScriptedHandler handler;
    LogCapture log;
    // trafficReset keeps its failure to itself. If it passed the error on, resultOf would rethrow
    // it and end the test, so the log line is the trace to look for.
    handler.failure = std::make_exception_ptr(CoreMethodException(
        core::codes::fromCore("transport_disconnected"), "Core is not connected"));
    resultOf(handler.trafficReset());
    EXPECT_TRUE(log.contains("traffic.reset failed: "));

    struct Case {
        const char* name;
        std::exception_ptr error;
        models::LogLevel level;
        bool transport;
        bool noAnswer;
    };
    // The level and the two flags vary independently. A time-out and no_response both count as no
    // answer and neither as a transport failure, yet the first logs at Debug and the second at
    // Warning.
    const Case cases[] = {
        {"time-out", std::make_exception_ptr(CoreTimeoutException("t")), models::LogLevel::Debug,
         false, true},
        {"unavailable",
         std::make_exception_ptr(
             CoreMethodException(core::codes::fromCore("core_unavailable"), "m")),
         models::LogLevel::Debug, true, true},
        {"no response",
         std::make_exception_ptr(CoreMethodException(core::codes::fromCore("no_response"), "m")),
         models::LogLevel::Warning, false, true},
        {"rejected",
         std::make_exception_ptr(
             CoreMethodException(core::codes::fromCore("config_rejected"), "m")),
         models::LogLevel::Warning, false, false},
        {"other", std::make_exception_ptr(std::runtime_error("x")), models::LogLevel::Warning,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coreFailureLogLevel(c.error), c.level);
        EXPECT_EQ(isTransportFailure(c.error), c.transport);
        EXPECT_EQ(isNoAnswerFailure(c.error), c.noAnswer);
    }
}

class CrashListener final : public CoreEventListener {
public:
    void onCrash(const std::string& text) override { crashes.push_back(text); }
    std::vector<std::string> crashes;
};

// The service over the stand-in core, started directly (no helper), with its crash reports.
class CoreServiceTest : public ::testing::Test {
protected:
    CoreServiceTest()
    {
        QDir(data.path()).mkpath(QStringLiteral("responses"));
        events.addListener(listener);
        service = createCoreService(
            CoreServicePaths{shippedDirectory(), QStringLiteral(OMBREL_CORE_PATH), data.path()},
            helper, events, freshPipeName());
    }
    // This body runs before the members are destroyed, so events and listener are both still alive
    // when they are separated.
    ~CoreServiceTest() override { events.removeListener(*listener); }

    // Ends the running core from outside and waits until the service has lost it.
    void killTheCore()
    {
        // The pid is read from the running session's lease, so the service must have been started
        // successfully before this is called.
        const auto pid = service->lifecycle().state().session->lease->pid();
        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        processUntil(
            [&] { return service->lifecycle().state().phase == DesktopCorePhase::Failed; });
        // Lets queued work run before the caller counts crashes, so that a late or repeated report
        // would show up.
        drainIdle();
    }

    // Declaration order matters: service comes last and is therefore destroyed first, while the
    // folders, the helper client and the event manager it was built with still exist. noHelper
    // precedes helper because its path is read in helper's initializer.
    QTemporaryDir data;
    QTemporaryDir noHelper;
    HelperClient helper{
        HelperClientSetup::forApplication(shippedDirectory(), {noHelper.path().toStdString(), 0})};
    CoreEventManager events;
    std::shared_ptr<CrashListener> listener = std::make_shared<CrashListener>();
    std::unique_ptr<CoreService> service;
};

TEST_F(CoreServiceTest, RunsTheCoreReportsItsCrashOnceAndClosesOnce)
{
    EXPECT_EQ(resultOf(service->start()).outcome, CoreLifecycleOutcome::Applied);
    // Starting the process does not initialise the core; without this call coreInitialized would
    // not be true.
    resultOf(service->invokeVoid(CoreMethod::CoreInit,
                                 {{"home-dir", data.path().toStdString()}, {"version", 1}}));
    EXPECT_TRUE(resultOf(service->coreInitialized()));
    EXPECT_EQ(resultOf(service->connectionCount()), 0);

    killTheCore();
    EXPECT_EQ(listener->crashes.size(), 1u);

    // Both closes are under way before the loop is run for them, and each caller must still get
    // Applied.
    auto first = test_support::start(service->close());
    auto second = test_support::start(service->close());
    processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(first->get().outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(second->get().outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(service->lifecycle().state().phase, DesktopCorePhase::Closed);
}

TEST_F(CoreServiceTest, ACoreLostOnceItsEndIsExpectedIsNoCrash)
{
    EXPECT_EQ(resultOf(service->start()).outcome, CoreLifecycleOutcome::Applied);
    // Announcing the end is the one difference from the crash test. The phase still becomes
    // Failed, which killTheCore waits for, but the listener hears nothing.
    service->expectEnd();
    killTheCore();
    EXPECT_TRUE(listener->crashes.empty());

    // A core that is already lost must not keep the service from closing normally.
    auto closing = test_support::start(service->close());
    processUntil([&] { return closing->done; });
    EXPECT_EQ(closing->get().outcome, CoreLifecycleOutcome::Applied);
}

} // namespace
} // namespace core
