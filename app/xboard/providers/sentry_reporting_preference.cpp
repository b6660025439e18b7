#include "app/xboard/providers/sentry_reporting_preference.h"

#include "app/common/common_codes.h"
#include "app/common/installation.h"
#include "app/models/record/coded_failure.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/crash_reports/sentry_errors.h"

#include <QCoroFuture>

#include <stdexcept>

namespace xbpanel {

bool SentryReportingPreferenceStore::readEnabled() const
{
    return m_preferences.getBool(kSentryReportingKey).value_or(true);
}

QCoro::Task<void> SentryReportingPreferenceStore::writeEnabled(bool enabled)
{
    bool stored = false;
    try {
        stored = co_await m_preferences.setBool(kSentryReportingKey, enabled);
    } catch (const std::exception&) {
        stored = false;
    }
    if (stored)
        co_return;
    co_await m_preferences.reload();
    throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                "Could not save crash reporting preference");
}

SentryReportingPreferenceNotifier::SentryReportingPreferenceNotifier(
    SentryReportingPreferenceStore& store, SentryBootstrap& reporting, bool configured)
    : m_store(store), m_reporting(reporting), m_configured(configured)
{}

QCoro::Task<SentryReportingPreference> SentryReportingPreferenceNotifier::build()
{
    bool enabled = true;
    if (std::optional<StartupPreferenceRead> read = m_reporting.takeStartupPreferenceRead()) {
        if (read->error)
            std::rethrow_exception(read->error);
        enabled = read->value.value_or(true);
    } else {
        enabled = m_store.readEnabled();
    }
    publish({.enabled = enabled,
             .configured = m_configured,
             .restartRequired = m_reporting.restartRequired()});
    // QCoro's task moves from a non-const lvalue given to co_return, so the member leaves
    // through a copy.
    const SentryReportingPreference current = *m_state;
    co_return current;
}

QCoro::Task<SentryReportingChangeResult> SentryReportingPreferenceNotifier::setEnabled(bool enabled,
                                                                                       bool force)
{
    if (!m_state || !m_state->configured)
        co_return SentryReportingChangeResult::Unavailable;
    const SentryReportingPreference before = *m_state;
    if (before.saving)
        co_return SentryReportingChangeResult::Busy;
    if (before.restartRequired || m_reporting.restartRequired()) {
        publish({.enabled = before.enabled, .configured = true, .restartRequired = true});
        co_return SentryReportingChangeResult::RestartRequired;
    }
    if (enabled == before.enabled && !before.runtimeFailed && !force)
        co_return SentryReportingChangeResult::Success;
    publish({.enabled = before.enabled,
             .configured = true,
             .saving = true,
             .runtimeFailed = before.runtimeFailed});
    bool persisted = true;
    try {
        co_await m_store.writeEnabled(enabled);
    } catch (const std::exception&) {
        persisted = false;
    }
    if (!persisted) {
        publish(before);
        co_return SentryReportingChangeResult::PersistenceFailed;
    }
    SentryReportingChangeResult result = SentryReportingChangeResult::Success;
    try {
        co_await m_reporting.setUserOptOut(!enabled);
    } catch (const SentryRestartRequiredException&) {
        result = SentryReportingChangeResult::RestartRequired;
    } catch (const std::exception&) {
        result = SentryReportingChangeResult::RuntimeFailed;
    }
    publish({.enabled = enabled,
             .configured = true,
             .runtimeFailed = result == SentryReportingChangeResult::RuntimeFailed,
             .restartRequired = result == SentryReportingChangeResult::RestartRequired});
    co_return result;
}

void SentryReportingPreferenceNotifier::publish(SentryReportingPreference state)
{
    const bool changed = state != m_state;
    m_state = state;
    if (changed && m_listener)
        m_listener(state);
}

const reactive::Provider<SentryBootstrap*> installedSentryBootstrapProvider{
    [](reactive::Ref&) { return common::Installation<SentryBootstrap>::current(); }};

const reactive::AsyncProvider<SentryReportingPreference> sentryReportingPreferenceProvider(
    [](reactive::Ref ref) -> QCoro::Task<SentryReportingPreference> {
        settings::PreferenceCache* preferences = ref.watch(panelPreferencesProvider);
        SentryBootstrap* reporting = common::Installation<SentryBootstrap>::current();
        if (!preferences || !reporting)
            throw std::logic_error("the crash-report switch was read before start-up set it up");
        SentryReportingPreferenceStore store(*preferences);
        SentryReportingPreferenceNotifier notifier(
            store, *reporting, ref.read(panelConfigProvider).hasCrashReportDsn());
        co_return co_await notifier.build();
    },
    reactive::Lifetime::Kept);

} // namespace xbpanel
