/*
 * Suggestions for a rule are chosen by counting the comma-separated fields typed so far: the last
 * field is the prefix being completed, and the first names the rule type that decides what fits.
 * The entry point looks at parentheses first, to tell a plain rule from a caret inside a nested
 * condition or after a closed one, and passes the first two cases to the field-by-field
 * completion. A static table of rule types supplies examples, fixed payloads and whether options
 * apply, while the names of proxies, groups, providers and sub-rules come from the document.
 */
#include "app/features/editor/rule_completion.h"

#include "app/features/editor/completion_matcher.h"
#include "app/models/quelt_config/rule_action.h"
#include "app/models/quelt_config/rule_target.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace features::editor {

namespace {

using models::RuleAction;

// Whether the text being completed is a condition inside parentheses, where neither a target nor a
// match-all rule fits.
enum class Nested { No, Yes };

// `example` is shown as the detail of the type's suggestion, `payloads` are the fixed values
// offered for the second field, and `takesOptions` says whether "no-resolve" and "src" are
// offered. The views point at string literals, so they never dangle.
struct RuleType {
    RuleAction action;
    std::string_view example;
    std::vector<std::string_view> payloads;
    bool takesOptions = false;
};

// Suggestion order, which differs from the stored order of RuleAction.
const std::vector<RuleType>& ruleTypes()
{
    // Built on the first call and never changed, so pointers into it, such as those typeNamed
    // returns, stay valid. A new rule type needs an entry here to be suggested.
    static const std::vector<RuleType> types{
        {RuleAction::Domain, "www.example.com", {}},
        {RuleAction::DomainSuffix, "example.com", {}},
        {RuleAction::DomainKeyword, "example", {}},
        {RuleAction::DomainWildcard, "*.example.com", {}},
        {RuleAction::DomainRegex, "^(.+\\.)?example\\.com$", {}},
        {RuleAction::Geosite,
         "cn",
         {"cn",       "geolocation-!cn", "geolocation-cn", "private",  "category-ads-all",
          "gfw",      "google",          "youtube",        "github",   "microsoft",
          "apple",    "openai",          "anthropic",      "telegram", "twitter",
          "facebook", "netflix",         "spotify",        "steam",    "tiktok",
          "bilibili"}},
        {RuleAction::IpCidr, "192.168.0.0/16", {}, true},
        {RuleAction::IpCidr6, "fc00::/7", {}, true},
        {RuleAction::IpSuffix, "8.8.8.8/24", {}, true},
        {RuleAction::IpAsn, "13335", {}, true},
        {RuleAction::Geoip,
         "CN",
         {"CN", "private", "LAN", "telegram", "google", "netflix", "facebook", "twitter",
          "cloudflare"},
         true},
        {RuleAction::SrcGeoip, "CN", {"CN", "private", "LAN"}},
        {RuleAction::SrcIpAsn, "13335", {}},
        {RuleAction::SrcIpCidr, "192.168.1.0/24", {}},
        {RuleAction::SrcIpSuffix, "192.168.1.1/24", {}},
        {RuleAction::DstPort, "443", {}},
        {RuleAction::SrcPort, "7777", {}},
        {RuleAction::InPort, "7890", {}},
        {RuleAction::InType,
         "SOCKS/HTTP",
         {"HTTP",  "HTTPS",  "SOCKS4",      "SOCKS5",      "REDIR",     "TPROXY",
          "TUN",   "INNER",  "SOCKS",       "SHADOWSOCKS", "SNELL",     "VMESS",
          "VLESS", "TROJAN", "TUNNEL",      "TUIC",        "HYSTERIA2", "ANYTLS",
          "MIERU", "SUDOKU", "TRUSTTUNNEL", "SHADOWQUIC"}},
        {RuleAction::InUser, "user", {}},
        {RuleAction::InName, "listener", {}},
        {RuleAction::RematchName, "rematch", {}},
        {RuleAction::ProcessName, "curl", {}},
        {RuleAction::ProcessNameRegex, ".*telegram.*", {}},
        {RuleAction::ProcessNameWildcard, "*telegram*", {}},
        {RuleAction::ProcessPath, "/usr/bin/curl", {}},
        {RuleAction::ProcessPathRegex, ".*bin/curl", {}},
        {RuleAction::ProcessPathWildcard, "/usr/bin/*", {}},
        {RuleAction::Uid, "1001", {}},
        {RuleAction::Network, "udp", {"tcp", "udp"}},
        {RuleAction::Dscp, "4", {}},
        {RuleAction::RuleSet, "provider", {}, true},
        {RuleAction::SubRule, "(NETWORK,tcp)", {}},
        {RuleAction::And, "((DOMAIN,\u2026),(NETWORK,udp))", {}},
        {RuleAction::Or, "((DOMAIN,\u2026),(NETWORK,udp))", {}},
        {RuleAction::Not, "((DOMAIN,\u2026))", {}},
        {RuleAction::Match, "", {}},
    };
    return types;
}

// The comparison is exact, so callers pass the text through upperTypeOf first. Null means an
// unknown or half-typed type, for which no payloads or options are offered.
const RuleType* typeNamed(std::string_view keyword)
{
    for (const RuleType& type : ruleTypes()) {
        if (models::keywordOf(type.action) == keyword)
            return &type;
    }
    return nullptr;
}

// The result is a view into `text`, or an empty one when there is nothing but spaces and tabs.
std::string_view trimmedStart(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string upperTypeOf(std::string_view field)
{
    std::string type(trimmedStart(field));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t'))
        type.pop_back();
    // Upper case lets a type typed in small letters match its keyword. The unsigned char parameter
    // matters because std::toupper is undefined for negative values, which bytes outside ASCII can
    // have.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return type;
}

// Always returns at least one field, so callers may use front() and back() unchecked. A trailing
// comma adds an empty last field: "a,b," gives "a", "b" and "", which is how a newly started field
// is recognised. The fields are views into `text`.
std::vector<std::string_view> splitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', start)) {
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::vector<CompletionSuggestion> typeSuggestions(WithTarget withTarget, Nested nested)
{
    std::vector<CompletionSuggestion> suggestions;
    for (const RuleType& type : ruleTypes()) {
        const bool match = type.action == RuleAction::Match;
        // Both types need something after the condition that is absent without a target. Nested
        // conditions are completed with WithTarget::No, so neither appears there.
        if ((match && (nested == Nested::Yes || withTarget == WithTarget::No)) ||
            (type.action == RuleAction::SubRule && withTarget == WithTarget::No))
            continue;
        const std::string keyword(models::keywordOf(type.action));
        // Logic types insert the double parentheses of their first nested condition as well; the
        // other types insert only the comma that starts the next field.
        const bool logic = type.action == RuleAction::And || type.action == RuleAction::Or ||
                           type.action == RuleAction::Not;
        suggestions.push_back(
            {keyword, std::string(type.example), keyword + (logic ? ",(($0))" : ",")});
    }
    return suggestions;
}

// The number of fields gives the position. With a target, "RULE-SET,a," has three fields and
// offers policies, and "RULE-SET,a,b," has four and offers options. Without a target the options
// already start at the third field.
std::optional<Completion> fieldCompletion(const DocumentNames& names, std::string_view text,
                                          WithTarget withTarget, Nested nested)
{
    const std::vector<std::string_view> fields = splitFields(text);
    const std::string_view prefix = trimmedStart(fields.back());
    const std::string type = upperTypeOf(fields.front());
    const RuleType* known = typeNamed(type);
    if (fields.size() == 1)
        return complete(prefix, typeSuggestions(withTarget, nested));
    // This type has no payload, so its second field is the target. The check must come before the
    // general payload branch.
    if (fields.size() == 2 && type == "MATCH") {
        if (withTarget == WithTarget::No)
            return std::nullopt;
        return complete(prefix, policyNames(names, WithGlobal::Yes));
    }
    if (fields.size() == 2) {
        // The payload names a provider declared in the document, so the table holds no fixed
        // values for it.
        if (type == "RULE-SET")
            return complete(prefix, plainSuggestions(names.ruleProviders));
        std::vector<CompletionSuggestion> payloads;
        if (known) {
            for (const std::string_view payload : known->payloads)
                payloads.push_back({std::string(payload), std::nullopt, std::nullopt});
        }
        return complete(prefix, payloads);
    }
    // Must precede the options branch, which also accepts three fields.
    if (fields.size() == 3 && withTarget == WithTarget::Yes && nested == Nested::No)
        return complete(prefix, policyNames(names, WithGlobal::Yes));
    if (fields.size() == 3 || fields.size() == 4) {
        if (!known || !known->takesOptions)
            return complete(prefix, {});
        return complete(prefix, {{"no-resolve", std::nullopt, std::nullopt},
                                 {"src", std::nullopt, std::nullopt}});
    }
    return std::nullopt;
}

} // namespace

std::vector<CompletionSuggestion> policyNames(const DocumentNames& names, WithGlobal withGlobal)
{
    std::vector<CompletionSuggestion> suggestions;
    for (const auto& [name, type] : names.groups)
        suggestions.push_back({name, type, std::nullopt});
    for (const auto& [name, type] : names.proxies)
        suggestions.push_back({name, type, std::nullopt});
    // The two lists differ in whether "GLOBAL" is among the built-in targets.
    const std::vector<std::string>& targets =
        withGlobal == WithGlobal::Yes ? models::ruleTargetNames() : models::baseTargetNames();
    for (const std::string& target : targets) {
        // A group that bears the name of a built-in target is already in the list with its type,
        // so the built-in one is left out.
        const bool shadowed = std::any_of(names.groups.begin(), names.groups.end(),
                                          [&](const auto& group) { return group.first == target; });
        if (!shadowed)
            suggestions.push_back({target, std::nullopt, std::nullopt});
    }
    return suggestions;
}

std::optional<Completion> ruleCompletion(const DocumentNames& names, std::string_view text,
                                         WithTarget withTarget)
{
    const std::string type = upperTypeOf(splitFields(text).front());
    if (text.find('(') == std::string_view::npos)
        return fieldCompletion(names, text, withTarget, Nested::No);
    const auto opened = std::count(text.begin(), text.end(), '(');
    const auto closed = std::count(text.begin(), text.end(), ')');
    // More "(" than ")" means the caret is inside a condition, and the text after the last "(" is
    // completed as a rule of its own. For "AND,((DOMAIN,a),(NETWORK,u" the counts are 3 and 1, and
    // "NETWORK,u" is completed with the prefix "u".
    if (opened > closed)
        return fieldCompletion(names, text.substr(text.rfind('(') + 1), WithTarget::No,
                               Nested::Yes);
    // There is at least one "(" here and no fewer ")", so rfind finds a position.
    const std::string_view tail = text.substr(text.rfind(')') + 1);
    // The tail must hold exactly one comma, at its start: after "AND,((DOMAIN,a))," it is "," and
    // the target follows. A second comma means the target is finished, and nothing is offered.
    if (withTarget == WithTarget::Yes && tail.starts_with(',') &&
        tail.find(',', 1) == std::string_view::npos) {
        const std::string_view prefix = trimmedStart(tail.substr(1));
        // A sub-rule's last field names a rule set of the document instead of a policy.
        if (type == "SUB-RULE")
            return complete(prefix, plainSuggestions(names.subRules));
        return complete(prefix, policyNames(names, WithGlobal::Yes));
    }
    return std::nullopt;
}

} // namespace features::editor
