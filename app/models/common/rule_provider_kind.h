#pragma once

#include "app/models/record/wire_enum.h"

namespace models {

// What a rule set holds, as the core found it.
enum class RuleProviderBehavior { Domain, Ipcidr, Classical };

constexpr auto wireTable(RuleProviderBehavior)
{
    using enum RuleProviderBehavior;
    return records::wires<RuleProviderBehavior>(
        {{Domain, "domain"}, {Ipcidr, "ipcidr"}, {Classical, "classical"}});
}

// A rule set's file format.
enum class RuleProviderFormat { Yaml, Text, Mrs };

constexpr auto wireTable(RuleProviderFormat)
{
    using enum RuleProviderFormat;
    return records::wires<RuleProviderFormat>({{Yaml, "yaml"}, {Text, "text"}, {Mrs, "mrs"}});
}

} // namespace models
