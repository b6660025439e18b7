#include "app/models/quelt_config/mitm_rules.h"

namespace models {
namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

records::Json MitmRules::toJson() const
{
    records::Json json = records::Json::object();
    for (const auto& entry : records::kWireTable<MitmList>.entries)
        json[std::string(entry.text)] = list(entry.value);
    return json;
}

std::pair<MitmRules, std::vector<std::string>>
buildMitmRules(const std::vector<std::string>& hostnames,
               const std::vector<MitmModuleLists>& modules)
{
    MitmRules rules;
    std::vector<std::string> ruleLines;
    auto& hosts = rules.list(MitmList::Hostname);
    hosts = hostnames;
    for (const MitmModuleLists& module : modules)
        append(hosts, module.insertedHostnames);
    for (const MitmModuleLists& module : modules) {
        append(hosts, module.hostnames);
        append(rules.list(MitmList::UrlRewrite), module.urlRewrites);
        append(rules.list(MitmList::HeaderRewrite), module.headerRewrites);
        append(rules.list(MitmList::BodyRewrite), module.bodyRewrites);
        append(rules.list(MitmList::MapLocal), module.mapLocals);
        append(rules.list(MitmList::Script), module.scripts);
        append(ruleLines, module.rules);
    }
    return {std::move(rules), std::move(ruleLines)};
}

} // namespace models
