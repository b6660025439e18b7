#pragma once

#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/rule_action.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// The one-line description of a rule type in the type sheet.
[[nodiscard]] std::string ruleActionDescription(models::RuleAction action,
                                                const l10n::AppLocalizations& messages);

// The types a custom profile's rule can take, in declared order: every one but SUB-RULE, which
// custom profiles have no sub-rules for.
[[nodiscard]] const std::vector<models::RuleAction>& customRuleTypes();

struct RuleTargetChoice {
    std::string name;
    // The group's type or the proxy's type; none for a built-in policy.
    std::optional<std::string> detail;
    friend bool operator==(const RuleTargetChoice&, const RuleTargetChoice&) = default;
};

struct RuleTargetSection {
    std::string title;
    std::vector<RuleTargetChoice> choices;
    friend bool operator==(const RuleTargetSection&, const RuleTargetSection&) = default;
};

// The target sheet's sections: the built-in policies and "GLOBAL" but those a group of the
// profile is named like (the core routes such a name to the group), the profile's groups, and
// the stored custom proxies some group lists. Without the profile's data only the policies.
[[nodiscard]] std::vector<RuleTargetSection>
ruleTargetSections(const std::optional<models::CustomProfileData>& data,
                   const std::vector<models::CustomProxy>& storedProxies,
                   const l10n::AppLocalizations& messages);

} // namespace views::profiles
