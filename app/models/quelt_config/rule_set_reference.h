#pragma once

#include "app/models/quelt_config/rename_map.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "rule-set:" references in DNS policy keys, fake-IP filter entries and sniffer lists:
// "rule-set:cn,private" names cn and private.
namespace models {

enum class PolicyKey { No, Yes };

// Where the names of a reference lie in its text. In a policy key without a "," the names run
// to the end of the text, so that "rule-set:my:set" names "my:set"; elsewhere they stop at the
// first ":" after the prefix.
struct RuleSetNamesRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

[[nodiscard]] std::optional<RuleSetNamesRange> ruleSetNamesRange(std::string_view text,
                                                                 PolicyKey policyKey);

// The names of the reference, untrimmed, empty pieces kept; none for another text.
[[nodiscard]] std::vector<std::string> ruleSetNamesOf(std::string_view text,
                                                      PolicyKey policyKey = PolicyKey::No);

// text with each referenced name replaced by its new name.
[[nodiscard]] std::string renameRuleSetRef(const std::string& text, const RenameMap& names,
                                           PolicyKey policyKey = PolicyKey::No);

} // namespace models
