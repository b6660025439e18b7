#pragma once

#include "app/models/quelt_config/rename_map.h"

#include <QRegularExpression>

#include <string>
#include <vector>

// Patterns over rule lines shared by the rule records, the overrides and the bulk rule
// import. Groups of the two rule-set patterns: 1 what precedes the name, 2 the name, 3 what
// follows it.
namespace models {

// A "rules:" header line (also with a full-width colon) of a pasted configuration fragment.
[[nodiscard]] const QRegularExpression& rulesHeaderPattern();
// A RULE-SET reference nested in a logic rule: "(RULE-SET,name," or "(RULE-SET,name)".
[[nodiscard]] const QRegularExpression& nestedRuleSetPattern();
// A RULE-SET reference at the start of a rule line.
[[nodiscard]] const QRegularExpression& leadingRuleSetPattern();

enum class MatchScope { First, All };

// The name group of the matches of pattern in text, in order.
[[nodiscard]] std::vector<std::string> ruleSetNamesMatching(const QRegularExpression& pattern,
                                                            const std::string& text);

// text with the name group of the first or every match replaced through names.
[[nodiscard]] std::string renameRuleSetMatches(const QRegularExpression& pattern,
                                               const std::string& text, const RenameMap& names,
                                               MatchScope scope);

} // namespace models
