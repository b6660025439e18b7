#include "app/models/quelt_config/rule.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/rule_patterns.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>

namespace models {
namespace {

constexpr std::size_t kMaxNumberListParts = 28;
constexpr std::uint64_t kMaxPort = 65535;
constexpr std::uint64_t kDscpLimit = 64;

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<std::string> nonEmpty(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return std::string(text);
}

std::string joined(std::span<const std::string_view> pieces, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

std::optional<std::uint64_t> parseListNumber(std::string_view piece)
{
    std::string digits;
    for (const char c : piece) {
        if (c != '[' && c != ']' && c != ' ')
            digits += c;
    }
    int base = 10;
    std::string_view view = digits;
    if (view.size() > 2 && view[0] == '0' && (view[1] == 'x' || view[1] == 'X')) {
        base = 16;
        view.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, base);
    if (view.empty() || error != std::errc() || end != view.data() + view.size())
        return std::nullopt;
    return value;
}

const std::optional<std::string>& payloadOf(const Rule& rule)
{
    static const std::optional<std::string> none;
    if (rule.ruleAction == RuleAction::Match)
        return none;
    return rule.ruleAction == RuleAction::RuleSet ? rule.ruleProvider : rule.content;
}

} // namespace

std::string toString(RulePayloadError error)
{
    switch (error) {
    case RulePayloadError::Network:
        return "RulePayloadError.network";
    case RulePayloadError::NumberRange:
        return "RulePayloadError.numberRange";
    case RulePayloadError::DscpRange:
        return "RulePayloadError.dscpRange";
    }
    return {};
}

Rule Rule::parse(std::string_view line, std::int64_t id)
{
    std::vector<std::string_view> pieces = split(line, ',');
    for (auto& piece : pieces)
        piece = trimmedView(piece);

    Rule rule;
    rule.id = id;
    const std::string keyword = upperAscii(pieces.front());
    if (keyword.empty()) {
        rule.ruleTarget = "DIRECT";
        return rule;
    }
    if (const RuleActionTraits* traits = ruleActionOfKeyword(keyword))
        rule.ruleAction = traits->action;
    else
        rule.unknownKeyword = std::string(pieces.front());

    const std::span<const std::string_view> rest = std::span(pieces).subspan(1);
    std::optional<std::string> payload;
    std::optional<std::string> target;
    std::span<const std::string_view> options;
    if (rule.ruleAction == RuleAction::Match) {
        if (!rest.empty())
            target = nonEmpty(rest.front());
    } else if (traitsOf(rule.ruleAction).keepsPayloadCommas) {
        if (!rest.empty())
            target = nonEmpty(rest.back());
        if (rest.size() >= 2)
            payload = nonEmpty(joined(rest.first(rest.size() - 1), ","));
    } else {
        if (!rest.empty())
            payload = nonEmpty(rest[0]);
        if (rest.size() >= 2)
            target = nonEmpty(rest[1]);
        if (rest.size() >= 3)
            options = rest.subspan(2);
    }

    if (rule.ruleAction == RuleAction::RuleSet)
        rule.ruleProvider = std::move(payload);
    else
        rule.content = std::move(payload);
    if (rule.ruleAction == RuleAction::SubRule)
        rule.subRule = std::move(target);
    else
        rule.ruleTarget = std::move(target);
    rule.noResolve = std::ranges::find(options, "no-resolve") != options.end();
    rule.src = std::ranges::find(options, "src") != options.end();
    return rule;
}

std::string Rule::toLine() const
{
    std::string line = unknownKeyword ? *unknownKeyword : std::string(keywordOf(ruleAction));
    const auto append = [&line](const std::optional<std::string>& part) {
        if (part && !part->empty())
            line += "," + *part;
    };
    append(payloadOf(*this));
    append(ruleAction == RuleAction::SubRule ? subRule : ruleTarget);
    if (!unknownKeyword && traitsOf(ruleAction).supportsNoResolve) {
        if (src)
            line += ",src";
        if (noResolve)
            line += ",no-resolve";
    }
    return line;
}

std::optional<RulePayloadError> Rule::payloadError() const
{
    const std::optional<std::string>& raw = payloadOf(*this);
    const std::string_view payload = raw ? trimmedView(*raw) : std::string_view();
    if (payload.empty() || unknownKeyword)
        return std::nullopt;
    switch (traitsOf(ruleAction).check) {
    case PayloadCheck::None:
        return std::nullopt;
    case PayloadCheck::Ports:
        if (!parseNumberList(payload, kMaxPort))
            return RulePayloadError::NumberRange;
        return std::nullopt;
    case PayloadCheck::NumberList:
        if (!parseNumberList(payload))
            return RulePayloadError::NumberRange;
        return std::nullopt;
    case PayloadCheck::Network: {
        const std::string upper = upperAscii(payload);
        if (upper != "TCP" && upper != "UDP")
            return RulePayloadError::Network;
        return std::nullopt;
    }
    case PayloadCheck::Dscp: {
        const auto numbers = parseNumberList(payload);
        if (!numbers)
            return RulePayloadError::NumberRange;
        if (std::ranges::any_of(*numbers, [](std::uint64_t n) { return n >= kDscpLimit; }))
            return RulePayloadError::DscpRange;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::vector<std::string> Rule::referencedRuleSets() const
{
    if (unknownKeyword)
        return {};
    if (ruleAction == RuleAction::RuleSet)
        return ruleProvider ? std::vector<std::string>{*ruleProvider} : std::vector<std::string>{};
    if (!traitsOf(ruleAction).hasNestedRules || !content)
        return {};
    return ruleSetNamesMatching(nestedRuleSetPattern(), *content);
}

Rule Rule::renameReferences(const RenameMap& names) const
{
    Rule copy = *this;
    if (unknownKeyword)
        return copy;
    if (ruleAction == RuleAction::RuleSet) {
        if (ruleProvider)
            copy.ruleProvider = renamed(names, *ruleProvider);
    } else if (traitsOf(ruleAction).hasNestedRules && content) {
        copy.content =
            renameRuleSetMatches(nestedRuleSetPattern(), *content, names, MatchScope::All);
    }
    return copy;
}

records::Json Rule::toJson() const
{
    records::JsonWriter out;
    out.add("id", id)
        .add("ruleAction", ruleAction)
        .add("content", content)
        .add("ruleTarget", ruleTarget)
        .add("ruleProvider", ruleProvider)
        .add("subRule", subRule)
        .add("noResolve", noResolve)
        .add("src", src)
        .add("order", order);
    if (unknownKeyword)
        out.add("unknownKeyword", unknownKeyword);
    return out.take();
}

std::optional<std::vector<std::uint64_t>> parseNumberList(std::string_view payload,
                                                          std::optional<std::uint64_t> maximum)
{
    if (payload == "*")
        return std::nullopt;
    std::string slashed(payload);
    std::ranges::replace(slashed, ',', '/');
    const std::vector<std::string_view> parts = split(slashed, '/');
    if (parts.size() > kMaxNumberListParts)
        return std::nullopt;

    std::vector<std::uint64_t> numbers;
    for (const std::string_view rawPart : parts) {
        const std::string_view part = trimmedView(rawPart);
        if (part.empty())
            continue;
        const std::vector<std::string_view> bounds = split(part, '-');
        if (bounds.size() > 2)
            return std::nullopt;
        for (const std::string_view bound : bounds) {
            const auto number = parseListNumber(bound);
            if (!number || (maximum && *number > *maximum))
                return std::nullopt;
            numbers.push_back(*number);
        }
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

std::optional<std::string> lastMatchTarget(const std::vector<std::string>& lines)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const Rule rule = Rule::parse(*it, 0);
        if (rule.ruleAction == RuleAction::Match && rule.ruleTarget)
            return rule.ruleTarget;
    }
    return std::nullopt;
}

std::vector<Rule> readRuleLines(const records::Json& rules,
                                const std::function<std::int64_t()>& nextId)
{
    std::vector<Rule> result;
    if (rules.is_null())
        return result;
    const auto lines = records::decodeJson<std::vector<std::string>>(rules);
    result.reserve(lines.size());
    for (const auto& line : lines)
        result.push_back(Rule::parse(line, nextId()));
    return result;
}

Rule newRuleTemplate()
{
    Rule rule;
    rule.id = -1;
    rule.ruleTarget = "DIRECT";
    return rule;
}

} // namespace models
