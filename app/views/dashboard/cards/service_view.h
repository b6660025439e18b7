#pragma once

#include "app/models/core/probe_entry.h"
#include "app/models/core/service_check.h"

#include "toolkit/painting/color.h"

#include <QString>

#include <optional>

namespace l10n {
class AppLocalizations;
}
namespace lumiq {
struct ColorScheme;
}

namespace views::dashboard {

// One service as the card and the sheet show it: the phase as displayed, and the check unless
// the start hold hides it.
struct ServiceView {
    models::ServiceTarget target = models::ServiceTarget::Google;
    models::ProbePhase phase = models::ProbePhase::Empty;
    std::optional<models::ServiceCheck> check;
};

struct ServiceStatusLabel {
    QString text;
    toolkit::Color color;
};

// The outcome in words: the latency of an available service in the secondary colour, a refusal
// in its tone (error for unreachable, warning for the others).
[[nodiscard]] ServiceStatusLabel serviceStatusLabel(const l10n::AppLocalizations& words,
                                                    const lumiq::ColorScheme& scheme,
                                                    const ServiceView& view);
// The badge's dot: none until something is known.
[[nodiscard]] std::optional<toolkit::Color> serviceDotColor(const lumiq::ColorScheme& scheme,
                                                            const ServiceView& view);
[[nodiscard]] bool isServiceIssue(const ServiceView& view);

} // namespace views::dashboard
