#pragma once

#include "app/common/network/ip_quality_replies.h"
#include "app/models/ip_quality/ip_quality.h"

#include "toolkit/painting/color.h"

#include <QString>

#include <optional>
#include <vector>

namespace l10n {
class AppLocalizations;
}
namespace lumiq {
struct ColorScheme;
}

namespace features::ip_quality {

// How a quality report reads on screen: its level, type, flags, the service that answered and
// why a service gave no answer.
[[nodiscard]] QString ipQualityLevelText(const l10n::AppLocalizations& words,
                                         models::IpQualityLevel level);
[[nodiscard]] QString ipTypeText(const l10n::AppLocalizations& words, models::IpType type);
// The set flags in the order Tor, abuse history, VPN, proxy.
[[nodiscard]] std::vector<QString> ipFlagTexts(const l10n::AppLocalizations& words,
                                               const models::IpQuality& report);
// The service by the host it is asked at, so that a user can tell which one answered.
[[nodiscard]] QString ipQualitySourceLabel(models::IpQualitySource source);
[[nodiscard]] QString ipQualitySourceStatusText(const l10n::AppLocalizations& words,
                                                network::IpQualitySourceStatus status);
// Good in the success colour, risky in the error colour; none keeps the surrounding colour.
[[nodiscard]] std::optional<toolkit::Color> ipQualityLevelColor(const lumiq::ColorScheme& scheme,
                                                                models::IpQualityLevel level);

} // namespace features::ip_quality
