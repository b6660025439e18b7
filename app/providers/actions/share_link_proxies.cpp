#include "app/providers/actions/share_link_proxies.h"

#include "app/common/message_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/quelt_config/unique_names.h"

#include <algorithm>
#include <ranges>

namespace providers {
namespace {

bool isDefinition(const records::Json& value)
{
    return value.is_object();
}

} // namespace

std::vector<records::Json>
uniquelyNamedProxies(const std::vector<std::string>& links,
                     const std::vector<std::vector<records::Json>>& decoded,
                     const l10n::AppLocalizations& messages)
{
    if (links.empty())
        throw common::MessageException(messages.shareLinksInvalid());
    models::UniqueNames names({models::ruleTargetNames().begin(), models::ruleTargetNames().end()});
    std::vector<records::Json> proxies;
    for (std::size_t index = 0; index < links.size(); ++index) {
        const bool readable =
            index < decoded.size() && std::ranges::any_of(decoded[index], isDefinition);
        if (!readable)
            throw common::MessageException(links.size() == 1
                                               ? messages.shareLinksInvalid()
                                               : messages.shareLinkUnreadable(links[index]));
        for (const records::Json& definition : decoded[index] | std::views::filter(isDefinition)) {
            records::Json named = definition;
            named["name"] = names.take(models::proxyDisplayName(definition));
            proxies.push_back(std::move(named));
        }
    }
    return proxies;
}

std::string shareLinkLabelHint(const std::vector<records::Json>& proxies,
                               const l10n::AppLocalizations& messages)
{
    if (proxies.empty())
        return {};
    const std::string first = proxies.front().value("name", std::string());
    if (proxies.size() == 1)
        return first;
    return messages.proxiesProfileLabel(first, static_cast<std::int64_t>(proxies.size()));
}

} // namespace providers
