#pragma once

#include "reactive/async_provider.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

class SentryBootstrap;

inline constexpr char kSentryReportingKey[] = "xb_sentry_reporting_enabled_v1";

// The user's crash-reporting choice in the preferences; absent means on.
class SentryReportingPreferenceStore final {
public:
    explicit SentryReportingPreferenceStore(settings::PreferenceCache& preferences)
        : m_preferences(preferences)
    {}

    [[nodiscard]] bool readEnabled() const;
    // Throws std::runtime_error "Could not save crash reporting preference" when the value did
    // not reach the file; the cache is reloaded from the file first.
    QCoro::Task<void> writeEnabled(bool enabled);

private:
    settings::PreferenceCache& m_preferences;
};

// The switch state a settings screen shows.
struct SentryReportingPreference {
    bool enabled = true;
    // The build has a crash-report DSN.
    bool configured = false;
    bool saving = false;
    // The choice was stored but applying it to the running reporter failed.
    bool runtimeFailed = false;
    bool restartRequired = false;

    bool operator==(const SentryReportingPreference&) const = default;
};

enum class SentryReportingChangeResult {
    Success,
    RestartRequired,
    PersistenceFailed,
    RuntimeFailed,
    Busy,
    Unavailable,
};

// Keeps the crash-reporting switch: the first state comes from the consent read that crash
// reporting kept at start-up (its failure rethrown), else from the store; a change is stored
// first and then applied to the running reporter. Main thread only.
class SentryReportingPreferenceNotifier final {
public:
    SentryReportingPreferenceNotifier(SentryReportingPreferenceStore& store,
                                      SentryBootstrap& reporting, bool configured);

    QCoro::Task<SentryReportingPreference> build();
    QCoro::Task<SentryReportingChangeResult> setEnabled(bool enabled, bool force = false);

    // None until built.
    [[nodiscard]] const std::optional<SentryReportingPreference>& state() const { return m_state; }
    // Told of every published state.
    void onChanged(std::function<void(const SentryReportingPreference&)> listener)
    {
        m_listener = std::move(listener);
    }

private:
    void publish(SentryReportingPreference state);

    SentryReportingPreferenceStore& m_store;
    SentryBootstrap& m_reporting;
    bool m_configured;
    std::optional<SentryReportingPreference> m_state;
    std::function<void(const SentryReportingPreference&)> m_listener;
};

// The crash reporting the composition root installed, none before it is; the screens that change
// the switch reach it here.
extern const reactive::Provider<SentryBootstrap*> installedSentryBootstrapProvider;

// The switch state for the screens, kept for the run: its first build takes the consent read
// crash reporting kept at start-up. Fails while the panel preferences are not published or no
// crash reporting is installed. A screen that changed the choice invalidates it.
extern const reactive::AsyncProvider<SentryReportingPreference> sentryReportingPreferenceProvider;

} // namespace xbpanel
