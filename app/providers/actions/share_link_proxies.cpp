#include "app/providers/actions/share_link_proxies.h"

#include "app/common/message_exception.h"
#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/presentation/current_messages.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <set>

namespace providers {
namespace {

bool isDefinition(const records::Json& value)
{
    return value.is_object();
}

std::string numbered(const std::string& base, int counter)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%02d", counter);
    return base + suffix;
}

std::string freeName(const std::string& base, const std::set<std::string>& taken)
{
    std::string candidate = base;
    for (int counter = 1; taken.contains(candidate); ++counter)
        candidate = numbered(base, counter);
    return candidate;
}

} // namespace

std::vector<records::Json>
uniquelyNamedProxies(const std::vector<std::string>& links,
                     const std::vector<std::vector<records::Json>>& decoded)
{
    const auto messages = presentation::currentMessages();
    if (links.empty())
        throw common::MessageException(messages->shareLinksInvalid());
    std::set<std::string> taken(models::ruleTargetNames().begin(), models::ruleTargetNames().end());
    std::vector<records::Json> proxies;
    for (std::size_t index = 0; index < links.size(); ++index) {
        const bool readable =
            index < decoded.size() && std::ranges::any_of(decoded[index], isDefinition);
        if (!readable)
            throw common::MessageException(links.size() == 1
                                               ? messages->shareLinksInvalid()
                                               : messages->shareLinkUnreadable(links[index]));
        for (const records::Json& definition : decoded[index] | std::views::filter(isDefinition)) {
            const std::string name = freeName(models::proxyDisplayName(definition), taken);
            taken.insert(name);
            records::Json named = definition;
            named["name"] = name;
            proxies.push_back(std::move(named));
        }
    }
    return proxies;
}

std::string shareLinkLabelHint(const std::vector<records::Json>& proxies)
{
    if (proxies.empty())
        return {};
    const std::string first = proxies.front().value("name", std::string());
    if (proxies.size() == 1)
        return first;
    return presentation::currentMessages()->proxiesProfileLabel(
        first, static_cast<std::int64_t>(proxies.size()));
}

} // namespace providers
