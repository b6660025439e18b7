#include "app/views/profiles/custom/decoded_proxy_names.h"

#include "app/models/quelt_config/rule_target.h"

namespace views::profiles {

std::unordered_set<std::string> reservedProxyNames(const std::vector<std::string>& groupNames)
{
    std::unordered_set<std::string> names(groupNames.begin(), groupNames.end());
    names.insert(models::ruleTargetNames().begin(), models::ruleTargetNames().end());
    return names;
}

records::OrderedSet<models::ProxyField> stillEmptyOptions(const models::CustomProxy& proxy)
{
    records::OrderedSet<models::ProxyField> empty;
    for (const models::ProxyField field : proxy.emptyOptions)
        if (!proxy.fieldValue(field))
            empty.insert(field);
    return empty;
}

} // namespace views::profiles
