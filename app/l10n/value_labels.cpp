#include "app/l10n/value_labels.h"

#include "app/l10n/app_localizations.h"

namespace l10n {

std::string exchangeStatusText(const AppLocalizations& messages, int status, bool pending)
{
    if (status != 0)
        return std::to_string(status);
    return pending ? messages.inProgress() : std::string();
}

std::string delayLabel(const AppLocalizations& messages, int delay)
{
    return delay == -1 ? messages.timeout() : messages.delayFailed();
}

std::string ruleTargetLabel(const AppLocalizations& messages, std::string_view target)
{
    return target == "MATCH" ? messages.matchTarget() : std::string(target);
}

std::string dnsTagText(const AppLocalizations& messages, std::string_view key)
{
    if (key == "app")
        return messages.app();
    if (key == "rule")
        return messages.rule();
    if (key == "direct")
        return messages.direct();
    if (key == "proxies")
        return messages.proxies();
    if (key == "other")
        return messages.other();
    if (key == "cache")
        return messages.cache();
    return std::string(key);
}

} // namespace l10n
