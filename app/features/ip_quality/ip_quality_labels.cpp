/*
 * Maps the enums and flags of a quality report to localized words, service labels and theme
 * colours, without keeping any state. The enum switches have no default branch: the last
 * enumerator breaks out to the return after the switch, which also catches a value outside the
 * enum. The detail page and the address text share the level colour, so both tint a level alike.
 */
#include "app/features/ip_quality/ip_quality_labels.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace features::ip_quality {
namespace {

QString wordText(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

// Risky shares the final return, so a value that matches no case is worded as the worst level
// rather than as a good one.
QString ipQualityLevelText(const l10n::AppLocalizations& words, models::IpQualityLevel level)
{
    switch (level) {
    case models::IpQualityLevel::Good:
        return wordText(words.ipQualityGood());
    case models::IpQualityLevel::Normal:
        return wordText(words.ipQualityNormal());
    case models::IpQualityLevel::Risky:
        break;
    }
    return wordText(words.ipQualityRisky());
}

// Hosting takes the final return, which is also what an unmatched value gets.
QString ipTypeText(const l10n::AppLocalizations& words, models::IpType type)
{
    switch (type) {
    case models::IpType::Residential:
        return wordText(words.ipTypeResidential());
    case models::IpType::Mobile:
        return wordText(words.ipTypeMobile());
    case models::IpType::Business:
        return wordText(words.ipTypeBusiness());
    case models::IpType::Hosting:
        break;
    }
    return wordText(words.ipTypeHosting());
}

// The flags are independent and the order is that of the checks, not of severity computed from the
// report. With isAbuser and isProxy set the result is the abuse text, then the proxy text; with
// none set it is empty, which the caller has to handle.
std::vector<QString> ipFlagTexts(const l10n::AppLocalizations& words,
                                 const models::IpQuality& report)
{
    std::vector<QString> flags;
    if (report.isTor)
        flags.push_back(wordText(words.ipFlagTor()));
    if (report.isAbuser)
        flags.push_back(wordText(words.ipFlagAbuser()));
    if (report.isVpn)
        flags.push_back(wordText(words.ipFlagVpn()));
    if (report.isProxy)
        flags.push_back(wordText(words.ipFlagProxy()));
    return flags;
}

QString ipQualitySourceLabel(models::IpQualitySource source)
{
    using enum models::IpQualitySource;
    switch (source) {
    case IpApi:
        return QStringLiteral("myip.com");
    case IpQualityScore:
        return QStringLiteral("ip-api.com");
    case ProxyCheck:
        return QStringLiteral("ipquery.io");
    case IpData:
        return QStringLiteral("ipdata.co");
    case AbuseIpDb:
        return QStringLiteral("proxycheck.io");
    case IpRegistry:
        break;
    }
    return QStringLiteral("ipapi.is");
}

// Failed is the general case: its wording also serves a status that matches none of the others.
QString ipQualitySourceStatusText(const l10n::AppLocalizations& words,
                                  network::IpQualitySourceStatus status)
{
    using enum network::IpQualitySourceStatus;
    switch (status) {
    case NoType:
        return wordText(words.ipSourceNoType());
    case Timeout:
        return wordText(words.timeout());
    case RateLimited:
        return wordText(words.ipSourceRateLimited());
    case IpMismatch:
        return wordText(words.ipSourceIpMismatch());
    case Failed:
        break;
    }
    return wordText(words.serviceFailed());
}

// An empty result means that the caller should leave its text style alone. Callers must not treat
// it as an error, since Normal returns it on purpose.
std::optional<toolkit::Color> ipQualityLevelColor(const lumiq::ColorScheme& scheme,
                                                  models::IpQualityLevel level)
{
    switch (level) {
    case models::IpQualityLevel::Good:
        return toolkit::Color(scheme.success());
    case models::IpQualityLevel::Normal:
        return std::nullopt;
    case models::IpQualityLevel::Risky:
        break;
    }
    return toolkit::Color(scheme.error);
}

} // namespace features::ip_quality
