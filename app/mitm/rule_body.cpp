#include "app/mitm/rule_body.h"

#include "app/mitm/module_text.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace mitm {
namespace {

// Deeper logical rules are refused rather than followed without bound.
constexpr int kMaxLogicalDepth = 16;

constexpr TextTable<8> kRejectActions{{
    {"REJECT", "reject"},
    {"REJECT-DROP", "reject"},
    {"REJECT-NO-DROP", "reject"},
    {"REJECT-TINYGIF", "reject-img"},
    {"REJECT-IMG", "reject-img"},
    {"REJECT-DICT", "reject-dict"},
    {"REJECT-ARRAY", "reject-array"},
    {"REJECT-200", "reject-200"},
}};

constexpr TextTable<13> kRuleTypes{{
    {"DOMAIN", "DOMAIN"},
    {"DOMAIN-SUFFIX", "DOMAIN-SUFFIX"},
    {"DOMAIN-KEYWORD", "DOMAIN-KEYWORD"},
    {"DOMAIN-WILDCARD", "DOMAIN-WILDCARD"},
    {"IP-CIDR", "IP-CIDR"},
    {"IP-CIDR6", "IP-CIDR6"},
    {"SRC-IP", "SRC-IP-CIDR"},
    {"SRC-IP-CIDR", "SRC-IP-CIDR"},
    {"DEST-PORT", "DST-PORT"},
    {"DST-PORT", "DST-PORT"},
    {"SRC-PORT", "SRC-PORT"},
    {"IN-PORT", "IN-PORT"},
    {"PROCESS-NAME", "PROCESS-NAME"},
}};

bool isLogical(std::string_view type)
{
    return type == "AND" || type == "OR" || type == "NOT";
}

bool isDigits(std::string_view text, std::size_t maxLength)
{
    if (text.empty() || text.size() > maxLength)
        return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool isIpv4(std::string_view text)
{
    int parts = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (!isDigits(part, 3) || std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            return parts == 4;
        text.remove_prefix(dot + 1);
    }
}

// Groups of one to four hexadecimal digits, at most one "::" for a run of zero groups, and
// maybe a dotted IPv4 address as the last two groups.
bool isIpv6(std::string_view text)
{
    const std::size_t gap = text.find("::");
    if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos)
        return false;
    int groups = 0;
    const auto countGroups = [&groups](std::string_view side, bool mayEndInIpv4) {
        if (side.empty())
            return true;
        while (true) {
            const std::size_t colon = side.find(':');
            const std::string_view group = side.substr(0, colon);
            if (colon == std::string_view::npos && mayEndInIpv4 && contains(group, ".")) {
                groups += 2;
                return isIpv4(group);
            }
            if (group.empty() || group.size() > 4)
                return false;
            for (const char c : group) {
                if (!std::isxdigit(static_cast<unsigned char>(c)))
                    return false;
            }
            ++groups;
            if (colon == std::string_view::npos)
                return true;
            side.remove_prefix(colon + 1);
        }
    };
    if (gap == std::string_view::npos)
        return countGroups(text, true) && groups == 8;
    return countGroups(text.substr(0, gap), false) && countGroups(text.substr(gap + 2), true) &&
           groups <= 7;
}

std::optional<RuleBody> logicalBody(const std::string& type, std::string_view value, int depth)
{
    const std::optional<std::vector<std::string>> rules = subRules(value);
    if (!rules || (type == "NOT" && rules->size() > 1) || depth > kMaxLogicalDepth)
        return std::nullopt;
    std::vector<std::string> pieces;
    for (const std::string& rule : *rules) {
        const std::vector<std::string> items = splitRuleLine(rule);
        std::optional<RuleBody> body;
        const std::string itemType = models::upperAscii(items[0]);
        if (isLogical(itemType))
            body = logicalBody(itemType, items.size() > 1 ? items[1] : "", depth + 1);
        else
            body = ruleBody(items[0], items.size() > 1 ? items[1] : "", {}, Nesting::InsideLogical);
        if (!body)
            return std::nullopt;
        pieces.push_back("(" + body->text + ")");
    }
    return RuleBody{type + ",(" + join(pieces, ",") + ")", false};
}

bool validValue(std::string_view type, std::string& value)
{
    static const QRegularExpression domain(QStringLiteral("^[^\\s,()]+$"));
    if (startsWith(type, "DOMAIN"))
        return matches(domain, value);
    if (type == "IP-CIDR" || type == "IP-CIDR6" || type == "SRC-IP-CIDR") {
        std::optional<std::string> cidr = normalizeCidr(value);
        if (cidr)
            value = std::move(*cidr);
        return cidr.has_value();
    }
    if (type == "PROCESS-NAME")
        return !value.empty() && !contains(value, ",");
    return validPorts(value);
}

} // namespace

std::optional<RuleBody> ruleBody(std::string_view type, std::string_view value,
                                 const std::vector<std::string>& rest, Nesting nesting)
{
    const std::string kind = models::upperAscii(models::trimmedView(type));
    if (isLogical(kind))
        return logicalBody(kind, value, 1);
    if (kind == "PROTOCOL" && nesting == Nesting::InsideLogical) {
        const std::string protocol = models::upperAscii(models::trimmedView(value));
        if (protocol == "TCP")
            return RuleBody{"NETWORK,TCP", false};
        if (protocol == "UDP" || protocol == "QUIC")
            return RuleBody{"NETWORK,UDP", false};
        return std::nullopt;
    }
    const std::optional<std::string_view> coreType = lookUp(kRuleTypes, kind);
    if (!coreType)
        return std::nullopt;
    std::string text = unquote(models::trimmedView(value));
    if (!validValue(*coreType, text))
        return std::nullopt;
    bool noResolve = false;
    if (startsWith(*coreType, "IP-CIDR")) {
        for (const std::string& item : rest)
            noResolve = noResolve || models::lowerAscii(item) == "no-resolve";
    }
    return RuleBody{std::string(*coreType) + "," + text, noResolve};
}

std::optional<std::vector<std::string>> subRules(std::string_view value)
{
    const std::string_view text = models::trimmedView(value);
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    std::vector<std::string> rules;
    for (const std::string& piece :
         splitTopLevel(text.substr(1, text.size() - 2), Parentheses::Counted)) {
        if (piece.size() < 2 || piece.front() != '(' || piece.back() != ')')
            return std::nullopt;
        rules.push_back(piece.substr(1, piece.size() - 2));
    }
    return rules;
}

std::optional<std::string> normalizeCidr(std::string_view value)
{
    if (contains(value, "%"))
        return std::nullopt;
    const std::size_t slash = value.find('/');
    const std::string_view address = value.substr(0, slash);
    const bool v6 = contains(address, ":");
    if (!(v6 ? isIpv6(address) : isIpv4(address)))
        return std::nullopt;
    const int width = v6 ? 128 : 32;
    if (slash == std::string_view::npos)
        return std::string(address) + "/" + std::to_string(width);
    const std::string_view prefix = value.substr(slash + 1);
    if (!isDigits(prefix, 3) || std::stoi(std::string(prefix)) > width)
        return std::nullopt;
    return std::string(address) + "/" + std::to_string(std::stoi(std::string(prefix)));
}

bool validPorts(std::string_view value)
{
    static const QRegularExpression ports(
        QStringLiteral("^\\d{1,5}(-\\d{1,5})?(/\\d{1,5}(-\\d{1,5})?)*$"));
    if (!matches(ports, value))
        return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != '/' && value[i] != '-')
            continue;
        if (std::stoi(std::string(value.substr(start, i - start))) >= 65536)
            return false;
        start = i + 1;
    }
    return true;
}

std::optional<std::string> rejectAction(std::string_view policy)
{
    const std::optional<std::string_view> action =
        lookUp(kRejectActions, models::upperAscii(policy));
    if (!action)
        return std::nullopt;
    return std::string(*action);
}

bool isRejectRewrite(std::string_view action)
{
    for (const auto& entry : kRejectActions) {
        if (entry.second == action)
            return true;
    }
    return false;
}

} // namespace mitm
