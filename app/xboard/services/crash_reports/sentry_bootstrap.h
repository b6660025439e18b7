#pragma once

#include "app/xboard/config/xboard_config.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap_runtime.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xboard {
struct SdkBusinessRejection;
}

namespace xbpanel {

enum class SharePreference { No, Yes };

// The consent read at start-up, kept for the first build of the switch state. Exactly one of
// value and error is set; a read that yielded nothing has neither.
struct StartupPreferenceRead {
    std::optional<bool> value;
    std::exception_ptr error;
    std::string stackTrace;
};

// The gateway between the application and the crash-report service. The composition root owns
// one and installs it; the static reporting calls reach the installed one, return at once,
// never throw and do nothing while reporting is off (or before one is installed). Tags are kept
// for the whole run and applied in full at every start. Main thread only.
//
// Messages, error texts and breadcrumb data pass once through the panel client's redaction and
// length cut before they reach the client: reports never carry tokens or passwords.
class SentryBootstrap final {
public:
    explicit SentryBootstrap(std::unique_ptr<SentryBootstrapRuntime> runtime);
    ~SentryBootstrap();
    SentryBootstrap(const SentryBootstrap&) = delete;
    SentryBootstrap& operator=(const SentryBootstrap&) = delete;

    using ConsentReader = std::function<QCoro::Task<std::optional<bool>>()>;

    // Starts reporting once per process from the configuration's DSN and the consent the
    // reader yields (reporting starts only when it yields exactly true). Later calls join the
    // first, whatever their arguments. Never throws: a failure goes to the module's error log.
    QCoro::Task<void> startFromConfig(XboardConfig config, ConsentReader readConsent,
                                      SharePreference share = SharePreference::No);
    // Applies a consent change at run time. Opting out stops reporting before this returns
    // to the event loop. Throws SentryRestartRequiredException when the change needs a
    // restart, which every real change of value does; re-applying the value in force completes.
    QCoro::Task<void> setUserOptOut(bool optOut);
    // The start-up read, handed out at most once.
    [[nodiscard]] std::optional<StartupPreferenceRead> takeStartupPreferenceRead();
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool restartRequired() const;
    // Every tag set in this run, in the order first set.
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& tags() const;
    [[nodiscard]] std::optional<std::string> tag(const std::string& key) const;

    // The installed gateway's; nothing when none is installed.
    static void setTag(const std::string& key, const std::string& value);
    static void captureSwallowed(std::exception_ptr error,
                                 std::optional<std::string> stackTrace = std::nullopt,
                                 std::optional<std::string> where = std::nullopt);
    // Reports "fatal", "error" and "warning"; other levels are dropped.
    static void captureLog(const std::string& level, const std::string& message,
                           std::optional<std::string> error = std::nullopt,
                           std::optional<std::string> stackTrace = std::nullopt);
    static void addBusinessRejectionBreadcrumb(const xboard::SdkBusinessRejection& rejection);
    // While reporting runs, failures nobody awaited are reported before they reach the sink
    // that was in place; once. Stopping the reporter puts that sink back.
    static void installErrorChain();
    [[nodiscard]] static bool isRestartRequired();

    // Shared with the steps it queues, which may outlive a call.
    struct State;

private:
    void recordTag(const std::string& key, const std::string& value);
    void capture(SentryEvent event);
    void addBreadcrumb(SentryBreadcrumb breadcrumb);

    std::shared_ptr<State> m_state;
};

// The release name: flavor id, "@", version, "+", build number.
[[nodiscard]] std::string sentryReleaseOf(const std::string& flavorId);
// Describes a caught exception without secrets.
[[nodiscard]] ReportedError reportedErrorOf(std::exception_ptr error);

} // namespace xbpanel
