#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

#include "app/common/installation.h"
#include "app/xboard/services/crash_reports/sentry_errors.h"
#include "reactive/failure_report.h"
#include "tests/support/await_task.h"
#include "xboard_sdk/core/models/sdk_business_rejection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using test_support::resultOf;

// Records what the gateway asks of the client.
struct FakeClient {
    int inits = 0;
    int closes = 0;
    bool failInit = false;
    bool throwOnCapture = false;
    std::optional<SentryOptions> options;
    std::map<std::string, std::string> scopeTags;
    std::vector<SentryEvent> events;
    std::vector<SentryBreadcrumb> breadcrumbs;
};

class FakeRuntime final : public SentryBootstrapRuntime {
public:
    explicit FakeRuntime(FakeClient& client) : m_client(client) {}

    QCoro::Task<void> init(SentryOptions options) override
    {
        ++m_client.inits;
        if (m_client.failInit)
            throw std::runtime_error("client did not start");
        m_client.options = std::move(options);
        co_return;
    }
    QCoro::Task<void> close() override
    {
        ++m_client.closes;
        co_return;
    }
    void setTag(const std::string& key, const std::string& value) override
    {
        m_client.scopeTags[key] = value;
    }
    void addBreadcrumb(SentryBreadcrumb breadcrumb) override
    {
        m_client.breadcrumbs.push_back(std::move(breadcrumb));
    }
    void capture(SentryEvent event) override
    {
        if (m_client.throwOnCapture)
            throw std::runtime_error("transport exploded");
        m_client.events.push_back(std::move(event));
    }

private:
    FakeClient& m_client;
};

XboardConfig configWithDsn(std::string dsn)
{
    XboardConfig config;
    config.flavorId = "ombrel";
    config.crashReportDsn = std::move(dsn);
    return config;
}

SentryBootstrap::ConsentReader consent(std::optional<bool> value)
{
    return [value]() -> QCoro::Task<std::optional<bool>> { co_return value; };
}

class SentryBootstrapTest : public ::testing::Test {
protected:
    FakeClient client;
    SentryBootstrap sentry{std::make_unique<FakeRuntime>(client)};
    common::Installation<SentryBootstrap> installed{sentry};

    void start(std::optional<bool> consentValue = true, std::string dsn = "https://k@r.example/1")
    {
        resultOf(sentry.startFromConfig(configWithDsn(std::move(dsn)), consent(consentValue)));
    }
};

TEST_F(SentryBootstrapTest, StartsOnlyWithADsnAndConsentExactlyTrue)
{
    struct Case {
        const char* name;
        std::optional<bool> consent;
        std::string dsn;
        bool running;
    };
    const Case cases[] = {
        {"consent and DSN", true, "https://k@r.example/1", true},
        {"blank DSN", true, "  ", false},
        {"consent off", false, "https://k@r.example/1", false},
        {"consent unknown", std::nullopt, "https://k@r.example/1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClient fresh;
        SentryBootstrap gateway(std::make_unique<FakeRuntime>(fresh));
        resultOf(gateway.startFromConfig(configWithDsn(c.dsn), consent(c.consent)));
        EXPECT_EQ(gateway.isRunning(), c.running);
        EXPECT_EQ(gateway.tag("flavor.id"), "ombrel");
        EXPECT_EQ(gateway.tag("bootstrap.stage"), "early_startup");
    }
    start();
    ASSERT_TRUE(client.options);
    EXPECT_EQ(client.options->release,
              "ombrel@" PELAXON_EXPECTED_VERSION "+" PELAXON_EXPECTED_BUILD_NUMBER);
    EXPECT_EQ(client.options->environment, "ombrel");
    EXPECT_EQ(client.options->tracesSampleRate, 0.0);
}

TEST_F(SentryBootstrapTest, AFailedConsentReadStartsOffAndIsSharedOnce)
{
    SentryBootstrap::ConsentReader failing = []() -> QCoro::Task<std::optional<bool>> {
        throw std::runtime_error("preferences unreadable");
        co_return true;
    };
    resultOf(sentry.startFromConfig(configWithDsn("https://k@r.example/1"), failing,
                                    SharePreference::Yes));
    EXPECT_FALSE(sentry.isRunning());
    const auto read = sentry.takeStartupPreferenceRead();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->value);
    EXPECT_THROW(std::rethrow_exception(read->error), std::runtime_error);
    EXPECT_FALSE(sentry.takeStartupPreferenceRead());
}

TEST_F(SentryBootstrapTest, ASecondStartJoinsTheFirst)
{
    start();
    resultOf(sentry.startFromConfig(configWithDsn("https://other@r.example/2"), consent(false)));
    EXPECT_EQ(client.inits, 1);
    EXPECT_TRUE(sentry.isRunning());
    EXPECT_EQ(client.options->dsn, "https://k@r.example/1");
}

TEST_F(SentryBootstrapTest, TagsSetWhileOffReachTheScopeAtStart)
{
    SentryBootstrap::setTag("auth.state", "signedOut");
    SentryBootstrap::setTag("auth.state", "signedIn");
    start();
    EXPECT_EQ(client.scopeTags["auth.state"], "signedIn");
    EXPECT_EQ(client.scopeTags["flavor.id"], "ombrel");
    SentryBootstrap::setTag("endpoint.current", "https://api.one");
    EXPECT_EQ(client.scopeTags["endpoint.current"], "https://api.one");
}

TEST_F(SentryBootstrapTest, LogsReportOnlyWarningsAndAbove)
{
    start();
    SentryBootstrap::captureLog("info", "chatty");
    SentryBootstrap::captureLog("debug", "chattier");
    SentryBootstrap::captureLog("fatal", "gone");
    SentryBootstrap::captureLog("warning", "careful", std::string("boom"));
    ASSERT_EQ(client.events.size(), 2u);
    EXPECT_EQ(client.events[0].level, SentryLevel::Fatal);
    EXPECT_EQ(client.events[0].message, "gone");
    EXPECT_FALSE(client.events[0].error);
    EXPECT_EQ(client.events[1].level, SentryLevel::Warning);
    ASSERT_TRUE(client.events[1].error);
    EXPECT_EQ(client.events[1].error->value, "boom");
}

TEST_F(SentryBootstrapTest, ReportsCarryNoSecretsAndNoOverlongTexts)
{
    start();
    SentryBootstrap::captureSwallowed(
        std::make_exception_ptr(std::runtime_error(R"(login failed: {"token":"abc123secret"})")),
        std::string("trace"), std::string("auth establish"));
    SentryBootstrap::captureLog("error", "Authorization: Bearer sekrit " + std::string(5000, 'x'));
    xboard::SdkBusinessRejection rejection;
    rejection.reason = "invalidCredentials";
    rejection.message = "wrong password";
    rejection.response = {{"auth_data", "Bearer leaked"}, {"message", "no"}};
    SentryBootstrap::addBusinessRejectionBreadcrumb(rejection);

    ASSERT_EQ(client.events.size(), 2u);
    EXPECT_EQ(client.events[0].where, "auth establish");
    EXPECT_EQ(client.events[0].error->value.find("abc123secret"), std::string::npos);
    EXPECT_EQ(client.events[1].message->find("sekrit"), std::string::npos);
    EXPECT_LE(client.events[1].message->size(), 2048u);
    ASSERT_EQ(client.breadcrumbs.size(), 1u);
    EXPECT_EQ(client.breadcrumbs[0].category, "sdk.http.business_rejection");
    EXPECT_EQ(client.breadcrumbs[0].data.dump().find("leaked"), std::string::npos);
}

TEST_F(SentryBootstrapTest, ReportingCallsNeverThrow)
{
    start();
    client.throwOnCapture = true;
    EXPECT_NO_THROW(
        SentryBootstrap::captureSwallowed(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_NO_THROW(SentryBootstrap::captureLog("error", "y"));
}

TEST_F(SentryBootstrapTest, OptingOutStopsAtOnceAndAnyChangeNeedsARestart)
{
    start();
    auto optOut = test_support::start(sentry.setUserOptOut(true));
    EXPECT_FALSE(sentry.isRunning());
    SentryBootstrap::captureLog("error", "after opt-out");
    EXPECT_TRUE(client.events.empty());
    test_support::processUntil([&] { return optOut->done; });
    EXPECT_THROW(optOut->get(), SentryRestartRequiredException);
    EXPECT_EQ(client.closes, 1);
    EXPECT_TRUE(SentryBootstrap::isRestartRequired());
    EXPECT_THROW(resultOf(sentry.setUserOptOut(false)), SentryRestartRequiredException);
    EXPECT_EQ(client.inits, 1);
    EXPECT_FALSE(sentry.isRunning());
}

TEST_F(SentryBootstrapTest, ReapplyingTheValueInForceKeepsTheClientRunning)
{
    start();
    resultOf(sentry.setUserOptOut(false));
    EXPECT_TRUE(sentry.isRunning());
    EXPECT_EQ(client.inits, 1);
    EXPECT_FALSE(sentry.restartRequired());
}

TEST_F(SentryBootstrapTest, UnawaitedFailuresAreReportedOnceAndStillReachTheEarlierSink)
{
    struct DefaultSinkAtEnd {
        ~DefaultSinkAtEnd() { reactive::setFailureSink({}); }
    } restore;
    std::vector<std::string> logged;
    reactive::setFailureSink(
        [&](const reactive::Failure& failure) { logged.push_back(failure.label); });
    const auto fail = [](const char* label) {
        reactive::reportFailure(label, std::make_exception_ptr(std::logic_error("boom")), "at x");
    };
    SentryBootstrap::installErrorChain();
    fail("while off");
    EXPECT_TRUE(client.events.empty()) << "nothing is chained while reporting is off";

    start();
    SentryBootstrap::installErrorChain();
    SentryBootstrap::installErrorChain();
    fail("while running");
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].error->value, "boom");
    EXPECT_EQ(client.events[0].stackTrace, "at x");

    (void)test_support::start(sentry.setUserOptOut(true));
    test_support::processUntil([&] { return client.closes == 1; });
    fail("after stop");
    EXPECT_EQ(client.events.size(), 1u);
    EXPECT_EQ(logged, (std::vector<std::string>{"while off", "while running", "after stop"}));
}

TEST_F(SentryBootstrapTest, AClientThatFailsToStartLeavesReportingOffForTheRun)
{
    client.failInit = true;
    start();
    EXPECT_FALSE(sentry.isRunning());
    EXPECT_TRUE(sentry.restartRequired());
    EXPECT_THROW(resultOf(sentry.setUserOptOut(false)), SentryRestartRequiredException);
}

} // namespace
} // namespace xbpanel
