#include "app/providers/actions/proxies_from_definitions.h"

#include "app/common/snowflake.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/models/quelt_config/unique_names.h"

namespace providers {

std::vector<models::CustomProxy>
proxiesFromDefinitions(const std::vector<records::Json>& definitions,
                       const std::vector<models::CustomProxy>& existing,
                       const std::set<std::string>& groupNames)
{
    models::UniqueNames names({models::ruleTargetNames().begin(), models::ruleTargetNames().end()});
    for (const std::string& name : groupNames)
        names.add(name);
    for (const models::CustomProxy& proxy : existing)
        names.add(proxy.name());
    std::vector<models::CustomProxy> proxies;
    proxies.reserve(definitions.size());
    for (const records::Json& definition : definitions) {
        records::Json named = definition;
        named["name"] = names.take(models::proxyDisplayName(definition));
        proxies.push_back(models::CustomProxy::create(named, common::snowflake().id()));
    }
    return proxies;
}

} // namespace providers
