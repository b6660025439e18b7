#pragma once

#include "app/models/quelt_config/rule.h"
#include "app/models/record/coded_exception.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace profile_build {

// A line of a rules text whose first field is no rule type. Nothing of the text is applied.
class RuleLineException final : public records::CodedException {
public:
    explicit RuleLineException(int line);

    // Counts from 1.
    [[nodiscard]] int line() const { return m_line; }

private:
    int m_line;
};

// One rule read from a rules text, with the 1-based number of its line.
struct ParsedRuleLine {
    int line = 0;
    models::Rule rule;

    friend bool operator==(const ParsedRuleLine&, const ParsedRuleLine&) = default;
};

// The rule line between apostrophes (apostrophes doubled) when YAML would otherwise read
// part of it as a mapping or a comment, else unchanged.
[[nodiscard]] std::string quoteRuleLine(std::string_view line);
// "- " and the quoted-if-needed rule line, with a line break.
[[nodiscard]] std::string ruleToYamlItem(const models::Rule& rule);
// The rules text that the rules quick editor shows: one list item per rule.
[[nodiscard]] std::string rulesToYamlText(const std::vector<models::Rule>& rules);

// Reads a rules text: blank lines, comments and a "rules:" header are skipped, list dashes,
// quotes and trailing comments removed. A line equal to the line of a current rule takes
// that rule's id (repeated lines take the ids of repeated rules in order); any other line
// takes an id from nextId. Throws RuleLineException at the first line whose type is no rule
// type.
[[nodiscard]] std::vector<ParsedRuleLine>
parseRulesText(std::string_view text, const std::vector<models::Rule>& current,
               const std::function<std::int64_t()>& nextId);
// The same with ids from the process-wide generator.
[[nodiscard]] std::vector<ParsedRuleLine> parseRulesText(std::string_view text,
                                                         const std::vector<models::Rule>& current);

// The localized reason a rule cannot be accepted, or none.
[[nodiscard]] std::optional<std::string> validateRule(const l10n::AppLocalizations& messages,
                                                      const models::Rule& rule);
// The localized message of a payload error.
[[nodiscard]] std::string payloadErrorText(const l10n::AppLocalizations& messages,
                                           models::RulePayloadError error);

// What the rules list searches in: the name of the rule's type and its rule line.
[[nodiscard]] std::array<std::string, 2> ruleSearchTexts(const models::Rule& rule);

} // namespace profile_build
