#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Routing rules of other tools in the core's rule syntax.
namespace mitm {

struct RuleBody {
    // The type and value, or a logical rule with its sub-rules.
    std::string text;
    bool noResolve = false;
};

enum class Nesting { TopLevel, InsideLogical };

// The core's form of one rule's type and value, or nothing when the core does not take it.
// rest holds the items after the policy; only "no-resolve" of an IP-CIDR rule is kept.
[[nodiscard]] std::optional<RuleBody> ruleBody(std::string_view type, std::string_view value,
                                               const std::vector<std::string>& rest,
                                               Nesting nesting = Nesting::TopLevel);

// "((r1),(r2))" as ["r1", "r2"]; nothing when a piece is not in parentheses.
[[nodiscard]] std::optional<std::vector<std::string>> subRules(std::string_view value);

// An address with its prefix, "/32" or "/128" added when missing; nothing for anything that
// is not an IPv4 or IPv6 address with a prefix in range.
[[nodiscard]] std::optional<std::string> normalizeCidr(std::string_view value);

// Ports and ranges joined with "/", each below 65536.
[[nodiscard]] bool validPorts(std::string_view value);

// The core's reject action for a reject policy of any case ("REJECT-TINYGIF" is "reject-img"),
// or nothing for any other policy.
[[nodiscard]] std::optional<std::string> rejectAction(std::string_view policy);

// The reject actions of URL rewrites.
[[nodiscard]] bool isRejectRewrite(std::string_view action);

} // namespace mitm
