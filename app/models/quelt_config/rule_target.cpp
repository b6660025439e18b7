#include "app/models/quelt_config/rule_target.h"

#include <algorithm>

namespace models {

const std::vector<std::string>& baseTargetNames()
{
    static const std::vector<std::string> kNames{"DIRECT", "REJECT",    "REJECT-DROP",
                                                 "PASS",   "PASS-RULE", "COMPATIBLE"};
    return kNames;
}

const std::vector<std::string>& ruleTargetNames()
{
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names = baseTargetNames();
        names.emplace_back("GLOBAL");
        return names;
    }();
    return kNames;
}

bool isReservedProxyName(std::string_view name)
{
    return std::ranges::find(ruleTargetNames(), name) != ruleTargetNames().end();
}

} // namespace models
