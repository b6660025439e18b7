#include "app/views/dashboard/cards/service_view.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace views::dashboard {
namespace {

using models::ProbePhase;
using models::ServiceProbeStatus;
using Words = l10n::AppLocalizations;

QString said(const std::string& value)
{
    return QString::fromStdString(value);
}

QString statusText(const Words& words, ServiceProbeStatus status)
{
    switch (status) {
    case ServiceProbeStatus::Available:
        return said(words.serviceAvailable());
    case ServiceProbeStatus::Unavailable:
        return said(words.serviceUnavailable());
    case ServiceProbeStatus::Restricted:
        return said(words.serviceRestricted());
    case ServiceProbeStatus::DisallowedIsp:
        return said(words.serviceDisallowedIsp());
    case ServiceProbeStatus::Blocked:
        return said(words.serviceBlocked());
    case ServiceProbeStatus::UnsupportedRegion:
        return said(words.serviceUnsupportedRegion());
    case ServiceProbeStatus::OriginalsOnly:
        return said(words.serviceOriginalsOnly());
    case ServiceProbeStatus::ComingSoon:
        return said(words.serviceComingSoon());
    case ServiceProbeStatus::Timeout:
        return said(words.timeout());
    case ServiceProbeStatus::Failed:
        break;
    }
    return said(words.serviceFailed());
}

toolkit::Color statusColor(const lumiq::ColorScheme& scheme, ServiceProbeStatus status)
{
    switch (status) {
    case ServiceProbeStatus::Available:
        return toolkit::Color(scheme.success());
    case ServiceProbeStatus::Unavailable:
    case ServiceProbeStatus::Timeout:
    case ServiceProbeStatus::Failed:
        return toolkit::Color(scheme.error);
    default:
        break;
    }
    return toolkit::Color(scheme.warning());
}

} // namespace

ServiceStatusLabel serviceStatusLabel(const Words& words, const lumiq::ColorScheme& scheme,
                                      const ServiceView& view)
{
    const toolkit::Color secondary(scheme.onSurfaceVariant);
    if (view.check) {
        if (view.check->status != ServiceProbeStatus::Available)
            return {statusText(words, view.check->status), statusColor(scheme, view.check->status)};
        if (view.check->delay)
            return {QString::number(*view.check->delay) + QStringLiteral(" ms"), secondary};
        return {said(words.serviceAvailable()), secondary};
    }
    switch (view.phase) {
    case ProbePhase::Probing:
        return {said(words.loading()), secondary};
    case ProbePhase::Failed:
        return {said(words.serviceFailed()), toolkit::Color(scheme.error)};
    default:
        break;
    }
    return {said(words.servicePending()), secondary};
}

std::optional<toolkit::Color> serviceDotColor(const lumiq::ColorScheme& scheme,
                                              const ServiceView& view)
{
    if (view.check)
        return statusColor(scheme, view.check->status);
    if (view.phase == ProbePhase::Failed)
        return toolkit::Color(scheme.error);
    return std::nullopt;
}

bool isServiceIssue(const ServiceView& view)
{
    return view.check ? view.check->status != ServiceProbeStatus::Available
                      : view.phase == ProbePhase::Failed;
}

} // namespace views::dashboard
