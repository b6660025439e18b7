#include "app/providers/actions/local_proxy_from_definition.h"

#include "app/models/quelt_config/proxy_definition_merge.h"

namespace providers {

std::pair<std::optional<records::Json>, std::string>
localProxyFromDefinition(const records::Json& definition,
                         const std::vector<records::Json>& existing,
                         const std::set<std::string>& reserved)
{
    const models::ProxyMerge merge =
        models::mergeProxyDefinitions({definition}, existing, reserved);
    std::optional<records::Json> added;
    if (!merge.added.empty())
        added = merge.added.front();
    return {std::move(added), merge.finalNames.front()};
}

} // namespace providers
