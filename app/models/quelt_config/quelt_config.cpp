#include "app/models/quelt_config/quelt_config.h"

#include "app/models/record/json_reader.h"

namespace models {
namespace {

std::vector<std::string> keysOf(const records::JsonReader& in, std::string_view key)
{
    std::vector<std::string> names;
    const records::Json* object = in.find(key);
    if (!object)
        return names;
    if (!object->is_object())
        throw records::wrongKind("an object", *object).underKey(key);
    for (const auto& [name, value] : object->items())
        names.push_back(name);
    return names;
}

} // namespace

QueltConfig QueltConfig::fromOutbounds(const records::Json& json,
                                       const std::function<std::int64_t()>& newId)
{
    const records::JsonReader in(json);
    QueltConfig config;
    if (const records::Json* groups = in.find("proxy-groups")) {
        if (!groups->is_array())
            throw records::wrongKind("a list", *groups).underKey("proxy-groups");
        for (std::size_t i = 0; i < groups->size(); ++i) {
            try {
                config.proxyGroups.push_back(ProxyGroup::fromJson((*groups)[i], newId));
            } catch (const records::JsonTypeError& error) {
                throw error.atIndex(i).underKey("proxy-groups");
            }
        }
    }
    if (const records::Json* rules = in.find("rules")) {
        try {
            config.rules = readRuleLines(*rules, newId);
        } catch (const records::JsonTypeError& error) {
            throw error.underKey("rules");
        }
    }
    in.read("proxies", config.proxies);
    config.proxyProviders = keysOf(in, "proxy-providers");
    config.ruleProviders = keysOf(in, "rule-providers");
    config.subRules = keysOf(in, "sub-rules");
    return config;
}

records::Json QueltConfig::toJson() const
{
    records::Json groups = records::Json::array();
    for (const auto& group : proxyGroups)
        groups.push_back(group.toJson());
    records::Json ruleList = records::Json::array();
    for (const auto& rule : rules)
        ruleList.push_back(rule.toJson());
    return records::JsonWriter()
        .addJson("proxy-groups", std::move(groups))
        .addJson("rules", std::move(ruleList))
        .add("proxies", proxies)
        .add("proxy-providers", proxyProviders)
        .add("rule-providers", ruleProviders)
        .add("sub-rules", subRules)
        .take();
}

} // namespace models
