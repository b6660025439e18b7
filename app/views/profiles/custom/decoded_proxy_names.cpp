#include "app/views/profiles/custom/decoded_proxy_names.h"

#include <string_view>

namespace custom_editor {

std::unordered_set<std::string> reservedProxyNames(const std::vector<std::string>& groupNames)
{
    static constexpr std::string_view kPolicyNames[] = {
        "DIRECT", "REJECT", "REJECT-DROP", "COMPATIBLE", "PASS", "PASS-RULE", "GLOBAL"};
    std::unordered_set<std::string> names(groupNames.begin(), groupNames.end());
    for (const std::string_view name : kPolicyNames)
        names.emplace(name);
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

} // namespace custom_editor
