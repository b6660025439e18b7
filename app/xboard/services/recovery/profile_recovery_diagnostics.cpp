#include "app/xboard/services/recovery/profile_recovery_diagnostics.h"

#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

namespace xbpanel {

std::string profileRecoveryWarningName(ProfileRecoveryWarning warning)
{
    switch (warning) {
    case ProfileRecoveryWarning::MalformedMetadata:
        return "malformedMetadata";
    case ProfileRecoveryWarning::InvalidIdentity:
        return "invalidIdentity";
    case ProfileRecoveryWarning::UnsupportedSchema:
        return "unsupportedSchema";
    }
    return {};
}

std::string toString(ProfileRecoveryWarning warning)
{
    return "ProfileRecoveryWarning." + profileRecoveryWarningName(warning);
}

ProfileRecoveryDiagnostics::ProfileRecoveryDiagnostics(Receiver onWarning)
    : m_onWarning(std::move(onWarning))
{}

void ProfileRecoveryDiagnostics::report(ProfileRecoveryWarning warning) noexcept
{
    if (!m_reported.insert(warning).second || !m_onWarning)
        return;
    try {
        m_onWarning(warning);
    } catch (const std::exception&) {
        // The warning is only a report; the sweep that met the leftover goes on.
    }
}

ProfileRecoveryDiagnostics& processRecoveryDiagnostics()
{
    static ProfileRecoveryDiagnostics diagnostics([](ProfileRecoveryWarning warning) {
        SentryBootstrap::captureLog("warning", "Subscription recovery material retained: " +
                                                   profileRecoveryWarningName(warning));
    });
    return diagnostics;
}

} // namespace xbpanel
