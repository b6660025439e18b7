#pragma once

#include "app/models/record/wire_enum.h"

#include <array>
#include <string_view>

namespace models {

// Rule types. The position of a value is its stored index, so new types only ever go last.
enum class RuleAction {
    Domain,
    DomainSuffix,
    DomainKeyword,
    DomainRegex,
    DomainWildcard,
    Geosite,
    IpCidr,
    IpCidr6,
    IpSuffix,
    IpAsn,
    Geoip,
    SrcGeoip,
    SrcIpAsn,
    SrcIpCidr,
    SrcIpSuffix,
    DstPort,
    SrcPort,
    InPort,
    InType,
    InUser,
    InName,
    RematchName,
    ProcessPath,
    ProcessPathRegex,
    ProcessPathWildcard,
    ProcessName,
    ProcessNameRegex,
    ProcessNameWildcard,
    Uid,
    Network,
    Dscp,
    RuleSet,
    And,
    Or,
    Not,
    SubRule,
    Match,
};

// How a rule type's payload is checked.
enum class PayloadCheck { None, Ports, NumberList, Network, Dscp };

struct RuleActionTraits {
    RuleAction action;
    // The member name as the application's own JSON writes it ("DOMAIN_SUFFIX").
    std::string_view name;
    // The word that starts a rule line ("DOMAIN-SUFFIX").
    std::string_view keyword;
    PayloadCheck check;
    bool keepsPayloadCommas;
    bool supportsNoResolve;
    bool hasNestedRules;
};

inline constexpr std::array<RuleActionTraits, 37> kRuleActions{{
    {RuleAction::Domain, "DOMAIN", "DOMAIN", PayloadCheck::None, false, false, false},
    {RuleAction::DomainSuffix, "DOMAIN_SUFFIX", "DOMAIN-SUFFIX", PayloadCheck::None, false, false,
     false},
    {RuleAction::DomainKeyword, "DOMAIN_KEYWORD", "DOMAIN-KEYWORD", PayloadCheck::None, false,
     false, false},
    {RuleAction::DomainRegex, "DOMAIN_REGEX", "DOMAIN-REGEX", PayloadCheck::None, true, false,
     false},
    {RuleAction::DomainWildcard, "DOMAIN_WILDCARD", "DOMAIN-WILDCARD", PayloadCheck::None, false,
     false, false},
    {RuleAction::Geosite, "GEOSITE", "GEOSITE", PayloadCheck::None, false, false, false},
    {RuleAction::IpCidr, "IP_CIDR", "IP-CIDR", PayloadCheck::None, false, true, false},
    {RuleAction::IpCidr6, "IP_CIDR6", "IP-CIDR6", PayloadCheck::None, false, true, false},
    {RuleAction::IpSuffix, "IP_SUFFIX", "IP-SUFFIX", PayloadCheck::None, false, true, false},
    {RuleAction::IpAsn, "IP_ASN", "IP-ASN", PayloadCheck::None, false, true, false},
    {RuleAction::Geoip, "GEOIP", "GEOIP", PayloadCheck::None, false, true, false},
    {RuleAction::SrcGeoip, "SRC_GEOIP", "SRC-GEOIP", PayloadCheck::None, false, false, false},
    {RuleAction::SrcIpAsn, "SRC_IP_ASN", "SRC-IP-ASN", PayloadCheck::None, false, false, false},
    {RuleAction::SrcIpCidr, "SRC_IP_CIDR", "SRC-IP-CIDR", PayloadCheck::None, false, false, false},
    {RuleAction::SrcIpSuffix, "SRC_IP_SUFFIX", "SRC-IP-SUFFIX", PayloadCheck::None, false, false,
     false},
    {RuleAction::DstPort, "DST_PORT", "DST-PORT", PayloadCheck::Ports, false, false, false},
    {RuleAction::SrcPort, "SRC_PORT", "SRC-PORT", PayloadCheck::Ports, false, false, false},
    {RuleAction::InPort, "IN_PORT", "IN-PORT", PayloadCheck::Ports, false, false, false},
    {RuleAction::InType, "IN_TYPE", "IN-TYPE", PayloadCheck::None, false, false, false},
    {RuleAction::InUser, "IN_USER", "IN-USER", PayloadCheck::None, false, false, false},
    {RuleAction::InName, "IN_NAME", "IN-NAME", PayloadCheck::None, false, false, false},
    {RuleAction::RematchName, "REMATCH_NAME", "REMATCH-NAME", PayloadCheck::None, false, false,
     false},
    {RuleAction::ProcessPath, "PROCESS_PATH", "PROCESS-PATH", PayloadCheck::None, false, false,
     false},
    {RuleAction::ProcessPathRegex, "PROCESS_PATH_REGEX", "PROCESS-PATH-REGEX", PayloadCheck::None,
     true, false, false},
    {RuleAction::ProcessPathWildcard, "PROCESS_PATH_WILDCARD", "PROCESS-PATH-WILDCARD",
     PayloadCheck::None, false, false, false},
    {RuleAction::ProcessName, "PROCESS_NAME", "PROCESS-NAME", PayloadCheck::None, false, false,
     false},
    {RuleAction::ProcessNameRegex, "PROCESS_NAME_REGEX", "PROCESS-NAME-REGEX", PayloadCheck::None,
     true, false, false},
    {RuleAction::ProcessNameWildcard, "PROCESS_NAME_WILDCARD", "PROCESS-NAME-WILDCARD",
     PayloadCheck::None, false, false, false},
    {RuleAction::Uid, "UID", "UID", PayloadCheck::NumberList, false, false, false},
    {RuleAction::Network, "NETWORK", "NETWORK", PayloadCheck::Network, false, false, false},
    {RuleAction::Dscp, "DSCP", "DSCP", PayloadCheck::Dscp, false, false, false},
    {RuleAction::RuleSet, "RULE_SET", "RULE-SET", PayloadCheck::None, false, true, false},
    {RuleAction::And, "AND", "AND", PayloadCheck::None, true, false, true},
    {RuleAction::Or, "OR", "OR", PayloadCheck::None, true, false, true},
    {RuleAction::Not, "NOT", "NOT", PayloadCheck::None, true, false, true},
    {RuleAction::SubRule, "SUB_RULE", "SUB-RULE", PayloadCheck::None, true, false, true},
    {RuleAction::Match, "MATCH", "MATCH", PayloadCheck::None, false, false, false},
}};

[[nodiscard]] constexpr const RuleActionTraits& traitsOf(RuleAction action)
{
    return kRuleActions[static_cast<std::size_t>(action)];
}

[[nodiscard]] constexpr std::string_view keywordOf(RuleAction action)
{
    return traitsOf(action).keyword;
}

// The type whose keyword is exactly keyword (already upper-cased), if any.
[[nodiscard]] constexpr const RuleActionTraits* ruleActionOfKeyword(std::string_view keyword)
{
    for (const auto& traits : kRuleActions) {
        if (traits.keyword == keyword)
            return &traits;
    }
    return nullptr;
}

constexpr auto wireTable(RuleAction)
{
    std::array<records::WireEntry<RuleAction>, kRuleActions.size()> entries{};
    for (std::size_t i = 0; i < kRuleActions.size(); ++i)
        entries[i] = {kRuleActions[i].action, kRuleActions[i].name};
    return records::WireTable<RuleAction, kRuleActions.size()>{entries, std::nullopt};
}

} // namespace models
