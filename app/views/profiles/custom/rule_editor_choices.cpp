#include "app/views/profiles/custom/rule_editor_choices.h"

#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/rule_target.h"

#include <set>

namespace views::profiles {

using models::RuleAction;

std::string ruleActionDescription(RuleAction action, const l10n::AppLocalizations& messages)
{
    switch (action) {
    case RuleAction::Domain:
        return messages.ruleActionDomainDesc();
    case RuleAction::DomainSuffix:
        return messages.ruleActionDomainSuffixDesc();
    case RuleAction::DomainKeyword:
        return messages.ruleActionDomainKeywordDesc();
    case RuleAction::DomainRegex:
        return messages.ruleActionDomainRegexDesc();
    case RuleAction::DomainWildcard:
        return messages.ruleActionDomainWildcardDesc();
    case RuleAction::Geosite:
        return messages.ruleActionGeositeDesc();
    case RuleAction::IpCidr:
        return messages.ruleActionIpCidrDesc();
    case RuleAction::IpCidr6:
        return messages.ruleActionIpCidr6Desc();
    case RuleAction::IpSuffix:
        return messages.ruleActionIpSuffixDesc();
    case RuleAction::IpAsn:
        return messages.ruleActionIpAsnDesc();
    case RuleAction::Geoip:
        return messages.ruleActionGeoipDesc();
    case RuleAction::SrcGeoip:
        return messages.ruleActionSrcGeoipDesc();
    case RuleAction::SrcIpAsn:
        return messages.ruleActionSrcIpAsnDesc();
    case RuleAction::SrcIpCidr:
        return messages.ruleActionSrcIpCidrDesc();
    case RuleAction::SrcIpSuffix:
        return messages.ruleActionSrcIpSuffixDesc();
    case RuleAction::DstPort:
        return messages.ruleActionDstPortDesc();
    case RuleAction::SrcPort:
        return messages.ruleActionSrcPortDesc();
    case RuleAction::InPort:
        return messages.ruleActionInPortDesc();
    case RuleAction::InType:
        return messages.ruleActionInTypeDesc();
    case RuleAction::InUser:
        return messages.ruleActionInUserDesc();
    case RuleAction::InName:
        return messages.ruleActionInNameDesc();
    case RuleAction::RematchName:
        return messages.ruleActionRematchNameDesc();
    case RuleAction::ProcessPath:
        return messages.ruleActionProcessPathDesc();
    case RuleAction::ProcessPathRegex:
        return messages.ruleActionProcessPathRegexDesc();
    case RuleAction::ProcessPathWildcard:
        return messages.ruleActionProcessPathWildcardDesc();
    case RuleAction::ProcessName:
        return messages.ruleActionProcessNameDesc();
    case RuleAction::ProcessNameRegex:
        return messages.ruleActionProcessNameRegexDesc();
    case RuleAction::ProcessNameWildcard:
        return messages.ruleActionProcessNameWildcardDesc();
    case RuleAction::Uid:
        return messages.ruleActionUidDesc();
    case RuleAction::Network:
        return messages.ruleActionNetworkDesc();
    case RuleAction::Dscp:
        return messages.ruleActionDscpDesc();
    case RuleAction::RuleSet:
        return messages.ruleActionRuleSetDesc();
    case RuleAction::And:
        return messages.ruleActionAndDesc();
    case RuleAction::Or:
        return messages.ruleActionOrDesc();
    case RuleAction::Not:
        return messages.ruleActionNotDesc();
    case RuleAction::SubRule:
        return messages.ruleActionSubRuleDesc();
    case RuleAction::Match:
        return messages.ruleActionMatchDesc();
    }
    return {};
}

const std::vector<RuleAction>& customRuleTypes()
{
    static const std::vector<RuleAction> types = [] {
        std::vector<RuleAction> all;
        for (const models::RuleActionTraits& traits : models::kRuleActions)
            if (traits.action != RuleAction::SubRule)
                all.push_back(traits.action);
        return all;
    }();
    return types;
}

std::vector<RuleTargetSection>
ruleTargetSections(const std::optional<models::CustomProfileData>& data,
                   const std::vector<models::CustomProxy>& storedProxies,
                   const l10n::AppLocalizations& messages)
{
    std::set<std::string> groupNames;
    RuleTargetSection groups{messages.ruleTarget(), {}};
    RuleTargetSection proxies{messages.localProxies(), {}};
    if (data) {
        for (const models::ProxyGroup& group : data->proxyGroups) {
            groupNames.insert(group.name);
            groups.choices.push_back({group.name, std::string(models::groupTypeName(group.type))});
        }
        const records::OrderedSet<std::string> listed = models::proxyNames(*data);
        for (const models::CustomProxy& proxy : storedProxies)
            if (listed.contains(proxy.name()))
                proxies.choices.push_back({proxy.name(), proxy.type()});
    }
    RuleTargetSection basic{messages.basicStrategy(), {}};
    for (const std::string& name : models::ruleTargetNames())
        if (!groupNames.contains(name))
            basic.choices.push_back({name, std::nullopt});
    return {std::move(basic), std::move(groups), std::move(proxies)};
}

} // namespace views::profiles
