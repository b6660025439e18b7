#include "app/models/quelt_config/rule_set_reference.h"

#include <algorithm>
#include <cctype>

namespace models {
namespace {

constexpr std::string_view kPrefix = "rule-set:";

bool startsWithPrefix(std::string_view text)
{
    if (text.size() < kPrefix.size())
        return false;
    return std::equal(kPrefix.begin(), kPrefix.end(), text.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

std::vector<std::string> splitAtCommas(std::string_view text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return pieces;
        start = comma + 1;
    }
}

} // namespace

std::optional<RuleSetNamesRange> ruleSetNamesRange(std::string_view text, PolicyKey policyKey)
{
    if (!startsWithPrefix(text))
        return std::nullopt;
    const std::size_t begin = kPrefix.size();
    const bool noComma = text.find(',', begin) == std::string_view::npos;
    if (policyKey == PolicyKey::Yes && noComma)
        return RuleSetNamesRange{begin, text.size()};
    const std::size_t colon = text.find(':', begin);
    return RuleSetNamesRange{begin, colon == std::string_view::npos ? text.size() : colon};
}

std::vector<std::string> ruleSetNamesOf(std::string_view text, PolicyKey policyKey)
{
    const auto range = ruleSetNamesRange(text, policyKey);
    if (!range)
        return {};
    return splitAtCommas(text.substr(range->begin, range->end - range->begin));
}

std::string renameRuleSetRef(const std::string& text, const RenameMap& names, PolicyKey policyKey)
{
    const auto range = ruleSetNamesRange(text, policyKey);
    if (!range)
        return text;
    std::string joined;
    bool first = true;
    for (const std::string& name :
         splitAtCommas(std::string_view(text).substr(range->begin, range->end - range->begin))) {
        if (!first)
            joined += ',';
        first = false;
        joined += renamed(names, name);
    }
    return text.substr(0, range->begin) + joined + text.substr(range->end);
}

} // namespace models
