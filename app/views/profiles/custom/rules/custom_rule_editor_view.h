#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The editor of one rule of a custom profile, on the first page of its nested form sheet,
// whose container holds the edited rule in ruleProvider: its type, its content or rule set
// (none for MATCH), its target, the resolving options of the IP and rule-set types and, for a
// stored rule, its deletion. A target or rule set the profile does not know is marked but
// saved; Save refuses only what the core could not read, then stores the rule and closes.
class CustomRuleEditorView final : public toolkit::StatefulComponent {
public:
    // The sheet's container, which outlives the page.
    CustomRuleEditorView(reactive::Container& scope, std::int64_t profileId, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_profileId(profileId)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_scope; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    std::int64_t m_profileId;
};

} // namespace views::profiles
