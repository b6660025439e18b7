/*
 * Turns rules into the YAML list text of an editor, reads such text back, and names the localized
 * reason why a rule cannot be accepted. Writing sends each rule's line through quoteRuleLine;
 * parseRulesText undoes that quoting line by line and compares the result with the current rules,
 * so that unchanged rules keep their ids. The first line with an unknown type ends the reading by
 * exception, so a caller gets the whole list or nothing.
 */
#include "app/profile_build/rule_lines.h"

#include "app/common/common_codes.h"
#include "app/common/snowflake.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/rule_patterns.h"
#include "app/models/record/yaml_reader.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace profile_build {
namespace {

using models::Rule;
using models::RuleAction;

bool isRuleKeyword(std::string_view word)
{
    return std::ranges::any_of(models::kRuleActions,
                               [&](const auto& traits) { return traits.keyword == word; });
}

bool isRulesHeader(std::string_view line)
{
    return models::rulesHeaderPattern()
        .match(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())))
        .hasMatch();
}

// The rule line inside a list item: the dash and a quoted form removed, or a trailing
// comment cut. A quoted form that is not valid YAML stays as written.
std::string unquoteRuleLine(std::string_view line)
{
    // The length is capped because a lone "-" has only one character to remove; it ends up as an
    // empty rule line, which parseRulesText then refuses.
    if (line.starts_with('-')) {
        line.remove_prefix(std::min<std::size_t>(2, line.size()));
        line = models::trimmedView(line);
    }
    if (line.starts_with('\'') || line.starts_with('"')) {
        try {
            const records::Json value = records::readYaml(line);
            // Reading the quoted form as YAML reverses quoteRuleLine: 'DOMAIN,it''s,DIRECT' comes
            // back with a single apostrophe.
            if (value.is_string())
                return value.get<std::string>();
        } catch (const records::YamlError&) {
        }
        return std::string(line);
    }
    // Only a '#' after a space starts a comment, as in YAML: "MATCH,DIRECT # last" becomes
    // "MATCH,DIRECT", while "a#b" stays whole.
    const std::size_t comment = line.find(" #");
    if (comment != std::string_view::npos)
        line = models::trimmedView(line.substr(0, comment));
    return std::string(line);
}

bool isBlank(const std::optional<std::string>& text)
{
    // A missing, an empty and a whitespace-only text count alike.
    return !text || models::trimmedView(*text).empty();
}

} // namespace

namespace {

std::string textOf(int line)
{
    return "Line " + std::to_string(line) + " does not start with a rule type";
}

} // namespace

RuleLineException::RuleLineException(int line)
    : CodedException(textOf(line), common::codes::kRuleLineType, textOf(line), std::nullopt),
      m_line(line)
{}

std::string quoteRuleLine(std::string_view line)
{
    if (line.find(": ") == std::string_view::npos && line.find(" #") == std::string_view::npos &&
        !line.ends_with(':'))
        return std::string(line);
    std::string quoted = "'";
    // Inside a single-quoted YAML text an apostrophe is written twice, so "a: it's" becomes 'a:
    // it''s'.
    for (char c : line) {
        if (c == '\'')
            quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::string ruleToYamlItem(const Rule& rule)
{
    return "- " + quoteRuleLine(rule.toLine()) + "\n";
}

std::string rulesToYamlText(const std::vector<Rule>& rules)
{
    std::string text;
    for (const Rule& rule : rules)
        text += ruleToYamlItem(rule);
    return text;
}

std::vector<ParsedRuleLine> parseRulesText(std::string_view text, const std::vector<Rule>& current,
                                           const std::function<std::int64_t()>& nextId)
{
    // Each line text has a queue of ids, since rules may repeat. With two current rules
    // "MATCH,DIRECT" of ids 5 and 9, the first such line takes 5, the second 9 and a third a new
    // id.
    std::unordered_map<std::string, std::deque<std::int64_t>> idsByLine;
    for (const Rule& rule : current)
        idsByLine[rule.toLine()].push_back(rule.id);

    std::vector<ParsedRuleLine> parsed;
    int number = 0;
    std::size_t start = 0;
    // The last line needs no line break: find then gives npos, which min turns into the text's
    // size, and start moves past the size to end the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = models::trimmedView(text.substr(start, end - start));
        start = end + 1;
        // Counted before lines are skipped, so the number in an error matches the line in the
        // editor.
        ++number;
        if (line.empty() || line.starts_with('#') || isRulesHeader(line))
            continue;
        const std::string ruleLine = unquoteRuleLine(line);
        const std::string_view keyword = models::trimmedView(
            std::string_view(ruleLine).substr(0, std::min(ruleLine.find(','), ruleLine.size())));
        // Upper-casing the keyword first makes the case in which it was typed irrelevant.
        if (!isRuleKeyword(models::upperAscii(keyword)))
            throw RuleLineException(number);
        Rule rule = Rule::parse(ruleLine, 0);
        // The lookup uses the line rebuilt by toLine, the same form as the keys, not the text as
        // typed. The id 0 given to parse is replaced in either branch.
        auto ids = idsByLine.find(rule.toLine());
        if (ids != idsByLine.end() && !ids->second.empty()) {
            rule.id = ids->second.front();
            ids->second.pop_front();
        } else {
            rule.id = nextId();
        }
        parsed.push_back({number, std::move(rule)});
    }
    return parsed;
}

std::vector<ParsedRuleLine> parseRulesText(std::string_view text, const std::vector<Rule>& current)
{
    return parseRulesText(text, current, [] { return common::snowflake().id(); });
}

std::string payloadErrorText(const l10n::AppLocalizations& messages, models::RulePayloadError error)
{
    switch (error) {
    case models::RulePayloadError::Network:
        return messages.invalidNetworkContent();
    case models::RulePayloadError::NumberRange:
        return messages.invalidRangeContent();
    case models::RulePayloadError::DscpRange:
        return messages.invalidDscpContent();
    }
    // Reached only by a value outside the enumerators.
    return messages.invalidRangeContent();
}

std::optional<std::string> validateRule(const l10n::AppLocalizations& messages, const Rule& rule)
{
    // A sub-rule names the rule set it routes to and the condition that sends traffic there;
    // without either the core refuses the line.
    if (rule.ruleAction == RuleAction::SubRule && !rule.unknownKeyword) {
        if (isBlank(rule.subRule) || isBlank(rule.content))
            return messages.invalidSubRule(rule.subRule.value_or(""));
        return std::nullopt;
    }
    // The checks run in a fixed order and the first failure is the one reported: payload, then
    // rule set or content, then target.
    if (const auto error = rule.payloadError())
        return payloadErrorText(messages, *error);
    // A Match rule has no content to check, but it still needs a target below.
    if (rule.ruleAction != RuleAction::Match) {
        if (rule.ruleAction == RuleAction::RuleSet && isBlank(rule.ruleProvider))
            return messages.emptyTip(messages.ruleSet());
        if (rule.ruleAction != RuleAction::RuleSet && isBlank(rule.content))
            return messages.contentNotEmpty();
    }
    if (isBlank(rule.ruleTarget))
        return messages.splitStrategyNotEmpty();
    return std::nullopt;
}

std::array<std::string, 2> ruleSearchTexts(const Rule& rule)
{
    const std::string_view name = models::traitsOf(rule.ruleAction).name;
    return {rule.unknownKeyword ? *rule.unknownKeyword : std::string(name), rule.toLine()};
}

} // namespace profile_build
