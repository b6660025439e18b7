#include "app/xboard/providers/sentry_reporting_preference.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "tests/support/await_task.h"
#include "tests/support/panel/silent_sentry_runtime.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using test_support::resultOf;

class SentryReportingPreferenceTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    SentryReportingPreferenceStore consent{preferences};
    SentryBootstrap reporting{std::make_unique<test::SilentSentryRuntime>()};

    void startReporting(std::string dsn = "https://k@reports.example/1")
    {
        XboardConfig config;
        config.crashReportDsn = std::move(dsn);
        SentryBootstrap::ConsentReader read = [this]() -> QCoro::Task<std::optional<bool>> {
            co_return consent.readEnabled();
        };
        resultOf(reporting.startFromConfig(config, read, SharePreference::Yes));
    }
};

TEST_F(SentryReportingPreferenceTest, AFreshInstallationReportsByDefault)
{
    EXPECT_TRUE(consent.readEnabled());
    startReporting();
    EXPECT_TRUE(reporting.isRunning());
    SentryReportingPreferenceNotifier notifier(consent, reporting, true);
    const SentryReportingPreference state = resultOf(notifier.build());
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(state.configured);
    EXPECT_FALSE(state.restartRequired);
}

TEST_F(SentryReportingPreferenceTest, WithoutADsnEveryChangeIsUnavailable)
{
    startReporting("");
    SentryReportingPreferenceNotifier notifier(consent, reporting, false);
    (void)resultOf(notifier.build());
    EXPECT_EQ(resultOf(notifier.setEnabled(false)), SentryReportingChangeResult::Unavailable);
    EXPECT_FALSE(preferences.containsKey(kSentryReportingKey));
}

TEST_F(SentryReportingPreferenceTest, SwitchingOffStopsReportingAndNeedsARestart)
{
    startReporting();
    SentryReportingPreferenceNotifier notifier(consent, reporting, true);
    (void)resultOf(notifier.build());
    auto first = test_support::start(notifier.setEnabled(false));
    EXPECT_EQ(resultOf(notifier.setEnabled(true)), SentryReportingChangeResult::Busy);
    test_support::processUntil([&] { return first->done; });
    EXPECT_EQ(first->get(), SentryReportingChangeResult::RestartRequired);
    EXPECT_FALSE(reporting.isRunning());
    EXPECT_EQ(preferences.getBool(kSentryReportingKey), false);
    EXPECT_TRUE(notifier.state()->restartRequired);
    EXPECT_FALSE(notifier.state()->enabled);
    EXPECT_EQ(resultOf(notifier.setEnabled(true)), SentryReportingChangeResult::RestartRequired);
    EXPECT_EQ(preferences.getBool(kSentryReportingKey), false);
}

TEST_F(SentryReportingPreferenceTest, ReapplyingTheValueInForceSucceeds)
{
    startReporting();
    SentryReportingPreferenceNotifier notifier(consent, reporting, true);
    (void)resultOf(notifier.build());
    EXPECT_EQ(resultOf(notifier.setEnabled(true)), SentryReportingChangeResult::Success);
    EXPECT_EQ(resultOf(notifier.setEnabled(true, true)), SentryReportingChangeResult::Success);
    EXPECT_TRUE(reporting.isRunning());
}

TEST_F(SentryReportingPreferenceTest, AFailedConsentReadIsRethrownByTheFirstBuild)
{
    XboardConfig config;
    config.crashReportDsn = "https://k@reports.example/1";
    SentryBootstrap::ConsentReader failing = []() -> QCoro::Task<std::optional<bool>> {
        throw std::runtime_error("store unreadable");
        co_return true;
    };
    resultOf(reporting.startFromConfig(config, failing, SharePreference::Yes));
    SentryReportingPreferenceNotifier notifier(consent, reporting, true);
    EXPECT_THROW((void)resultOf(notifier.build()), std::runtime_error);
    EXPECT_TRUE(resultOf(notifier.build()).enabled);
}

} // namespace
} // namespace xbpanel
